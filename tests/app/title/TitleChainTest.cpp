#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/title/TitleTransitionCheckTask.h"
#include "engine/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "gameplay/events/IEventBus.h"
#include "platform/StoragePaths.h"
#include "server/content/LocalCrcList.h"
#include "support/LogCapture.h"
#include "app/title/TitleWorld.h"

namespace {

using namespace title_test;
using App::Scene;
using AppPlayerView::TitleAgreementMenu;

class TitleChain : public TitleWorld {
protected:
    // The index of the first request of the path, or -1.
    int FirstIndexOf(const std::string& path) {
        const std::vector<std::string> paths = Paths();
        const auto it = std::find(paths.begin(), paths.end(), path);
        return it == paths.end() ? -1 : static_cast<int>(it - paths.begin());
    }
    bool Agreed() const {
        return Qv::EncryptedPreferences::GetBool(App::TitleAgreementTask::KeyPermissionAgreement, false);
    }
};

// A first start: the two splashes and the notice (one tapped, the others waiting their time),
// the title screen, the terms, then the server steps in their order, the content bundles, and
// the home screen.
TEST_F(TitleChain, RunsItsTasksInOrderToTheHomeScreen) {
    App::TitleTaskManager* manager = LoadTitle();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ShownPicture(manager->_titleSplashLogoTask1), nullptr) << "nothing shows before the first frame";
    Frame();
    EXPECT_NE(ShownPicture(manager->_titleSplashLogoTask1), nullptr);
    EXPECT_EQ(ShownPicture(manager->_titleSplashLogoTask2), nullptr);
    EXPECT_EQ(sound->music, (std::vector<SoundResource::BGM>{SoundResource::BGM::Title}));
    EXPECT_EQ(sound->delays, (std::vector<float>{0}));

    // Splash 1 ends at a tap; splash 2 and the notice wait out their time.
    Click(ShownPicture(manager->_titleSplashLogoTask1));
    EXPECT_FALSE(manager->_titleSplashLogoTask1) << "a finished splash removes its object";
    ASSERT_NE(ShownPicture(manager->_titleSplashLogoTask2), nullptr);
    Frame(62);
    EXPECT_EQ(ShownPicture(manager->_titleSplashLogoTask2), nullptr);
    ASSERT_NE(ShownPicture(manager->_titleNoticeTask), nullptr);
    App::TitleLogoTask* logo = manager->_titleLogoTask.Get();
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(Shows(logo->_button.Get()));
    Frame(140);
    EXPECT_NE(ShownPicture(manager->_titleNoticeTask), nullptr) << "4.7 s into its 5 s";
    Frame(13);
    EXPECT_FALSE(manager->_titleNoticeTask);

    // The title screen.
    EXPECT_TRUE(Shows(logo->_bgImage.Get()));
    EXPECT_TRUE(Shows(logo->_imgTouchScreen.Get()));
    EXPECT_TRUE(Shows(logo->_menuButton.Get()));
    EXPECT_EQ(logo->_infoText->text(), "Ver.0.0.1\u3000ID:") << "no account yet on a first start";
    // The prompt blinks: down to 0.1 over a second, back up, and again.
    ASSERT_TRUE(logo->BlinkTween().IsActive());
    std::vector<float> alphas;
    for (int i = 0; i < 70; ++i) {
        Frame();
        alphas.push_back(logo->_imgTouchScreen->color().a);
    }
    const auto lowest = std::min_element(alphas.begin(), alphas.end());
    EXPECT_NEAR(*lowest, App::TitleLogoTask::BLINK_ALPHA, 0.01f);
    ASSERT_LT(lowest + 1, alphas.end());
    EXPECT_LT(*(lowest + 1), 0.3f) << "back the way it came, not from the start again";
    EXPECT_GT(*std::max_element(lowest, alphas.end()), 0.97f);
    EXPECT_TRUE(logo->BlinkTween().IsActive());
    EXPECT_EQ(sound->music.size(), 2u) << "the title music is asked for again (it keeps playing)";
    ASSERT_EQ(sound->conditions.size(), 1u);
    EXPECT_EQ(sound->conditions[0], std::make_pair(SoundResource::VoiceCondition::TitleStart, 0));
    ASSERT_EQ(sound->voiceFiles.size(), 1u) << "without a title voice in the master data, one of the eight files";
    EXPECT_EQ(sound->voiceFiles[0], App::TitleLogoTask::FallbackTitleVoices());
    EXPECT_TRUE(server->Requests().empty()) << "nothing is sent before touch to start";

