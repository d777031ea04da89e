/*
 * Finds and reads asset files under one root folder shared by the whole process. A path goes
 * through JoinConfined first, then the extensions are tried in order and the first regular file
 * wins. Find serves LoadText and logs a refused path, while Exists does the same search silently.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/SafePath.h"

namespace engine {
namespace {
std::filesystem::path DefaultRoot() {
    // A variable that is set but empty counts as unset. The build's own default comes next, then a
    // folder relative to the working directory.
    if (const char* env = std::getenv("GAME_RESOURCES_DIR"); env && *env) return env;
#ifdef DEFAULT_RESOURCES_DIR
    return DEFAULT_RESOURCES_DIR;
#else
    return std::filesystem::path("data") / "resources";
#endif
}
std::filesystem::path& RootRef() {
    // The environment is read once, at the first use of the root; later changes to it have no
    // effect, and only SetRoot moves the root.
    static std::filesystem::path root = DefaultRoot();
    return root;
}
constexpr const char* kExtensions[] = {"", ".json", ".txt", ".bytes"};
} // namespace

void Resources::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootRef(); }

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
    auto base = JoinConfined(Root(), path);
    if (!base) {
        Log::Warning(std::string("Resources: refused path \"") + std::string(path) + "\"");
        return std::nullopt;
    }
    std::error_code ec;
    for (const char* ext : kExtensions) {
        auto candidate = *base;
        // Appends to the file name itself, where /= would add a new path part: "a/b" becomes
        // "a/b.json".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    auto base = JoinConfined(Root(), path);
    if (!base) return false;
    std::error_code ec;
    for (const char* ext : kExtensions) {
        auto candidate = *base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return true;
    }
    return false;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Find(path);
    if (!file) {
        Log::Warning(std::string("Resources: no asset at \"") + std::string(path) + "\"");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Warning(std::string("Resources: cannot read \"") + std::string(path) + "\"");
        return std::nullopt;
    }
    std::ostringstream ss;
    // An empty file gives an empty string, not nullopt, because the state of ss is not checked.
    ss << in.rdbuf();
    return std::move(ss).str();
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> out;
    // JoinConfined refuses an empty path, so the root folder itself is handled apart.
    auto dir = folder.empty() ? std::optional(Root()) : JoinConfined(Root(), folder);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) return out;
    for (const auto& entry : std::filesystem::directory_iterator(*dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        // Only the last extension goes: "a.v2.json" is listed as "a.v2".
        auto rel = std::filesystem::path(folder) / entry.path().stem();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    // "a.json" and "a.txt" both give "a". unique drops only neighbours that are equal, so the sort
    // must come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace engine
