#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dungeon_view/Binder.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/GameAccount.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/context/PlayerViewContext.h"
#include "engine/GameObject.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"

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

} // namespace

// A run that opens with a super frenzy shows it on the HUD: the frenzy panel comes up once the
// frenzy has started and goes away once it has ended; meanwhile the hero hops from horde to
// horde (it is under the transition's control for the spins), and the run goes on from the
// floor the frenzy reached. The HUD goes with the run.
TEST(SuperFrenzyRun, TheHudShowsTheFrenzyAndTheHeroHopsToTheHordes) {
    Headless::RunOptions options;
    options.floors = 1;
    options.seed = 3;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    run.PrepareAccount(LastFloorThirty);
    int shownFrames = 0, hopFrames = 0;
    bool hiddenAfterShown = false;
    run.AfterEachFloorFrame([&] {
        PlayerView::PlayerViewContext* context = PlayerView::PlayerViewContext::Current();
        PlayerView::DungeonHud* hud = context ? context->DungeonHud() : nullptr;
        if (!hud || !hud->SuperFrenzyTopPanel) return;
        const bool shown = hud->SuperFrenzyTopPanel->activeSelf();
        if (shown) {
            ++shownFrames;
            GameLogic::GameState* state = GameLogic::Binder::GameState();
            GameLogic::ICharacterInstance* hero = state && state->Player ? state->Player->ActiveCharacter() : nullptr;
            if (hero && hero->ExternallyControlled()) ++hopFrames;
        } else if (shownFrames > 0) {
            hiddenAfterShown = true;
        }
    });
    ASSERT_TRUE(run.Execute()) << out.str();
    EXPECT_EQ(PlayerView::Binder::DungeonHud(), nullptr);
    EXPECT_GT(shownFrames, 0) << out.str();
    EXPECT_TRUE(hiddenAfterShown) << out.str();
    EXPECT_GT(hopFrames, 0) << "no hop to a horde";
    // The frenzy carried the run on from floor 1.
    EXPECT_GT(run.Summary().lastFloor, 1) << out.str();
}
