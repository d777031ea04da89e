/*
 * Checks over HTTP that the local server keeps one account per device and still has it after a
 * restart. Most tests use the fixture's server inside the test process, the last one a server
 * program of its own that gets killed. NewPlayer stands for a device not seen before and Again for
 * a known one coming back, so a test writes with the first, restarts, and reads with the second.
 * What is read then has to come from the saved data.
 */
#include <signal.h>

#include <mutex>
#include <thread>
#include <vector>

#include "server/local/ChildProcess.h"
#include "server/local/LocalServerFixture.h"

namespace {

using namespace local_server_test;
using Accounts = LocalServerFixture;

std::string NameOf(RawClient& client) {
    auto a = client.Get("User");
    return std::string(a.data.at("User").at("Profile").at("Name").as_string());
}

TEST_F(Accounts, EachDeviceGetsItsOwnStarterAccountAndARestartKeepsEveryOne) {
    auto alice = NewPlayer();
    auto bob = NewPlayer();
    EXPECT_EQ(alice->userId, "1000001");
    EXPECT_EQ(bob->userId, "1000002");
    EXPECT_EQ(alice->Post("Profile/ChangeName", "PlayerName=alice").code, 200);
    EXPECT_EQ(bob->Post("Profile/ChangeName", "PlayerName=bob").code, 200);
    EXPECT_EQ(alice->Post("Dungeon/Challenge", "DungeonId=1&MysetId=1").code, 200);
    EXPECT_EQ(alice->Post("Dungeon/BackHome", "LastFloor=3&IsDeath=0&UseTicket=0").code, 200);
    // Taken before the restart, this serves twice: against bob, who made no run, and against
    // alice's own balance afterwards.
    const double aliceCoins = Coins(*alice);
    EXPECT_GT(aliceCoins, Coins(*bob)) << "going home pays the account that went";

    Restart();
    auto alice2 = Again(*alice);
    auto bob2 = Again(*bob);
    EXPECT_EQ(NameOf(*alice2), "alice");
    EXPECT_EQ(NameOf(*bob2), "bob");
    EXPECT_EQ(Coins(*alice2), aliceCoins);
    auto carol = NewPlayer();
    EXPECT_EQ(carol->userId, "1000003") << "a new device after the restart gets a new id";
    EXPECT_EQ(server->UserIds().size(), 3u);
}

TEST_F(Accounts, ThirtyTwoDevicesPlayRunsAtOnce) {
    constexpr int DEVICES = 32;
    std::mutex mutex;
    std::vector<std::string> failures;
    std::vector<std::thread> devices;
    for (int i = 0; i < DEVICES; ++i)
        devices.emplace_back([&] {
            RawClient client(Port());
            for (int run = 0; run < 3; ++run) {
                // The braces evaluate their entries from left to right, so login, challenge and
                // return home are sent in that order, and all three are sent before the first
                // answer is looked at.
                for (auto [path, answer] :
                     {std::pair{"User", client.Login()},
                      std::pair{"Dungeon/Challenge", client.Post("Dungeon/Challenge", "DungeonId=1&MysetId=1")},
                      std::pair{"Dungeon/BackHome",
                                client.Post("Dungeon/BackHome", "LastFloor=2&IsDeath=0&UseTicket=0")}})
                    if (answer.code != 200) {
                        std::lock_guard lock(mutex);
                        failures.push_back(std::string(path) + " " + client.userId + ": " +
                                           std::to_string(answer.status) + " " + answer.body.substr(0, 160));
                    }
            }
        });
    for (auto& d : devices) d.join();
    EXPECT_TRUE(failures.empty()) << failures.size() << " failed, the first: " << (failures.empty() ? "" : failures[0]);
    // Each client logs in three times, yet 32 accounts and not 96 must exist: a repeated login
    // finds its own account.
    EXPECT_EQ(server->UserIds().size(), static_cast<size_t>(DEVICES));
}

TEST_F(Accounts, WithAccountChangesAreKeptAcrossARestart) {
    // No user id is given here, before any device is known; the first new device then gets 1000001
    // and finds the 777 coins, so it took over this account.
    server->WithAccount([](game_server::GameAccount& account) { account.Tables["Wallet"].as_object()["Coin"] = 777; });
    Restart();
    auto first = NewPlayer();
    EXPECT_EQ(first->userId, "1000001");
    EXPECT_EQ(Coins(*first), 777);
}

// What an account holds beside its tables (the lineups' remaining counts, the run counters)
// is kept too, though the store writes it apart from the rest.
TEST_F(Accounts, ALimitedPurchaseStaysCountedAcrossARestart) {
    auto player = NewPlayer();
    server->WithAccount(player->userId, [](game_server::GameAccount& account) {
        account.Tables["Wallet"].as_object()["FreeDiamond"] = 1000;
    });
    auto remaining = [](RawClient& client) {
        const auto answer = client.Get("Shop/ItemLineup");
        for (const auto& lineup : answer.data.at("ShopItemLineup").as_array())
            if (lineup.at("LineupId").to_number<int64_t>() == 2)
                return lineup.at("PurchaseCountLimit").to_number<int64_t>();
        // Marks a lineup that is not listed; being below 2, it also stops the test at the check on
        // before.
        return int64_t{-100};
    };
    const int64_t before = remaining(*player);
    ASSERT_GT(before, 2) << "the sample's lineup 2 is sold a limited number of times";
    ASSERT_EQ(player->Post("Shop/ItemLineup/Purchase", "LineupId=2&CostKind=2&Amount=2").code, 200);
    Restart();
    auto again = Again(*player);
    EXPECT_EQ(remaining(*again), before - 2);
}

// The server as a program, killed without warning mid-run: what it answered is kept.
TEST_F(Accounts, AKilledServerProgramLosesNoAccount) {
    // The fixture's own server goes first, so that only the child works on the data folder.
    server.reset();
    auto start = [&] {
        // Port 0 lets the system pick a free port, which is why the real one is read from the
        // first line printed.
        auto child = std::make_unique<ChildProcess>(
            GAME_SERVER_EXE, std::vector<std::string>{"--port", "0", "--data", folder.Path().string()});
        const std::string out = child->ReadUntil("\n");
        const size_t at = out.find("http://127.0.0.1:");
        EXPECT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find("/v1/"), std::string::npos) << "the address is the one --server takes: " << out;
        // The searched text is 17 characters long, so the port's digits start at at + 17, and stoi
        // stops at the first character that is not a digit.
        const int port = at == std::string::npos ? 0 : std::stoi(out.substr(at + 17));
        return std::make_pair(std::move(child), port);
    };
    auto [first, port] = start();
    RawClient device(port);
    ASSERT_EQ(device.Login().code, 200);
    ASSERT_EQ(device.Post("Profile/ChangeName", "PlayerName=kept").code, 200);
    ASSERT_EQ(device.Post("Dungeon/Challenge", "DungeonId=1&MysetId=1").code, 200);
    // SIGKILL cannot be caught, so the program gets no chance to save on its way out; what the
    // second start finds was written earlier.
    first->Kill(SIGKILL);
    EXPECT_EQ(first->Wait(), 128 + SIGKILL);

    auto [second, port2] = start();
    RawClient again(port2, device.Uuid());
    again.userId = device.userId;
    auto user = again.Get("User");
    ASSERT_EQ(user.code, 200);
    EXPECT_EQ(user.data.at("User").at("Profile").at("Name").as_string(), "kept");
    EXPECT_EQ(user.data.at("User").at("ChallengeDungeon").at("IsChallenge").to_number<int64_t>(), 1)
        << "the run in progress too";
    EXPECT_FALSE(user.data.at("User").at("Mysets").as_array().empty())
        << "the standalone server gives a starter account";
    const auto versions = again.Get("Masterdata/VersionList");
    EXPECT_EQ(versions.code, 200) << "and serves the master data a run downloads first";
    EXPECT_NE(versions.body.find("\"Version\":"), std::string::npos) << versions.body.substr(0, 200);
}

} // namespace
