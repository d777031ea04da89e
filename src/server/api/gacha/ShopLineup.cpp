/*
 * Filters the featured pieces of a lineup down to those that can be shown, keeping their order.
 */
#include "server/api/gacha/ShopLineup.h"

#include <algorithm>

#include "engine/Log.h"

namespace Api::Gacha {

namespace {

bool IsShowable(const Api::Gacha::GachaFeatures& f) {
    using Kind = GameLogic::KindInformation::Kind;
    // Compared as a number, so a value that no enumerator names is caught as well: a weapon with
    // attribute 4 or -1 is rejected.
    const auto attribute = static_cast<int32_t>(f.Attribute);
    return (f.Kind == Kind::Weapon || f.Kind == Kind::Armor) && attribute >= 0 && attribute <= 3;
}

} // namespace

void ShopLineup::OnAfterDeserialize() {
    const auto kept = std::stable_partition(GachaFeatures.begin(), GachaFeatures.end(), IsShowable);
    const auto dropped = std::distance(kept, GachaFeatures.end());
    if (dropped == 0) return;
    GachaFeatures.erase(kept, GachaFeatures.end());
    // One line per lineup gives the total, not one line per dropped piece.
    engine::Log::Warning("Gacha lineup " + std::to_string(LineupId) + ": " + std::to_string(dropped) +
                         " featured piece(s) of an unknown kind or element skipped");
}

} // namespace Api::Gacha
