#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game_server {

// The key=value pairs of a request: a form body ("a=1&b=2", decoded) or the client's GET query
// ("a=1,b=2", taken as written). Pairs without a key are dropped.
class FormFields {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    static Pairs FromBody(std::string_view body);
    static Pairs FromQuery(std::string_view query);
    // "+" as a space and "%XX" escapes; a malformed escape is kept as written.
    static std::string Decode(std::string_view text);
};

} // namespace game_server
