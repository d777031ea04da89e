/*
 * Finds and plays a voice line for a situation. The lookup narrows step by step: a unit gives its
 * unit group, the group and the current cast give a voice actor, and the actor and condition give
 * weighted lines, one of which is drawn. The PlayVoiceBy methods call one another along this path,
 * and a caller may enter at whichever step it has the id for. A missing master row ends the search
 * with a log entry and false. Changing the cast affects later lookups, not a line already playing.
 */
#include "ui/sound/VoiceController.h"

#include <algorithm>

#include "app/storage/EncryptedPreferences.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/collections/ListUtil.h"
#include "foundation/formatting/StringExtensions.h"
#include "gameplay/Binder.h"
#include "gamedata/Master.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/units/VoiceActorGroup.h"
#include "gamedata/master/units/VoiceCondition.h"

namespace {

using Condition = AppPlayerView::SoundResource::VoiceCondition;

// Used for log texts. The empty result for a value outside the enumeration is what makes
// ConditionText fall back to the number.
std::string_view NameOf(Condition condition) {
    switch (condition) {
    case Condition::TitleStart: return "TitleStart";
    case Condition::HomeCharacterTap: return "HomeCharacterTap";
    case Condition::GachaNormal: return "GachaNormal";
    case Condition::GachaRare: return "GachaRare";
    case Condition::QuestStart: return "QuestStart";
    case Condition::Attack: return "Attack";
    case Condition::Skill: return "Skill";
    case Condition::Dead: return "Dead";
    case Condition::Revive: return "Revive";
    }
    return {};
}

// The condition as its member's name, or its number outside the enumeration.
std::string ConditionText(Condition condition) {
    const std::string_view name = NameOf(condition);
    return name.empty() ? std::to_string(static_cast<int32_t>(condition)) : std::string(name);
}

// Null while no master is registered; callers treat that like a table without a matching row.
template <class T> const T* Table() {
    const GameLogic::Master* master = GameLogic::Binder::Master();
    return master ? master->GetTable<T>() : nullptr;
}

} // namespace

void VoiceController::Awake() {
    _voiceActorGroupId = Qv::EncryptedPreferences::GetInt(VoiceActorGroupIdKey, DEFAULT_VOICE_ACTOR_GROUP_ID);
    _voiceAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    _skitVoiceAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    const float volume = GetVolume();
    _voiceAudioSource->SetVolume(volume);
    _skitVoiceAudioSource->SetVolume(volume);
}

// Looks at the condition voice's source alone, so a skit line does not hold a condition voice
// back.
bool VoiceController::IsSpeaking() const {
    const engine::AudioSource* source = _voiceAudioSource.Get();
    return source && source->isPlaying();
}

void VoiceController::PlayOnce(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip) {
    if (!source) return;
    source->Stop();
    source->SetClip(std::move(clip));
    source->SetLoop(false);
    source->Play();
}

bool VoiceController::PlayVoiceByUnitId(VoiceCondition condition, int32_t unitId, bool force) {
    // Checked before the lookups, so a request that comes while a voice is speaking neither
    // searches the tables nor logs. With force the running line is cut off instead.
    if (!force && IsSpeaking()) return false;
    // Unit 0 stands for no particular unit. The 0 is handed down to PlayVoiceByVoiceActorId, where
    // it switches the actor filter off, so the lines of different actors compete for the
    // condition.
    if (unitId == 0) return PlayVoiceByUnitGroupId(condition, 0, force);
    const GameLogic::Unit* units = Table<GameLogic::Unit>();
    const auto row = units ? units->GetData(unitId, true) : nullptr;
    if (!row) {
        engine::Log::Info(StringExtensions::Formats("Unitマスタが存在しません UnitId:{0}", unitId));
        return false;
    }
    return PlayVoiceByUnitGroupId(condition, row->GroupId, force);
}

bool VoiceController::PlayVoiceByUnitGroupId(VoiceCondition condition, int32_t unitGroupId, bool force) {
    if (!force && IsSpeaking()) return false;
    if (unitGroupId == 0) return PlayVoiceByVoiceActorId(condition, 0);
    const GameLogic::VoiceActorGroup* groups = Table<GameLogic::VoiceActorGroup>();
    // The key joins cast and unit group: with cast 2 and unit group 5, the row for {2, 5} names
    // the actor. The same unit can thus speak with another voice once the cast changes.
    const auto row = groups ? groups->GetData({_voiceActorGroupId, unitGroupId}, true) : nullptr;
    if (!row) {
        engine::Log::Info(
            StringExtensions::Formats("VoiceActorGroupsマスタが存在しません VoiceActroGroupId:{0} UnitGroupId:{1}",
                                      _voiceActorGroupId, unitGroupId));
        return false;
    }
    return PlayVoiceByVoiceActorId(condition, row->VoiceActorId);
}

