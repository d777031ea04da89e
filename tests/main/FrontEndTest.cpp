#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program run once as a child process with one more environment variable; its two output
// streams are kept in files so that neither can fill up.
Outcome RunProgram(const TempDir& dir, const std::vector<std::string>& args, const std::string& extraEnvironment) {
    std::vector<std::string> all{DUNGEON_RUN_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{extraEnvironment};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DUNGEON_", 0) != 0) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string outPath = (dir / "stdout").string(), errPath = (dir / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    Outcome outcome;
    if (posix_spawn(&pid, DUNGEON_RUN_EXE, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = ReadAll(outPath);
    outcome.err = ReadAll(errPath);
    return outcome;
}

} // namespace

// The settings are read before the engine log is switched off, and their problems reach the
// standard error whatever the log does: a settings file that cannot be read, a key of the
// wrong length (named, its value never shown). A data folder that cannot be made stops the run
// at once with the reason and a failing exit code, not a silent run that keeps nothing.
TEST(FrontEnd, SettingsProblemsAndAnUnusableDataFolderAreReportedOnStandardError) {
    TempDir dir;
    std::ofstream(dir / "blocker") << "a file, not a folder\n";
    const std::string badData = (dir / "blocker" / "account").string();
    std::ofstream(dir / "short.conf") << "preferences.key = Short7\n";
    struct Case {
        std::string environment;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"DUNGEON_SETTINGS_FILE=" + (dir / "missing.conf").string(),
         {"cannot read the settings file " + (dir / "missing.conf").string()}},
        {"DUNGEON_SETTINGS_FILE=" + (dir / "short.conf").string(), {"preferences.key must be 32 letters and digits"}},
        {"DUNGEON_PREFERENCES_IV=x", {"preferences.iv must be 32 letters and digits"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const Outcome outcome = RunProgram(dir, {"--floors", "1", "--data", badData}, c.environment);
        EXPECT_NE(outcome.exitCode, 0);
        for (const std::string& text : c.expected) EXPECT_NE(outcome.err.find(text), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("the data folder " + badData + " cannot be made"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out.find("must be"), std::string::npos) << "settings problems are not the run's report";
        EXPECT_EQ(outcome.err.find("Short7"), std::string::npos) << "a value is never shown";
    }
}
