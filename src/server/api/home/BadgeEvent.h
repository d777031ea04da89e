#pragma once
#include "gamedata/user/UserBadge.h"

namespace Api {

// The badge update that some replies raise after their import: the menu layer's UpdateBadge
// with a badge row. Nothing happens while the menu layer has no event bus.
class BadgeEvent {
public:
    static void Raise(const GameLogic::UserBadge::Data& badge);
    // Raises it with the account's badge row (key 0); nothing when the account has none.
    static void RaiseStored();
    // The account's badge row (key 0), or null when the table or the row is missing.
    static GameLogic::UserBadge::RowPtr StoredRow();
};

} // namespace Api
