#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "gameplay/state/GameplayState.h"

namespace Api {
class AbstractApi;
}

namespace GameLogic {
class ActiveDungeon;
class ICharacterInstance;
class ICommand;
class IRoom;
class Player;
} // namespace GameLogic

namespace Headless {

class RunTally;
struct FloorTally;

// Plays the parts of a run that the dungeon view and the HUD play in the game: the staged
// flow from one gameplay state to the next (floor starts, the two start ceremonies, a cleared
// floor and the change of floor, the boss entrance and fight, super frenzy, rare enemies, the
// hero's death and the floor's reload), the boss button once a boss floor's kills are done, the
// chest box (stocked rewards are opened as they come), the death menu's choice, and the
// back-home button once the floors asked for are cleared. Every
// change goes through the same commands and events as the game's own; the critical
// transitions run one at a time in the order they were asked for.
class RunDriver final : public engine::Component {
public:
    struct Settings {
        int floorsToClear = 10;
        // Deaths on one floor after which the back-home button is pressed.
        int deathsBeforeGoingHome = 3;
        // Game time a floor may take before the back-home button is pressed (a floor whose
        // monsters never come cannot be cleared).
        double floorTimeLimitSeconds = 1800;
    };
    using FloorReport = std::function<void(const FloorTally&)>;

    void Configure(Settings settings, RunTally* tally, FloorReport onFloor);

    // The run went home ("Dungeon/BackHome" succeeded; the unfinished-run save is gone).
    bool WentHome() const { return m_wentHome; }
    // Something the run cannot get past happened; the reason.
    const std::string& Failure() const { return m_failure; }
    bool InCriticalTransition() const { return m_critical.IsRunning(); }
    int FloorsCleared() const { return m_floorsCleared; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Transition = std::function<engine::Routine()>;
    void Enqueue(Transition transition);

    void OnGameStateInitialized();
    void OnGameplayStateChanged(GameLogic::GameplayState previous, GameLogic::GameplayState current);
    void OnRoomCompleted(GameLogic::IRoom* room);
    void OnCharacterSpawned(GameLogic::ICharacterInstance* character);
    void OnCharacterKilled(GameLogic::ICharacterInstance* character, GameLogic::ICharacterInstance* killer);
    void PressBossButtonWhenOffered();
    void GoHomeWhenTheFloorTakesTooLong();
    void OpenStockedChests();

    engine::Routine GameStartRoutine();
    engine::Routine StartCeremony1Routine();
    engine::Routine StartCeremony2Routine();
    engine::Routine RoomCompletionRoutine();
    engine::Routine FloorTransitionRoutine();
    engine::Routine DungeonReloadRoutine();
    engine::Routine HeroDeathRoutine();
    engine::Routine BossStartRoutine();
    engine::Routine BossFightRoutine();
    engine::Routine SuperFrenzyStartRoutine();
    engine::Routine SuperFrenzyEndRoutine();
    engine::Routine SuperFrenzyFloorTransitionRoutine(engine::Vector3 target);
    engine::Routine RareEnemySpottedRoutine();
    engine::Routine RareEnemyOverRoutine(bool escaped);
    engine::Routine GoHomeRoutine();

    engine::RoutineHandle Run(std::shared_ptr<GameLogic::ICommand> command);
    engine::RoutineHandle ChangeState(GameLogic::GameplayState state);
    // CmdEndGameplay for the run's dungeon. The routines here keep commands, handles and waits
    // in named locals, never in temporaries of a co_await expression: GCC 12 destroys some such
    // temporaries twice (a conditional's result, an aggregate holding a std::function).
    static std::shared_ptr<GameLogic::ICommand> EndGameplay(bool seamless);
    // Sends the request; its answer (true: succeeded) lands in the slot once the reply is in.
    static std::shared_ptr<std::optional<bool>> SendForAnswer(Api::AbstractApi& api);
    void EndCooldownsAndHealHero();
    void CloseFloor(bool cleared);
    void Fail(std::string reason);

    static GameLogic::ActiveDungeon* Dungeon();
    static GameLogic::Player* PlayerOfRun();
    static GameLogic::ICharacterInstance* Hero();

    Settings m_settings;
    RunTally* m_tally = nullptr;
    FloorReport m_onFloor;
    std::deque<Transition> m_queue;
    engine::RoutineHandle m_critical;
    int m_floorsCleared = 0;
    int m_deathsOnFloor = 0;
    double m_floorStartTime = 0;
    bool m_goingHome = false;
    bool m_wentHome = false;
    std::string m_failure;
};

} // namespace Headless
