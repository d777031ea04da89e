#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "gamedata/records/DungeonInterruptData.h"

namespace GameLogic {

class ICharacterInstance;

// The run's record of what happened (kills, drops, items, bonuses), sent as "Dungeon/Sync".
class IActionHistorySystem {
public:
    // How one sync ended, as its own success or failure action learnt it.
    struct SyncOutcome {
        bool succeeded = false;
        // The failure's code: -1 (time-out), -2 (transport or unreadable reply) or the server's.
        int32_t code = 0;
        // The server may have taken it: it is kept to be sent again as it was.
        bool kept = false;
    };
    using SyncListener = std::function<void(const SyncOutcome&)>;

    virtual ~IActionHistorySystem() = default;

    // Records wait to be sent (or equipment was changed since the last sync).
    virtual bool CanApiRequest() const = 0;
    // Sends the records; iSucceeded runs after the sync succeeded.
    virtual void ApiRequest(bool iIsRetry, std::function<void()> iSucceeded) = 0;
    virtual void KillCount(ICharacterInstance* iTarget) = 0;
    virtual void Clear() = 0;
    virtual void AddAdRewardEnemyCount() = 0;
    // Runs iThen once no sync is in flight and a sync of unknown outcome has been sent again
    // (or failed once more), whatever the outcomes: a request that replaces the run's tables
    // with the server's (going home) must not overtake records the server has not yet taken.
    // Its own reservation then sends what remains ahead of it.
    virtual void SendPendingThen(std::function<void()> iThen) = 0;
    // Told of every sync's end (one listener; none to stop).
    virtual void SetSyncListener(SyncListener iListener) = 0;
    // The history's buffers as the unfinished-run file keeps them, and their return from it.
    virtual std::vector<DungeonInterruptData::SystemData> GetSystemDataList() = 0;
    virtual void SetSystemDataList(const std::vector<DungeonInterruptData::SystemData>& list) = 0;
};

} // namespace GameLogic
