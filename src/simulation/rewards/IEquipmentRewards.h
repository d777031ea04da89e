#pragma once
#include <memory>

namespace GameLogic {
class IUserEquipment;
}

namespace AppPlayerView {

// A queue of equipment rewards that the reward screen hands out one by one or all at once.
class IEquipmentRewards {
public:
    virtual ~IEquipmentRewards() = default;
    // The oldest reward, now the player's; null when none is left or it could not be taken.
    virtual std::shared_ptr<GameLogic::IUserEquipment> DequeueReward() = 0;
    virtual int Count() const = 0;
    // How many of the queued rewards the storage can take now.
    virtual int ReceivableCount() const = 0;
};

} // namespace AppPlayerView
