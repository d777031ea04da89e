/*
 * Derives what an armour row does not store directly: its slot category, icon and model names,
 * display description, numeric resource id and which units may wear it. Most results come from the
 * row alone, but IsEquipable consults the UnitEquipmentGroup table through the registered master.
 */
#include "gamedata/master/equipment/Armor.h"

#include <charconv>

#include "gamedata/AbstractMasterImpl.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "foundation/formatting/StringExtensions.h"
#include "app/config/ConfigGameplay.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"

namespace GameLogic {

std::string ArmorDefs::Data::GetResourcePath() const {
    return std::string(App::ConfigGameplay::ARMOR_RESOURCE_PATH) + "/model_armor_" + ResourceName;
}

EquipmentCategory ArmorDefs::Data::GetEquipmentCategory() const {
    const auto type = static_cast<int32_t>(ArmorType);
    if (type >= static_cast<int32_t>(Type::Head) && type <= static_cast<int32_t>(Type::Finger)) {
        // EquipmentCategory puts Weapon at 1, which shifts the armour slots up by one: Head 1
        // becomes 2 and Finger 7 becomes 8. The range check keeps None and unknown numbers out of
        // the cast.
        return static_cast<EquipmentCategory>(type + 1);
    }
    return EquipmentCategory::UNSPECIFIED;
}

bool ArmorDefs::Data::IsEquipable(int32_t unitId) const {
    Master* master = detail::RegisteredMaster();
    const UnitEquipmentGroup* groups = master ? master->GetTable<UnitEquipmentGroup>() : nullptr;
    // The unit may wear the piece when the pair of group and unit exists as a key; without a
    // master or table the answer is false.
    return groups && groups->Contains({UnitEquipmentGroupId, unitId});
}

std::string ArmorDefs::Data::GetTypeIconName() const {
    const char* name = "";
    switch (ArmorType) {
    case Type::Head: name = "head"; break;
    case Type::Neck: name = "neck"; break;
    case Type::Body: name = "body"; break;
    case Type::Arm: name = "arm"; break;
    case Type::Waist: name = "waist"; break;
    case Type::Leg: name = "leg"; break;
    case Type::Finger: name = "finger"; break;
    case Type::None: break;
    }
    return std::string("icon_item_") + name + "_s";
}

std::string ArmorDefs::Data::GetDescription() const { return StringExtensions::ConvertLineFeedCode(Description); }

int32_t ArmorDefs::Data::GetResourceId() const {
    // -1 marks an id not yet worked out; the field is mutable so that this const getter can store
    // the result.
    if (ResourceId != -1) {
        return ResourceId;
    }
    // Without an underscore find returns npos, and substr then takes the whole name.
    const std::string_view head = std::string_view(ResourceName).substr(0, ResourceName.find('_'));
    int32_t value = 0;
    auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), value);
    // The number must fill the whole part: "0012_red" gives 12, while "12a_red", an empty part or
    // an overflowing number gives 0.
    ResourceId = (ec == std::errc() && end == head.data() + head.size() && !head.empty()) ? value : 0;
    return ResourceId;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Armor, GameLogic::ArmorDefs::Data, int32_t);
