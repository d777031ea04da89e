#pragma once
#include <string>
#include <string_view>

namespace Qv {

// Every key of the encrypted preference store with its default at read. Keys with "{0}" take
// the member name of an enumeration value (equipment filter id, tutorial id), not its number.
struct PreferenceKeys {
    // Account identity (text).
    static constexpr std::string_view TORVA_USER_ID = "TORVA_USER_ID"; // default ""
    static constexpr std::string_view TORVA_UUID = "TORVA_UUID";       // default NewUuid()
    static constexpr std::string_view SERVER_ID = "SERVER_ID";         // default ""
    // Decimal seconds since 1970 of the last pause (text).
    static constexpr std::string_view TORVA_OFFLINE_TIME = "TORVA_OFFLINE_TIME"; // default ""
    static constexpr std::string_view DUNGEON_PLAYER_DEAD_FLAG = "DUNGEON_PLAYER_DEAD_FLAG";
    static constexpr bool DUNGEON_PLAYER_DEAD_FLAG_DEFAULT = false;
    static constexpr std::string_view AutoRecoveryMedicineFlag = "AutoRecoveryMedicineFlag";
    static constexpr bool AutoRecoveryMedicineFlagDefault = false;
    static constexpr std::string_view AutoRecoveryMedicineLimitRate = "AutoRecoveryMedicineLimitRate";
    static constexpr float AutoRecoveryMedicineLimitRateDefault = 0.5f;
    static constexpr std::string_view BgmVolumeKey = "BgmVolumeKey";
    static constexpr float BgmVolumeDefault = 0.2f;
    static constexpr std::string_view SeVolumeKey = "SeVolumeKey";
    static constexpr float SeVolumeDefault = 0.5f;
    static constexpr std::string_view VoiceVolumeKey = "VoiceVolumeKey";
    static constexpr float VoiceVolumeDefault = 0.5f;
    static constexpr std::string_view VoiceActorGroupIdKey = "VoiceActorGroupIdKey";
    static constexpr int VoiceActorGroupIdDefault = 2;
    static constexpr std::string_view EquipmentFilter_isEnable = "EquipmentFilter_isEnable_{0}";
    static constexpr bool EquipmentFilterIsEnableDefault = true;
    static constexpr std::string_view EquipmentSort_Type = "EquipmentSort_Type";
    static constexpr int EquipmentSortTypeDefault = 6; // created-at
    static constexpr std::string_view EquipmentSort_AscendingOrderFlag = "EquipmentSort_AscendingOrderFlag";
    static constexpr bool EquipmentSortAscendingOrderFlagDefault = false;
    static constexpr std::string_view DONT_SHOW_TODAY_NOTICE = "DONT_SHOW_TODAY_NOTICE";
    static constexpr int DONT_SHOW_TODAY_NOTICE_DEFAULT = 0;
    static constexpr std::string_view DEVICE_LATEST_NOTICE_ID = "DEVICE_LATEST_NOTICE_ID";
    static constexpr int DEVICE_LATEST_NOTICE_ID_DEFAULT = 0;
    static constexpr std::string_view KEY_PERMISSION_AGREEMENT = "KEY_PERMISSION_AGREEMENT";
    static constexpr bool KEY_PERMISSION_AGREEMENT_DEFAULT = false;
    static constexpr std::string_view TutorialSystem_isFinish = "TutorialSystem_isFinish_{0}";
    static constexpr bool TutorialSystemIsFinishDefault = false;
    static constexpr std::string_view IntroImageKey = "IntroImageKey";
    static constexpr bool IntroImageKeyDefault = true;

    // "EquipmentFilter_isEnable_" + the filter's member name.
    static std::string EquipmentFilterKey(std::string_view filterMemberName) {
        return "EquipmentFilter_isEnable_" + std::string(filterMemberName);
    }
    // "TutorialSystem_isFinish_" + the tutorial's member name.
    static std::string TutorialFinishKey(std::string_view tutorialMemberName) {
        return "TutorialSystem_isFinish_" + std::string(tutorialMemberName);
    }
    // The default of "TORVA_UUID": a new random identifier (36 characters, lower case),
    // made anew at every read while nothing is stored.
    static std::string NewUuid();
};

} // namespace Qv
