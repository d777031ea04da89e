/*
 * Derives the values of an active-skill row that are not stored in it: the cooldown in larger
 * units, the icon name and the settings of its configuration asset. The asset comes from a lookup
 * function installed at run time and is cached in the row. The getters for times, sounds and
 * particles all go through that cache and fall back to 0, false or empty text when there is no
 * configuration.
 */
#include "gamedata/master/ActiveSkill.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

void ActiveSkillDefs::Data::OnAfterDeserialize() {
    // A CoolDown of 1500 becomes 1.5; the float divisor keeps the fraction.
    RealCoolDown = CoolDown / 1000.0f;
}

namespace {
ActiveSkill::ConfigSkillLookup& Lookup() {
    // Created on first use, so it can be set or read even during static initialisation elsewhere;
    // until it is set it is empty.
    static ActiveSkill::ConfigSkillLookup lookup;
    return lookup;
}
} // namespace

std::shared_ptr<const ConfigSkillBase> ActiveSkillDefs::Data::ConfigSkillData() const {
    // A missing configuration is not remembered, so each call asks again and a lookup installed
    // later still takes effect. A cached one is kept while its id matches, even after the lookup
    // is replaced.
    if (!m_configSkillData || m_configSkillData->GetSkillId() != SkillType()) {
        const auto& lookup = Lookup();
        m_configSkillData = lookup ? lookup(SkillType()) : nullptr;
    }
    return m_configSkillData;
}

float ActiveSkillDefs::Data::BuildupTime() const {
    auto config = ConfigSkillData();
    return config ? config->SharedData.BuildupTime : 0.0f;
}

bool ActiveSkillDefs::Data::ExternalControl() const {
    auto config = ConfigSkillData();
    return config && config->SharedData.ExternalControl;
}

std::string ActiveSkillDefs::Data::OnSkillActivatedSe() const {
    auto config = ConfigSkillData();
    return config ? config->SharedData.OnSkillActivatedSe : std::string();
}

std::string ActiveSkillDefs::Data::OnBuildupCompletedSe() const {
    auto config = ConfigSkillData();
    return config ? config->SharedData.OnBuildupCompletedSe : std::string();
}

std::string ActiveSkillDefs::Data::OnSkillActivatedParticleEffectType() const {
    auto config = ConfigSkillData();
    return config ? config->SharedData.OnSkillActivatedParticleEffect : std::string();
}

std::string ActiveSkillDefs::Data::BuildupParticleEffectType() const {
    auto config = ConfigSkillData();
    return config ? config->SharedData.BuildupParticleEffect : std::string();
}

std::string ActiveSkillDefs::Data::OnBuildupCompletedParticleEffectType() const {
    auto config = ConfigSkillData();
    return config ? config->SharedData.OnBuildupCompletedParticleEffect : std::string();
}

std::string ActiveSkillDefs::Data::OnMidpointParticleEffectType() const {
    auto config = ConfigSkillData();
    return config ? config->SharedData.OnMidpointParticleEffect : std::string();
}

std::string ActiveSkillDefs::Data::GetSkillIconName() const {
    // With an empty ResourceName and id 12 this gives "icon_skill_12"; with the name "fire" it
    // gives "icon_skill_fire".
    return "icon_skill_" + (ResourceName.empty() ? std::to_string(ActiveSkillId) : ResourceName);
}

void ActiveSkill::SetConfigSkillLookup(ConfigSkillLookup lookup) {
    Lookup() = std::move(lookup);
}

const ActiveSkill::ConfigSkillLookup& ActiveSkill::GetConfigSkillLookup() {
    // This refers to the live function, so copy it before setting another if it is to be restored.
    return Lookup();
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::ActiveSkill, GameLogic::ActiveSkillDefs::Data, int32_t);
