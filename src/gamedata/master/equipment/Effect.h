#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The effects that equipment, units, items and bosses carry.
struct EffectDefs {
    enum class ConditionType : int32_t {
        ALWAYS = 1,
        MORE_HP_AMOUNT = 2,
        LESS_HP_AMOUNT = 3,
        APPLIED_DAMAGE = 4,
        TAKEN_DAMAGE = 5,
        KILL = 6,
        WEAPON_ATTRIBUTE_TYPE = 7,
        WEAPON_TYPE = 8,
    };
    enum class EffectType : int32_t {
        HP_UP = 1,
        ATTACK_UP = 2,
        ATTACK_SPEED_UP = 3,
        ATTACK_RANGE_UP = 4,
        ATTACK_RECOVERY = 5,
        DAMAGE_UP = 6,
        DAMAGE_DOWN = 7,
        SKILL_COOL_TIME_SHORT = 8,
        SKILL_COOL_TIME_COMPLETE = 9,
        HP_RECOVERY_ITEM_EFFECT_UP = 10,
        DROP_COIN_AMOUNT_UP = 11,
        DROP_EXP_AMOUNT_UP = 12,
        SPAWN_RARE_ENEMY_PROBABILITY_UP = 13,
        TELEPORT = 14,
        DAMAGE_NONE_ONE_IN_THREE = 15,
        DROP_COIN_ONE_IN_FOUR = 16,
        KNOCK_BACK = 17,
        RESIST_KNOCK_BACK = 18,
        SLOW = 19,
        RESIST_SLOW = 20,
        STUN = 21,
        RESIST_STUN = 22,
        SKILL_CONTINUOUS_ACTIVATION = 23,
    };
    struct Data {
        int32_t Id = 0;
        int32_t EffectId = 0;
        EffectDefs::EffectType EffectType{};
        // Strength in ten-thousandths.
        int32_t EffectRate = 0;
        ConditionType Condition{};
        // The condition's parameter.
        int32_t ConditionValue = 0;
        // Above 0 makes the effect a timed buff, else it is a passive.
        int32_t Duration = 0;
        int32_t Interval = 0;

        int32_t GetPrimaryKey() const { return EffectId; }
        bool IsBuff() const { return Duration > 0; }
        // EffectRate less the down rate, never below 0.
        int32_t GetActualEffectRate(int32_t downRate) const;
    };
};

BOOST_DESCRIBE_STRUCT(EffectDefs::Data, (),
                      (Id, EffectId, EffectType, EffectRate, Condition, ConditionValue, Duration, Interval))

class Effect final : public EffectDefs, public AbstractMaster<Effect, EffectDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Effect";

    // The texts of "EFFECT_TYPE_" and "CONDITION_TYPE_" + the id in the effect text asset; empty
    // when it has none.
    static std::string GetEffectTypeText(int32_t id);
    static std::string GetConditionTypeText(int32_t id);
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Effect, GameLogic::EffectDefs::Data, int32_t);
