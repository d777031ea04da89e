#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "app/title/DottedVersion.h"
#include "app/title/TitleAppVersionCheckTask.h"
#include "app/title/TitleDataDownloadTask.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "server/api/account/LoginApi.h"
#include "support/LogCapture.h"
#include "app/title/TitleWorld.h"

namespace {

using namespace title_test;
using AppPlayerView::CommonButtonMessageMenu;

// What the chain's plain tasks run on.
class Host final : public engine::Component {};

class TitleServerSteps : public TitleWorld {
protected:
    TitleServerSteps() {
        engine::GameObject* go = engine::GameObject::Create("Host");
        engine::GameObject::DontDestroyOnLoad(go);
        host = go->AddComponent<Host>();
    }
    // "Masterdata/AppVersion" answers with this newest version.
    void ServerVersion(const std::string& version) {
        server->SetEndpoint("GET", "Masterdata/AppVersion",
                            [version](const game_server::GameServer::Request&, game_server::GameAccount&) {
                                return game_server::GameServer::Reply{
                                    200, "",
                                    boost::json::object{{"AppVersion", version},
                                                        {"AppStoreUrl", "https://example.org/app"},
                                                        {"PlayStoreUrl", "https://example.org/play"}}};
                            });
    }
    // A "Login" held by the server, in flight.
    void LoginInFlight() {
        server->AddFault({.kind = game_server::FaultKind::Hold, .path = "Login"});
        Api::LoginApi().Request();
        ASSERT_TRUE(FramesUntil([&] { return server->HeldCount() == 1; }));
        ASSERT_TRUE(connector->NowConnecting());
    }
    CommonButtonMessageMenu* UpdateDialog() {
        auto* d = ShownOnStack<CommonButtonMessageMenu>();
        return d && d->TitleText()->text() == "更新のお知らせ" ? d : nullptr;
    }

    Host* host = nullptr;
};

// The installed version against the server's: equal or newer goes on, older stops at the
// update dialog, whose one button opens the store page; a text that is not a dotted version
// goes on with an error in the log.
TEST_F(TitleServerSteps, TheAppVersionDecidesWhetherTheChainGoesOn) {
    struct Case {
        const char* app;
        const char* server;
        bool goesOn;
        bool logged = false;
    };
    const Case cases[] = {
        {"1.2.0", "1.2.0", true},
        {"1.2", "1.2.0", false}, // a missing number counts lower
        {"1.2.0", "1.2", true},
        {"1.2.1", "1.2.0", true},
        {"1.2.0", "1.2.1", false},
        {"1.10", "1.9", true}, // numbers, not texts
        {"1.9.9", "1.10.0", false},
        {"2.0", "10.0", false},
        {"1.2.0.1", "1.2.0", true},
        {"1.2.0", "1.2.0.1", false},
        {"1.2.0", "1.x", true, true},
        {"1.2.0", "", true, true},
        {"1.2.0", "1.2.0.0.0", true, true},
        {"1.2.0", "1", true, true},
        {"1.2.0", " 1.2.0", true, true},
        {"dev", "1.2.0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " against " + c.server);
        ServerVersion(c.server);
        server->ClearRequests();
        urls->opened.clear();
        LogCapture log;
        auto task = std::make_shared<App::TitleAppVersionCheckTask>(host, c.app);
        int signals = 0;
        task->GetSubject().Subscribe([&](const Reactive::Unit&) { ++signals; });
        task->Execute();
        ASSERT_TRUE(FramesUntil([&] { return signals > 0 || UpdateDialog(); }));
        Frame(3);
        EXPECT_EQ(server->CountRequests("Masterdata/AppVersion"), 1u);
        EXPECT_EQ(signals, c.goesOn ? 1 : 0);
        EXPECT_EQ(log.Contains("cannot compare the app version"), c.logged);
        if (c.goesOn) {
            EXPECT_EQ(UpdateDialog(), nullptr);
            continue;
        }
        CommonButtonMessageMenu* d = UpdateDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->MessageText()->text(), "アプリの更新があります\n最新のアプリをストアからダウンロードします");
        EXPECT_EQ(d->MessageText()->alignment(), engine::TextAnchor::MiddleCenter);
        EXPECT_EQ(d->Frame()->offsetMax().y, AppPlayerView::MenuSize::S.GetTop());
        EXPECT_FALSE(d->CloseButton() && d->CloseButton()->gameObject()->activeInHierarchy()) << "its only way is OK";
        Click(d->OkButton());
        EXPECT_EQ(urls->opened, (std::vector<std::string>{"https://example.org/play"}));
        Frame(3);
        EXPECT_EQ(signals, 0) << "the chain does not go on";
        menus->DeleteAll();
        Frame();
    }
}

// The version request is sent only once the connector is idle: the command would drop it
// while another request is in flight, and the chain would wait for ever.
TEST_F(TitleServerSteps, TheVersionCheckWaitsForARequestInFlight) {
    LoginInFlight();
    auto task = std::make_shared<App::TitleAppVersionCheckTask>(host);
    int signals = 0;
    task->GetSubject().Subscribe([&](const Reactive::Unit&) { ++signals; });
    task->Execute();
    Frame(10);
    EXPECT_EQ(server->CountRequests("Masterdata/AppVersion"), 0u);
    server->ReleaseHeld();
    ASSERT_TRUE(FramesUntil([&] { return signals == 1; }));
    EXPECT_EQ(server->CountRequests("Masterdata/AppVersion"), 1u);
}

// The master data waits for the request in flight, then versions, rows, the account's snapshot
// and the login, in that order; the task is done once the snapshot is in.
TEST_F(TitleServerSteps, TheDataDownloadBeginsOnceTheConnectorIsIdleAndEndsWithTheSnapshot) {
    LoginInFlight();
    auto task = std::make_shared<App::TitleDataDownloadTask>(host);
    int signals = 0;
    std::string userIdAtSignal;
    task->GetSubject().Subscribe([&](const Reactive::Unit&) {
        ++signals;
        userIdAtSignal = GameLogic::Binder::UserData()->UserId;
    });
    task->Execute();
    Frame(10);
    EXPECT_EQ(server->CountRequests("Masterdata/VersionList"), 0u);
    server->ClearRequests();
    server->ReleaseHeld();
    ASSERT_TRUE(FramesUntil([&] { return signals == 1; }));
    EXPECT_FALSE(userIdAtSignal.empty()) << "the snapshot is in the tables before the chain goes on";
    ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
    const std::vector<std::string> paths = Paths();
    ASSERT_GE(paths.size(), 4u);
    EXPECT_EQ(paths[0], "Masterdata/VersionList");
    EXPECT_EQ(paths[1], "Masterdata");
    EXPECT_EQ(paths[paths.size() - 2], "User");
    EXPECT_EQ(paths.back(), "Login");
    EXPECT_EQ(signals, 1);
}

// Versions of two to four dotted numbers; anything else has no version.
TEST(DottedVersion, ParsesTwoToFourNumbersOnly) {
    using V = std::vector<int32_t>;
    EXPECT_EQ(App::DottedVersion::Parse("1.2"), V({1, 2}));
    EXPECT_EQ(App::DottedVersion::Parse("0.0.1"), V({0, 0, 1}));
    EXPECT_EQ(App::DottedVersion::Parse("10.020.3.4"), V({10, 20, 3, 4}));
    for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.-2", "+1.2", "1.2a", "1.2 ", "99999999999.1"})
        EXPECT_FALSE(App::DottedVersion::Parse(bad)) << '"' << bad << '"';
}

} // namespace
