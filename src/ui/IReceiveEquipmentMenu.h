#pragma once

#include "simulation/rewards/IEquipmentRewards.h"

namespace AppPlayerView {

// The screen that hands out the run's stocked equipment.
class IReceiveEquipmentMenu {
public:
    virtual ~IReceiveEquipmentMenu() = default;
    // Opens the screen on the queue, or the bag-full message when nothing is receivable.
    virtual void Transition(IEquipmentRewards& rewards) = 0;
};

} // namespace AppPlayerView
