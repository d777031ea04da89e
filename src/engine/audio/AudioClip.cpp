/*
 * Builds clips from a name and a length, and turns a bundle asset's bytes into one through the
 * same length parser the clip index uses.
 */
#include "engine/audio/AudioClip.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/audio/AudioClips.h"

namespace engine {

// NaN fails the comparison too, so it becomes 0 like a negative length.
AudioClip::AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length > 0 ? length : 0) {}

std::shared_ptr<AudioClip> AudioClip::FromBundleAsset(std::string name, std::vector<uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto length = AudioClips::ParseLength(text)) return Make(std::move(name), *length);
    Log::Error("AudioClip: the bundle asset \"" + name + "\" is not a clip length");
    return nullptr;
}

} // namespace engine
