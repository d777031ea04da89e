#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/config/Layers.h"
#include "app/config/Tags.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gamedata/Master.h"
#include "gamedata/master/skills/Projectile.h"
#include "gameplay/systems/DestructiblePhysicsBody.h"
#include "gameplay/systems/IProjectileLauncher.h"
#include "gameplay/commands/characters/CmdDestroyCharacter.h"
#include "gameplay/events/EventBus.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_HydroPump.h"
#include "simulation/projectiles/ProjectileInstance.h"
#include "simulation/projectiles/ProjectileLauncher.h"
#include "simulation/projectiles/ProjectileProvider.h"
#include "simulation/projectiles/ProjectileSystem.h"
#include "simulation/LifeSystemsWorld.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/skills/SkillInstance.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;
using Properties = ProjectileInstance::ProjectileProperties;

namespace {

// A long strip of ground along x, 10 deep, at height 0.
constexpr const char* kStrip = R"({
  "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 60, "y": 10}}],
  "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}],
  "NavigationGrid": {"Origin": {"x": -30, "y": 0, "z": -5}, "Width": 60, "Depth": 10, "NodeSize": 1}
})";

// The run's projectile pool over the strip in the ACTION state, with the events of shots and
// hits written down in order. A character whose hit points reach 0 is marked dead at once, as
// the death system would.
struct ProjectileWorld : SimWorld {
    ProjectileWorld() {
        BuildRoom(kStrip);
        auto run = SimulationSystemFactory().CreateProjectilePool(
            RunPoolSettings{App::Layers::PROJECTILES, 64, ObjectPoolExpansionMethod::DOUBLE, true});
        projectiles = std::dynamic_pointer_cast<ObjectPool<ProjectileInstance>>(run.pool);
        Binder::SetProjectilePool(run.pool);
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
        // Shots are named in the order they are launched.
        bus->SubscribeProjectileSpawned(
            Events::ProjectileSpawned::Keyed(&log, "spawned", [this](ProjectileInstance* p) {
                shots.push_back(p);
                log.push_back("spawned " + Name(p));
            }));
        bus->SubscribeProjectileCollided(
            Events::ProjectileCollided::Keyed(&log, "collided", [this](ProjectileInstance* p, engine::Collider* c) {
                log.push_back("collided " + Name(p) + " " + c->gameObject()->name());
            }));
        bus->SubscribeProjectilePreDestroy(
            Events::ProjectilePreDestroy::Keyed(&log, "gone", [this](ProjectileInstance* p) {
                log.push_back("gone " + Name(p) + " kills " + std::to_string(p->KillCounter()));
            }));
        bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Keyed(
            &log, "hit", [this](ICharacterInstance* source, ICharacterInstance* target, engine::Vector3, double) {
                log.push_back("hit " + target->Id() + " by " + source->Id());
                if (target->CurrentHp() <= 0) target->SetIsDead(true);
            }));
    }
    ~ProjectileWorld() {
        if (projectiles) {
            projectiles->forceReturnAll();
            projectiles->destroy();
        }
    }

    // A character on the strip, tagged and layered as the spawn command does, its body named
    // after its id.
    Spawned Place(engine::Vector3 at, bool hero, double hp = 100) {
        Spawned s = Spawn(at, hero);
        engine::GameObject* body = s->PhysicsBody()->gameObject();
        body->SetTag(std::string(hero ? App::Tags::TORVA_PLAYER : App::Tags::TORVA_ENEMY));
        body->SetName(s->Id());
        s->AssignToDefaultLayer();
        s->SetCurrentHp(hp);
        return s;
    }
    std::string Name(const ProjectileInstance* p) {
        for (size_t i = 0; i < shots.size(); ++i)
            if (shots[i] == p) return "shot" + std::to_string(i);
        return p->gameObject()->name();
    }
    ProjectileInstance* Shoot(ICharacterInstance& owner, engine::Vector3 from, engine::Vector3 direction,
                              ProjectileId id, double damage = 10) {
        return launcher.LaunchStraightProjectile(owner, from, direction, id, damage, DamageType::Skill, nullptr);
    }
    // A shot of a row written here rather than taken from the table.
    ProjectileInstance* ShootRow(ICharacterInstance& owner, const ProjectileDefs::Data& row, engine::Vector3 from,
                                 engine::Vector3 target, float height) {
        ProjectileInstance* p = ProjectileLauncher::TakeFromPool();
        p->spawnUsingCurve(&owner, from, target, height, Properties(row, 10, DamageType::Ranged, nullptr));
        return p;
    }
    static ProjectileDefs::Data Row(float speed, float lifetime) {
        ProjectileDefs::Data row;
        row.ProjectileId = ProjectileId::Beam;
        row.Radius = 0.2f;
        row.Speed = speed;
        row.MaxLifetime = lifetime;
        return row;
    }
    bool Pooled(const ProjectileInstance* p) const {
        return !p->gameObject()->activeSelf() && !p->OwningCharacter() && !p->SphereCollider()->enabled();
    }

    ProjectileLauncher launcher;
    std::shared_ptr<ObjectPool<ProjectileInstance>> projectiles;
    std::vector<ProjectileInstance*> shots;
    std::vector<std::string> log;
};

} // namespace

