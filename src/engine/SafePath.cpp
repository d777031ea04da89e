/*
 * Judges a relative path by its spelling alone and joins it to the root without looking at the
 * disk.
 */
#include "engine/SafePath.h"

namespace engine {

std::optional<std::filesystem::path> JoinConfined(const std::filesystem::path& root, std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    if (relative.front() == '/' || relative.front() == '\\') return std::nullopt;
    if (relative.find('\\') != std::string_view::npos) return std::nullopt;
    std::filesystem::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name()) return std::nullopt;
    // Must run before normalizing, which would fold "a/../b" into "b" and hide the "..". A name
    // such as "a..b" passes.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root / rel.lexically_normal();
}

} // namespace engine
