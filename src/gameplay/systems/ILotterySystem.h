#pragma once
#include "gameplay/records/DungeonDropType.h"

namespace GameLogic {

class IActiveDungeon;
class IDropEnemyGroup;

// Turns kills into rewards.
class ILotterySystem {
public:
    virtual ~ILotterySystem() = default;
    // Rolls one piece of equipment for a defeated group and stocks it in the run's reward queue.
    virtual void AwardBossRewards(IActiveDungeon* activeDungeon, const IDropEnemyGroup* dropEnemyGroup,
                                  DungeonDropType dropType) = 0;
    // The multikill coin amount for a kill count.
    virtual double CalcurateCoinReward(int killCount) const = 0;
};

} // namespace GameLogic
