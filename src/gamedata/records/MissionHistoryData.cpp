/*
 * Resets a run's mission record and folds a second record into it. Merge sends the lists keyed by
 * an id through AddCounts, and joins the drops and the single amounts itself.
 */
#include "gamedata/records/MissionHistoryData.h"

#include <algorithm>

namespace GameLogic {

namespace {

// Adds each of the other's counts to the entry of its key, appending entries for new keys.
template <class T, class KEY> void AddCounts(std::vector<T>& into, const std::vector<T>& from, KEY T::*key) {
    // Held entries keep their order and new keys go to the end: {7: 2} merged with {7: 3, 9: 1}
    // becomes {7: 5, 9: 1}.
    for (const T& entry : from) {
        auto it = std::find_if(into.begin(), into.end(), [&](const T& held) { return held.*key == entry.*key; });
        if (it != into.end()) {
            it->Count += entry.Count;
        } else {
            into.push_back(entry);
        }
    }
}

} // namespace

void MissionHistoryData::Clear() {
    DefeatData.NormalEnemies.clear();
    DefeatData.RareEnemies.clear();
    DropData.Weapons.clear();
    DropData.Armors.clear();
    UseItemData.clear();
    // A cleared record stands at floor 1, while a newly constructed one has floor 0.
    OtherData.Floor = 1;
    OtherData.Coin = 0.0;
}

void MissionHistoryData::Merge(const MissionHistoryData& other) {
    AddCounts(DefeatData.NormalEnemies, other.DefeatData.NormalEnemies, &CountData::EnemyId);
    AddCounts(DefeatData.RareEnemies, other.DefeatData.RareEnemies, &CountData::EnemyId);
    // Only the pointers are copied, so both records then share the same piece objects.
    DropData.Weapons.insert(DropData.Weapons.end(), other.DropData.Weapons.begin(), other.DropData.Weapons.end());
    DropData.Armors.insert(DropData.Armors.end(), other.DropData.Armors.begin(), other.DropData.Armors.end());
    AddCounts(UseItemData, other.UseItemData, &UsedItemData::ItemId);
    // The larger value wins rather than the sum: floors 3 and 5 merge to 5, not 8.
    OtherData.Floor = std::max(OtherData.Floor, other.OtherData.Floor);
    OtherData.Coin = std::max(OtherData.Coin, other.OtherData.Coin);
}

} // namespace GameLogic