    Click(logo->_button.Get());
    EXPECT_FALSE(Shows(logo->_imgTouchScreen.Get()));
    EXPECT_FALSE(logo->_button->interactable());
    TitleAgreementMenu* terms = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (terms = ShownOnStack<TitleAgreementMenu>()) != nullptr; }));
    EXPECT_EQ(terms->TitleText()->text(), "利用規約");
    EXPECT_EQ(terms->Format().page, "Webview/Termsofservice");
    EXPECT_EQ(terms->Format().menuSize, AppPlayerView::MenuSize::L);
    EXPECT_EQ(terms->Format().margins, TitleAgreementMenu::Margins{});
    EXPECT_TRUE(terms->Format().suffix.empty() && terms->Format().query.empty());
    EXPECT_FALSE(Agreed());
    Click(terms->AgreeButton());
    EXPECT_TRUE(Agreed());

    ASSERT_TRUE(PlayUntil([&] { return !scenes->requests.empty(); }));
    EXPECT_EQ(scenes->requests, (std::vector<Scene>{Scene::Home}));
    EXPECT_FALSE(scenes->parameters[0].has_value());

    // The server steps in their order; "Login" is queued right after "User".
    const int appVersion = FirstIndexOf("Masterdata/AppVersion"), versions = FirstIndexOf("Masterdata/VersionList"),
              rows = FirstIndexOf("Masterdata"), user = FirstIndexOf("User"), login = FirstIndexOf("Login");
    ASSERT_EQ(appVersion, 0);
    EXPECT_LT(appVersion, versions);
    EXPECT_LT(versions, rows);
    EXPECT_LT(rows, user);
    EXPECT_EQ(login, user + 1);
    EXPECT_EQ(FirstIndexOf("Dungeon"), -1) << "no open run: home without a request";
    EXPECT_FALSE(GameLogic::Binder::UserData()->UserId.empty());

    // The bundles came from the content server and are on the device.
    EXPECT_EQ(content.Server().CountRequests("title/probe"), 1u);
    EXPECT_EQ(content.Server().CountRequests("rooms"), 1u);
    const auto held = App::LocalCrcList::Load(platform::StoragePaths::PersistentDataPath() / "CRCList");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->size(), 2u);
    // The indicator the update forced on is off again once the requests are done.
    ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
    Frame();
    EXPECT_FALSE(connecting->IsPause());
}

// The same in frames: a tapped splash ends at once and the next one gets its whole time.
TEST_F(TitleChain, ASplashTappedEarlyEndsAtOnceAndTheNextGetsItsFullTime) {
    App::TitleTaskManager* manager = LoadTitle();
    Frame(10);
    Click(ShownPicture(manager->_titleSplashLogoTask1));
    ASSERT_NE(ShownPicture(manager->_titleSplashLogoTask2), nullptr);
    Frame(58);
    EXPECT_NE(ShownPicture(manager->_titleSplashLogoTask2), nullptr) << "1.93 s into its 2 s";
    Frame(4);
    EXPECT_EQ(ShownPicture(manager->_titleSplashLogoTask2), nullptr);
    ASSERT_NE(ShownPicture(manager->_titleNoticeTask), nullptr);
    Frame(20);
    Click(ShownPicture(manager->_titleNoticeTask));
    EXPECT_FALSE(manager->_titleNoticeTask);
    EXPECT_TRUE(Shows(manager->_titleLogoTask->_button.Get()));
}

