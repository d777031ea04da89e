/*
 * Checks the flights of resource images that carry a gained amount across the HUD to its counter.
 * Each test launches a flight through Fly, which records every landing callback, and steps frames
 * until the visualizer has no active animation. The records then show how the amount was split,
 * how landings were grouped and whether the credited sum is complete. The images come from a
 * static pool that is built before the visualizer is used and cleared after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "dungeon_view/hud/flights/ResourceGainImage.h"
#include "dungeon_view/hud/flights/ResourceGainVisualizer.h"
#include "dungeon_view/hud/pools/HudPools.h"
#include "dungeon_view/hud/pools/HudTemplates.h"
#include "dungeon_view/hud/pools/ResourceGainImageProvider.h"
#include "support/UiFixture.h"

namespace {

using PlayerView::HudPools;
using PlayerView::ResourceGainVisualizer;

// One callback of the visualizer: landed counts the sprites of that callback alone, total those of
// the whole flight, and amount is what this landing credits.
struct Landing {
    int landed;
    int total;
    double amount;
};

class ResourceGainFlightTest : public ::testing::Test {
protected:
    UiFixture ui;
    ResourceGainVisualizer* visualizer = nullptr;
    std::vector<Landing> landings;
    ResourceGainVisualizer::Sprites sprites{std::make_shared<engine::Sprite>()};

    void SetUp() override {
        // The templates are registered first, because the pool's provider refers to one of them.
        PlayerView::HudTemplates::Register();
        HudPools::ResourceGainImagePool = std::make_shared<ObjectPool<PlayerView::ResourceGainImage>>(
            std::make_shared<PlayerView::ResourceGainImageProvider>(PlayerView::HudTemplates::ResourceGainImage, -1),
            64, ObjectPoolExpansionMethod::DOUBLE, true);
        visualizer = ui.Widget("Resources", {}, {750, 1334})->AddComponent<ResourceGainVisualizer>();
        visualizer->Initialize(nullptr);
    }
    void TearDown() override { HudPools::Clear(); }

    // With the default, equal minimum and maximum durations, all sprites of a flight land in the
    // same frame. Tests that want spread landings pass a range.
    ResourceGainVisualizer::ResourceAnimation* Fly(double amount, int count, float minD = 0.5f, float maxD = 0.5f) {
        return visualizer->Animate(
            sprites, {100, 100}, {600, 1200}, amount, count, minD, maxD, 300,
            [this](int landed, int total, double credited) {
                landings.push_back({landed, total, credited});
            },
            1.0f, -1);
    }
    void RunOut() {
        // The limit of 120 frames keeps a flight that never ends from blocking the run; the
        // longest one here lasts 1.4 s.
        for (int i = 0; i < 120 && visualizer->HasActiveAnimations(); ++i) ui.Frame();
    }
    double Credited() const {
        return std::accumulate(landings.begin(), landings.end(), 0.0,
                               [](double s, const Landing& l) { return s + l.amount; });
    }
};

// Each chunk is the amount divided by the count and rounded down, and the last one also takes what
// is left: 100 over 6 gives five times 16, which is 80, and then 20. A count of zero still returns
// a flight, with no chunks.
TEST_F(ResourceGainFlightTest, ChunksAddUpToTheAmountWithTheRemainderLast) {
    struct Case {
        double amount;
        int count;
        std::vector<double> chunks;
    };
    const std::vector<Case> cases = {
        {100, 3, {33, 33, 34}},
        {100, 6, {16, 16, 16, 16, 16, 20}},
        {7, 1, {7}},
        {5, 0, {}},
    };
    for (const Case& c : cases) {
        auto* flight = Fly(c.amount, c.count);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->ResourceChunks, c.chunks) << c.amount << " over " << c.count;
    }
}

TEST_F(ResourceGainFlightTest, SpritesLandingTogetherGiveOneCallbackWithTheirSum) {
    Fly(100, 3);
    RunOut();
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].landed, 3);
    EXPECT_EQ(landings[0].total, 3);
    EXPECT_DOUBLE_EQ(landings[0].amount, 100);
    EXPECT_FALSE(visualizer->HasActiveAnimations());
    // Every image is back in the pool once the flight has ended.
    EXPECT_EQ(HudPools::ResourceGainImagePool->CountFree(), HudPools::ResourceGainImagePool->CountAll());
}

TEST_F(ResourceGainFlightTest, SpreadLifetimesCreditInLandingOrderAndSumToTheAmount) {
    Fly(1000, 6, 0.3f, 1.4f);
    RunOut();
    // Lifetimes vary within the range, so several sprites may still share a frame. The number of
    // callbacks is therefore open, while the sums of sprites and amounts are exact.
    EXPECT_GE(landings.size(), 1u);
    EXPECT_DOUBLE_EQ(Credited(), 1000);
    int landed = 0;
    for (const Landing& l : landings) landed += l.landed;
    EXPECT_EQ(landed, 6);
}

TEST_F(ResourceGainFlightTest, OneSpriteHasNoTiltAndCreditsEverything) {
    auto* flight = Fly(42, 1);
    ASSERT_NE(flight->ImageTm[0].Get(), nullptr);
    // Read before the flight runs out, while the sprite is still in the air. A w of 1 is the
    // identity rotation.
    const engine::Quaternion r = flight->ImageTm[0]->rotation();
    EXPECT_FLOAT_EQ(r.w, 1.0f);
    RunOut();
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_DOUBLE_EQ(landings[0].amount, 42);
}

TEST_F(ResourceGainFlightTest, EmptiedChunksStillLandAndCallBackWithZero) {
    Fly(100, 3);
    // Three frames are well short of the 0.5 s lifetime, so the chunks are emptied in mid-flight.
    // The sprites still land and are counted, but credit nothing.
    ui.Frame(3);
    visualizer->EmptyAllActiveAnimationResourceChunks();
    RunOut();
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].landed, 3);
    EXPECT_DOUBLE_EQ(landings[0].amount, 0);
}

TEST_F(ResourceGainFlightTest, CountIsCutTo48AndFlightsRunWhilePaused) {
    // The amount is split over the 48 sprites that remain, 10 each, so cutting the count loses
    // nothing.
    auto* flight = Fly(480, 100);
    EXPECT_EQ(flight->NumSprites, 48);
    ui.engine.SetTimeScale(0);
    RunOut();
    ui.engine.SetTimeScale(1);
    EXPECT_DOUBLE_EQ(Credited(), 480);
    EXPECT_FALSE(visualizer->HasActiveAnimations());
}

TEST_F(ResourceGainFlightTest, SpritesStartSlowlyAndCloseInOnTheTarget) {
    // Cubic ease-in: a third of the way through the time the sprite has covered little of the
    // path; near the end it is close to the target.
    auto* flight = Fly(10, 1, 1.0f, 1.0f);
    engine::Transform* tm = flight->ImageTm[0].Get();
    ASSERT_NE(tm, nullptr);
    auto distanceToTarget = [tm] {
        const engine::Vector3 p = tm->position();
        return std::hypot(p.x - 600.0f, p.y - 1200.0f);
    };
    // The straight path is about 1208 long. After 10 of 30 frames the cubic has covered (1/3)^3,
    // about 4 percent of it; after 29 frames (29/30)^3, about 90 percent. Both limits leave room
    // around these values.
    const float path = std::hypot(500.0f, 1100.0f);
    ui.Frame(10);
    EXPECT_GT(distanceToTarget(), 0.8f * path);
    // This stops one frame short of the 1 s lifetime, so the sprite is still in flight when its
    // position is read.
    ui.Frame(19);
    EXPECT_LT(distanceToTarget(), 0.2f * path);
}

} // namespace
