/*
 * Grants what the player earns by fighting: coins and experience for a kill, bonus coins for a
 * multikill, and rolled equipment for bosses. While enabled, the system listens on the event bus;
 * kill events pay at once, and the ends of melee attacks, skills and projectiles report their kill
 * counts to one shared multikill check. Equipment does not come from these events: callers ask for
 * it through AwardBossRewards, which rolls rarity, piece and attribute in turn and adds the result
 * to the dungeon's boss rewards. Outside the dungeon's drop mode none of these rewards is granted.
 */
#include "simulation/rewards/LotterySystem.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/config/ConfigUi.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/collections/ListUtil.h"
#include "foundation/maths/MathUtil.h"
#include "gamedata/Master.h"
#include "gamedata/ResourceType.h"
#include "gamedata/TableServices.h"
#include "gamedata/effect/EffectConditionKill.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/dungeon/DropEquipmentGroup.h"
#include "gamedata/master/dungeon/DungeonDropRarity.h"
#include "gamedata/master/dungeon/DungeonDropRarityGroup.h"
#include "gamedata/master/dungeon/IDropEnemyGroup.h"
#include "gamedata/master/KindInformation.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/commands/characters/CmdGainExp.h"
#include "gameplay/commands/rewards/CmdGainResources.h"
#include "gameplay/commands/rewards/CmdRollEquipEnchant.h"
#include "gameplay/events/IEventBus.h"
#include "platform/Decimal.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/projectiles/ProjectileInstance.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"
#include "simulation/rewards/VisualBossRewards.h"

namespace GameLogic {
namespace {

// Gives null without a registered master, so callers must test the table before reading rows.
template <class TABLE> const TABLE* Table() {
    const Master* master = detail::RegisteredMaster();
    return master ? master->GetTable<TABLE>() : nullptr;
}

const IParameter* ParameterOf(const ICharacterInstance* c) {
    return c && c->Character() ? c->Character()->Parameter.get() : nullptr;
}

// Without parameters the rate is 0, which leaves the base amount of a drop unchanged.
double EffectRate(const ICharacterInstance* holder, EffectDefs::EffectType type, const IEffectCondition& condition) {
    const IParameter* parameter = ParameterOf(holder);
    return parameter ? parameter->GetSkillEffectRate(UserEffectSearchData(type, condition), true) : 0.0;
}

// Empty for a character of another class or one without a physics body; the multikill coins are
// then granted without a position.
std::optional<engine::Vector3> BodyPosition(const ICharacterInstance* c) {
    const auto* typed = dynamic_cast<const CharacterInstance*>(c);
    if (!typed || !typed->PhysicsBody()) return std::nullopt;
    return typed->PhysicsBody()->Transform()->position();
}

} // namespace

// OnDisable builds the same four bindings to unsubscribe them. A handler added here needs its
// counterpart there, or the bus would keep calling a disabled system.
void LotterySystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeCharacterKilled(Events::CharacterKilled::Bind<&LotterySystem::onCharacterKilled>(this));
    bus->SubscribeCharacterMeleeAttackEnded(
        Events::CharacterMeleeAttackEnded::Bind<&LotterySystem::onCharacterMeleeAttackEnded>(this));
    bus->SubscribeCharacterSkillExecuted(
        Events::CharacterSkillExecuted::Bind<&LotterySystem::onCharacterSkillExecuted>(this));
    bus->SubscribeProjectilePreDestroy(
        Events::ProjectilePreDestroy::Bind<&LotterySystem::onProjectilePreDestroy>(this));
}

void LotterySystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeCharacterKilled(Events::CharacterKilled::Bind<&LotterySystem::onCharacterKilled>(this));
    bus->UnsubscribeCharacterMeleeAttackEnded(
        Events::CharacterMeleeAttackEnded::Bind<&LotterySystem::onCharacterMeleeAttackEnded>(this));
    bus->UnsubscribeCharacterSkillExecuted(
        Events::CharacterSkillExecuted::Bind<&LotterySystem::onCharacterSkillExecuted>(this));
    bus->UnsubscribeProjectilePreDestroy(
        Events::ProjectilePreDestroy::Bind<&LotterySystem::onProjectilePreDestroy>(this));
}

