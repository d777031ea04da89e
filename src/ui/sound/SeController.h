#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "app/storage/PreferenceKeys.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "ui/ISoundSystem.h"
#include "ui/SoundResource.h"

// The sound-effect player of the sound system. Each effect gets its own source the first time
// it plays, kept for the life of the app, so that an effect never overlaps itself; at most
// MaxCount effects sound at once and further requests are dropped, not queued. After an
// effect's first play, playing it again allocates nothing.
class SeController final : public engine::Component, public AppPlayerView::ISeController {
public:
    using SE = AppPlayerView::SoundResource::SE;

    static constexpr std::string_view SeVolumeKey = Qv::PreferenceKeys::SeVolumeKey;
    static constexpr float DefaultVolume = Qv::PreferenceKeys::SeVolumeDefault;
    static constexpr float MaxCount = 10;

    void PlaySe(SE se, bool ignoreOverrideSelf) override;
    void PlaySe(std::string_view se, bool ignoreOverrideSelf) override;
    void StopSe(SE se) override;
    void StopAllSe() override;
    // Applies to every effect's source, and is stored in the preferences at once.
    void SetVolume(float value) override;
    float GetVolume() const override { return _volume; }
    void Pause() override;
    void UnPause() override;

    // The effect's source, null until it first played.
    engine::AudioSource* GetAudioSource(SE se) const;
    // Effect sources sounding now.
    int PlayingCount() const;

protected:
    // Reads the stored volume.
    void Awake() override;

private:
    // The table's values index the sources directly; a value outside it (never one of the
    // table's members) keeps its source beside them.
    static constexpr size_t kTableSize = static_cast<size_t>(SE::No_44_Skill_5) + 1;
    const engine::Ref<engine::AudioSource>* Find(SE se) const;
    engine::Ref<engine::AudioSource>* Find(SE se) {
        return const_cast<engine::Ref<engine::AudioSource>*>(std::as_const(*this).Find(se));
    }
    engine::AudioSource* Create(SE se);

    std::array<engine::Ref<engine::AudioSource>, kTableSize> _audioSourceDictionary;
    std::vector<std::pair<SE, engine::Ref<engine::AudioSource>>> m_outsideTable;
    // Every source made, in order, for counting and for volume, pause and stop.
    std::vector<engine::Ref<engine::AudioSource>> m_sources;
    float _volume = DefaultVolume;
};
