#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/storage/PreferenceKeys.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "ui/ISoundSystem.h"
#include "ui/SoundResource.h"

// The voice player of the sound system. A condition voice is picked by weight among the lines
// the voice-condition master gives the speaking unit's actor in the current voice cast (the
// voice-actor group, kept in the preferences); skit lines play on a source of their own, so that
// the two never cut each other off.
class VoiceController final : public engine::Component, public AppPlayerView::IVoiceController {
public:
    using VoiceCondition = AppPlayerView::SoundResource::VoiceCondition;

    static constexpr std::string_view VoiceActorGroupIdKey = Qv::PreferenceKeys::VoiceActorGroupIdKey;
    static constexpr std::string_view VoiceVolumeKey = Qv::PreferenceKeys::VoiceVolumeKey;
    static constexpr float DefaultVolume = Qv::PreferenceKeys::VoiceVolumeDefault;
    static constexpr int32_t DEFAULT_VOICE_ACTOR_GROUP_ID = Qv::PreferenceKeys::VoiceActorGroupIdDefault;

    bool PlayVoiceByUnitId(VoiceCondition condition, int32_t unitId, bool force) override;
    bool PlayVoiceByUnitGroupId(VoiceCondition condition, int32_t unitGroupId, bool force) override;
    bool PlayVoiceByVoiceActorId(VoiceCondition condition, int32_t voiceActorId) override;
    bool PlayVoice(const std::vector<std::pair<int32_t, int32_t>>& voiceIdWeights) override;
    bool PlayVoice(const std::vector<std::pair<std::string, int32_t>>& voiceFileNameWeights) override;
    void PlayVoice(int32_t voiceId) override;
    void ChangeVoiceActors() override;
    int32_t GetVoiceActorGroupId() const override { return _voiceActorGroupId; }
    // Both sources; stored in the preferences at once.
    void SetVolume(float value) override;
    // The stored value: the player keeps none of its own.
    float GetVolume() const override;
    void Pause() override;
    void UnPause() override;

    engine::AudioSource* VoiceAudioSource() const { return _voiceAudioSource.Get(); }
    engine::AudioSource* SkitVoiceAudioSource() const { return _skitVoiceAudioSource.Get(); }

protected:
    // Reads the voice cast, adds both sources and gives them the stored volume.
    void Awake() override;

private:
    bool IsSpeaking() const;
    // Stops the source and plays the clip once on it (silence when the clip is missing).
    static void PlayOnce(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip);

    engine::Ref<engine::AudioSource> _voiceAudioSource;
    engine::Ref<engine::AudioSource> _skitVoiceAudioSource;
    int32_t _voiceActorGroupId = DEFAULT_VOICE_ACTOR_GROUP_ID;
    // (condition, actor) pairs whose repeated voice ids were already reported.
    std::set<std::pair<int32_t, int32_t>> m_reportedRepeats;
};
