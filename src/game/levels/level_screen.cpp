/*
 * Builds the whole map once, with the panel, its buttons and its stars hidden; touches then show
 * or hide them by scale alone. Locks come from the settings store during the build and stay as
 * they are until the scene is made again. A touch on an open area's marker shows that area's
 * levels, and a touch on an unlocked level sets the global level number and replaces the scene.
 * Areas, levels, slots and stars are all counted from 1, and nth turns those numbers into array
 * places.
 */
#include "game/levels/level_screen.h"

#include "engine/log.h"
#include "engine/services.h"
#include "game/common/sound.h"
#include "game/search/all_phases.h"
#include "game/shell/home_screen.h"
#include "game/shell/progress.h"

namespace game {

using namespace engine;

namespace {

// Anything but kOpaque counts as locked, so dimming a marker or button for effect would also lock
// it.
constexpr std::uint8_t kLocked = 100;
// Area 4, for example, needs 3 * 10 = 30 stars in total, besides the flag of an area passed.
constexpr int kStarsPerArea = 10;

constexpr Point kAreaMarkers[kAreaCount] = {
#include "game/levels/area_markers.inc"
};

/// The panel's three places for a level's button, and the stars under each.
constexpr Point kButtonSlots[kLevelsPerArea] = {{303, 506}, {713, 506}, {504, 245}};
// Each row needs kMostStars points, and the rows must keep the order of kButtonSlots, since one
// slot number picks from both.
constexpr Point row1_star_point[] = {{155, 428}, {224, 428}, {293, 428}, {363, 428}, {438, 428}};
constexpr Point row2_star_point[] = {{567, 428}, {636, 428}, {705, 428}, {777, 428}, {847, 428}};
constexpr Point row3_star_point[] = {{362, 164}, {430, 164}, {500, 164}, {569, 164}, {642, 164}};
constexpr const Point* kStarPoints[] = {row1_star_point, row2_star_point, row3_star_point};

// Level 16 gives 15 % 3 + 1 = 1, and level 9 gives 8 % 3 + 1 = 3.
constexpr int slotOf(int level) {
    return (level - 1) % kLevelsPerArea + 1;
}

// Area 6 gives levels 16, 17 and 18.
constexpr std::array<int, kLevelsPerArea> levelsOf(int area) {
    return {3 * area - 2, 3 * area - 1, 3 * area};
}

bool isUnlocked(const Sprite* sprite) {
    return sprite->opacity == kOpaque;
}

}  // namespace

bool Level_Screen::build() {
    advertising().showAdMobFullScreen();
    prepare();

    map_background = addSprite("Map_bg.png");
    home_btn = addSprite("Home_main.png", {952, 634});
    addAreaMarkers();
    addLevelPanel();
    addStarRows();

    // Both calls change the opacity of sprites that must already exist, so they follow the calls
    // that add them.
    unlockLevels();
    unlockAreas();
    more_btn = addMoreButton({75, 75});
    return true;
}

void Level_Screen::addAreaMarkers() {
    for (int area = 1; area <= kAreaCount; ++area) {
        nth(area_marker, area) = addSprite(formatted("NUM_%d.png", area), nth(kAreaMarkers, area));
        // Area 1 has no area before it to be passed, so it starts open.
        if (area > 1) nth(area_marker, area)->opacity = kLocked;
    }
}

void Level_Screen::addLevelPanel() {
    level_panel_sprite = addHiddenSprite("Level_Screen_Panal.png", kCentre);
    close_btn = addHiddenSprite("close_btn.png", {943, 669});

    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string image = formatted("Level_%02d.png", level);
        const Point point = level == 9 ? Point{505, 245} : nth(kButtonSlots, slotOf(level));
        nth(level_btn, level) = addHiddenSprite(image, point);
        if (level > 1) nth(level_btn, level)->opacity = kLocked;

        // These copies take touches above the button itself: 55 units higher for level 9 and 92
        // for level 16.
        if (level == 9) level9_hit = addHiddenSprite(image, {508, 300});
        if (level == 16) level16_hit = addHiddenSprite(image, {307, 598});
        // Opacity 0 keeps the copy unseen when the panel is scaled up. hitCopyOf reads the two
        // members, so they must be set first.
        if (Sprite* copy = hitCopyOf(level)) copy->opacity = 0;
    }
}

void Level_Screen::addStarRows() {
    for (int slot = 1; slot <= kLevelsPerArea; ++slot) {
        // The row is const, but its members are references, so the sprites still land in the
        // screen's own arrays.
        const StarRow& row = nth(starRows, slot);
        for (int star = 1; star <= kMostStars; ++star) {
            const Point point = nth(nth(kStarPoints, slot), star);
            nth(row.black, star) = addHiddenSprite("Level_Black.png", point);
            nth(row.gold, star) = addHiddenSprite("Level_Star.png", point);
        }
    }
}

Sprite* Level_Screen::addHiddenSprite(const std::string& image, Point point) {
    Sprite* sprite = addSprite(image, point);
    sprite->scale = kHidden;
    return sprite;
}

