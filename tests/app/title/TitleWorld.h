#pragma once
// The title chain as the app runs it: the application, logic, server and menu layers brought up
// by the composition and the menu context, the asset service and the error dialogs, against the
// local game server and the local content server over loopback; a scene switcher that records
// each request and rebuilds the title scene when asked for it; a person who taps and clicks
// through the event system.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/composition/AppComposition.h"
#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "app/context/ISceneSystem.h"
#include "app/events/EventMapBinder.h"
#include "app/storage/EncryptedPreferences.h"
#include "app/storage/GlobalData.h"
#include "app/title/TitleAgreementTask.h"
#include "app/title/TitleLogoTask.h"
#include "app/title/TitleMenus.h"
#include "app/title/TitleNoticeTask.h"
#include "app/title/TitleSceneFile.h"
#include "app/title/TitleSplashLogoTask.h"
#include "app/title/TitleTaskManager.h"
#include "content/LocalContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game_server/LocalGameServer.h"
#include "game_server/endpoints/master/MasterEndpoints.h"
#include "platform/UrlOpener.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "server/content/AssetManager.h"
#include "support/TempDir.h"
#include "ui/Binder.h"
#include "ui/ISoundSystem.h"
#include "ui/menus/AppPlayerViewContext.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/indicators/ConnectingViewSystem.h"

namespace title_test {

using SoundResource = AppPlayerView::ISoundResource;

// The sound service as the title uses it: what it was asked to play. The title voice of the
// master data is there only when told.
class TitleSound final : public AppPlayerView::ISoundSystem,
                         public AppPlayerView::ISeController,
                         public AppPlayerView::IBgmController,
                         public AppPlayerView::IVoiceController {
public:
    AppPlayerView::ISeController* SeController() override { return this; }
    AppPlayerView::IBgmController* BgmController() override { return this; }
    AppPlayerView::IVoiceController* VoiceController() override { return this; }

    void PlaySe(SoundResource::SE se, bool) override { effects.push_back(se); }
    void PlayBattleBgm(int32_t, float) override {}
    void PlayBgm(SoundResource::BGM bgm, float delay) override {
        music.push_back(bgm);
        delays.push_back(delay);
    }
    bool PlayVoiceByUnitId(SoundResource::VoiceCondition, int32_t, bool) override { return false; }
    bool PlayVoiceByVoiceActorId(SoundResource::VoiceCondition condition, int32_t actor) override {
        conditions.push_back({condition, actor});
        return masterHasTitleVoice;
    }
    bool PlayVoice(const std::vector<std::pair<std::string, int32_t>>& files) override {
        voiceFiles.push_back(files);
        return true;
    }

    std::vector<SoundResource::SE> effects;
    std::vector<SoundResource::BGM> music;
    std::vector<float> delays;
    std::vector<std::pair<SoundResource::VoiceCondition, int32_t>> conditions;
    std::vector<std::vector<std::pair<std::string, int32_t>>> voiceFiles;
    bool masterHasTitleVoice = false;
};

// The scene switcher of these tests: records every request; the title, asked for again, is
// rebuilt between two frames as a switch would do it (the menus cleared at its midpoint).
class RecordingScenes final : public App::ISceneSystem {
public:
    void LoadScene(App::Scene scene, std::any parameter) override {
        requests.push_back(scene);
        parameters.push_back(std::move(parameter));
        if (scene == App::Scene::Title) m_titlePending = true;
    }
    // Runs a title load asked for during the frame.
    void Pump() {
        if (!m_titlePending) return;
        m_titlePending = false;
        if (App::IEventBus* bus = App::Binder::EventBus()) bus->MidpointLoadScene(nullptr, nullptr);
        engine::Scenes::Load(App::TitleSceneFile::SCENE_NAME);
        ++titleLoads;
    }
    std::vector<App::Scene> requests;
    std::vector<std::any> parameters;
    int titleLoads = 0;

private:
    bool m_titlePending = false;
};

class TitleWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    TitleWorld() {
        engine::Log::SetEnabled(false);
        GlobalData::Get().AssetbundleVersion = 0;
        App::AssetManager::UnloadAllCachedBundles();
        content.Server().ClearFaults();
        content.Server().ClearRequests();
        contentVersion = content.NextVersion();
        std::string error;
        EXPECT_TRUE(content.Publish(contentVersion, Bundles(), &error)) << error;

