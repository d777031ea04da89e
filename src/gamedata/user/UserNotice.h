#pragma once
#include <cstdint>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The newest notice on the server (one row), and whether today's notice list may open by itself.
struct UserNoticeDefs {
    // Preference keys, stored as integers.
    static constexpr std::string_view DONT_SHOW_TODAY_NOTICE = "DONT_SHOW_TODAY_NOTICE";
    static constexpr std::string_view DEVICE_LATEST_NOTICE_ID = "DEVICE_LATEST_NOTICE_ID";

    struct Data {
        int32_t LatestNoticeId = 0;

        int32_t GetPrimaryKey() const { return 0; }

        // The newest notice seen on this device; 0 when none is stored.
        int32_t GetDeviceLatestnoticeId() const;
        int32_t GetServerLatestnoticeId() const { return LatestNoticeId; }
        // The server has a notice newer than the device has seen.
        bool IsTakenUpdate() const;
        void UpdateDeviceLatestNoticeId() const;
        // Closing today's list: remembers the newest notice and the player's choice.
        void UpdateTodayNoticeFlag(bool dontTodayView) const;
        // True unless the player chose not to see the list again today (or closed it since the
        // last login); a newer notice opens it anyway.
        bool CanShowTodayNotice() const;
        // Opening today's list.
        void InitShowTodayNoticeFlg() const;
    };
};

BOOST_DESCRIBE_STRUCT(UserNoticeDefs::Data, (), (LatestNoticeId))

class UserNotice final : public UserNoticeDefs, public AbstractUser<UserNotice, UserNoticeDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserNotice";
    static constexpr bool SINGLE_ROW = true;

    // At each login: the list may open by itself again.
    static void ResetShowTodayNoticeFlg();

    // The player closed today's list since the last login.
    static inline bool s_operatingTodayNoticeDontShow = false;
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserNotice, GameLogic::UserNoticeDefs::Data, int32_t);
