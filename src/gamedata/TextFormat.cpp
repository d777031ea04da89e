/*
 * Replaces line-break marks and numbered placeholders, each in one pass from left to right.
 * Inserted arguments are not scanned again, so an argument containing "{0}" appears as written.
 */
#include "gamedata/TextFormat.h"

#include <charconv>

namespace GameLogic::detail {

std::string ConvertLineFeedCode(std::string_view text) {
    static constexpr std::string_view BR = "<br>";
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (true) {
        size_t found = text.find(BR, at);
        if (found == std::string_view::npos) {
            out.append(text.substr(at));
            return out;
        }
        out.append(text.substr(at, found - at));
        out += '\n';
        at = found + BR.size();
    }
}

std::string Formats(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" becomes "{0}" and takes no
        // argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inner = format.substr(i + 1, close - i - 1);
                // Alignment and format parts after the index are not interpreted.
                std::string_view index = inner.substr(0, inner.find_first_of(",:"));
                size_t n = 0;
                auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
                // The whole index must be a number below args.size(). With two arguments, "{1,5}"
                // takes the second, while "{2}", "{}" and "{1x}" fall through and are copied
                // character by character.
                if (ec == std::errc() && end == index.data() + index.size() && !index.empty() && n < args.size()) {
                    out += args[n];
                    // The loop's own increment then steps past the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

} // namespace GameLogic::detail
