/*
 * Keeps the equipment and skill slots of the run in progress. Equipment serials go through the
 * shared slot mapping, and skill slots through SkillField, which gives null for a number outside 1
 * to 5 so that callers can log it. After an import, each row's skill slots are refilled from the
 * unit's skill tree and its unlocked skills.
 */
#include "gamedata/user/equipment/UserDungeonEquipment.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "gamedata/AbstractUserImpl.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/master/units/UnitSkillTree.h"
#include "gamedata/user/equipment/EquipmentSlotText.h"
#include "gamedata/user/UserUnit.h"

namespace GameLogic {

namespace {
void LogBadSkillSlot(int32_t slotNo) {
    engine::Log::Error("存在しないスキルスロットだぞ！ : " + std::to_string(slotNo));
}
} // namespace

void UserDungeonEquipmentDefs::Data::SetEquipment(EquipmentSlot slot, int32_t serial) {
    if (!StoreSerial(slot, serial)) {
        engine::Log::Error("存在しない装備部位にセットしてるぞ！ \n myset id : " + std::to_string(UnitId) +
                           ", \n iEquipmentSlot " + EquipmentSlotText(slot));
    }
}

int32_t* UserDungeonEquipmentDefs::Data::SkillField(int32_t slotNo) {
    switch (slotNo) {
    case 1: return &ActiveSkillId1;
    case 2: return &ActiveSkillId2;
    case 3: return &ActiveSkillId3;
    case 4: return &ActiveSkillId4;
    case 5: return &ActiveSkillId5;
    default: return nullptr;
    }
}

void UserDungeonEquipmentDefs::Data::AssignActiveSkill(int32_t slotNo, int32_t skillId) {
    if (int32_t* field = SkillField(slotNo)) {
        *field = skillId;
    } else {
        LogBadSkillSlot(slotNo);
    }
}

int32_t UserDungeonEquipmentDefs::Data::GetActiveSkillId(int32_t slotNo) const {
    // The cast only lets the const getter share SkillField; the field is read, not written.
    if (const int32_t* field = const_cast<Data*>(this)->SkillField(slotNo)) {
        return *field;
    }
    LogBadSkillSlot(slotNo);
    return 0;
}

std::array<int32_t, UserDungeonEquipmentDefs::Data::SKILL_SLOT_COUNT>
UserDungeonEquipmentDefs::Data::GetActiveSkillIDs() const {
    return {ActiveSkillId1, ActiveSkillId2, ActiveSkillId3, ActiveSkillId4, ActiveSkillId5};
}

// An id of 0 matches the first empty slot: with ids 101, 0, 103, 0, 0, asking for 103 gives 3 and
// asking for 0 gives 2.
int32_t UserDungeonEquipmentDefs::Data::GetSlotNo(int32_t activeSkillId) const {
    const auto ids = GetActiveSkillIDs();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == activeSkillId) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

void UserDungeonEquipmentDefs::Data::UpdateActiveSkill() {
    UserData* user = detail::RegisteredUserData();
    // Needs the unit's row to be loaded already; without it the skill slots keep the values they
    // have.
    const auto unit = user && user->UserUnits ? user->UserUnits->GetData(UnitId) : nullptr;
    if (!unit) {
        return;
    }
    Master* master = detail::RegisteredMaster();
    const UnitSkillTree* trees = master ? master->GetTable<UnitSkillTree>() : nullptr;
    if (!trees) {
        return;
    }
    std::vector<const UnitSkillTree::Data*> nodes;
    for (const auto& node : trees->GetList()) {
        if (node && node->UnitId == UnitId) {
            nodes.push_back(node.get());
        }
    }
    // Slot numbers come from the position after sorting, not from No itself: nodes numbered 10,
    // 30, 20 fill slots 1, 3 and 2. The stable sort keeps table order between equal numbers.
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto* a, const auto* b) { return a->No < b->No; });
    for (size_t k = 0; k < nodes.size(); ++k) {
        const int32_t skillId = nodes[k]->SkillId;
        // A locked skill leaves a 0 in its own slot, so later skills do not move up. A sixth node
        // would get slot number 6, which AssignActiveSkill logs and does not store.
        AssignActiveSkill(static_cast<int32_t>(k) + 1, unit->IsUnlocked(skillId) ? skillId : 0);
    }
}

void UserDungeonEquipment::OnImport() {
    for (const auto& row : m_list) {
        if (row) row->UpdateActiveSkill();
    }
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserDungeonEquipment, GameLogic::UserDungeonEquipmentDefs::Data, int32_t);
