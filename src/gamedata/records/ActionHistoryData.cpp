/*
 * Empties, joins and tests the event lists of a run's action record.
 */
#include "gamedata/records/ActionHistoryData.h"

namespace GameLogic {

namespace {
template <class T> void Append(std::vector<T>& into, const std::vector<T>& from) {
    into.insert(into.end(), from.begin(), from.end());
}
} // namespace

void ActionHistoryData::Clear() {
    KillCountData.FloorCountDatas.clear();
    DropData.Weapons.clear();
    DropData.Armors.clear();
    SellData.Weapons.clear();
    SellData.Armors.clear();
}

// Existing events keep their place and the other's follow in their own order; merging the same
// record twice doubles its events.
void ActionHistoryData::Merge(const ActionHistoryData& other) {
    Append(DropData.Weapons, other.DropData.Weapons);
    Append(DropData.Armors, other.DropData.Armors);
    Append(SellData.Weapons, other.SellData.Weapons);
    Append(SellData.Armors, other.SellData.Armors);
}

// Floor counters count by presence: one floor entry is enough, even with every counter at zero.
bool ActionHistoryData::HaveData() const {
    return !KillCountData.FloorCountDatas.empty() || !DropData.Weapons.empty() || !DropData.Armors.empty() ||
           !SellData.Weapons.empty() || !SellData.Armors.empty();
}

} // namespace GameLogic
