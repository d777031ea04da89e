/*
 * Runs the debug wallet screen on a menu stack against a local game server and checks the request
 * it sends and the wallet text it shows. A scripted click on the send button raises the sending
 * overlay and sends the four amounts; the server's answer updates the text and takes the overlay
 * down. As the answer takes real time, the tests step frames until a condition holds instead of
 * counting on a fixed number.
 */
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include <chrono>
#include <thread>

#include "app/context/AppContext.h"
#include "app/storage/CryptoUtil.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "gamedata/user/items/UserWallet.h"
#include "gameplay/commands/CommandProcessor.h"
#include "platform/Settings.h"
#include "server/ApiFixture.h"
#include "server/api/debug/DebugApi.h"
#include "ui/EventBus.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/debug/AddWalletMenu.h"

namespace {

using namespace api_test;
using AppPlayerView::AddWalletMenu;

constexpr const char* kKey = "DevKey0123456789abcdefghijklmnop";

// The debug wallet screen on the menu stack, against a local server started with a debug key
// (constructed after the fixture's own server, so it is the one the client selects).
class AddWallet : public ApiFixture {
protected:
    AddWallet() {
        engine.Ui().input().SetSource(input);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        user->UserId = game_server::GameServer::FIRST_USER_ID;
        user->Uuid = "wallet-uuid";
        // The hash is computed from the uuid and the check salt, so the uuid has to be set first.
        user->UidHash = CryptoUtil::Md5Sum(user->Uuid + App::ConfigApi::CHECK_SALT());
        user->List.push_back(std::make_unique<GameLogic::UserWallet>());
        // List owns the wallet. The table is fetched after the push, so that UserWallets refers to
        // the wallet just added.
        user->UserWallets = user->GetTable<GameLogic::UserWallet>();
        dev->WithAccount([](game_server::GameAccount& account) {
            // The four starting amounts all differ, so a mix-up between two currencies would show
            // in the text.
            account.Tables["Wallet"] =
                boost::json::parse(R"({"Coin":500,"FreeDiamond":1,"PaidDiamond":2,"GoldTicket":3})");
        });
        // These overrides point the debug request at this server and give it the matching key.
        // They are held outside the fixture, so the destructor clears them.
        platform::Settings::SetOverride(Api::DebugApi::DEBUG_SERVER_SETTING, dev->BaseUrl());
        platform::Settings::SetOverride(Api::DebugApi::DEBUG_KEY_SETTING, kKey);
        app = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
        GameLogic::Binder::SetCommandProcessor(std::make_shared<GameLogic::CommandProcessor>(app));
        AppPlayerView::Binder::SetEventBus(std::make_shared<AppPlayerView::EventBus>());
        // Both registrations come before the menu system and the screen are created, as those are
        // made from the registered templates.
        AppPlayerView::MenuSystem::RegisterTemplates();
        AddWalletMenu::RegisterTemplate();
        menus = engine::GameObject::Create("MenuSystem")->AddComponent<AppPlayerView::MenuSystem>();
        AppPlayerView::Binder::SetMenuSystem(menus);
        screen = menus->TransitionToMenu<AddWalletMenu>(std::any());
        // A few frames let the screen finish opening before a test uses it.
        Frames(3);
    }
    ~AddWallet() override {
        platform::Settings::ClearOverride(Api::DebugApi::DEBUG_SERVER_SETTING);
        platform::Settings::ClearOverride(Api::DebugApi::DEBUG_KEY_SETTING);
        GameLogic::Binder::SetCommandProcessor(nullptr);
    }
    static game_server::GameServer::Options DevOptions() {
        auto options = game_server::LocalGameServer::SampleOptions();
        options.debugKey = kKey;
        return options;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(kFrame);
            // The short sleep gives the server real time to work between frames, which would
            // otherwise pass almost at once.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    void Click(engine::Button* button) {
        // The UI pass comes first so that the button's screen position is up to date when the
        // click is aimed at its centre.
        engine.Ui().RunPass();
        input->Click(button->gameObject()->GetComponent<engine::RectTransform>()->screenCenter());
        Frames(1);
    }
    // Sets the field's text directly, without going through key input.
    void Type(engine::InputField* field, const std::string& text) { field->SetText(text); }
    std::vector<game_server::GameServer::Request> WalletRequests() {
        std::vector<game_server::GameServer::Request> out;
        // The server also records other calls, such as the "User" request of the busy test, so the
        // counts are taken from wallet requests alone.
        for (auto& r : dev->Requests())
            if (r.path == "Debug/AddWallet") out.push_back(r);
        return out;
    }

