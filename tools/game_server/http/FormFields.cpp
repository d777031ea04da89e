/*
 * Splits request text into pairs in order, keeping repeated keys, with one splitter behind both
 * formats and decoding as its only other difference.
 */
#include "game_server/http/FormFields.h"

namespace game_server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decoding comes after the split, so an escaped "%26" stays inside its value and does not separate
// pairs.
FormFields::Pairs SplitPairs(std::string_view text, char separator, bool decode) {
    FormFields::Pairs out;
    while (!text.empty()) {
        size_t end = text.find(separator);
        std::string_view pair = text.substr(0, end);
        size_t eq = pair.find('=');
        std::string_view key = pair.substr(0, eq);
        // Only the first '=' divides: "a=b=c" gives "a" and "b=c", while "a" alone gets an empty
        // value.
        std::string_view value = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
        if (!key.empty()) {
            if (decode)
                out.emplace_back(FormFields::Decode(key), FormFields::Decode(value));
            else
                out.emplace_back(std::string(key), std::string(value));
        }
        // Needed before the step below: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

} // namespace

FormFields::Pairs FormFields::FromBody(std::string_view body) { return SplitPairs(body, '&', true); }

FormFields::Pairs FormFields::FromQuery(std::string_view query) { return SplitPairs(query, ',', false); }

std::string FormFields::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter 'A'.
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace game_server
