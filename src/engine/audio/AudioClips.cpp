/*
 * Serves clips by path from a text index that is parsed as a whole and then kept in memory. Load
 * asks Current for the index, and Current has Read rebuild it when the loaded flag is down or the
 * resources root differs from the remembered one. The flag and the root live in one static cache,
 * which Reload also touches. Nothing here takes a lock.
 */
#include "engine/audio/AudioClips.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

struct Cache {
    bool loaded = false;
    std::filesystem::path root;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<float> AudioClips::ParseLength(std::string_view text) {
    text = Trim(text);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "1.5s"; from_chars also accepts "inf" and "nan",
    // hence the finite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

AudioClips::Index AudioClips::Read(std::string_view text) {
    Index index;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++lineNo;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        const size_t gap = line.find_first_of(" \t");
        const std::string_view path = line.substr(0, gap);
        // "Sounds/a 1.5" splits at the first blank into the path and " 1.5", which ParseLength
        // trims; a path containing a blank therefore fails.
        const auto length = gap == std::string_view::npos ? std::nullopt : ParseLength(line.substr(gap));
        if (!length) {
            Log::Error("AudioClips: line " + std::to_string(lineNo) + " of the index is not \"path length\"");
            continue;
        }
        const size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        // try_emplace leaves an existing entry alone, so the first line for a duplicated path
        // wins.
        index.try_emplace(std::string(path), AudioClip::Make(std::string(name), *length));
    }
    return index;
}

const AudioClips::Index& AudioClips::Current() {
    static Index index;
    Cache& cache = TheCache();
    if (!cache.loaded || cache.root != Resources::Root()) {
        // Set even when no index exists, so a missing one counts as empty and is not looked up on
        // every load.
        cache.loaded = true;
        cache.root = Resources::Root();
        const std::optional<std::string> text =
            Resources::Exists(IndexPath) ? Resources::LoadText(IndexPath) : std::nullopt;
        index = text ? Read(*text) : Index{};
    }
    return index;
}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view path) {
    const Index& index = Current();
    const auto it = index.find(path);
    return it == index.end() ? nullptr : it->second;
}

void AudioClips::Reload() { TheCache().loaded = false; }

} // namespace engine
