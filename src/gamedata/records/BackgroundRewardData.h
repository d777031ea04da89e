#pragma once
#include <cstdint>
#include <string>

namespace GameLogic {

// What the player earned while the application was in the background (in memory only).
class BackgroundRewardData {
public:
    int32_t ElapsedSeconds = 0;
    int32_t KillEnemyCount = 0;
    double DropCoinAmount = 0.0;
    int32_t DropEquipmentAmount = 0;

    // "hh:mm:ss" of the elapsed time: the hours within the day (whole days are not shown).
    std::string GetElapsedTime() const;
};

} // namespace GameLogic
