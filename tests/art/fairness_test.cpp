// Every hidden object and the ring's heap, with the real pictures, where the game puts them.
#include <SDL_image.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <span>

#include "desktop/installation.h"
#include "desktop/sdl_handle.h"
#include "support/game_test.h"

namespace {

constexpr player::Box kPlayArea{0, 135, 1024, 650};

/// A sprite's pixels, where they lie on the screen.
class Pixels {
public:
    explicit Pixels(const SeenNode& sprite) : box_(sprite.box) {
        const desktop::Surface loaded(
            IMG_Load((desktop::defaultAssetFolder() / sprite.name).c_str()));
        surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface_) throw desktop::sdlFailure(sprite.name);
    }

    /// Whether there is more drawing than empty space at this point. A pool of light is not.
    bool covers(Point point) const {
        const auto x = static_cast<int>(std::floor(point.x - box_.left));
        const auto y = static_cast<int>(std::floor(box_.top - point.y));
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return false;
        return static_cast<const Uint8*>(surface_->pixels)[y * surface_->pitch + x * 4 + 3] >= 160;
    }

    /// The middles of the pixels that it covers.
    std::vector<Point> drawing() const {
        std::vector<Point> points;
        for (int y = 0; y < surface_->h; ++y) {
            for (int x = 0; x < surface_->w; ++x) {
                const Point point{box_.left + static_cast<float>(x) + 0.5f,
                                  box_.top - static_cast<float>(y) - 0.5f};
                if (covers(point)) points.push_back(point);
            }
        }
        return points;
    }

private:
    player::Box box_;
    desktop::Surface surface_;
};

class CrimeScene : public NumberedGameTest {
protected:
    void SetUp() override {
        launchToSearch(GetParam());
        game->wait(1.1);
    }

    /// The pixels of an object's drawing that are on the screen with nothing over them.
    std::vector<Point> visiblePart(const SeenNode& object) {
        std::vector<Point> points = Pixels(object).drawing();
        std::erase_if(points, [](Point p) { return !player::Box{0, 0, 1024, 768}.contains(p); });

        const std::vector<SeenNode> nodes = game->nodes();
        const auto place = std::ranges::find(nodes, object.name, &SeenNode::name);
        for (const SeenNode& above : std::span(place + 1, nodes.end())) {
            if (above.kind != SeenNode::Kind::Image || !above.box.intersects(object.box)) continue;
            std::erase_if(points, [cover = Pixels(above)](Point p) { return cover.covers(p); });
        }
        return points;
    }
};

TEST_P(CrimeScene, EveryObjectCanBeSeenAndIsFoundByATouchOnItsMiddle) {
    std::vector<Point> middles;
    for (int number = 1; number <= 10; ++number) {
        const SeenNode object = game->hiddenObject(number);
        SCOPED_TRACE(object.name);
        const player::Box& box = object.box;
        EXPECT_GE(std::min(box.right, kPlayArea.right) - std::max(box.left, kPlayArea.left), 32);
        EXPECT_GE(std::min(box.top, kPlayArea.top) - std::max(box.bottom, kPlayArea.bottom), 32);

        const std::vector<Point> visible = visiblePart(object);
        ASSERT_GE(visible.size(), 150U) << "there is next to nothing to see";
        EXPECT_GE(visible.size() * 100 / Pixels(object).drawing().size(), 60U);
        const Point sum = std::accumulate(visible.begin(), visible.end(), Point{});
        middles.push_back(sum * (1 / static_cast<float>(visible.size())));
    }

    for (int number = 1; number <= 10; ++number) {
        game->tap(middles.at(static_cast<std::size_t>(number - 1)));
        EXPECT_TRUE(game->shows(formatted("%d / 100", 10 * number))) << "object " << number;
        game->wait(2.5);
        EXPECT_FALSE(game->isShown(game->hiddenObject(number))) << "object " << number;
    }
}

// That no object is also a decoy only the sources can tell, so the baker refuses such a scene.
TEST_P(CrimeScene, HasTenDifferentIcons) {
    std::set<std::string> pictures;
    for (const SeenNode& node : game->nodes()) {
        if (!node.name.starts_with(formatted("Phase%d_Panel_", GetParam()))) continue;
        EXPECT_GE(Pixels(node).drawing().size(), 300U) << node.name;
        pictures.insert(readFile(desktop::defaultAssetFolder() / node.name));
    }
    EXPECT_EQ(pictures.size(), 10U);
}

INSTANTIATE_TEST_SUITE_P(All, CrimeScene, Range(1, 31), PrintToStringParamName());

class RingHeap : public GameTest {
protected:
    void SetUp() override {
        launchToSearch(5);
        game->finishSearch();
        game->finishLab();
        ring = game->node("Level5_Ring.png");
        for (const SeenNode& node : game->nodes()) {
            if (node.name.starts_with("Level5_Part_")) heap.push_back({node, Pixels(node)});
        }
    }

    /// The part that is on top at this point of the untouched heap, if there is one.
    const SeenNode* partSeenAt(Point point) const {
        const auto top = std::find_if(heap.rbegin(), heap.rend(),
                                      [&](const Part& part) { return part.pixels.covers(point); });
        return top == heap.rend() ? nullptr : &top->node;
    }

    /// Whether a drag from this point takes that part. Whichever part it takes is put back.
    bool dragTakes(const SeenNode& part, Point point) {
        constexpr Point kAside{100, 100};
        game->touch("down", point);
        game->touch("move", kAside);
        const auto taken = std::ranges::find_if(
            heap, [&](const Part& any) { return game->node(any.node.name).position == kAside; });
        if (taken == heap.end()) throw std::runtime_error("a drag on the heap took nothing");
        game->touch("move", taken->node.position);
        game->touch("up", taken->node.position);
        return taken->node.name == part.name;
    }

    struct Part {
        SeenNode node;
        Pixels pixels;
    };

    SeenNode ring;
    std::vector<Part> heap;  // As the puzzle opens, from the bottom up.
};

// Parts are picked by their boxes, so a clear corner steals the touches on what shows through it.
TEST_F(RingHeap, HidesTheRingAndADragTakesThePartThatIsSeen) {
    EXPECT_TRUE(std::ranges::all_of(Pixels(ring).drawing(), [&](Point p) { return partSeenAt(p); }))
        << "the ring shows";

    constexpr float kStep = 5;
    int tried = 0;
    int fair = 0;
    for (Point point{0.5f, 0.5f}; point.y < kDesignSize.height; point.y += kStep) {
        for (point.x = 0.5f; point.x < kDesignSize.width; point.x += kStep) {
            const SeenNode* seen = partSeenAt(point);
            if (!seen) continue;
            ++tried;
            // A touch over the ring ends the puzzle instead, which counts against the heap.
            if (!ring.box.contains(point) && dragTakes(*seen, point)) ++fair;
        }
    }
    ASSERT_GT(tried, 0);
    EXPECT_GE(100.0 * fair / tried, 85);
}

}  // namespace
