#include "app/title/DottedVersion.h"

#include <charconv>

namespace App {

std::optional<std::vector<int32_t>> DottedVersion::Parse(std::string_view text) {
    std::vector<int32_t> numbers;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        if (part.empty()) return std::nullopt;
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        numbers.push_back(value);
        if (numbers.size() > 4) return std::nullopt;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (numbers.size() < 2) return std::nullopt;
    return numbers;
}

int DottedVersion::Compare(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        if (i >= a.size()) return -1;
        if (i >= b.size()) return 1;
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

} // namespace App
