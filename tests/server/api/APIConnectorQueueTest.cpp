/*
 * Queues requests through the API connector and checks, against a local game server, which are
 * sent, in what order and with what text. A request only joins the connector's list when it is
 * made; the exchange begins once the engine is stepped. The tests therefore inspect the list
 * first, call Settle() to let it drain, and then compare what the server recorded with what the
 * success actions noted. The last two tests cover the lifetime of the event bus and the plain-text
 * form of request fields.
 */
#include <gtest/gtest.h>

#include "server/ApiFixture.h"
#include "server/api/connector/RequestField.h"

using namespace api_test;
using game_server::GameServer;

namespace {

// A request to any path, with or without a parameter map.
class PathApi final : public Api::AbstractApi {
public:
    // An absent map and an empty one are different inputs: a POST with an empty map has an empty
    // body, while one with no map sends a single zero byte.
    PathApi(const std::string& path, Api::ConnectType type, std::optional<Api::ParameterMap> parameters,
            bool interrupt = false) {
        m_connectData->ConnectType = type;
        m_connectData->Url = App::ConfigApi::CreateUrl(path);
        m_connectData->Parameters = std::move(parameters);
        m_connectData->IsInterrupt = interrupt;
        m_connectData->ResponseParser = std::make_shared<Api::JsonResponseParser<ProfileReply>>();
        m_connectData->ResponseCheck = std::make_shared<Api::ResponseCheck>();
    }
};

class Queue : public ApiFixture {
protected:
    // Registers all four paths for both methods with the same empty reply, so a test may use any
    // of them and only the order matters.
    Queue() {
        for (const char* method : {"GET", "POST"})
            for (const char* path : {"A", "B", "C", "D"})
                server->SetEndpoint(method, path, [](const GameServer::Request&, game_server::GameAccount&) {
                    return GameServer::Reply{200, "", boost::json::object{}};
                });
    }
    // The PathApi is a temporary that is gone when this returns, while its action runs in a later
    // frame. The action therefore holds its own copy of path.
    void Queue_(const std::string& path, bool interrupt = false) {
        PathApi(path, Api::ConnectType::Post, Api::ParameterMap{}, interrupt)
            .SetSucceededAction([this, path](const std::shared_ptr<Api::Response>&) { done.push_back(path); })
            .Request();
    }
    // Reduces each URL to its last segment, so one ending in "/v1/A" gives "A". The request in
    // flight is included, at the front, because it stays in the list until its actions have
    // returned.
    std::vector<std::string> QueuedPaths() const {
        std::vector<std::string> out;
        for (const auto& d : connector->ConnectList()) out.push_back(d->Url.substr(d->Url.rfind('/') + 1));
        return out;
    }
    // Paths in the order their success actions ran; a dropped duplicate leaves no entry.
    std::vector<std::string> done;
};

} // namespace

// A duplicate is recognised by its URL alone: x=1 and x=2 are fields, so the second request counts
// as the first one again and its fields are lost.
TEST_F(Queue, SameUrlIsDroppedWhateverItsFieldsAndItsActionsNeverRun) {
    bool dropRan = false;
    PathApi("A", Api::ConnectType::Get, Api::ParameterMap{{"x", "1"}}).Request();
    PathApi("A", Api::ConnectType::Get, Api::ParameterMap{{"x", "2"}})
        .SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { dropRan = true; })
        .SetFailedAction([&](int32_t) { dropRan = true; })
        .Request();
    EXPECT_EQ(connector->ConnectList().size(), 1u);
    EXPECT_EQ(events->reserved.size(), 1u) << "a dropped request is not reserved";
    ASSERT_TRUE(Settle());
    // Neither action is called for a dropped request, so a caller can't rely on one of them to
    // learn the outcome.
    EXPECT_FALSE(dropRan);
    ASSERT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(server->Requests()[0].target, "/v1/A?x=1");

    // Once the first is finished the same address may be queued again.
    PathApi("A", Api::ConnectType::Get, Api::ParameterMap{{"x", "2"}}).Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->Requests().size(), 2u);
}

TEST_F(Queue, InterruptingRequestGoesFirstWhenIdleAndBehindTheExchangeInFlight) {
    Queue_("A");
    Queue_("B");
    Queue_("C", true);
    // C was queued last but is inserted at index 0, since nothing has started yet.
    EXPECT_EQ(QueuedPaths(), (std::vector<std::string>{"C", "A", "B"})) << "no exchange yet: position 0";

    // One frame is enough to start the exchange for C, which fixes it at the head.
    engine.Step(kFrame);
    ASSERT_TRUE(connector->NowConnecting());
    // Index 0 is now taken by the running request, so D goes in at index 1, still ahead of the
    // waiting A and B.
    Queue_("D", true);
    EXPECT_EQ(QueuedPaths(), (std::vector<std::string>{"C", "D", "A", "B"})) << "behind the request in flight";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(done, (std::vector<std::string>{"C", "D", "A", "B"}));
}