// The terms: agreed once, stored; stored before, never asked; refused, the title starts over
// and nothing is sent.
TEST_F(TitleChain, TheTermsAnswerDecidesTheWayOn) {
    struct Case {
        const char* name;
        bool agreedBefore;
        bool refuse;
    };
    const Case cases[] = {{"agreed now", false, false}, {"agreed before", true, false}, {"refused", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qv::EncryptedPreferences::DeleteKey(App::TitleAgreementTask::KeyPermissionAgreement);
        if (c.agreedBefore) AgreedBefore();
        server->ClearRequests();
        scenes->requests.clear();
        const int loadsBefore = scenes->titleLoads;
        App::TitleTaskManager* manager = LoadTitle();
        ASSERT_TRUE(PlayUntil([&] {
            App::TitleLogoTask* logo = manager->_titleLogoTask.Get();
            return logo && Shows(logo->_button.Get()) && !logo->_button->interactable();
        }));
        ASSERT_TRUE(FramesUntil(
            [&] { return ShownOnStack<TitleAgreementMenu>() || server->CountRequests("Masterdata/AppVersion") > 0; }));
        const bool termsShown = ShownOnStack<TitleAgreementMenu>() != nullptr;
        EXPECT_EQ(termsShown, !c.agreedBefore);
        if (c.refuse) {
            ASSERT_TRUE(termsShown);
            Click(ShownOnStack<TitleAgreementMenu>()->RefuseButton());
            EXPECT_EQ(scenes->requests, (std::vector<Scene>{Scene::Title}));
            EXPECT_EQ(scenes->titleLoads, loadsBefore + 1);
            EXPECT_FALSE(Agreed());
            App::TitleTaskManager* again = Manager();
            ASSERT_NE(again, nullptr);
            Frame();
            EXPECT_NE(ShownPicture(again->_titleSplashLogoTask1), nullptr) << "the chain starts over";
            FramesUntil([] { return false; }, 0.3);
            EXPECT_EQ(server->CountRequests("Masterdata/AppVersion"), 0u);
            continue;
        }
        if (termsShown) Click(ShownOnStack<TitleAgreementMenu>()->AgreeButton());
        EXPECT_TRUE(Agreed());
        ASSERT_TRUE(FramesUntil([&] { return server->CountRequests("Masterdata/AppVersion") == 1; }));
        ASSERT_TRUE(PlayUntil([&] { return Requested(Scene::Home); }));
    }
}

// The chain's end: home without a request when no run is open; an open run is resumed in the
// battle scene after the challenge command has asked the server.
TEST_F(TitleChain, EndsAtHomeOrResumesTheOpenRun) {
    struct Case {
        const char* name;
        bool runOpen;
        Scene scene;
        size_t dungeonRequests;
    };
    const Case cases[] = {{"no run", false, Scene::Home, 0}, {"open run", true, Scene::Battle, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgreedBefore();
        if (c.runOpen) RunOpenOnServer();
        server->ClearRequests();
        scenes->requests.clear();
        App::TitleTaskManager* manager = LoadTitle();
        ASSERT_TRUE(PlayUntil([&] { return !scenes->requests.empty(); }));
        EXPECT_EQ(scenes->requests, (std::vector<Scene>{c.scene}));
        EXPECT_FALSE(scenes->parameters.back().has_value());
        EXPECT_EQ(server->CountRequests("Dungeon"), c.dungeonRequests);
        EXPECT_EQ(server->CountRequests("Dungeon/Challenge"), 0u) << "a resume opens no new run";
        ASSERT_NE(manager->TransitionCheckTask(), nullptr);
        EXPECT_FALSE(manager->TransitionCheckTask()->IsLoadingScene());
        // Nothing more is asked for later.
        FramesUntil([] { return false; }, 0.2);
        EXPECT_EQ(scenes->requests.size(), 1u);
    }
}

// Once the title is left while a resume waits, the old check is gone with it: a challenge that
// ends later does not switch scenes from a title that no longer exists. A failed challenge is
// logged and keeps the check waiting.
TEST_F(TitleChain, TheTransitionCheckEndsWithItsTitleScene) {
    AgreedBefore();
    RunOpenOnServer();
    server->AddFault({.kind = game_server::FaultKind::Hold, .path = "Dungeon"});
    App::TitleTaskManager* manager = LoadTitle();
    ASSERT_TRUE(PlayUntil([&] { return server->HeldCount() == 1; }));
    App::TitleTransitionCheckTask* check = manager->TransitionCheckTask();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->IsLoadingScene());

    {
        LogCapture log;
        GameLogic::Binder::EventBus()->ChallengeDungeon(100500);
        EXPECT_TRUE(log.Contains("ダンジョンチャレンジ失敗！errorCode : 100500"));
    }
    EXPECT_TRUE(check->IsLoadingScene());
    EXPECT_TRUE(scenes->requests.empty());

    // Back to the title (a dialog's answer, say): the old chain goes with its scene.
    App::Binder::SceneSystem()->LoadScene(Scene::Title, {});
    Frame();
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Manager()->_titleSplashLogoTask1) << "a new chain, from its first splash";
    server->ReleaseHeld();
    ASSERT_TRUE(FramesUntil([&] { return Idle() && server->CountRequests("Dungeon") == 1; }));
    Frame(5);
    EXPECT_EQ(scenes->requests, (std::vector<Scene>{Scene::Title}));
    // The new title's own check resumes the run.
    ASSERT_TRUE(PlayUntil([&] { return Requested(Scene::Battle); }));
    EXPECT_EQ(scenes->requests, (std::vector<Scene>{Scene::Title, Scene::Battle}));
}