// The hero's volley down a line of three monsters: a pass-through slash hits each once as it
// passes, a beam stops at the first, a fire ball falls short onto the ground; the slash runs out
// of time past the line. (Slash 0.56 a step from 0, beam 0.8 from 0.5, fire ball dropping 0.00628 k
// in step k: the beam touches at step 3, the slash at 4, 8 and 11, the fire ball lands at 13.) Each contact hits before it is reported, and each shot leaves once.
TEST(Projectiles, HeroVolleyDownALineOfMonsters) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    auto m0 = world.Place({3, 0, 0}, false);
    auto m1 = world.Place({5, 0, 0}, false);
    auto m2 = world.Place({7, 0, 0}, false, 1); // dies of the first hit
    const int freeBefore = world.projectiles->CountFree();

    world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::SlashShot);
    world.Shoot(*hero.get(), {0.5f, 1, 0}, {1, 0, 0}, ProjectileId::Beam);
    world.Shoot(*hero.get(), {0, 1, 0}, {-1, 0, 0}, ProjectileId::Dragon_Fire);
    ASSERT_EQ(world.room->ActiveProjectiles().size(), 3u);
    EXPECT_EQ(world.projectiles->CountFree(), freeBefore - 3);
    world.engine.StepFrames(40, kStep);

    const std::vector<std::string> expected = {
        "spawned shot0",           "spawned shot1",          "spawned shot2",           "hit Enemy_1 by Player_0",
        "collided shot1 Enemy_1",  "gone shot1 kills 0",     "hit Enemy_1 by Player_0", "collided shot0 Enemy_1",
        "hit Enemy_2 by Player_0", "collided shot0 Enemy_2", "hit Enemy_3 by Player_0", "collided shot0 Enemy_3",
        "collided shot2 Ground_0", "gone shot2 kills 0",     "gone shot0 kills 1",
    };
    EXPECT_EQ(world.log, expected);
    EXPECT_TRUE(m2->IsDead());
    EXPECT_FALSE(m0->IsDead());
    EXPECT_FALSE(m1->IsDead());
    EXPECT_TRUE(world.room->ActiveProjectiles().empty());
    EXPECT_EQ(world.projectiles->CountFree(), freeBefore);
    for (auto* shot : world.shots) EXPECT_TRUE(world.Pooled(shot));
}

// A pass-through shot hits a character once per entry: once while it stays inside, again when
// the character steps back into its way.
TEST(Projectiles, APassThroughShotHitsOncePerEntry) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    auto monster = world.Place({3, 0, 0}, false);
    world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::SlashShot);
    world.engine.StepFrames(10, kStep); // in at step 4, out at step 7
    monster->PhysicsBody()->Transform()->SetPosition({8, 0, 0});
    world.engine.StepFrames(10, kStep);
    const std::vector<std::string> expected = {
        "spawned shot0",           "hit Enemy_1 by Player_0", "collided shot0 Enemy_1",
        "hit Enemy_1 by Player_0", "collided shot0 Enemy_1",
    };
    EXPECT_EQ(world.log, expected);
}

