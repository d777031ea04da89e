#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "server/local/LocalServerFixture.h"

namespace {

using namespace local_server_test;
using RequestLimits = LocalServerFixture;

TEST_F(RequestLimits, AChallengeToADungeonOrMysetThatDoesNotExistIsRefusedAndLeavesNoRun) {
    auto player = NewPlayer();
    for (const char* form : {"DungeonId=999&MysetId=1", "DungeonId=1&MysetId=999", "DungeonId=-1&MysetId=1"}) {
        SCOPED_TRACE(form);
        EXPECT_EQ(player->Post("Dungeon/Challenge", form).code, 106001);
    }
    EXPECT_EQ(player->Post("Dungeon/Challenge", "DungeonId=1&MysetId=1").code, 200) << "no run was left in progress";
}

// Integers the client sends stay within what the master data allows; none overflows. A floor
// past the dungeon's first loop is a floor like any other: its loops repeat without end.
TEST_F(RequestLimits, AbsurdFloorsAndHugeIntegersAreRefused) {
    auto player = NewPlayer();
    ASSERT_EQ(player->Post("Dungeon/Challenge", "DungeonId=1&MysetId=1").code, 200);
    struct Case {
        const char* path;
        std::string form;
    } const cases[] = {
        {"Dungeon/BackHome", "LastFloor=9223372036854775807&IsDeath=0&UseTicket=0"},
        {"Dungeon/BackHome", "LastFloor=922337203685477580&IsDeath=0&UseTicket=0"},
        {"Dungeon/BackHome", "LastFloor=1000001&IsDeath=0&UseTicket=0"},
        {"Dungeon/AdRewardLot", "Floor=9223372036854775807"},
        {"Dungeon/AdRewardLot", "Floor=461168601842738790"},
        {"Dungeon/AdRewardLot", "Floor=1000001"},
        {"Shop/ItemLineup/Purchase", "LineupId=1&CostKind=2&Amount=99999999999999999"},
        {"SkillTree/LevelUp", "UnitId=1&SkillTreeId=1&No=1&AddLevel=9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const auto a = player->Post(c.path, c.form);
        EXPECT_EQ(a.status, 200);
        EXPECT_NE(a.code, 200);
    }
    EXPECT_EQ(player->Post("Dungeon/AdRewardLot", "Floor=25").code, 200) << "a floor of the third loop";
    EXPECT_EQ(player->Post("Dungeon/BackHome", "LastFloor=25&IsDeath=0&UseTicket=0").code, 200)
        << "a floor of the third loop";
}

TEST_F(RequestLimits, ABodyOverTheCapIsRefusedAndTheLogKeepsOnlyTheLatestRequests) {
    auto player = NewPlayer();
    const std::string huge = "PlayerName=" + std::string(game_server::GameServer::MAX_BODY_BYTES + 1, 'a');
    EXPECT_EQ(player->Post("Profile/ChangeName", huge).status, 413);
    EXPECT_EQ(player->Post("Profile/ChangeName", "PlayerName=fine").code, 200) << "the server goes on";

    server->ClearRequests();
    const size_t sent = game_server::GameServer::LOGGED_REQUESTS + 50;
    for (size_t i = 0; i < sent; ++i) ASSERT_EQ(player->Get("Home/Banner").code, 200);
    EXPECT_EQ(server->Requests().size(), game_server::GameServer::LOGGED_REQUESTS);
    EXPECT_TRUE(server->WaitForRequests(sent, 0)) << "every request is still counted";
}

// Connections that send nothing each hold at most their own thread: a client behind them is
// served at once, not after their time-outs.
TEST_F(RequestLimits, IdleConnectionsDoNotStallOtherClients) {
    std::vector<int> idle;
    for (int i = 0; i < 64; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        idle.push_back(fd);
    }
    auto player = std::make_unique<RawClient>(Port());
    // Far below the idle connections' time-outs put end to end, far above a reply's time.
    player->SetReadTimeout(3);
    EXPECT_EQ(player->Login().code, 200);
    for (int fd : idle) close(fd);
}

// A fault that holds a reply until the test's simulated clock has run on, so that a request
// stays in flight across frames.
TEST_F(RequestLimits, ASimulatedDelayHoldsTheReplyUntilTheClockRunsOn) {
    auto player = NewPlayer();
    server->AdvanceClock(10.0);
    server->AddFault(
        {.kind = game_server::GameServer::FaultKind::SimulatedDelay, .path = "Home/Banner", .delaySeconds = 1.5});
    RawClient::Answer answer;
    std::thread request([&] { answer = player->Get("Home/Banner"); });
    while (server->HeldCount() == 0) std::this_thread::yield();
    server->AdvanceClock(11.0);
    EXPECT_EQ(server->HeldCount(), 1u) << "1 of the 1.5 seconds has passed";
    server->AdvanceClock(11.5);
    request.join();
    EXPECT_EQ(answer.code, 200);
}

} // namespace