// The update forces the indicator on; with nothing to download it would stay on and swallow
// every touch of the next screen.
TEST_F(TitleChain, TheConnectingIndicatorIsOffAfterAnUpdateWithNothingToDownload) {
    AgreedBefore();
    LoadTitle();
    ASSERT_TRUE(PlayUntil([&] { return Requested(Scene::Home); }));
    ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
    content.Server().ClearRequests();
    scenes->requests.clear();

    LoadTitle();
    bool dialog = false;
    ASSERT_TRUE(PlayUntil([&] {
        dialog = dialog || DownloadDialog() != nullptr;
        return Requested(Scene::Home);
    }));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(content.Server().CountRequests("title/probe"), 0u);
    ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
    Frame();
    EXPECT_FALSE(connecting->IsPause());
}

// The options button opens the title options over the title screen and the chain waits.
TEST_F(TitleChain, TheOptionsButtonOpensTheTitleOptions) {
    App::TitleTaskManager* manager = LoadTitle();
    ASSERT_TRUE(PlayUntil([&] { return Shows(manager->_titleLogoTask->_menuButton.Get()); }));
    Click(manager->_titleLogoTask->_menuButton.Get());
    AppPlayerView::TitleOptionMenu* options = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (options = ShownOnStack<AppPlayerView::TitleOptionMenu>()) != nullptr; }));
    EXPECT_TRUE(manager->_titleLogoTask->_button->interactable()) << "the options did not start the game";
    Click(options->CloseButton());
    ASSERT_TRUE(FramesUntil([&] { return !menus->IsShowMenu(); }));
    EXPECT_TRUE(server->Requests().empty());
}

} // namespace

namespace {

// A scene file that brings its own "Canvas": the chain's objects join it.
TEST_F(TitleChain, TheChainJoinsTheScenesOwnCanvas) {
    engine::Scenes::Register(App::TitleSceneFile::SCENE_NAME, [] {
        engine::GameObject* canvas = engine::GameObject::Create(App::TitleSceneFile::CANVAS_NAME);
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        App::TitleSceneFile::Build();
    });
    App::TitleTaskManager* manager = LoadTitle();
    ASSERT_NE(manager, nullptr);
    engine::GameObject* canvas = manager->gameObject()->transform()->parent()->gameObject();
    EXPECT_EQ(canvas, engine::GameObject::Find(App::TitleSceneFile::CANVAS_NAME));
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->worldCamera(), menus->MenuCamera());
    Frame();
    engine::Image* splash = ShownPicture(manager->_titleSplashLogoTask1);
    ASSERT_NE(splash, nullptr);
    Click(splash);
    EXPECT_NE(ShownPicture(manager->_titleSplashLogoTask2), nullptr);
}

} // namespace
