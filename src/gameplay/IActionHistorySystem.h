#pragma once
#include <functional>
#include <vector>

#include "gamedata/records/DungeonInterruptData.h"

namespace GameLogic {

class ICharacterInstance;

// The run's record of what happened (kills, drops, items, bonuses), sent as "Dungeon/Sync".
class IActionHistorySystem {
public:
    virtual ~IActionHistorySystem() = default;

    // Records wait to be sent (or equipment was changed since the last sync).
    virtual bool CanApiRequest() const = 0;
    // Sends the records; iSucceeded runs after the sync succeeded.
    virtual void ApiRequest(bool iIsRetry, std::function<void()> iSucceeded) = 0;
    virtual void KillCount(ICharacterInstance* iTarget) = 0;
    virtual void Clear() = 0;
    virtual void AddAdRewardEnemyCount() = 0;
    // The history's buffers as the unfinished-run file keeps them, and their return from it.
    virtual std::vector<DungeonInterruptData::SystemData> GetSystemDataList() = 0;
    virtual void SetSystemDataList(const std::vector<DungeonInterruptData::SystemData>& list) = 0;
};

} // namespace GameLogic