        masterEndpoints = game_server::MasterEndpoints::Register(server.Server());
        server->SetEnvelope({.AssetBundleVersion = contentVersion, .MasterVersionSum = masterEndpoints->VersionSum()});

        engine.Ui().input().SetSource(input);
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        engine::GameObject::DontDestroyOnLoad(events);
        events->AddComponent<engine::EventSystem>();

        services = App::AppComposition::Compose({dir.Path(), ""});
        for (int i = 0; i < 30 && services.contextsUp.IsRunning(); ++i) engine.Step(kFrame);
        connector = dynamic_cast<Api::APIConnector*>(Api::Binder::ApiConnector());

        App::Binder::SetSoundSystem(sound);
        AppPlayerView::AppPlayerViewContext::RegisterTemplates();
        engine::GameObject* menuLayer = engine::GameObject::Create("AppPlayerViewContext");
        engine::GameObject::DontDestroyOnLoad(menuLayer);
        menuContext = menuLayer->AddComponent<AppPlayerView::AppPlayerViewContext>();
        const engine::RoutineHandle up = menuContext->StartRoutine(menuContext->initialize(false));
        for (int i = 0; i < 20 && up.IsRunning(); ++i) engine.Step(kFrame);
        menus = dynamic_cast<AppPlayerView::MenuSystem*>(AppPlayerView::Binder::MenuSystem());
        modal = dynamic_cast<AppPlayerView::ModalMenuSystem*>(AppPlayerView::Binder::ModalMenuSystem());
        connecting = dynamic_cast<AppPlayerView::ConnectingViewSystem*>(AppPlayerView::Binder::ConnectingViewSystem());

        engine::GameObject* assetObject = engine::GameObject::Create("AssetManager");
        engine::GameObject::DontDestroyOnLoad(assetObject);
        assets = assetObject->AddComponent<App::AssetManager>();
        App::Binder::SetAssetManager(assets);
        App::Binder::SetSceneSystem(scenes);
        App::EventMapBinder::Execute();

        auto opener = std::make_unique<platform::RecordingUrlOpener>();
        urls = opener.get();
        platform::UrlOpener::SetDefault(std::move(opener));
        engine::Scenes::Register(App::TitleSceneFile::SCENE_NAME, [] { App::TitleSceneFile::Build(); });
    }

    ~TitleWorld() override {
        server->ClearFaults();
        server->ReleaseHeld();
        content.Server().ClearFaults();
        if (menuContext) menuContext->cleanup();
        App::AppComposition::Decompose(services);
        platform::UrlOpener::SetDefault(nullptr);
        App::AssetManager::UnloadAllCachedBundles();
        GlobalData::Get().AssetbundleVersion = 0;
        engine::Log::SetEnabled(true);
    }