// With 4 as the highest completed level, levels 2 to 5 open; with 0, only level 1 is open.
void Level_Screen::unlockLevels() {
    IS_LEVE_LCOMPLITE = settings().integer(kHighestCompletedKey);
    logDebug("GET_LEVEL_NO==Level_SCreen=%d", IS_LEVE_LCOMPLITE);
    for (int level = 2; level <= kLevelCount; ++level) {
        if (level - 1 <= IS_LEVE_LCOMPLITE) nth(level_btn, level)->opacity = kOpaque;
    }
}

void Level_Screen::unlockAreas() {
    get_Star1 = settings().integer(kStarTotalKey);
    for (const auto& flag : kAreaFlags) load(flag);
    logDebug("Final_Score==*********=%d", get_Star);

    // Passing an area opens the next one, and all before it whatever their own flags say.
    int lastOpen = 1;
    // With 34 stars and only flags 1 and 3 set, area 1 gives 2 and area 3 gives 4, so areas 2 to 4
    // open.
    for (int area = 1; area < kAreaCount; ++area) {
        if (nth(kAreaFlags, area).value && get_Star1 >= kStarsPerArea * area) lastOpen = area + 1;
    }
    for (int area = 2; area <= lastOpen; ++area) nth(area_marker, area)->opacity = kOpaque;
}

bool Level_Screen::touchBegan(const Touch& touch) {
    // Read before closePanel clears the flag; otherwise the touch that closes the panel could also
    // open an area beneath the close button.
    const bool beganOnPanel = is_open_level_panel;

    if (more_btn->isHitBy(touch) && runningActionCount() == 0) {
        advertising().showChartboostFullScreen();
    }
    if (home_btn->isHitBy(touch) && !beganOnPanel) {
        playButtonSound();
        director().replaceScene(Home_Screen::createScene(), 0.5f);
    }
    if (close_btn->isHitBy(touch)) closePanel();

    // Some markers lie under the panel's buttons, so one touch must never reach both.
    if (beganOnPanel) {
        startTouchedLevel(touch);
    } else {
        openTouchedArea(touch);
    }
    return true;
}

void Level_Screen::closePanel() {
    playButtonSound();
    is_open_level_panel = false;
    // Found before its flag is cleared, because scalePanel needs the area to pick the buttons.
    const std::optional<int> area = openArea();
    if (!area) return;

    nth(is_open_area, *area) = false;
    scalePanel(*area, kHidden);
    // scalePanel leaves the gold stars alone. Left showing, they would appear under the next
    // area's levels.
    for (const StarRow& row : starRows) {
        for (Sprite* star : row.gold) star->scale = kHidden;
    }
}

void Level_Screen::openTouchedArea(const Touch& touch) {
    for (int area = 1; area <= kAreaCount; ++area) {
        const Sprite* marker = nth(area_marker, area);
        // A locked marker does not end the search, so an open one that overlaps it can still take
        // the touch.
        if (!marker->isHitBy(touch) || !isUnlocked(marker)) continue;

        is_open_level_panel = true;
        playButtonSound();
        nth(is_open_area, area) = true;
        scalePanel(area, scaleFactors());
        for (const int level : levelsOf(area)) (this->*nth(kStarMembers, level))();
        return;
    }
}

void Level_Screen::startTouchedLevel(const Touch& touch) {
    const std::optional<int> area = openArea();
    if (!area) return;

    for (const int level : levelsOf(*area)) {
        const Sprite* button = nth(level_btn, level);
        const Sprite* copy = hitCopyOf(level);
        const bool isHit = button->isHitBy(touch) || (copy && copy->isHitBy(touch));
        // The lock is read from the button even if the copy was hit, because the copy's opacity is
        // 0.
        if (!isHit || !isUnlocked(button)) continue;

        playButtonSound();
        // Common_Panel picks the running score by this number.
        Get_Level_No = level;
        director().replaceScene(All_Phases::createScene());
        return;
    }
}

void Level_Screen::scalePanel(int area, Scale shownAt) {
    level_panel_sprite->scale = shownAt;
    close_btn->scale = shownAt;
    for (const int level : levelsOf(area)) {
        nth(level_btn, level)->scale = shownAt;
        // A tenth of the height leaves a flat strip around the copy's centre.
        if (Sprite* copy = hitCopyOf(level)) copy->scale = {shownAt.x, 0.1f * shownAt.y};
    }
    for (const StarRow& row : starRows) {
        for (Sprite* star : row.black) star->scale = shownAt;
    }
}

// At most one flag is set, since an area opens only while no panel is open.
std::optional<int> Level_Screen::openArea() const {
    for (int area = 1; area <= kAreaCount; ++area) {
        if (nth(is_open_area, area)) return area;
    }
    return std::nullopt;
}

Sprite* Level_Screen::hitCopyOf(int level) const {
    if (level == 9) return level9_hit;
    return level == 16 ? level16_hit : nullptr;
}

void Level_Screen::showGoldStars(int level) {
    if (!load(nth(kSolvedFlags, level))) return;
    // Read from the store, because Common_Panel::build zeroes the value in memory without saving
    // it.
    const int score = settings().integer(nth(kRunningScores, level).key);
    logDebug("Final_Score===%d", score);

    const StarRow& row = nth(starRows, slotOf(level));
    // A score of 45 reaches 1, 21 and 41 but not 61, so three stars show; below 1 none do.
    for (int star = 1; star <= starsFor(score); ++star) nth(row.gold, star)->scale = scaleFactors();
}

}  // namespace game
