/*
 * Checks how GET parameters are written into the address and which ones the client refuses to
 * send. QueryApi carries arbitrary fields to an endpoint that GetQuery installs, so the request
 * target seen by the server can be compared directly. A refused request must fail through its own
 * action without reaching the server, opening a dialog or holding up the queue.
 */
#include <memory>
#include <string>
#include <vector>

#include "server/ApiFixture.h"

namespace {

using namespace api_test;

// A GET with the given query fields, answered by an endpoint the test installs.
class QueryApi final : public Api::TemplateApi {
public:
    // The fields go straight into the request's connect data, which has to be filled before
    // Request is called.
    explicit QueryApi(Api::ParameterMap fields) { m_connectData->Parameters = std::move(fields); }

protected:
    // The same name is used when the endpoint is installed; the server sees it as /v1/Query.
    std::string GetUrlApi() const override { return "Query"; }
    std::shared_ptr<Api::ResponseParser> GetResponseParser() const override {
        return std::make_shared<Api::JsonResponseParser<ProfileReply>>();
    }
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};

class GetQuery : public ApiFixture {
protected:
    GetQuery() {
        // Answers 200 whatever the request holds, so a failure in the table below is the client's
        // decision and not the server's.
        server->SetEndpoint("GET", "Query", [](const game_server::GameServer::Request&, game_server::GameAccount&) {
            return game_server::GameServer::Reply{200, "", std::nullopt};
        });
    }
};

TEST_F(GetQuery, ValuesTravelUnescapedAndOnesThatWouldBreakTheAddressAreRefused) {
    struct Case {
        const char* name;
        Api::ParameterMap fields;
        const char* target; // what the server sees; null when the request is refused
    };
    // Accepted fields are joined by a comma, so A=1 and B=-3 become A=1,B=-3. Commas may appear in
    // a value but not in a key. The nul row passes a length of 3 because a string built from the
    // bare literal would end at the nul. In the last row one bad field is enough to refuse the
    // whole request.
    const std::vector<Case> cases = {
        {"number", {{"MissionType", "2"}}, "/v1/Query?MissionType=2"},
        {"list with its commas", {{"Name", "Units,Weapons"}}, "/v1/Query?Name=Units,Weapons"},
        {"two fields", {{"A", "1"}, {"B", "-3"}}, "/v1/Query?A=1,B=-3"},
        {"empty value", {{"A", ""}}, "/v1/Query?A="},
        {"space", {{"Name", "a b"}}, nullptr},
        {"ampersand", {{"Name", "a&Coin=9"}}, nullptr},
        {"question mark", {{"Name", "a?b"}}, nullptr},
        {"hash", {{"Name", "a#b"}}, nullptr},
        {"line break", {{"Name", "a\r\nX-Header: 1"}}, nullptr},
        {"nul", {{"Name", std::string("a\0b", 3)}}, nullptr},
        {"delete", {{"Name", "a\x7f"}}, nullptr},
        {"key with equals", {{"A=B", "1"}}, nullptr},
        {"key with comma", {{"A,B", "1"}}, nullptr},
        {"refused field after a good one", {{"A", "1"}, {"B", "x y"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->ClearRequests();
        // Created anew for each row, so a refusal logged for an earlier row cannot satisfy the
        // check for this one.
        LogCapture log;
        int succeeded = 0;
        std::vector<int32_t> failures;
        QueryApi api(c.fields);
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { ++succeeded; });
        api.SetFailedAction([&](int32_t code) { failures.push_back(code); });
        api.Request();
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(connector->IsPause());
        EXPECT_TRUE(events->lines.empty()) << "no error dialog";
        if (c.target) {
            EXPECT_EQ(succeeded, 1);
            EXPECT_TRUE(failures.empty());
            ASSERT_EQ(server->Requests().size(), 1u);
            EXPECT_EQ(server->Requests()[0].target, c.target);
        } else {
            EXPECT_EQ(succeeded, 0);
            // Comparing the whole list shows that the failure action ran once, with -2, and not a
            // second time.
            EXPECT_EQ(failures, std::vector<int32_t>{-2});
            EXPECT_TRUE(server->Requests().empty()) << "nothing was sent";
            EXPECT_TRUE(log.Contains("WWW GET refused")) << "a log line says why";
            // Only the ampersand row contains this text, so that is the row in which the loop can
            // fail; there it makes sure the log explains the refusal without repeating the value.
            for (const auto& line : log.Lines())
                EXPECT_EQ(line.text.find("Coin=9"), std::string::npos) << "the value is not logged";
        }
    }
}

TEST_F(GetQuery, ARefusedRequestFailsAloneAndTheQueueGoesOn) {
    int refusedFailures = 0, nextSucceeded = 0, nextFailures = 0;
    QueryApi refused(Api::ParameterMap{{"Name", "a b"}});
    refused.SetFailedAction([&](int32_t) { ++refusedFailures; });
    UserApi next;
    next.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { ++nextSucceeded; });
    next.SetFailedAction([&](int32_t) { ++nextFailures; });
    // Both requests are made before the queue runs, with the refused one first, so the second can
    // succeed only if the refusal lets the queue move on.
    refused.Request();
    next.Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(refusedFailures, 1);
    EXPECT_EQ(nextSucceeded, 1);
    EXPECT_EQ(nextFailures, 0);
    EXPECT_EQ(server->CountRequests("User"), 1u);
    // The refused request counts zero on the server, though its endpoint is installed and would
    // have answered.
    EXPECT_EQ(server->CountRequests("Query"), 0u);
}

} // namespace