    game_server::LocalGameServer dev{DevOptions()};
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    App::AppContext* app = nullptr;
    AppPlayerView::MenuSystem* menus = nullptr;
    AddWalletMenu* screen = nullptr;
};

TEST_F(AddWallet, SendsTheTypedAmountsAndShowsTheServersWallet) {
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsActive());
    Type(screen->GoldValueText(), "10");
    Type(screen->CoinValueText(), "1000");
    Click(screen->SendButton());
    // Click has stepped one frame, so this checks that the overlay comes up at once and does not
    // wait for the server.
    EXPECT_TRUE(screen->SendingScreen()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !screen->SendingScreen()->activeSelf(); }));
    const auto sent = WalletRequests();
    ASSERT_EQ(sent.size(), 1u);
    // The two diamond fields were not typed into and go out as 0. The body is compared as one
    // string, so the order of the fields matters too.
    EXPECT_EQ(sent[0].body, std::string("DebugKey=") + kKey + "&GoldTicket=10&FreeDiamond=0&PaidDiamond=0&Coin=1000");
    // The typed amounts are added to the server's wallet: 3 + 10 = 13 tickets and 500 + 1000 =
    // 1500 coins, while the diamonds stay at 1 and 2.
    EXPECT_EQ(screen->UserInfoText()->text(), "金の覇券:13\n 虹の覇券(無償):1\n虹の覇券(有償):2\nコイン:1500");
}

TEST_F(AddWallet, EmptyInputsSendZerosAndABadNumberSendsNothing) {
    // The text begins with a number but is not one as a whole, so it must be refused and not read
    // as 12.
    Type(screen->PaidValueText(), "12x");
    Click(screen->SendButton());
    Frames(3);
    EXPECT_TRUE(WalletRequests().empty());
    EXPECT_FALSE(screen->SendingScreen()->activeSelf());

    Type(screen->PaidValueText(), "");
    Click(screen->SendButton());
    ASSERT_TRUE(StepUntil([&] { return !screen->SendingScreen()->activeSelf(); }));
    // Exactly one request in all: the refused send was not kept back and delivered along with this
    // one.
    ASSERT_EQ(WalletRequests().size(), 1u);
    EXPECT_EQ(WalletRequests()[0].body,
              std::string("DebugKey=") + kKey + "&GoldTicket=0&FreeDiamond=0&PaidDiamond=0&Coin=0");
}

// While another request is in flight the send is dropped without an answer, so the sending
// overlay must not come up (it would never go away).
TEST_F(AddWallet, NoSendingOverlayWhileTheConnectionIsBusy) {
    // The server holds back its answer to "User", which keeps the connection busy for as long as
    // the test needs.
    dev->AddFault({.kind = game_server::GameServer::FaultKind::Hold, .path = "User"});
    UserApi().Request();
    ASSERT_TRUE(StepUntil([&] { return connector->NowConnecting(); }));
    Click(screen->SendButton());
    EXPECT_FALSE(screen->SendingScreen()->activeSelf());
    // The client may count as connecting before the request has arrived. Releasing only once the
    // server holds it makes sure there is something to release.
    ASSERT_TRUE(StepUntil([&] { return dev->HeldCount() == 1; }));
    dev->ReleaseHeld();
    ASSERT_TRUE(Settle());
    // Checked after everything has settled, so it also shows that the dropped send is not made up
    // for once the connection is free.
    EXPECT_TRUE(WalletRequests().empty());
}

TEST_F(AddWallet, ItsCloseButtonReturnsToThePreviousScreen) {
    Click(screen->CloseButtonOfScreen());
    Frames(2);
    EXPECT_FALSE(screen->IsActive());
    // The wallet screen was the only one opened, so closing it leaves the stack empty.
    EXPECT_TRUE(menus->StackedMenus().empty());
}

} // namespace
