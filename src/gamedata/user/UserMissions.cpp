/*
 * Works out a mission's progress and reward from its row: the reward kind decides which of two ids
 * counts, and the name lookup goes through that choice.
 */
#include "gamedata/user/UserMissions.h"

#include "gamedata/AbstractUserImpl.h"
#include "gamedata/user/items/ItemUtility.h"

namespace GameLogic {

// Position matters: entry i here pairs with entry i of GetEnchantSkillRateList.
std::vector<int32_t> UserMissionsDefs::RewardEquipment::GetEnchantSkillIdList() const {
    return {EnchantSkillId1, EnchantSkillId2, EnchantSkillId3, EnchantSkillId4};
}

std::vector<int32_t> UserMissionsDefs::RewardEquipment::GetEnchantSkillRateList() const {
    return {EnchantSkillRate1, EnchantSkillRate2, EnchantSkillRate3, EnchantSkillRate4};
}

float UserMissionsDefs::Data::GetProgressRate() const {
    // With no goal, progress 0 gives 1 and progress -1 gives 0.
    if (Goal == 0) {
        return Progress >= 0 ? 1.0f : 0.0f;
    }
    // Not capped: progress 15 with goal 10 gives 1.5.
    return static_cast<float>(Progress) / static_cast<float>(Goal);
}

bool UserMissionsDefs::Data::IsEquipment() const {
    return RewardKind == static_cast<int32_t>(KindInformation::Kind::Weapon) ||
           RewardKind == static_cast<int32_t>(KindInformation::Kind::Armor);
}

int32_t UserMissionsDefs::Data::GetRewardId() const { return IsEquipment() ? RewardEquipment.EquipmentId : RewardId; }

std::string UserMissionsDefs::Data::GetRewardName() const { return ItemUtility::GetName(RewardKind, GetRewardId()); }

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserMissions, GameLogic::UserMissionsDefs::Data, int32_t);
