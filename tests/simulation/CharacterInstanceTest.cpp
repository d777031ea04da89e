/*
 * Checks the values a character derives from its stat provider, buffs, skills and ailment, and the
 * state it keeps through equipping, levelling, copying, resetting and pooling. Each test builds
 * its own world, or bare instances where none is needed, sets the inputs through the spawned
 * character's parameter or the dungeon, and reads the result from the character. Buff factors
 * reach it through the bound buff system, frenzy through the dungeon, and changes of target or hit
 * points are observed on the bus. The table tests build a fresh world for each case, so no buff,
 * ailment or skill carries over.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/Templates.h"
#include "engine/pathfinding/PathSmoother.h"
#include "engine/physics/CharacterController.h"
#include "gamedata/EquipmentSlot.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/run/CharacterResources.h"
#include "gameplay/systems/IBuffSystem.h"
#include "simulation/characters/CharacterProvider.h"
#include "simulation/characters/Buff.h"
#include "simulation/characters/BuffSystem.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/skills/SkillInstance.h"
#include "simulation/ai/PursuitAiBehaviour.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using sim_test::SimWorld;
using EffectType = EffectDefs::EffectType;
using Condition = EffectDefs::ConditionType;

namespace {

// The run's buff system; a factor is given as the buffs that make it up.
struct BuffedWorld : SimWorld {
    BuffSystem* buffs = engine::GameObject::Create("BuffSystem")->AddComponent<BuffSystem>();
    BuffedWorld() { Binder::SetBuffSystem(buffs); }
    // Two buffs per factor, so that the factor is 1 + their summed rates.
    void SetFactors(ICharacterInstance* c, std::initializer_list<std::pair<BuffType, float>> factors) {
        // Ending the old buffs first makes this a set rather than an add: a second call would
        // otherwise stack on the factors of the first.
        buffs->EndBuffsForCharacter(c);
        for (const auto& [type, factor] : factors) {
            // For a factor of 2 the rates are 0.25 and 0.75, and 1 + 0.25 + 0.75 gives 2 again. A
            // factor of 1 starts two buffs of rate 0. The duration of 10 does not matter, as the
            // tests using this never step the engine.
            buffs->StartBuff(c, std::make_shared<Buff>(type, (factor - 1) * 0.25f), 10);
            buffs->StartBuff(c, std::make_shared<Buff>(type, (factor - 1) * 0.75f), 10);
        }
    }
};

} // namespace

// Speeds and sizes combine the stat provider with the buff factors and the ailment: attacks per
// second are capped at 6 after the factors, slowing halves attacks and movement.
TEST(CharacterStats, BuffsAndAilmentsCombineWithTheStatProvider) {
    struct Case {
        const char* name;
        float attackSpeed, attackSpeedRate;
        float moveSpeed, moveSpeedRate;
        bool slowed;
        float attacksPerSecond, move, ailmentRate;
    };
    // The slowing comes before the cap: 2 * 4 = 8 is cut to 6 when not slowed, but 8 * 0.5 = 4
    // stays under it, where capping first would give 3. Movement has no such cap in these rows: 5
    // * 1.5 = 7.5, and half of that is 3.75.
    const Case cases[] = {
        {"plain", 2, 1, 5, 1, false, 2, 5, 1},
        {"buffed past the cap", 2, 4, 5, 1.5f, false, 6, 7.5f, 1},
        {"buffed past the cap, slowed", 2, 4, 5, 1.5f, true, 4, 3.75f, 0.5f},
        {"slowed", 0.5f, 1, 4, 1, true, 0.25f, 2, 0.5f},
        {"exactly the cap", 3, 2, 5, 1, false, 6, 5, 1},
    };
    for (const Case& c : cases) {
        BuffedWorld world;
        auto hero = world.Spawn({0, 0, 0}, true);
        // The dot reaches the stat provider behind the character, the arrow the character itself;
        // the values set here are read anew by the getters below.
        hero.parameter->attackSpeed = c.attackSpeed;
        hero.parameter->moveSpeed = c.moveSpeed;
        world.SetFactors(hero.get(),
                         {{BuffType::UpAttackSpeed, c.attackSpeedRate}, {BuffType::UpMoveSpeed, c.moveSpeedRate}});
        if (c.slowed) hero->SetStatusAilmentType(StatusAilmentType::Slow);
        EXPECT_FLOAT_EQ(hero->GetAttacksPerSecond(), c.attacksPerSecond) << c.name;
        EXPECT_FLOAT_EQ(hero->GetAttackDuration(), 1.0f / c.attacksPerSecond) << c.name;
        EXPECT_FLOAT_EQ(hero->GetMoveSpeed(), c.move) << c.name;
        EXPECT_FLOAT_EQ(hero->GetStatusAilmentRate(), c.ailmentRate) << c.name;
        // A reset loads the cooldown with the full attack duration, so buffs and slowing in force
        // at this moment decide the wait.
        hero->ResetAttackTimer();
        EXPECT_FLOAT_EQ(hero->AttackCooldownTimer(), 1.0f / c.attacksPerSecond) << c.name;
    }
}

TEST(CharacterStats, AttackHitPointsAndRangeTakeTheirFactorsAndTheOwnAttackEffect) {
    BuffedWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    hero.parameter->attack = 10;
    hero.parameter->maxLife = 200;
    hero.parameter->attackRange = 1.5f;
    // The own effect sums the situations of the hero; ALWAYS effects are not part of it.
    hero.parameter->rates = {{{EffectType::ATTACK_UP, Condition::MORE_HP_AMOUNT}, 0.1},
                             {{EffectType::ATTACK_UP, Condition::WEAPON_TYPE}, 0.05},
                             {{EffectType::ATTACK_UP, Condition::ALWAYS}, 0.5}};
    world.SetFactors(hero.get(),
                     {{BuffType::UpAttack, 2.0f}, {BuffType::UpLife, 1.5f}, {BuffType::UpAttackRange, 1.2f}});
    // The two situation effects are summed and applied before the buff: 10 + 10 * 0.15 = 11.5,
    // doubled to 23. Counting the ALWAYS effect too would give 33.
    EXPECT_DOUBLE_EQ(hero->GetAttack(), (10 + 10 * 0.15) * 2.0);
    EXPECT_DOUBLE_EQ(hero->CurrentHpMax(), 300);
    EXPECT_FLOAT_EQ(hero->GetAttackRange(), 1.8f);
    EXPECT_DOUBLE_EQ(hero->GetCleaveDamagePercent(), 0.25);
    hero->SetCurrentHp(150);
    EXPECT_FLOAT_EQ(hero->CurrentHpNormalized(), 0.5f);
    // 400 is above the maximum of 300 (200 * 1.5), yet the share reads 1 and not 1.33, so a bar
    // drawn from it cannot overrun.
    hero->SetCurrentHp(400);
    EXPECT_FLOAT_EQ(hero->CurrentHpNormalized(), 1.0f);

    hero.parameter->attackSpeed = 0; // cannot attack at all: the cooldown never runs out
    hero->ResetAttackTimer();
    // The largest finite float, not the infinity that 1 / 0 would give. Completing the timer still
    // brings it to 0.
    EXPECT_EQ(hero->AttackCooldownTimer(), std::numeric_limits<float>::max());
    hero->CompleteAttackTimer();
    EXPECT_EQ(hero->AttackCooldownTimer(), 0.0f);
}

// The plain world binds no buff system, so the getters have to cope with its absence and return
// the provider's values unchanged.
TEST(CharacterStats, WithoutABuffSystemTheFactorsAreOne) {
    SimWorld world;
    auto monster = world.Spawn({0, 0, 0});
    monster.parameter->attackSpeed = 2;
    monster.parameter->maxLife = 80;
    EXPECT_FLOAT_EQ(monster->GetAttacksPerSecond(), 2);
    EXPECT_DOUBLE_EQ(monster->CurrentHpMax(), 80);
}

// The hero's cooldowns are shortened during super frenzy and never below 1 s; a monster's are
// its skill's own; without the skill the cooldown is 600 s.
TEST(CharacterStats, SkillCooldowns) {
    struct Case {
        const char* name;
        bool hero, frenzy, assigned;
        float coolDownSeconds, shortRate, expected;
    };
    // The floor is applied last. In a frenzy 30 s becomes 30 - 19.8 = 10.2, while 2 s becomes 0.68
    // and is lifted to 1. The effect takes its share off: 8 - 8 * 0.2 = 6.4. A monster keeps its
    // 0.5 s and its 30 s, floor and frenzy or not.
    const Case cases[] = {
        {"hero, short skill", true, false, true, 0.5f, 0, 1.0f},
        {"hero, frenzy", true, true, true, 30, 0, 30 - 30 * 0.66f},
        {"hero, shortening effect", true, false, true, 8, 0.2f, 6.4f},
        {"hero, frenzy floor", true, true, true, 2, 0, 1.0f},
        {"monster, short skill", false, false, true, 0.5f, 0, 0.5f},
        {"monster, frenzy", false, true, true, 30, 0, 30},
        {"hero without it", true, false, false, 0, 0, 600},
        {"monster without it", false, false, false, 0, 0, 600},
    };
    for (const Case& c : cases) {
        SimWorld world;
        auto character = world.Spawn({0, 0, 0}, c.hero);
        world.master->GetTable<ActiveSkill>()->GetData(SkillType::Huge)->RealCoolDown = c.coolDownSeconds;
        // Set for monsters as well, but with a rate of 0 in their rows, so the table says nothing
        // about how the effect would act on them.
        character.parameter->rates = {{{EffectType::SKILL_COOL_TIME_SHORT, Condition::ALWAYS}, c.shortRate}};
        // Writing the table row alone is not enough: a character that was never given the skill
        // gets the 600 s, whatever the row holds.
        if (c.assigned) character->SetSkillInstance(std::make_shared<SkillInstance>(static_cast<int>(SkillType::Huge)));
        world.dungeon->SuperFrenzy().Active = c.frenzy;
        EXPECT_FLOAT_EQ(character->GetSkillCooldown(SkillType::Huge), c.expected) << c.name;
    }
}

TEST(CharacterState, SkillInstancesReplaceTheirTypeAndKnowTheirOwner) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto first = std::make_shared<SkillInstance>(static_cast<int>(SkillType::Whirlwind));
    auto second = std::make_shared<SkillInstance>(static_cast<int>(SkillType::Whirlwind));
    hero->SetSkillInstance(std::make_shared<SkillInstance>(static_cast<int>(SkillType::SlashShot)));
    hero->SetSkillInstance(first);
    hero->SetSkillInstance(second);
    // Three calls leave two entries, because the second Whirlwind takes the place of the first
    // instead of joining it.
    EXPECT_EQ(hero->skillInstances().size(), 2u);
    EXPECT_EQ(hero->GetSkillInstance(SkillType::Whirlwind), second.get());
    // The link back to the owner is made by SetSkillInstance; the test never sets it itself.
    EXPECT_EQ(second->CharacterInstance(), hero.get());
    EXPECT_EQ(hero->GetSkillInstance(SkillType::Omnislash), nullptr);
    hero->ResetSkillInstanceAll();
    EXPECT_TRUE(hero->skillInstances().empty());
}

// Invulnerable: the primary hero during super frenzy; anyone else while a skill that grants it
// runs (Whirlwind does, SlashShot does not); the hero's own skills never make it so.
TEST(CharacterState, Invulnerability) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto monster = world.Spawn({4, 0, 0});
    EXPECT_TRUE(hero->IsPrimaryPlayerCharacter());
    EXPECT_FALSE(monster->IsPrimaryPlayerCharacter());
    EXPECT_FALSE(hero->IsInvulnerable());
    world.dungeon->SuperFrenzy().Active = true;
    EXPECT_TRUE(hero->IsInvulnerable());
    EXPECT_FALSE(monster->IsInvulnerable());
    // Switched off again so that the hero's next check depends on the skill entry and not on the
    // frenzy.
    world.dungeon->SuperFrenzy().Active = false;

    // An entry in the map counts as executing the skill, even with an empty handle. Code that ends
    // a skill must therefore remove the entry, not just clear the handle.
    hero->SkillRoutines()[SkillType::Whirlwind] = {};
    EXPECT_FALSE(hero->IsInvulnerable());
    EXPECT_TRUE(hero->IsExecutingSkill(SkillType::Whirlwind));
    monster->SkillRoutines()[SkillType::SlashShot] = {};
    EXPECT_FALSE(monster->IsInvulnerable());
    // The SlashShot entry is still there: one running skill that grants invulnerability is enough,
    // whatever else runs beside it.
    monster->SkillRoutines()[SkillType::Whirlwind] = {};
    EXPECT_TRUE(monster->IsInvulnerable());
    EXPECT_TRUE(monster->IsExecutingSkill());
    EXPECT_FALSE(monster->IsExecutingSkill(SkillType::Huge));
}

TEST(CharacterState, TeleportDistanceAndWhoMayTeleport) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    // The limit itself counts: exactly 12 is far enough, 11.99 is not.
    EXPECT_TRUE(hero->IsAtTeleportDistance({12, 0, 0}));
    EXPECT_FALSE(hero->IsAtTeleportDistance({11.99f, 0, 0}));
    EXPECT_TRUE(hero->IsAtTeleportDistance({0, 12, 0})); // measured in 3D
    EXPECT_TRUE(hero->CanTeleport({30, 0, 0}));
    hero->SetExternallyControlled(true);
    EXPECT_FALSE(hero->CanTeleport({30, 0, 0}));
    hero->SetExternallyControlled(false);
    // The coroutine waits for a next frame that is never stepped, so the attack is still running
    // at the checks. The lambda captures nothing because its closure is a temporary that dies with
    // this statement, while the coroutine lives on.
    hero->AttackRoutine() =
        hero->PhysicsBody()->StartRoutine([]() -> engine::Routine { co_await engine::NextFrame{}; }());
    ASSERT_TRUE(hero->IsAttacking());
    // Distance does not override a running attack: even 300 away the answer is no.
    EXPECT_FALSE(hero->CanTeleport({300, 0, 0}));
}

TEST(CharacterState, EquipmentLowersHitPointsOnlyToALowerMaximum) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    hero->SetCurrentHp(100);
    hero.parameter->maxLife = 80;
    // Even putting nothing into the slot compares the hit points with the maximum: 100 is cut to
    // 80. After the maximum rises to 120 the same call leaves 80, so changing equipment never
    // heals here.
    hero->SetEquipment(EquipmentSlot::Body, nullptr);
    EXPECT_DOUBLE_EQ(hero->CurrentHp(), 80);
    hero.parameter->maxLife = 120;
    hero->SetEquipment(EquipmentSlot::Body, nullptr);
    EXPECT_DOUBLE_EQ(hero->CurrentHp(), 80);
}

TEST(CharacterState, ResetClearsTheRunsSteeringAndSwitchesTheCapsuleOn) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto monster = world.Spawn({3, 0, 0});
    std::vector<ICharacterInstance*> oldTargets;
    // Subscribed before the first target is set, and yet the list later holds just the monster:
    // going from no target to one adds no entry, losing the target does.
    world.bus->SubscribeCharacterTargetUpdated(Events::CharacterTargetUpdated::Keyed(
        &oldTargets, "t", [&](ICharacterInstance*, ICharacterInstance* old) { oldTargets.push_back(old); }));
    hero->SetTargetCharacter(monster.get());
    hero->SetVelocity({1, 0, 0});
    hero->SetFacing({1, 0, 0});
    hero->SetExternallyControlled(true);
    hero->SetIsDead(true);
    hero->PhysicsBody()->CharacterController()->SetEnabled(false);
    // One second is far more than the timer's 0.18 s, so the full 0.18 read below can only come
    // from the reset.
    hero->RunAccelerationTimer().tick(1.0f);
    hero->resetDynamicRuntimeData();
    EXPECT_EQ(hero->TargetCharacter(), nullptr);
    EXPECT_EQ(oldTargets, (std::vector<ICharacterInstance*>{monster.get()}));
    EXPECT_EQ(hero->Velocity(), engine::Vector3::Zero());
    EXPECT_EQ(hero->Facing(), engine::Vector3::Forward());
    EXPECT_FALSE(hero->ExternallyControlled());
    EXPECT_FALSE(hero->IsDead());
    EXPECT_TRUE(hero->PhysicsBody()->CharacterController()->enabled());
    EXPECT_FLOAT_EQ(hero->RunAccelerationTimer().timeRemaining(), 0.18f);
    hero->resetDynamicRuntimeData(); // nothing to clear: no second event
    EXPECT_EQ(oldTargets.size(), 1u);
}

TEST(CharacterState, LevelUpHealsSilentlyToTheNewMaximum) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    std::vector<std::pair<double, bool>> heals;
    world.bus->SubscribeCharacterHpGained(Events::CharacterHpGained::Keyed(
        &heals, "hp", [&](ICharacterInstance*, double a, bool silent) { heals.emplace_back(a, silent); }));
    hero->SetCurrentHp(10);
    // The argument is the number of levels gained, not the level to reach: 1 + 2 = 3. Both levels
    // together raise a single heal event.
    hero->LevelUp(2);
    EXPECT_EQ(hero.parameter->level, 3);
    EXPECT_DOUBLE_EQ(hero->CurrentHp(), 100);
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_TRUE(heals[0].second);
}

TEST(CharacterState, DefaultLayersAndTheGroundLevelPoint) {
    SimWorld world;
    auto hero = world.Spawn({1, 2, 3}, true);
    auto monster = world.Spawn({4, 0, 0});
    hero->AssignToDefaultLayer();
    monster->AssignToDefaultLayer();
    EXPECT_EQ(hero->PhysicsBody()->gameObject()->layer(), App::Layers::IGNORE_CHARACTERS);
    EXPECT_EQ(monster->PhysicsBody()->gameObject()->layer(), App::Layers::CHARACTERS);
    // The point lies 0.25 above the character's own position: y 2 becomes 2.25, while x and z stay
    // as they are.
    EXPECT_EQ(hero->GetGroundLevelWorldPos(), (engine::Vector3{1, 2.25f, 3}));
    EXPECT_EQ(hero->GetForward(), engine::Vector3::Forward());
}

TEST(CharacterState, CopyingLinksThePrototypeOfTheResourceKey) {
    SimWorld world;
    auto resources = std::make_shared<CharacterResources>();
    auto prototype = std::make_shared<Character>();
    resources->postProcess("Boss/model_boss_test", prototype);
    // The prototype has to be registered under its key and the resources bound before the copy is
    // made, since CopyFrom looks the key up there.
    Binder::SetCharacterResources(resources);
    auto saved = world.Spawn({0, 0, 0});
    saved->SetResourceKey("Boss/model_boss_test");
    saved->SetIsBoss(true);
    saved->SetSkillInstance(std::make_shared<SkillInstance>(1));
    auto copy = world.Spawn({1, 0, 0});
    copy->CopyFrom(*saved.character);
    EXPECT_EQ(copy->Character(), prototype.get());
    EXPECT_EQ(copy->Id(), saved->Id());
    EXPECT_TRUE(copy->IsBoss());
    EXPECT_EQ(copy->skillInstances().size(), 1u);

    LogCapture log;
    copy->SetResourceKey("Enemy/model_enemy_none");
    // The copy still holds the prototype of its old key here. With a key that is not found the
    // link becomes null rather than staying on the old model, and the log names the key.
    copy->PostDeserializeInitialization();
    EXPECT_EQ(copy->Character(), nullptr);
    EXPECT_TRUE(log.Contains("Enemy/model_enemy_none"));
}

// Pooled characters: an object of their own with a body, inactive while pooled; going back
// stops their routines and clears the run, keeping the skill list, elite flag and ailment.
TEST(CharacterPool, CharactersArePooledWithTheirBodies) {
    SimWorld world;
    auto first = std::dynamic_pointer_cast<CharacterInstance>(world.pool->getObject());
    auto second = std::dynamic_pointer_cast<CharacterInstance>(world.pool->getObject());
    ASSERT_TRUE(first && second);
    PhysicsBody* body = first->PhysicsBody();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->AttachedCharacter(), first.get());
    // rfind with position 0 can match at the very start only, so this is a test for the prefix.
    EXPECT_EQ(body->gameObject()->name().rfind("Character_", 0), 0u);
    EXPECT_NE(body->gameObject()->name(), second->PhysicsBody()->gameObject()->name());
    EXPECT_FALSE(body->gameObject()->activeSelf());
    EXPECT_EQ(body->gameObject()->layer(), App::Layers::CHARACTERS);
    EXPECT_TRUE(body->CharacterController() && body->PathRequester() && body->PathSmoother());
    EXPECT_EQ(body->PathSmoother()->Settings().iterations, 8);

    // A pooled body is inactive; it is switched on here so that the return below has something to
    // switch off.
    body->gameObject()->SetActive(true);
    first->SetId("Enemy_7");
    first->SetIsEliteBoss(true);
    first->SetIsBoss(true);
    first->SetCurrentHp(5);
    first->SetStatusAilmentType(StatusAilmentType::Stun);
    first->SetSkillInstance(std::make_shared<SkillInstance>(2));
    // The loop never ends by itself, so nothing but the return to the pool can stop this routine.
    first->AttackRoutine() = body->StartRoutine([]() -> engine::Routine {
        for (;;) co_await engine::NextFrame{};
    }());
    // A copy of the handle, because the character may drop its own on return. The copy shows that
    // the routine itself stopped, and not just that the character forgot it.
    const engine::RoutineHandle attack = first->AttackRoutine();
    ASSERT_TRUE(attack.IsRunning());

    world.pool->returnObject(first.get());
    EXPECT_EQ(first->Id(), "CLEANED_UP");
    EXPECT_FALSE(attack.IsRunning());
    EXPECT_FALSE(first->IsAttacking());
    EXPECT_FALSE(body->gameObject()->activeSelf());
    EXPECT_FALSE(first->IsBoss());
    EXPECT_DOUBLE_EQ(first->CurrentHp(), 0);
    // Zero, whereas resetDynamicRuntimeData leaves Forward: a character fresh from the pool has no
    // direction until one is set.
    EXPECT_EQ(first->Facing(), engine::Vector3::Zero());
    // These three outlast the return, so whoever takes the character out next meets the old elite
    // flag, ailment and skills unless it overwrites them.
    EXPECT_TRUE(first->IsEliteBoss());
    EXPECT_EQ(first->StatusAilmentType(), StatusAilmentType::Stun);
    EXPECT_EQ(first->skillInstances().size(), 1u);
    EXPECT_EQ(world.pool->getObject().get(), first.get()); // the most recently returned comes back first
}

TEST(CharacterPool, ThePoolsObjectsSurviveARoomSceneLoad) {
    SimWorld world;
    auto character = std::dynamic_pointer_cast<CharacterInstance>(world.pool->getObject());
    engine::Scenes::Register("EmptyRoom", [] {});
    engine::Scenes::Load("EmptyRoom");
    // One step after the load, so that removals put off to a frame have happened before the body
    // is looked at.
    world.engine.Step(sim_test::kStep);
    EXPECT_TRUE(character->PhysicsBody());
    // Scenes are registered globally, so the empty room is taken out again for the tests that
    // follow.
    engine::Scenes::Clear();
}

// A target or a behaviour's character is read through a handle that does not own it: gone once
// its last owner lets go, and never there for an instance that no shared owner held.
TEST(CharacterState, TargetsAndDrivenCharactersReadAsGoneOnceTheirOwnersLetGo) {
    auto monster = std::make_shared<CharacterInstance>();
    auto target = std::make_shared<CharacterInstance>();
    monster->SetTargetCharacter(target.get());
    AiView::PursuitAiBehaviour pursuit(target.get());
    EXPECT_EQ(monster->TargetCharacter(), target.get());
    EXPECT_EQ(pursuit.Character(), target.get());
    // This was the last owner, so the target is destroyed here. Nobody tells the monster or the
    // behaviour; both find out when they next read their handle, so callers must expect null from
    // a target set earlier.
    target.reset();
    EXPECT_EQ(monster->TargetCharacter(), nullptr);
    EXPECT_EQ(pursuit.Character(), nullptr);

    CharacterInstance unowned;
    monster->SetTargetCharacter(&unowned);
    EXPECT_EQ(monster->TargetCharacter(), nullptr);
    EXPECT_EQ(AiView::PursuitAiBehaviour(&unowned).Character(), nullptr);
    auto again = std::make_shared<CharacterInstance>();
    monster->SetTargetCharacter(again.get());
    monster->SetTargetCharacter(nullptr);
    EXPECT_EQ(monster->TargetCharacter(), nullptr) << "cleared while its target lives";
}