// A monster's shot goes through the monster in its way and hits the hero; the hero's own shot
// goes through the hero.
TEST(Projectiles, ShotsTouchOnlyTheOtherSide) {
    ProjectileWorld world;
    auto hero = world.Place({6, 0, 0}, true);
    auto shooter = world.Place({0, 0, 0}, false);
    world.Place({3, 0, 0}, false);
    world.Shoot(*shooter.get(), {0.5f, 1, 0}, {1, 0, 0}, ProjectileId::Beam);
    world.Shoot(*hero.get(), {4, 1, 0}, {1, 0, 0}, ProjectileId::Beam); // starts clear of everyone
    world.engine.StepFrames(40, kStep);
    const std::vector<std::string> expected = {
        "spawned shot0",           "spawned shot1",      "hit Player_0 by Enemy_1",
        "collided shot0 Player_0", "gone shot0 kills 0", "gone shot1 kills 0",
    };
    EXPECT_EQ(world.log, expected);
}

// A water shot pushes along its flight before its damage lands: the target already slides away
// at the knock-back speed when the hit is dealt.
TEST(Projectiles, WaterShotPushesBeforeItHits) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    auto monster = world.Place({3, 0, 0}, false);
    engine::Vector3 velocityAtHit{};
    bool controlledAtHit = false;
    world.bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Keyed(
        &velocityAtHit, "push", [&](ICharacterInstance*, ICharacterInstance* target, engine::Vector3, double) {
            velocityAtHit = target->Velocity();
            controlledAtHit = target->ExternallyControlled();
        }));
    world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::HydroPumpWater);
    world.engine.StepFrames(10, kStep);
    ASSERT_TRUE(controlledAtHit);
    EXPECT_NEAR(velocityAtHit.x, ConfigSkill::GetData<ConfigSkill_HydroPump>()->KnockBackForce, 1e-4);
    EXPECT_NEAR(velocityAtHit.z, 0, 1e-4);
}

// Outside the ACTION state a contact takes the shot away and does nothing else.
TEST(Projectiles, AContactOutsideActionOnlyRemovesTheShot) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    auto monster = world.Place({3, 0, 0}, false);
    world.dungeon->SetCurrentGameplayState(GameplayState::ROOM_COMPLETION);
    world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::SlashShot);
    world.engine.StepFrames(10, kStep);
    EXPECT_EQ(world.log, (std::vector<std::string>{"spawned shot0", "gone shot0 kills 0"}));
    EXPECT_EQ(monster->CurrentHp(), 100);
}

// Curved flights: height 0 flies straight at the row's speed; height 2 between two points at the
// same height passes 1 above them at the middle and goes on along the curve past its end; a
// curve that starts where it ends, or a row without speed, waits at its end point.
TEST(Projectiles, CurvedFlights) {
    ProjectileWorld world;
    auto shooter = world.Place({0, 0, -4}, false);

    ProjectileInstance* straight = world.ShootRow(*shooter.get(), ProjectileWorld::Row(10, 2), {0, 1, 0}, {0, 1, 8}, 0);
    EXPECT_FALSE(straight->UsesCurve());
    EXPECT_FALSE(straight->Rigidbody()->isKinematic());
    EXPECT_NEAR(straight->Rigidbody()->velocity().z, 10, 1e-5);
    EXPECT_NEAR(straight->GetForward().z, 1, 1e-5);

    ProjectileInstance* arc = world.ShootRow(*shooter.get(), ProjectileWorld::Row(10, 2), {0, 1, 0}, {8, 1, 0}, 2);
    ProjectileInstance* still = world.ShootRow(*shooter.get(), ProjectileWorld::Row(10, 2), {-3, 1, 0}, {-3, 1, 0}, 2);
    ProjectileInstance* slow = world.ShootRow(*shooter.get(), ProjectileWorld::Row(0, 2), {-6, 1, 0}, {-8, 1, 0}, 2);
    EXPECT_TRUE(arc->UsesCurve());
    EXPECT_TRUE(arc->Rigidbody()->isKinematic());

    world.engine.StepFrames(10, kStep); // 0.4 s of a 0.8 s flight
    engine::Vector3 mid = arc->Transform()->position();
    EXPECT_NEAR(mid.x, 4, 1e-3);
    EXPECT_NEAR(mid.y, 2, 1e-3);
    EXPECT_NEAR(straight->Transform()->position().z, 4, 1e-3);
    EXPECT_EQ(still->Transform()->position(), (engine::Vector3{-3, 1, 0}));
    EXPECT_EQ(slow->Transform()->position(), (engine::Vector3{-6, 1, 0}));

    world.engine.StepFrames(10, kStep);
    EXPECT_NEAR(arc->Transform()->position().x, 8, 1e-3);
    EXPECT_NEAR(arc->Transform()->position().y, 1, 1e-3);
    world.engine.StepFrames(5, kStep); // t = 1.25: not held at the end
    EXPECT_NEAR(arc->Transform()->position().x, 10, 1e-3);
    EXPECT_LT(arc->Transform()->position().y, 1);
}

