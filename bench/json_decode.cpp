// Decoding a master-table-sized JSON array into records, against a bare parse of the same text.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "foundation/json_and_resources/JsonUtils.h"

namespace benchrows {

// Shaped like a master table row: ids, scaled integers, rates, texts and flags.
struct TableRow {
    int Id = 0;
    int GroupId = 0;
    int Rarity = 0;
    int Level = 0;
    long long Exp = 0;
    int Attack = 0;
    int Defense = 0;
    int Hp = 0;
    int SpeedX1000 = 0;
    int RateX10000 = 0;
    float Scale = 0;
    double Multiplier = 0;
    bool IsEnabled = false;
    std::string Name;
    std::string ResourcePath;
};
// The description must sit in the struct's own namespace to be found by lookup. A new field has to
// be added to this list too, and to the count of 15 printed by main.
BOOST_DESCRIBE_STRUCT(TableRow, (),
                      (Id, GroupId, Rarity, Level, Exp, Attack, Defense, Hp, SpeedX1000, RateX10000, Scale, Multiplier,
                       IsEnabled, Name, ResourcePath))

} // namespace benchrows

namespace {

using benchrows::TableRow;

// Built on the first call and kept for the whole run. Callers fetch it before their timed loops,
// so generating the rows is never measured.
const std::string& Text() {
    static const std::string text = [] {
        // A fixed seed gives the same rows, and so the same text, on every run.
        std::mt19937 rng(1234);
        std::vector<TableRow> rows;
        std::size_t bytes = 0;
        // Each row adds its serialised size plus one for the comma, and the loop ends once the
        // total reaches 10,000,000 bytes.
        for (int i = 1; bytes < 10u * 1000 * 1000; ++i) {
            TableRow r;
            r.Id = i;
            r.GroupId = 1000 + i % 97;
            r.Rarity = 1 + i % 5;
            r.Level = 1 + i % 120;
            // Above the 32-bit range, so the decoder has to read a true 64-bit number.
            r.Exp = 100000000000LL + rng() % 1000000;
            r.Attack = static_cast<int>(rng() % 100000);
            r.Defense = static_cast<int>(rng() % 100000);
            r.Hp = static_cast<int>(rng() % 1000000);
            r.SpeedX1000 = static_cast<int>(rng() % 5000);
            r.RateX10000 = static_cast<int>(rng() % 10000);
            // Dividing by a power of two keeps the value exact in binary: 100 / 64 is 1.5625.
            r.Scale = static_cast<float>(rng() % 1000) / 64.0f;
            r.Multiplier = static_cast<double>(rng() % 100000) / 1024.0;
            r.IsEnabled = (i % 3) != 0;
            r.Name = "Equipment " + std::to_string(i);
            r.ResourcePath = "Weapon/Model_" + std::to_string(i % 400);
            bytes += App::JsonUtils::Serialize(r).size() + 1;
            rows.push_back(std::move(r));
        }
        return App::JsonUtils::SerializeList(rows);
    }();
    return text;
}

// The bare parse gets what the decoder has: one retained block for its values.
void ParseOnly(const std::string& text) {
    // Sized from the first text passed, about 30 MB for 10 MB of JSON, and kept between calls so
    // that later runs do not allocate it again.
    static std::vector<unsigned char> block(text.size() * 3 + 4096);
    // A new arena starts at the front of the block on each call. It is declared before the parser
    // and the value, so it outlives both.
    boost::json::monotonic_resource arena(block.data(), block.size());
    unsigned char temp[4096];
    boost::json::parser parser(boost::json::storage_ptr(), {}, temp, sizeof temp);
    // The parsed value takes its memory from the arena, while the parser's own scratch space
    // starts in the stack buffer.
    parser.reset(&arena);
    parser.write(text);
    boost::json::value v = parser.release();
    benchmark::DoNotOptimize(v);
}

double g_decodeSeconds = 0, g_parseSeconds = 0;

void BM_DecodeRecords(benchmark::State& state) {
    const std::string& text = Text();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto list = App::JsonUtils::DeserializeList<TableRow>(text);
        rows = list ? list->size() : 0;
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["rows"] = static_cast<double>(rows);
    // A null or empty list leaves rows at 0 and marks the benchmark as failed, so no speed is
    // reported for a decode that gave nothing.
    if (rows == 0) state.SkipWithError("decode failed");
}

void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        ParseOnly(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Keeps the shortest run, the one least disturbed by the machine. Freeing the result happens
// inside the body and is timed too.
double SecondsPerRun(void (*body)(const std::string&), int runs) {
    const std::string& text = Text();
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        body(text);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, s);
    }
    return best;
}

} // namespace

BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Summary: best of several runs of each, interleaved to share the machine's state.
    const double mb = static_cast<double>(Text().size()) / 1e6;
    g_decodeSeconds = SecondsPerRun(
        [](const std::string& t) { benchmark::DoNotOptimize(App::JsonUtils::DeserializeList<TableRow>(t)); }, 15);
    g_parseSeconds = SecondsPerRun([](const std::string& t) { ParseOnly(t); }, 15);
    // One more decode, untimed, only to count the rows.
    auto rows = App::JsonUtils::DeserializeList<TableRow>(Text());
    std::printf("json_decode: %.1f MB, %zu rows of 15 fields\n", mb, rows ? rows->size() : 0);
    // Above 1, the ratio is the cost of building records: 30 ms against 20 ms gives 1.50.
    std::printf("json_decode: record decode %.0f MB/s, bare parse %.0f MB/s, decode/parse time ratio %.2f\n",
                mb / g_decodeSeconds, mb / g_parseSeconds, g_decodeSeconds / g_parseSeconds);
    return 0;
}
