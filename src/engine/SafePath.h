#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Joins a relative path built from outside data to a root, refusing anything that could
// leave the root: absolute paths, "..", drive or NUL characters.
std::optional<std::filesystem::path> JoinConfined(const std::filesystem::path& root, std::string_view relative);

} // namespace engine
