#pragma once
#include <string_view>

namespace platform {

// Small text helpers that every layer shares.
class Text {
public:
    // The ASCII blanks: space, tab, line feed, vertical tab, form feed, carriage return.
    static constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    // The text without the blanks at either end.
    static std::string_view Trim(std::string_view text);
};

} // namespace platform
