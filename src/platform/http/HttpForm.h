#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// application/x-www-form-urlencoded bodies.
class HttpForm {
public:
    // "key=value" pairs in the given order joined by "&", each key and value escaped by curl
    // (every byte but letters, digits and "-._~" as %XX); the empty text for no pairs.
    static std::string Encode(std::span<const std::pair<std::string, std::string>> fields);
    static std::string Escape(std::string_view text);
};

} // namespace platform
