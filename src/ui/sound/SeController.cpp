/*
 * Plays effects through sources made on demand. A request is first checked against the limit, then
 * looked up by its value, and a source is created if none is found. The lookup slots and m_sources
 * refer to the same sources: the slots serve a single effect, the list serves counting and changes
 * to the whole set.
 */
#include "ui/sound/SeController.h"

#include "app/storage/EncryptedPreferences.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void SeController::Awake() {
    m_sources.reserve(kTableSize);
    _volume = Qv::EncryptedPreferences::GetFloat(SeVolumeKey, DefaultVolume);
}

const engine::Ref<engine::AudioSource>* SeController::Find(SE se) const {
    // A negative value would become a huge index here, so this one comparison sends it to the
    // outside list too. A table value gets a slot even before its first play, with an empty
    // reference in it; null means an outside value not played yet.
    const auto index = static_cast<size_t>(se);
    if (index < kTableSize) return &_audioSourceDictionary[index];
    for (const auto& [key, source] : m_outsideTable)
        if (key == se) return &source;
    return nullptr;
}

engine::AudioSource* SeController::GetAudioSource(SE se) const {
    const engine::Ref<engine::AudioSource>* slot = Find(se);
    return slot ? slot->Get() : nullptr;
}

int SeController::PlayingCount() const {
    int count = 0;
    for (const auto& source : m_sources)
        if (const engine::AudioSource* s = source.Get(); s && s->isPlaying()) ++count;
    return count;
}

engine::AudioSource* SeController::Create(SE se) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetVolume(_volume);
    source->SetLoop(false);
    source->SetClip(AppPlayerView::SoundResource::GetSeAudioClip(se));
    engine::Ref<engine::AudioSource> ref(source);
    // An outside value whose source is gone still has its slot, which is refilled, so the list
    // never holds a value twice.
    if (engine::Ref<engine::AudioSource>* slot = Find(se))
        *slot = ref;
    else
        m_outsideTable.emplace_back(se, ref);
    m_sources.push_back(ref);
    return source;
}

void SeController::PlaySe(SE se, bool ignoreOverrideSelf) {
    int playing = 0;
    for (const auto& source : m_sources)
        if (const engine::AudioSource* s = source.Get(); s && s->isPlaying())
            if (++playing > static_cast<int>(MaxCount) - 1) return;

    engine::Ref<engine::AudioSource>* slot = Find(se);
    engine::AudioSource* source = slot ? slot->Get() : nullptr;
    if (!source) source = Create(se);
    if (ignoreOverrideSelf && source->isPlaying()) return;
    source->Play();
}

void SeController::PlaySe(std::string_view se, bool ignoreOverrideSelf) {
    if (auto type = AppPlayerView::SoundResource::GetSeType(se)) {
        PlaySe(*type, ignoreOverrideSelf);
        return;
    }
    engine::Log::Error("存在しないSEファイルだぞ -> [ " + std::string(se) + " ]");
}

void SeController::StopSe(SE se) {
    if (engine::AudioSource* s = GetAudioSource(se)) s->Stop();
}

void SeController::StopAllSe() {
    for (const auto& source : m_sources)
        if (engine::AudioSource* s = source.Get()) s->Stop();
}

void SeController::SetVolume(float value) {
    // Sources created later take their volume from here.
    _volume = value;
    for (const auto& source : m_sources)
        if (engine::AudioSource* s = source.Get()) s->SetVolume(value);
    Qv::EncryptedPreferences::SetFloat(SeVolumeKey, value);
    Qv::EncryptedPreferences::Save();
}

void SeController::Pause() {
    for (const auto& source : m_sources)
        if (engine::AudioSource* s = source.Get()) s->Pause();
}

void SeController::UnPause() {
    for (const auto& source : m_sources)
        if (engine::AudioSource* s = source.Get()) s->UnPause();
}
