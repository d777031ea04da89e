#pragma once
#include <cstdint>

namespace AppPlayerView {

// The sound table's entries as the layers below the menus name them; the sound resource itself
// (paths and clip loading) belongs to the sound system.
class ISoundResource {
public:
    // The sound effects, by table entry.
    enum class SE : int32_t {
        NONE = 0,
        No_4_Achieve = 1,
        No_5_Encounter = 2,
        No_6_AreaNext = 3,
        No_7_Win = 4,
        No_8_Defeat = 5,
        No_9_Fall = 6,
        No_10_Revival = 7,
        No_11_Heal = 8,
        No_12_Ok = 9,
        No_13_Cancel = 10,
        No_14_ModalClose = 11,
        No_15_Error = 12,
        No_16_OpenMenu = 13,
        No_17_Slide = 14,
        No_18_Switch = 15,
        No_19_Equip = 16,
        No_20_SkillRelease = 17,
        No_21_SkillReinforce = 18,
        No_22_TreasureDrop = 19,
        No_23_TreasureOpen = 20,
        No_24_CoinGet = 21,
        No_25_GachaOpen = 22,
        No_26_GachaOrb = 23,
        No_27_GachaAppear = 24,
        No_28_GachaSkip = 25,
        No_29_Knob = 26,
        No_30_Stamp = 27,
        No_31_UnitReinforce = 28,
        No_32_EquipmentReinforce = 29,
        No_33_Step = 30,
        No_34_Slash_1 = 31,
        No_35_Slash_2 = 32,
        No_36_Slash_3 = 33,
        No_37_Blow_1 = 34,
        No_38_Blow_2 = 35,
        No_39_Blow_3 = 36,
        No_40_Skill_1 = 37,
        No_41_Skill_2 = 38,
        No_42_Skill_3 = 39,
        No_43_Skill_4 = 40,
        No_44_Skill_5 = 41,
    };

    // The music tracks.
    enum class BGM : int32_t {
        Title = 0,
        Home = 1,
        QuestSelect = 2,
        // A format filled with a dungeon floor band's music id.
        Battle = 3,
    };

    // The situations a voice is picked for (the Condition column of the voice-condition master).
    enum class VoiceCondition : int32_t {
        TitleStart = 1,
        HomeCharacterTap = 2,
        GachaNormal = 3,
        GachaRare = 4,
        QuestStart = 5,
        Attack = 6,
        Skill = 7,
        Dead = 8,
        Revive = 9,
    };

protected:
    ~ISoundResource() = default;
};

} // namespace AppPlayerView