void LotterySystem::onCharacterKilled(ICharacterInstance* target, ICharacterInstance* killer) {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon || !killer || !target || !dungeon->IsDropMode()) return;
    // Only an enemy killed by a player character pays; kills by enemies and deaths of player
    // characters stop here.
    if (target->IsPlayerCharacter() || !killer->IsPlayerCharacter()) return;

    // The point is stored only when the room reports no boss alive, so with several bosses it
    // marks where the last one fell.
    if (target->IsBoss()) {
        const Room* room = dungeon->GetActiveRoom();
        if (room && !room->isBossesAlive()) dungeon->SetLastBossKillWorldPt(target->PositionAtTimeOfDeath());
    }
    // The condition carries the killed target, so the killer's effects are evaluated for this
    // particular kill.
    const EffectConditionKill kill(target);
    const double coinBonus = EffectRate(killer, EffectDefs::EffectType::DROP_COIN_AMOUNT_UP, kill);
    const double expBonus = EffectRate(killer, EffectDefs::EffectType::DROP_EXP_AMOUNT_UP, kill);
    if (IActionHistorySystem* history = Binder::ActionHistorySystem()) history->KillCount(target);

    const IParameter* dropped = ParameterOf(target);
    const double dropCoin = dropped ? dropped->GetDropCoin() : 0.0;
    const double dropExp = dropped ? dropped->GetDropExp() : 0.0;
    // The coin bonus is passed on as a rate, while the experience bonus is added here: 50
    // experience with a rate of 0.2 gives 50 + 0.2 * 50 = 60.
    CmdGainResources::ExecuteStatic(ResourceType::Coin, dropCoin, coinBonus, target->PositionAtTimeOfDeath(), false);
    CmdGainExp::ExecuteStatic(killer, dropExp + expBonus * dropExp, true);
}

void LotterySystem::onCharacterMeleeAttackEnded(ICharacterInstance* character, ICharacterInstance*, engine::Vector3,
                                                int killCount) {
    onMultikill(character, killCount);
}

void LotterySystem::onCharacterSkillExecuted(ICharacterInstance* character, SkillType,
                                             SkillExecutionStats* executionStats) {
    if (executionStats) onMultikill(character, executionStats->KillCount);
}

// The count and the shooter are read while the shot still has them, since a pooled shot has no
// owner. If the shooter's object is already gone, nobody is left to reward.
void LotterySystem::onProjectilePreDestroy(ProjectileInstance* projectile) {
    if (projectile && projectile->OwningCharacter())
        onMultikill(projectile->OwningCharacter(), projectile->KillCounter());
}

// The first entry of the threshold list is the smallest count that pays here; the full kill count,
// not the threshold, is what gets rewarded.
void LotterySystem::onMultikill(ICharacterInstance* character, int killCount) {
    if (!character || !character->IsPlayerCharacter()) return;
    if (killCount >= App::ConfigUi::MULTIKILL_THRESHOLD_LIST[0]) grantMultikillReward(killCount);
}

void LotterySystem::grantMultikillReward(int killCount) {
    const ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon || !dungeon->IsDropMode()) return;
    const double amount = CalcurateCoinReward(killCount);
    CmdGainResources::ExecuteStatic(ResourceType::Coin, amount, 0.0, BodyPosition(dungeon->PrimaryPlayerCharacter()),
                                    false);
    // Announced after the coins are granted, so a listener that reads the player's resources comes
    // after the grant command.
    if (IEventBus* bus = Binder::EventBus()) bus->MultikillBonusGranted(CurrentRun::Player(), killCount, amount);
}

// The value per kill is computed in decimals from the dungeon's status row and the floor, and any
// failed conversion or power gives 0. It is rounded down before the multiplication: 12.7 per kill
// and 5 kills give 12 * 5 = 60, not 63.
double LotterySystem::CalcurateCoinReward(int killCount) const {
    const ActiveDungeon* dungeon = RunLookup::Dungeon();
    const auto* status = dungeon ? dungeon->DungeonStatusData().get() : nullptr;
    if (!status) return 0.0;
    const auto a = platform::Decimal::TryFromDouble(status->DropCoinEnemy);
    const auto r = platform::Decimal::TryFromDouble(status->RealDropCoefficient);
    if (!a || !r) return 0.0;
    const std::optional<platform::Decimal> sum = MathUtil::PowDecimals(*a, *r, dungeon->Floor());
    if (!sum) return 0.0;
    return static_cast<double>(killCount) * platform::Decimal::Floor(*sum).ToDouble();
}

// Two steps: the row for dungeon and floor names a rarity group, then one entry of that group is
// drawn by weight. Missing tables, a missing row, an empty draw or a rarity below 1 all fall back
// to rarity 1, so the caller always has a usable value.
int32_t LotterySystem::RollRarity(const ActiveDungeon& activeDungeon) {
    const auto* rarities = Table<DungeonDropRarity>();
    const auto* groups = Table<DungeonDropRarityGroup>();
    const int32_t dungeonId = activeDungeon.DungeonData() ? activeDungeon.DungeonData()->DungeonId : 0;
    const auto rarity = rarities ? rarities->GetData(dungeonId, activeDungeon.Floor()) : nullptr;
    if (!rarity || !groups) return 1;
    const auto picked = ListUtil::GetRandomValueFromListWithWeights(groups->GetDatas(rarity->DropRarityGroupId));
    return picked && picked->Rarity > 0 ? picked->Rarity : 1;
}

