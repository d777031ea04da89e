/*
 * Builds the sound object and its three players, and passes pause and resume on to those that
 * exist; the accessors answer null until Awake has added the players.
 */
#include "ui/sound/SoundSystem.h"

#include <string>

#include "engine/GameObject.h"

namespace AppPlayerView {

SoundSystem* SoundSystem::Create() {
    engine::GameObject* go = engine::GameObject::Create(std::string(ObjectName));
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<SoundSystem>();
}

void SoundSystem::Awake() {
    m_bgm = gameObject()->AddComponent<AppPlayerView::BgmController>();
    // The leading :: is needed because the accessor of the same name hides the class inside this
    // one.
    m_se = gameObject()->AddComponent<::SeController>();
    m_voice = gameObject()->AddComponent<::VoiceController>();
}

void SoundSystem::Pause() {
    if (auto* p = m_bgm.Get()) p->Pause();
    if (auto* p = m_se.Get()) p->Pause();
    if (auto* p = m_voice.Get()) p->Pause();
}

void SoundSystem::UnPause() {
    if (auto* p = m_bgm.Get()) p->UnPause();
    if (auto* p = m_se.Get()) p->UnPause();
    if (auto* p = m_voice.Get()) p->UnPause();
}

} // namespace AppPlayerView
