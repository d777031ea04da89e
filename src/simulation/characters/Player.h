#pragma once
#include <memory>

#include "gameplay/systems/IPlayer.h"

namespace GameLogic {

class ActiveDungeon;
class CharacterInstance;

// The player's side of a run: the hero, the kills counted toward the floor goal, the resumed-run
// and super-frenzy flags, and the floor queries on the user tables.
class Player final : public IPlayer, public std::enable_shared_from_this<Player> {
public:
    // The hero; null before it is spawned (and once its object is gone).
    GameLogic::CharacterInstance* CharacterInstance() const;
    void SetCharacterInstance(const std::shared_ptr<ICharacterInstance>& hero) override;
    ICharacterInstance* ActiveCharacter() const override;

    // LastFloor and MaxFloor of the user's row for the run's dungeon and the hero's unit; 1
    // without a row (or a run, or a hero).
    int getLastFloor() const;
    int getMaxFloor() const;
    // Floor of the user's challenge row: where an interrupted run resumes; 0 without the row.
    int getChallengeFloor() const;
    void setChallengeFloor(int floor) override;

    // MOB_FLOOR_KILL_NORM on every floor.
    int getRequiredMinionKillsForFloorCompletion(int floor) const;
    // Required kills less the kills counted, never below 0.
    int getRemainingMinionKillsUntilFloorCompletion(int floor) const;
    bool floorCompletionGoalSatisfied(const ActiveDungeon& activeDungeon) const;
    // A boss floor whose kill goal is reached: the HUD offers the boss summon.
    bool canManuallySummonFloorBoss(const ActiveDungeon& activeDungeon) const;
    // The last floor is at least SUPER_FRENZY_ENABLED_FLOOR and the run was not resumed.
    bool isPossibleSuperFrenzy() const override;

    // The monsters the hero killed toward the floor goal.
    int MinionsKilledSinceLastRoomCompletion() const { return m_minionsKilledSinceLastRoomCompletion; }
    int getMinionsKilledSinceLastRoomCompletion() const override { return MinionsKilledSinceLastRoomCompletion(); }
    void setMinionsKilledSinceLastRoomCompletion(int kills) override { m_minionsKilledSinceLastRoomCompletion = kills; }
    bool LastBossEncounterFailed() const { return m_lastBossEncounterFailed; }
    void setLastBossEncounterFailed(bool failed) override { m_lastBossEncounterFailed = failed; }
    bool IsInterruptData() const { return m_isInterruptData; }
    void SetIsInterruptData(bool resumed) { m_isInterruptData = resumed; }
    bool IsSuperFrenzy() const { return m_isSuperFrenzy; }
    void SetIsSuperFrenzy(bool frenzy) override { m_isSuperFrenzy = frenzy; }

    // Called once when the game state is initialised; nothing to do.
    void postDeserializeInitialization() override {}

private:
    std::weak_ptr<GameLogic::CharacterInstance> m_characterInstance;
    // Read only while m_characterInstance has not expired (main thread only, so no reference is
    // taken: the hit rule asks on every hit).
    GameLogic::CharacterInstance* m_characterInstanceObject = nullptr;
    int m_minionsKilledSinceLastRoomCompletion = 0;
    bool m_lastBossEncounterFailed = false;
    bool m_isInterruptData = false;
    bool m_isSuperFrenzy = false;
};

} // namespace GameLogic
