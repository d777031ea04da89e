/*
 * Runs the computer-controlled characters on the frame loop of a small authored room and checks
 * what they target, where they walk and when they attack. AiWorld builds the room, starts the AI
 * context and looks the behaviour system up through the binder. Monsters join by a spawn event,
 * while heroes get their behaviour when gameplay starts. Schedule, pursuit and attack tests then
 * step frames so that the system drives the thinking; most of the targeting tests construct a
 * behaviour themselves and call its update once per decision. Distances and positions in the tests
 * are chosen to lie just on one side of a limit, so moving a character can change which rule is
 * being tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/Time.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/pathfinding/PathRequester.h"
#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "gameplay/commands/characters/CmdSpawnCharacter.h"
#include "simulation/movement/PathPlanner.h"
#include "simulation/movement/PathfindingSystem.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/ai/AiBehaviourSystem.h"
#include "simulation/ai/AiViewContext.h"
#include "simulation/ai/Binder.h"
#include "simulation/ai/HeroTargetingAiBehaviour.h"
#include "simulation/ai/IdleUntilWithinAggroDistanceAiBeheaviour.h"
#include "simulation/ai/MonsterTargetingAiBehaviour.h"

using namespace GameLogic;
using AiView::AiBehaviourSystem;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

// A 30 x 30 floor with a unit grid (node centres at .5); a wall along z = 5..6 with one gap, the
// node at (0.5, 5.5).
std::string WalledRoom(float wallZ = 5.0f) {
    // wallZ is the near edge and the boxes are 1 deep, so their centre lies half a unit further: 5
    // gives 5.5 and a wall from 5 to 6. In x the boxes cover -15 to 0 and 1 to 15, which leaves
    // the opening from 0 to 1.
    const std::string z = std::to_string(wallZ + 0.5f);
    return R"({
      "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 30, "y": 30}}],
      "Obstacles": [
        {"Center": {"x": -7.5, "y": 1, "z": )" +
           z + R"(}, "Size": {"x": 15, "y": 2, "z": 1}},
        {"Center": {"x": 8, "y": 1, "z": )" +
           z + R"(}, "Size": {"x": 14, "y": 2, "z": 1}}
      ],
      "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": -10}}],
      "NavigationGrid": {"Origin": {"x": -15, "y": 0, "z": -15}, "Width": 30, "Depth": 30, "NodeSize": 1}
    })";
}

// Drops the height before a velocity is normalized, so a vertical part cannot shorten the ground
// components that the direction checks compare.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

// The run's logic systems the AI leans on (occupancy tags) and the AI context, on the real frame
// loop in an authored room; characters join through the spawn event as the spawn command sends it.
struct AiWorld : SimWorld {
    // The room has to exist before the systems that work in it, and the state is set to ACTION
    // because characters do not think in the other states tested below. A test that needs another
    // state sets it after construction.
    explicit AiWorld(const std::string& level = WalledRoom()) {
        BuildRoom(level);
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
        engine::GameObject::Create("PathfindingSystem")->AddComponent<PathfindingSystem>();
        context = SimulationSystemFactory::AiContextFactory()();
        context->gameObject()->SetActive(true);
        context->StartRoutine(context->initialize(true));
        // The context initializes in a routine, so it gets two frames before the binder is asked.
        // If no system of the expected type is registered by then, the cast leaves ai null, which
        // the lifecycle test asserts against.
        engine.StepFrames(2, kStep);
        ai = dynamic_cast<AiBehaviourSystem*>(AiView::Binder::AiBehaviourSystem());
    }
    // Sends no spawn event, unlike Monster. A hero made here has no behaviour until StartGameplay,
    // so a test that leaves that call out gets a hero that serves purely as a target or is driven
    // by a behaviour the test builds itself.
    Spawned Hero(engine::Vector3 at, AiBehaviourType type = AiBehaviourType::HeroMelee) {
        Spawned s = Spawn(at, true);
        s->PhysicsBody()->PathRequester()->SetTraversableTags(CmdSpawnCharacter::PLAYER_TRAVERSABLE_TAGS);
        s.parameter->meleeAiType = type;
        return s;
    }
    // The type goes into the ranged or the melee field of the parameter. A ranged monster also
    // needs a projectile id, here the beam. With None the spawn event is still sent, but no
    // behaviour results.
    Spawned Monster(engine::Vector3 at, AiBehaviourType type = AiBehaviourType::MonsterMelee) {
        Spawned s = Spawn(at, false);
        s->PhysicsBody()->PathRequester()->SetTraversableTags(CmdSpawnCharacter::ENEMY_TRAVERSABLE_TAGS);
        if (type == AiBehaviourType::MonsterRanged) {
            s.parameter->rangedProjectileId = ProjectileId::Beam;
            s.parameter->rangedAiType = type;
        } else {
            s.parameter->meleeAiType = type;
        }
        // Has to come last: the behaviour is chosen from the parameter when this event arrives, so
        // a type written afterwards would come too late for it.
        bus->CharacterSpawned(s.get());
        return s;
    }
    void StartGameplay() { bus->GameplayStarted(dungeon.get()); }
    void Frames(int n) { engine.StepFrames(n, kStep); }
    // Asks before each frame and once more after the last one. A condition that already holds
    // costs no frame, and one that becomes true in the final frame still counts: a limit of 20
    // means at most 20 frames and 21 checks.
    template <class F> bool FramesUntil(int limit, F&& done) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    App::Context* context = nullptr;
    AiBehaviourSystem* ai = nullptr;
};

} // namespace

// Follows one behaviour of each kind through its life: a monster's starts with the spawn event and
// ends with its destruction, a hero's starts and ends with gameplay.
TEST(AiBehaviourSystemLifecycle, TheContextRegistersTheSystemAndBehavioursFollowSpawnsFloorsAndDestruction) {
    AiWorld world;
    ASSERT_TRUE(world.ai);
    auto hero = world.Hero({0, 0, -5});
    auto monster = world.Monster({3, 0, -5});
    auto idle = world.Monster({6, 0, -5}, AiBehaviourType::None);
    EXPECT_TRUE(world.ai->BehaviourOf(monster.get()));
    EXPECT_FALSE(world.ai->BehaviourOf(idle.get())) << "type None gets no behaviour";
    EXPECT_FALSE(world.ai->BehaviourOf(hero.get()));

    world.StartGameplay();
    AiView::AiBehaviour* first = world.ai->BehaviourOf(hero.get());
    ASSERT_TRUE(first);
    // A second start without an end between must not replace the behaviour, so the pointer is
    // compared and not just its presence.
    world.StartGameplay();
    EXPECT_EQ(world.ai->BehaviourOf(hero.get()), first) << "a hero that has one keeps it";
    world.bus->GameplayEnded(world.dungeon.get());
    EXPECT_FALSE(world.ai->BehaviourOf(hero.get()));
    EXPECT_TRUE(world.ai->BehaviourOf(monster.get())) << "only the persistent characters lose theirs at the end";

    // The second call concerns a character that never had a behaviour and must do no harm. The
    // hero's went when gameplay ended, so removing this monster's brings the count to zero.
    world.bus->CharacterPreDestroyed(monster.get());
    world.bus->CharacterPreDestroyed(idle.get());
    EXPECT_EQ(world.ai->BehaviourCount(), 0u);

    // Cleaning up takes the system out of the binder. The check asks the binder because world.ai
    // is a plain pointer that keeps its old value.
    world.context->cleanup();
    EXPECT_EQ(AiView::Binder::AiBehaviourSystem(), nullptr);
}

TEST(AiBehaviourSchedule, ABehaviourThinksOnEverySecondPhysicsStepAndNotAtAllWhileTimeStands) {
    AiWorld world;
    // The two stand 8 apart, inside the aggro distance, so the monster's first think already finds
    // the hero. Otherwise a missing target would not prove that no think took place.
    auto hero = world.Hero({0, 0, -2});
    auto monster = world.Monster({0, 0, -10});
    std::string pattern;
    for (int step = 0; step < 8; ++step) {
        // Clearing the target before each step turns it into a marker: a target present after the
        // step can only have been set during that step.
        monster->SetTargetCharacter(nullptr);
        world.Frames(1);
        pattern += monster->TargetCharacter() ? 'x' : '.';
    }
    // The first update comes in the first step: the start is spread over 5 % to 25 % of the interval.
    EXPECT_EQ(pattern, "x.x.x.x.");

    // Six frames would hold three thinks at normal speed, so a target that stays null shows that
    // the schedule follows scaled time.
    engine::Time::SetTimeScale(0);
    monster->SetTargetCharacter(nullptr);
    world.Frames(6);
    EXPECT_EQ(monster->TargetCharacter(), nullptr);
    // The time scale is global to the process, so it has to be put back or the tests that run
    // after this one would stand still.
    engine::Time::SetTimeScale(1);
}

// A behaviour whose update removes it (its character destroyed on the spot) costs the next one
// nothing: that one still thinks in the same step.
TEST(AiBehaviourSchedule, ABehaviourRemovedByItsOwnUpdateDoesNotSkipTheNext) {
    AiWorld world;
    auto hero = world.Hero({0, 0, -2});
    auto first = world.Monster({1, 0, -10});
    auto second = world.Monster({-1, 0, -10});
    // The handler runs inside the first monster's own update, when that update announces its new
    // target, so the behaviour is removed while the system is still going through its list. The
    // address of first serves only as the key of the subscription.
    world.bus->SubscribeCharacterTargetUpdated(Events::CharacterTargetUpdated::Keyed(
        &first, "destroyed", [&](ICharacterInstance* character, ICharacterInstance*) {
            // Only the first monster triggers the removal, and only while it still has a
            // behaviour, so a further announcement cannot send the destruction event twice.
            if (character == first.get() && world.ai->BehaviourOf(first.get()))
                world.bus->CharacterPreDestroyed(first.get());
        }));
    // One frame is enough because both monsters have their first think in the first step. If the
    // removal shifted the list under the loop, the second monster would still be without a target
    // here.
    world.Frames(1);
    EXPECT_FALSE(world.ai->BehaviourOf(first.get()));
    EXPECT_EQ(second->TargetCharacter(), hero.get());
}

// Each state gets a world of its own, so a velocity or facing left by one case cannot reach the
// next.
TEST(AiBehaviourSchedule, OutsideActionCharactersAreStoppedExceptInTheFirstCeremonyStep) {
    struct Case {
        GameplayState state;
        bool stopped;
    };
    for (const Case& c : {Case{GameplayState::START_CEREMONY_STEP1, false}, Case{GameplayState::WAITING, true},
                          Case{GameplayState::BOSS_START, true}, Case{GameplayState::ROOM_COMPLETION, true}}) {
        AiWorld world;
        world.dungeon->SetCurrentGameplayState(c.state);
        auto monster = world.Monster({0, 0, -10});
        // The velocity is tiny so that the monster hardly moves, yet it differs from zero and so
        // shows whether the system stopped it. The facing is set to +x to see whether stopping
        // changes it.
        monster->SetVelocity({0.001f, 0, 0});
        monster->SetFacing({1, 0, 0});
        world.Frames(3);
        EXPECT_EQ(monster->Velocity() == engine::Vector3::Zero(), c.stopped) << static_cast<int>(c.state);
        if (c.stopped) {
            // Stopping also turns the facing back to where the body points, replacing the +x set
            // above.
            const engine::Vector3 forward = monster->GetForward();
            EXPECT_NEAR(monster->Facing().x, forward.x, 1e-5f);
            EXPECT_NEAR(monster->Facing().z, forward.z, 1e-5f);
        }
        EXPECT_EQ(monster->TargetCharacter(), nullptr);
    }
}

// The hero is 6 away from the monster, well within aggro distance, so without the hold a think
// would give the monster a target. Each case applies exactly one hold.
TEST(AiBehaviourSchedule, DeadStunnedCoolingDownOrExternallyControlledCharactersAreLeftAlone) {
    struct Case {
        const char* name;
        void (*hold)(CharacterInstance&);
    };
    for (const Case& c :
         {Case{"dead", [](CharacterInstance& m) { m.SetIsDead(true); }},
          Case{"stunned", [](CharacterInstance& m) { m.SetStatusAilmentType(StatusAilmentType::Stun); }},
          Case{"cooling down", [](CharacterInstance& m) { m.SetAttackCooldownTimer(1.0f); }},
          Case{"in a skill", [](CharacterInstance& m) { m.SetExternallyControlled(true); }}}) {
        AiWorld world;
        auto hero = world.Hero({0, 0, -4});
        auto monster = world.Monster({0, 0, -10});
        c.hold(*monster.character);
        // Four frames span two scheduled thinks, so the result does not hang on a single skipped
        // one. The cool-down of 1 second has to outlast them.
        world.Frames(4);
        EXPECT_EQ(monster->TargetCharacter(), nullptr) << c.name;
        EXPECT_EQ(monster->Velocity(), engine::Vector3::Zero()) << c.name;
    }

    // The end of a melee attack clears the cool-down at once.
    AiWorld world;
    auto hero = world.Hero({0, 0, -4});
    auto monster = world.Monster({0, 0, -10});
    monster->SetAttackCooldownTimer(1.0f);
    // No frame is stepped between setting the timer and reading it, so the event itself has to
    // clear it; ordinary countdown cannot.
    world.bus->CharacterMeleeAttackEnded(monster.get(), hero.get(), {}, 0);
    EXPECT_EQ(monster->AttackCooldownTimer(), 0.0f);
}

// The gap is the current target's distance minus the newcomer's: 5 - 3.5 = 1.5 keeps the target, 5
// - 2.9 = 2.1 switches. The dead and player cases use a gap of only 0.5, so it is the state of the
// current target that forces the switch there.
TEST(HeroTargeting, TheHeroSwitchesOnlyForADifferenceOfMoreThanTwo) {
    struct Case {
        const char* name;
        float currentDistance;  // along +x from the hero; 0: no current target
        float newcomerDistance; // along -x; 0: nobody else
        bool currentDead;
        bool currentIsPlayer;
        const char* expected; // "current", "newcomer" or "none"
    };
    const Case cases[] = {
        {"keeps at 3.5 against 5", 5.0f, 3.5f, false, false, "current"},
        {"switches at 2.9 against 5", 5.0f, 2.9f, false, false, "newcomer"},
        {"keeps a farther one within 2", 3.0f, 4.9f, false, false, "current"},
        {"switches off a dead target", 5.0f, 4.5f, true, false, "newcomer"},
        {"switches off a player character", 5.0f, 4.5f, false, true, "newcomer"},
        {"takes the nearest without a target", 0.0f, 4.0f, false, false, "newcomer"},
        {"none when nobody is left", 5.0f, 0.0f, true, false, "none"},
    };
    for (const Case& c : cases) {
        AiWorld world;
        auto hero = world.Hero({0, 0, -5});
        SimWorld::Spawned current, newcomer;
        if (c.currentDistance > 0) {
            // A player character comes from Spawn directly, since Monster would put it on the
            // enemy side.
            current = c.currentIsPlayer ? world.Spawn({c.currentDistance, 0, -5}, true)
                                        : world.Monster({c.currentDistance, 0, -5});
            current->SetIsDead(c.currentDead);
            CmdSetCharacterTarget::ExecuteStatic(hero.get(), current.get(), engine::Vector3::Zero());
        }
        if (c.newcomerDistance > 0) newcomer = world.Monster({-c.newcomerDistance, 0, -5});
        // The behaviour is built by hand and updated once. Gameplay is not started and no frame is
        // stepped, so nothing else chooses a target for this hero and the result is that of a
        // single decision.
        AiView::HeroTargetingAiBehaviour targeting(hero.get());
        targeting.update(0.0666666f);
        // The names are turned into strings because comparing two char pointers would compare
        // addresses, not text.
        const CharacterInstance* expected = std::string(c.expected) == "current"    ? current.get()
                                            : std::string(c.expected) == "newcomer" ? newcomer.get()
                                                                                    : nullptr;
        EXPECT_EQ(hero->TargetCharacter(), expected) << c.name;
    }
}

// The wall at z = 5 to 6 separates the hero at 4 from the monster at 7, which is 3 away; the
// visible one is 6 away. Once that one is dead the hidden one is taken, so sight is a preference
// and not a condition.
TEST(HeroTargeting, AnEnemyInSightIsPreferredToANearerOneBehindAWall) {
    AiWorld world;
    auto hero = world.Hero({-3, 0, 4});
    auto behindWall = world.Monster({-3, 0, 7});
    auto inSight = world.Monster({-3, 0, -2});
    AiView::HeroTargetingAiBehaviour targeting(hero.get());
    targeting.update(0.0666666f);
    EXPECT_EQ(hero->TargetCharacter(), inSight.get());
    inSight->SetIsDead(true);
    targeting.update(0.0666666f);
    EXPECT_EQ(hero->TargetCharacter(), behindWall.get());
}

TEST(MonsterAggro, ALoneMonsterWaitsUntilSomeoneComesWithinTenPlusTheirRadiusAndThenNeverIdlesAgain) {
    AiWorld world;
    auto hero = world.Hero({0, 0, -4.1f}, AiBehaviourType::None);
    auto rare = world.Monster({0, 0, -14.5f}); // 10.4 away: outside 10 + 0.3
    // The cast also proves that the behaviour registered for this monster is the aggro gate
    // itself, which gives the test access to Provoked.
    auto* gate = dynamic_cast<AiView::IdleUntilWithinAggroDistanceAiBeheaviour*>(world.ai->BehaviourOf(rare.get()));
    ASSERT_TRUE(gate);
    // Six frames give three thinks, so the monster had several chances to wake and still has not
    // moved.
    world.Frames(6);
    EXPECT_FALSE(gate->Provoked());
    EXPECT_EQ(rare->TargetCharacter(), nullptr);
    EXPECT_EQ(SimWorld::Position(rare.get()).z, -14.5f);

    // The transform is moved directly to cross the limit by a small step: 10.4 was outside 10.3,
    // 10.2 is inside. The two frames that follow contain one think.
    hero->PhysicsBody()->Transform()->SetPosition({0, 0, -4.3f}); // 10.2 away
    world.Frames(2);
    EXPECT_TRUE(gate->Provoked());
    EXPECT_EQ(rare->TargetCharacter(), hero.get());

    hero->PhysicsBody()->Transform()->SetPosition({0, 0, 0});
    // The monster may have walked since it was provoked, so it is put back to make the distance
    // exactly 14.5. That is beyond the aggro limit but within the search distance, which shows
    // that the gate does not close again.
    rare->PhysicsBody()->Transform()->SetPosition({0, 0, -14.5f});
    world.Frames(2);
    EXPECT_TRUE(gate->Provoked());
    EXPECT_EQ(rare->TargetCharacter(), hero.get()) << "14.5 away: still within the search distance of 15";
}

TEST(MonsterAggro, AMonsterFartherThanFifteenFromEveryHeroHasNoTargetAndStandsStill) {
    AiWorld world;
    // The hero is 24 away from the monster, far beyond the search distance.
    auto hero = world.Hero({0, 0, 14}, AiBehaviourType::None);
    auto monster = world.Monster({0, 0, -10});
    // Without a neighbour to open the aggro gate the monster would stand still merely because it
    // is idle, and the search limit would not be tested.
    auto mate = world.Monster({1, 0, -10}); // provokes it
    world.Frames(6);
    EXPECT_EQ(monster->TargetCharacter(), nullptr);
    EXPECT_EQ(monster->Velocity(), engine::Vector3::Zero());
    EXPECT_EQ(SimWorld::Position(monster.get()), (engine::Vector3{0, 0, -10}));
}

// A think that finds the target it has keeps it without a word, unless a manual point is to be
// cleared; a point closer to zero than the command's tolerance counts as none and stays.
TEST(MonsterTargeting, AThinkAnnouncesATargetOnlyWhenTheTargetOrItsPointChanges) {
    struct Case {
        const char* name;
        bool targetBefore;
        engine::Vector3 pointBefore;
        // Number of target events expected for this monster from one update.
        int announcements;
        engine::Vector3 pointAfter;
    };
    const Case cases[] = {
        {"the same target and no point", true, {0, 0, 0}, 0, {0, 0, 0}},
        {"the same target and a point", true, {1, 0, 0}, 1, {0, 0, 0}},
        {"no target before", false, {0, 0, 0}, 1, {0, 0, 0}},
        {"the same target and a negative zero point", true, {-0.0f, 0, -0.0f}, 0, {-0.0f, 0, -0.0f}},
        {"the same target and a point within the tolerance", true, {1e-6f, 0, 0}, 0, {1e-6f, 0, 0}},
    };
    for (const Case& c : cases) {
        AiWorld world;
        auto hero = world.Hero({0, 0, -5}, AiBehaviourType::None);
        auto monster = world.Monster({3, 0, -5});
        // State is set through the plain setters and before the subscription, so only what the
        // update itself announces is counted.
        monster->SetTargetCharacter(c.targetBefore ? hero.get() : nullptr);
        monster->SetManualTargetPos(c.pointBefore);
        int announcements = 0;
        world.bus->SubscribeCharacterTargetUpdated(Events::CharacterTargetUpdated::Keyed(
            &announcements, "count", [&](ICharacterInstance* character, ICharacterInstance*) {
                // Events of other characters pass through the same bus and must not be counted.
                if (character == monster.get()) ++announcements;
            }));
        AiView::MonsterTargetingAiBehaviour targeting(monster.get());
        targeting.update(0.0666666f);
        EXPECT_EQ(monster->TargetCharacter(), hero.get()) << c.name;
        EXPECT_EQ(announcements, c.announcements) << c.name;
        const engine::Vector3 point = monster->ManualTargetPos();
        // Compares bits because 0.0f == -0.0f is true: an ordinary comparison could not tell a
        // negative zero that was left alone from one overwritten with zero. The same holds for
        // telling 1e-6 from zero if the comparison allows a tolerance.
        EXPECT_EQ(std::memcmp(&point, &c.pointAfter, sizeof point), 0) << c.name;
    }
}

TEST(MonsterPursuit, AMonsterWhosePathIsLongerThanTwentyWalksStraightWhileTheHeroKeepsToItsPath) {
    AiWorld world;
    // The way round through the gap is about 23 long; straight across the wall it is 10.
    auto hero = world.Hero({-10, 0, 10});
    auto monster = world.Monster({-10, 0, 0});
    PathPlanner* monsterPlanner = monster->PhysicsBody()->PathPlanner();
    PathPlanner* heroPlanner = hero->PhysicsBody()->PathPlanner();
    world.StartGameplay();
    // Waits for both characters to have a path and to move; before that a velocity of zero would
    // have no direction to check.
    ASSERT_TRUE(world.FramesUntil(20, [&] {
        return monsterPlanner->ActivePath() && heroPlanner->ActivePath() &&
               monster->Velocity() != engine::Vector3::Zero() && hero->Velocity() != engine::Vector3::Zero();
    }));
    // The monster found its path although it stands in its own tagged block.
    EXPECT_GT(monsterPlanner->ActivePath()->TotalLength(), 20.0f);
    // The hero is straight north of the monster, so walking at it means exactly (0, 1) on the
    // ground, whereas following the path would add a clear +x part.
    const engine::Vector3 m = Flat(monster->Velocity()).Normalized();
    EXPECT_NEAR(m.x, 0.0f, 1e-4f);
    EXPECT_NEAR(m.z, 1.0f, 1e-4f);
    // The gap lies about 10.5 to the east and 4.5 to the south of the hero, roughly 0.9 in x as a
    // direct heading. The bound of 0.3 leaves room for the shape of a grid path but rules out the
    // straight line, where x would be 0.
    const engine::Vector3 h = Flat(hero->Velocity()).Normalized();
    EXPECT_GT(h.x, 0.3f) << "the hero heads for the gap";
}

TEST(MonsterPursuit, AnUnreachableTargetFailsThePathAndTheMonsterStillWalksAtIt) {
    // The hero stands in a walled-in pen.
    AiWorld world(R"({
      "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 30, "y": 30}}],
      "Obstacles": [
        {"Center": {"x": 0.5, "y": 1, "z": 3.5}, "Size": {"x": 5, "y": 2, "z": 1}},
        {"Center": {"x": 0.5, "y": 1, "z": 7.5}, "Size": {"x": 5, "y": 2, "z": 1}},
        {"Center": {"x": -1.5, "y": 1, "z": 5.5}, "Size": {"x": 1, "y": 2, "z": 3}},
        {"Center": {"x": 2.5, "y": 1, "z": 5.5}, "Size": {"x": 1, "y": 2, "z": 3}}
      ],
      "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": -10}}],
      "NavigationGrid": {"Origin": {"x": -15, "y": 0, "z": -15}, "Width": 30, "Depth": 30, "NodeSize": 1}
    })");
    // The pen's inside runs from -1 to 2 in x and from 4 to 7 in z, with the hero in the middle.
    // The monster is 8 south of it, close enough to be provoked.
    auto hero = world.Hero({0.5f, 0, 5.5f}, AiBehaviourType::None);
    auto monster = world.Monster({0.5f, 0, -2.5f});
    PathPlanner* planner = monster->PhysicsBody()->PathPlanner();
    world.Frames(4);
    EXPECT_EQ(monster->TargetCharacter(), hero.get());
    EXPECT_FALSE(planner->ActivePath());
    // Kept to recognise a new request: the due time changes when the planner schedules again,
    // while ActivePath stays empty after a failure and would show nothing.
    const double firstRequestDue = planner->NextRepath();
    EXPECT_GT(firstRequestDue, 0.0);
    ASSERT_TRUE(world.FramesUntil(60, [&] { return planner->NextRepath() != firstRequestDue; })) << "it asks again";
    EXPECT_FALSE(planner->ActivePath());
    const engine::Vector3 v = Flat(monster->Velocity()).Normalized();
    // The hero is due north, so a heading of +z shows that the monster falls back to walking
    // straight at its target when it has no path.
    EXPECT_NEAR(v.z, 1.0f, 1e-3f);
    EXPECT_GT(SimWorld::Position(monster.get()).z, -2.5f) << "it walked toward the hero";
}

TEST(AiAttacks, AMeleeCharacterInRangeAttacksWithoutSightARangedOneOnlyWithIt) {
    struct Case {
        AiBehaviourType type;
        engine::Vector3 hero;
        bool attacks;
    };
    // The monster stands south of the wall; the hero 2.2 away beyond it or 2.2 away on its side.
    for (const Case& c : {Case{AiBehaviourType::MonsterMelee, {-3, 0, 6.6f}, true},
                          Case{AiBehaviourType::MonsterRanged, {-3, 0, 6.6f}, false},
                          Case{AiBehaviourType::MonsterRanged, {-0.8f, 0, 4.4f}, true}}) {
        AiWorld world;
        auto hero = world.Hero(c.hero, AiBehaviourType::None);
        // Spawned by hand rather than through Monster so that range and speed are in place before
        // the spawn event is sent.
        auto monster = world.Spawn({-3, 0, 4.4f});
        monster->PhysicsBody()->PathRequester()->SetTraversableTags(CmdSpawnCharacter::ENEMY_TRAVERSABLE_TAGS);
        monster.parameter->attackRange = 3;
        // Standing still keeps the geometry fixed. A ranged monster that could walk might get a
        // clear line to the hero and attack after all.
        monster.parameter->moveSpeed = 0;
        if (c.type == AiBehaviourType::MonsterRanged) {
            monster.parameter->rangedProjectileId = ProjectileId::Beam;
            monster.parameter->rangedAiType = c.type;
        } else {
            monster.parameter->meleeAiType = c.type;
        }
        world.bus->CharacterSpawned(monster.get());
        // With a range of 3 the hero at 2.2 is in reach in each case, so only sight can hold an
        // attack back. The ranged case behind the wall uses up all 30 frames before it counts as
        // no attack.
        const bool attacked = world.FramesUntil(30, [&] { return monster->IsAttacking(); });
        EXPECT_EQ(attacked, c.attacks) << static_cast<int>(c.type) << " at " << c.hero.x;
    }
}

TEST(HeroPursuit, AMinionStandingInTheHerosWayDoesNotBlockItForGood) {
    // The only way north is a one-node gap at (0.5, 8.5), and a minion stands in it.
    AiWorld world(WalledRoom(8.0f));
    // Both monsters have type None, so they get no behaviour and stay where they are put: the
    // minion keeps filling the gap and the target does not come to the hero.
    auto target = world.Monster({0.5f, 0, 10.5f}, AiBehaviourType::None);
    auto minion = world.Monster({0.5f, 0, 8.7f}, AiBehaviourType::None);
    // Has to follow the spawning of the minion, since a scan made earlier could not take it into
    // account.
    world.room->scanNavigationGraph(); // with the minion in the gap
    auto hero = world.Hero({0.5f, 0, 0.5f});
    // 10 and 8.2 away: within 2 of each other, so the hero keeps its target.
    CmdSetCharacterTarget::ExecuteStatic(hero.get(), target.get(), engine::Vector3::Zero());
    world.StartGameplay();
    ASSERT_TRUE(world.FramesUntil(200, [&] { return hero->IsAttacking(); }));
    EXPECT_EQ(hero->TargetCharacter(), target.get());
    // The wall ends at z = 9, so a greater z means that the hero has left the gap on the far side
    // and did not attack from within it.
    EXPECT_GT(SimWorld::Position(hero.get()).z, 9.0f) << "it went through the gap past the minion";
}

TEST(HeroPursuit, AtTheEndOfAPathThatStopsShortOfItsTargetTheHeroGoesOnToTheTarget) {
    // The target stands amid nodes the level marks closed, so the path ends at the nearest open
    // node, 2 from it and out of reach.
    AiWorld world;
    engine::GridGraph& grid = world.room->NavigationGraph()->Graph();
    // Closes a block of 3 x 3 nodes, centres -6.5 to -4.5 in both directions, around the target.
    // Only the graph changes and no obstacle is placed, so a character can still walk there in a
    // straight line. It is done before gameplay starts, so the hero's first path already meets the
    // closed nodes.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz) grid.SetWalkable(grid.NodeAt({-5.5f + dx, 0, -5.5f + dz}), false);
    auto target = world.Monster({-5.5f, 0, -5.5f}, AiBehaviourType::None);
    // The hero comes from 6 to the north, so the nearest open node on its way is (-5.5, -3.5).
    auto hero = world.Hero({-5.5f, 0, 0.5f});
    world.StartGameplay();
    // The end of the path is out of reach, so an attack can happen only if the hero walks on
    // across the closed nodes after its path is used up.
    ASSERT_TRUE(world.FramesUntil(150, [&] { return hero->IsAttacking(); }));
    EXPECT_EQ(hero->TargetCharacter(), target.get());
}
