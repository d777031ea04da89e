#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "gamedata/AttributeType.h"
#include "gamedata/master/skills/SkillType.h"
#include "gameplay/systems/ILotterySystem.h"

namespace GameLogic {

class ActiveDungeon;
class ICharacterInstance;
class ProjectileInstance;
class SkillExecutionStats;

// Turns kills into rewards while no super frenzy runs: coins and experience for every monster
// the hero kills, a coin bonus for five or more kills with one attack or skill, and rolled
// equipment for beaten bosses, rare enemies and time away.
class LotterySystem final : public engine::Component, public ILotterySystem {
public:
    void AwardBossRewards(IActiveDungeon* activeDungeon, const IDropEnemyGroup* dropEnemyGroup,
                          DungeonDropType dropType) override;
    // killCount x floor(S), S the dungeon's enemy coin drop grown over the floors (decimal
    // arithmetic); 0 without a status row.
    double CalcurateCoinReward(int killCount) const override;

    // The rarity for the run's dungeon and floor: a weighted pick of its rarity group; 1 when
    // the pick gives none or 0 and less.
    static int32_t RollRarity(const ActiveDungeon& activeDungeon);
    // A weighted pick of the drop group's candidates of that rarity; 0 (and kind 0) for none.
    struct RolledEquipment {
        int32_t Kind = 0;
        int32_t EquipmentId = 0;
    };
    static RolledEquipment RollEquipment(int32_t dropEquipmentGroupId, int32_t rarity);
    // An even pick among the elements the weapon (kind 6) or armour (kind 7) row offers; None
    // when it offers none or has no row.
    static AttributeType RollAttribute(int32_t kind, int32_t equipmentId);

    void onCharacterKilled(ICharacterInstance* target, ICharacterInstance* killer);
    void onCharacterMeleeAttackEnded(ICharacterInstance* character, ICharacterInstance* target,
                                     engine::Vector3 contactWorldPt, int killCount);
    void onCharacterSkillExecuted(ICharacterInstance* character, SkillType skillType,
                                  SkillExecutionStats* executionStats);
    void onProjectilePreDestroy(ProjectileInstance* projectile);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onMultikill(ICharacterInstance* character, int killCount);
    void grantMultikillReward(int killCount);
};

} // namespace GameLogic