// The lifetime counts game time: at time scale 0.5 a physics step comes every other frame and
// counts half, so a 0.4 s shot lives 40 frames; it leaves exactly once and goes back to the pool
// cleaned for its next use.
TEST(Projectiles, LifetimeRunsOnScaledTime) {
    ProjectileWorld world;
    auto shooter = world.Place({0, 0, 0}, false);
    engine::Time::SetTimeScale(0.5f);
    ProjectileInstance* p = world.ShootRow(*shooter.get(), ProjectileWorld::Row(1, 0.4f), {0, 1, 2}, {0, 1, 3}, 1);
    world.engine.StepFrames(38, kStep);
    EXPECT_EQ(world.log.size(), 1u);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    world.engine.StepFrames(4, kStep);
    engine::Time::SetTimeScale(1);
    world.engine.StepFrames(5, kStep);
    EXPECT_EQ(world.log, (std::vector<std::string>{"spawned shot0", "gone shot0 kills 0"}));
    EXPECT_TRUE(world.Pooled(p));
    EXPECT_FALSE(p->UsesCurve());
    EXPECT_FALSE(p->Rigidbody()->isKinematic());
    EXPECT_EQ(p->Transform()->localPosition(), engine::Vector3::Zero());
    EXPECT_EQ(world.projectiles->CountFree(), world.projectiles->CountAll());
}

// A shot that needs ground under it leaves as soon as it flies off the strip's edge (z = 5).
TEST(Projectiles, AShotThatNeedsGroundLeavesOverTheEdge) {
    ProjectileWorld world;
    auto shooter = world.Place({0, 0, 0}, false);
    ProjectileDefs::Data row = ProjectileWorld::Row(10, 5);
    row.RequireGroundTouch = true;
    ProjectileInstance* p = world.ShootRow(*shooter.get(), row, {0, 1, 3.2f}, {0, 1, 10}, 0);
    world.engine.StepFrames(5, kStep); // at z = 5.2, last found ground at 4.8
    EXPECT_TRUE(p->gameObject()->activeSelf());
    world.engine.StepFrames(1, kStep);
    EXPECT_TRUE(world.Pooled(p));
}

// The pool holds 64 shots made up front, each on the projectile layer with its trigger sphere
// off and a body without the engine's gravity; the 65th in flight grows it by twice its size.
TEST(Projectiles, PoolIsPrewarmedAndDoubles) {
    ProjectileWorld world;
    ASSERT_TRUE(world.projectiles);
    EXPECT_EQ(world.projectiles->CountAll(), 64);
    auto first = world.projectiles->getObject();
    EXPECT_EQ(first->gameObject()->name().rfind("Projectile_", 0), 0u);
    EXPECT_EQ(first->gameObject()->layer(), App::Layers::PROJECTILES);
    EXPECT_TRUE(world.Pooled(first.get()));
    EXPECT_TRUE(first->SphereCollider()->isTrigger());
    EXPECT_FALSE(first->Rigidbody()->useGravity());
    std::vector<std::shared_ptr<ProjectileInstance>> taken{first};
    for (int i = 0; i < 64; ++i) taken.push_back(world.projectiles->getObject());
    EXPECT_EQ(world.projectiles->CountAll(), 192);
    for (auto& p : taken) world.projectiles->returnObject(p);
}

