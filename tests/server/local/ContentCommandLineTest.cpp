#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentServer.h"
#include "server/local/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using local_server_test::ChildProcess;

// `content serve` as a person runs it: what it cannot serve as asked ends it at once with the
// reason and a non-zero exit, instead of a server on another port or an empty folder.
TEST(ContentServerCommandLine, RefusesWhatItCannotServeAsAsked) {
    TempDir dir;
    const std::string root = dir.Path().string();
    content::ContentServer holder(root);
    ASSERT_TRUE(holder.Start(0));
    const std::string busy = std::to_string(holder.Port());

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exit;
        std::string says;
    } const cases[] = {
        {"a port that is not a number", {"serve", "--root", root, "--port", "abc"}, 2, "--port takes a number"},
        {"a port out of range", {"serve", "--root", root, "--port", "-1"}, 2, "--port takes a number"},
        {"a missing root folder", {"serve", "--root", (dir / "none").string()}, 2, "no such folder"},
        {"a root that is a file", {"serve", "--root", CONTENT_EXE}, 2, "no such folder"},
        {"no root", {"serve", "--port", "0"}, 2, "usage:"},
        {"a busy port", {"serve", "--root", root, "--port", busy}, 1, "cannot listen on 127.0.0.1:" + busy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProcess child(CONTENT_EXE, c.args);
        ASSERT_TRUE(child.Started());
        // A server that starts after all says so and never ends: stop it.
        const std::string output = child.ReadUntil("serving", 20000);
        if (output.find("serving") != std::string::npos) child.Kill(SIGKILL);
        EXPECT_EQ(child.Wait(), c.exit) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
        EXPECT_EQ(output.find("serving"), std::string::npos) << output;
    }
}

} // namespace
