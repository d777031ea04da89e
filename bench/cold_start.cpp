// Cold start as a fresh process: from the spawn of the smallest client program that reaches
// "master data loaded" (bench/programs/master_load.cpp, linked like the client) to that line on
// its output, beside `cat` of the same cache files to /dev/null (spawn to exit), for the sample
// set and for the sample tables scaled to about 10 MB. Each spawn is one iteration; rounds of
// the four alternate and the medians are compared.
// Targets: <= 3 ms for the sample set; <= 2.5x `cat` for the 10 MB set.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ScaledMaster.h"
#include "SummaryReporter.h"
#include "app/context/Binder.h"
#include "app/storage/LocalFileSystem.h"
#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Weapon.h"

// Times child processes from the parent's side, over cache folders it writes itself. TheSets()
// builds both folders once and removes them at exit; the client runs get a folder, the cat runs
// the list of files in it. The two spawn functions return seconds, or -1 for any failure, and
// Client and Cat hand that time to the library as manual time. main builds the sets, then checks
// that the program really loads them, and only then measures, so no figure comes from a partial
// load.
extern char** environ;

namespace {

using GameLogic::Master;

// One saved set of tables. Everything in it is recorded at saving, so later checks and figures
// need no Master in memory.
struct CacheSet {
    std::filesystem::path folder;   // the persistent folder the program is given
    std::vector<std::string> files; // the cache files, for cat
    std::string counts;             // the rows the program must report
    // Total size of the files, used only for the printed megabytes.
    size_t bytes = 0;
};

// Must match the program's second output line character for character: weapons, armors and
// strings, separated by spaces and ended by a newline, such as "12 8 300\n". CheckLoads compares
// the whole text.
std::string CountsOf(const Master& master) {
    return std::to_string(master.GetTable<GameLogic::Weapon>()->GetList().size()) + " " +
           std::to_string(master.GetTable<GameLogic::Armor>()->GetList().size()) + " " +
           std::to_string(master.GetTable<GameLogic::GameString>()->GetList().size()) + "\n";
}

// Writes the tables below folder and lists the resulting files. The file system is bound globally
// only while the tables are saved; the local pointer keeps it alive for the directory query
// afterwards.
CacheSet Save(Master& master, const std::filesystem::path& folder) {
    auto files = std::make_shared<App::LocalFileSystem>(folder);
    App::Binder::SetLocalFileSystem(files);
    for (auto& table : master.List) table->SaveLocalData();
    App::Binder::SetLocalFileSystem(nullptr);
    CacheSet set{folder, {}, CountsOf(master), 0};
    // Takes every entry of the directory, so it must hold nothing but this set's files. Their
    // order is unspecified, but cat gets the same list each time.
    for (const auto& entry : std::filesystem::directory_iterator(files->GetLocalMasterDataDirectoryPath())) {
        set.files.push_back(entry.path().string());
        set.bytes += entry.file_size();
    }
    return set;
}

struct Sets {
    std::filesystem::path base = std::filesystem::temp_directory_path() / "dungeon-bench-cold-start";
    CacheSet sample, scaled;
    Sets() {
        // Clears what an interrupted run may have left; old files would otherwise be listed and
        // counted by Save.
        std::filesystem::remove_all(base);
        Master plain(nullptr);
        for (auto& table : plain.List) {
            const auto path = scaled_master::SampleFolder() / (table->GetTableName() + ".json");
            // A table without a sample file is not imported, but is still saved with the others.
            if (std::filesystem::exists(path)) table->Import(boost::json::parse(scaled_master::ReadText(path)));
        }
        sample = Save(plain, base / "sample");
        Master big(nullptr);
        const auto reply = scaled_master::BuildScaledReply(big);
        const auto value = boost::json::parse(reply.text);
        // The reply is a JSON object keyed by table name; if_contains gives null for a table it
        // lacks, which is then skipped.
        for (auto& table : big.List)
            if (auto* rows = value.as_object().if_contains(table->GetTableName())) table->Import(*rows);
        scaled = Save(big, base / "scaled");
    }
    // The error_code form does not report failures by throwing, which in a destructor would end
    // the process.
    ~Sets() {
        std::error_code ec;
        std::filesystem::remove_all(base, ec);
    }
};

Sets& TheSets() {
    // Built on the first call and destroyed at normal exit, including std::exit. main makes that
    // first call before any benchmark, so the building never falls inside a run.
    static Sets sets;
    return sets;
}

using Clock = std::chrono::steady_clock;

// Spawns the program with its output on a pipe; the seconds from the spawn to the end of its
// first line, and everything it wrote.
double SpawnToFirstLine(const std::vector<std::string>& args, std::string& output) {
    int fds[2];
    // Close-on-exec keeps the original pipe ends out of the child. The copy that dup2 makes on its
    // standard output lacks the flag and stays open.
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    // The pointers refer to the caller's strings, which must outlive the spawn. The cast only
    // meets the char* signature.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Started after the pipe and the arguments are ready, so only the spawn and the child's work
    // are timed.
    const auto t0 = Clock::now();
    // argv[0] is used as a path, with no search of PATH. The result is an error number, 0 for
    // success.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent must also close its write end before reading, or the read below would never see
    // the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    double seconds = -1;
    output.clear();
    if (spawned == 0) {
        char buf[4096];
        ssize_t n;
        // Reads on to the end of the output, past the first line, so that the caller can check all
        // of it and the child never writes to a closed pipe.
        while ((n = ::read(fds[0], buf, sizeof buf)) > 0) {
            // Tested before appending, so only the read that brings the first newline sets the
            // time. If "master da" comes first and "ta loaded\n" second, the second read stops the
            // clock.
            const bool hadLine = output.find('\n') != std::string::npos;
            output.append(buf, static_cast<size_t>(n));
            if (!hadLine && output.find('\n') != std::string::npos)
                seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        }
        // Waiting also reaps the child, so that repeated spawns leave no zombies.
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A crash or a non-zero exit voids the time, even if the line had already arrived.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1;
    }
    ::close(fds[0]);
    return seconds;
}

// Spawns cat of the files with its output to /dev/null; the seconds from the spawn to its exit.
double SpawnCat(const std::vector<std::string>& files) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Needs at least one file: with none, cat would read the inherited standard input instead.
    std::vector<char*> argv{const_cast<char*>("/bin/cat")};
    for (const auto& f : files) argv.push_back(const_cast<char*>(f.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Read after the wait, so the child's exit is included, and before the status is judged.
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// Before any figure: the program loads every row of each set.
void CheckLoads() {
    for (const CacheSet* set : {&TheSets().sample, &TheSets().scaled}) {
        std::string output;
        // The call fills output before the comparison reads it, as || evaluates from left to
        // right.
        if (SpawnToFirstLine({MASTER_LOAD_EXE, set->folder.string()}, output) < 0 ||
            output != "master data loaded\n" + set->counts) {
            std::fprintf(stderr, "cold_start: the program did not load %s (it said \"%s\", expected %s)\n",
                         set->folder.c_str(), output.c_str(), set->counts.c_str());
            // std::exit still destroys static objects, so the temporary folders are removed here
            // too.
            std::exit(1);
        }
    }
}

void Client(benchmark::State& state, const CacheSet& set) {
    const std::vector<std::string> args{MASTER_LOAD_EXE, set.folder.string()};
    std::string output;
    for (auto _ : state) {
        const double s = SpawnToFirstLine(args, output);
        if (s < 0) {
            // SkipWithError only marks the run as failed; the return is what leaves the loop.
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(s);
    }
}

void Cat(benchmark::State& state, const CacheSet& set) {
    for (auto _ : state) {
        const double s = SpawnCat(set.files);
        if (s < 0) {
            state.SkipWithError("cat failed");
            return;
        }
        state.SetIterationTime(s);
    }
}

void BM_ColdStart_Sample(benchmark::State& state) { Client(state, TheSets().sample); }
void BM_Cat_Sample(benchmark::State& state) { Cat(state, TheSets().sample); }
void BM_ColdStart_10MB(benchmark::State& state) { Client(state, TheSets().scaled); }
void BM_Cat_10MB(benchmark::State& state) { Cat(state, TheSets().scaled); }
// Fixed iterations and repetitions become part of the benchmark's name, so the numbers here must
// agree with those in main's lookups. The larger sets run 10 iterations instead of 40.
BENCHMARK(BM_ColdStart_Sample)->UseManualTime()->Iterations(40)->Repetitions(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cat_Sample)->UseManualTime()->Iterations(40)->Repetitions(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStart_10MB)->UseManualTime()->Iterations(10)->Repetitions(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cat_10MB)->UseManualTime()->Iterations(10)->Repetitions(11)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    TheSets();
    CheckLoads();
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Inserted before the caller's flags; interleave must outlive Initialize, as args holds only a
    // pointer to it.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Rebuilds the full registered name, such as
    // "BM_Cat_10MB/iterations:10/repeats:11/manual_time", and turns microseconds into
    // milliseconds: 2500 becomes 2.5.
    auto ms = [&](const char* name, int iterations) {
        return reporter.MedianUs(std::string(name) + "/iterations:" + std::to_string(iterations) +
                                 "/repeats:11/manual_time") /
               1e3;
    };
    const double sample = ms("BM_ColdStart_Sample", 40), catSample = ms("BM_Cat_Sample", 40);
    const double big = ms("BM_ColdStart_10MB", 10), catBig = ms("BM_Cat_10MB", 10);
    const auto& sets = TheSets();
    // Without a cat median the ratio prints as 0 rather than dividing by zero. Megabytes are
    // decimal, 1e6 bytes.
    std::printf(
        "cold start to \"master data loaded\", sample set (%.2f MB, %zu files): %.2f ms (target <= 3 ms); "
        "cat %.2f ms, %.2fx\n",
        static_cast<double>(sets.sample.bytes) / 1e6, sets.sample.files.size(), sample, catSample,
        catSample > 0 ? sample / catSample : 0.0);
    std::printf("cold start, %.1f MB set: %.2f ms; cat %.2f ms; %.2fx cat (target <= 2.5x)\n",
                static_cast<double>(sets.scaled.bytes) / 1e6, big, catBig, catBig > 0 ? big / catBig : 0.0);
    return 0;
}
