#pragma once

namespace GameLogic {

// Pays the reward for the time the application was away.
class IBackgroundRewardSystem {
public:
    virtual ~IBackgroundRewardSystem() = default;
    // For the stored time of leaving.
    virtual void ReceiveReward() = 0;
    virtual void ReceiveReward(int iSecond) = 0;
};

} // namespace GameLogic
