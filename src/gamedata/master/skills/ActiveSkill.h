#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/AttributeType.h"
#include "gamedata/master/skills/ConfigSkillBase.h"
#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {

class IAttribute;

// The active skills.
struct ActiveSkillDefs {
    struct Data {
        int32_t Id = 0;
        // The skill's SkillType value.
        int32_t ActiveSkillId = 0;
        std::string Name;
        std::string Description;
        int32_t WeaponType = 0;
        AttributeType Attribute{};
        // Milliseconds; read RealCoolDown.
        float CoolDown = 0.0f;
        bool Invulnerability = false;
        std::string ResourceName;

        // Not persisted.
        float RealCoolDown = 0.0f; // seconds

        int32_t GetPrimaryKey() const { return ActiveSkillId; }
        void OnAfterDeserialize();
        GameLogic::SkillType SkillType() const { return static_cast<GameLogic::SkillType>(ActiveSkillId); }
        // The shared element object of Attribute.
        const IAttribute* GetAttribute() const;

        // The skill's configuration asset, asked for again when the kept one is missing or names
        // another skill; null when there is none.
        std::shared_ptr<const ConfigSkillBase> ConfigSkillData() const;
        // Read from the configuration's shared part; neutral values without a configuration.
        float BuildupTime() const;
        bool ExternalControl() const;
        std::string OnSkillActivatedSe() const;
        std::string OnBuildupCompletedSe() const;
        // The particle-effect names of activation, build-up, end of build-up and the execution
        // midpoint; the dungeon view parses them to its ParticleEffectType.
        std::string OnSkillActivatedParticleEffectType() const;
        std::string BuildupParticleEffectType() const;
        std::string OnBuildupCompletedParticleEffectType() const;
        std::string OnMidpointParticleEffectType() const;
        // "icon_skill_" + ResourceName, or + the id when ResourceName is empty.
        std::string GetSkillIconName() const;

    private:
        mutable std::shared_ptr<const ConfigSkillBase> m_configSkillData;

    public:
    };
};

BOOST_DESCRIBE_STRUCT(ActiveSkillDefs::Data, (),
                      (Id, ActiveSkillId, Name, Description, WeaponType, Attribute, CoolDown, Invulnerability,
                       ResourceName))

class ActiveSkill final : public ActiveSkillDefs, public AbstractMaster<ActiveSkill, ActiveSkillDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "ActiveSkill";

    // The resource folder of the skill configuration assets.
    static constexpr std::string_view CONFIG_FILE_PATH = "ConfigSkills/";

    using AbstractTable::GetData;
    RowPtr GetData(GameLogic::SkillType type) const { return GetData(static_cast<int32_t>(type)); }

    // Where the rows find their configuration assets (the skill configurations of the dungeon
    // simulation register it). Without one, every row has no configuration.
    using ConfigSkillLookup = std::function<std::shared_ptr<const ConfigSkillBase>(GameLogic::SkillType)>;
    static void SetConfigSkillLookup(ConfigSkillLookup lookup);
    static const ConfigSkillLookup& GetConfigSkillLookup();
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::ActiveSkill, GameLogic::ActiveSkillDefs::Data, int32_t);
