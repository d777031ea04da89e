/*
 * Checks what CmdInterruptCharacter and CmdStopSkill do to running skill routines, to the
 * character's external control and to the events heard on the bus. The fixture binds master data
 * and a bus, and its two subscriptions write every stop they hear into one log, so a test can
 * compare both the events and their order. Endless routines stand in for skills, so they end only
 * when something stops them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/user/UserTableTestSupport.h"
#include "gameplay/Binder.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/commands/combat/CmdInterruptCharacter.h"
#include "gameplay/commands/skills/CmdStopSkill.h"
#include "gameplay/events/EventBus.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// A skill configuration reduced to its type and the ExternalControl flag, which is what separates
// Whirlwind from the other skills here.
class ExternalConfig final : public ConfigSkillBase {
public:
    explicit ExternalConfig(SkillType type, bool external) : m_type(type) { SharedData.ExternalControl = external; }
    SkillType GetSkillId() const override { return m_type; }

private:
    SkillType m_type;
};

// Yields every frame and never returns, so a handle that is no longer running shows that the
// command stopped it.
engine::Routine Forever() {
    for (;;) co_await engine::NextFrame{};
}

// Skills whose configuration takes control of the character (Whirlwind here) hand it back when
// they are stopped; others leave its control as it is.
class StopCommands : public user_test::UserTables {
protected:
    StopCommands() {
        Binder::SetMaster(std::shared_ptr<Master>(&m_master, [](Master*) {}));
        Binder::SetEventBus(bus);
        AddMaster<ActiveSkill>(R"([{"Id":1,"ActiveSkillId":1},{"Id":2,"ActiveSkillId":2}])");
        // The lookup is set on the ActiveSkill class, not on an object, so the destructor resets
        // it to keep it from reaching later tests.
        ActiveSkill::SetConfigSkillLookup(
            [](SkillType type) { return std::make_shared<ExternalConfig>(type, type == SkillType::Whirlwind); });
        bus->SubscribeCharacterSkillStopped(
            Events::CharacterSkillStopped::Keyed(&log, "stop", [this](ICharacterInstance*, SkillType t) {
                log.push_back(std::string("stopped ") + std::string(SkillTypeName(t)));
            }));
        bus->SubscribeCharacterAttackStopped(Events::CharacterAttackStopped::Keyed(
            &log, "attack", [this](ICharacterInstance*) { log.push_back("attack stopped"); }));
    }
    ~StopCommands() override {
        ActiveSkill::SetConfigSkillLookup(nullptr);
        Binder::ClearAll();
    }

    engine::Engine engine;
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    FakeCharacter character;
    std::vector<std::string> log;
};

TEST_F(StopCommands, InterruptingWithSkillsStopsEachAndHandsBackAnExternalOne) {
    auto* body = character.GetPhysicsBody();
    character.skillRoutines[SkillType::Whirlwind] = body->StartRoutine(Forever());
    character.skillRoutines[SkillType::SlashShot] = body->StartRoutine(Forever());
    // The handles are copied out first because the interrupt empties skillRoutines, and they are
    // still needed to ask whether each routine ended.
    const engine::RoutineHandle whirlwind = character.skillRoutines[SkillType::Whirlwind];
    const engine::RoutineHandle slashShot = character.skillRoutines[SkillType::SlashShot];
    character.externallyControlled = true;

    CmdInterruptCharacter::ExecuteStatic(&character, true);
    EXPECT_EQ(log, (std::vector<std::string>{"attack stopped", "stopped Whirlwind", "stopped SlashShot"}))
        << "an attack stop is announced even when none ran";
    EXPECT_FALSE(whirlwind.IsRunning());
    EXPECT_FALSE(slashShot.IsRunning());
    EXPECT_TRUE(character.skillRoutines.empty());
    EXPECT_FALSE(character.externallyControlled);
    // Two skills are stopped but the default layer is assigned once, for Whirlwind alone.
    EXPECT_EQ(character.defaultLayerAssignments, 1);
}

TEST_F(StopCommands, StoppingAPlainSkillKeepsTheCharactersControl) {
    character.skillRoutines[SkillType::SlashShot] = character.GetPhysicsBody()->StartRoutine(Forever());
    // SlashShot's configuration has ExternalControl false, so stopping it must leave this flag set
    // and the layer count at 0.
    character.externallyControlled = true; // held by a push
    CmdStopSkill::ExecuteStatic(&character, SkillType::SlashShot);
    EXPECT_TRUE(character.externallyControlled);
    EXPECT_EQ(character.defaultLayerAssignments, 0);

    // Capturing starts after the first stop, so the message can only come from the second one,
    // which finds no SlashShot routine left. The log still holds a single entry after both calls.
    LogCapture capture;
    CmdStopSkill::ExecuteStatic(&character, SkillType::SlashShot);
    EXPECT_TRUE(capture.Contains("not running"));
    EXPECT_EQ(log, std::vector<std::string>{"stopped SlashShot"}) << "a skill that is not running is not announced";
}

} // namespace
