#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound asset. Headless there are no samples: a clip is its name and its length in seconds,
// which is all a source needs to know when the sound it plays has ended.
class AudioClip {
public:
    AudioClip(std::string name, float length);

    static std::shared_ptr<AudioClip> Make(std::string name, float length) {
        return std::make_shared<AudioClip>(std::move(name), length);
    }
    // A clip packed in a content bundle: its bytes are its length in seconds as decimal text.
    // Null (and a log line) when they do not read as a length.
    static std::shared_ptr<AudioClip> FromBundleAsset(std::string name, std::vector<uint8_t> bytes);

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }

private:
    std::string m_name;
    float m_length;
};

} // namespace engine