// Properties come from the table row of the id (by enumeration or number); an id without a row
// gives none, and the launcher then launches nothing and takes nothing from the pool.
TEST(Projectiles, PropertiesComeFromTheTable) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    auto slash = ProjectileSystem::GetProjectileProperties(ProjectileId::SlashShot, 12.5, DamageType::Skill, nullptr);
    ASSERT_TRUE(slash);
    EXPECT_EQ(slash->Type(), ProjectileId::SlashShot);
    EXPECT_EQ(slash->DamagePerHit, 12.5);
    EXPECT_EQ(slash->DamageType, DamageType::Skill);
    const auto row = world.master->GetTable<Projectile>()->GetData(ProjectileId::SlashShot);
    ASSERT_TRUE(row);
    EXPECT_EQ(slash->Radius(), row->Radius);
    EXPECT_EQ(slash->Speed(), row->Speed);
    EXPECT_EQ(slash->DestroyAfterContact(), row->DestroyAfterContact);
    EXPECT_EQ(slash->ProjectileParticleEffectType(), row->ProjectileParticleEffect);
    auto byNumber = ProjectileSystem::GetProjectileProperties(4, 1, DamageType::Ranged, nullptr);
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(byNumber->Type(), ProjectileId::Beam);
    Properties copy(*byNumber);
    EXPECT_EQ(copy.Type(), ProjectileId::Beam);

    EXPECT_FALSE(ProjectileSystem::GetProjectileProperties(ProjectileId::NONE, 1, DamageType::Ranged, nullptr));
    EXPECT_FALSE(ProjectileSystem::GetProjectileProperties(99, 1, DamageType::Ranged, nullptr));
    const int free = world.projectiles->CountFree();
    EXPECT_EQ(world.launcher.LaunchRangedProjectile(*hero.get(), {0, 1, 0}, {5, 1, 0}, 0, ProjectileId::NONE, 10),
              nullptr);
    EXPECT_EQ(world.projectiles->CountFree(), free);
}

// The ranged basic attack through the registered launcher: a monster's curved shot with its
// attack as damage lands on the hero.
TEST(Projectiles, RangedLaunchThroughTheLocator) {
    ProjectileWorld world;
    auto hero = world.Place({4, 0, 0}, true);
    auto monster = world.Place({0, 0, 0}, false);
    IProjectileLauncher* launcher = Binder::ProjectileLauncher();
    ASSERT_NE(launcher, nullptr);
    ProjectileInstance* p = launcher->LaunchRangedProjectile(*monster.get(), {0.5f, 1.5f, 0}, {4, 1.5f, 0}, 1.5f,
                                                             ProjectileId::Dragon_Fire, 10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->OwningCharacter(), monster.get());
    EXPECT_EQ(p->Properties().DamageType, DamageType::Ranged);
    EXPECT_EQ(p->Properties().Skill, nullptr);
    world.engine.StepFrames(30, kStep);
    ASSERT_GE(world.log.size(), 2u);
    EXPECT_EQ(world.log[1], "hit Player_0 by Enemy_1");
    EXPECT_LT(hero->CurrentHp(), 100);
}

// A shooter taken back to its pool ends its shots in flight at once (each leaves once, before
// the pooled character is used again); the character made from the same pooled object next is
// not hit by them, nor the hero in the shooter's name.
TEST(Projectiles, AShooterTakenBackEndsItsShots) {
    ProjectileWorld world;
    auto hero = world.Place({6, 0, 0}, true);
    auto shooter = world.Place({0, 0, 0}, false);
    auto bystander = world.Place({0, 0, 3}, false);
    world.Shoot(*shooter.get(), {0.5f, 1, 0}, {1, 0, 0}, ProjectileId::Beam);
    world.launcher.LaunchRangedProjectile(*shooter.get(), {0.5f, 1.5f, 0}, {6, 1.5f, 0}, 1.5f,
                                          ProjectileId::Dragon_Fire, 10);
    world.Shoot(*bystander.get(), {0.5f, 1, 3}, {1, 0, 0}, ProjectileId::Beam);
    world.engine.StepFrames(1, kStep);
    CharacterInstance* pooled = shooter.get();
    shooter = {};
    CmdDestroyCharacter::ExecuteStatic(pooled);
    EXPECT_EQ(world.log, (std::vector<std::string>{"spawned shot0", "spawned shot1", "spawned shot2",
                                                   "gone shot0 kills 0", "gone shot1 kills 0"}));
    EXPECT_TRUE(world.Pooled(world.shots[0]));
    EXPECT_TRUE(world.Pooled(world.shots[1]));
    EXPECT_EQ(world.room->ActiveProjectiles(), (std::vector<ProjectileInstance*>{world.shots[2]}));

    auto reused = world.Place({8, 0, 0}, false);
    ASSERT_EQ(reused.get(), pooled);
    world.log.clear();
    world.engine.StepFrames(40, kStep);
    EXPECT_EQ(world.log, (std::vector<std::string>{"gone shot2 kills 0"})); // the bystander's own, past the hero
    EXPECT_EQ(hero->CurrentHp(), 100);
}

