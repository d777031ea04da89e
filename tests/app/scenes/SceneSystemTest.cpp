#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "app/context/EventBus.h"
#include "app/scenes/AbstractScene.h"
#include "app/scenes/SceneSystem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "support/LogCapture.h"

namespace {

using Steps = std::vector<std::string>;

// Scenes that note each step, each event and each engine load in one shared list; a step can
// be made to wait a frame, so that the switch is seen running.
struct Journal {
    Steps steps;
    bool beforeLoadTakesAFrame = false;
    int updates = 0;
};
Journal* g_journal = nullptr;

template <const char* Name> class ProbeScene : public App::AbstractScene {
public:
    std::string GetSceneName() const override { return Name; }
    App::Scene GetScene() const override { return App::Scene::Home; }

protected:
    engine::Routine OnBeforeLoadScene(std::any parameter) override {
        g_journal->steps.push_back(std::string(Name) + ".before" +
                                   (parameter.has_value() ? "(" + std::any_cast<std::string>(parameter) + ")" : ""));
        if (g_journal->beforeLoadTakesAFrame) co_await engine::NextFrame{};
    }
    engine::Routine OnAfterLoadScene() override {
        g_journal->steps.push_back(std::string(Name) + ".after");
        co_return;
    }
    engine::Routine OnTerminate() override {
        g_journal->steps.push_back(std::string(Name) + ".terminate");
        co_await engine::NextFrame{};
    }
    void OnUpdate() override { ++g_journal->updates; }
};

constexpr char kFirst[] = "First";
constexpr char kSecond[] = "Second";
class FirstScene final : public ProbeScene<kFirst> {};
class SecondScene final : public ProbeScene<kSecond> {};

std::string NameOf(App::IScene* scene) { return scene ? scene->GetSceneName() : "none"; }

class SceneSwitching : public ::testing::Test {
protected:
    SceneSwitching() {
        g_journal = &journal;
        App::Binder::SetEventBus(bus);
        for (const char* name : {kFirst, kSecond})
            engine::Scenes::Register(name, [this, n = std::string(name)] {
                journal.steps.push_back("load " + n);
                engine::GameObject::Create(n + "Object");
            });
        bus->OnBeforeLoadScene().Subscribe([this](App::IScene* from, App::IScene* to) { Event("Before", from, to); });
        bus->OnMidpointLoadScene().Subscribe(
            [this](App::IScene* from, App::IScene* to) { Event("Midpoint", from, to); });
        bus->OnAfterLoadScene().Subscribe([this](App::IScene* from, App::IScene* to) { Event("After", from, to); });
        auto* go = engine::GameObject::Create("SceneSystem");
        engine::GameObject::DontDestroyOnLoad(go);
        scenes = go->AddComponent<App::SceneSystem>();
    }
    ~SceneSwitching() override {
        engine::Scenes::Clear();
        App::Binder::ClearAll();
        g_journal = nullptr;
    }
    void Event(const char* name, App::IScene* from, App::IScene* to) {
        // The current scene during the switch is the one being left.
        journal.steps.push_back(std::string(name) + " " + NameOf(from) + "->" + NameOf(to) + " current " +
                                NameOf(scenes->CurrentScene()));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 30);
    }

    engine::Engine engine;
    Journal journal;
    std::shared_ptr<App::EventBus> bus = std::make_shared<App::EventBus>();
    App::SceneSystem* scenes = nullptr;
};

// The first switch has no scene to leave and no termination; the next one terminates the
// scene it leaves before the new one's steps, and the three events come at their fixed points.
TEST_F(SceneSwitching, EverySwitchRunsItsStepsAndEventsInTheFixedOrder) {
    scenes->LoadScene<FirstScene>(std::string("p"));
    EXPECT_TRUE(scenes->IsLoading());
    Frames(2);
    EXPECT_FALSE(scenes->IsLoading());
    EXPECT_EQ(NameOf(scenes->CurrentScene()), kFirst);
    EXPECT_EQ(scenes->SceneName(), kFirst);
    EXPECT_EQ(journal.steps,
              (Steps{"Before none->First current none", "First.before(p)", "Midpoint none->First current none",
                     "load First", "First.after", "After none->First current none"}));

    engine::GameObject* kept = engine::GameObject::Create("Kept");
    engine::GameObject::DontDestroyOnLoad(kept);
    journal.steps.clear();
    scenes->LoadScene<SecondScene>();
    Frames(3);
    EXPECT_EQ(journal.steps, (Steps{"Before First->Second current First", "First.terminate", "Second.before",
                                    "Midpoint First->Second current First", "load Second", "Second.after",
                                    "After First->Second current First"}));
    EXPECT_EQ(NameOf(scenes->CurrentScene()), kSecond);
    // The load took the first scene's objects; what survives scene loads is still there.
    EXPECT_EQ(engine::GameObject::Find("FirstObject"), nullptr);
    EXPECT_NE(engine::GameObject::Find("SecondObject"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Kept"), nullptr);
}

// A request while a switch runs is dropped with its log line, in the same frame or later; the
// running switch is unaffected and nothing is retried.
TEST_F(SceneSwitching, ARequestDuringASwitchIsLoggedAndDropped) {
    LogCapture log;
    journal.beforeLoadTakesAFrame = true;
    scenes->LoadScene<FirstScene>();
    scenes->LoadScene<SecondScene>();
    EXPECT_TRUE(log.Contains("scene transition error : SecondScene"));
    Frames(1);
    scenes->LoadScene(App::Scene::Title, {}); // the start-up's form is refused alike
    EXPECT_TRUE(log.Contains("scene transition error : TitleScene"));
    Frames(5);
    EXPECT_EQ(NameOf(scenes->CurrentScene()), kFirst);
    for (const std::string& step : journal.steps) EXPECT_EQ(step.find("Second"), std::string::npos) << step;
}

// The scene objects are made once: the same class is the same object on every visit, also
// when a scene reloads itself (terminated, then loaded again).
TEST_F(SceneSwitching, EachSceneClassIsOneObjectReusedOnEveryVisit) {
    FirstScene* first = scenes->GetOrCreateScene<FirstScene>();
    EXPECT_EQ(scenes->GetOrCreateScene<FirstScene>(), first);
    EXPECT_NE(static_cast<App::IScene*>(scenes->GetOrCreateScene<SecondScene>()), static_cast<App::IScene*>(first));
    scenes->LoadScene<FirstScene>();
    Frames(2);
    journal.steps.clear();
    scenes->LoadScene<FirstScene>();
    Frames(3);
    EXPECT_EQ(scenes->CurrentScene(), first);
    EXPECT_EQ(journal.steps.at(0), "Before First->First current First");
    EXPECT_EQ(journal.steps.at(1), "First.terminate");
    EXPECT_EQ(journal.steps.at(2), "First.before");
}

// The current scene is updated once a frame, never while a switch runs.
TEST_F(SceneSwitching, TheCurrentSceneUpdatesOnlyBetweenSwitches) {
    scenes->LoadScene<FirstScene>();
    Frames(2);
    const int before = journal.updates;
    Frames(3);
    EXPECT_EQ(journal.updates, before + 3);
    journal.beforeLoadTakesAFrame = true;
    scenes->LoadScene<SecondScene>();
    const int atSwitch = journal.updates;
    Frames(2); // terminating and the waiting before-load step
    EXPECT_EQ(journal.updates, atSwitch);
}

} // namespace
