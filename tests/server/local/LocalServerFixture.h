#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game_server/GameServer.h"
#include "game_server/LocalGameServer.h"
#include "game_server/accounts/StarterAccount.h"
#include "server/local/RawClient.h"
#include "support/TempDir.h"

namespace local_server_test {

// The local game server as a person runs it: the sample data, a starter account for every new
// player, the accounts in a database folder; restarted on the same folder at will.
class LocalServerFixture : public ::testing::Test {
protected:
    static game_server::GameServer::Options OptionsFor(const std::filesystem::path& accounts) {
        game_server::GameServer::Options options = game_server::LocalGameServer::SampleOptions();
        options.accountsDir = accounts;
        options.prepareNewAccount = game_server::StarterAccount::Fill;
        return options;
    }
    void SetUp() override { Restart(); }
    void Restart() {
        server.reset();
        server = std::make_unique<game_server::GameServer>(OptionsFor(folder.Path()));
        ASSERT_TRUE(server->Start()) << server->StartError();
    }
    int Port() const { return server->Port(); }
    // A client that has taken its account ("User").
    std::unique_ptr<RawClient> NewPlayer() {
        auto client = std::make_unique<RawClient>(Port());
        EXPECT_EQ(client->Login().code, 200);
        return client;
    }
    // The same device (uuid and user id) talking to the current server.
    std::unique_ptr<RawClient> Again(const RawClient& device) {
        auto client = std::make_unique<RawClient>(Port(), device.Uuid());
        client->userId = device.userId;
        return client;
    }
    static double Coins(RawClient& client) {
        auto a = client.Get("User");
        return a.data.at("User").at("Wallet").at("Coin").to_number<double>();
    }

    TempDir folder;
    std::unique_ptr<game_server::GameServer> server;
};

} // namespace local_server_test
