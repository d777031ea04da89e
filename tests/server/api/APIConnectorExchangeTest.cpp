/*
 * Checks what a request puts on the wire and what an accepted reply changes in the client: tables,
 * server clock, login flag, master sync, ticker and asset version. Requests are only queued by
 * Request(); the tests then step the engine until the exchange settles and read back what the
 * server recorded. The server's answer is shaped beforehand with SetEnvelope, SetEndpoint or
 * AddFault. Recording doubles handed to the binders stand in for the app's systems and count the
 * calls they get, so they must be set before the request goes out.
 */
#include <gtest/gtest.h>

#include "app/storage/CryptoUtil.h"
#include "engine/Time.h"
#include "foundation/formatting/ParseUtil.h"
#include "foundation/formatting/StringConvert.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "server/ApiFixture.h"

using namespace api_test;
using game_server::GameServer;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class Exchange : public ApiFixture {};

} // namespace

TEST_F(Exchange, GetCarriesTheIdentityHeadersAndTheSuccessActionSeesTheImportedTables) {
    user->UserId = "";
    std::vector<std::string> order;
    std::shared_ptr<Api::Response> got;
    UserApi api;
    // An ASSERT macro returns from the function it stands in, here only from this lambda, which
    // therefore has to return void. got is set first, so the outer checks have a reply even if the
    // table check fails.
    api.SetSucceededAction([&](const std::shared_ptr<Api::Response>& reply) {
        order.push_back("success");
        got = reply;
        // The tables are written before any success action runs.
        ASSERT_FALSE(ProfileTable().GetList().empty());
    });
    api.Request();
    EXPECT_FALSE(connector->NowConnecting()) << "nothing is sent before the next frame";
    ASSERT_EQ(connector->ConnectList().size(), 1u);
    const std::string nonceAtStart = connector->Nonce();

    // A single frame is enough to take the request from the queue and start it.
    engine.Step(kFrame);
    EXPECT_TRUE(connector->NowConnecting());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(connector->NowConnecting());
    // One entry also means that the action ran once, not merely that it ran.
    ASSERT_EQ(order, std::vector<std::string>{"success"});

    // Actions receive the base Response. The cast shows that the parser set on the request built
    // the concrete type.
    auto reply = std::dynamic_pointer_cast<ProfileReply>(got);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->imports, 1);
    ASSERT_TRUE(reply->Data && reply->Data->User);
    EXPECT_EQ(reply->Data->User->UserId, "1000001");
    EXPECT_EQ(reply->Data->User->UidHash, user->UidHash);

    auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& req = requests[0];
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.target, "/v1/User") << "a GET without a parameter map has no query";
    EXPECT_EQ(req.Header("User-uuid"), user->Uuid);
    EXPECT_EQ(req.Header("User-hash"), user->UidHash);
    EXPECT_EQ(req.Header("Device-type"), "2");
    EXPECT_EQ(req.Header("App-version"), "0.0.1");
    // The request carries the nonce that was current when it was queued; the renewal comes only
    // after it has finished.
    EXPECT_EQ(req.Header("Nonce"), nonceAtStart);
    EXPECT_NE(connector->Nonce(), nonceAtStart) << "a finished request renews the nonce";
    EXPECT_EQ(events->progress, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(events->lines.empty());
}

TEST_F(Exchange, HeaderMapIsInItsFixedOrderWithTheNonceOfTimeAndSalt) {
    user->UserId = "42";
    user->DeviceType = 7;
    // Moves the clock off its start value so that the nonce depends on a time the test has chosen.
    // No frame may be stepped between ResetNonce and the hash below, or the two would use
    // different times.
    engine.Step(2.5);
    connector->ResetNonce();
    // The time is cast to float before it becomes text. Hashing the text of the double could give
    // other digits and so another nonce.
    const std::string expectedNonce = CryptoUtil::Md5Sum(
        StringConvert::FromFloat(static_cast<float>(engine::Time::unscaledTime())) + App::ConfigApi::CHECK_SALT());
    EXPECT_EQ(connector->Nonce(), expectedNonce);
    // The map is compared as a whole, so a header added to the connector needs an entry here as
    // well.
    platform::HttpHeaders expected{{"User-id", "42"},    {"User-uuid", user->Uuid}, {"User-hash", user->UidHash},
                                   {"Device-type", "7"}, {"App-version", "0.0.1"},  {"Nonce", expectedNonce}};
    EXPECT_EQ(connector->GetHeader(), expected);
}

