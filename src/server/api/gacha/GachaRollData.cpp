/*
 * Filters the drawn pieces of a roll reply and hands the changed user tables to UserTableImport.
 * The two steps are independent, as the import does not read the drawn pieces.
 */
#include "server/api/gacha/GachaRollData.h"

#include <algorithm>

#include "engine/Log.h"
#include "server/api/reply/UserTableImport.h"

namespace Api::Gacha {

void GachaRollData::Import() const {
    // Without User only the table import is skipped; the drawn pieces and lineups stay readable.
    if (!User) return;
    UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(User->EquipmentDropCount);
    UserTableImport::ImportRow<GameLogic::UserWallet>(User->Wallet);
    UserTableImport::ImportList<GameLogic::UserWeapon>(User->Weapons);
    UserTableImport::ImportList<GameLogic::UserArmor>(User->Armors);
    UserTableImport::ImportList<GameLogic::UserPresent>(User->Presents);
}

void GachaRollData::OnAfterDeserialize() {
    using Kind = GameLogic::KindInformation::Kind;
    // The stable partition keeps reply order: weapon, other kind, armour becomes weapon, armour,
    // with the one rejected piece moved behind them.
    const auto kept = std::stable_partition(
        GachaResults.begin(), GachaResults.end(),
        [](const Api::Gacha::GachaResults& r) { return r.Kind == Kind::Weapon || r.Kind == Kind::Armor; });
    // Counted before the erase, which invalidates these iterators.
    const auto dropped = std::distance(kept, GachaResults.end());
    if (dropped == 0) return;
    GachaResults.erase(kept, GachaResults.end());
    engine::Log::Warning("Gacha roll: " + std::to_string(dropped) +
                         " drawn piece(s) of a kind other than weapon or armour skipped");
}

} // namespace Api::Gacha
