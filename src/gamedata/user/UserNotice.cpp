/*
 * Decides whether today's notice list may open, from two stored preferences and one flag held in
 * memory. Closing the list sets the flag and stores the choice, and a reset clears both.
 */
#include "gamedata/user/UserNotice.h"

#include "app/storage/EncryptedPreferences.h"
#include "gamedata/AbstractUserImpl.h"

namespace GameLogic {

void UserNotice::ResetShowTodayNoticeFlg() {
    Qv::EncryptedPreferences::SetInt(DONT_SHOW_TODAY_NOTICE, 0);
    s_operatingTodayNoticeDontShow = false;
}

int32_t UserNoticeDefs::Data::GetDeviceLatestnoticeId() const {
    return Qv::EncryptedPreferences::GetInt(DEVICE_LATEST_NOTICE_ID, 0);
}

// With 5 stored and 7 on the server this is true; equal ids give false.
bool UserNoticeDefs::Data::IsTakenUpdate() const { return GetDeviceLatestnoticeId() < LatestNoticeId; }

void UserNoticeDefs::Data::UpdateDeviceLatestNoticeId() const {
    Qv::EncryptedPreferences::SetInt(DEVICE_LATEST_NOTICE_ID, LatestNoticeId);
}

void UserNoticeDefs::Data::UpdateTodayNoticeFlag(bool dontTodayView) const {
    UpdateDeviceLatestNoticeId();
    Qv::EncryptedPreferences::SetInt(DONT_SHOW_TODAY_NOTICE, dontTodayView ? 1 : 0);
    // Set whatever the player chose, so the list stays closed until the next reset even when the
    // stored choice is 0.
    UserNotice::s_operatingTodayNoticeDontShow = true;
}

bool UserNoticeDefs::Data::CanShowTodayNotice() const {
    if (Qv::EncryptedPreferences::GetInt(DONT_SHOW_TODAY_NOTICE, 0) == 0 &&
        !UserNotice::s_operatingTodayNoticeDontShow) {
        return true;
    }
    return IsTakenUpdate();
}

void UserNoticeDefs::Data::InitShowTodayNoticeFlg() const {
    UserNotice::ResetShowTodayNoticeFlg();
    // Marks the newest notice as seen, but with both flags cleared CanShowTodayNotice stays true
    // until the list is closed.
    UpdateDeviceLatestNoticeId();
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserNotice, GameLogic::UserNoticeDefs::Data, int32_t);
