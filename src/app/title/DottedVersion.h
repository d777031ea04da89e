#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace App {

// A version text of two to four dotted decimal numbers ("1.2", "1.2.0.7"). Versions compare
// number by number; where one has fewer numbers, the missing one counts lower than any present
// one, so "1.2" is older than "1.2.0".
class DottedVersion {
public:
    // The numbers; none when the text is not of that form (empty parts, signs, blanks, more
    // than four parts, a number beyond 32 bits).
    static std::optional<std::vector<int32_t>> Parse(std::string_view text);
    // Negative, zero or positive as a is older than, equal to or newer than b.
    static int Compare(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
};

} // namespace App
