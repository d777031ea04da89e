#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/records/RareEnemyTrainData.h"
#include "gameplay/records/SuperFrenzyData.h"

namespace GameLogic {

class ICharacterInstance;
class IDropEnemyGroup;
class IRoom;

// The state of the current run as the logic layer sees it.
class IActiveDungeon {
public:
    virtual ~IActiveDungeon() = default;

    virtual int Floor() const = 0;
    virtual void SetFloor(int floor) = 0;
    // A floor start that keeps the loaded room scene (same loop of the floor hierarchy).
    virtual void SetSeamlessTransition(bool seamless) = 0;
    // Every third floor has a boss; every thirtieth an elite one.
    virtual bool IsBossFloor() const = 0;
    virtual bool IsEliteBossFloor() const = 0;
    // The DungeonStatus row of the run's dungeon; null when it has none.
    virtual const std::shared_ptr<const DungeonStatusDefs::Data>& DungeonStatusData() const = 0;

    // Written only by the phase change command.
    virtual GameplayState CurrentGameplayState() const = 0;
    virtual void SetCurrentGameplayState(GameplayState state) = 0;
    virtual GameplayState PreviousGameplayState() const = 0;
    virtual void SetPreviousGameplayState(GameplayState state) = 0;

    // The room of the current floor; null between floors.
    virtual IRoom* ActiveRoom() const = 0;
    // The active room, created when there is none, linked to this run.
    virtual IRoom* EnsureActiveRoom() = 0;
    // "Layout{0}_1" with the background id in three digits; the part before "_" names the scene.
    virtual std::string LayoutId() const = 0;
    // The hero, the active character of the game state's player; null when there is none.
    virtual ICharacterInstance* PrimaryPlayerCharacter() const = 0;
    // The current floor is finished: its completion not yet triggered, the phase ACTION, and
    // the hero dead, or on a boss floor the summoned boss and every other boss dead, or
    // elsewhere the floor's kill goal reached.
    virtual bool RoomCompletionConditionSatisfied() const = 0;

    virtual void SetNumberOfPaidRevivesUsed(int count) = 0;
    // The boss group of the current boss count; null when the floor band has none.
    virtual const IDropEnemyGroup* GetBossGroupData() const = 0;
    // The resource path of the current boss, the key of its prototype; empty without a boss.
    virtual std::string GetBossId() const = 0;

    // The two special modes; the commands that switch them on and off write them.
    virtual SuperFrenzyData& SuperFrenzy() = 0;
    virtual const SuperFrenzyData& SuperFrenzy() const = 0;
    virtual RareEnemyTrainData& RareEnemyTrain() = 0;
    virtual const RareEnemyTrainData& RareEnemyTrain() const = 0;

    // When Floor has left the loop of LoopCount: takes the new loop's band of the master data
    // and restarts the boss count. True when it did.
    virtual bool RefreshLoop() = 0;
    // The battle music of the current band; 0 without a band.
    virtual int32_t BgmId() const = 0;
};

} // namespace GameLogic
