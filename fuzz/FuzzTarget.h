#pragma once
// Each fuzz target defines the libFuzzer entry point and a few sound inputs to start from.
// Built with g++ the targets link ReplayMain.cpp, which runs every seed, its truncations, its
// single-bit flips and a fixed set of seeded mutations (a ctest test, also under ASan); built
// with clang (scripts/fuzz) they link libFuzzer for open-ended fuzzing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
std::vector<std::string> FuzzSeeds();

#include <filesystem>
#include <unistd.h>

// A scratch folder for targets that go through files; removed when the program ends.
inline const std::filesystem::path& FuzzTempDir(const char* name) {
    struct Holder {
        std::filesystem::path path;
        ~Holder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Holder holder{std::filesystem::temp_directory_path() /
                         (std::string("fuzz_") + name + "_" + std::to_string(::getpid()))};
    std::filesystem::create_directories(holder.path);
    return holder.path;
}
