/*
 * Gives the boss wording for the printed floor line.
 */
#include "main/dungeon_run/FloorTally.h"

namespace Headless {

std::string BossResultText(BossResult result) {
    switch (result) {
    case BossResult::None: return "-";
    case BossResult::NotSummoned: return "not summoned";
    case BossResult::Defeated: return "defeated";
    case BossResult::Failed: return "failed";
    }
    // Reached only by values outside the four enumerators.
    return "-";
}

} // namespace Headless
