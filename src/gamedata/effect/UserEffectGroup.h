#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/effect/IUserEffect.h"
#include "gamedata/effect/UserEffect.h"
#include "gamedata/master/equipment/EnchantSkill.h"

namespace GameLogic {

// One enchant skill on one piece: its effects, each reduced by the slot's reduction.
class UserEffectGroup final : public IUserEffect {
public:
    // From the master enchant skill and its effect group, in the group's table order; effects
    // without a master row are skipped. An id without an enchant-skill row gives an empty group.
    UserEffectGroup(int32_t enchantSkillId, int32_t downRate);

    // The effects that match the query, in list order.
    std::vector<const UserEffect*> GetUserEffectList(const UserEffectSearchData& search) const;
    bool HaveEffect(const UserEffectSearchData& search) const override;
    int32_t GetEffectRate(const UserEffectSearchData& search) const override;

    // One line: the skill's description with the effects' rates in percent ("#,0.##") as its
    // arguments; the empty text when the group has no effect.
    std::vector<std::string> GetEffectText() const;

    const EnchantSkillDefs::Data* GetEnchantSkillData() const { return m_enchantSkillData.get(); }
    const std::vector<UserEffect>& GetUserEffects() const { return m_userEffectList; }
    // The bits (UserEffect::TypeBit) of the types of its passive effects.
    uint64_t PassiveTypeMask() const { return m_passiveTypeMask; }

private:
    std::shared_ptr<const EnchantSkillDefs::Data> m_enchantSkillData;
    std::vector<UserEffect> m_userEffectList;
    uint64_t m_passiveTypeMask = 0;
};

} // namespace GameLogic
