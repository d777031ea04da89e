/*
 * Builds a weapon's resource names, converts its description and answers who may equip it. The
 * equip check reads another table through the registered master on each call, while the numeric
 * resource id is parsed from ResourceName and kept in the row.
 */
#include "gamedata/master/equipment/Weapon.h"

#include <charconv>

#include "gamedata/AbstractMasterImpl.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "foundation/formatting/StringExtensions.h"
#include "app/config/AppText.h"
#include "app/config/ConfigGameplay.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"

namespace GameLogic {

std::string WeaponDefs::Data::GetResourcePath() const {
    return std::string(App::ConfigGameplay::WEAPON_RESOURCE_PATH) + "/model_weapon_" + ResourceName;
}

bool WeaponDefs::Data::IsEquipable(int32_t unitId) const {
    Master* master = detail::RegisteredMaster();
    const UnitEquipmentGroup* groups = master ? master->GetTable<UnitEquipmentGroup>() : nullptr;
    // The key order is group first, then unit. Without a master or a group table no unit may equip
    // the weapon.
    return groups && groups->Contains({UnitEquipmentGroupId, unitId});
}

std::string WeaponDefs::Data::GetTypeIconName() const {
    const char* name = "";
    switch (WeaponType) {
    case Type::Sword: name = "sword"; break;
    case Type::GreatSword: name = "great_sword"; break;
    case Type::Knuckles: name = "knuckles"; break;
    }
    return std::string("icon_item_") + name + "_s";
}

std::string WeaponDefs::Data::GetDescription() const { return StringExtensions::ConvertLineFeedCode(Description); }

int32_t WeaponDefs::Data::GetResourceId() const {
    if (ResourceId != -1) {
        return ResourceId;
    }
    int32_t value = 0;
    const char* first = ResourceName.data();
    const char* last = first + ResourceName.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The parse must consume the whole name: "0012" gives 12, but "12a" stops early and gives 0,
    // as do an empty name and a number too large for int32_t. Storing 0 rather than -1 for a
    // failure keeps the parse from being repeated.
    ResourceId = (ec == std::errc() && end == last && first != last) ? value : 0;
    return ResourceId;
}

std::string Weapon::GetWeaponTypeText(int32_t id) {
    return App::AppText::Cached(App::AppText::WEAPON_TEXT_PATH).GetText("WEAPON_TYPE_" + std::to_string(id));
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Weapon, GameLogic::WeaponDefs::Data, int32_t);
