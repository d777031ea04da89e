#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dungeon_view/Binder.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/GameAccount.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"
#include "support/RecordingDungeonHud.h"

namespace {

// A veteran whose last run with the main Myset's hero in dungeon 1 reached floor 30.
void LastFloorThirty(game_server::GameAccount& account) {
    using game_server::AccountJson;
    Headless::StarterAccount::MakeVeteran(account);
    int64_t unitId = 0;
    for (const auto& value : AccountJson::ListOf(account, "Mysets"))
        if (const auto* myset = value.if_object(); myset && myset->at("IsMain").as_bool())
            unitId = AccountJson::IntOf(*myset, "UnitId");
    AccountJson::ListOf(account, "Dungeons")
        .push_back(
            boost::json::object{{"Id", 1}, {"DungeonId", 1}, {"UnitId", unitId}, {"LastFloor", 30}, {"MaxFloor", 30}});
}

size_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
}

} // namespace

// A run that opens with a super frenzy tells the HUD what the frenzy does: the frenzy ribbon
// starts over at floor 1 before the panel is shown, the ribbons follow the floor while it is
// shown, the bar runs down to nothing (here the clock ends it), and the panel is hidden once the
// frenzy has ended. The HUD's entry goes with the run.
TEST(SuperFrenzyRun, TheHudFollowsTheFrenzyOfAVeteransRun) {
    auto hud = std::make_shared<test_support::RecordingDungeonHud>();
    PlayerView::Binder::SetDungeonHud(hud);
    Headless::RunOptions options;
    options.floors = 1;
    options.seed = 3;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    run.PrepareAccount(LastFloorThirty);
    ASSERT_TRUE(run.Execute()) << out.str();
    EXPECT_EQ(PlayerView::Binder::DungeonHud(), nullptr);
    const std::vector<std::string> calls = hud->WithoutBar();
    const size_t restart = IndexOf(calls, "frenzy ribbon 1 instant");
    const size_t shown = IndexOf(calls, "show frenzy");
    const size_t hidden = IndexOf(calls, "hide frenzy");
    ASSERT_LT(hidden, calls.size());
    EXPECT_LT(restart, shown);
    EXPECT_LT(shown, hidden);
    EXPECT_EQ(calls.size(), hidden + 1) << "nothing after the frenzy";
    // The floor the frenzy reached, where the run goes on.
    const std::string reached = calls[hidden - 1];
    ASSERT_EQ(reached.rfind("frenzy ribbon ", 0), 0u);
    EXPECT_EQ(calls[hidden - 2], reached.substr(std::string("frenzy ").size()));
    EXPECT_NE(reached, "frenzy ribbon 1") << out.str();
    ASSERT_FALSE(hud->bar.empty());
    EXPECT_FLOAT_EQ(hud->bar.back().target, 0.0f);
}