// A shot whose shooter's memory is gone without word (no event came) holds no dangling owner:
// it reads as ownerless and ends at its next contact without a hit.
TEST(Projectiles, AShotOutlivingItsShootersMemoryEndsWithoutAHit) {
    ProjectileWorld world;
    auto hero = world.Place({3, 0, 0}, true);
    auto shooter = std::make_shared<CharacterInstance>(); // outside every pool and list
    shooter->SetId("Loose");
    ProjectileInstance* shot = world.Shoot(*shooter, {0.5f, 1, 0}, {1, 0, 0}, ProjectileId::Beam);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->OwningCharacter(), shooter.get());
    shooter.reset();
    EXPECT_EQ(shot->OwningCharacter(), nullptr);
    world.engine.StepFrames(3, kStep); // the beam reaches the hero at step 3
    EXPECT_EQ(world.log, (std::vector<std::string>{"spawned shot0", "gone shot0 kills 0"}));
    EXPECT_TRUE(world.Pooled(shot));
    EXPECT_EQ(hero->CurrentHp(), 100);
}

// A skill shot shares its skill instance for the flight: reassigned meanwhile, the old instance
// still makes the hit and is let go when the shot leaves. A skill the shooter does not hold is
// not carried (the shot flies as a plain hit).
TEST(Projectiles, ASkillShotHoldsItsSkillForTheFlight) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    auto monster = world.Place({3, 0, 0}, false);
    auto skill = std::make_shared<SkillInstance>(static_cast<int32_t>(SkillType::SlashShot));
    hero->SetSkillInstance(skill);
    std::weak_ptr<SkillInstance> skillLife = skill;
    ProjectileInstance* shot = world.launcher.LaunchStraightProjectile(
        *hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::Beam, 10, DamageType::Skill, skill.get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Properties().Skill.get(), skill.get());
    hero->SetSkillInstance(std::make_shared<SkillInstance>(static_cast<int32_t>(SkillType::SlashShot)));
    skill.reset();
    EXPECT_FALSE(skillLife.expired());
    world.engine.StepFrames(20, kStep);
    ASSERT_EQ(world.log.size(), 4u);
    EXPECT_EQ(world.log[1], "hit Enemy_1 by Player_0");
    EXPECT_TRUE(skillLife.expired());

    LogCapture logs;
    SkillInstance stranger(static_cast<int32_t>(SkillType::SlashShot));
    ProjectileInstance* plain = world.launcher.LaunchStraightProjectile(
        *hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::Beam, 10, DamageType::Skill, &stranger);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Properties().Skill, nullptr);
    EXPECT_TRUE(logs.Contains("is not one of Player_0's skills"));
}