// Draws one candidate by weight among those of both the group and the rarity. Without a table or a
// candidate the result is a default RolledEquipment.
LotterySystem::RolledEquipment LotterySystem::RollEquipment(int32_t dropEquipmentGroupId, int32_t rarity) {
    const auto* candidates = Table<DropEquipmentGroup>();
    if (!candidates) return {};
    const auto picked = ListUtil::GetRandomValueFromListWithWeights(candidates->GetDatas(dropEquipmentGroupId, rarity));
    if (!picked) return {};
    return {static_cast<int32_t>(picked->Kind), picked->EquipmentId};
}

// Each attribute the piece's row allows gets weight 1, so the allowed ones are equally likely:
// with Attribute1 and Attribute3 set, Fire and Wood have one chance in two each. An unknown kind,
// a missing row or a row with no flag set gives None.
AttributeType LotterySystem::RollAttribute(int32_t kind, int32_t equipmentId) {
    std::vector<std::pair<AttributeType, int>> offered;
    auto offer = [&offered](bool a1, bool a2, bool a3) {
        if (a1) offered.emplace_back(AttributeType::Fire, 1);
        if (a2) offered.emplace_back(AttributeType::Water, 1);
        if (a3) offered.emplace_back(AttributeType::Wood, 1);
    };
    if (kind == static_cast<int32_t>(KindInformation::Kind::Weapon)) {
        const auto* weapons = Table<Weapon>();
        if (const auto row = weapons ? weapons->GetData(equipmentId) : nullptr)
            offer(row->Attribute1, row->Attribute2, row->Attribute3);
    } else if (kind == static_cast<int32_t>(KindInformation::Kind::Armor)) {
        const auto* armors = Table<Armor>();
        if (const auto row = armors ? armors->GetData(equipmentId) : nullptr)
            offer(row->Attribute1, row->Attribute2, row->Attribute3);
    }
    if (offered.empty()) return AttributeType::None;
    return ListUtil::GetKeyFromDictionaryWithWeights(offered);
}

// Makes one piece and queues it as a reward. A null enemy group is accepted and awards nothing,
// which the background reward relies on when it passes its group unchecked.
void LotterySystem::AwardBossRewards(IActiveDungeon* activeDungeon, const IDropEnemyGroup* dropEnemyGroup,
                                     DungeonDropType dropType) {
    auto* dungeon = dynamic_cast<ActiveDungeon*>(activeDungeon);
    if (!dungeon || !dropEnemyGroup || !dungeon->IsDropMode()) return;
    // The order is fixed by what each roll needs: the piece is chosen within the rolled rarity,
    // and the attribute depends on the chosen piece.
    const int32_t rarity = RollRarity(*dungeon);
    const RolledEquipment rolled = RollEquipment(dropEnemyGroup->GetDropEquipmentGroupId(), rarity);
    const AttributeType attribute = RollAttribute(rolled.Kind, rolled.EquipmentId);

    std::shared_ptr<UserEquipmentRow> piece;
    // The kind decides which concrete row is created. Any other kind ends without a reward, so a
    // caller asking for several pieces may get fewer.
    if (rolled.Kind == static_cast<int32_t>(KindInformation::Kind::Weapon))
        piece = std::make_shared<UserWeaponDefs::Data>(rolled.EquipmentId, rarity, 1);
    else if (rolled.Kind == static_cast<int32_t>(KindInformation::Kind::Armor))
        piece = std::make_shared<UserArmorDefs::Data>(rolled.EquipmentId, rarity, 1);
    else
        return;
    piece->Id = 1;
    piece->StorageType = StorageType::Bag;
    piece->IsFavorite = false;
    piece->IsDisabled = 0;
    piece->Attribute = attribute;
    // Enchants are rolled on the piece itself, before it is queued, so a reward is complete by the
    // time it can be seen in the list.
    CmdRollEquipEnchant::ExecuteStatic(piece.get(), 0);

    auto reward = std::make_shared<VisualBossRewards::RewardData>();
    reward->UserEquipment = piece;
    // Records where the piece came from, as the piece alone does not tell its floor, enemy group
    // or drop type.
    EquipmentActionData& action = reward->EquipmentActionData;
    action.Floor = dungeon->Floor();
    action.EnemyType = dropEnemyGroup->GetEnemyType();
    action.EnemyGroupId = dropEnemyGroup->GetEnemyGroupId();
    action.EnemyId = dropEnemyGroup->GetEnemyId();
    action.DropEquipmentGroupId = dropEnemyGroup->GetDropEquipmentGroupId();
    action.DropType = dropType;
    dungeon->VisualBossReward().AddReward(std::move(reward));
}

} // namespace GameLogic
