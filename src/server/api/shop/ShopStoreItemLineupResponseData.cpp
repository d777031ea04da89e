/*
 * Serves the real-money lineups and their bonus rewards to the shop views. A Bonus answers both as
 * an item and as equipment: the equipment getters fetch a master row through GetEquipmentMaster
 * and fall back to an empty or neutral value when there is none. Lineup descriptions, limits and
 * end dates go through ShopLineupText. OnAfterDeserialize removes unknown tabs and reward kinds,
 * so that the getters work on the entries that remain.
 */
#include "server/api/shop/ShopStoreItemLineupResponseData.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "gamedata/user/items/ItemUtility.h"
#include "server/api/shop/ShopLineupText.h"

namespace Api {

namespace {

using Kind = GameLogic::KindInformation::Kind;

// Accepts the inclusive range from Coin to MissionUnlock, so a kind numbered above MissionUnlock
// is dropped until this bound is moved.
bool IsKnownKind(int32_t kind) {
    return kind >= static_cast<int32_t>(Kind::Coin) && kind <= static_cast<int32_t>(Kind::MissionUnlock);
}

bool IsKnownTab(ShopStoreItemLineupApiResponse::TabType tab) {
    return tab == ShopStoreItemLineupApiResponse::TabType::Diamond ||
           tab == ShopStoreItemLineupApiResponse::TabType::Pack;
}

} // namespace

using Bonus = ShopStoreItemLineupResponseData::Bonus;

std::string Bonus::GetName() const { return GameLogic::ItemUtility::GetName(Kind, ObjectId); }

std::string Bonus::GetDescription() const { return GameLogic::ItemUtility::GetDescription(Kind, ObjectId); }

std::vector<int32_t> Bonus::GetEnchantSkillIdList() const {
    return {EnchantSkillId1, EnchantSkillId2, EnchantSkillId3, EnchantSkillId4};
}

// The slot order matches GetEnchantSkillIdList: the rate at index 2 belongs to the skill id at
// index 2.
std::vector<int32_t> Bonus::GetEnchantSkillRateList() const {
    return {EnchantSkillRate1, EnchantSkillRate2, EnchantSkillRate3, EnchantSkillRate4};
}

// In front of "::" the name Kind finds the enum alias above; standing alone inside Bonus, as in
// GetName, it is the int32_t field.
bool Bonus::IsEquipment() const { return GetKind() == Kind::Weapon || GetKind() == Kind::Armor; }

// Every kind but Weapon is looked up among the armours by ObjectId, which is why GetValue and
// IsFinger test the kind before they use the row.
const GameLogic::IEquipment* Bonus::GetEquipmentMaster() const {
    if (GetKind() == Kind::Weapon) return m_weapon.Get(ObjectId);
    return m_armor.Get(ObjectId);
}

double Bonus::GetValue() const {
    switch (GetKind()) {
    case Kind::Item: {
        const auto* item = m_item.Get(ObjectId);
        return item ? item->GetValue() : 0.0;
    }
    case Kind::Weapon:
    case Kind::Armor: {
        const GameLogic::IEquipment* master = GetEquipmentMaster();
        return master ? master->GetValue() : 0.0;
    }
    default: return 0.0;
    }
}

std::string Bonus::GetResourcePath() const {
    const GameLogic::IEquipment* master = GetEquipmentMaster();
    return master ? master->GetResourcePath() : std::string();
}

GameLogic::EquipmentCategory Bonus::GetEquipmentCategory() const {
    const GameLogic::IEquipment* master = GetEquipmentMaster();
    return master ? master->GetEquipmentCategory() : GameLogic::EquipmentCategory::UNSPECIFIED;
}

GameLogic::ArmorEnums::Type Bonus::GetArmorType() const {
    const GameLogic::IEquipment* master = GetEquipmentMaster();
    return master ? master->GetArmorType() : GameLogic::ArmorEnums::Type::None;
}

bool Bonus::IsEquipable(int32_t unitId) const {
    const GameLogic::IEquipment* master = GetEquipmentMaster();
    return master && master->IsEquipable(unitId);
}

bool Bonus::IsFinger() const {
    if (GetKind() != Kind::Armor) return false;
    const GameLogic::IEquipment* master = GetEquipmentMaster();
    return master && master->IsFinger();
}

std::string Bonus::GetTypeIconName() const {
    const GameLogic::IEquipment* master = GetEquipmentMaster();
    return master ? master->GetTypeIconName() : std::string();
}

std::string ShopStoreItemLineupResponseData::Data::GetDescription() const {
    return ShopLineupText::Description(Description);
}

std::string ShopStoreItemLineupResponseData::Data::GetFormattedPurchaseLimit() const {
    return ShopLineupText::PurchaseLimit(PurchaseCountLimit);
}

// The currency flag has no effect here; a Price of 1200 gives "¥1,200".
std::string ShopStoreItemLineupResponseData::Data::GetFormattedPrice(bool) const {
    return StringExtensions::Formats("¥{0:#,0}", Price);
}

// An end date of 2024-05-01 00:00:00 is shown as "2024/04/30 23:59まで".
std::string ShopStoreItemLineupResponseData::Data::GetEndDate() const { return ShopLineupText::EndDate(EndDate, 1); }

double ShopStoreItemLineupResponseData::Data::GetUserHasAmount() const {
    return GameLogic::ItemUtility::GetHaveAmount(Kind::Diamonds, 0, GameLogic::StorageType::Bag);
}

void ShopStoreItemLineupResponseData::OnAfterDeserialize() {
    // Lineups are filtered before bonuses, so the bonuses of a dropped lineup are neither checked
    // nor logged.
    const auto kept = std::stable_partition(ShopStoreItemLineup.begin(), ShopStoreItemLineup.end(),
                                            [](const Data& d) { return IsKnownTab(d.TabType); });
    for (auto it = kept; it != ShopStoreItemLineup.end(); ++it)
        engine::Log::Warning("store lineup " + std::to_string(it->LineupId) + " skipped: unknown tab type " +
                             std::to_string(static_cast<int32_t>(it->TabType)));
    ShopStoreItemLineup.erase(kept, ShopStoreItemLineup.end());
    for (Data& lineup : ShopStoreItemLineup) {
        auto& bonuses = lineup.Bonus;
        // The order of the remaining bonuses is kept, and a lineup stays even when all its bonuses
        // are dropped. The erase must follow the loop, which still reads the rejected entries.
        const auto good =
            std::stable_partition(bonuses.begin(), bonuses.end(), [](const Bonus& b) { return IsKnownKind(b.Kind); });
        for (auto it = good; it != bonuses.end(); ++it)
            engine::Log::Warning("store lineup " + std::to_string(lineup.LineupId) + ": bonus " +
                                 std::to_string(it->Id) + " skipped: unknown reward kind " + std::to_string(it->Kind));
        bonuses.erase(good, bonuses.end());
    }
}

} // namespace Api
