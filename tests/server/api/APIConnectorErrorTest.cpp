/*
 * Puts faults into the test server, sends API requests through the connector and compares the
 * error events, dialogs and actions that follow. Time moves only when a test steps the engine, so
 * a test adds its fault first, then requests, then steps until the exchange settles. After an
 * error the connector is usually paused with its queue kept, and the test plays the user's part on
 * the bus: ErrorReconnect sends the request again, ErrorEndConnect fails the queue. Events arrive
 * as text in events->lines, and the actions set by Track write to failures and successes, so most
 * expectations are plain string comparisons.
 */
#include <gtest/gtest.h>

#include "server/ApiFixture.h"
#include "server/api/dungeon/DungeonResponseCheck.h"
#include "server/api/takeover/TakeOverResponseCheck.h"

using namespace api_test;
using game_server::GameServer;
using Kind = GameServer::FaultKind;

namespace {

// Event lines read name(code|message|title). Code -1 is what the connector reports when a request
// runs into its time-out.
const std::string kRetry =
    "ConnectErrorRetry(-1|"
    "電波の良いところでもう一度お試しください\n\n※通信が不安定な場合は、\n問題が起きる可能性があります。|"
    "サーバー接続に失敗しました)";
// Has the same texts as kRetry; only the code differs. -2 stands for a transfer that broke off or
// a reply that could not be read, so comparing the whole line tells the two kinds apart.
const std::string kRetryNetwork =
    "ConnectErrorRetry(-2|"
    "電波の良いところでもう一度お試しください\n\n※通信が不安定な場合は、\n問題が起きる可能性があります。|"
    "サーバー接続に失敗しました)";
// Nothing stands between the two bars because this event carries a title but no message.
const std::string kShutDown = "ConnectShutDownError(-3||エラー)";

// GoogleTest builds a new fixture object for each TEST_F, so both vectors start empty there.
// Inside one test they keep growing, which is why the loops over cases clear them at the top of a
// round.
class Errors : public ApiFixture {
protected:
    // Steps whole seconds of real time: the unscaled frame time the time-out counts.
    void StepSeconds(int seconds) {
        // Sixty seconds are sixty frames of 1.0 and not one long frame, so the connector is
        // updated between the seconds as it would be in play.
        for (int i = 0; i < seconds; ++i) engine.Step(1.0);
    }
    // Queues a request whose failure actions note their code.
    template <class TApi> TApi& Track(TApi& api, const std::string& name) {
        // Only registers the actions; the caller still has to call Request() on the returned
        // reference. The name is captured by copy because the argument is often a temporary that
        // is gone when the action runs. An entry looks like "req:100500".
        api.SetFailedAction([this, name](int32_t code) { failures.push_back(name + ":" + std::to_string(code)); });
        api.SetSucceededAction([this, name](const std::shared_ptr<Api::Response>&) { successes.push_back(name); });
        return api;
    }
    std::vector<std::string> failures;
    std::vector<std::string> successes;
};

} // namespace

