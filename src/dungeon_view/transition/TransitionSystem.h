#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "dungeon_view/ITransitionSystem.h"
#include "dungeon_view/hud/ITransitionState.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "gameplay/state/GameplayState.h"

namespace GameLogic {
class ActiveDungeon;
class ICharacterInstance;
class ICommand;
class IRoom;
class Player;
} // namespace GameLogic

namespace PlayerView {

class DungeonHud;
class RoomCamera;

// Directs a run from one gameplay state to the next. Each change that needs a staged, timed
// sequence on screen (a floor's start ceremonies, a cleared floor, the boss entrance, the hero's
// death, a revival, a reload, super frenzy, a rare enemy) becomes a critical transition: a
// routine that drives the camera, the HUD and the banner and issues the commands that move the
// logic on. Critical transitions run strictly one at a time, in the order they were asked for;
// at most one starts per frame, in the frame after the previous one freed the slot.
class TransitionSystem final : public engine::Component, public ITransitionSystem, public ITransitionState {
public:
    bool InCriticalTransition() const override;
    // Appends the routine to the queue; it starts once every routine before it has ended.
    void enqueueCriticalTransition(engine::Routine routine);
    void enqueueRevivePrimaryPlayerCharacter(float normalizedHpGain) override;
    void enqueueDungeonReload() override;
    void enqueueSuperFrenzyFloorTransition(engine::Vector3 targetWorldPt) override;

    // What the next start ceremony will tell of equipment taken off by the run (tests).
    bool IsForceRemoveEquipped() const { return m_isForceRemoveEquipped; }
    size_t QueuedCount() const { return m_queuedCriticalTransitions.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe(bool on);
    void OnGameStateInitialized();
    void OnGameplayStateChanged(GameLogic::GameplayState previous, GameLogic::GameplayState current);
    void OnRoomCompleted(GameLogic::IRoom* room);
    void OnCharacterSpawned(GameLogic::ICharacterInstance* character);
    void OnCharacterKilled(GameLogic::ICharacterInstance* character, GameLogic::ICharacterInstance* killer);
    void OnForceRemoveEquipped(bool forceRemove);
    void OnMasterDataDownloadEnd();

    // Floor flow, death and revival.
    engine::Routine gameStartRoutine();
    engine::Routine startCeremony1Routine();
    engine::Routine startCeremony2Routine();
    engine::Routine roomCompletionRoutine();
    engine::Routine floorTransitionRoutine();
    engine::Routine dungeonReloadRoutine();
    engine::Routine heroDeathRoutine();
    engine::Routine reviveRoutine(float normalizedHpGain);
    // Boss, super frenzy and rare enemies. A rare enemy's routines take what they need of it
    // when they are asked for: by the time they run, its pooled instance may serve another.
    engine::Routine bossStartRoutine();
    engine::Routine bossFightRoutine();
    engine::Routine superFrenzyStartRoutine();
    engine::Routine superFrenzyEndRoutine();
    engine::Routine superFrenzyFloorTransitionRoutine(engine::Vector3 targetWorldPt);
    engine::Routine RareEnemySpottedRoutine(std::string name);
    engine::Routine RareEnemyOverRoutine(engine::Vector3 positionAtTimeOfDeath, bool escaped);

    // The routines keep commands, handles and waits in named locals, never in temporaries of a
    // co_await expression: GCC 12 destroys some such temporaries twice (a conditional's result,
    // an aggregate holding a std::function).
    static engine::RoutineHandle Run(std::shared_ptr<GameLogic::ICommand> command);
    static engine::RoutineHandle ChangeState(GameLogic::GameplayState state);
    static std::shared_ptr<GameLogic::ICommand> EndGameplay(bool seamless);
    static void EndCooldownsAndHealHero();
    static void KillAllNonPersistentCharacters(bool instantDestruction);
    static void ShowBanner(const std::string& line1, const std::string& line2);
    static void AnimateFieldOfView(float duration);
    static GameLogic::ActiveDungeon* Dungeon();
    static GameLogic::Player* PlayerOfRun();
    static GameLogic::ICharacterInstance* Hero();
    static DungeonHud* Hud();
    static RoomCamera* Camera();
    void FreeSlot() { m_criticalTransitionRoutine.Clear(); }
    // Runs a queued routine and frees the slot after it should the routine not have done so
    // (one queued from outside cannot).
    engine::Routine Critical(engine::Routine routine, std::uint64_t number);

    std::deque<engine::Routine> m_queuedCriticalTransitions;
    engine::RoutineHandle m_criticalTransitionRoutine;
    bool m_isForceRemoveEquipped = false;
    // Counts the routines started; the slot's holder is the last one.
    std::uint64_t m_started = 0;
    std::uint64_t m_masterDataSubscription = 0;
    bool m_subscribed = false;
};

} // namespace PlayerView
