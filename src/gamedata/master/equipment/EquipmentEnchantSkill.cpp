/*
 * Maps an enchant slot to its group id, then joins that id through the group table and the skill
 * table to tell whether the slot has one fixed outcome. Both tables are looked up through the
 * registered master on each call, so nothing is cached here. Whatever cannot be resolved counts as
 * not unique.
 */
#include "gamedata/master/equipment/EquipmentEnchantSkill.h"

#include "gamedata/AbstractMasterImpl.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/master/equipment/EnchantSkill.h"
#include "gamedata/master/equipment/EnchantSkillGroup.h"

namespace GameLogic {

int32_t EquipmentEnchantSkillDefs::Data::GetGroupId(int32_t slot) const {
    switch (slot) {
    case 1: return Slot1GroupId;
    case 2: return Slot2GroupId;
    case 3: return Slot3GroupId;
    case 4: return Slot4GroupId;
    default: return 0;
    }
}

bool EquipmentEnchantSkillDefs::Data::IsUniqueEnchantSkill(int32_t slot) const {
    const int32_t groupId = GetGroupId(slot);
    if (groupId == 0) {
        return false;
    }
    Master* master = detail::RegisteredMaster();
    const auto* groups = master ? master->GetTable<EnchantSkillGroup>() : nullptr;
    const auto* skills = master ? master->GetTable<EnchantSkill>() : nullptr;
    if (!groups || !skills) {
        return false;
    }
    // The size test rejects an empty group as well as a group with several rows, so front() below
    // has a row to read.
    const auto rows = groups->GetList(groupId);
    if (rows.size() != 1) {
        return false;
    }
    const auto skill = skills->GetData(rows.front()->EnchantSkillId);
    return skill && skill->EffectRateRandRange == 0;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EquipmentEnchantSkill, GameLogic::EquipmentEnchantSkillDefs::Data,
                               GameLogic::EquipmentEnchantSkillDefs::Data::UniqueKey);