TEST_F(Exchange, PostSendsItsFormAndTheReplyOverwritesTheHeldRowInPlace) {
    // This row has id 0, the same as the row in the reply, so the import has an existing object to
    // write into. User 1 and "old" are there to be overwritten.
    auto held = std::make_shared<ProfileRow>(ProfileRow{0, 1, "old"});
    ProfileTable().Import({held});
    std::vector<std::string> order;
    ChangeNameApi<> api("勇者 & co");
    // Actions add up and run in the order they were set. The first reads the held row and already
    // finds the new name, so the import came before it.
    api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { order.push_back("first:" + held->Name); })
        .SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { order.push_back("second"); })
        .Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(order, (std::vector<std::string>{"first:勇者 & co", "second"}));
    ASSERT_EQ(ProfileTable().GetList().size(), 1u);
    // Compares pointers, not contents: the row in the table must be the same object as before.
    EXPECT_EQ(ProfileTable().GetList()[0], held) << "views holding the row keep a live object";
    EXPECT_EQ(held->UserId, 1000001);

    auto req = server->Requests().at(0);
    // The name is sent as percent-encoded UTF-8, three bytes for each of the two characters. The
    // space becomes %20 and the ampersand %26; a bare ampersand would end the field and cut the
    // name short.
    EXPECT_EQ(req.body, "PlayerName=%E5%8B%87%E8%80%85%20%26%20co");
    ASSERT_TRUE(req.Field("PlayerName"));
    EXPECT_EQ(*req.Field("PlayerName"), "勇者 & co");
    // Looks at the account on the server's side, so the name is checked after decoding and storing
    // too.
    server->WithAccount([](game_server::GameAccount& account) {
        EXPECT_EQ(account.Tables["Profile"].as_object()["Name"].as_string(), "勇者 & co");
    });
}

TEST_F(Exchange, CodesZeroAndTwoHundredAreBothSuccesses) {
    for (int32_t code : {0, 200}) {
        SCOPED_TRACE(code);
        // Replaces the endpoint's handler so that the code in the reply can be chosen. The data is
        // an empty object, which still counts as a reply: the action must get a non-null pointer,
        // unlike with an empty body.
        server->SetEndpoint("POST", "Profile/ChangeName",
                            [code](const GameServer::Request&, game_server::GameAccount&) {
                                return GameServer::Reply{code, "fine", boost::json::object{}};
                            });
        bool succeeded = false;
        ChangeNameApi<>("x")
            .SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) { succeeded = r != nullptr; })
            .Request();
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(succeeded);
        EXPECT_FALSE(connector->IsPause());
    }
    EXPECT_TRUE(events->lines.empty());
}

// An empty body counts as success but brings nothing to apply. Each system a reply could change is
// given a known state first and must still have it at the end.
TEST_F(Exchange, EmptyBodyCallsSuccessWithoutAReplyAndTouchesNothing) {
    auto login = std::make_shared<RecordingLogin>();
    auto telop = std::make_shared<RecordingTelop>();
    App::Binder::SetLoginSystem(login);
    AppPlayerView::Binder::SetTelopManager(telop);
    // A value to recognise: had the reply been applied, the version in its envelope would have
    // replaced the 12.
    GlobalData::Get().AssetbundleVersion = 12;
    ProfileTable().Import({std::make_shared<ProfileRow>(ProfileRow{0, 1, "kept"})});
    server->AddFault({GameServer::FaultKind::EmptyBody});

    int calls = 0;
    // Starts out non-null, so the null found at the end must have been passed in by the action.
    std::shared_ptr<Api::Response> got = std::make_shared<ProfileReply>();
    ChangeNameApi<>("new")
        .SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) {
            ++calls;
            got = r;
        })
        .Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(connector->IsReceived());
    EXPECT_EQ(ProfileTable().GetList().at(0)->Name, "kept");
    EXPECT_FALSE(serverTime->ServerTimeNowOrNull()) << "the server clock is not synchronised";
    EXPECT_EQ(login->sets, 0);
    EXPECT_TRUE(telop->received.empty());
    EXPECT_EQ(GlobalData::Get().AssetbundleVersion, 12);
}

