/*
 * Turns the downloaded bundle list into entries in list order, with a lookup by name. Clean must
 * run before Parse, which splits at commas, reads the fields three at a time and refuses the whole
 * list at the first bad one. The name index holds positions and not pointers, so it stays right
 * while the entry vector grows and when the list is moved.
 */
#include "server/content/AssetBundleList.h"

#include "engine/Log.h"

namespace App {
namespace {

// Hexadecimal digits without prefix or sign, at most maxDigits of them.
std::optional<uint64_t> ParseHex(std::string_view s, size_t maxDigits) {
    if (s.empty() || s.size() > maxDigits) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        // Each digit shifts the value by four bits: "1F" gives 1, then 1 * 16 + 15 = 31. The
        // callers' limits of 8 and 16 digits keep the result within 32 and 64 bits.
        v = v << 4 | static_cast<uint64_t>(d);
    }
    return v;
}

// Returns nullopt_t so that Parse can log and refuse in a single return statement.
std::nullopt_t Refuse(const std::string& why) {
    engine::Log::Error("assetbundles.csv: " + why + "; the list is refused");
    return std::nullopt;
}

} // namespace

std::string AssetBundleList::Clean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '"') out += c;
    return out;
}

std::optional<AssetBundleList> AssetBundleList::Parse(std::string_view cleaned) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t comma = cleaned.find(',', start);
        if (comma == std::string_view::npos) {
            // The last field has no comma after it: "a,1F,10" gives three fields. A trailing comma
            // adds an empty fourth, and an empty text counts as one field; both are refused below.
            fields.push_back(cleaned.substr(start));
            break;
        }
        fields.push_back(cleaned.substr(start, comma - start));
        start = comma + 1;
    }
    if (fields.size() % 3 != 0)
        return Refuse("it has " + std::to_string(fields.size()) + " fields, not a multiple of three");

    AssetBundleList list;
    list.m_entries.reserve(fields.size() / 3);
    for (size_t i = 0; i < fields.size(); i += 3) {
        const size_t row = i / 3 + 1;
        if (fields[i].empty()) return Refuse("entry " + std::to_string(row) + " has no name");
        const auto crc = ParseHex(fields[i + 1], 8);
        if (!crc) return Refuse("entry " + std::to_string(row) + " has a CRC that is not hexadecimal");
        const auto size = ParseHex(fields[i + 2], 16);
        if (!size) return Refuse("entry " + std::to_string(row) + " has a size that is not hexadecimal");

        Entry entry{std::string(fields[i]), static_cast<uint32_t>(*crc), static_cast<float>(*size)};
        // The position offered is the one the next push_back fills. For a name already present
        // emplace changes nothing, and the iterator gives its first position.
        auto [it, added] = list.m_index.emplace(entry.Name, list.m_entries.size());
        if (added) {
            list.m_entries.push_back(std::move(entry));
        } else {
            engine::Log::Warning("assetbundles.csv: the bundle \"" + entry.Name +
                                 "\" is listed again; the later entry is used");
            list.m_entries[it->second] = std::move(entry);
        }
    }
    return list;
}

// The pointer leads into this list's entries, so it must not be kept longer than the list.
const AssetBundleList::Entry* AssetBundleList::Find(std::string_view name) const {
    auto it = m_index.find(std::string(name));
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

} // namespace App