// Has no check for a running line: a direct call that finds a line replaces the one being spoken.
// Callers that must not interrupt go through the unit or unit group methods without force.
bool VoiceController::PlayVoiceByVoiceActorId(VoiceCondition condition, int32_t voiceActorId) {
    std::vector<std::pair<int32_t, int32_t>> weights;
    bool repeated = false;
    if (const GameLogic::VoiceCondition* rows = Table<GameLogic::VoiceCondition>()) {
        for (const auto& row : rows->GetList()) {
            if (!row || row->Condition != static_cast<int32_t>(condition)) continue;
            if (voiceActorId != 0 && row->VoiceActorId != voiceActorId) continue;
            // The rows come from the server: a voice listed twice adds its weights, which gives
            // the same odds as picking among the rows.
            auto same =
                std::find_if(weights.begin(), weights.end(), [&](const auto& w) { return w.first == row->VoiceId; });
            // For example, voice 7 listed twice with weight 10 and voice 8 once with weight 20
            // give 7:20 and 8:20, an even chance for both.
            if (same != weights.end()) {
                same->second += row->Weight;
                repeated = true;
            } else {
                weights.emplace_back(row->VoiceId, row->Weight);
            }
        }
    }
    // The set is touched only when a repeat was found, and the insertion succeeds just once for a
    // condition and actor, so a voice played often does not fill the log with the same warning.
    if (repeated && m_reportedRepeats.emplace(static_cast<int32_t>(condition), voiceActorId).second)
        engine::Log::Warning(
            StringExtensions::Formats("VoiceConditionsマスタのVoiceIdが重複しています Condition:{0} VoiceActroId:{1}",
                                      ConditionText(condition), voiceActorId));
    // Returning here keeps an empty list from reaching the weighted draw.
    if (weights.empty()) {
        engine::Log::Info(
            StringExtensions::Formats("VoiceConditionsマスタが存在しません Condition:{0} VoiceActroId:{1}",
                                      ConditionText(condition), voiceActorId));
        return false;
    }
    return PlayVoice(weights);
}

bool VoiceController::PlayVoice(const std::vector<std::pair<int32_t, int32_t>>& voiceIdWeights) {
    const int32_t voiceId = ListUtil::GetKeyFromDictionaryWithWeights(voiceIdWeights);
    PlayOnce(_voiceAudioSource.Get(), AppPlayerView::SoundResource::GetVoiceAudioClip(voiceId));
    // True tells that a line was drawn; it does not depend on the source or the clip being there.
    return true;
}

bool VoiceController::PlayVoice(const std::vector<std::pair<std::string, int32_t>>& voiceFileNameWeights) {
    const std::string name = ListUtil::GetKeyFromDictionaryWithWeights(voiceFileNameWeights);
    PlayOnce(_voiceAudioSource.Get(), AppPlayerView::SoundResource::GetVoiceAudioClip(name));
    return true;
}

void VoiceController::PlayVoice(int32_t voiceId) {
    // A new skit line replaces the previous one at once, while a condition voice goes on sounding.
    PlayOnce(_skitVoiceAudioSource.Get(), AppPlayerView::SoundResource::GetVoiceAudioClip(voiceId));
}

void VoiceController::ChangeVoiceActors() {
    // Gathers each other cast once. The master has a row per cast and unit group, so without the
    // duplicate check a cast with more rows would be drawn more often: rows of casts 1, 1, 2, 3, 3
    // with cast 1 current give 2 and 3, with equal chances.
    std::vector<int32_t> others;
    if (const GameLogic::VoiceActorGroup* groups = Table<GameLogic::VoiceActorGroup>())
        for (const auto& row : groups->GetList())
            if (row && row->VoiceActorGroupId != _voiceActorGroupId &&
                std::find(others.begin(), others.end(), row->VoiceActorGroupId) == others.end())
                others.push_back(row->VoiceActorGroupId);
    ListUtil::Shuffle(others);
    // 0 means that there is no other cast; the current one then stays, and nothing is written.
    const int32_t next = others.empty() ? 0 : others.front();
    if (next == 0) {
        engine::Log::Info(StringExtensions::Formats(
            "VoiceActorGroupsマスタにVoiceActroGroupIdが{0}以外のレコードが存在しません", _voiceActorGroupId));
        return;
    }
    _voiceActorGroupId = next;
    Qv::EncryptedPreferences::SetInt(VoiceActorGroupIdKey, next);
    Qv::EncryptedPreferences::Save();
}

void VoiceController::SetVolume(float value) {
    if (engine::AudioSource* s = _voiceAudioSource.Get()) s->SetVolume(value);
    if (engine::AudioSource* s = _skitVoiceAudioSource.Get()) s->SetVolume(value);
    // This write is what GetVolume reads back, so it must happen even when the sources do not
    // exist; Awake then gives them the stored value.
    Qv::EncryptedPreferences::SetFloat(VoiceVolumeKey, value);
    Qv::EncryptedPreferences::Save();
}

float VoiceController::GetVolume() const { return Qv::EncryptedPreferences::GetFloat(VoiceVolumeKey, DefaultVolume); }

void VoiceController::Pause() {
    if (engine::AudioSource* s = _voiceAudioSource.Get()) s->Pause();
    if (engine::AudioSource* s = _skitVoiceAudioSource.Get()) s->Pause();
}

void VoiceController::UnPause() {
    if (engine::AudioSource* s = _voiceAudioSource.Get()) s->UnPause();
    if (engine::AudioSource* s = _skitVoiceAudioSource.Get()) s->UnPause();
}
