#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace App {

// The content server's list "assetbundles.csv": consecutive triples of bundle name, CRC-32 in
// hexadecimal and size in hexadecimal, all fields separated by ",". Line feeds and double
// quotes are deleted first (carriage returns are not), so every line but the last ends with a
// comma. Entries keep the list's order.
class AssetBundleList {
public:
    struct Entry {
        std::string Name;
        uint32_t Crc = 0;
        float Size = 0; // in the server's unit; the size dialog divides by ten million
    };

    // The text with every line feed and double quote deleted.
    static std::string Clean(std::string_view text);
    // The entries of a cleaned text; none (and a log line) when the field count is not a multiple
    // of three, a name is empty or a hexadecimal field does not parse. A name listed again
    // takes the later CRC and size at its first place, with a warning.
    static std::optional<AssetBundleList> Parse(std::string_view cleaned);

    const std::vector<Entry>& Entries() const { return m_entries; }
    const Entry* Find(std::string_view name) const;
    size_t size() const { return m_entries.size(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

} // namespace App
