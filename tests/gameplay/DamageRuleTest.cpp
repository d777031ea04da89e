/*
 * Deals hits through CmdDealDamageToCharacter and DamageUtils to fake fighters in a small combat
 * scene and compares damage, hit points, events, ailments and coins with values worked by hand.
 * The DamageRule fixture loads the skill table and records the damage events in hits; HeroHits
 * queues the spread draw and then deals one hit. Random draws can be scripted ahead through
 * random, so the queued numbers have to follow the order in which the rule draws them. Effects
 * come from rows added to a fighter's stats, and those stay until a test clears them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/Master.h"
#include "gamedata/ResourceType.h"
#include "gamedata/master/skills/ActiveSkillLevelStatus.h"
#include "gamedata/user/UserTableTestSupport.h"
#include "gamedata/user/items/UserWallet.h"
#include "gameplay/CombatScene.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"
#include "gameplay/commands/combat/DamageUtils.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

using EffectKind = EffectDefs::EffectType;
using Condition = EffectDefs::ConditionType;
using Element = AttributeType;

struct DamageRule : user_test::UserTables, CombatScene {
    struct Hit {
        ICharacterInstance* source;
        ICharacterInstance* target;
        double amount;
    };
    std::vector<Hit> hits;

    DamageRule() {
        AddHugeLevels();
        bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Keyed(
            &hits, "hit", [this](ICharacterInstance* s, ICharacterInstance* t, engine::Vector3, double amount) {
                hits.push_back({s, t, amount});
            }));
    }
    // Huge at level 2 (Value1 25000, Value2 3000), 3 (Value1 35000) and 4 (Value1 20000).
    void AddHugeLevels() {
        // Values are in ten-thousandths: at level 2, Value1 25000 multiplies an attacker's damage
        // by 2.5, and Value2 3000 takes 30 % off the damage a defender gets.
        AddMaster<ActiveSkillLevelStatus>(R"([
            {"Id":1,"ActiveSkillId":5,"Level":2,"Value1":25000,"Value2":3000},
            {"Id":2,"ActiveSkillId":5,"Level":3,"Value1":35000,"Value2":0},
            {"Id":3,"ActiveSkillId":5,"Level":4,"Value1":20000,"Value2":0}])");
        // Binder takes shared pointers, but the fixture owns both tables, so the deleters do
        // nothing. The default deleter would try to delete m_master, a member that was not
        // allocated on its own.
        Binder::SetMaster(std::shared_ptr<Master>(&m_master, [](Master*) {}));
        Binder::SetUserData(std::shared_ptr<UserData>(m_user.get(), [](UserData*) {}));
    }
    // A character running Huge at that level.
    static void RunsHuge(FakeCharacter& character, int level) {
        character.skillInstances = {std::make_shared<SkillInstance>(static_cast<int32_t>(SkillType::Huge))};
        character.skillLevels[SkillType::Huge] = level;
        // Together with the instance, an entry holding an empty handle is enough to count as
        // running. A level alone is not, as the table below shows by leaving skillLevels uncleared
        // between cases.
        character.skillRoutines[SkillType::Huge] = {};
    }
    void HugeAttacker(int level) { RunsHuge(*hero.get(), level); }
    void HugeDefender(int level) { RunsHuge(*monster.get(), level); }
    void HeroHits(double base, int k, DamageType type = DamageType::Melee, const ISkill* skill = nullptr) {
        // k is the hit's spread draw, from 0 to 10, and must be queued before the command draws
        // it: 0 gives the factor 0.95, 10 gives 1.05.
        random->Ints({k});
        CmdDealDamageToCharacter::ExecuteStatic(hero.get(), monster.get(), base, type, skill);
    }
};

// Every factor of the rule, worked by hand. Damage = round-half-even(max(1, d)) with
// d = element(base x 1.0725) x (0.95 + 0.01 k) x (1 + damage-up rate) x Huge factors.
TEST_F(DamageRule, TableOfHandWorkedHits) {
    struct Case {
        const char* name;
        double base;
        int k;
        double damage;
        Element attack = Element::None, defense = Element::None;
        // Empty sends a null skill, so only the attacker's element counts. A value adds a second
        // element step against the same defence: fire on fire is 1, water on fire 1.5, so 107.25
        // becomes 160.875.
        std::optional<Element> skill = std::nullopt;
        std::function<void(DamageRule&)> setUp = nullptr;
    };
    const auto none = Element::None;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An element step multiplies by 1.5 for a strong element, 0.8 for a weak one and 1 otherwise.
    // Rates in the stats rows are ten-thousandths, so 1000 is +10 % and 107.25 x 1.1 = 117.975.
    // The halves 2.5 and 214.5 tell rounding to even from rounding up, which would give 3 and 215.
    const std::vector<Case> cases{
        {"lowest spread: 107.25 x 0.95 = 101.8875", 100, 0, 102},
        {"highest spread: 107.25 x 1.05 = 112.6125", 100, 10, 113},
        {"middle spread: 107.25", 100, 5, 107},
        {"fire on wood: 160.875", 100, 5, 161, Element::Fire, Element::Wood},
        {"fire on water: 85.8", 100, 5, 86, Element::Fire, Element::Water},
        {"water on fire: 160.875", 100, 5, 161, Element::Water, Element::Fire},
        {"wood on fire: 85.8", 100, 5, 86, Element::Wood, Element::Fire},
        {"none against any: 107.25", 100, 5, 107, Element::None, Element::Water},
        {"fire attacker, water skill, fire defender: 107.25 x 1 x 1.5", 100, 5, 161, Element::Fire, Element::Fire,
         Element::Water},
        {"zero base: 1 x 1.05", 0, 10, 1},
        {"negative base skips the attacker's element: 1 x 1.05", -5, 10, 1, Element::Fire, Element::Wood},
        {"not-a-number base, fire skill on wood: 1 x 1.5 rounds to even 2", nan, 5, 2, Element::None, Element::Wood,
         Element::Fire},
        {"Huge 2.5 rounds down to even", 0, 5, 2, none, none, std::nullopt, [](DamageRule& t) { t.HugeAttacker(2); }},
        {"Huge 3.5 rounds up to even", 0, 5, 4, none, none, std::nullopt, [](DamageRule& t) { t.HugeAttacker(3); }},
        {"Huge attacker x 2: 214.5 to even", 100, 5, 214, none, none, std::nullopt,
         [](DamageRule& t) { t.HugeAttacker(4); }},
        {"Huge defender -30 %: 75.075", 100, 5, 75, none, none, std::nullopt, [](DamageRule& t) { t.HugeDefender(2); }},
        {"own damage up +10 % at full hit points: 117.975", 100, 5, 118, none, none, std::nullopt,
         [](DamageRule& t) { t.hero.stats->Add(EffectKind::DAMAGE_UP, 1000, Condition::MORE_HP_AMOUNT, 50); }},
        {"damage up +20 % against minions, on a minion: 128.7", 100, 5, 129, none, none, std::nullopt,
         [](DamageRule& t) { t.hero.stats->Add(EffectKind::DAMAGE_UP, 2000, Condition::APPLIED_DAMAGE, 2); }},
        {"damage up against minions, on a boss: 107.25", 100, 5, 107, none, none, std::nullopt,
         [](DamageRule& t) {
             t.hero.stats->Add(EffectKind::DAMAGE_UP, 2000, Condition::APPLIED_DAMAGE, 2);
             // Condition value 2 stands for minions; with boss set it does not match, and the
             // factor stays at 1.
             t.monster->boss = true;
         }},
        {"defender's damage down -50 % against any: 53.625", 100, 5, 54, none, none, std::nullopt,
         [](DamageRule& t) { t.monster.stats->Add(EffectKind::DAMAGE_DOWN, 5000, Condition::TAKEN_DAMAGE, 0); }},
        {"up +20 % and down -50 % add to -30 %: 75.075", 100, 5, 75, none, none, std::nullopt,
         [](DamageRule& t) {
             // The rates are summed before they are applied: 1 + 0.2 - 0.5 = 0.7. Multiplied one
             // after the other, 1.2 x 0.5 = 0.6, they would give 64.
             t.hero.stats->Add(EffectKind::DAMAGE_UP, 2000, Condition::APPLIED_DAMAGE, 1);
             t.monster.stats->Add(EffectKind::DAMAGE_DOWN, 5000, Condition::LESS_HP_AMOUNT, 100);
         }},
        {"a rate below -100 % still deals 1", 100, 5, 1, none, none, std::nullopt,
         [](DamageRule& t) { t.monster.stats->Add(EffectKind::DAMAGE_DOWN, 15000, Condition::TAKEN_DAMAGE, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageRule& t = *this;
        // The cases share one fixture, so what an earlier one left must go first: a remaining
        // stats row would add its rate to the next hit, and reduced hit points would throw off the
        // last check.
        hero.stats->rows.clear();
        monster.stats->rows.clear();
        hero->skillRoutines.clear();
        monster->skillRoutines.clear();
        hero->skillInstances.clear();
        monster->skillInstances.clear();
        monster->boss = false;
        monster->hp = 1000;
        hits.clear();
        hero.stats->attackElement = c.attack;
        monster.stats->defenseElement = c.defense;
        // Runs after the clearing above, which would otherwise remove the rows and skills it adds.
        if (c.setUp) c.setUp(t);
        FakeSkill skill;
        if (c.skill) skill.element = *c.skill;
        HeroHits(c.base, c.k, DamageType::Melee, c.skill ? &skill : nullptr);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].amount, c.damage);
        EXPECT_EQ(monster->hp, 1000 - c.damage);
    }
}

} // namespace

namespace {

TEST_F(DamageRule, HitPointsStopAtZeroWhileTheEventCarriesTheWholeDamage) {
    KillAtZeroHitPoints();
    monster->hp = 10;
    HeroHits(100, 0);
    EXPECT_EQ(monster->hp, 0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].amount, 102);
    EXPECT_TRUE(monster->IsDead()) << "the defender is dead when the call returns";

    HeroHits(100, 0);
    EXPECT_EQ(hits.size(), 1u) << "a dead defender takes no more hits";
}

TEST_F(DamageRule, NoHitWithoutBothFightersAliveOrWithoutALivingEnemyInTheRoom) {
    CmdDealDamageToCharacter::ExecuteStatic(nullptr, monster.get(), 100, DamageType::Melee, nullptr);
    CmdDealDamageToCharacter::ExecuteStatic(hero.get(), nullptr, 100, DamageType::Melee, nullptr);
    monster->dead = true;
    CmdDealDamageToCharacter::ExecuteStatic(monster.get(), hero.get(), 100, DamageType::Ranged, nullptr);
    monster->dead = false;

    // The room's last enemy is gone: nobody's hits count any more, a monster's neither.
    Fighter straggler("Straggler");
    // The monster is the last entry in the room, behind the hero. Without it the room holds no
    // living enemy, though the straggler, which was not joined to the room, is alive.
    dungeon->room->characters.pop_back();
    CmdDealDamageToCharacter::ExecuteStatic(straggler.get(), hero.get(), 100, DamageType::Ranged, nullptr);
    HeroHits(100, 0);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(hero->hp, 1000);
    EXPECT_EQ(monster->hp, 1000);
    // The checks come before the spread draw, so a refused hit uses up no random number.
    EXPECT_TRUE(random->IntCalls().empty());
}

TEST_F(DamageRule, EveryThirdHitOnAProtectedDefenderIsIgnoredAndInvulnerableHitsDoNotCount) {
    // The count is kept on the defender in attackTargetCounter: hit 1 makes it 1, hit 3 makes it
    // 2, and hit 4 is the third, which is ignored and sets it back to 0. Hits 5 and 6 land, and
    // hit 7 is ignored again.
    monster.stats->Add(EffectKind::DAMAGE_NONE_ONE_IN_THREE, 1);
    std::vector<double> amounts;
    for (int hit = 1; hit <= 7; ++hit) {
        monster->invulnerable = hit == 2;
        const size_t before = hits.size();
        HeroHits(100, 5);
        amounts.push_back(hits.size() > before ? hits.back().amount : 0);
    }
    // Hits 1 and 3 count as the protection's first and second, the invulnerable hit 2 not at all.
    EXPECT_EQ(amounts, (std::vector<double>{107, 0, 107, 0, 107, 107, 0}));
    EXPECT_EQ(monster->hp, 1000 - 4 * 107);
    EXPECT_EQ(monster->attackTargetCounter, 0);
}

TEST_F(DamageRule, EveryFourthPlainHitOfTheHeroWithTheCoinEffectDropsTheFloorsCoins) {
    std::vector<double> coins;
    bus->SubscribeResourcesGained(Events::ResourcesGained::Keyed(
        &coins, "coins",
        [&](UserWallet*, ResourceType type, double amount, int bonus, std::optional<engine::Vector3> at, bool enchant) {
            EXPECT_EQ(type, ResourceType::Coin);
            EXPECT_EQ(bonus, 0);
            EXPECT_FALSE(at.has_value());
            EXPECT_TRUE(enchant);
            coins.push_back(amount);
        }));
    auto status = std::make_shared<DungeonStatusDefs::Data>();
    status->DropCoinEnemy = 10;
    status->RealDropCoefficient = 1.1;
    dungeon->dungeonStatus = status;
    dungeon->floor = 2;
    hero.stats->Add(EffectKind::DROP_COIN_ONE_IN_FOUR, 1);
    // The monster has the effect too, so its four hits without coins are down to who attacks and
    // not to a missing effect.
    monster.stats->Add(EffectKind::DROP_COIN_ONE_IN_FOUR, 1);
    FakeSkill skill;

    for (int i = 0; i < 3; ++i) HeroHits(1, 5);
    HeroHits(1, 5, DamageType::Skill, &skill);
    HeroHits(1, 5, DamageType::Cleave);
    EXPECT_TRUE(coins.empty()) << "skill and cleave hits are not counted";
    for (int i = 0; i < 4; ++i) {
        random->Ints({5});
        CmdDealDamageToCharacter::ExecuteStatic(monster.get(), hero.get(), 1, DamageType::Melee, nullptr);
    }
    EXPECT_TRUE(coins.empty()) << "a monster's hits never count";
    // This is the hero's fourth counted hit, after the three plain ones above. Floor 1 gives 10
    // and floor 2 gives 10 x 1.1 = 11, so 21 coins drop and the counter returns to 0.
    HeroHits(1, 5);
    // 10 x (1 - 1.1^2) / (1 - 1.1) over the first two floors.
    EXPECT_EQ(coins, std::vector<double>{21});
    EXPECT_EQ(User().UserWallets->GetResourceAmount(ResourceType::Coin), 21);
    EXPECT_EQ(hero->attackSourceCounter, 0);
    for (int i = 0; i < 4; ++i) HeroHits(1, 5);
    EXPECT_EQ(coins.size(), 2u);
}

TEST_F(DamageRule, AttackRecoveryHealsTheAttackerFromItsMaximumBeforeTheDefenderIsHit) {
    hero.stats->Add(EffectKind::ATTACK_RECOVERY, 1000);
    // Recovery reads this maximum and not hpMax: 10 % of 500 is 50, where hpMax would give 100.
    hero.stats->maxLife = 500;
    hero->hp = 100;
    hero->hpMax = 1000;
    std::vector<std::string> order;
    bus->SubscribeCharacterHpGained(
        Events::CharacterHpGained::Keyed(&order, "hp", [&](ICharacterInstance* c, double amount, bool silent) {
            EXPECT_EQ(c, hero.get());
            EXPECT_FALSE(silent);
            order.push_back("healed " + std::to_string(static_cast<int>(amount)) + " while the monster has " +
                            std::to_string(static_cast<int>(monster->hp)));
        }));
    FakeSkill skill;
    HeroHits(100, 5, DamageType::Skill, &skill);
    EXPECT_EQ(order, std::vector<std::string>{"healed 50 while the monster has 1000"});
    EXPECT_EQ(hero->hp, 150);
}

TEST_F(DamageRule, PlainAndCleaveHitsPushAndStunOrSlowSkillHitsNever) {
    // The chances count against the character hit.
    hero.stats->Add(EffectKind::KNOCK_BACK, 10000, Condition::APPLIED_DAMAGE, 0);
    // 10000 is a chance of 1 and condition value 0 matches any target, so only the kind of hit
    // decides whether the effects start.
    hero.stats->Add(EffectKind::STUN, 10000, Condition::APPLIED_DAMAGE, 0);
    hero.stats->Add(EffectKind::SLOW, 10000, Condition::APPLIED_DAMAGE, 0);
    FakeSkill skill;
    HeroHits(100, 5, DamageType::Skill, &skill);
    EXPECT_FALSE(monster->externallyControlled);
    EXPECT_TRUE(ailments->starts.empty());

    HeroHits(100, 5, DamageType::Cleave);
    EXPECT_TRUE(monster->externallyControlled) << "the push runs on the monster's body";
    ASSERT_EQ(ailments->starts.size(), 1u) << "stun and slow both succeeding give only the stun";
    EXPECT_EQ(ailments->starts[0].character, monster.get());
    EXPECT_EQ(ailments->starts[0].type, StatusAilmentType::Stun);
    EXPECT_EQ(ailments->starts[0].duration, 2.0f);

    // A full resistance takes the stun's chance to 0; the slow is tried next.
    monster.stats->Add(EffectKind::RESIST_STUN, 10000);
    HeroHits(100, 5);
    ASSERT_EQ(ailments->starts.size(), 2u);
    EXPECT_EQ(ailments->starts[1].type, StatusAilmentType::Slow);
    EXPECT_EQ(ailments->starts[1].duration, 5.0f);
}

TEST_F(DamageRule, AilmentAndKnockBackChancesAreDrawnAgainstTheResistances) {
    // The order of the draws matters to the queue: the knock-back takes 0.41 against 0.4, then the
    // stun takes 0.29 against 0.3. In the reverse order the stun would miss and the push would
    // land.
    hero.stats->Add(EffectKind::KNOCK_BACK, 5000, Condition::APPLIED_DAMAGE, 0);
    monster.stats->Add(EffectKind::RESIST_KNOCK_BACK, 1000, Condition::TAKEN_DAMAGE, 0);
    hero.stats->Add(EffectKind::STUN, 3000, Condition::APPLIED_DAMAGE, 2);
    // Knock-back 0.5 - 0.1: a draw of 0.41 misses; stun 0.3: a draw of 0.29 lands.
    random->Floats({0.41f, 0.29f});
    HeroHits(100, 5);
    EXPECT_FALSE(monster->externallyControlled);
    ASSERT_EQ(ailments->starts.size(), 1u);
    EXPECT_EQ(ailments->starts[0].type, StatusAilmentType::Stun);
    EXPECT_EQ(random->FloatCalls().size(), 2u) << "no slow is tried after a stun, and a chance of 0 draws nothing";
}

// Adds four fighters that differ in why they are hit or skipped: near and weak lie within 1.5 of
// the origin, far lies at 5, and ally is close enough but on the player's side. weak stands
// exactly on the limit: its 1.5 along z counts, while its height of 3 would make the distance
// about 3.35.
struct Cleave : DamageRule {
    Fighter near{"Near"}, weak{"Weak"}, far{"Far"}, ally{"Ally"};
    Cleave() {
        KillAtZeroHitPoints();
        for (Fighter* f : {&near, &weak, &far, &ally}) Join(*f);
        near->SetPosition({1, 0, 0});
        weak->SetPosition({0, 3, 1.5f}); // height does not count
        weak->hp = 10;
        far->SetPosition({0, 0, 5});
        ally->SetPosition({-1, 0, 0});
        ally->playerCharacter = true;
        hero->attack = 100;
        hero->attackRange = 1.5f;
    }
};

TEST_F(Cleave, HitsEveryOtherEnemyInRangeForItsShareOfTheAttack) {
    hero->cleave = 0.5;
    random->Ints({0, 10});
    // Both are outputs that the call overwrites and does not add to: the last call below takes
    // total from 1 back to 0.
    double total = -1;
    int kills = -1;
    DamageUtils::CleaveOnHit(hero.get(), monster.get(), total, kills);
    // total adds up the base damage before the element, spread and rounding steps, so it is 100
    // and not the damage dealt, 51 + 56.
    EXPECT_EQ(total, 100) << "two victims of base 50 each";
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(monster->hp, 1000) << "the main target is skipped";
    EXPECT_EQ(near->hp, 1000 - 51) << "50 x 1.0725 x 0.95 = 50.94";
    EXPECT_TRUE(weak->IsDead());
    EXPECT_EQ(far->hp, 1000);
    EXPECT_EQ(ally->hp, 1000);

    hero->cleave = 0.0001; // 0.01: raised to 1
    near->hp = 1000;
    // near is the only victim left, as weak died above, so one draw is queued: 1 x 1.0725 x 1
    // rounds to 1.
    random->Ints({5});
    DamageUtils::CleaveOnHit(hero.get(), monster.get(), total, kills);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(near->hp, 999);

    hero->cleave = 0;
    DamageUtils::CleaveOnHit(hero.get(), monster.get(), total, kills);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(near->hp, 999);
}

TEST_F(DamageRule, TheAttributeStepAndTheNormalDamage) {
    const IAttribute& fire = *AttributeFactory::Create(Element::Fire);
    const IAttribute& wood = *AttributeFactory::Create(Element::Wood);
    EXPECT_EQ(DamageUtils::CalculateAttributeDamage(10, fire, wood), 15);
    // A negative base comes back as 1 without the 1.5 for fire on wood, which is why the table's
    // hit with base -5 comes to 1.05 before rounding.
    EXPECT_EQ(DamageUtils::CalculateAttributeDamage(-3, fire, wood), 1);
    EXPECT_TRUE(
        std::isnan(DamageUtils::CalculateAttributeDamage(std::numeric_limits<double>::quiet_NaN(), fire, wood)));
    hero->attack = 123.5;
    EXPECT_EQ(DamageUtils::CalculateNormalDamage(*hero.get()), 123.5);
}

TEST_F(DamageRule, TheCommandRunsTheRuleOnceInsideExecute) {
    // With a delay of 0 the whole hit happens inside execute, so the draw must be queued before
    // the call, and the event can be checked without stepping the engine.
    random->Ints({0});
    auto handle = Binder::CommandProcessor()->execute(
        std::make_shared<CmdDealDamageToCharacter>(hero.get(), monster.get(), 100, DamageType::Melee, nullptr), 0);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].amount, 102);

    // The developer form: the room's first character hits the hero.
    std::swap(dungeon->room->characters[0], dungeon->room->characters[1]);
    random->Ints({0});
    // The text argument is the base damage. After the swap the monster is first in the room, so it
    // attacks the hero; 100 with a draw of 0 again gives 102.
    Binder::CommandProcessor()->execute(std::make_shared<CmdDealDamageToCharacter>(std::vector<std::string>{"100"}), 0);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].source, monster.get());
    EXPECT_EQ(hits[1].target, hero.get());
    EXPECT_EQ(hits[1].amount, 102);
}

} // namespace
