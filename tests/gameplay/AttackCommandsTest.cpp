/*
 * Runs the melee, ranged, stop, box-hitting and push commands in a small combat scene and checks
 * their effects frame by frame. A command takes its first step inside the call that starts it, so
 * some results are checked before the engine moves; the rest appear as the tests step it by 0.04
 * s. Bus handlers append each attack event, stamped with its frame, to one shared vector, which
 * the tests compare along with hit points and the attacker's routine handle. The box and ranged
 * fixtures build on the melee one, while the push tests use the bare scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/Transform.h"
#include "gameplay/CombatScene.h"
#include "gameplay/systems/DestructiblePhysicsBody.h"
#include "app/config/ConfigGameplay.h"
#include "gameplay/systems/IProjectileLauncher.h"
#include "gameplay/commands/combat/CmdAttackMelee.h"
#include "gameplay/commands/combat/CmdAttackRanged.h"
#include "gameplay/commands/combat/CmdHitDestructibles.h"
#include "gameplay/commands/combat/CmdPushCharacter.h"
#include "gameplay/commands/combat/CmdStopAttack.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

int64_t Frame() { return engine::Engine::Current()->Time().frameCount; }

// A hero with two attacks per second whose blow lands at a quarter of the attack, next to a
// monster it targets. One frame is one physics step of 0.04 s, so the blow lands in the fourth
// step after the frame after the start (0.125 s) and the attack ends ten steps later (0.375 s).
struct MeleeAttack : ::testing::Test, CombatScene {
    // Both constants count from the frame in which the attack starts. 0.125 / 0.04 = 3.125 rounds
    // up to 4 steps, plus the starting frame gives 5; 0.375 / 0.04 = 9.375 rounds up to 10, giving
    // 15. A test that starts later must add its own start frame.
    static constexpr int64_t kContactFrame = 1 + 4;
    static constexpr int64_t kEndFrame = kContactFrame + 10;

    MeleeAttack() {
        hero->attack = 100;
        hero->attackRange = 1;
        hero->attacksPerSecond = 2;
        // Two attacks per second make one attack 0.5 s long, and a quarter of that is the 0.125 s
        // wait before the blow.
        hero->prototype->AttackContactTimeNormalized = 0.25f;
        hero->target = monster.get();
        KillAtZeroHitPoints();
        // Scripted draws keep the damage repeatable: a blow with attack 100 takes 107 hit points
        // wherever these tests measure it.
        random->Ints({5, 5, 5, 5});
        bus->SubscribeCharacterMeleeAttackStarted(Events::CharacterMeleeAttackStarted::Keyed(
            &events, "started",
            [this](ICharacterInstance* a, ICharacterInstance* t) { Record("started " + a->Id() + ">" + t->Id()); }));
        bus->SubscribeCharacterMeleeAttackContact(Events::CharacterMeleeAttackContact::Keyed(
            &events, "contact", [this](ICharacterInstance* a, engine::Vector3 at) {
                // The cast drops the fraction, so a contact at z 1.4 is recorded as "z1".
                Record("contact " + a->Id() + " z" + std::to_string(int(at.z)));
            }));
        bus->SubscribeCharacterMeleeAttackEnded(Events::CharacterMeleeAttackEnded::Keyed(
            &events, "ended", [this](ICharacterInstance* a, ICharacterInstance*, engine::Vector3, int kills) {
                Record("ended " + a->Id() + " kills " + std::to_string(kills));
            }));
    }
    // The frame suffix lets one string comparison check the order, the content and the timing of
    // events.
    void Record(const std::string& what) { events.push_back(what + " @" + std::to_string(Frame())); }
    // As the AI starts it: the handle kept in the attacker's AttackRoutine.
    void Attack(Fighter& attacker, Fighter& target) {
        // The first step has already run when the handle is assigned, so the started event carries
        // the frame of this call. Tests that look at attackRoutine afterwards rely on this
        // assignment.
        attacker->attackRoutine = Binder::CommandProcessor()->executeCharacterSpecific(
            attacker.get(), std::make_shared<CmdAttackMelee>(attacker.get(), target.get()), 0);
    }
    // Takes an absolute frame number, not a number of steps; a frame already reached steps
    // nothing.
    void RunTo(int64_t frame) {
        while (Frame() < frame) engine.Step(0.04);
    }
};

TEST_F(MeleeAttack, LandsAtTheContactFractionAndEndsAfterTheRestOfTheAttack) {
    Attack(hero, monster);
    EXPECT_TRUE(hero->attackRoutine.IsRunning());
    // One attack at two per second: 1 / 2 = 0.5 s, set as soon as the attack starts.
    EXPECT_FLOAT_EQ(hero->attackCooldownTimer, 0.5f);
    monster->SetPosition({0, 0, 1.4f}); // the contact point is where the target is one frame later
    // Stopping one frame short, at frame 4, shows that no damage is dealt before the contact at
    // frame 5.
    RunTo(kContactFrame - 1);
    EXPECT_EQ(monster->hp, 1000);
    RunTo(kEndFrame);
    EXPECT_EQ(events,
              (std::vector<std::string>{"started Hero>Monster @0", "contact Hero z1 @5", "ended Hero kills 0 @15"}));
    EXPECT_EQ(monster->hp, 1000 - 107);
    EXPECT_FALSE(hero->attackRoutine.HasValue()) << "the attack clears its own handle";
}

TEST_F(MeleeAttack, ChangesDuringTheContactWaitMissSilentlyButTheAttackStillEnds) {
    struct Case {
        const char* name;
        std::function<void(MeleeAttack&)> change;
    };
    // Each change breaks a different condition that is tested again at the moment of contact. A
    // distance of 2 is out of reach with range 1, whereas 1.4 was still hit in the test above.
    const std::vector<Case> cases{
        {"target out of range",
         [](MeleeAttack& t) {
             t.monster->SetPosition({0, 0, 2});
         }},
        {"target killed by someone else", [](MeleeAttack& t) { t.monster->dead = true; }},
        {"attacker turned to another target", [](MeleeAttack& t) { t.hero->target = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The cases share one scene, so whatever an earlier case changed has to be put back before
        // the next attack.
        monster->SetPosition({0, 0, 1});
        monster->dead = false;
        monster->hp = 1000;
        hero->target = monster.get();
        // Frames keep counting across the cases: the first starts at 0 and ends at 15, so the
        // second starts at 15 and ends at 30.
        const int64_t start = Frame();
        Attack(hero, monster);
        // Two frames in, the attack is under way and the blow is still three frames off.
        RunTo(start + 2);
        c.change(*this);
        RunTo(start + kEndFrame);
        // Just the started and ended events, with no contact between them. The assertion stops the
        // test here, so events[1] is not read from a shorter vector.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1], "ended Hero kills 0 @" + std::to_string(start + kEndFrame));
        EXPECT_EQ(monster->hp, 1000);
        EXPECT_FALSE(hero->attackRoutine.HasValue());
    }
}

TEST_F(MeleeAttack, DoesNothingAtAllWhenItCannotStart) {
    struct Case {
        const char* name;
        std::function<void(MeleeAttack&)> setUp;
    };
    const std::vector<Case> cases{
        {"target beyond range plus radius",
         [](MeleeAttack& t) {
             t.monster->SetPosition({0, 0, 1.6f});
         }},
        {"target dead", [](MeleeAttack& t) { t.monster->dead = true; }},
        {"target cleaned up", [](MeleeAttack& t) { t.monster->id = "CLEANED_UP"; }},
        {"attacker dead", [](MeleeAttack& t) { t.hero->dead = true; }},
        {"attacker already attacking",
         [](MeleeAttack& t) {
             // An endless routine on the hero's body stands in for an attack in progress. The
             // lambda captures nothing, which matters because the closure is a temporary and is
             // gone while the coroutine still runs.
             t.hero->attackRoutine = t.hero->GetPhysicsBody()->StartRoutine([]() -> engine::Routine {
                 for (;;) co_await engine::NextFrame{};
             }());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeleeAttack& t = *this;
        c.setUp(t);
        // The handle stays in a local instead of going through Attack(), which would overwrite the
        // attackRoutine that the last case has just set up.
        const engine::RoutineHandle attack = Binder::CommandProcessor()->executeCharacterSpecific(
            hero.get(), std::make_shared<CmdAttackMelee>(hero.get(), monster.get()), 0);
        EXPECT_FALSE(attack.IsRunning()) << "it ends inside its first step";
        // Running a whole attack's length also catches a blow or an event that would arrive late.
        RunTo(Frame() + kEndFrame);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(hero->attackCooldownTimer, 0) << "the attack timer is not reset";
        EXPECT_EQ(monster->hp, 1000);
        // Back to a fighting pair.
        hero->GetPhysicsBody()->StopAllRoutines();
        // The handle is cleared separately, after the body's routines are stopped, so that the
        // hero no longer counts as attacking.
        hero->attackRoutine.Clear();
        monster->SetPosition({0, 0, 1});
        monster->dead = hero->dead = false;
        monster->id = "Monster";
    }
}

TEST_F(MeleeAttack, AKillingBlowWithTwoCleaveKillsCountsThree) {
    Fighter second("Second"), third("Third");
    for (Fighter* f : {&second, &third}) {
        Join(*f);
        // With 10 hit points each, the neighbours die from a cleave share far smaller than the
        // full blow.
        f->get()->hp = 10;
        f->get()->SetPosition({0.5f, 0, 0.5f});
    }
    monster->hp = 10;
    hero->cleave = 0.5;
    Attack(hero, monster);
    RunTo(kEndFrame);
    // The count includes the main target: Monster plus Second and Third makes 3.
    EXPECT_EQ(events.back(), "ended Hero kills 3 @15");
    EXPECT_TRUE(monster->IsDead() && second->IsDead() && third->IsDead());
}

TEST_F(MeleeAttack, AStoppedAttackRaisesNoEndedEvent) {
    Attack(hero, monster);
    RunTo(3);
    // Frame 3 lies inside the contact wait, so stopping has to cancel both the pending blow and
    // the ended event. Running on to frame 15 proves that neither comes later.
    CmdStopAttack::ExecuteStatic(hero.get());
    EXPECT_FALSE(hero->attackRoutine.HasValue());
    RunTo(kEndFrame);
    EXPECT_EQ(events, std::vector<std::string>{"started Hero>Monster @0"});
    EXPECT_EQ(monster->hp, 1000);
}

// The pooled target object came back as another character during the contact wait: no blow,
// and the attacker is released at once, so that the AI can give it its next attack.
TEST_F(MeleeAttack, AReusedTargetObjectEndsTheAttackAndFreesTheAttacker) {
    Attack(hero, monster);
    RunTo(2);
    // The pointer stays the same and only the id changes, so the attack has to compare ids to
    // notice the swap.
    monster->id = "Monster#2";
    RunTo(kContactFrame);
    EXPECT_EQ(events, std::vector<std::string>{"started Hero>Monster @0"});
    EXPECT_FALSE(hero->attackRoutine.HasValue());
    EXPECT_EQ(monster->hp, 1000);

    events.clear();
    Attack(hero, monster);
    EXPECT_TRUE(hero->attackRoutine.IsRunning());
    // The second attack starts at frame 5 and so ends at 5 + 15 = 20. It hits the object under its
    // new id, as that id was current when the attack began.
    RunTo(kContactFrame + kEndFrame);
    EXPECT_EQ(events.back(), "ended Hero kills 0 @" + std::to_string(kContactFrame + kEndFrame));
    EXPECT_EQ(monster->hp, 1000 - 107);
}

TEST_F(MeleeAttack, AnAttackerThatDiesDuringTheWaitEndsWithoutAnEvent) {
    Attack(hero, monster);
    RunTo(2);
    hero->dead = true;
    RunTo(kEndFrame);
    // The single event is the started one: a dead attacker gives neither a contact nor an ended
    // event.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(monster->hp, 1000);
}

// Boost boxes on their own layer around the origin.
struct Boxes : MeleeAttack {
    int layer = 9;
    std::vector<std::string> broken;
    Boxes() {
        // Bit 9 alone, so a box on layer 0 is filtered out however close it stands.
        App::Layers::DestructibleLayerMask = 1 << layer;
        Box("near", {0, 0, 2.2f});
        Box("far", {0, 0, 2.9f});
        Box("plain", {0, 0, 1}, false);
    }
    // The mask is global and outlives the fixture, so the one-layer value must not carry over into
    // later tests.
    ~Boxes() override { App::Layers::DestructibleLayerMask = -1; }
    // Every box gets the same collider and body, destructible or not; the layer is the only
    // difference. "plain" at distance 1 is nearer than the other two, so its absence from the
    // results shows that the mask is applied.
    void Box(const std::string& name, engine::Vector3 at, bool destructible = true) {
        engine::GameObject* box = engine::GameObject::Create(name);
        box->SetLayer(destructible ? layer : 0);
        box->transform()->SetPosition(at);
        box->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        auto* body = box->AddComponent<DestructiblePhysicsBody>();
        // The name is captured by copy because the parameter is a reference that may be gone when
        // the hit arrives.
        body->Hit = [this, name](SkillType from) { broken.push_back(name + " " + std::string(SkillTypeName(from))); };
    }
};

TEST_F(Boxes, AHerosMeleeAttackBreaksTheBoxesAroundItAMonstersNone) {
    monster->target = hero.get();
    monster->attackRange = 1;
    Attack(monster, hero);
    // No frame is stepped between the attack and this check or the next one: boxes break in the
    // command's first step, not at the contact.
    EXPECT_TRUE(broken.empty());
    Attack(hero, monster);
    EXPECT_EQ(broken, std::vector<std::string>{"near NONE"});

    broken.clear();
    // A sphere at z 3 with radius 0.5 reaches down to 2.5. The far box at 2.9 lies inside it,
    // while the near one ends at 2.2 + 0.1 = 2.3.
    CmdHitDestructibles::ExecuteStatic(hero.get(), {0, 0, 3}, 0.5f, SkillType::Whirlwind);
    EXPECT_EQ(broken, std::vector<std::string>{"far Whirlwind"});
}

// Takes the place of the real launcher and keeps the arguments and frame of each launch. It
// creates no projectile and returns null, so the launched event must not depend on having one.
class RecordingLauncher final : public IProjectileLauncher {
public:
    struct Launch {
        ICharacterInstance* owner;
        engine::Vector3 spawnPoint, targetPoint;
        float curveHeight;
        ProjectileId id;
        double damage;
        int64_t frame;
    };
    ProjectileInstance* LaunchRangedProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                               engine::Vector3 targetPoint, float curveHeight, ProjectileId id,
                                               double damage) override {
        launches.push_back({&owner, spawnPoint, targetPoint, curveHeight, id, damage, Frame()});
        return nullptr;
    }
    std::vector<Launch> launches;
};

struct RangedAttack : MeleeAttack {
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::vector<int64_t> ended;
    // Here the monster is the shooter. Its 0.5 attacks per second give a cooldown of 1 / 0.5 = 2
    // s.
    RangedAttack() {
        Binder::SetProjectileLauncher(launcher);
        monster->attack = 40;
        monster->attacksPerSecond = 0.5f;
        monster->SetPosition({0, 0, 8});
        bus->SubscribeCharacterRangedAttackStarted(Events::CharacterRangedAttackStarted::Keyed(
            &events, "ranged", [this](ICharacterInstance* a, engine::Vector3 at) {
                Record("ranged " + a->Id() + " x" + std::to_string(int(at.x)));
            }));
        bus->SubscribeCharacterRangedAttackEnded(Events::CharacterRangedAttackEnded::Keyed(
            &events, "launched", [this](ICharacterInstance* a, engine::Vector3 at, ProjectileInstance*) {
                // Pins the order at the end of the attack: the event goes out first, then the
                // handle is cleared. A handler that looks at the handle still finds the attack
                // there.
                EXPECT_TRUE(a->AttackRoutine().HasValue()) << "the handle is cleared after the event";
                Record("launched " + a->Id() + " x" + std::to_string(int(at.x)));
            }));
    }
    void Shoot(engine::Vector3 at) {
        monster->attackRoutine = Binder::CommandProcessor()->executeCharacterSpecific(
            monster.get(), std::make_shared<CmdAttackRanged>(monster.get(), at), 0);
    }
};

TEST_F(RangedAttack, LaunchesTheAttackersProjectileAfterTheBuildUpAndFreesTheAttacker) {
    Shoot({3, 0, 0});
    EXPECT_FLOAT_EQ(monster->attackCooldownTimer, 2.0f) << "the cooldown is the attack timer alone";
    // The build-up is 0.2 s, or 0.2 / 0.04 = 5 steps, so nothing may have been launched by frame
    // 4.
    RunTo(4);
    EXPECT_TRUE(launcher->launches.empty());
    RunTo(8);
    ASSERT_EQ(launcher->launches.size(), 1u);
    const RecordingLauncher::Launch& launch = launcher->launches[0];
    // The spawn point is computed from the monster's transform after the launch, which matches
    // only while the monster stays where it was.
    const auto expected = App::ConfigGameplay::GetRangedCharacterProjectileSetup(
        *monster->GetPhysicsBody()->transform(), std::nullopt, false, {3, 0, 0});
    EXPECT_EQ(launch.owner, monster.get());
    EXPECT_EQ(launch.spawnPoint, expected.spawnPoint);
    // The shot was aimed at y 0, but the launch has the target point raised to 1.5.
    EXPECT_EQ(launch.targetPoint, (engine::Vector3{3, 1.5f, 0}));
    EXPECT_EQ(launch.curveHeight, 0);
    EXPECT_EQ(launch.damage, 40);
    EXPECT_GE(launch.frame, 5) << "0.2 s of physics steps";
    // The exact launch frame is left open from 5 to 8; the event only has to carry the same frame
    // as the launch.
    EXPECT_EQ(events, (std::vector<std::string>{"ranged Monster x3 @0",
                                                "launched Monster x3 @" + std::to_string(launch.frame)}));
    EXPECT_FALSE(monster->attackRoutine.HasValue());
}

TEST_F(RangedAttack, AnAttackerThatDiedMeanwhileLaunchesNothingAndSaysSo) {
    LogCapture log;
    Shoot({3, 0, 0});
    RunTo(2);
    // Death at frame 2 falls within the build-up. The started event is already out, so it stays
    // the only one, and the log line is the sole trace of the lost shot.
    monster->dead = true;
    RunTo(8);
    EXPECT_TRUE(launcher->launches.empty());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(log.Contains("Monster died during the ranged attack"));
}

struct Push : ::testing::Test, CombatScene {
    // The handle is dropped; the tests follow the push through externallyControlled alone.
    void Start(engine::Vector3 velocity) {
        Binder::CommandProcessor()->executeCharacterSpecific(
            monster.get(), std::make_shared<CmdPushCharacter>(monster.get(), velocity), 0);
    }
};

// Speeds 10, 6.8, 4.62, 3.14, 2.14, 1.45 over six steps; 0.99 ends it.
TEST_F(Push, TheDefaultKnockBackHoldsTheCharacterForSixPhysicsSteps) {
    Start({0, 0, 10});
    EXPECT_TRUE(monster->externallyControlled);
    // The character is still held after five steps and released by the sixth, which brackets the
    // end of the push exactly.
    engine.StepFrames(5, 0.04);
    EXPECT_TRUE(monster->externallyControlled);
    engine.StepFrames(1, 0.04);
    EXPECT_FALSE(monster->externallyControlled);
}

TEST_F(Push, ASlowPushEndsAtOnceAndDeadOrInvulnerableCharactersAreNotPushed) {
    // Set beforehand so that the false below proves the command cleared the flag. The speed of 0.8
    // is already under the 0.99 at which the default push stops.
    monster->externallyControlled = true;
    Start({0.8f, 0, 0});
    EXPECT_FALSE(monster->externallyControlled) << "control is handed back even for a push that never moved";

    // The flag is false at this point, so finding it false again means that the push never took
    // control. Dead is reset before invulnerable is set, so each condition is tested alone.
    monster->dead = true;
    Start({0, 0, 10});
    EXPECT_FALSE(monster->externallyControlled);
    monster->dead = false;
    monster->invulnerable = true;
    Start({0, 0, 10});
    EXPECT_FALSE(monster->externallyControlled);
}

} // namespace