TEST_F(Exchange, ServerTimeOfTheReplySetsTheClockAndABadOneLeavesIt) {
    server->SetEnvelope({.ServerTime = "2030-06-01T12:00:00Z"});
    ChangeNameApi<>("a").Request();
    ASSERT_TRUE(Settle());
    auto synced = serverTime->ServerTimeNowOrNull();
    ASSERT_TRUE(synced);
    const int64_t expected = *ParseUtil::TryParseDateTime("2030-06-01T12:00:00Z");
    // Allows one second of difference because the clock may have run on since the reply was
    // applied.
    EXPECT_NEAR(static_cast<double>(*synced), static_cast<double>(TimeUtil::DateTimeToUnixTimestamp(expected)), 1.0);

    // Three ways to be unusable: text that is no date, no field at all, and an empty field. Each
    // is measured against the time set by the good reply above.
    for (auto settings :
         {GameServer::EnvelopeSettings{.ServerTime = "not a date"},
          GameServer::EnvelopeSettings{.omitServerTime = true}, GameServer::EnvelopeSettings{.ServerTime = ""}}) {
        LogCapture log;
        server->SetEnvelope(settings);
        bool succeeded = false;
        ChangeNameApi<>("b")
            .SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { succeeded = true; })
            .Request();
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(succeeded) << "the reply itself is still accepted";
        EXPECT_EQ(serverTime->ServerTimeNowOrNull(), synced) << "the clock stays where it was";
        EXPECT_TRUE(log.Contains("ServerTime missing or unreadable"));
    }
}

TEST_F(Exchange, AcceptedReplyUpdatesLoginFlagMasterSyncAndTicker) {
    auto login = std::make_shared<RecordingLogin>();
    auto master = std::make_shared<RecordingMasterDownload>();
    auto telop = std::make_shared<RecordingTelop>();
    App::Binder::SetLoginSystem(login);
    App::Binder::SetMasterDownloadSystem(master);
    AppPlayerView::Binder::SetTelopManager(telop);
    // The sync depends on comparing this sum with the one in the reply: 40 against 40 downloads
    // nothing, 41 against 40 starts one download.
    master->heldSum = 40;

    server->SetEnvelope({.MasterVersionSum = 40, .CanLogin = true});
    ChangeNameApi<>("a").Request();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(login->canLogin);
    EXPECT_EQ(master->downloads, 0);
    EXPECT_TRUE(telop->received.empty());

    server->SetEnvelope({.MasterVersionSum = 41, .CanLogin = false, .TelopMessage = "メンテナンス予定"});
    ChangeNameApi<>("b").Request();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(login->canLogin);
    EXPECT_EQ(master->downloads, 1);
    ASSERT_EQ(telop->received.size(), 1u);
    ASSERT_TRUE(telop->received[0]->Maintenance);
    EXPECT_EQ(telop->received[0]->Maintenance->Message, "メンテナンス予定");

    // A request that does not check the master versions starts no sync.
    ChangeNameApi<> quiet("c");
    // The flag belongs to the single request and is cleared before Request(). The count must stay
    // at the 1 left by request "b".
    quiet.Data().IsCheckMaster = false;
    quiet.Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(master->downloads, 1);
}

// The dialog takes three exchanges: "a" stores version 5, "b" brings 6 and only arms the dialog,
// and the end of "c" opens it.
TEST_F(Exchange, ChangedAssetVersionOpensTheRestartDialogAtTheNextExchangeEnd) {
    auto menus = std::make_shared<RecordingMenuSystem>();
    AppPlayerView::Binder::SetMenuSystem(menus);

    server->SetEnvelope({.AssetBundleVersion = 5});
    ChangeNameApi<>("a").Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(GlobalData::Get().AssetbundleVersion, 5);
    EXPECT_TRUE(menus->opened.empty()) << "the first version after launch is only stored";

    server->SetEnvelope({.AssetBundleVersion = 6});
    ChangeNameApi<>("b").Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(GlobalData::Get().AssetbundleVersion, 6);
    EXPECT_TRUE(menus->opened.empty()) << "the dialog waits for the next exchange";

    ChangeNameApi<>("c").Request();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(menus->opened.size(), 1u);
    auto* dialog = menus->LastButtonDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->menuSize, AppPlayerView::MenuSize::Minimum);
    EXPECT_EQ(dialog->title, "データの更新があります");
    EXPECT_EQ(dialog->message, "アプリを再起動してください");
    EXPECT_EQ(dialog->msgTextAnchor, AppPlayerView::TextAnchor::MiddleCenter);
    ASSERT_TRUE(dialog->okAction);
    // Pressing OK asks the engine to quit. The test engine only notes the wish, so the test can go
    // on sending requests.
    dialog->okAction();
    EXPECT_TRUE(engine.QuitRequested());

    // Exactly once: it unsubscribed itself.
    ChangeNameApi<>("d").Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(menus->opened.size(), 1u);

    // A reply without a version (0) is stored but opens nothing.
    server->SetEnvelope({.AssetBundleVersion = 0});
    ChangeNameApi<>("e").Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(GlobalData::Get().AssetbundleVersion, 0);
}

