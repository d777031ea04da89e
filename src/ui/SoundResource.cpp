/*
 * Turns sound identifiers into file names, file names into resource paths, and paths into audio
 * clips. Effects and music tracks get their file names from two constant tables, while a voice id
 * is resolved through the master data. Whatever the starting point, the name is put into one of
 * the path formats and ends in LoadAudioClip, the one place that touches the resources and
 * bundles. Nothing loaded is kept here: each request runs the lookup and the load again.
 */
#include "ui/SoundResource.h"

#include "app/context/Binder.h"
#include "engine/Log.h"
#include "engine/audio/AudioClips.h"
#include "foundation/formatting/StringExtensions.h"
#include "gameplay/Binder.h"
#include "gamedata/Master.h"
#include "gamedata/master/units/Voice.h"
#include "server/content/IAssetManager.h"

namespace AppPlayerView {

// The file name can't be derived from the enum value: No_12_Ok has value 9 but its file is
// "12_enter". A new effect therefore needs an entry both in the enum and here, or GetSeAudioClip
// logs it and returns null.
const std::map<SoundResource::SE, std::string>& SoundResource::SeFilePath() {
    // Built on the first call and shared from then on, so the returned reference and the strings
    // in it stay valid while the program runs.
    static const std::map<SE, std::string> table = {
        {SE::No_4_Achieve, "4_achieve"},
        {SE::No_5_Encounter, "5_encounter"},
        {SE::No_6_AreaNext, "6_area_next"},
        {SE::No_7_Win, "7_win"},
        {SE::No_8_Defeat, "8_defeat"},
        {SE::No_9_Fall, "9_fall"},
        {SE::No_10_Revival, "10_revival"},
        {SE::No_11_Heal, "11_heal"},
        {SE::No_12_Ok, "12_enter"},
        {SE::No_13_Cancel, "13_cancel"},
        {SE::No_14_ModalClose, "14_close"},
        {SE::No_15_Error, "15_error"},
        {SE::No_16_OpenMenu, "16_menu"},
        {SE::No_17_Slide, "17_slide"},
        {SE::No_18_Switch, "18_switch"},
        {SE::No_19_Equip, "19_equip"},
        {SE::No_20_SkillRelease, "20_release"},
        {SE::No_21_SkillReinforce, "21_skill_reinforce"},
        {SE::No_22_TreasureDrop, "22_drop"},
        {SE::No_23_TreasureOpen, "23_open"},
        {SE::No_24_CoinGet, "24_coin_get"},
        {SE::No_25_GachaOpen, "25_gacha_open"},
        {SE::No_26_GachaOrb, "26_gacha_orb"},
        {SE::No_27_GachaAppear, "27_gacha_appear"},
        {SE::No_28_GachaSkip, "28_gacha_skip"},
        {SE::No_29_Knob, "29_knob"},
        {SE::No_30_Stamp, "30_stamp"},
        {SE::No_31_UnitReinforce, "31_unit_reinforce"},
        {SE::No_32_EquipmentReinforce, "32_equipment_reinforce"},
        {SE::No_33_Step, "33_step"},
        {SE::No_34_Slash_1, "34_slash_1"},
        {SE::No_35_Slash_2, "35_slash_2"},
        {SE::No_36_Slash_3, "36_slash_3"},
        {SE::No_37_Blow_1, "37_blow_1"},
        {SE::No_38_Blow_2, "38_blow_2"},
        {SE::No_39_Blow_3, "39_blow_3"},
        {SE::No_40_Skill_1, "40_skill_1"},
        {SE::No_41_Skill_2, "41_skill_2"},
        {SE::No_42_Skill_3, "42_skill_3"},
        {SE::No_43_Skill_4, "43_skill_4"},
        {SE::No_44_Skill_5, "44_skill_5"},
    };
    return table;
}

// The Battle entry is itself a format whose {0} takes a music id; the other entries are finished
// file names.
const std::map<SoundResource::BGM, std::string>& SoundResource::BgmFilePath() {
    static const std::map<BGM, std::string> table = {
        {BGM::Title, "1_bgm_title"},
        {BGM::Home, "2_bgm_home"},
        {BGM::QuestSelect, "3_bgm_quest_select"},
        {BGM::Battle, "4_bgm_battle_{0}"},
    };
    return table;
}

std::string SoundResource::Fill(std::string_view format, std::string_view value) {
    return StringExtensions::Formats(format, std::string(value));
}

// No_12_Ok finds "12_enter" and loads "Sounds/se/12_enter".
std::shared_ptr<engine::AudioClip> SoundResource::GetSeAudioClip(SE se) {
    // NONE has no table entry, so without this early return asking for silence would be logged as
    // an error.
    if (se == SE::NONE) return nullptr;
    const auto& table = SeFilePath();
    const auto it = table.find(se);
    if (it == table.end()) {
        engine::Log::Error(StringExtensions::Formats("登録されてないぞ : {0}", static_cast<int32_t>(se)));
        return nullptr;
    }
    return LoadAudioClip(Fill(SeFilePathFormat, it->second));
}

// Reverse lookup by scanning the table's values. The text must be the bare file name, without
// folder: "12_enter" gives No_12_Ok.
std::optional<SoundResource::SE> SoundResource::GetSeType(std::string_view seName) {
    for (const auto& [se, name] : SeFilePath())
        if (name == seName) return se;
    return std::nullopt;
}

// A track missing from the table gives an empty name, with no log line.
std::string SoundResource::GetBgmName(BGM bgm) {
    const auto& table = BgmFilePath();
    const auto it = table.find(bgm);
    return it == table.end() ? std::string() : it->second;
}

// For tracks with a fixed file. Battle music goes through GetBattleBgmAudioClip, which has the id
// to fill in.
std::shared_ptr<engine::AudioClip> SoundResource::GetBgmAudioClip(BGM bgm) {
    return LoadAudioClip(Fill(BgmFilePathFormat, GetBgmName(bgm)));
}

std::string SoundResource::GetBattleBgmName(int32_t bgmId) {
    return StringExtensions::Formats(GetBgmName(BGM::Battle), bgmId);
}

// Two formats are filled in turn: id 3 gives "4_bgm_battle_3", then "Sounds/bgm/4_bgm_battle_3".
std::shared_ptr<engine::AudioClip> SoundResource::GetBattleBgmAudioClip(int32_t bgmId) {
    return LoadAudioClip(Fill(BgmFilePathFormat, GetBattleBgmName(bgmId)));
}

std::shared_ptr<engine::AudioClip> SoundResource::GetVoiceAudioClip(int32_t voiceId) {
    const GameLogic::Master* master = GameLogic::Binder::Master();
    const GameLogic::Voice* voices = master ? master->GetTable<GameLogic::Voice>() : nullptr;
    // The first row with the id decides, even if its file then fails to load. A missing master, a
    // missing table and an unknown id all end in the same error line below.
    if (voices)
        for (const auto& row : voices->GetList())
            if (row && row->VoiceId == voiceId) return GetVoiceAudioClip(row->VoiceFileName);
    engine::Log::Error(StringExtensions::Formats("Voicesマスタが存在しません VoiceId:{0}", voiceId));
    return nullptr;
}

std::shared_ptr<engine::AudioClip> SoundResource::GetVoiceAudioClip(std::string_view voiceFileName) {
    const std::string path = Fill(VoiceFilePathFormat, voiceFileName);
    // The path is kept in a variable so that the warning can name both the requested file and
    // where it was looked for.
    auto clip = LoadAudioClip(path);
    if (!clip)
        engine::Log::Warning(StringExtensions::Formats("存在しないボイスファイルです -> VoiceFileName:{0}, path: {1}",
                                                       std::string(voiceFileName), path));
    return clip;
}

std::shared_ptr<engine::AudioClip> SoundResource::LoadAudioClip(std::string_view filePath) {
    // A built-in clip hides a bundle asset of the same path. Without an asset manager the result
    // is null, as for a clip that isn't found.
    if (auto clip = engine::AudioClips::Load(filePath)) return clip;
    App::IAssetManager* assets = App::Binder::AssetManager();
    return assets ? assets->GetAssetFromBundle<engine::AudioClip>(filePath, false) : nullptr;
}

} // namespace AppPlayerView
