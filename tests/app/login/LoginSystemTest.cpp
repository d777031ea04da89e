/*
 * Checks that the login flag takes its value from the envelope of the server's replies, set by a
 * "Login" reply and cleared by a later one.
 */
#include <gtest/gtest.h>

#include "app/login/LoginSystem.h"
#include "server/ApiFixture.h"

namespace {

using namespace api_test;

class Login : public ApiFixture {};

// The flag follows every accepted reply; ApiRequest queues "Login" without actions.
TEST_F(Login, TheFlagFollowsTheRepliesAndApiRequestSendsLogin) {
    auto* login = engine::GameObject::Create("LoginSystem")->AddComponent<App::LoginSystem>();
    App::Binder::SetLoginSystem(login);
    EXPECT_FALSE(login->CanLogin());
    game_server::GameServer::EnvelopeSettings envelope;
    envelope.CanLogin = true;
    server->SetEnvelope(envelope);
    login->ApiRequest();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->CountRequests("Login"), 1u);
    EXPECT_TRUE(login->CanLogin());
    // The second reply answers a user request, which shows that the flag does not depend on
    // "Login" and can also go back to false.
    envelope.CanLogin = false;
    server->SetEnvelope(envelope);
    UserApi().Request();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(login->CanLogin());
}

} // namespace
