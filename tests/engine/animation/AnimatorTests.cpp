/*
 * Drives an Animator through controller data written as JSON and checks what it reports after
 * simulated frames. The fixture parses one small controller, puts it on an object beside an event
 * receiver, and each fixture test then plays states, steps the engine and reads back names,
 * normalized times and weights. Behaviours and the receiver append to one shared call list, so the
 * order of enters, exits and events can be compared as plain strings. The later tests stand apart
 * from the fixture: destruction in the middle of an update, data the parser refuses, and the
 * controllers among the media assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/media/MediaAssets.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Two layers; "Hit" goes back to "Idle" at its end, "Jump" is taken on the trigger.
constexpr const char* kController = R"({
  "Parameters": [{"Name": "Jump", "Type": "Trigger"}, {"Name": "Speed", "Type": "Float", "Default": 0.5}],
  "Layers": [
    {"Name": "Base Layer", "DefaultState": "Idle", "States": [
      {"Name": "Idle", "Length": 1, "Loop": true,
       "Events": [{"Time": 0.5, "Function": "Step", "Parameter": "idle-half"}],
       "Transitions": [{"To": "Jump", "HasExitTime": false, "Duration": 0.2,
                        "Conditions": [{"Parameter": "Jump", "Mode": "If"}]}]},
      {"Name": "Hit", "Length": 2, "Behaviours": ["Recorder"],
       "Events": [{"Time": 0.25, "Function": "Step", "Parameter": "hit-quarter"},
                  {"Time": 0.75, "Function": "Missing", "Parameter": "x"}],
       "Transitions": [{"To": "Idle", "ExitTime": 1, "Duration": 0.1}]},
      {"Name": "Jump", "Length": 0.5, "Behaviours": [{"Type": "Recorder", "label": "up", "height": 2}]}
    ]},
    {"Name": "Arms", "DefaultWeight": 0.25, "States": [{"Name": "Hold", "Length": 1, "Loop": true}]}
  ]})";

// The list outlives a single test because it is a function static, so a fixture test starts clean
// only because SetUp empties it. It is shared because the test does not create the Recorder
// instances itself.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Bound to the data by the name "Recorder", which both Hit and Jump in the base layer use; Idle
// and Hold have no behaviour, so entering or leaving them adds nothing to the list.
class Recorder : public StateMachineBehaviour {
public:
    std::string settings;
    // Appends rather than assigns, so configuring one instance twice would show as doubled text.
    // The map hands its keys over sorted: label then height in the data becomes
    // "height=2;label=up;".
    void Configure(const std::map<std::string, std::string, std::less<>>& fields) override {
        for (const auto& [k, v] : fields) settings += k + "=" + v + ";";
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int layer) override {
        Calls().push_back("enter " + std::string(s.name) + " " + std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        Calls().push_back("exit " + std::string(s.name));
    }
};

// Receives the clip events for the animator on the same object. Returning false for any function
// but "Step" means nobody took the event, which is how "Missing" comes to be logged.
class Steps final : public Component, public IAnimationEventReceiver {
public:
    bool OnAnimationEvent(std::string_view function, const std::string& parameter) override {
        if (function != "Step") return false;
        Calls().push_back("event " + parameter);
        return true;
    }
};

struct AnimatorFixture : ::testing::Test {
    // Declared ahead of the pointer and built before SetUp runs, so an engine exists by the time
    // the object and its components are created.
    Engine engine;
    Animator* animator = nullptr;
    void SetUp() override {
        Calls().clear();
        // Registered first, so that the name "Recorder" in the data has a type behind it by the
        // time the controller reaches the animator.
        StateMachineBehaviour::Register<Recorder>("Recorder");
        std::string error;
        auto controller = AnimatorController::FromJson(kController, "test", &error);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null animator.
        ASSERT_TRUE(controller) << error;
        GameObject* go = GameObject::Create("model");
        go->AddComponent<Steps>();
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(std::make_shared<AnimatorController>(*controller));
    }
};

TEST_F(AnimatorFixture, StartsInTheDefaultStatesWithTheDefaultWeightsAndParameters) {
    ASSERT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerName(1), "Arms");
    EXPECT_EQ(animator->GetLayerIndex("Arms"), 1);
    // The data gives the base layer no weight and still 1 is expected, while Arms takes its 0.25
    // from DefaultWeight.
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    // Arms names no DefaultState, so its first and only state is the one it starts in.
    EXPECT_EQ(animator->GetCurrentStateName(1), "Hold");
    EXPECT_EQ(animator->GetFloat("Speed"), 0.5f);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_EQ(info.length, 1.0f);
}

TEST_F(AnimatorFixture, EventsCallTheNamedMethodAtTheirTimeOncePerLoop) {
    LogCapture log;
    engine.StepFrames(4, 0.1); // 0.4 of the loop
    EXPECT_TRUE(Calls().empty());
    engine.StepFrames(1, 0.1);
    // Idle lasts 1 s, so fifteen steps of 0.1 s end at 1.5 and pass the mark at 0.5 and again at
    // 1.5. Both marks fall on the end of a step, so an event there must count once, neither
    // dropped nor repeated in the step after.
    engine.StepFrames(10, 0.1); // to 1.5: the next loop's half
    EXPECT_EQ(Calls(), (std::vector<std::string>{"event idle-half", "event idle-half"}));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);

    // An event nobody receives is logged, never fatal.
    Calls().clear();
    // Hit lasts 2 s, so each 0.1 s step adds 0.05: from 0.7 two steps reach 0.8 and cross the
    // "Missing" event at 0.75.
    animator->Play("Hit", 0, 0.7f);
    engine.StepFrames(2, 0.1);
    EXPECT_TRUE(log.Contains("the event \"Missing\" of \"Base Layer.Hit\" has no receiver"));
}

TEST_F(AnimatorFixture, PlayFromATimeAndExitTimeTransitionsTellLeaveBeforeEnter) {
    // Starting at 0.5 passes over the "hit-quarter" event at 0.25, and "Missing" at 0.75 is not
    // recorded, so the list holds only the enter and the exit.
    animator->Play("Base Layer.Hit", -1, 0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Hit");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"enter Hit 0"}));
    engine.StepFrames(5, 0.2); // 1 s of a 2 s clip: to its end
    EXPECT_EQ(Calls(), (std::vector<std::string>{"enter Hit 0", "exit Hit"}));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    // The exit is told when the fade starts, not when it ends: Idle is already the current state
    // and Hit the previous one while the 0.1 s blend is still open. The next 0.2 s step closes it.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetPreviousAnimatorStateInfo(0).name, "Hit");
    engine.StepFrames(1, 0.2);
    EXPECT_FALSE(animator->IsInTransition(0));

    // Playing the state it is in keeps its time unless a time is given.
    animator->Play("Idle");
    const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(t, 0.0f);
    animator->Play("Idle", 0, 0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorFixture, CrossFadesByHashOverAFixedTimeAndTriggersAreConsumed) {
    // Both times are in seconds here: an offset of 0.5 s into a 2 s clip is 0.25 normalized, and
    // the 0.3 s fade is still open after two 0.1 s steps and over after the third.
    ASSERT_TRUE(animator->CrossFadeInFixedTime(Animator::StringToHash("Base Layer.Hit"), 0.3f, -1, 0.5f));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Hit");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "0.5 s into a 2 s clip";
    EXPECT_TRUE(animator->IsInTransition(0));
    engine.StepFrames(2, 0.1);
    EXPECT_TRUE(animator->IsInTransition(0));
    engine.StepFrames(1, 0.1);
    EXPECT_FALSE(animator->IsInTransition(0));

    animator->Play("Idle", 0, 0);
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->GetBool("Jump"));
    engine.StepFrames(1, 0.1);
    // One 0.1 s step is only half of the 0.2 s fade, yet Jump is already the current state, since
    // the destination takes over as soon as the transition begins.
    EXPECT_EQ(animator->GetCurrentStateName(0), "Jump");
    EXPECT_FALSE(animator->GetBool("Jump")) << "the transition used the trigger up";
}

TEST_F(AnimatorFixture, SpeedScalesTimeAndUnscaledUpdatingIgnoresThePause) {
    animator->Play("Hit", 0, 0);
    animator->SetSpeed(2);
    // 0.1 s at speed 2 is 0.2 s of a 2 s clip, so 0.1 normalized.
    engine.StepFrames(1, 0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);

    engine.SetTimeScale(0);
    engine.StepFrames(2, 0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f) << "paused";
    // With the time scale still 0, two more steps now count in full: 0.1 + 2 * 0.1 = 0.3. The
    // animator's own speed of 2 goes on applying.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    engine.StepFrames(2, 0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
}

TEST_F(AnimatorFixture, RebindAndANewControllerStartOverWithoutTellingLeaves) {
    animator->Play("Hit", 0, 0.5f);
    animator->SetSpeed(3);
    animator->SetLayerWeight(1, 1);
    animator->SetFloat("Speed", 4);
    // Drops the "enter Hit 0" that Play recorded, so anything found after Rebind would come from
    // the rebind itself.
    Calls().clear();
    animator->Rebind();
    // Setting the controller in SetUp does not count as a rebind. Speed, state, layer weight and
    // parameter all return to their starting values, not only the state.
    EXPECT_EQ(animator->rebindCount(), 1);
    EXPECT_EQ(animator->speed(), 1.0f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_EQ(animator->GetLayerWeight(1), 0.25f);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(Calls().empty());

    animator->SetLayerWeight(1, 7);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f) << "weights stay within 0 to 1";
    const auto recorders = animator->GetBehaviours<Recorder>();
    // One instance for each state that lists the behaviour, in the order of the states: Hit's bare
    // name brings no settings, while Jump's object passes on its fields without "Type".
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_EQ(recorders[0]->settings, "");
    EXPECT_EQ(recorders[1]->settings, "height=2;label=up;") << "the settings the data gives it";

    LogCapture log;
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_FALSE(animator->CrossFadeInFixedTime(12345, 0.1f));
    EXPECT_TRUE(log.Contains("no state \"Nowhere\""));
    // A play or fade that finds no state returns false and leaves the current state as it was.
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

// A behaviour that destroys the animator's object on the enter it is told.
class Destroyer : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        GameObject::DestroyImmediate(a.gameObject());
    }
};

// A lasts 1 s and leaves at 0.5, so the second 0.3 s step reaches 0.6, enters B and destroys the
// object while that update is still running. The third step then runs with the animator gone. The
// Ref is what lets the test ask afterwards whether the component still exists.
TEST(Animator, ABehaviourThatDestroysItsAnimatorEndsTheUpdateSafely) {
    Engine engine;
    StateMachineBehaviour::Register<Destroyer>("Destroyer");
    auto controller = AnimatorController::FromJson(
        R"({"Layers":[{"Name":"L","States":[{"Name":"A","Length":1,"Transitions":[{"To":"B","ExitTime":0.5}]},
                                            {"Name":"B","Length":1,"Behaviours":["Destroyer"]}]}]})",
        "d");
    ASSERT_TRUE(controller);
    GameObject* go = GameObject::Create("doomed");
    Ref<Animator> animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(std::make_shared<AnimatorController>(*controller));
    engine.StepFrames(3, 0.3);
    EXPECT_FALSE(animator);
}

TEST(AnimatorController, RefusesUnusableDataWithItsReason) {
    struct Case {
        const char* json;
        // Matched as a part of the message, so the text around it may change without touching the
        // case.
        const char* reason;
    } cases[] = {
        {"[1,2]", "not a JSON object"},
        {"{\"Layers\": [", "not JSON"},
        {"{\"Layers\": []}", "no layers"},
        {R"({"Layers":[{"Name":"L","States":[]}]})", "has no states"},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A"},{"Name":"A"}]}]})", "two states named \"A\""},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Length":-1}]}]})", "negative clip length"},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Hash":5}]}]})", "is not the hash"},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Transitions":[{"To":"B"}]}]}]})", "no destination state"},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Events":[{"Time":2,"Function":"F"}]}]}]})",
         "event time outside"},
        {R"({"Layers":[{"Name":"L","DefaultState":"Z","States":[{"Name":"A"}]}]})", "no default state"},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Transitions":[{"To":"A","HasExitTime":false}]}]}]})",
         "needs a condition"},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Transitions":[{"To":"A","Conditions":[{"Parameter":"P"}]}]}]}]})",
         "no parameter \"P\""},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Length":"long"}]}]})", "is not a number"},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Behaviours":[{"x":"1"}]}]}]})", "without a type name"},
        {R"({"Layers":[{"Name":"L","States":[{"Name":"A","Behaviours":[{"Type":"T","x":[1]}]}]}]})",
         "not a plain value"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a message left by an earlier one cannot satisfy a later
        // check.
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(c.json, "bad", &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
    }
}

// Every character kind has its controller with the states the character animators ask for.
TEST(AnimatorControllers, EachCharacterKindLoadsWithItsStatesAndClipLengths) {
    const std::vector<std::string> monster{"Idle", "Run", "Attack", "Death"};
    const std::vector<std::string> hero{"Idle", "Run",     "Attack",    "Attack_1",        "Attack_2",       "Death",
                                        "Win",  "Skill_2", "SlashShot", "Skill_Whetstone", "Skill_HydroPump"};
    for (const char* kind :
         {"GoblinBlue", "GoblinRed", "GoblinBoss", "BugNormal", "BugRed", "BugBlue", "BugGreen", "Tobble"}) {
        auto c = MediaAssets::LoadAnimatorController(std::string("Animations/Character/") + kind);
        ASSERT_TRUE(c) << kind;
        const bool isHero = std::string(kind) == "Tobble";
        ASSERT_EQ(c->layers.size(), isHero ? 4u : 1u) << kind;
        EXPECT_EQ(c->layers[0].name, "Base Layer");
        // Every layer must hold the full list, not just the base: for Tobble that is 4 layers of
        // 11 states. The index is asserted before it is used, and a failed assertion ends the
        // whole test, leaving the remaining kinds unchecked.
        for (int l = 0; l < static_cast<int>(c->layers.size()); ++l)
            for (const auto& name : isHero ? hero : monster) {
                const int s = c->FindState(l, name);
                ASSERT_GE(s, 0) << kind << " " << name;
                EXPECT_GT(c->layers[l].states[s].length, 0.0f) << kind << " " << name;
            }
    }
    // Used without further checks because the loop has already asserted that this path loads and
    // that each layer has "Win".
    auto tobble = MediaAssets::LoadAnimatorController("Animations/Character/Tobble");
    EXPECT_EQ(tobble->layers[1].name, "Sword");
    EXPECT_EQ(tobble->layers[2].name, "GreatSword");
    EXPECT_EQ(tobble->layers[3].name, "Knuckles");
    EXPECT_FLOAT_EQ(tobble->layers[0].states[tobble->FindState(0, "Win")].length, 1.3333334f);
    EXPECT_TRUE(MediaAssets::LoadAnimatorController("Animations/Character/Skill/Hydrant"));

    LogCapture log;
    EXPECT_FALSE(MediaAssets::LoadAnimatorController("Animations/Character/Nobody"));
    EXPECT_FALSE(MediaAssets::LoadAnimatorController("../secrets"));
}

TEST(Animator, LoadsItsControllerByPathAndPlaysAStateOfAnyLayer) {
    Engine engine;
    auto* a = GameObject::Create("hero")->AddComponent<Animator>();
    ASSERT_TRUE(a->LoadController("Animations/Character/Tobble"));
    // The hashed path carries the layer's name, so it picks out Knuckles although all four layers
    // have an Attack_2. Only layer 3 changes state, and the base layer stays in Idle.
    ASSERT_TRUE(a->CrossFadeInFixedTime(Animator::StringToHash("Knuckles.Attack_2"), 0.1f));
    EXPECT_EQ(a->GetCurrentStateName(3), "Attack_2");
    EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
    EXPECT_TRUE(a->HasState(1, Animator::StringToHash("Sword.Run")));
    // Layer 1 does have a Run, but the hash names it under another layer, so the short name alone
    // is not enough to match.
    EXPECT_FALSE(a->HasState(1, Animator::StringToHash("Knuckles.Run")));
}

} // namespace
