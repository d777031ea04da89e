/*
 * Checks how skill uses, skill assignments and opened boxes play out on the real frame loop. A
 * scripted skill system starts each use through the command processor and supplies the skill's own
 * routine, while bus subscribers write each stage of the use to one shared log. Most entries end
 * in the number of fixed steps so far, so a whole timeline can be compared as a list of strings.
 * The hero records the effects on it: velocity, external control, attack routine and the table of
 * running skill routines. The log pointer, the engine pointer and the configuration lookup must
 * all be set before the first use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/user/UserTableTestSupport.h"
#include "gameplay/systems/ISkillSystem.h"
#include "gameplay/RunCommandFixture.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/systems/IDungeonBoost.h"
#include "gameplay/commands/run/CmdActivateDungeonBoost.h"
#include "gameplay/commands/skills/CmdActivateSkill.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "gameplay/commands/skills/CmdResetAssignedSkill.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Carries just what the skill command needs to know here: the type, and whether the skill takes
// over the hero's movement.
class SkillConfig final : public ConfigSkillBase {
public:
    SkillConfig(SkillType type, bool external) : m_type(type) { SharedData.ExternalControl = external; }
    SkillType GetSkillId() const override { return m_type; }

private:
    SkillType m_type;
};

// Starts uses the way the run's skill system does; each skill's own routine lasts
// `routineSteps` fixed steps, and Omnislash's pre-check fails while `omnislashFails`.
class ScriptedSkills final : public engine::Component, public ISkillSystem {
public:
    void endSkillCooldownTimers(SkillType) override {}
    // The statistics object is made here and shared with the command, so both sides see the same
    // instance. Without a target the character itself is entered as the target.
    void activateSkill(ICharacterInstance* character, SkillType type, float buildupTime,
                       ICharacterInstance* target) override {
        auto stats = std::make_shared<SkillExecutionStats>();
        stats->TargetCharacter = target ? target : character;
        // Stored before the command starts, because the activation event is raised inside execute
        // and its handler compares the event's statistics with this pointer.
        lastStats = stats;
        engine::RoutineHandle handle = Binder::CommandProcessor()->executeCharacterSpecific(
            character, std::make_shared<CmdActivateSkill>(character, type, buildupTime, stats), 0);
        // Execute has already run the pre-check by the time it returns, so the flag can be read
        // here. A use that failed it is not entered among the character's routines.
        if (!stats->PreExecuteFailed) character->SkillRoutines()[type] = handle;
    }
    float getSkillCooldownNormalizedProgress(SkillType) const override { return 0; }
    float getSkillCooldownTimeRemaining(SkillType) const override { return 0; }
    // Writes an entry even when the check fails, so a test can tell a refused use from one that
    // did not get this far.
    void preExecuteSkill(ICharacterInstance*, SkillType type, int rank, SkillExecutionStats& stats) override {
        (*log).push_back("precheck " + std::string(SkillTypeName(type)) + " rank " + std::to_string(rank));
        stats.PreExecuteFailed = omnislashFails;
    }
    engine::Routine createSkillRoutine(ICharacterInstance*, SkillType type, int, SkillExecutionStats& stats) override {
        // Types outside 1 to 6 get an empty routine, which stands for a skill that has nothing of
        // its own to run.
        if (static_cast<int>(type) < 1 || static_cast<int>(type) > 6) return {};
        return Use(type, &stats);
    }

    // Both pointers are filled in by the fixture; the routine below uses them without a null
    // check.
    std::vector<std::string>* log = nullptr;
    const engine::Engine* engine = nullptr;
    int routineSteps = 1;
    bool omnislashFails = false;
    std::shared_ptr<SkillExecutionStats> lastStats;

private:
    // Takes the statistics by pointer and writes to them after its waits, so they have to outlive
    // the routine; the command and `lastStats` both hold a share.
    engine::Routine Use(SkillType type, SkillExecutionStats* stats) {
        log->push_back(std::string(SkillTypeName(type)) + " routine begins@" +
                       std::to_string(engine->Time().fixedStepCount));
        for (int i = 0; i < routineSteps; ++i) co_await engine::NextFixedStep{};
        // Set at the very end, so an executed event that reports 2 kills must have been raised
        // after the routine finished, while a use without a routine reports 0.
        stats->KillCount = 2;
        log->push_back(std::string(SkillTypeName(type)) + " routine ends@" +
                       std::to_string(engine->Time().fixedStepCount));
    }
};

// Whirlwind and HydroPump move the hero themselves; Whetstone does not.
class SkillCommands : public RunCommandFixtureOn<user_test::UserTables> {
protected:
    SkillCommands() {
        // Binder borrows the master without owning it, hence the empty deleter. The run fixture's
        // destructor clears Binder before the tables' base class, which holds the master, is
        // destroyed.
        Binder::SetMaster(std::shared_ptr<Master>(&m_master, [](Master*) {}));
        AddMaster<ActiveSkill>(R"([{"Id":1,"ActiveSkillId":1},{"Id":3,"ActiveSkillId":3},{"Id":4,"ActiveSkillId":4},
                                   {"Id":6,"ActiveSkillId":6}])");
        // The lookup is static and would outlast the test, so the destructor takes it away again.
        ActiveSkill::SetConfigSkillLookup([](SkillType type) {
            return std::make_shared<SkillConfig>(type, type == SkillType::Whirlwind || type == SkillType::HydroPump);
        });
        skills->log = &log;
        skills->engine = &engine;
        Binder::SetSkillSystem(skills);
        // Adds the current fixed step to an entry, for example "executed Whirlwind kills 2@5". The
        // helper is a local, so the handlers below take a copy of it.
        auto at = [this](const std::string& what) { return what + "@" + std::to_string(engine.Time().fixedStepCount); };
        bus->SubscribeCharacterSkillActivated(Events::CharacterSkillActivated::Keyed(
            &log, "activated", [this, at](ICharacterInstance* c, SkillType t, float buildup, SkillExecutionStats* s) {
                EXPECT_EQ(c, &hero);
                EXPECT_EQ(s, skills->lastStats.get());
                // Four characters are enough for the build-up times used here: 0.08 prints as
                // "0.080000" and is cut to "0.08".
                log.push_back(at("activated " + std::string(SkillTypeName(t)) + " buildup " +
                                 std::to_string(buildup).substr(0, 4)));
            }));
        bus->SubscribeCharacterSkillBuildupCompleted(Events::CharacterSkillBuildupCompleted::Keyed(
            &log, "buildup", [this, at](ICharacterInstance*, SkillType t, SkillExecutionStats*) {
                log.push_back(at("buildup completed " + std::string(SkillTypeName(t))));
            }));
        bus->SubscribeCharacterSkillExecuted(Events::CharacterSkillExecuted::Keyed(
            &log, "executed", [this, at](ICharacterInstance*, SkillType t, SkillExecutionStats* s) {
                log.push_back(
                    at("executed " + std::string(SkillTypeName(t)) + " kills " + std::to_string(s->KillCount)));
            }));
        bus->SubscribeCharacterSkillStopped(Events::CharacterSkillStopped::Keyed(
            &log, "stopped",
            [this](ICharacterInstance*, SkillType t) { log.push_back("stopped " + std::string(SkillTypeName(t))); }));
        bus->SubscribeCharacterAttackStopped(Events::CharacterAttackStopped::Keyed(
            &log, "attack", [this](ICharacterInstance*) { log.push_back("attack stopped"); }));
    }
    ~SkillCommands() override { ActiveSkill::SetConfigSkillLookup(nullptr); }

    // Each frame lasts 0.04 s, which is one fixed step at normal time scale, so the count passed
    // in equals the growth of the step numbers in the log.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.04);
    }
    // Stands in for an attack or a skill that goes on until something stops it, so a routine found
    // not running must have been stopped.
    static engine::Routine Forever() {
        for (;;) co_await engine::NextFrame{};
    }

    ScriptedSkills* skills = engine::GameObject::Create("SkillSystem")->AddComponent<ScriptedSkills>();
};

TEST_F(SkillCommands, AUseRunsBuildupRoutineAndOneMoreStepThenHandsControlBack) {
    hero.skillInstances.push_back(std::make_shared<SkillInstance>(1));
    skills->routineSteps = 2;
    hero.velocity = {3, 0, 0};
    hero.facing = {1, 0, 0};
    // Two steps of build-up, two of the routine and one more at the end: the routine should begin
    // at step 2, end at step 4, and the use should finish at step 5.
    skills->activateSkill(&hero, SkillType::Whirlwind, 0.08f, nullptr);
    EXPECT_EQ(hero.velocity, engine::Vector3::Zero()) << "the hero stands still for the build-up";
    EXPECT_EQ(hero.facing, engine::Vector3(1, 0, 0));
    // A copy is kept because the hero's own entry is removed when the use ends.
    const engine::RoutineHandle use = hero.skillRoutines[SkillType::Whirlwind];
    EXPECT_TRUE(use.IsRunning());
    EXPECT_TRUE(hero.externallyControlled);

    Steps(2);
    EXPECT_EQ(log.back(), "Whirlwind routine begins@2") << "the build-up waits 0.08 s of fixed steps";
    // The routine ends within these two steps, at step 4, but control has not been handed back
    // yet.
    Steps(2);
    EXPECT_TRUE(hero.externallyControlled) << "the step after the routine is still the skill's";
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"activated Whirlwind buildup 0.08@0", "buildup completed Whirlwind@2",
                                             "Whirlwind routine begins@2", "Whirlwind routine ends@4",
                                             "executed Whirlwind kills 2@5"}));
    EXPECT_FALSE(use.IsRunning());
    EXPECT_FALSE(hero.externallyControlled);
    // The hero goes back to its default layer once, as part of handing back control.
    EXPECT_EQ(hero.defaultLayerAssignments, 1);
    EXPECT_TRUE(hero.skillRoutines.empty());
    EXPECT_NE(hero.lastExecuteSkillDateTime, 0);
}

TEST_F(SkillCommands, AnExternalSkillStopsTheAttackAndTheOtherExternalSkillFirst) {
    hero.attackRoutine = hero.GetPhysicsBody()->StartRoutine(Forever());
    // With no build-up this use writes three entries at once: activated, buildup completed and
    // routine begins. The next use's entries therefore start at index 3.
    skills->activateSkill(&hero, SkillType::Whetstone, 0, nullptr);
    EXPECT_TRUE(hero.attackRoutine.IsRunning()) << "a skill without external control leaves the attack alone";
    EXPECT_FALSE(hero.externallyControlled);
    skills->activateSkill(&hero, SkillType::Whirlwind, 0, nullptr);
    EXPECT_EQ(log.at(3), "attack stopped") << "before Whirlwind's activation";
    EXPECT_EQ(log.at(4), "activated Whirlwind buildup 0.00@0");
    // The attack's handle is cleared as well as stopped, so the hero no longer counts as
    // attacking.
    EXPECT_FALSE(hero.attackRoutine.HasValue());
    const engine::RoutineHandle whirlwind = hero.skillRoutines[SkillType::Whirlwind];
    log.clear();

    skills->activateSkill(&hero, SkillType::HydroPump, 0, nullptr);
    // There is no "attack stopped" this time, as the attack is already gone. Whirlwind is stopped
    // before HydroPump is activated, so two skills do not move the hero at the same moment.
    EXPECT_EQ(log, (std::vector<std::string>{"stopped Whirlwind", "activated HydroPump buildup 0.00@0",
                                             "buildup completed HydroPump@0", "HydroPump routine begins@0"}));
    EXPECT_FALSE(whirlwind.IsRunning());
    EXPECT_TRUE(hero.skillRoutines.contains(SkillType::Whetstone)) << "the first use goes on beside the others";
    EXPECT_TRUE(hero.externallyControlled);

    // The routines last the default single step and each use takes one more, so both remaining
    // uses finish at step 2.
    Steps(2);
    EXPECT_TRUE(hero.skillRoutines.empty());
    EXPECT_FALSE(hero.externallyControlled);
    // Whetstone and HydroPump finish in the same step, so the entries are counted instead of
    // compared by position. The stopped Whirlwind must not report an execution at all.
    EXPECT_EQ(std::count(log.begin(), log.end(), "executed HydroPump kills 2@2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "executed Whetstone kills 2@2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "executed Whirlwind kills 2@2"), 0);
}

TEST_F(SkillCommands, AFailedPrecheckLeavesNoTrace) {
    hero.skillInstances.push_back(std::make_shared<SkillInstance>(6));
    // The rank passed to the pre-check is the hero's level in the skill, here 4.
    hero.skillLevels[SkillType::Omnislash] = 4;
    hero.attackRoutine = hero.GetPhysicsBody()->StartRoutine(Forever());
    skills->omnislashFails = true;
    // The build-up is above 0 on purpose: a refused use must end before it, without an activation
    // event, a stop of the attack or a change of control.
    skills->activateSkill(&hero, SkillType::Omnislash, 0.5f, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"precheck Omnislash rank 4"}));
    EXPECT_TRUE(hero.skillRoutines.empty());
    EXPECT_TRUE(hero.attackRoutine.IsRunning());
    EXPECT_FALSE(hero.externallyControlled);

    skills->omnislashFails = false;
    hero.velocity = {3, 0, 0};
    skills->activateSkill(&hero, SkillType::Omnislash, 0, nullptr);
    EXPECT_EQ(hero.velocity, engine::Vector3(3, 0, 0)) << "no build-up, no stop";
    // The log was not cleared, so index 0 is the refused pre-check, index 1 the second one, and
    // the activation comes at index 2.
    EXPECT_EQ(log.at(2), "activated Omnislash buildup 0.00@0") << "the build-up of 0 completes at once";
    EXPECT_EQ(log.at(3), "buildup completed Omnislash@0");
}

TEST_F(SkillCommands, ATypeWithoutARoutineStillRaisesItsEventsAndHonoursTheBuildup) {
    // Type 9 has neither a name nor a routine. The empty name explains the double spaces in the
    // expected text; the build-up still takes one step and the closing step another.
    skills->activateSkill(&hero, static_cast<SkillType>(9), 0.04f, nullptr);
    Steps(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"activated  buildup 0.04@0", "buildup completed @1", "executed  kills 0@2"}));
}

TEST_F(SkillCommands, APausedWorldHoldsTheBuildupAndALostBodyEndsTheUse) {
    skills->activateSkill(&hero, SkillType::Whirlwind, 0.04f, nullptr);
    engine.SetTimeScale(0);
    // At time scale 0 frames go by but fixed steps do not, so the step count stays at 0 and the
    // build-up ends at step 1 once time runs again.
    Steps(5);
    EXPECT_EQ(log.size(), 1u) << "no fixed step while paused";
    engine.SetTimeScale(1);
    Steps(1);
    EXPECT_EQ(log.back(), "Whirlwind routine begins@1");

    // Left alone, the routine would end at step 2 and the use at step 3, so three more steps are
    // enough to show that neither entry comes.
    hero.Object()->SetActive(false);
    Steps(3);
    EXPECT_EQ(log.back(), "Whirlwind routine begins@1") << "the body's routines stop with it: no executed event";
}

TEST_F(SkillCommands, AssigningReplacesTheInstanceOfTheSameTypeAndResettingTakesAll) {
    // Each pair holds the new instance first and the replaced one second, with null where nothing
    // of that type was there before.
    std::vector<std::pair<SkillInstance*, SkillInstance*>> changes;
    bus->SubscribeCharacterSkillsChanged(Events::CharacterSkillsChanged::Keyed(
        &changes, "changed", [&](ICharacterInstance* c, SkillInstance* now, SkillInstance* old) {
            EXPECT_EQ(c, &hero);
            changes.emplace_back(now, old);
        }));
    int unassigned = 0;
    bus->SubscribeCharacterSkillUnAssign(
        Events::CharacterSkillUnAssign::Keyed(&changes, "unassign", [&](ICharacterInstance*) { ++unassigned; }));

    CmdAssignActiveSkill::ExecuteStatic(&hero, 1);
    Processor().execute(std::make_shared<CmdAssignActiveSkill>(&hero, 3), 0);
    // Holding a share keeps the first instance alive after it is replaced. Its address therefore
    // cannot be reused by the new one, which makes the pointer comparisons below meaningful.
    const std::shared_ptr<SkillInstance> first = hero.FindSkillInstance(SkillType::Whirlwind);
    CmdAssignActiveSkill::ExecuteStatic(&hero, 1);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, nullptr);
    EXPECT_EQ(changes[1].second, nullptr);
    EXPECT_EQ(changes[2].second, first.get());
    EXPECT_NE(changes[2].first, first.get());
    ASSERT_EQ(hero.skillInstances.size(), 2u);
    // The old Whirlwind is removed and the new one added at the end, so Whetstone moves to the
    // front: a replacement does not keep its place in the list.
    EXPECT_EQ(hero.skillInstances[0]->GetSkillType(), SkillType::Whetstone);
    EXPECT_EQ(hero.skillInstances[1].get(), changes[2].first);

    const engine::RoutineHandle running = hero.GetPhysicsBody()->StartRoutine(Forever());
    hero.skillRoutines[SkillType::Whirlwind] = running;
    Processor().execute(std::make_shared<CmdResetAssignedSkill>(&hero), 0);
    EXPECT_TRUE(hero.skillInstances.empty());
    // Two instances were taken away but only one event is raised, so a subscriber hears of the
    // reset as a whole and not of each skill.
    EXPECT_EQ(unassigned, 1);
    EXPECT_TRUE(running.IsRunning()) << "a running use goes on";
}

// Writes to the same log as the bus handlers, which lets the test compare their order. Destroying
// it only adds an entry, so the boxes can live on the test's stack.
class FakeBox final : public IDungeonBoost {
public:
    explicit FakeBox(bool singleUse, std::vector<std::string>& log) : m_singleUse(singleUse), m_log(log) {}
    bool DoDestroyOnActivation() const override { return m_singleUse; }
    void destroy() override { m_log.push_back("destroyed"); }

private:
    bool m_singleUse;
    std::vector<std::string>& m_log;
};

TEST_F(SkillCommands, AnOpenedBoxIsAnnouncedBeforeASingleUseBoxGoes) {
    bus->SubscribeDungeonBoostActivated(Events::DungeonBoostActivated::Keyed(
        &log, "boost",
        [this](IDungeonBoost*, SkillType from) { log.push_back("activated by " + std::string(SkillTypeName(from))); }));
    FakeBox singleUse(true, log), lasting(false, log);
    Processor().execute(std::make_shared<CmdActivateDungeonBoost>(&singleUse, SkillType::Whirlwind), 0);
    Processor().execute(std::make_shared<CmdActivateDungeonBoost>(&lasting, SkillType::NONE), 0);
    // The announcement comes first, so its handlers still find the box in place. The lasting box
    // adds no "destroyed" entry after its own, and a box opened without a skill reports NONE.
    EXPECT_EQ(log, (std::vector<std::string>{"activated by Whirlwind", "destroyed", "activated by NONE"}));
}

} // namespace
