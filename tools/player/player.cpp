/*
 * Plays a case of the game from the map to the accusation by reading the driver's list of
 * on-screen nodes and answering with taps and drags. Nodes are picked by fragments of their names,
 * and positions are looked up afresh for nearly every touch, so little state is kept between
 * steps. The stages must run in order: search, lab, puzzle if there is one, then line-up.
 * `awaitScene` guards the passage between them, and a step that finds the wrong scene or no
 * matching node throws.
 */
#include "player/player.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/log.h"

namespace player {
namespace {

using engine::formatted;

constexpr int kObjectCount = 10;

/// The clue cards that fit what each portrait shows. It is kept apart from the game's table of
/// verdicts on purpose: it proves that a player can get them right from the pictures.
const std::map<std::string, std::set<std::string>> kTraits = {
    {"Criminal_1.png", {"Brown-eye", "Male", "tattoo (2)", "6'0''"}},
    {"Criminal_2.png", {"Blue-eye", "Male", "googles-piece", "Right-hand"}},
    {"Criminal_3.png", {"Brown-eye", "Female", "Rose", "Right-hand"}},
    {"Criminal_4.png", {"Green-eye", "Male", "Goggles", "6'0''"}},
    {"Criminal_5.png", {"Green-eye", "Female", "googles-piece", "Right-hand"}},
    {"Criminal_6.png", {"Green-eye", "Female", "Tattoo"}},
    {"Criminal_7.png", {"Blue-eye", "Male", "winter-cap"}},
    {"Criminal_8.png", {"Blue-eye", "Male", "Goggles", "Right-hand"}},
    {"Criminal_9.png", {"Blue-eye", "Female", "magic"}},
    {"Criminal_10.png", {"Green-eye", "Male", "Ring"}},
};

/// The nodes whose names hold any of `fragments`.
std::vector<SeenNode> matching(std::vector<SeenNode> nodes,
                               std::initializer_list<const char*> fragments) {
    // Erasing keeps the survivors in the driver's order, which callers that index the result
    // depend on.
    std::erase_if(nodes, [&](const SeenNode& node) {
        return std::ranges::none_of(fragments, [&](const char* fragment) {
            return node.name.find(fragment) != std::string::npos;
        });
    });
    return nodes;
}

std::vector<SeenNode> clueCards(Driver& driver) {
    return matching(driver.nodes(), {"Gulty_Find_", "Gulty_Gen_", "Gulty_Clue_"});
}

std::vector<SeenNode> hiddenObjects(Driver& driver) {
    return matching(driver.nodes(), {"_Find_"});
}

}  // namespace

void Player::awaitScene(const std::string& wanted, double seconds) {
    // Polls in tenths of a second. With `seconds` at 0 the scene still gets one wait of 0.1 before
    // the throw.
    for (int tenths = 0; scene() != wanted || isFading(); ++tenths) {
        if (tenths > seconds * 10) throw std::runtime_error("no " + wanted + " after " + scene());
        wait(0.1);
    }
}

void Player::goToMap() {
    awaitScene("Home_Screen");
    tap("Main_PLay.png");
    awaitScene("Level_Screen");
}

void Player::openAreaOf(int level) {
    // Three levels share an area: levels 1 to 3 give 1, level 4 gives (4 + 2) / 3 = 2.
    tap(formatted("NUM_%d.png", (level + 2) / 3));
}

void Player::startCase(int level) {
    openAreaOf(level);
    tap(nodes(formatted("Level_%02d.png", level)).at(0).position);
    awaitScene("All_Phases", 0);
}

SeenNode Player::hiddenObject(int number) {
    // The ".png" in the fragment keeps object 1 from also matching "_Find_10.png".
    return matching(nodes(), {formatted("_Find_%d.png", number).c_str()}).at(0);
}

Point Player::spotOf(int number) {
    // The box is clipped to the touchable area before halving. If `design` left units unchanged, a
    // box from x = -40 to 60 would be tapped at 30, not at 10.
    const Box box = hiddenObject(number).box;
    const Point low = design({0, 135});
    const Point high = design({1024, 650});
    return {(std::max(box.left, low.x) + std::min(box.right, high.x)) / 2,
            (std::max(box.bottom, low.y) + std::min(box.top, high.y)) / 2};
}

Point Player::emptySpot() {
    const std::vector<SeenNode> objects = hiddenObjects(*this);
    for (Point spot = design({20, 600});; spot.x += 10) {
        const auto holdsSpot = [&](const SeenNode& object) { return object.box.contains(spot); };
        if (std::ranges::none_of(objects, holdsSpot)) return spot;
    }
}

void Player::find(int number) {
    tap(spotOf(number));
    wait(2.5);
}

void Player::finishSearch(int misses) {
    for (int number = 1; number <= kObjectCount; ++number) {
        // One touch may have found two.
        if (!isShown(hiddenObject(number))) continue;
        // Runs only once `number` reaches the last object, because finding that one ends the
        // search.
        for (; number == kObjectCount && misses > 0; --misses) tap(emptySpot());
        find(number);
    }
    awaitScene("All_Lab_View", 5);
}

void Player::finishLab() {
    for (int waited = 0; !shows("Next.png") && waited < 15; ++waited) wait(1);
    wait(0.3);
    tap("Next.png");
    wait(1);
}

std::vector<SeenNode> Player::pieces() {
    return matching(nodes(), {"level1_gun", "Level2_Part_", "Level_3_Part_", "Level4_Part_"});
}

void Player::placePiece(std::size_t index) {
    // Piece and slot are paired by index, and both lists are read again for each drag, so placed
    // pieces must keep their place in the list.
    drag(pieces().at(index).position, nodes("CloseSelected.png").at(index).position);
}

void Player::finishPuzzle() {
    wait(1.5);
    if (const std::size_t count = pieces().size(); count > 0) {
        for (std::size_t index = 0; index < count; ++index) placePiece(index);
        tap("Arrow.png");
    } else {
        tap("Level5_Ring.png");
    }
    awaitScene("All_Gulty_View", 5);
}

void Player::tickClues() {
    for (const SeenNode& card : clueCards(*this)) tap(card.position);
}

std::vector<SeenNode> Player::suspectsByMatch() {
    const std::vector<SeenNode> cards = clueCards(*this);
    const auto matches = [&](const SeenNode& suspect) {
        return std::ranges::count_if(cards, [&](const SeenNode& card) {
            // The trait lies between the last underscore and the last dot:
            // "Gulty_Clue_Brown-eye.png" gives "Brown-eye". A trait in `kTraits` therefore can't
            // contain an underscore.
            const std::size_t start = card.name.rfind('_') + 1;
            return kTraits.at(suspect.name)
                .contains(card.name.substr(start, card.name.rfind('.') - start));
        });
    };
    std::vector<SeenNode> suspects = matching(nodes(), {"Criminal_"});
    std::ranges::sort(suspects, std::greater{}, matches);
    // Only a tie for first place matters: counts of 3, 1, 1 pass, while 2, 2, 1 throw.
    if (matches(suspects.at(0)) == matches(suspects.at(1))) {
        throw std::runtime_error("the clues fit two suspects equally well");
    }
    return suspects;
}

void Player::playToLineup(int level, int misses) {
    startCase(level);
    finishSearch(misses);
    finishLab();
    // Not every case has a puzzle, so the scene reached after the lab decides.
    if (scene() == "All_Puzzle_View") finishPuzzle();
    awaitScene("All_Gulty_View", 0);
}

void Player::accuseCulprit() {
    tickClues();
    tap(suspectsByMatch().front().position);
}

void Player::solveCase(int level, int misses) {
    playToLineup(level, misses);
    accuseCulprit();
    awaitScene("Level_Screen");
}

}  // namespace player
