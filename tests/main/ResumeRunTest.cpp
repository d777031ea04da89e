#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game_server/accounts/GameAccount.h"
#include "main/RunServerFixture.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// The program as a child process whose output is read line by line; it can be killed at any
// line.
class Child {
public:
    explicit Child(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> all{DUNGEON_RUN_EXE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, DUNGEON_RUN_EXE, &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        m_out = fdopen(fds[0], "r");
    }
    ~Child() {
        if (m_pid > 0) Kill();
        if (m_out) fclose(m_out);
    }
    // The next line without its line feed; false at the end of the output.
    bool ReadLine(std::string& line) {
        line.clear();
        if (!m_out) return false;
        for (int c; (c = fgetc(m_out)) != EOF;) {
            if (c == '\n') return true;
            line.push_back(static_cast<char>(c));
        }
        return !line.empty();
    }
    void Kill() {
        kill(m_pid, SIGKILL);
        Wait();
    }
    int Wait() {
        int status = 0;
        if (m_pid > 0) waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }
    bool Started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
};

int64_t SyncedKills(game_server::GameServer& server) {
    int64_t kills = 0;
    server.WithAccount([&](game_server::GameAccount& account) { kills = account.SyncedKills; });
    return kills;
}

double Coin(game_server::GameServer& server) {
    double coin = 0;
    server.WithAccount([&](game_server::GameAccount& account) {
        if (const auto* wallet = account.Tables["Wallet"].if_object())
            if (const auto* c = wallet->if_contains("Coin"))
                coin = c->is_double() ? c->as_double() : c->is_int64() ? c->as_int64() : 0;
    });
    return coin;
}

// The figure after "key " in a summary line of the program's output.
double Figure(const std::vector<std::string>& lines, const std::string& key) {
    for (const auto& line : lines)
        if (auto at = line.find(key + " "); at != std::string::npos) return std::stod(line.substr(at + key.size() + 1));
    return -1;
}

} // namespace

// A run killed right after a sync resumes from its unfinished-run save: the server ends up with
// every kill once and with the coins the resumed run reports.
TEST(ResumeRun, ARunKilledAfterASyncResumesWithNoRewardLostOrDoubled) {
    headless_test::RunServer server;
    ASSERT_TRUE(server.local.Running());
    TempDir data;
    const std::vector<std::string> args{
        "--server", server.Server().BaseUrl(), "--data", data.Path().string(), "--floors", "10", "--seed", "3"};

    int64_t killsBeforeTheKill = -1;
    {
        Child first(args);
        ASSERT_TRUE(first.Started());
        std::string line;
        bool synced = false;
        while (first.ReadLine(line)) {
            if (line.starts_with("sync 2 ok")) {
                first.Kill();
                synced = true;
                break;
            }
        }
        // A new player falls on floor 5 (the deaths send syncs mid-run): a run that never got
        // this far would leave the resume untested, so it fails rather than skips.
        ASSERT_TRUE(synced) << "the run made fewer than two syncs: nothing to interrupt";
        killsBeforeTheKill = SyncedKills(server.Server());
    }
    ASSERT_GT(killsBeforeTheKill, 0);

    Child second(args);
    ASSERT_TRUE(second.Started());
    std::vector<std::string> lines;
    for (std::string line; second.ReadLine(line);) lines.push_back(line);
    EXPECT_EQ(WEXITSTATUS(second.Wait()), 0);
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_NE(all.find("resuming the unfinished run"), std::string::npos) << all;
    // Every kill reached the server once: those synced before the kill and those of the resumed
    // run (which sends all of its own before going home).
    EXPECT_EQ(SyncedKills(server.Server()), killsBeforeTheKill + static_cast<int64_t>(Figure(lines, "kills"))) << all;
    // The resumed run started from the wallet the server held and ends with the server's.
    const auto walletAt = all.find("wallet ");
    ASSERT_NE(walletAt, std::string::npos);
    const double after = std::stod(all.substr(all.find("-> ", walletAt) + 3));
    EXPECT_DOUBLE_EQ(Coin(server.Server()), after) << all;
}

// Without --server the run starts its own server, which keeps its accounts in the data folder:
// a killed run resumes there with the coins it had, instead of a new account at floor 1.
TEST(ResumeRun, TheInProcessServerKeepsTheAccountOfAKilledRunInItsDataFolder) {
    TempDir data;
    const std::vector<std::string> args{"--data", data.Path().string(), "--floors", "10", "--seed", "3"};
    {
        Child first(args);
        ASSERT_TRUE(first.Started());
        bool synced = false;
        for (std::string line; first.ReadLine(line);)
            if (line.starts_with("sync 2 ok")) {
                first.Kill();
                synced = true;
                break;
            }
        ASSERT_TRUE(synced) << "the run made fewer than two syncs: nothing to interrupt";
    }
    Child second(args);
    ASSERT_TRUE(second.Started());
    std::string all;
    for (std::string line; second.ReadLine(line);) all += line + "\n";
    EXPECT_EQ(WEXITSTATUS(second.Wait()), 0) << all;
    EXPECT_NE(all.find("resuming the unfinished run"), std::string::npos) << all;
    const auto walletAt = all.find("wallet ");
    ASSERT_NE(walletAt, std::string::npos) << all;
    EXPECT_GT(std::stod(all.substr(walletAt + 7)), 0) << "the wallet the killed run earned is still there: " << all;
}