// The reserve event is raised before the request enters the list, so whatever a listener queues
// lands in front of it.
TEST_F(Queue, ReservationListenersQueueAheadOfTheReservedRequest) {
    const std::string syncUrl = App::ConfigApi::CreateUrl("D");
    auto id = Bus().OnConnectReserve().Subscribe([&](const std::string& url) {
        // Queuing D raises the same event for D, again before D is in the list. Without this check
        // the listener would call itself without end.
        if (url != syncUrl) Queue_("D");
    });
    Queue_("A");
    Queue_("B");
    Bus().OnConnectReserve().Unsubscribe(id);
    EXPECT_EQ(QueuedPaths(), (std::vector<std::string>{"D", "A", "B"})) << "the second D was a duplicate";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(done, (std::vector<std::string>{"D", "A", "B"}));
}

TEST_F(Queue, OneRequestAtATimeAndActionsQueueBehindTheHead) {
    std::vector<size_t> inFlightSeen;
    // This action replaces the one that records into done, which is why A is missing from the
    // final list of B and C.
    PathApi("A", Api::ConnectType::Post, Api::ParameterMap{})
        .SetSucceededAction([&](const std::shared_ptr<Api::Response>&) {
            // The head is removed only after its actions returned.
            EXPECT_EQ(QueuedPaths().front(), "A");
            // A is still the head and B is already waiting, so C is appended third and the server
            // sees A, B, C.
            Queue_("C");
        })
        .Request();
    Queue_("B");
    size_t maxStarted = 0;
    ASSERT_TRUE(StepUntil([&] {
        const size_t ended = static_cast<size_t>(std::count(events->progress.begin(), events->progress.end(), "end"));
        // Requests received minus exchanges ended gives those still open: with two received and
        // one ended, one is open. The maximum is kept over every check of the condition.
        maxStarted = std::max(maxStarted, server->Requests().size() - ended);
        // The list can't be seen empty between A and C, because C is added before A is removed.
        return connector->ConnectList().empty();
    }));
    auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "A");
    EXPECT_EQ(requests[1].path, "B");
    EXPECT_EQ(requests[2].path, "C");
    EXPECT_EQ(done, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(maxStarted, 1u) << "the server never saw two requests open at once";
}

// A GET joins its pairs with commas and escapes nothing, whereas a POST joins them with "&" and
// escapes values, so "1,2,3" becomes "1%2C2%2C3".
TEST_F(Queue, GetQueryAndPostBodyFollowTheParameterMap) {
    struct Case {
        const char* name;
        Api::ConnectType type;
        std::optional<Api::ParameterMap> parameters;
        std::string target;
        // A std::string, because the zero-byte body can't come from a plain literal: the
        // conversion would stop at the first zero and give an empty string.
        std::string body;
    };
    const Case cases[] = {
        {"GET, two pairs", Api::ConnectType::Get, Api::ParameterMap{{"MissionType", "3"}, {"Page", "-1"}},
         "/v1/A?MissionType=3,Page=-1", ""},
        {"GET, nothing escaped", Api::ConnectType::Get, Api::ParameterMap{{"k", "a%2b"}}, "/v1/A?k=a%2b", ""},
        {"GET, empty map", Api::ConnectType::Get, Api::ParameterMap{}, "/v1/A", ""},
        {"GET, no map", Api::ConnectType::Get, std::nullopt, "/v1/A", ""},
        {"POST, pairs", Api::ConnectType::Post, Api::ParameterMap{{"Id", "1,2,3"}, {"Flag", "1"}}, "/v1/A",
         "Id=1%2C2%2C3&Flag=1"},
        {"POST, empty map", Api::ConnectType::Post, Api::ParameterMap{}, "/v1/A", ""},
        {"POST, no map", Api::ConnectType::Post, std::nullopt, "/v1/A", std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reads requests[0], so those of the case before must be gone.
        server->ClearRequests();
        PathApi("A", c.type, c.parameters).Request();
        ASSERT_TRUE(Settle());
        auto requests = server->Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, c.type == Api::ConnectType::Get ? "GET" : "POST");
        EXPECT_EQ(requests[0].target, c.target);
        EXPECT_TRUE(requests[0].body == c.body) << requests[0].body.size() << " bytes";
    }
}

