#pragma once
#include "app/context/MulticastEvent.h"
#include "gamedata/user/UserBadge.h"

namespace AppPlayerView {

// The handler types of the menu layer's events.
struct Events {
    using UpdateBadgeEvent = App::MulticastEvent<const GameLogic::UserBadge::Data&>;
    using NavigateBackEvent = App::MulticastEvent<>;
};

} // namespace AppPlayerView
