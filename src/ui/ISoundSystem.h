#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/ISoundResource.h"

namespace AppPlayerView {

// The players of the sound system as every layer reaches them (App::Binder::SoundSystem).
// Members beyond those the lower layers call do nothing by default, so that a stand-in needs
// only what it records.

// The sound-effect player: one source per effect, at most MaxCount sounding at once.
class ISeController {
public:
    virtual ~ISeController() = default;
    // With ignoreOverrideSelf an effect still sounding is not restarted.
    virtual void PlaySe(ISoundResource::SE se, bool ignoreOverrideSelf) = 0;
    // By file name ("12_enter"), as skill and animation data name effects.
    virtual void PlaySe(std::string_view /*seName*/, bool /*ignoreOverrideSelf*/) {}
    virtual void StopSe(ISoundResource::SE /*se*/) {}
    virtual void StopAllSe() {}
    // Stored in the preferences at once.
    virtual void SetVolume(float /*value*/) {}
    virtual float GetVolume() const { return 0; }
    virtual void Pause() {}
    virtual void UnPause() {}
};

// The music player: one looping source; a change fades the current music out first.
class IBgmController {
public:
    virtual ~IBgmController() = default;
    // Nothing when that music already plays; otherwise the current music fades out first.
    virtual void PlayBattleBgm(int32_t musicId, float delay) = 0;
    virtual void PlayBgm(ISoundResource::BGM /*bgm*/, float /*delay*/) {}
    virtual void SetVolume(float /*value*/) {}
    virtual float GetVolume() const { return 0; }
    virtual void Pause() {}
    virtual void UnPause() {}
};

// The voice player: condition voices picked by weight, and skit lines on a source of their own.
// Each PlayVoiceBy... tells whether a voice was picked and started.
class IVoiceController {
public:
    virtual ~IVoiceController() = default;
    // Unit id 0 means any unit; an unforced voice never cuts off one that is speaking.
    virtual bool PlayVoiceByUnitId(ISoundResource::VoiceCondition condition, int32_t unitId, bool force) = 0;
    virtual bool PlayVoiceByUnitGroupId(ISoundResource::VoiceCondition /*condition*/, int32_t /*unitGroupId*/,
                                        bool /*force*/) {
        return false;
    }
    // Voice actor 0 means any actor.
    virtual bool PlayVoiceByVoiceActorId(ISoundResource::VoiceCondition /*condition*/, int32_t /*voiceActorId*/) {
        return false;
    }
    // A weighted pick among voice ids, or among voice file names, on the voice source.
    virtual bool PlayVoice(const std::vector<std::pair<int32_t, int32_t>>& /*voiceIdWeights*/) { return false; }
    virtual bool PlayVoice(const std::vector<std::pair<std::string, int32_t>>& /*voiceFileNameWeights*/) {
        return false;
    }
    // A skit line, on the skit source; condition voices go on.
    virtual void PlayVoice(int32_t /*voiceId*/) {}
    // Another voice cast, at random.
    virtual void ChangeVoiceActors() {}
    virtual int32_t GetVoiceActorGroupId() const { return 0; }
    virtual void SetVolume(float /*value*/) {}
    virtual float GetVolume() const { return 0; }
    virtual void Pause() {}
    virtual void UnPause() {}
};

// The persistent sound service (App::Binder::SoundSystem).
class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;
    virtual ISeController* SeController() = 0;
    virtual IBgmController* BgmController() { return nullptr; }
    virtual IVoiceController* VoiceController() { return nullptr; }
    // Every player at once (music, every effect, both voice sources), as while a video plays.
    virtual void Pause() {}
    virtual void UnPause() {}
};

} // namespace AppPlayerView
