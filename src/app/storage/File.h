#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qv {

// Whole-file reads and writes by path; writes are atomic (temporary file, then rename).
class File {
public:
    // Nothing when the file does not exist or cannot be read.
    static std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& path);
    static std::optional<std::string> readTextFile(const std::filesystem::path& path);
    // False (and a log line) when the file could not be written; an old file then stays whole.
    static bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
    static bool writeTextFile(const std::filesystem::path& path, std::string_view text);
};

} // namespace Qv
