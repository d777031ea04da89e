/*
 * Holds one process-wide lookup and calls it afresh at each Get, so the row follows the current
 * run.
 */
#include "gamedata/stats/RunDungeonStatus.h"

namespace GameLogic {

namespace {
RunDungeonStatus::Lookup& Registered() {
    // Being local to the function, it is constructed at first use, whichever caller comes first.
    static RunDungeonStatus::Lookup lookup;
    return lookup;
}
} // namespace

void RunDungeonStatus::SetLookup(Lookup lookup) { Registered() = std::move(lookup); }

std::shared_ptr<const DungeonStatusDefs::Data> RunDungeonStatus::Get() {
    const auto& lookup = Registered();
    return lookup ? lookup() : nullptr;
}

} // namespace GameLogic
