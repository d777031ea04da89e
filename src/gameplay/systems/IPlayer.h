#pragma once
#include <memory>

namespace GameLogic {

class ICharacterInstance;

// The player's side of a run as the logic layer sees it.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    // The hero; null before it is spawned.
    virtual ICharacterInstance* ActiveCharacter() const = 0;
    // Makes the character the hero (held weakly: the game state keeps it).
    virtual void SetCharacterInstance(const std::shared_ptr<ICharacterInstance>& hero) = 0;

    // The Floor of the user's challenge row: where the run goes on.
    virtual void setChallengeFloor(int floor) = 0;
    // The minion kills counted towards the floor's goal.
    virtual int getMinionsKilledSinceLastRoomCompletion() const = 0;
    virtual void setMinionsKilledSinceLastRoomCompletion(int kills) = 0;
    virtual void setLastBossEncounterFailed(bool failed) = 0;

    virtual void postDeserializeInitialization() = 0;
    // The last floor of this dungeon with this unit is 20 or more and the run was not resumed.
    virtual bool isPossibleSuperFrenzy() const = 0;
    virtual void SetIsSuperFrenzy(bool frenzy) = 0;
};

} // namespace GameLogic
