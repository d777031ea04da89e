#pragma once
#include <string>

namespace PlayerView {

// What the HUD hands the background-reward screen: the texts of the offline run's results.
struct BackgroundRewardMenuFormat {
    std::string elapsedTime;
    std::string killCount;
    std::string dropCoins;
    std::string dropEquipment;
};

} // namespace PlayerView
