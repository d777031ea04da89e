#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "gameplay/commands/CmdCallApi.h"
#include "gameplay/commands/CommandProcessor.h"
#include "server/ApiFixture.h"

using namespace api_test;

namespace {

// Menus hand their prepared requests to the command processor; the local server answers.
class ServerCommands : public ApiFixture {
protected:
    void Call(const std::shared_ptr<Api::AbstractApi>& api) {
        processor.execute(std::make_shared<GameLogic::CmdCallApi>(api), 0);
    }
    template <class TApi>
    std::shared_ptr<TApi> Recorded(std::shared_ptr<TApi> api, const std::string& name) {
        api->SetSucceededAction([this, name](const std::shared_ptr<Api::Response>&) { outcomes.push_back(name + " ok"); });
        api->SetFailedAction([this, name](int32_t code) { outcomes.push_back(name + " failed " + std::to_string(code)); });
        return api;
    }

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
    server->AddFault({.kind = game_server::GameServer::FaultKind::Hold, .path = "User"});
    Call(Recorded(std::make_shared<UserApi>(), "user"));
    ASSERT_TRUE(StepUntil([&] { return server->HeldCount() == 1; }));
    ASSERT_TRUE(connector->NowConnecting());

    Call(Recorded(std::make_shared<ChangeNameApi<>>("Torva"), "rename"));
    EXPECT_TRUE(connector->ConnectList().size() <= 1u) << "nothing joined the queue";

    server->ReleaseHeld();
    ASSERT_TRUE(Settle());
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"user ok"}));
    EXPECT_EQ(server->CountRequests("Profile/ChangeName"), 0u);

    // The player presses again once the connector is free.
    Call(Recorded(std::make_shared<ChangeNameApi<>>("Torva"), "rename"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"user ok", "rename ok"}));
}

} // namespace
