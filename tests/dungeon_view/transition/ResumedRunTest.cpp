#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"
#include "support/TempDir.h"

namespace {

using GameLogic::GameplayState;

const GameLogic::IActiveDungeon* Dungeon() {
    const GameLogic::GameState* state = GameLogic::Binder::GameState();
    return state ? state->ActiveDungeon.get() : nullptr;
}

// Every gameplay state the run enters, with the floor it was on, from the app's logic bus.
class StateLog {
public:
    struct Entry {
        int floor;
        GameplayState state;
    };
    // Before every frame: the bus is there from the start-up, before any run exists.
    void AttachWhenReady() {
        GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
        if (m_bus || !bus) return;
        m_bus = bus;
        bus->SubscribeGameplayStateChanged(
            GameLogic::Events::GameplayStateChanged::Keyed(this, &m_key, [this](GameplayState, GameplayState current) {
                const GameLogic::IActiveDungeon* dungeon = Dungeon();
                entries.push_back({dungeon ? dungeon->Floor() : 0, current});
            }));
        bus->SubscribeCharacterSpawned(
            GameLogic::Events::CharacterSpawned::Keyed(this, &m_key, [this](GameLogic::ICharacterInstance* c) {
                if (c && c->IsRareEnemy()) ++rareEnemies;
            }));
    }
    void Detach() {
        if (!m_bus || m_bus != GameLogic::Binder::EventBus()) return;
        m_bus->UnsubscribeGameplayStateChanged(GameLogic::Events::GameplayStateChanged::Keyed(this, &m_key, nullptr));
        m_bus->UnsubscribeCharacterSpawned(GameLogic::Events::CharacterSpawned::Keyed(this, &m_key, nullptr));
        m_bus = nullptr;
    }
    int Count(int floor, GameplayState state) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const Entry& e) { return e.floor == floor && e.state == state; }));
    }
    std::string Text() const {
        std::string text;
        for (const Entry& e : entries)
            text += std::to_string(e.floor) + ":" + std::string(GameLogic::GameplayStateName(e.state)) + " ";
        return text;
    }

    std::vector<Entry> entries;
    int rareEnemies = 0;

private:
    GameLogic::IEventBus* m_bus = nullptr;
    const char m_key = 0;
};

// A run left on its third floor (the app closed once that floor had started, its start saved)
// resumes there when the app is started again on the same data folder: the floor's start
// ceremonies run once, the boss entrance and fight once for the one summons, the next floor's
// ceremonies once as well, and each rare enemy's arrival and end pause the fight once each.
TEST(ResumedRun, TheSavedFloorsCeremoniesAndItsBossRunOnce) {
    TempDir data;
    Headless::RunOptions options;
    // The seed whose resumed floor brings two rare enemies, so that their routines are seen.
    options.seed = 12;
    options.dataDir = data.Path().string();
    {
        options.floors = 10;
        std::ostringstream out;
        Headless::HeadlessRun first(options, out);
        first.PrepareAccount(Headless::StarterAccount::MakeVeteran);
        first.KeepGoing([] {
            const GameLogic::IActiveDungeon* dungeon = Dungeon();
            return !(dungeon && dungeon->Floor() == 3 && dungeon->CurrentGameplayState() == GameplayState::ACTION);
        });
        first.Execute();
        ASSERT_TRUE(first.Stopped()) << "the first session never reached the third floor\n" << out.str();
    }
    ASSERT_TRUE(std::filesystem::exists(data.Path() / "persistent" / "InterruptData" / "InterruptData"))
        << "the first session left no unfinished-run save";

    options.floors = 1;
    std::ostringstream out;
    StateLog log;
    Headless::HeadlessRun second(options, out);
    second.KeepGoing([&log] {
        log.AttachWhenReady();
        return true;
    });
    const bool wentHome = second.Execute();
    log.Detach();
    ASSERT_TRUE(wentHome) << out.str();
    EXPECT_NE(out.str().find("resuming the unfinished run"), std::string::npos) << out.str();
    const Headless::RunSummary& summary = second.Summary();
    ASSERT_FALSE(summary.floors.empty());
    EXPECT_EQ(summary.floors[0].floor, 3) << "the run resumes on the saved floor";
    ASSERT_EQ(summary.floors[0].boss, Headless::BossResult::Defeated) << out.str();

    // The resumed run's first states are the saved floor's ceremonies into ACTION.
    ASSERT_GE(log.entries.size(), 3u) << log.Text();
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.entries[i].floor, 3);
    }
    EXPECT_EQ(log.entries[0].state, GameplayState::START_CEREMONY_STEP1) << log.Text();
    EXPECT_EQ(log.entries[1].state, GameplayState::START_CEREMONY_STEP2) << log.Text();
    EXPECT_EQ(log.entries[2].state, GameplayState::ACTION) << log.Text();
    for (const int floor : {3, 4}) {
        SCOPED_TRACE(floor);
        EXPECT_EQ(log.Count(floor, GameplayState::START_CEREMONY_STEP1), 1) << log.Text();
        EXPECT_EQ(log.Count(floor, GameplayState::START_CEREMONY_STEP2), 1) << log.Text();
    }
    EXPECT_EQ(log.Count(3, GameplayState::BOSS_START), 1) << log.Text();
    EXPECT_EQ(log.Count(3, GameplayState::BOSS_FIGHT), 1) << log.Text();
    // Each rare enemy's arrival and end pause the fight once each; nothing else pauses it here.
    ASSERT_GT(log.rareEnemies, 0) << "the seeded run brought no rare enemy: its routines went unseen";
    int waits = 0;
    for (const int floor : {3, 4}) waits += log.Count(floor, GameplayState::WAITING);
    EXPECT_LE(waits, 2 * log.rareEnemies) << log.Text();
}

} // namespace
