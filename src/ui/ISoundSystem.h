#pragma once
#include "ui/SoundResource.h"

namespace AppPlayerView {

// The sound-effect player of the sound system.
class ISeController {
public:
    virtual ~ISeController() = default;
    // With ignoreOverrideSelf an effect still sounding is not restarted.
    virtual void PlaySe(SoundResource::SE se, bool ignoreOverrideSelf) = 0;
};

// The persistent sound service (App::Binder::SoundSystem).
class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;
    virtual ISeController* SeController() = 0;
};

} // namespace AppPlayerView