TEST_F(Queue, TemplateRequestTakesTheServerSelectedAtQueueTimeAndAFreshCheckEachTime) {
    UserApi api;
    EXPECT_TRUE(api.Data().Url.empty()) << "nothing but fields before Request";
    api.Request();
    EXPECT_EQ(api.Data().Url, server->BaseUrl() + "/v1/User");
    // Holding the first check and parser keeps them alive, so the new objects can't reuse their
    // addresses and the pointer comparisons below mean something.
    auto firstCheck = api.Data().ResponseCheck;
    auto firstParser = api.Data().ResponseParser;
    server->AddFault({.kind = GameServer::FaultKind::ErrorCode, .code = 100500});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(firstCheck->RetryCount(), 1);
    // Answers the error as its dialog would, so that the queue can go on to the second request.
    Bus().ErrorEndConnect(100500);

    api.Request();
    EXPECT_NE(api.Data().ResponseCheck, firstCheck);
    EXPECT_NE(api.Data().ResponseParser, firstParser);
    // The same api object is sent again, but its retry count starts over at 0 instead of carrying
    // on from 1.
    EXPECT_EQ(api.Data().ResponseCheck->RetryCount(), 0);
    ASSERT_TRUE(Settle());
}

TEST_F(Queue, ApiContextBringsUpTheBusAFrameBeforeTheConnectorAndKeepsItAfterCleanup) {
    events.reset();
    context->cleanup();
    context = nullptr;
    // With the fixture's context cleaned up and the binder emptied, whatever is bound from here on
    // comes from the second context.
    Api::Binder::ClearAll();
    engine::GameObject* go = engine::GameObject::Create("SecondApiContext");
    auto* second = go->AddComponent<Api::ApiContext>();
    // The routine runs up to its first wait at once, which binds the context and the bus; the
    // connector follows on the next frame.
    second->StartRoutine(second->initialize(false));
    EXPECT_EQ(Api::Binder::ApiContext(), second);
    ASSERT_TRUE(Api::Binder::EventBus());
    EXPECT_FALSE(Api::Binder::ApiConnector());
    engine.Step(kFrame);
    ASSERT_TRUE(Api::Binder::ApiConnector());
    Api::IEventBus* bus = Api::Binder::EventBus();
    int calls = 0;
    bus->OnConnectEnd().Subscribe([&](bool) { ++calls; });

    second->cleanup();
    EXPECT_FALSE(Api::Binder::ApiContext());
    EXPECT_FALSE(Api::Binder::ApiConnector());
    ASSERT_EQ(Api::Binder::EventBus(), bus);
    bus->ConnectEnd(false);
    EXPECT_EQ(calls, 1) << "the bus keeps its subscribers";
    // Raising with nobody listening, and removing what was never added, do nothing.
    bus->ErrorEndConnect(1);
    bus->OnErrorEndConnect().Unsubscribe(12345);
}

TEST(RequestField, FieldsTravelAsPlainText) {
    enum class Kind : int32_t { Coin = 1, Diamonds = 2, Weapon = 6 };
    EXPECT_EQ(Api::RequestField::FromInteger(12), "12");
    EXPECT_EQ(Api::RequestField::FromInteger(-1), "-1");
    // This is 2^53 + 1, which a double can't hold; a detour through floating point would give a
    // last digit of 2.
    EXPECT_EQ(Api::RequestField::FromInteger(int64_t{9007199254740993}), "9007199254740993");
    EXPECT_EQ(Api::RequestField::FromInteger(1000000), "1000000") << "no grouping";
    EXPECT_EQ(Api::RequestField::FromEnum(Kind::Diamonds), "2");
    // The enumerator's value is sent, not its position: Weapon is third in the list but travels as
    // 6.
    EXPECT_EQ(Api::RequestField::FromEnum(Kind::Weapon), "6");
    EXPECT_EQ(Api::RequestField::FromFlag(true), "1");
    EXPECT_EQ(Api::RequestField::FromFlag(false), "0");
    EXPECT_EQ(Api::RequestField::FromList(std::vector<int32_t>{}), "");
    EXPECT_EQ(Api::RequestField::FromList(std::vector<int32_t>{7}), "7");
    EXPECT_EQ(Api::RequestField::FromList(std::vector<int64_t>{3, -4, 5}), "3,-4,5");
    EXPECT_EQ(Api::RequestField::FromRow(ProfileRow{0, 3, "名"}), R"({"Id":0,"UserId":3,"Name":"名"})");
}
