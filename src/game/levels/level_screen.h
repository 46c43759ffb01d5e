/*
 * Declares the state behind the level map, where the sprites themselves hold what is locked and
 * what is shown. The build fills the sprite arrays once; after that, one touch handler either
 * opens an area or acts on the panel already open. All areas share one panel, one close button and
 * three star rows, while each level has a button of its own. Opening an area therefore has to set
 * the gold stars afresh, and closing it has to hide them.
 */
#pragma once

#include <array>
#include <optional>

#include "game/common/design_layer.h"
#include "game/common/factories.h"
#include "game/common/levels.h"
#include "game/levels/star_rating.h"

namespace game {

/// The level map: ten areas, each of which opens a panel with its three cases. A marker's or a
/// button's opacity is its lock, and whatever belongs to a closed panel has scale 0.
class Level_Screen final : public DesignLayer, public SceneFactory<Level_Screen> {
private:
    using Stars = std::array<Sprite*, kMostStars>;
    // Pairs the two arrays of a row by reference, so that code can loop over the rows while the
    // sprites stay in the members below.
    struct StarRow {
        Stars& black;
        Stars& gold;
    };

    bool build() override;
    void addAreaMarkers();
    void addLevelPanel();
    void addStarRows();
    // The sprite keeps its place while hidden, so showing it later takes nothing but a new scale.
    Sprite* addHiddenSprite(const std::string& image, Point point);
    void unlockLevels();
    void unlockAreas();

    // Returns true for every touch, even one that hits nothing.
    bool touchBegan(const Touch& touch) override;
    void closePanel();
    void openTouchedArea(const Touch& touch);
    // Does nothing if no area is open, as when the same touch has just closed the panel.
    void startTouchedLevel(const Touch& touch);

    /// Gives the scale to all of an area's panel but its gold stars.
    void scalePanel(int area, engine::Scale shownAt);
    // Empty while the panel is closed.
    std::optional<int> openArea() const;

    /// Null for all levels but 9 and 16.
    Sprite* hitCopyOf(int level) const;

    /// Shows the gold stars that a level has earned, if it is solved.
    void showGoldStars(int level);
    // Each function fixes one level number, which gives them all the same signature and lets them
    // share one table.
    void Level1_Star() { showGoldStars(1); }
    void Level2_Star() { showGoldStars(2); }
    void Level3_Star() { showGoldStars(3); }
    void Level4_Star() { showGoldStars(4); }
    void Level5_Star() { showGoldStars(5); }
    void Level6_Star() { showGoldStars(6); }
    void Level7_Star() { showGoldStars(7); }
    void Level8_Star() { showGoldStars(8); }
    void Level9_Star() { showGoldStars(9); }
    void Level10_Star() { showGoldStars(10); }
    void Level11_Star() { showGoldStars(11); }
    void Level12_Star() { showGoldStars(12); }
    void Level13_Star() { showGoldStars(13); }
    void Level14_Star() { showGoldStars(14); }
    void Level15_Star() { showGoldStars(15); }
    void Level16_Star() { showGoldStars(16); }
    void Level17_Star() { showGoldStars(17); }
    void Level18_Star() { showGoldStars(18); }
    void Level19_Star() { showGoldStars(19); }
    void Level20_Star() { showGoldStars(20); }
    void Level21_Star() { showGoldStars(21); }
    void Level22_Star() { showGoldStars(22); }
    void Level23_Star() { showGoldStars(23); }
    void Level24_Star() { showGoldStars(24); }
    void Level25_Star() { showGoldStars(25); }
    void Level26_Star() { showGoldStars(26); }
    void Level27_Star() { showGoldStars(27); }
    void Level28_Star() { showGoldStars(28); }
    void Level29_Star() { showGoldStars(29); }
    void Level30_Star() { showGoldStars(30); }

    // Level n must stand in place n, because openTouchedArea looks its function up by level
    // number. The size is deduced from the list, so a further level needs both a function above
    // and an entry here.
    static constexpr std::array kStarMembers{
        &Level_Screen::Level1_Star,  &Level_Screen::Level2_Star,  &Level_Screen::Level3_Star,
        &Level_Screen::Level4_Star,  &Level_Screen::Level5_Star,  &Level_Screen::Level6_Star,
        &Level_Screen::Level7_Star,  &Level_Screen::Level8_Star,  &Level_Screen::Level9_Star,
        &Level_Screen::Level10_Star, &Level_Screen::Level11_Star, &Level_Screen::Level12_Star,
        &Level_Screen::Level13_Star, &Level_Screen::Level14_Star, &Level_Screen::Level15_Star,
        &Level_Screen::Level16_Star, &Level_Screen::Level17_Star, &Level_Screen::Level18_Star,
        &Level_Screen::Level19_Star, &Level_Screen::Level20_Star, &Level_Screen::Level21_Star,
        &Level_Screen::Level22_Star, &Level_Screen::Level23_Star, &Level_Screen::Level24_Star,
        &Level_Screen::Level25_Star, &Level_Screen::Level26_Star, &Level_Screen::Level27_Star,
        &Level_Screen::Level28_Star, &Level_Screen::Level29_Star, &Level_Screen::Level30_Star,
    };

    // Set and cleared together with one entry of is_open_area. This flag decides where touchBegan
    // sends a touch; the entry tells which levels the panel is showing.
    bool is_open_level_panel = false;
    std::array<bool, kAreaCount> is_open_area{};

    Sprite* map_background = nullptr;
    Sprite* home_btn = nullptr;
    Sprite* more_btn = nullptr;
    std::array<Sprite*, kAreaCount> area_marker{};

    Sprite* level_panel_sprite = nullptr;
    Sprite* close_btn = nullptr;
    std::array<Sprite*, kLevelCount> level_btn{};
    // Transparent copies that only widen where a button takes touches; the lock stays with the
    // button.
    Sprite* level9_hit = nullptr;
    Sprite* level16_hit = nullptr;

    // One row under each of the panel's three buttons; all areas share them.
    Stars row1_black_star{}, row1_gold_star{};
    Stars row2_black_star{}, row2_gold_star{};
    Stars row3_black_star{}, row3_gold_star{};
    // The references bind to this object's own arrays, so a memberwise copy of the screen would
    // still write to the first one's stars.
    const std::array<StarRow, kLevelsPerArea> starRows{{
        {row1_black_star, row1_gold_star},
        {row2_black_star, row2_gold_star},
        {row3_black_star, row3_gold_star},
    }};
};

}  // namespace game
