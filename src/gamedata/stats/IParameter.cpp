/*
 * Gives stat providers default effect searches built on their own virtual methods, so a provider
 * that overrides GetSkillEffectRate or GetEquipment changes these results too.
 */
#include "gamedata/stats/IParameter.h"

#include <cmath>

#include "foundation/formatting/StringConvert.h"
#include "gamedata/EquipmentSlot.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/effect/UserEffectSearchUtil.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

void IParameter::GetSkillEffectRates(std::span<const UserEffectSearchData> searches, std::span<double> rates) const {
    // The shorter span ends the loop; places in rates beyond the searches keep their old values.
    for (std::size_t i = 0; i < searches.size() && i < rates.size(); ++i)
        rates[i] = GetSkillEffectRate(searches[i], true);
}

double IParameter::GetSelfSkillEffectRate(EffectDefs::EffectType effectType, const IEffectCharacter& character) const {
    const std::shared_ptr<IUserEquipment> weapon = GetEquipment(EquipmentSlot::Weapon);
    // The cast gives null for an empty slot or a piece that is not a weapon.
    return UserEffectSearchUtil::SumSelfSituations(*this, effectType, character,
                                                   dynamic_cast<const UserWeaponDefs::Data*>(weapon.get()));
}

// The sign is dropped: -0.25 is shown as 25.
std::string IParameter::DisplayText(float value) { return StringConvert::FromFloat(std::fabs(value * 100.0f)); }

} // namespace GameLogic
