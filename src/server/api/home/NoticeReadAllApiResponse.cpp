/*
 * Clears the notice flag on the stored badge row, then announces the row to the menu.
 */
#include "server/api/home/NoticeReadAllApiResponse.h"

#include "engine/Log.h"
#include "server/api/home/BadgeEvent.h"

namespace Api {

void NoticeReadAllApiResponse::Import() {
    auto badge = BadgeEvent::StoredRow();
    if (!badge) {
        engine::Log::Warning("Notice/ReadAll: the account holds no badge row to clear");
        return;
    }
    // Cleared before Raise, so that the menu is given the new state.
    badge->IsShowNoticeBadge = false;
    BadgeEvent::Raise(*badge);
}

} // namespace Api
