#include "server/api/account/LoginApiResponse.h"

#include "gamedata/user/UserNotice.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

void LoginApiResponse::Import() {
    if (!Data) return;
    if (Data->User) UserTableImport::ImportList<GameLogic::UserPresent>(Data->User->Presents);
    // A new day's bonus means a new day's notices, even after "don't show today".
    if (Data->LoginBonus && !Data->LoginBonus->empty()) GameLogic::UserNotice::ResetShowTodayNoticeFlg();
}

} // namespace Api
