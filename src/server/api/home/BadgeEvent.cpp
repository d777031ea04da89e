/*
 * Fetches the account's badge row from the game data and passes it to the menu layer's event bus.
 */
#include "server/api/home/BadgeEvent.h"

#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "ui/Binder.h"

namespace Api {

void BadgeEvent::Raise(const GameLogic::UserBadge::Data& badge) {
    if (AppPlayerView::IEventBus* bus = AppPlayerView::Binder::EventBus()) bus->UpdateBadge(badge);
}

GameLogic::UserBadge::RowPtr BadgeEvent::StoredRow() {
    // Missing user data, a missing table and a missing row all end in null, so callers need just
    // one check.
    GameLogic::UserData* data = GameLogic::Binder::UserData();
    GameLogic::UserBadge* table = data ? data->GetTable<GameLogic::UserBadge>() : nullptr;
    return table ? table->GetData(0) : nullptr;
}

void BadgeEvent::RaiseStored() {
    // A missing row is logged here, whereas a missing event bus passes silently in Raise.
    if (auto row = StoredRow())
        Raise(*row);
    else
        engine::Log::Warning("badge update skipped: the account holds no badge row");
}

} // namespace Api
