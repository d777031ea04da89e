#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/context/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClips.h"
#include "gamedata/GamedataTestSupport.h"
#include "gamedata/Master.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "support/TempDir.h"
#include "ui/sound/SoundSystem.h"

namespace sound_test {

// The app's sound system on the real frame loop, over the sample master data and a preference
// store of its own; frames last 1/8 s, so that clip lengths and fades end on a frame.
class SoundWorld {
public:
    static constexpr double kStep = 0.125;

    engine::Engine engine;
    TempDir folder;
    std::shared_ptr<GameLogic::Master> master = std::make_shared<GameLogic::Master>(nullptr);
    AppPlayerView::SoundSystem* sound = nullptr;

    SoundWorld() {
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(folder / "prefs"));
        gamedata_test::ImportSample(*master);
        GameLogic::Binder::SetMaster(master);
        Restart();
    }
    ~SoundWorld() {
        App::Binder::SetSoundSystem(nullptr);
        GameLogic::Binder::SetMaster(nullptr);
        platform::PreferenceStore::SetDefault(nullptr);
    }

    // A new sound system, as at the next launch (the preference file stays).
    void Restart() {
        if (sound) engine::GameObject::DestroyImmediate(sound->gameObject());
        sound = AppPlayerView::SoundSystem::Create();
        App::Binder::SetSoundSystem(sound);
        engine.Step(kStep);
    }
    void Seconds(double s) { engine.StepFrames(static_cast<int>(s / kStep + 0.5), kStep); }

    AppPlayerView::BgmController& bgm() { return *sound->Bgm(); }
    SeController& se() { return *sound->Se(); }
    VoiceController& voice() { return *sound->Voice(); }
};

} // namespace sound_test
