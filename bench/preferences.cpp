// Encrypted preferences and the encrypted save file.
//   BM_PreferenceReadsAndWrites: 1,000 encrypted writes and 1,000 reads per iteration (every
//     write goes to disk through the store's journal); "round_trip" is the time of one write
//     plus one read, in seconds with an SI prefix ("6u" is 6 us).
//   BM_EncryptedSave1MB: JSON of a 1 MB record, AES-128-CBC, atomic write to the persistent folder.
#include <benchmark/benchmark.h>
#include <boost/describe/class.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/storage/EncryptedPreferences.h"
#include "app/storage/IOUtil.h"
#include "platform/PreferenceStore.h"
#include "platform/StoragePaths.h"
#include "platform/crypto/SecureRandom.h"

namespace bench_prefs {
struct Row {
    int Id = 0;
    int Floor = 0;
    std::string Name;
    std::vector<int> Values;
};
// Boost.Describe sees only the members listed here, so a member added to the struct must be added
// to this list too, or code that walks the description will pass over it. The empty first list
// means no base classes.
BOOST_DESCRIBE_STRUCT(Row, (), (Id, Floor, Name, Values))
struct Record {
    std::vector<Row> Rows;
};
BOOST_DESCRIBE_STRUCT(Record, (), (Rows))
} // namespace bench_prefs

namespace {

// Empty until UseTempFolder has run; main removes the folder at the end.
std::filesystem::path g_dir;

// Must come before any preference or save is touched, since it points both the persistent folder
// and the default store at a fresh directory. Later calls return at once, so both benchmarks and
// the summary share one folder. The UUID keeps runs of the program apart.
void UseTempFolder() {
    if (!g_dir.empty()) return;
    g_dir = std::filesystem::temp_directory_path() / ("dungeon-bench-" + platform::SecureRandom::NewUuid());
    std::filesystem::create_directories(g_dir);
    platform::StoragePaths::SetPersistentDataPath(g_dir);
    platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(g_dir / "prefs"));
}

// A record whose JSON text is about 1 MB.
bench_prefs::Record MakeRecord() {
    bench_prefs::Record rec;
    // The row number i goes on across batches, and the size is checked only after each 1,000 rows,
    // so the text ends slightly above 1 MB. Row 301 gets floor 1, name "row-301" and the values
    // 301, 2107, 3913 and 42.
    for (int i = 0; App::JsonUtils::Serialize(rec).size() < 1024 * 1024;) {
        for (int k = 0; k < 1000; ++k, ++i)
            rec.Rows.push_back({i, i % 300, "row-" + std::to_string(i), {i, i * 7, i * 13, 42}});
    }
    return rec;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) names.push_back("EquipmentFilter_isEnable_Filter" + std::to_string(i));
    return names;
}

void BM_PreferenceReadsAndWrites(benchmark::State& state) {
    UseTempFolder();
    constexpr int kOps = 1000;
    const std::vector<std::string> names = Names();
    int64_t sum = 0;
    int round = 0;
    for (auto _ : state) {
        // With 20 names each one is written 50 times per round, always with a new value: name 3
        // gets 3, 23, 43 and so on up to 983 in round 0. The reads after it then return that last
        // value.
        for (int i = 0; i < kOps; ++i) Qv::EncryptedPreferences::SetInt(names[i % names.size()], round * kOps + i);
        for (int i = 0; i < kOps; ++i) sum += Qv::EncryptedPreferences::GetInt(names[i % names.size()], 0);
        ++round;
    }
    // Using the sum keeps the compiler from dropping the reads.
    benchmark::DoNotOptimize(sum);
    // Writes and reads count as separate items, so the item rate is twice the rate of round trips.
    state.SetItemsProcessed(state.iterations() * kOps * 2);
    // The rate flag divides the number of round trips by the time, and the invert flag turns that
    // into time per round trip: 6 ms for an iteration of 1,000 gives 6 us.
    state.counters["round_trip"] = benchmark::Counter(static_cast<double>(state.iterations() * kOps),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PreferenceReadsAndWrites)->Unit(benchmark::kMillisecond);

void BM_EncryptedSave1MB(benchmark::State& state) {
    UseTempFolder();
    const bench_prefs::Record rec = MakeRecord();
    // Measured before the loop, so this extra serialization is not timed.
    const size_t jsonBytes = App::JsonUtils::Serialize(rec).size();
    for (auto _ : state) {
        if (!IOUtil::SerializeJsonObjectToPersistentStorage(rec, "InterruptData/InterruptData"))
            state.SkipWithError("save failed");
    }
    // The throughput refers to the JSON text, not to the size of the encrypted file.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * jsonBytes));
    state.counters["json_bytes"] = static_cast<double>(jsonBytes);
}
BENCHMARK(BM_EncryptedSave1MB)->Unit(benchmark::kMillisecond);

} // namespace

// The two figures asked for, timed once more as plain wall-clock runs.
void PrintSummary() {
    using Clock = std::chrono::steady_clock;
    UseTempFolder();
    const auto names = Names();
    constexpr int kOps = 1000, kRounds = 20;
    int64_t sum = 0;
    auto t0 = Clock::now();
    for (int r = 0; r < kRounds; ++r) {
        // Adding 1 makes the values run from 1 to 20,000, so none equals the default of 0 that the
        // reads pass.
        for (int i = 0; i < kOps; ++i) Qv::EncryptedPreferences::SetInt(names[i % names.size()], r * kOps + i + 1);
        for (int i = 0; i < kOps; ++i) sum += Qv::EncryptedPreferences::GetInt(names[i % names.size()], 0);
    }
    // The steady clock also counts time spent waiting for the disk. The divisor is 20,000 pairs,
    // so a total of 120 ms would print as 6.00 us.
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / (kRounds * kOps);
    benchmark::DoNotOptimize(sum);

    const auto rec = MakeRecord();
    const size_t bytes = App::JsonUtils::Serialize(rec).size();
    constexpr int kSaves = 20;
    t0 = Clock::now();
    for (int i = 0; i < kSaves; ++i) IOUtil::SerializeJsonObjectToPersistentStorage(rec, "InterruptData/InterruptData");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / kSaves;
    std::printf(
        "preferences: 1,000 encrypted writes + 1,000 reads: %.2f us per round trip (write + read), target < 10 us\n",
        us);
    std::printf("save file: encrypted save of a %.2f MB record (JSON, AES-128-CBC, atomic write): %.2f ms\n",
                static_cast<double>(bytes) / (1024.0 * 1024.0), ms);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs before the folder is removed, because it writes preferences and saves there itself.
    PrintSummary();
    if (!g_dir.empty()) {
        // With an error code remove_all reports failure instead of throwing, so a folder that
        // cannot be deleted does not change the exit status.
        std::error_code ec;
        std::filesystem::remove_all(g_dir, ec);
    }
    return 0;
}