// Walks a table of codes through two response checks and plays the closing answer after each. The
// connector must be empty and unpaused at the end of a round, or the next case would start behind
// the old request.
TEST_F(Errors, EachCodePolicyRaisesExactlyOneEventWithItsTexts) {
    // Names the response check a case runs under, since the same code can lead to different
    // events.
    enum class Check { Base, Dungeon };
    struct Case {
        Check check;
        int32_t code;
        std::string expected;
    };
    // The dungeon check shows this text in place of the server's message, so "server says" must
    // not turn up in those lines.
    const std::string dungeonText =
        "データを更新するため、タイトルへ戻ります。\nこのエラーが続く場合、運営にお問い合わせください";
    // 107005 is listed twice on purpose: the base check makes it a common error with the server's
    // message, the dungeon check sends the player back to the title. 107007, 107010 and 108000
    // stay common errors under the dungeon check, and 100503 still means maintenance there.
    const Case cases[] = {
        {Check::Base, 106000, "ConnectBackTitleError(106000|server says|エラー)"},
        {Check::Base, 106001, "ConnectBackTitleError(106001|server says|エラー)"},
        {Check::Base, 106002, "ConnectBackTitleError(106002|server says|エラー)"},
        {Check::Base, 100501, "ConnectBackTitleError(100501|server says|エラー)"},
        {Check::Base, 100503, "ConnectMaintenanceError(100503|server says)"},
        {Check::Base, 100510, "ConnectMaintenanceError(100510|server says)"},
        {Check::Base, 100403, "ConnectBanError(100403|server says|エラー)"},
        {Check::Base, 110010, "UserTakeOverError(110010|server says|エラー)"},
        {Check::Base, 100500, "ConnectCommonError(100500|エラーコード:100500\nエラーメッセージ:server says|エラー)"},
        {Check::Base, 107005, "ConnectCommonError(107005|エラーコード:107005\nエラーメッセージ:server says|エラー)"},
        {Check::Base, 1, "ConnectCommonError(1|エラーコード:1\nエラーメッセージ:server says|エラー)"},
        {Check::Dungeon, 107001, "ConnectBackTitleError(107001|" + dungeonText + "|データ不整合エラー)"},
        {Check::Dungeon, 107005, "ConnectBackTitleError(107005|" + dungeonText + "|データ不整合エラー)"},
        {Check::Dungeon, 107012, "ConnectBackTitleError(107012|" + dungeonText + "|データ不整合エラー)"},
        {Check::Dungeon, 107100, "ConnectBackTitleError(107100|" + dungeonText + "|データ不整合エラー)"},
        {Check::Dungeon, 107999, "ConnectBackTitleError(107999|" + dungeonText + "|データ不整合エラー)"},
        {Check::Dungeon, 107007, "ConnectCommonError(107007|エラーコード:107007\nエラーメッセージ:server says|エラー)"},
        {Check::Dungeon, 107010, "ConnectCommonError(107010|エラーコード:107010\nエラーメッセージ:server says|エラー)"},
        {Check::Dungeon, 108000, "ConnectCommonError(108000|エラーコード:108000\nエラーメッセージ:server says|エラー)"},
        {Check::Dungeon, 100503, "ConnectMaintenanceError(100503|server says)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        events->lines.clear();
        failures.clear();
        server->AddFault({.kind = Kind::ErrorCode, .code = c.code, .message = "server says"});
        // The check is a template argument and cannot be picked at run time, so both objects are
        // built. Only the chosen one calls Request(), so one request goes out and uses up the one
        // fault.
        ChangeNameApi<> base("x");
        ChangeNameApi<Api::DungeonResponseCheck> dungeon("x");
        if (c.check == Check::Base)
            Track(base, "req").Request();
        else
            Track(dungeon, "req").Request();
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(connector->IsPause());
        EXPECT_FALSE(connector->NowConnecting());
        EXPECT_EQ(events->lines, std::vector<std::string>{c.expected});
        EXPECT_TRUE(failures.empty()) << "failure actions wait for the answer";
        // Plays the user closing the error. This runs the failure actions with the code, empties
        // the queue and lifts the pause.
        Bus().ErrorEndConnect(c.code);
        EXPECT_EQ(failures, std::vector<std::string>{"req:" + std::to_string(c.code)});
        EXPECT_TRUE(connector->ConnectList().empty());
        EXPECT_FALSE(connector->IsPause());
    }
    // successes is not cleared in the loop, so this one check covers all the cases above.
    EXPECT_TRUE(successes.empty());
}

// With the take-over check, transfer codes bypass the event bus: a sound plays, a dialog opens,
// and its OK button does what ErrorEndConnect does elsewhere.
TEST_F(Errors, TransferCodesOpenTheTransferDialogWhoseOkFailsTheQueue) {
    auto menus = std::make_shared<RecordingMenuSystem>();
    auto sound = std::make_shared<RecordingSound>();
    AppPlayerView::Binder::SetMenuSystem(menus);
    App::Binder::SetSoundSystem(sound);
    struct Case {
        int32_t code;
        std::string serverMessage;
        std::string shown;
    };
    // The first two rows share 110016: an empty server message brings up the built-in text, a
    // non-empty one is shown as it came. 110010 raises the UserTakeOverError event under the base
    // check, but a dialog here.
    const Case cases[] = {
        {110016, "", "入力された内容のユーザーが見つかりません。"},
        {110016, "サーバーの文", "サーバーの文"},
        {110010, "",
         "すでに引き継ぎ済みのユーザーが指定されました。ゲームを遊ぶには再インストールして新しいユーザーで遊んでくださ"
         "い。"},
        {110011, "", "すでに引き継ぎ済みのユーザーが指定されたようです。"},
        {110012, "", "このユーザーは引き継ぐことはできません。"},
        {110013, "",
         "データ引継ぎ用のパスワード発行は、プレイ開始から4日後に行えます。4日経過後もこのエラーが表示される場合は、ア"
         "プリの再起動をお試しください。"},
        {110015, "", "1日の引き継ぎ施行回数を超えました。24時間以上経ってから再度操作して下さい。"},
        {110017, "", "現在と同じユーザーが指定されました。同一ユーザー間の引き継ぎはできません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        menus->opened.clear();
        sound->played.clear();
        failures.clear();
        server->AddFault({.kind = Kind::ErrorCode, .code = c.code, .message = c.serverMessage});
        ChangeNameApi<Api::TakeOverResponseCheck> api("x");
        Track(api, "transfer").Request();
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(events->lines.empty()) << "no event, only the dialog";
        EXPECT_EQ(sound->played, std::vector{AppPlayerView::ISoundResource::SE::No_15_Error});
        auto* dialog = menus->LastButtonDialog();
        // An ASSERT, because the checks below read through this pointer.
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->menuSize, AppPlayerView::MenuSize::M);
        EXPECT_EQ(dialog->title, "データ引き継ぎ機能エラー");
        EXPECT_EQ(dialog->message, c.shown);
        EXPECT_EQ(dialog->msgTextAnchor, AppPlayerView::TextAnchor::MiddleCenter);
        EXPECT_TRUE(failures.empty());
        // Plays the tap on OK. It also ends the failed request, so the next round can send its
        // own.
        dialog->okAction();
        EXPECT_EQ(failures, std::vector<std::string>{"transfer:" + std::to_string(c.code)});
    }

    // Other codes take the base policy.
    server->AddFault({.kind = Kind::ErrorCode, .code = 119000, .message = "dup"});
    ChangeNameApi<Api::TakeOverResponseCheck> api("x");
    Track(api, "transfer").Request();
    ASSERT_TRUE(Settle());
    // events->lines needs no clearing before this request, as each round above has already found
    // it empty.
    EXPECT_EQ(events->lines,
              std::vector<std::string>{"ConnectCommonError(119000|エラーコード:119000\nエラーメッセージ:dup|エラー)"});
}

TEST_F(Errors, TimeOutCountsSixtySecondsOfUnscaledTimeThenOffersARetry) {
    server->AddFault({.kind = Kind::Hold});
    ChangeNameApi<> api("slow");
    Track(api, "req").Request();
    // The seconds are stepped only once the server holds the request, so they are counted against
    // an exchange that is really under way.
    ASSERT_TRUE(StepUntil([&] { return server->HeldCount() == 1; }));
    // Read while the request is in flight, because the nonce is renewed when a request finishes.
    const std::string nonce = connector->Nonce();
    engine.SetTimeScale(0); // a paused game does not slow the count
    // 58 leaves room for the time the wait above has already used, so the limit is not reached
    // yet. The two seconds that follow bring the stepped time to the full 60.
    StepSeconds(58);
    EXPECT_TRUE(connector->NowConnecting());
    EXPECT_TRUE(events->lines.empty());
    StepSeconds(2);
    EXPECT_EQ(events->lines, std::vector<std::string>{kRetry});
    EXPECT_TRUE(connector->IsPause());
    EXPECT_FALSE(connector->NowConnecting());

    // "Yes": the same request goes again, with the same fields and nonce.
    Bus().ErrorReconnect(-1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(successes, std::vector<std::string>{"req"});
    auto requests = server->Requests();
    // The held request and its repeat. The single Hold fault was spent on the first, so the second
    // is answered normally.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, requests[0].body);
    EXPECT_EQ(requests[1].Header("Nonce"), nonce);
    EXPECT_EQ(requests[0].Header("Nonce"), nonce);
    // The server is still holding the first exchange; let it go before the test ends.
    server->ReleaseHeld();
}

// Covers a request with all three display flags off. A time-out leads to a quiet repeat, while a
// transport error gives up on everything queued.
TEST_F(Errors, SilentRequestIsResentAfterATimeOutButFailsTheQueueOnATransportError) {
    // Time-out: resent at once, without an event (the retry choice does not matter here).
    server->AddFault({.kind = Kind::Hold});
    ChangeNameApi<> timing("quiet");
    timing.Data().IsShowConnecting = timing.Data().IsShowErrorMessage = timing.Data().IsRetrySelect = false;
    Track(timing, "quiet").Request();
    ASSERT_TRUE(StepUntil([&] { return server->HeldCount() == 1; }));
    StepSeconds(60);
    EXPECT_TRUE(events->lines.empty());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(successes, std::vector<std::string>{"quiet"});
    EXPECT_EQ(server->CountRequests("Profile/ChangeName"), 2u);
    // The time-out closes the first start before the repeat opens its own, so starts and ends stay
    // paired.
    EXPECT_EQ(events->progress,
              (std::vector<std::string>{"start(silent)", "end(silent)", "start(silent)", "end(silent)"}));
    server->ReleaseHeld();

    // Transport failure: the whole queue fails at once, head first, without a dialog.
    server->AddFault({.kind = Kind::Reset, .path = "Profile/ChangeName"});
    ChangeNameApi<> failing("quiet");
    failing.Data().IsShowConnecting = failing.Data().IsShowErrorMessage = failing.Data().IsRetrySelect = false;
    UserApi behind;
    Track(failing, "head").Request();
    Track(behind, "behind").Request();
    ASSERT_TRUE(StepUntil([&] { return connector->ConnectList().empty(); }));
    // "behind" is given the head's code -2 and not one of its own.
    EXPECT_EQ(failures, (std::vector<std::string>{"head:-2", "behind:-2"}));
    EXPECT_TRUE(events->lines.empty());
    EXPECT_FALSE(connector->IsPause());
}

TEST_F(Errors, BrokenTransfersOfferARetryWithTheNetworkCode) {
    struct Case {
        const char* name;
        GameServer::Fault fault;
    };
    // The 500 counts as broken because its body is empty, not because of the status: the exchange
    // tests have a 500 with readable JSON accepted as a reply.
    const Case cases[] = {
        {"reset", {.kind = Kind::Reset}},
        {"500 without body", {.kind = Kind::Status500}},
        {"truncated", {.kind = Kind::Truncated}},
        {"not JSON", {.kind = Kind::NotJson}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        events->lines.clear();
        successes.clear();
        ProfileTable().Import({std::make_shared<ProfileRow>(ProfileRow{0, 5, "before"})});
        // Taken from the table and not from the imported pointer: from the second round on the
        // table already has a row with this id, and an import may write into that row and drop the
        // new object.
        auto held = ProfileTable().GetList().at(0);
        server->AddFault(c.fault);
        ChangeNameApi<> api("after");
        Track(api, "req").Request();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(events->lines, std::vector<std::string>{kRetryNetwork});
        EXPECT_TRUE(successes.empty());
        EXPECT_EQ(held->Name, "before") << "nothing of a broken reply reaches the tables";
        EXPECT_EQ(ProfileTable().GetList().size(), 1u);
        EXPECT_TRUE(log.Contains("===Connection Failed!!==="));

        // "Yes" resends; this time the server answers.
        Bus().ErrorReconnect(-2);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(successes, std::vector<std::string>{"req"});
        // held still points to the row fetched before the failure, so the repeat has updated that
        // object in place.
        EXPECT_EQ(held->Name, "after");
    }
}

TEST_F(Errors, UnreadableReplyIsLoggedAsSuch) {
    LogCapture log;
    server->AddFault({.kind = Kind::NotJson});
    // The API object is a temporary and is gone before the first frame is stepped. The queue has
    // to keep what the request needs by itself.
    ChangeNameApi<>("x").Request();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log.Contains("WWW Connect Unreadable Response : " + server->BaseUrl() + "/v1/Profile/ChangeName"));
    EXPECT_FALSE(log.Contains("502 Bad Gateway")) << "the body is not logged";
}

TEST_F(Errors, SixthCountedErrorOfOneRequestShutsDownWhateverTheKinds) {
    // Time-outs, transport failures and codes of one request add up and are never reset.
    const GameServer::Fault faults[] = {
        {.kind = Kind::ErrorCode, .code = 100500},
        {.kind = Kind::Reset},
        {.kind = Kind::Hold},
        {.kind = Kind::NotJson},
        {.kind = Kind::Status500},
        {.kind = Kind::ErrorCode, .code = 100500},
    };
    for (const auto& f : faults) server->AddFault(f);
    ChangeNameApi<> api("x");
    Track(api, "req").Request();
    for (int attempt = 1; attempt <= 6; ++attempt) {
        SCOPED_TRACE(attempt);
        events->lines.clear();
        // Counted before a frame is stepped, since the request leaves on a frame. Attempt 1 comes
        // from Request(), the later ones from the ErrorReconnect at the end of the previous round.
        const size_t before = server->Requests().size();
        ASSERT_TRUE(StepUntil([&] { return server->Requests().size() > before; }));
        // A held request gets no reply, so its error appears only after the time-out has been
        // stepped through.
        if (attempt == 3) {
            StepSeconds(60);
        } else {
            ASSERT_TRUE(Settle());
        }
        ASSERT_TRUE(connector->IsPause());
        ASSERT_EQ(events->lines.size(), 1u);
        if (attempt < 6) {
            EXPECT_NE(events->lines[0], kShutDown);
            // Answers the first five errors with a resend. The 0 matches none of the codes raised
            // here and the request is still sent again.
            Bus().ErrorReconnect(0);
        } else {
            EXPECT_EQ(events->lines[0], kShutDown) << "the sixth error raises only the shut-down";
        }
    }
    // Paused for good: nothing answers the shut-down but quitting.
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_EQ(server->Requests().size(), 6u);
    EXPECT_TRUE(failures.empty());
    server->ReleaseHeld();
}

TEST_F(Errors, FailAllCallsEveryFailureActionInQueueOrderAndKeepsWhatTheyQueue) {
    server->AddFault({.kind = Kind::ErrorCode, .code = 100500, .message = "down"});
    ChangeNameApi<> head("a");
    UserApi second;
    // Fills in its own URL, parser and check to serve as a third queue entry. The head fails
    // first, so this endpoint is never called.
    class OtherApi final : public Api::AbstractApi {
    public:
        OtherApi() {
            m_connectData->Url = App::ConfigApi::CreateUrl("Other");
            m_connectData->ResponseParser = std::make_shared<Api::JsonResponseParser<ProfileReply>>();
            m_connectData->ResponseCheck = std::make_shared<Api::ResponseCheck>();
        }
    } third;
    Track(head, "head").Request();
    Track(second, "second").Request();
    Track(third, "third").Request();
    // A failure action that tries again with a new request to the same endpoint.
    head.SetFailedAction([this](int32_t) {
        ChangeNameApi<>("again").SetSucceededAction([this](auto&) { successes.push_back("again"); }).Request();
    });
    ASSERT_TRUE(Settle());
    // The error has paused the connector, and all three requests wait for the answer, the failed
    // one included.
    ASSERT_EQ(connector->ConnectList().size(), 3u);
    const std::string nonce = connector->Nonce();

    Bus().ErrorEndConnect(100500);
    EXPECT_EQ(failures, (std::vector<std::string>{"head:100500", "second:100500", "third:100500"}));
    EXPECT_NE(connector->Nonce(), nonce) << "clearing the queue renews the nonce";
    ASSERT_EQ(connector->ConnectList().size(), 1u) << "only the request queued by the failure action";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(successes, std::vector<std::string>{"again"});
    EXPECT_EQ(ProfileTable().GetList().at(0)->Name, "again");
}

TEST_F(Errors, ClearConnectAllDropsEverythingWithoutFailureActions) {
    server->AddFault({.kind = Kind::Hold});
    ChangeNameApi<> head("a");
    UserApi behind;
    Track(head, "head").Request();
    Track(behind, "behind").Request();
    ASSERT_TRUE(StepUntil([&] { return server->HeldCount() == 1; }));
    ASSERT_TRUE(connector->NowConnecting());
    const std::string nonce = connector->Nonce();

    // Unlike ErrorEndConnect this tells nobody: the requests vanish and neither failure nor
    // success actions run.
    connector->ClearConnectAll();
    EXPECT_TRUE(connector->ConnectList().empty());
    EXPECT_FALSE(connector->NowConnecting());
    EXPECT_NE(connector->Nonce(), nonce);
    EXPECT_EQ(events->progress, (std::vector<std::string>{"start", "end"})) << "the abandoned start is ended";
    server->ReleaseHeld();
    // The held reply is released only after the clearing, and thirty frames give it time to come
    // in. If the connector still listened to it, an action or an event would show up below.
    for (int i = 0; i < 30; ++i) engine.Step(1.0);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(events->lines.empty()) << "the abandoned exchange leaves no result behind";

    // The connector goes on with new requests.
    ChangeNameApi<>("b").Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ProfileTable().GetList().at(0)->Name, "b");
}
