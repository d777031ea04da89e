/*
 * Turns a request for music into a name and a clip loader and hands both to ChangeBgm, which fades
 * the source to silence and swaps the clip when the fade ends. The chosen level lives in _volume,
 * apart from the source's own volume, which the fade drives down to 0. Awake has to run first:
 * without a source, a request starts nothing.
 */
#include "ui/sound/BgmController.h"

#include "app/storage/EncryptedPreferences.h"
#include "engine/GameObject.h"
#include "foundation/tweens_and_curves/TweenService.h"

namespace AppPlayerView {

void BgmController::Awake() {
    _bgmAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    _volume = Qv::EncryptedPreferences::GetFloat(BgmVolumeKey, DefaultVolume);
    _bgmAudioSource->SetVolume(_volume);
    _bgmAudioSource->SetLoop(true);
}

void BgmController::PlayBgm(SoundResource::BGM bgm, float delay) {
    ChangeBgm(
        SoundResource::GetBgmName(bgm), [bgm] { return SoundResource::GetBgmAudioClip(bgm); }, delay);
}

void BgmController::PlayBattleBgm(int32_t bgmId, float delay) {
    ChangeBgm(
        SoundResource::GetBattleBgmName(bgmId), [bgmId] { return SoundResource::GetBattleBgmAudioClip(bgmId); }, delay);
}

void BgmController::ChangeBgm(std::string name, std::function<std::shared_ptr<engine::AudioClip>()> loadClip,
                              float delay) {
    engine::AudioSource* source = _bgmAudioSource.Get();
    if (_playingBgmName == name && source && source->isPlaying()) return;

    // Runs after the fade, so the clip is loaded then and not at the request, and the source is
    // looked up afresh because it may be gone by that time. The volume returns to _volume before
    // playing, since the fade left it at 0.
    auto start = [this, name = std::move(name), loadClip = std::move(loadClip), delay] {
        engine::AudioSource* s = _bgmAudioSource.Get();
        if (!s) return;
        s->SetClip(loadClip());
        s->SetLoop(true);
        s->SetVolume(_volume);
        s->PlayDelayed(delay);
        _playingBgmName = name;
    };
    // A newer change replaces a fade still running, so that only the latest music starts.
    m_fade.Kill();
    App::TweenService* tweens = App::TweenService::Instance();
    if (!source || !tweens) {
        start();
        return;
    }
    engine::Ref<engine::AudioSource> target = _bgmAudioSource;
    // The delay counts from the end of the fade: with a delay of 1, the new music begins 0.5 + 1 =
    // 1.5 seconds after the request.
    m_fade = tweens
                 ->Float([target] { return target ? target->volume() : 0.0f; },
                         [target](float v) {
                             if (target) target->SetVolume(v);
                         },
                         0.0f, FadeOudDuration)
                 .SetTarget(this)
                 .OnComplete(std::move(start));
}

void BgmController::SetVolume(float value) {
    // Kept even without a source, so that the next start uses it.
    _volume = value;
    if (engine::AudioSource* s = _bgmAudioSource.Get()) s->SetVolume(value);
    Qv::EncryptedPreferences::SetFloat(BgmVolumeKey, value);
    Qv::EncryptedPreferences::Save();
}

float BgmController::GetVolume() const { return _volume; }

void BgmController::Pause() {
    if (engine::AudioSource* s = _bgmAudioSource.Get()) s->Pause();
}

void BgmController::UnPause() {
    if (engine::AudioSource* s = _bgmAudioSource.Get()) s->UnPause();
}

} // namespace AppPlayerView
