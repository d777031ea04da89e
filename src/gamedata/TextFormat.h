#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace GameLogic::detail {

// Every "<br>" turned into a line feed.
std::string ConvertLineFeedCode(std::string_view text);
// Composite formatting: "{n}" takes argument n, "{{" and "}}" are single braces. A placeholder
// without an argument, or an unpaired brace, stays as written.
std::string Formats(std::string_view format, const std::vector<std::string>& args);

} // namespace GameLogic::detail
