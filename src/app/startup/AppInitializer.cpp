#include "app/startup/AppInitializer.h"

#include <string>

#include "app/context/AppContext.h"
#include "app/context/Binder.h"
#include "app/context/IMasterDownloadSystem.h"
#include "app/events/EventMapBinder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/scene/EngineUtils.h"
#include "platform/Analytics.h"
#include "platform/PushMessaging.h"
#include "server/Binder.h"
#include "server/api/account/LoginApi.h"
#include "server/api/account/UserApi.h"
#include "server/api/connector/IAPIConnector.h"

namespace App {

AppInitializer* AppInitializer::Boot(AppInitializeOption option, CompositionOptions composition,
                                     std::shared_ptr<platform::IPushMessaging> push,
                                     std::shared_ptr<platform::IAnalytics> analytics) {
    engine::GameObject* boot = engine::GameObject::Create("AppInitializer");
    // Woken on activation, once the options are in place.
    boot->SetActive(false);
    AppInitializer* initializer = boot->AddComponent<AppInitializer>();
    initializer->AppInitializeEntry = std::move(option);
    initializer->Composition = std::move(composition);
    initializer->Composition.menuLayer = true;
    initializer->PushMessaging = std::move(push);
    initializer->Analytics = std::move(analytics);
    boot->SetActive(true);
    return initializer;
}

void AppInitializer::refreshDeviceFramerate() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    engine->SetTargetFrameRate(30);
    engine->SetFixedDeltaTime(0.04f);
    engine->SetMaximumDeltaTime(0.3f);
}

template <class T> T* AppInitializer::createPersistentSceneObject() {
    engine::GameObject* go = engine::GameObject::Create(EngineUtils::TypeName(typeid(T)));
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<T>();
}

void AppInitializer::Awake() {
    // The log stays off for the whole launch (a test switches it back on when it reads it).
    engine::Log::SetEnabled(false);
    AppComposition::PrepareStorage(Composition);
    refreshDeviceFramerate();
    // The desktop never dims a window, so keeping the screen awake needs nothing here.
    preMapBindings();
    InitializePushMessaging();
    InitializeAnalytics();
    StartRoutine(AppInitialize());
}

void AppInitializer::preMapBindings() { m_composed = AppComposition::PreMapBindings(Composition); }

void AppInitializer::InitializePushMessaging() {
    if (!PushMessaging) PushMessaging = std::make_shared<platform::HeadlessPushMessaging>();
    PushMessaging->SetTokenReceived([](const std::string& token) { engine::Log::Info(TOKEN_LOG + token); });
    PushMessaging->SetMessageReceived([](const std::string& from) { engine::Log::Info(MESSAGE_LOG + from); });
    PushMessaging->SubscribeTopic(PUSH_TOPIC);
}

void AppInitializer::InitializeAnalytics() {
    if (!Analytics) Analytics = std::make_shared<platform::HeadlessAnalytics>();
    Analytics->CheckAndFixDependencies([](platform::AnalyticsDependencyStatus status) {
        if (status != platform::AnalyticsDependencyStatus::Available)
            engine::Log::Error("Could not resolve all analytics dependencies: " +
                               std::string(platform::AnalyticsDependencyStatusName(status)));
    });
}

engine::Routine AppInitializer::AppInitialize() {
    AppComposition::CreateLogicServices(m_composed);
    {
        engine::Routine contexts = contextInitRoutine();
        co_await contexts;
    }
    EventMapBinder::Execute();

    const AppInitializeOption option = AppInitializeEntry;
    if (!option.LoginRequire) {
        LoadOptionScene(option);
        co_return;
    }
    engine::WaitWhile whileSending{[] {
        Api::IAPIConnector* connector = Api::Binder::ApiConnector();
        return connector && connector->NowConnecting();
    }};
    co_await whileSending;
    // The initializer goes with the boot scene: what follows holds nothing of it.
    if (IMasterDownloadSystem* download = Binder::MasterDownloadSystem())
        download->Download([option] { LoginThenLoad(option); }, nullptr);
    else
        engine::Log::Error("AppInitializer: no master-data download");
}

engine::Routine AppInitializer::contextInitRoutine() {
    std::vector<engine::Ref<Context>> contexts = AppComposition::CreateLayerContexts(m_composed, Composition.menuLayer);
    engine::Routine up = AppComposition::ContextInitRoutine(std::move(contexts));
    co_await up;
}

void AppInitializer::LoadOptionScene(const AppInitializeOption& option) {
    if (ISceneSystem* scenes = Binder::SceneSystem())
        scenes->LoadScene(option.Scene, option.GetSceneOptionParameter());
    else
        engine::Log::Error("AppInitializer: no scene system");
}

void AppInitializer::LoginThenLoad(AppInitializeOption option) {
    Api::UserApi user;
    user.SetSucceededAction([option](const std::shared_ptr<Api::Response>&) { LoadOptionScene(option); });
    user.Request();
    Api::LoginApi().Request();
}

} // namespace App
