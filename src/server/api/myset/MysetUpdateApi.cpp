/*
 * Builds the update request from the user's Myset table while it is constructed, so rows changed
 * later do not alter it.
 */
#include "server/api/myset/MysetUpdateApi.h"

#include "gamedata/user/UserMyset.h"
#include "server/api/myset/MysetUpdateResponseParser.h"
#include "server/api/connector/RequestField.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

MysetUpdateApi::MysetUpdateApi() {
    GameLogic::UserData* user = UserTableImport::UserData();
    const GameLogic::UserMyset* mysets = user ? user->GetTable<GameLogic::UserMyset>() : nullptr;
    // Without user data or a Myset table the request still exists, only without these fields.
    if (!mysets) return;
    for (const auto& row : mysets->GetList()) {
        if (!row) continue;
        // With Mysets 1 and 2 held and only 2 marked, "Myset1" carries empty text and "Myset2" its
        // row's JSON. The mark itself is not cleared here.
        AddPostValue("Myset" + RequestField::FromInteger(row->MysetId),
                     row->NeedUpdate ? RequestField::FromRow(*row) : std::string());
    }
}

std::shared_ptr<ResponseParser> MysetUpdateApi::GetResponseParser() const {
    return std::make_shared<MysetUpdateResponseParser>();
}

} // namespace Api