// A shot destroyed while pooled is never launched: the launcher says so once, the pool drops
// it, and every later launch takes a live one without a word; the pool counts only the shots
// it can still serve.
TEST(Projectiles, ADestroyedPooledShotIsDroppedAndALiveOneFlies) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    std::shared_ptr<ProjectileInstance> broken = world.projectiles->getObject();
    engine::GameObject::DestroyImmediate(broken->gameObject());
    ASSERT_TRUE(broken->IsDestroyed());
    world.projectiles->returnObject(broken); // on top of the pool
    const int all = world.projectiles->CountAll(), free = world.projectiles->CountFree();

    LogCapture logs;
    for (int launch = 0; launch < 2; ++launch) {
        ProjectileInstance* shot = world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::Beam);
        ASSERT_NE(shot, nullptr);
        EXPECT_NE(shot, broken.get());
        EXPECT_TRUE(shot->IsLaunched());
    }
    EXPECT_TRUE(logs.Contains("handed out 1 destroyed projectile(s)"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(world.projectiles->CountAll(), all - 1);
    EXPECT_EQ(world.projectiles->CountFree(), free - 3);
    world.projectiles->forceReturnAll();
    EXPECT_EQ(world.projectiles->CountFree(), world.projectiles->CountAll());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

// A shot hears of its shooters' end on the bus it subscribed to, and leaves that same bus when
// its scene object ends, even after the registered bus has been replaced; launched again under
// the new bus, it moves over to that one.
TEST(Projectiles, AShotLeavesTheBusItSubscribedTo) {
    for (const bool relaunched : {false, true}) {
        SCOPED_TRACE(relaunched ? "launched again under the new bus" : "ended under the new bus");
        ProjectileWorld world;
        auto hero = world.Place({0, 0, 0}, true);
        EventBus* first = world.bus;
        const size_t heard = first->OnCharacterPreDestroyed.Count();
        ProjectileInstance* shot = world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::Beam);
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(first->OnCharacterPreDestroyed.Count(), heard + 1);

        EventBus* second = engine::GameObject::Create("NextBus")->AddComponent<EventBus>();
        Binder::SetEventBus(second);
        shot->destroy();
        if (relaunched) {
            ASSERT_EQ(world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::Beam), shot);
            EXPECT_EQ(first->OnCharacterPreDestroyed.Count(), heard);
            EXPECT_EQ(second->OnCharacterPreDestroyed.Count(), 1u);
            second->CharacterPreDestroyed(hero.get());
            EXPECT_FALSE(shot->IsLaunched());
        }
        engine::GameObject::DestroyImmediate(shot->gameObject());
        EXPECT_EQ(first->OnCharacterPreDestroyed.Count(), heard);
        EXPECT_EQ(second->OnCharacterPreDestroyed.Count(), 0u);
        Binder::SetEventBus(first);
        engine::GameObject::DestroyImmediate(second->gameObject());
    }
}

// A bus marked destroyed raises on until its memory goes: a shot ended meanwhile still leaves it.
TEST(Projectiles, AShotLeavesABusMarkedDestroyed) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    EventBus* doomed = engine::GameObject::Create("DoomedBus")->AddComponent<EventBus>();
    Binder::SetEventBus(doomed);
    ProjectileInstance* shot = world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::Beam);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(doomed->OnCharacterPreDestroyed.Count(), 1u);
    const auto held = doomed->shared_from_this(); // as a caller still raising on it would
    engine::GameObject::DestroyImmediate(doomed->gameObject());
    ASSERT_TRUE(doomed->IsDestroyed());
    engine::GameObject::DestroyImmediate(shot->gameObject());
    EXPECT_EQ(doomed->OnCharacterPreDestroyed.Count(), 0u);
    Binder::SetEventBus(world.bus);
}

// A breakable object on the other side's tag is hit by a shot as by no skill (a stopping shot
// then leaves); a boost box, tagged as such, is passed through like everything off that side.
TEST(Projectiles, ShotsBreakWhatStandsOnTheOtherSide) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    std::vector<std::string> broken;
    auto breakable = [&](const std::string& name, engine::Vector3 at, std::string_view tag) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag(std::string(tag));
        object->transform()->SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        object->AddComponent<DestructiblePhysicsBody>()->Hit = [&broken, name](SkillType from) {
            broken.push_back(name + " " + std::string(SkillTypeName(from)));
        };
    };
    breakable("Box", {2, 1, 0}, App::Tags::DUNGEON_BOOST);
    breakable("Crate", {4, 1, 0}, App::Tags::TORVA_ENEMY);
    world.Shoot(*hero.get(), {0.5f, 1, 0}, {1, 0, 0}, ProjectileId::Beam);
    world.engine.StepFrames(20, kStep);
    EXPECT_EQ(broken, std::vector<std::string>{"Crate NONE"});
    EXPECT_EQ(world.log, (std::vector<std::string>{"spawned shot0", "collided shot0 Crate", "gone shot0 kills 0"}));
}

