#pragma once
#include <cstdint>
#include <string>

namespace Headless {

// How a boss floor went; other floors have no boss.
enum class BossResult { None, NotSummoned, Defeated, Failed };

// What happened on one floor of the run, counted from the logic events.
struct FloorTally {
    int floor = 0;
    int kills = 0; // characters the hero's side killed (bosses and rare enemies included)
    int rareEnemies = 0;
    int bossesKilled = 0;
    BossResult boss = BossResult::None;
    double coins = 0;
    double exp = 0;
    int drops = 0; // equipment rewards stocked
    int deaths = 0;
    double heroHp = 0;
    double heroHpMax = 0;
    double simulatedSeconds = 0; // game time spent on the floor
    bool cleared = false;
};

std::string BossResultText(BossResult result);

} // namespace Headless
