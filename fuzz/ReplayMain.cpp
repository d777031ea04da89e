/*
 * Feeds a fuzz target a repeatable set of inputs made from its seeds, or writes those seeds to a
 * folder. Each input passes through Run, which calls the target and counts it. Per seed, main
 * sends the whole text, its prefixes, copies with one flipped bit and then Mutate's random edits.
 * The generator starts from a fixed number, so the same build replays the same inputs. A crash
 * ends the process, so the last line is printed only if there was none.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "FuzzTarget.h"
#include "engine/Log.h"

namespace {

size_t g_runs = 0;

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++g_runs;
}

void Mutate(const std::string& seed, std::mt19937& rng, int count) {
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < count; ++i) {
        std::string s = seed;
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // May equal the size: an insertion then appends, while overwriting and erasing are
            // skipped.
            size_t pos = s.empty() ? 0 : rng() % (s.size() + 1);
            switch (rng() % 4) {
            case 0:
                if (pos < s.size()) s[pos] = static_cast<char>(byte(rng));
                break;
            case 1: s.insert(pos, 1, static_cast<char>(byte(rng))); break;
            case 2:
                if (pos < s.size()) s.erase(pos, 1 + rng() % 8);
                break;
            default:
                if (!s.empty()) s.insert(pos, s.substr(rng() % s.size(), 1 + rng() % 16));
                break;
            }
        }
        Run(s);
    }
}

} // namespace

// Usage: <target>                 replay seeds and their mutations
//        <target> --write-corpus D  write the seeds into folder D (for libFuzzer)
int main(int argc, char** argv) {
    auto seeds = FuzzSeeds();
    if (argc == 3 && std::strcmp(argv[1], "--write-corpus") == 0) {
        std::filesystem::create_directories(argv[2]);
        for (size_t i = 0; i < seeds.size(); ++i)
            std::ofstream(std::filesystem::path(argv[2]) / ("seed" + std::to_string(i)), std::ios::binary) << seeds[i];
        return 0;
    }
    engine::Log::SetEnabled(false);
    std::mt19937 rng(12345);
    Run("");
    for (const auto& seed : seeds) {
        Run(seed);
        // Limits the work on long seeds: 1000 bytes give a step of 3, so every third prefix is
        // run.
        size_t step = seed.size() > 512 ? seed.size() / 256 : 1;
        for (size_t n = 0; n < seed.size(); n += step) Run(seed.substr(0, n));
        size_t flipStep = seed.size() > 256 ? seed.size() / 128 : 1;
        for (size_t i = 0; i < seed.size(); i += flipStep)
            for (int bit = 0; bit < 8; bit += 3) {
                // Starts from a new copy each time, so exactly one bit differs from the seed; bits
                // 0, 3 and 6 are tried.
                std::string s = seed;
                s[i] = static_cast<char>(s[i] ^ (1 << bit));
                Run(s);
            }
        Mutate(seed, rng, 1500);
    }
    std::printf("%zu inputs replayed, no crash\n", g_runs);
    return 0;
}
