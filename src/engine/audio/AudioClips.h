#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace engine {

// The audio clips of the built-in resources, by path ("Sounds/se/12_enter"). There are no
// sound files: the clips are the entries of one index in the resources root, "AudioClips"
// (a text asset, one clip a line: its path, white space, its length in seconds; "#" starts a
// comment). A clip is named by the last segment of its path. The index is read on first use and
// again whenever the resources root has changed; each path gives the same clip object every
// time.
class AudioClips {
public:
    static constexpr std::string_view IndexPath = "AudioClips";

    // The clip at the path, or null when the index has none (quietly: callers try bundles next).
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static bool Exists(std::string_view path) { return Load(path) != nullptr; }
    // Forgets the index, so that the next load reads it again (tests that rewrite it).
    static void Reload();
    // A length in seconds: a finite decimal number of at least 0, nothing else.
    static std::optional<float> ParseLength(std::string_view text);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::shared_ptr<AudioClip>, Hash, std::equal_to<>>;
    static const Index& Current();
    static Index Read(std::string_view text);
};

} // namespace engine
