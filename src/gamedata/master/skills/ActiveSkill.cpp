/*
 * Derives the values of an active-skill row that are not stored in it. Cooldown seconds are
 * computed after deserializing, while presentation values come from a configuration asset fetched
 * on demand through one process-wide lookup function. The getters share FromShared, which goes
 * through ConfigSkillData and its per-row cache.
 */
#include "gamedata/master/skills/ActiveSkill.h"

#include "gamedata/AbstractMasterImpl.h"
#include "gamedata/attribute/AttributeFactory.h"

namespace GameLogic {

// CoolDown keeps its milliseconds: 1500 gives a RealCoolDown of 1.5. Code that changes CoolDown
// later must run this again.
void ActiveSkillDefs::Data::OnAfterDeserialize() { RealCoolDown = CoolDown / 1000.0f; }

namespace {
// A function-local static is constructed on first use, so the lookup can be registered even during
// static initialisation elsewhere. It starts empty.
ActiveSkill::ConfigSkillLookup& Lookup() {
    static ActiveSkill::ConfigSkillLookup lookup;
    return lookup;
}

// A member of the configuration's shared part; the neutral value without a configuration.
template <class FIELD> FIELD FromShared(const ActiveSkillDefs::Data& row, FIELD ConfigSkillBase::Shared::*field) {
    // The local shared_ptr keeps the configuration alive while the member is copied out. FIELD{}
    // is 0, false or an empty string.
    auto config = row.ConfigSkillData();
    return config ? config->SharedData.*field : FIELD{};
}
} // namespace

const IAttribute* ActiveSkillDefs::Data::GetAttribute() const { return AttributeFactory::Create(Attribute); }

std::shared_ptr<const ConfigSkillBase> ActiveSkillDefs::Data::ConfigSkillData() const {
    // The id comparison catches a row whose ActiveSkillId changed after the asset was kept. A null
    // result is not remembered as final, so a lookup registered later still takes effect on the
    // next call.
    if (!m_configSkillData || m_configSkillData->GetSkillId() != SkillType()) {
        const auto& lookup = Lookup();
        // Calling an empty std::function throws, hence the test.
        m_configSkillData = lookup ? lookup(SkillType()) : nullptr;
    }
    return m_configSkillData;
}

float ActiveSkillDefs::Data::BuildupTime() const { return FromShared(*this, &ConfigSkillBase::Shared::BuildupTime); }

bool ActiveSkillDefs::Data::ExternalControl() const {
    return FromShared(*this, &ConfigSkillBase::Shared::ExternalControl);
}

std::string ActiveSkillDefs::Data::OnSkillActivatedSe() const {
    return FromShared(*this, &ConfigSkillBase::Shared::OnSkillActivatedSe);
}

std::string ActiveSkillDefs::Data::OnBuildupCompletedSe() const {
    return FromShared(*this, &ConfigSkillBase::Shared::OnBuildupCompletedSe);
}

std::string ActiveSkillDefs::Data::OnSkillActivatedParticleEffectType() const {
    return FromShared(*this, &ConfigSkillBase::Shared::OnSkillActivatedParticleEffect);
}

std::string ActiveSkillDefs::Data::BuildupParticleEffectType() const {
    return FromShared(*this, &ConfigSkillBase::Shared::BuildupParticleEffect);
}

std::string ActiveSkillDefs::Data::OnBuildupCompletedParticleEffectType() const {
    return FromShared(*this, &ConfigSkillBase::Shared::OnBuildupCompletedParticleEffect);
}

std::string ActiveSkillDefs::Data::OnMidpointParticleEffectType() const {
    return FromShared(*this, &ConfigSkillBase::Shared::OnMidpointParticleEffect);
}

std::string ActiveSkillDefs::Data::GetSkillIconName() const {
    return "icon_skill_" + (ResourceName.empty() ? std::to_string(ActiveSkillId) : ResourceName);
}

// Rows that already keep a matching configuration go on using it after the lookup is replaced.
void ActiveSkill::SetConfigSkillLookup(ConfigSkillLookup lookup) { Lookup() = std::move(lookup); }

const ActiveSkill::ConfigSkillLookup& ActiveSkill::GetConfigSkillLookup() { return Lookup(); }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::ActiveSkill, GameLogic::ActiveSkillDefs::Data, int32_t);