// The rows come from the master registered at the time of the call, also after another master
// has been asked (and dropped) before.
TEST(Projectiles, PropertiesFollowTheRegisteredMaster) {
    ProjectileWorld world;
    const float sampleSpeed =
        ProjectileSystem::GetProjectileProperties(ProjectileId::Beam, 1, DamageType::Ranged, nullptr)->Speed();
    for (float speed : {3.0f, 5.0f}) {
        auto other = std::make_shared<Master>(nullptr);
        auto row = std::make_shared<ProjectileDefs::Data>(ProjectileWorld::Row(speed, 1));
        other->GetTable<Projectile>()->Import({row});
        Binder::SetMaster(other);
        auto properties = ProjectileSystem::GetProjectileProperties(ProjectileId::Beam, 1, DamageType::Ranged, nullptr);
        ASSERT_TRUE(properties);
        EXPECT_EQ(properties->Speed(), speed);
    }
    Binder::SetMaster(world.master);
    EXPECT_EQ(ProjectileSystem::GetProjectileProperties(ProjectileId::Beam, 1, DamageType::Ranged, nullptr)->Speed(),
              sampleSpeed);
}

// The floor's end kills every monster at once with their shots in the air: the death system's
// next step takes the shooters back and their shots with them, before any lands on the hero.
TEST(Projectiles, AFloorsEndTakesTheMonstersShotsWithThem) {
    struct World : sim_test::LifeSystemsWorld {
        World() {
            BuildRoom(kStrip);
            auto run = SimulationSystemFactory().CreateProjectilePool(
                RunPoolSettings{App::Layers::PROJECTILES, 64, ObjectPoolExpansionMethod::DOUBLE, true});
            projectiles = run.pool;
            generic = run.generic;
            Binder::SetProjectilePool(run.pool);
            dungeon->SetCurrentGameplayState(GameplayState::ACTION);
            bus->SubscribeProjectilePreDestroy(Events::ProjectilePreDestroy::Keyed(
                &log, "gone",
                [this](ProjectileInstance* p) { Note("shot gone, shooter " + Name(p->OwningCharacter())); }));
        }
        ~World() {
            generic->forceReturnAll();
            projectiles->destroy();
        }
        std::shared_ptr<IObjectPool<ProjectileInstance>> projectiles;
        std::shared_ptr<IGenericObjectPool> generic;
    } world;
    auto hero = world.Spawn({8, 0, 0}, true);
    hero->PhysicsBody()->gameObject()->SetTag(std::string(App::Tags::TORVA_PLAYER));
    auto shooter = world.Spawn({0, 0, 0});
    ProjectileLauncher launcher;
    ProjectileInstance* shot = launcher.LaunchRangedProjectile(*shooter.get(), {0.5f, 1.5f, 0}, {8, 1.5f, 0}, 1.5f,
                                                               ProjectileId::Dragon_Fire, 10);
    ASSERT_NE(shot, nullptr);
    const double hp = hero->CurrentHp();
    world.engine.StepFrames(2, kStep);
    world.Take();
    world.death->killAllNonPersistentCharacters(true);
    world.engine.StepFrames(60, kStep);
    // The shot hears of its shooter's end after the world's own log did, while the shooter is there.
    EXPECT_EQ(world.Take(),
              (std::vector<std::string>{"killed Enemy_1 by none", "destroyed Enemy_1", "shot gone, shooter Enemy_1"}));
    EXPECT_EQ(hero->CurrentHp(), hp);
    EXPECT_FALSE(shot->IsLaunched());
    EXPECT_FALSE(shot->gameObject()->activeSelf());
}

// The room's clean-up ends every shot in flight, last first, each once, and gives it back.
TEST(Projectiles, TheRoomCleanUpEndsTheShotsInFlight) {
    ProjectileWorld world;
    auto hero = world.Place({0, 0, 0}, true);
    auto monster = world.Place({0, 0, 4}, false);
    world.Shoot(*hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::SlashShot);
    world.launcher.LaunchRangedProjectile(*monster.get(), {0, 1.5f, 4}, {0, 1.5f, 0}, 1.5f, ProjectileId::Dragon_Fire,
                                          10);
    world.engine.StepFrames(2, kStep);
    world.room->destroyAllProjectiles();
    EXPECT_EQ(world.log,
              (std::vector<std::string>{"spawned shot0", "spawned shot1", "gone shot1 kills 0", "gone shot0 kills 0"}));
    EXPECT_TRUE(world.room->ActiveProjectiles().empty());
    for (auto* shot : world.shots) EXPECT_TRUE(world.Pooled(shot));
    world.engine.StepFrames(40, kStep);
    EXPECT_EQ(world.log.size(), 4u);
}
