#include "server/api/dungeon/DungeonSyncApiResponse.h"

#include "server/api/home/BadgeEvent.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

void DungeonSyncApiResponse::Import() {
    if (!Data) return;
    if (Data->User) UserTableImport::ImportList<GameLogic::UserMyset>(Data->User->Mysets);
    UserTableImport::ImportRow<GameLogic::UserBadge>(Data->Badge);
    UserTableImport::ImportRow<GameLogic::UserNotice>(Data->Notice);
    // The reply's own badge record, not the table's row.
    if (Data->Badge) BadgeEvent::Raise(*Data->Badge);
}

} // namespace Api
