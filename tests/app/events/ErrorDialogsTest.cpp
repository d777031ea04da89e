/*
 * The table test queues two requests at a local server that answers the first with a chosen fault,
 * clicks through the dialog that appears and checks what became of the queue. A row holds the
 * faults, a function that answers the dialog, and the expected outcomes, scene requests, error
 * sounds and sends. The fixture wires both event buses, the menu stack and the modal layer, and
 * its helpers step the engine until a dialog is at rest and can be clicked. The last test raises
 * two errors straight on the bus while a stack transition runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/context/EventBus.h"
#include "app/events/EventMapBinder.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "server/ApiFixture.h"
#include "ui/EventBus.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/dialogs/DialogTemplates.h"
#include "ui/menus/dialogs/MaintenanceMenu.h"
#include "ui/standins/StandIns.h"

namespace {

using namespace api_test;
using AppPlayerView::CommonButtonMessageMenu;
using AppPlayerView::CommonMessageMenu;
using AppPlayerView::ConfirmMenu;
using AppPlayerView::MaintenanceMenu;
using Kind = game_server::GameServer::FaultKind;
using SE = AppPlayerView::ISoundResource::SE;
using Lines = std::vector<std::string>;

// The app's error mapping against the local server: the menu stack, the modal layer, the
// application and menu event buses, and a person who answers each dialog by clicking it.
class ErrorDialogs : public ApiFixture {
protected:
    ErrorDialogs() {
        engine.Ui().input().SetSource(input);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        AppPlayerView::MenuSystem::RegisterTemplates();
        AppPlayerView::DialogTemplates::RegisterAll();
        AppPlayerView::RegisterStandInTemplates();
        App::Binder::SetEventBus(appBus);
        App::Binder::SetSceneSystem(scenes);
        App::Binder::SetSoundSystem(sound);
        AppPlayerView::Binder::SetEventBus(menuBus);
        menus = engine::GameObject::Create("MenuSystem")->AddComponent<AppPlayerView::MenuSystem>();
        modal = engine::GameObject::Create("ModalMenuSystem")->AddComponent<AppPlayerView::ModalMenuSystem>();
        AppPlayerView::Binder::SetMenuSystem(menus);
        AppPlayerView::Binder::SetModalMenuSystem(modal);
        // Runs last, when the buses, the recording scene and sound systems and both menu systems
        // are bound.
        App::EventMapBinder::Execute();
    }

    // Queues the request with its outcome recorded under the name.
    void Send(Api::AbstractApi&& api, const std::string& name) {
        // The name is captured by copy because the reply comes frames after this call has
        // returned. A success is noted as "head:ok", a failure with its code, as in "head:100500".
        api.SetSucceededAction(
            [this, name](const std::shared_ptr<Api::Response>&) { outcomes.push_back(name + ":ok"); });
        api.SetFailedAction([this, name](int32_t code) { outcomes.push_back(name + ":" + std::to_string(code)); });
        api.Request();
    }
    // Frames of 1/30 s with a little real time for loopback, until done (at most 10 s).
    bool FramesUntil(const std::function<bool()>& done) {
        // The limit is real time, while each turn moves the game 1/30 s and sleeps only 0.5 ms.
        // The condition is tested before the first frame, so one that already holds costs no
        // frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }
    // Gives the dialog only when it is active, at rest and the current modal, otherwise null. The
    // rows poll it through FramesUntil, so their clicks wait for the opening transition to end.
    template <class T> T* ShownModal() {
        T* d = modal->GetModalMenu<T>();
        return d && d->IsActive() && !d->InTransition() && modal->CurrentModalMenu() == d ? d : nullptr;
    }
    // For dialogs that open on the menu stack instead of the modal layer. Here the whole stack
    // must be at rest, but the dialog need not be on top; StackShows checks that too.
    template <class T> T* ShownOnStack() {
        T* d = menus->GetMenu<T>();
        return d && d->IsActive() && !menus->InTransition() ? d : nullptr;
    }
    // A null button fails the test but returns only from this helper, so the caller runs on. The
    // UI pass comes before the position is read, so that the click goes where the button is laid
    // out now.
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        engine.Ui().RunPass();
        ClickAt(button->gameObject()->GetComponent<engine::RectTransform>()->screenCenter());
    }
    // The click is only scripted here; the frame that follows lets the engine process it, so
    // callers can check its effect at once.
    void ClickAt(engine::Vector2 point) {
        input->Click(point);
        engine.Step(kFrame);
    }
    // The queue is empty and not paused, and the stack is at rest.
    bool Quiet() { return connector->ConnectList().empty() && !connector->IsPause() && !menus->InTransition(); }
    // Gives one entry per recorded request, in the order of the server's list and with repeats
    // kept, so the size is also the number of sends on that path.
    std::vector<std::string> Nonces(const std::string& path) {
        std::vector<std::string> out;
        for (const auto& r : server->Requests())
            if (r.path == path) out.push_back(r.Header("Nonce"));
        return out;
    }

public:
    // Public, like StackShows, because the lambdas that call them hold a plain ErrorDialogs
    // reference and could not reach protected members through it.
    AppPlayerView::ModalMenu* CurrentModal() const { return modal->CurrentModalMenu(); }
    template <class T> bool StackShows() {
        T* d = menus->GetMenu<T>();
        return d && d->IsActive() && !menus->InTransition() && !menus->StackedMenus().empty() &&
               menus->StackedMenus().back() == d;
    }

protected:
    int ErrorSounds() const {
        return static_cast<int>(std::count(sound->played.begin(), sound->played.end(), SE::No_15_Error));
    }

    // These initializers run before the constructor body, which hands the objects to the engine
    // and the binders. The two menu pointers stay null until the body has created their
    // components.
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    std::shared_ptr<App::EventBus> appBus = std::make_shared<App::EventBus>();
    std::shared_ptr<App::RecordingSceneSystem> scenes = std::make_shared<App::RecordingSceneSystem>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<AppPlayerView::EventBus> menuBus = std::make_shared<AppPlayerView::EventBus>();
    AppPlayerView::MenuSystem* menus = nullptr;
    AppPlayerView::ModalMenuSystem* modal = nullptr;
    // Filled in the order the requests finish; the table test compares it whole, so order and
    // repeats count as well.
    Lines outcomes;
};

// One case of the table. The answer takes the base fixture because ErrorTable is declared later
// and itself needs this type as its parameter.
struct Row {
    const char* name;
    std::vector<game_server::GameServer::Fault> faults; // on "Profile/ChangeName"
    // Answers the dialog by its buttons; checks what the dialog showed.
    std::function<void(ErrorDialogs&)> answer;
    // Left empty when the queue never comes to rest; the test then runs a fixed number of frames
    // instead of waiting for outcomes.
    Lines outcomes; // of "head" and "behind" (queued after it), once all is quiet
    std::vector<App::Scene> scenes;
    int errorSounds;
    int headSends; // how often the server saw the head request
};

class ErrorTable : public ErrorDialogs, public ::testing::WithParamInterface<Row> {
public:
    // Public hooks for the rows.
    using ErrorDialogs::Click;
    using ErrorDialogs::ClickAt;
    using ErrorDialogs::FramesUntil;
    using ErrorDialogs::ShownModal;
    using ErrorDialogs::ShownOnStack;
};

// Gives a row the helpers that ErrorTable makes public. The cast holds because the answers are
// called only with the running ErrorTable test.
ErrorTable& T(ErrorDialogs& f) { return static_cast<ErrorTable&>(f); }

game_server::GameServer::Fault Code(int32_t code, std::string message) {
    return {.kind = Kind::ErrorCode, .path = "Profile/ChangeName", .code = code, .message = std::move(message)};
}
// The fault is an HTTP status 500 instead of an error code in a reply. One time lets the first
// resend through; the shut-down row passes -1 and expects the resends to fail as well.
game_server::GameServer::Fault Broken(int times = 1) {
    return {.kind = Kind::Status500, .path = "Profile/ChangeName", .times = times};
}

const Row kRows[] = {
    {"common error: a message whose closing fails the queue",
     {Code(100500, "壊れた")},
     [](ErrorDialogs& f) {
         // Declared outside the polling lambda, which assigns it on each try, so the pointer that
         // ended the wait is the one used below.
         CommonMessageMenu* d = nullptr;
         ASSERT_TRUE(T(f).FramesUntil([&] { return (d = T(f).ShownModal<CommonMessageMenu>()) != nullptr; }));
         EXPECT_EQ(d->TitleText()->text(), "エラー");
         EXPECT_EQ(d->MessageText()->text(), "エラーコード:100500\nエラーメッセージ:壊れた");
         EXPECT_EQ(d->MessageText()->alignment(), engine::TextAnchor::MiddleCenter);
         EXPECT_EQ(d->Frame()->offsetMax().y, AppPlayerView::MenuSize::Minimum.GetTop());
         T(f).Click(d->CloseButton());
     },
     {"head:100500", "behind:100500"},
     {},
     1,
     1},
    {"back to title: closing fails the queue and loads the title",
     {Code(106001, "no data")},
     [](ErrorDialogs& f) {
         CommonMessageMenu* d = nullptr;
         ASSERT_TRUE(T(f).FramesUntil([&] { return (d = T(f).ShownModal<CommonMessageMenu>()) != nullptr; }));
         EXPECT_EQ(d->MessageText()->text(), "no data");
         EXPECT_EQ(d->MessageText()->alignment(), engine::TextAnchor::UpperLeft);
         // Without an overlay the click below would hit nothing, and the row would fail later with
         // a less clear message.
         ASSERT_NE(d->OverlayButton(), nullptr);
         T(f).ClickAt({20, 20}); // beside the frame, on the overlay
     },
     {"head:106001", "behind:106001"},
     {App::Scene::Title},
     1,
     1},
    {"maintenance: no error sound, closing sends 100503 and loads the title",
     {Code(100510, "5時まで")},
     [](ErrorDialogs& f) {
         MaintenanceMenu* d = nullptr;
         ASSERT_TRUE(T(f).FramesUntil([&] { return (d = T(f).ShownModal<MaintenanceMenu>()) != nullptr; }));
         EXPECT_EQ(d->DateText()->text(), "5時まで");
         // The server sent 100510, yet both requests are expected to fail with 100503, the code
         // that closing this dialog puts on the queue.
         T(f).Click(d->ConfirmButton());
     },
     {"head:100503", "behind:100503"},
     {App::Scene::Title},
     0,
     1},
    {"retry answered yes: the same request again with its nonce, the queue kept",
     {Broken()},
     [](ErrorDialogs& f) {
         ConfirmMenu* d = nullptr;
         ASSERT_TRUE(T(f).FramesUntil([&] { return (d = T(f).ShownModal<ConfirmMenu>()) != nullptr; }));
         EXPECT_EQ(d->OkayButtonText()->text(), "はい");
         EXPECT_EQ(d->CancelButtonText()->text(), "いいえ");
         EXPECT_EQ(d->MessageText()->alignment(), engine::TextAnchor::MiddleCenter);
         // The fault is used up by now, so the resend succeeds: two sends of the head, and the
         // request behind it goes through as well.
         T(f).Click(d->OkayButton());
     },
     {"head:ok", "behind:ok"},
     {},
     1,
     2},
    {"retry answered no: every queued request fails and the title loads",
     {Broken()},
     [](ErrorDialogs& f) {
         ConfirmMenu* d = nullptr;
         ASSERT_TRUE(T(f).FramesUntil([&] { return (d = T(f).ShownModal<ConfirmMenu>()) != nullptr; }));
         // Both requests end with -2, which is not a code the server sent: the refusal itself
         // fails the queue.
         T(f).Click(d->CancelButton());
     },
     {"head:-2", "behind:-2"},
     {App::Scene::Title},
     1,
     1},
    {"shut-down after the retries: its OK quits",
     {Broken(-1)},
     [](ErrorDialogs& f) {
         // Every retry is answered yes until the connector gives up.
         CommonButtonMessageMenu* shutDown = nullptr;
         // Six sends are expected, the first and five resends, so ten turns are enough and still
         // end the loop if the shut-down dialog never comes.
         for (int i = 0; i < 10 && !shutDown; ++i) {
             ConfirmMenu* retry = nullptr;
             ASSERT_TRUE(T(f).FramesUntil([&] {
                 // Looked up first on each try: once it is found, the retry dialog is not asked
                 // for and its pointer stays null, which is why the click below depends on it.
                 shutDown = T(f).ShownOnStack<CommonButtonMessageMenu>();
                 return shutDown || (retry = T(f).ShownModal<ConfirmMenu>()) != nullptr;
             }));
             if (!shutDown) T(f).Click(retry->OkayButton());
         }
         ASSERT_NE(shutDown, nullptr);
         EXPECT_EQ(shutDown->TitleText()->text(), "接続に失敗しました");
         EXPECT_EQ(shutDown->MessageText()->text(),
                   "通信が不安定です。\n通信環境がいい場所に移動し、\n再度お試しください。\nアプリを終了します。");
         EXPECT_FALSE(shutDown->CloseButton()->gameObject()->activeSelf());
         // Checked before the click too, so that the quit request seen afterwards can come only
         // from the OK button.
         EXPECT_FALSE(engine::Engine::Current()->QuitRequested());
         T(f).Click(shutDown->OkButton());
         EXPECT_TRUE(engine::Engine::Current()->QuitRequested());
     },
     {}, // no way back: the queue stays paused
     {},
     6,
     6},
    {"ban: OK fails the queue and loads the title; the message stays",
     {Code(100403, "停止中")},
     [](ErrorDialogs& f) {
         CommonButtonMessageMenu* d = nullptr;
         ASSERT_TRUE(T(f).FramesUntil([&] { return (d = T(f).ShownModal<CommonButtonMessageMenu>()) != nullptr; }));
         EXPECT_EQ(d->MessageText()->text(), "停止中");
         EXPECT_EQ(d->Frame()->offsetMax().y, AppPlayerView::MenuSize::M.GetTop());
         T(f).Click(d->OkButton());
         // Click has already run a frame, so this sees the dialog after its OK was handled.
         EXPECT_TRUE(d->IsActive());
         EXPECT_EQ(f.CurrentModal(), d);
     },
     {"head:100403", "behind:100403"},
     {App::Scene::Title},
     1,
     1},
    {"take-over: the queue fails at once and the transfer error screen opens",
     {Code(110010, "別の端末に引き継がれました")},
     [](ErrorDialogs& f) {
         AppPlayerView::TakeOverErrorMenu* d = nullptr;
         // Waits on the menu stack, not the modal layer, since this error opens a full screen
         // there.
         ASSERT_TRUE(
             T(f).FramesUntil([&] { return (d = T(f).ShownOnStack<AppPlayerView::TakeOverErrorMenu>()) != nullptr; }));
         EXPECT_EQ(d->MessageText()->text(), "別の端末に引き継がれました");
         T(f).Click(d->CloseButton());
     },
     {"head:110010", "behind:110010"},
     {},
     1,
     1},
};

TEST_P(ErrorTable, EachErrorKindShowsItsDialogAndItsAnswerReachesTheQueue) {
    const Row& row = GetParam();
    // The faults must be in place before the first request goes out. They name only the head's
    // path, so a failure of "behind" comes from the queue and not from the server.
    for (const auto& fault : row.faults) server->AddFault(fault);
    Send(ChangeNameApi<>("head"), "head");
    Send(UserApi(), "behind");
    row.answer(*this);
    // A fatal assertion in a row leaves only its lambda; without this check the test would go on
    // with a dialog that was never answered.
    if (HasFatalFailure()) return;
    if (!row.outcomes.empty()) {
        ASSERT_TRUE(FramesUntil([&] { return Quiet() && outcomes.size() >= row.outcomes.size(); }));
    } else {
        // One second of game time, in which an unexpected outcome or scene request could still
        // show up before the comparisons.
        for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    }
    EXPECT_EQ(outcomes, row.outcomes);
    EXPECT_EQ(scenes->requests, row.scenes);
    EXPECT_EQ(ErrorSounds(), row.errorSounds);
    // Every dialog but the ban message is gone and no longer pauses the game.
    if (!dynamic_cast<CommonButtonMessageMenu*>(modal->CurrentModalMenu())) {
        EXPECT_FALSE(modal->IsPause());
    }
    const std::vector<std::string> nonces = Nonces("Profile/ChangeName");
    // Also keeps the index below within the list.
    ASSERT_GE(nonces.size(), static_cast<size_t>(row.headSends));
    // A resent request keeps the nonce of its first attempt.
    for (int i = 1; i < row.headSends; ++i) EXPECT_EQ(nonces[i], nonces[0]);
}

// Tests are named by row index because gtest allows only letters, digits and underscores, and the
// row names contain spaces and colons.
INSTANTIATE_TEST_SUITE_P(Rows, ErrorTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::to_string(info.index); });

} // namespace

namespace {

// The shut-down dialog and the take-over screen are the only way on for their callers: asked
// for while a stack transition runs, they must open once it ends instead of being dropped.
TEST_F(ErrorDialogs, DialogsAskedForDuringAStackTransitionStillOpen) {
    struct Case {
        const char* name;
        std::function<void(Api::IEventBus&)> raise;
        std::function<bool(ErrorDialogs&)> shown;
    };
    const Case cases[] = {
        {"shut-down", [](Api::IEventBus& bus) { bus.ConnectShutDownError(-3, "", "エラー"); },
         [](ErrorDialogs& f) { return f.StackShows<CommonButtonMessageMenu>(); }},
        {"take-over", [](Api::IEventBus& bus) { bus.UserTakeOverError(110010, "引き継ぎ済み", "エラー"); },
         [](ErrorDialogs& f) { return f.StackShows<AppPlayerView::TakeOverErrorMenu>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty stack, or the count of two at the end would include the
        // dialogs of the case before.
        menus->DeleteAll();
        engine.Step(kFrame);
        ASSERT_NE(menus->TransitionToMenu<CommonMessageMenu>(
                      CommonMessageMenu::MakeMenuFormat(AppPlayerView::MenuSize::S, "other", "screen")),
                  nullptr);
        // Makes sure the error really arrives in mid-transition; on a stack at rest the case would
        // prove nothing.
        ASSERT_TRUE(menus->InTransition());
        c.raise(Bus());
        ASSERT_TRUE(FramesUntil([&] { return c.shown(*this); }));
        // Two menus: the "other" message and the dialog opened on top of it, so the late request
        // neither replaced the first nor opened twice.
        EXPECT_EQ(menus->StackedMenus().size(), 2u);
    }
}

} // namespace
