#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ISoundSystem.h"
#include "ui/sound/BgmController.h"
#include "ui/sound/SeController.h"
#include "ui/sound/VoiceController.h"

namespace AppPlayerView {

// The app's one sound service: a persistent scene object that carries the music, effect and
// voice players (each adds its sources to the same object). Start-up makes it with Create and
// registers it as App::Binder::SoundSystem; it is never destroyed.
class SoundSystem final : public engine::Component, public ISoundSystem {
public:
    static constexpr std::string_view ObjectName = "SoundSystem";

    // A new persistent object named after the class, with the component.
    static SoundSystem* Create();

    IBgmController* BgmController() override { return m_bgm.Get(); }
    ISeController* SeController() override { return m_se.Get(); }
    IVoiceController* VoiceController() override { return m_voice.Get(); }
    // The players as their own classes, for what only they offer (their sources).
    AppPlayerView::BgmController* Bgm() const { return m_bgm.Get(); }
    ::SeController* Se() const { return m_se.Get(); }
    ::VoiceController* Voice() const { return m_voice.Get(); }

    void Pause() override;
    void UnPause() override;

protected:
    void Awake() override;

private:
    engine::Ref<AppPlayerView::BgmController> m_bgm;
    engine::Ref<::SeController> m_se;
    engine::Ref<::VoiceController> m_voice;
};

} // namespace AppPlayerView
