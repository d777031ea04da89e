#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/collections/OrderedDict.h"

namespace App {

// The local list "CRCList" of the bundles held on the device: one line per bundle, its name,
// "," and its CRC-32 in decimal. A line that does not read that way (a torn last line after a
// crash, a damaged file) is logged and skipped, so its bundle is fetched again.
class LocalCrcList {
public:
    using Map = OrderedDict<std::string, uint32_t>;

    static Map Parse(std::string_view text);
    static std::string Line(std::string_view name, uint32_t crc);

    // None when the file does not exist; an unreadable file is logged and reads as empty.
    static std::optional<Map> Load(const std::filesystem::path& path);
    // Replaces the file whole (temporary file, then rename).
    static bool Save(const std::filesystem::path& path, const std::vector<std::pair<std::string, uint32_t>>& entries);
    // Adds one line in a single write; a file whose last line was torn gets a line feed first.
    static bool Append(const std::filesystem::path& path, std::string_view name, uint32_t crc);
};

} // namespace App
