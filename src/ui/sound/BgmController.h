#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/storage/PreferenceKeys.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "foundation/tweens_and_curves/Tween.h"
#include "ui/ISoundSystem.h"
#include "ui/SoundResource.h"

namespace AppPlayerView {

// The music player of the sound system: one looping source. A change of music fades the
// current one out over FadeOudDuration on the game's time (a paused game holds the change back),
// then starts the new one; the music already playing is never restarted.
class BgmController final : public engine::Component, public IBgmController {
public:
    static constexpr std::string_view BgmVolumeKey = Qv::PreferenceKeys::BgmVolumeKey;
    static constexpr float DefaultVolume = Qv::PreferenceKeys::BgmVolumeDefault;
    static constexpr float FadeOudDuration = 0.5f;

    void PlayBgm(SoundResource::BGM bgm, float delay) override;
    void PlayBattleBgm(int32_t bgmId, float delay) override;
    // Stored in the preferences at once.
    void SetVolume(float value) override;
    float GetVolume() const override;
    void Pause() override;
    void UnPause() override;

    // The music source (null before the player first runs) and the music last started.
    engine::AudioSource* AudioSource() const { return _bgmAudioSource.Get(); }
    const std::optional<std::string>& PlayingBgmName() const { return _playingBgmName; }

protected:
    // Adds the music source and reads the stored volume.
    void Awake() override;

private:
    void ChangeBgm(std::string name, std::function<std::shared_ptr<engine::AudioClip>()> loadClip, float delay);

    engine::Ref<engine::AudioSource> _bgmAudioSource;
    float _volume = DefaultVolume;
    std::optional<std::string> _playingBgmName;
    App::Tween m_fade;
};

} // namespace AppPlayerView
