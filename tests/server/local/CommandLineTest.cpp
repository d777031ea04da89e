/*
 * Runs the server executable with arguments it must refuse and checks the exit code and the
 * printed reason, then checks the busy-port refusal once more on server objects inside the test
 * process. The child's output is read first and its exit code collected after, and a child that
 * says "listening" is killed in between, so a server that starts after all fails the checks
 * instead of running on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game_server/GameServer.h"
#include "server/local/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using local_server_test::ChildProcess;

struct Outcome {
    int exit;
    std::string output;
};

Outcome RunServer(const std::vector<std::string>& args) {
    ChildProcess child(GAME_SERVER_EXE, args);
    EXPECT_TRUE(child.Started());
    // A server that starts after all would print this and never end: stop it.
    std::string output = child.ReadUntil("listening", 20000);
    // A killed child comes back from Wait as 128 + 9 = 137, which no case expects, so the exit
    // code fails along with the text.
    if (output.find("listening") != std::string::npos) child.Kill(SIGKILL);
    return {child.Wait(), output};
}

// What a person may get wrong on the command line ends the server at once with the reason,
// instead of a server that runs on something else than asked.
TEST(GameServerCommandLine, RefusesWhatItCannotServeAsAsked) {
    TempDir dir;
    const std::string data = (dir / "accounts").string();
    std::filesystem::create_directories(data);
    const std::string broken = (dir / "master").string();
    std::filesystem::create_directories(broken);
    std::filesystem::copy(SOURCE_DIR "/data/sample", broken, std::filesystem::copy_options::recursive);
    // Opening for output empties the copied table first. The stream is a temporary, closed at the
    // end of this statement, so the cut-off JSON is on disk before a child reads it.
    std::ofstream(std::filesystem::path(broken) / "Units.json") << "[{\"Id\": 1,";

    // Has to stay alive through the loop: the busy-port case needs its port still taken when the
    // child tries to bind it.
    game_server::GameServer holder(game_server::GameServer::Options{SOURCE_DIR "/data/sample", ""});
    ASSERT_TRUE(holder.Start());
    const std::string busy = std::to_string(holder.Port());

    // Exit 2 goes with arguments and folders refused as given, exit 1 with a table that cannot be
    // read or a port that cannot be bound.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exit;
        std::string says;
    } const cases[] = {
        {"a port that is not a number", {"--port", "abc", "--data", data}, 2, "--port takes a number"},
        {"a port out of range", {"--port", "70000", "--data", data}, 2, "--port takes a number"},
        {"a missing data folder", {"--data", (dir / "none").string()}, 2, "no such folder"},
        {"a missing master folder", {"--data", data, "--master", (dir / "none").string()}, 2, "no such folder"},
        {"an unreadable master table", {"--port", "0", "--data", data, "--master", broken}, 1, "Units.json"},
        {"a busy port", {"--port", busy, "--data", data}, 1, "cannot listen on 127.0.0.1:" + busy},
        {"an unknown option", {"--verbose"}, 2, "usage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunServer(c.args);
        EXPECT_EQ(outcome.exit, c.exit) << outcome.output;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("listening"), std::string::npos) << outcome.output;
    }
}

TEST(GameServerCommandLine, ASecondServerObjectOnABusyPortFails) {
    game_server::GameServer first(game_server::GameServer::Options{SOURCE_DIR "/data/sample", ""});
    ASSERT_TRUE(first.Start());
    game_server::GameServer second(game_server::GameServer::Options{SOURCE_DIR "/data/sample", ""});
    // A failed start is told by the return value and leaves its reason in StartError.
    EXPECT_FALSE(second.Start(first.Port()));
    EXPECT_NE(second.StartError().find("cannot listen"), std::string::npos);
}

} // namespace
