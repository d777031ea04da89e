#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "ui/ISoundResource.h"

namespace AppPlayerView {

// The sound table: which file each effect and music track is, and the loading of clips by path
// (the built-in resources first, then the downloaded bundles). The entries come from
// ISoundResource, which lower layers include. Every lookup failure is a developer log line and
// a null clip: a missing sound is silence, never an error for the caller.
class SoundResource : public ISoundResource {
public:
    static constexpr std::string_view SeFilePathFormat = "Sounds/se/{0}";
    static constexpr std::string_view BgmFilePathFormat = "Sounds/bgm/{0}";
    static constexpr std::string_view VoiceFilePathFormat = "Sounds/voice/{0}";

    // Every effect but NONE with its file name, in table order.
    static const std::map<SE, std::string>& SeFilePath();
    static const std::map<BGM, std::string>& BgmFilePath();

    // Null for NONE, and (logged) for a value outside the table.
    static std::shared_ptr<engine::AudioClip> GetSeAudioClip(SE se);
    // The effect whose file name is exactly the text; nothing when none is.
    static std::optional<SE> GetSeType(std::string_view seName);
    static std::string GetBgmName(BGM bgm);
    static std::shared_ptr<engine::AudioClip> GetBgmAudioClip(BGM bgm);
    // The battle music's file name for a floor band's music id ("4_bgm_battle_3").
    static std::string GetBattleBgmName(int32_t bgmId);
    static std::shared_ptr<engine::AudioClip> GetBattleBgmAudioClip(int32_t bgmId);
    // Through the voice master's row of the id.
    static std::shared_ptr<engine::AudioClip> GetVoiceAudioClip(int32_t voiceId);
    static std::shared_ptr<engine::AudioClip> GetVoiceAudioClip(std::string_view voiceFileName);

    // The clip at a resource path: the built-in one, else the asset of the bundle named by the
    // path; null when neither exists.
    static std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view filePath);

private:
    static std::string Fill(std::string_view format, std::string_view value);
};

} // namespace AppPlayerView
