#pragma once
#include <cstdint>

#include "ui/ISoundResource.h"

namespace AppPlayerView {

// The sound-effect player of the sound system.
class ISeController {
public:
    virtual ~ISeController() = default;
    // With ignoreOverrideSelf an effect still sounding is not restarted.
    virtual void PlaySe(ISoundResource::SE se, bool ignoreOverrideSelf) = 0;
};

// The music player of the sound system.
class IBgmController {
public:
    virtual ~IBgmController() = default;
    // Nothing when that music already plays; otherwise the current music fades out first.
    virtual void PlayBattleBgm(int32_t musicId, float delay) = 0;
};

// The persistent sound service (App::Binder::SoundSystem).
class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;
    virtual ISeController* SeController() = 0;
    virtual IBgmController* BgmController() { return nullptr; }
};

} // namespace AppPlayerView