TEST_F(Exchange, SlowBodyArrivesWhole) {
    // The body trickles in eight bytes at a time with 2 ms between the pieces. Parsing before the
    // last piece is in would meet JSON that breaks off.
    server->AddFault({.kind = GameServer::FaultKind::SlowBody, .delayMs = 2, .chunkBytes = 8});
    std::shared_ptr<Api::Response> got;
    ChangeNameApi<>("slowly").SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) { got = r; }).Request();
    ASSERT_TRUE(Settle());
    auto reply = std::dynamic_pointer_cast<ProfileReply>(got);
    // Checks the chain from the outside in and stops at the first null, so the name below can be
    // read.
    ASSERT_TRUE(reply && reply->Data && reply->Data->User && reply->Data->User->Profile);
    EXPECT_EQ(reply->Data->User->Profile->Name, "slowly");
}

// The Code inside the body decides, not the HTTP status: 500 with a body saying 200 is a success
// and its row is imported. A 500 without a body is treated as a broken transfer instead.
TEST_F(Exchange, ErrorStatusWithAReadableBodyIsHandledAsAReply) {
    server->AddFault({.kind = GameServer::FaultKind::Status500,
                      .message = R"({"Code":200,"Data":{"User":{"Profile":{"Id":0,"Name":"from 500"}}}})"});
    bool succeeded = false;
    ChangeNameApi<>("x").SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { succeeded = true; }).Request();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(ProfileTable().GetList().at(0)->Name, "from 500");
}

TEST_F(Exchange, LogLinesNameTheRequestButNoSecret) {
    // Has to exist before the request is made, so that its start line is captured too.
    LogCapture log;
    server->SetEndpoint("POST", "User/TakeOver/Run", [](const GameServer::Request&, game_server::GameAccount&) {
        return GameServer::Reply{200, "", boost::json::object{}};
    });
    class SecretApi final : public Api::AbstractApi {
    public:
        SecretApi() {
            m_connectData->Url = App::ConfigApi::CreateUrl("User/TakeOver/Run");
            // One harmless field and three whose values must stay out of the log. The order
            // matters, because the log line below lists the fields in the same sequence.
            m_connectData->Parameters = Api::ParameterMap{{"UserId", "1000001"},
                                                          {"Password", "hunter2pass"},
                                                          {"Receipt", "receipt-xyz"},
                                                          {"DebugKey", "debugkey-abc"}};
            m_connectData->ResponseParser = std::make_shared<Api::JsonResponseParser<ProfileReply>>();
            m_connectData->ResponseCheck = std::make_shared<Api::ResponseCheck>();
        }
    };
    SecretApi().Request();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log.Contains("WWW Connect Start : " + server->BaseUrl() + "/v1/User/TakeOver/Run"));
    // Names of the secret fields are logged with nothing after the colon, while UserId keeps its
    // value.
    EXPECT_TRUE(log.Contains("WWW PostData : UserId:1000001, Password:, Receipt:, DebugKey:"));
    EXPECT_TRUE(log.Contains("WWW Connect Response : "));
    // Searches all captured lines, not just the one with the form data. Besides the three form
    // values it looks for the user's uuid and hash, which travel in the headers, and for the salt
    // that goes into the nonce.
    for (const auto& line : log.Lines()) {
        for (const std::string& secret :
             {std::string("hunter2pass"), std::string("receipt-xyz"), std::string("debugkey-abc"), user->Uuid,
              user->UidHash, App::ConfigApi::CHECK_SALT()}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
    // Blanking is for the log alone; the form that reached the server must still have the real
    // value.
    auto req = server->Requests().at(0);
    EXPECT_EQ(*req.Field("Password"), "hunter2pass") << "the secret still goes to the server";
}
