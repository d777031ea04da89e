#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dungeon_view/views/RoomView.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"

namespace {

// The seeded veteran's five floors with the dungeon view attached give the golden run's kills,
// drops and floor times: the views draw from their own generator and change nothing of the logic.
TEST(GoldenRunWithViews, TheViewsChangeNothingOfTheSeededRun) {
    Headless::RunOptions options;
    options.floors = 5;
    options.seed = 7;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    run.PrepareAccount(Headless::StarterAccount::MakeVeteran);
    size_t mostViews = 0;
    run.AfterEachFloorFrame([&] {
        if (PlayerView::RoomView* room = PlayerView::RoomView::Current())
            mostViews = std::max(mostViews, room->CharacterViews().size());
    });
    ASSERT_TRUE(run.Execute()) << out.str();
    // The views were there and followed the fight.
    EXPECT_GT(mostViews, 5u);
    std::vector<std::string> lines;
    for (const auto& floor : run.Summary().floors) lines.push_back(Headless::HeadlessRun::FloorLine(floor));
    for (const auto& line : run.Summary().DeterministicLines()) lines.push_back(line);
    std::ifstream file(SOURCE_DIR "/tests/main/golden/five_floors_seed7.txt");
    std::vector<std::string> golden;
    for (std::string line; std::getline(file, line);) golden.push_back(line);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(lines, golden) << out.str();
}

} // namespace
