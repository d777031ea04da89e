#pragma once
#include <functional>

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
};

} // namespace GameLogic
