/*
 * Sends API requests and a mission tracking command through the command processor to a local game
 * server, while the test steps the engine so that the connector can work. Requests are queued
 * first and started in a later frame, so a test checks the connector right after the call and then
 * waits for the exchange to settle. Results are read from two sides: the outcomes written by the
 * callbacks, and the requests the server recorded. Faults added to the server before a call hold
 * an answer back or turn it into an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "gameplay/commands/account/CmdCallApi.h"
#include "gameplay/commands/rewards/CmdTrackingMission.h"
#include "gameplay/commands/CommandProcessor.h"
#include "server/ApiFixture.h"
#include "support/LogCapture.h"

using namespace api_test;

namespace {

// Menus hand their prepared requests to the command processor; the local server answers.
class ServerCommands : public ApiFixture {
protected:
    void Call(const std::shared_ptr<Api::AbstractApi>& api) {
        processor.execute(std::make_shared<GameLogic::CmdCallApi>(api), 0);
    }
    // Gives the request both a success and a failure action and hands it back, so it can be
    // wrapped around the construction in one expression. A request that is dropped leaves no
    // entry, which is how the tests tell a drop from a failure.
    template <class TApi> std::shared_ptr<TApi> Recorded(std::shared_ptr<TApi> api, const std::string& name) {
        api->SetSucceededAction(
            [this, name](const std::shared_ptr<Api::Response>&) { outcomes.push_back(name + " ok"); });
        api->SetFailedAction(
            [this, name](int32_t code) { outcomes.push_back(name + " failed " + std::to_string(code)); });
        return api;
    }

    // Declared before the processor because the processor's initialiser uses it.
    App::AppContext* appContext = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    GameLogic::CommandProcessor processor{appContext};
    std::vector<std::string> outcomes;
};

TEST_F(ServerCommands, TwoCallsBeforeTheConnectorStartsAreBothSentOneAfterTheOther) {
    Call(Recorded(std::make_shared<UserApi>(), "user"));
    Call(Recorded(std::make_shared<ChangeNameApi<>>("Torva"), "rename"));
    EXPECT_FALSE(connector->NowConnecting()) << "the connector starts requests in its own frame step";
    EXPECT_EQ(connector->ConnectList().size(), 2u);

    ASSERT_TRUE(Settle());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"user ok", "rename ok"}));
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "User");
    EXPECT_EQ(requests[1].path, "Profile/ChangeName");
}

TEST_F(ServerCommands, ACallWhileAnExchangeIsInFlightIsDroppedWithoutACallback) {
    // The server keeps the answer to "User" back, so the exchange stays open for as long as the
    // test needs.
    server->AddFault({.kind = game_server::GameServer::FaultKind::Hold, .path = "User"});
    Call(Recorded(std::make_shared<UserApi>(), "user"));
    // Waits until the request has reached the server; before that the connector might merely have
    // it queued, and a second call would join the queue.
    ASSERT_TRUE(StepUntil([&] { return server->HeldCount() == 1; }));
    ASSERT_TRUE(connector->NowConnecting());

    Call(Recorded(std::make_shared<ChangeNameApi<>>("Torva"), "rename"));
    EXPECT_TRUE(connector->ConnectList().size() <= 1u) << "nothing joined the queue";

    server->ReleaseHeld();
    ASSERT_TRUE(Settle());
    // Extra frames after settling give the dropped rename time to appear, so its absence is not
    // just a matter of looking too early.
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"user ok"}));
    EXPECT_EQ(server->CountRequests("Profile/ChangeName"), 0u);

    // The player presses again once the connector is free.
    Call(Recorded(std::make_shared<ChangeNameApi<>>("Torva"), "rename"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"user ok", "rename ok"}));
}

TEST_F(ServerCommands, TheTrackingCommandWaitsForTheServersAnswer) {
    const engine::RoutineHandle tracking = processor.execute(
        std::make_shared<GameLogic::CmdTrackingMission>(GameLogic::MissionTrackingType::Type::ACTIVE_PUSH_NOTIFICATION),
        0);
    // The command's routine stays open after sending, so a caller can wait on its handle for the
    // server's reply.
    EXPECT_TRUE(tracking.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !tracking.IsRunning(); }));
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "Mission/Tracking");
    // The field is checked for null with an assertion that ends the test, since the next line
    // dereferences it. The value arrives as text and is compared as text.
    ASSERT_NE(requests[0].Field("MissionType"), nullptr);
    EXPECT_EQ(*requests[0].Field("MissionType"), "17200");
}

// The failure action runs once the player gives up on the error dialog; the command logs and
// ends rather than waiting for ever.
TEST_F(ServerCommands, AFailedTrackingIsLoggedAndEndsTheWait) {
    server->AddFault(
        {.kind = game_server::GameServer::FaultKind::ErrorCode, .path = "Mission/Tracking", .code = 100002});
    const engine::RoutineHandle tracking = processor.execute(
        std::make_shared<GameLogic::CmdTrackingMission>(GameLogic::MissionTrackingType::Type::ACTIVE_PUSH_NOTIFICATION),
        0);
    // On an error the connector pauses, and neither the failure action nor the end of the command
    // comes before the error is dismissed.
    ASSERT_TRUE(StepUntil([&] { return connector->IsPause(); }));
    EXPECT_TRUE(tracking.IsRunning());
    // Capturing starts only after the pause, so the message found below must come from the failure
    // action.
    LogCapture capture;
    // Plays the player giving up on the dialog, with the same code the server returned.
    Bus().ErrorEndConnect(100002);
    ASSERT_TRUE(StepUntil([&] { return !tracking.IsRunning(); }));
    EXPECT_TRUE(capture.Contains("通信しっぱい"));
}

} // namespace