    // Two bundles to fetch, one of them in a folder.
    static std::vector<content::BundleSource> Bundles() {
        auto bytes = [](std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); };
        return {{"title/probe", {{"probe.txt", bytes("probe")}}}, {"rooms", {{"rooms.txt", bytes("rooms")}}}};
    }

    // The player has accepted the terms on this device before.
    static void AgreedBefore() {
        Qv::EncryptedPreferences::SetBool(App::TitleAgreementTask::KeyPermissionAgreement, true);
    }
    // The account has a run open on the server.
    void RunOpenOnServer() {
        server->WithAccount([](game_server::GameAccount& account) {
            account.Tables["ChallengeDungeon"] =
                boost::json::object{{"Id", 0}, {"DungeonId", 1}, {"Floor", 2}, {"MysetId", 1}, {"IsChallenge", 1}};
        });
    }

    // Loads the title scene as the start-up does; its chain starts in the next frame.
    App::TitleTaskManager* LoadTitle() {
        engine::Scenes::Load(App::TitleSceneFile::SCENE_NAME);
        return Manager();
    }
    static App::TitleTaskManager* Manager() {
        engine::GameObject* go = engine::GameObject::Find("Canvas/TitleTaskManager");
        return go ? go->GetComponent<App::TitleTaskManager>() : nullptr;
    }

    // One frame of 1/30 s (then a title load asked for in it).
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(kFrame);
            scenes->Pump();
        }
    }
    // Frames with a little real time for loopback, until done (at most `seconds` of wall time).
    bool FramesUntil(const std::function<bool()>& done, double seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }

    // A click at the widget's centre, through the event system, in the next frame.
    void Click(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        engine.Ui().RunPass();
        input->Click(widget->gameObject()->GetComponent<engine::RectTransform>()->screenCenter());
        Frame();
    }

    static bool Shows(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // The picture of a splash or notice task on screen, or null.
    template <class TTask> static engine::Image* ShownPicture(const engine::Ref<TTask>& task) {
        TTask* t = task.Get();
        return t && !t->IsCompleted() && Shows(t->_image.Get()) ? t->_image.Get() : nullptr;
    }
    template <class T> T* ShownOnStack() {
        T* d = menus ? menus->GetMenu<T>() : nullptr;
        return d && d->IsActive() && !menus->InTransition() ? d : nullptr;
    }
    template <class T> T* ShownModal() {
        T* d = modal ? modal->GetModalMenu<T>() : nullptr;
        return d && d->IsActive() && !d->InTransition() && modal->CurrentModalMenu() == d ? d : nullptr;
    }
    // The content update's size dialog, when it waits for its OK.
    AppPlayerView::CommonButtonMessageMenu* DownloadDialog() {
        auto* d = ShownOnStack<AppPlayerView::CommonButtonMessageMenu>();
        return d && d->TitleText() && d->TitleText()->text() == "データダウンロード" ? d : nullptr;
    }

    // A person who taps through the title: each picture, touch to start, agrees to the terms
    // and confirms the download, until done.
    bool PlayUntil(const std::function<bool()>& done, double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (!TapOnce()) {
                Frame();
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        }
        return true;
    }
    // Whatever a person would tap now; false when there is nothing.
    bool TapOnce() {
        if (auto* d = DownloadDialog()) return Click(d->OkButton()), true;
        if (auto* terms = ShownOnStack<AppPlayerView::TitleAgreementMenu>()) return Click(terms->AgreeButton()), true;
        App::TitleTaskManager* manager = Manager();
        if (!manager) return false;
        for (engine::Image* picture :
             {ShownPicture(manager->_titleSplashLogoTask1), ShownPicture(manager->_titleSplashLogoTask2),
              ShownPicture(manager->_titleNoticeTask)})
            if (picture) return Click(picture), true;
        App::TitleLogoTask* logo = manager->_titleLogoTask.Get();
        if (logo && Shows(logo->_button.Get()) && logo->_button->interactable() && !menus->IsShowMenu())
            return Click(logo->_button.Get()), true;
        return false;
    }

    bool Requested(App::Scene scene) const {
        for (App::Scene s : scenes->requests)
            if (s == scene) return true;
        return false;
    }
    // The paths the game server saw, in order.
    std::vector<std::string> Paths() {
        std::vector<std::string> out;
        for (const auto& r : server->Requests()) out.push_back(r.path);
        return out;
    }
    // The queue is empty and nothing is in flight.
    bool Idle() const { return connector && connector->ConnectList().empty() && !connector->NowConnecting(); }

    content::LocalContent& content = content::LocalContent::Shared(); // before any client reads its address
    TempDir dir;
    engine::Engine engine;
    game_server::LocalGameServer server;
    std::shared_ptr<game_server::MasterEndpoints> masterEndpoints;
    int contentVersion = 0;
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    std::shared_ptr<TitleSound> sound = std::make_shared<TitleSound>();
    std::shared_ptr<RecordingScenes> scenes = std::make_shared<RecordingScenes>();
    App::ComposedServices services;
    Api::APIConnector* connector = nullptr;
    AppPlayerView::AppPlayerViewContext* menuContext = nullptr;
    AppPlayerView::MenuSystem* menus = nullptr;
    AppPlayerView::ModalMenuSystem* modal = nullptr;
    AppPlayerView::ConnectingViewSystem* connecting = nullptr;
    App::AssetManager* assets = nullptr;
    platform::RecordingUrlOpener* urls = nullptr;
};

} // namespace title_test
