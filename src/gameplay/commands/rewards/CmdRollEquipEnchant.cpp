/*
 * Draws new enchant skills for one slot or all slots of a piece of equipment and writes each with
 * a random strength. ExecuteStatic resets first, then goes through the slots in order, feeding
 * every drawn id back into the list that RollEquipEnchantId excludes. An id of 0 means that no
 * skill was drawn, and missing master tables or rows lead to it as well.
 */
#include "gameplay/commands/rewards/CmdRollEquipEnchant.h"

#include <algorithm>

#include "foundation/collections/ListUtil.h"
#include "gamedata/Master.h"
#include "gamedata/master/equipment/EnchantSkill.h"
#include "gamedata/master/equipment/EnchantSkillGroup.h"
#include "gamedata/master/equipment/EquipmentEnchantSkill.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "gameplay/Binder.h"
#include "platform/Random.h"

namespace GameLogic {
namespace {

// The slot list in ExecuteStatic spells out 1 to 4 by itself and has to change together with this.
constexpr int32_t SLOT_COUNT = 4;

template <class T> T* Table() {
    GameLogic::Master* master = Binder::Master();
    return master ? master->GetTable<T>() : nullptr;
}

std::shared_ptr<EnchantSkillDefs::Data> EnchantSkillRow(int32_t id) {
    auto* skills = Table<EnchantSkill>();
    return skills ? skills->GetData(id, true) : nullptr;
}

} // namespace

engine::Routine CmdRollEquipEnchant::executeRoutine() {
    ExecuteStatic(m_equipment.get(), m_slotId);
    co_return;
}

void CmdRollEquipEnchant::ExecuteStatic(IUserEquipment* iEquipment, int32_t iSlotId) {
    if (!iEquipment) return;
    iEquipment->ResetEnchantSkill(iSlotId);
    // Read after the reset, so the exclusions describe the piece as the reset leaves it.
    std::vector<int32_t> owned = iEquipment->GetHaveEnchantSkillIdList();
    std::vector<int32_t> slots;
    if (iSlotId == 0)
        slots = {1, 2, 3, 4};
    else
        slots = {iSlotId};
    for (int32_t slot : slots) {
        const int32_t id = RollEquipEnchantId(*iEquipment, slot, owned);
        if (id == 0) continue;
        iEquipment->SetEnchantSkill(slot, id, RollEquipEnchantRate(id));
        // With 7 held and 12 drawn for slot 1, slot 2 draws from its group without 7 and 12.
        owned.push_back(id);
    }
}

int32_t CmdRollEquipEnchant::RollEquipEnchantId(const IUserEquipment& iEquipment, int32_t iSlotId,
                                                const std::vector<int32_t>& iHaveSkillIdList) {
    auto* slotsTable = Table<EquipmentEnchantSkill>();
    auto* groups = Table<EnchantSkillGroup>();
    if (!slotsTable || !groups) return 0;
    const EquipmentEnchantSkillDefs::Data::UniqueKey key(static_cast<int32_t>(iEquipment.GetKind()),
                                                         iEquipment.GetEquipmentId(), iEquipment.GetRarity());
    auto row = slotsTable->GetData(key, true);
    // Slot 0 stands for all slots only in ExecuteStatic; here it is out of range and gives 0.
    if (!row || iSlotId < 1 || iSlotId > SLOT_COUNT) return 0;
    const int32_t groupId = row->GetGroupId(iSlotId);
    if (groupId == 0) return 0;

    // This is a copy of the list, so the erasing below leaves the master table's own list alone.
    auto candidates = groups->GetList(groupId);
    // Erasing before the draw takes the weights of the held skills out of it.
    for (int32_t have : iHaveSkillIdList) {
        auto it = std::find_if(candidates.begin(), candidates.end(),
                               [&](const auto& candidate) { return candidate && candidate->EnchantSkillId == have; });
        if (it != candidates.end()) candidates.erase(it);
    }
    if (candidates.empty()) return 0;
    auto picked = ListUtil::GetRandomValueFromListWithWeights(candidates);
    if (!picked) return 0;
    auto skill = EnchantSkillRow(picked->EnchantSkillId);
    return skill ? skill->EnchantSkillId : 0;
}

int32_t CmdRollEquipEnchant::RollEquipEnchantRate(int32_t iEnchantSkillId) {
    auto skill = EnchantSkillRow(iEnchantSkillId);
    // A range of 5 gives 0 to 4.
    if (!skill || skill->EffectRateRandRange <= 0) return 0;
    return platform::Random::Global().Range(0, skill->EffectRateRandRange);
}

} // namespace GameLogic
