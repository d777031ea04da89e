/*
 * Fixes the argument list of each menu layer event in one place, so that the bus interface, its
 * fields and the handlers agree on it. UserBadge is included in full because its nested Data type
 * cannot be declared ahead from outside the class.
 */
#pragma once
#include "app/context/MulticastEvent.h"
#include "gamedata/user/UserBadge.h"

namespace engine {
// Used only by reference in the aliases, so a declaration is enough.
class SwipeRecognizer;
class PanRecognizer;
class TapRecognizer;
} // namespace engine

namespace AppPlayerView {

class Menu;

// The handler types of the menu layer's events.
struct Events {
    using UpdateBadgeEvent = App::MulticastEvent<const GameLogic::UserBadge::Data&>;
    using MenuChangeStartedEvent = App::MulticastEvent<Menu*, Menu*>; // source, target
    using MenuChangedEvent = App::MulticastEvent<Menu*, Menu*>;       // source, target
    using MenuHideCompletedEvent = App::MulticastEvent<Menu*>;
    using MenuShowStartedEvent = App::MulticastEvent<Menu*>;
    using MenuShowCompletedEvent = App::MulticastEvent<Menu*>;
    using NavigateBackEvent = App::MulticastEvent<>;
    using GestureSwipeRecognizedEvent = App::MulticastEvent<engine::SwipeRecognizer&>;
    using GesturePanRecognizedEvent = App::MulticastEvent<engine::PanRecognizer&>;
    using GesturePanCompletedEvent = App::MulticastEvent<engine::PanRecognizer&>;
    using GestureTapRecognizedEvent = App::MulticastEvent<engine::TapRecognizer&>;
};

} // namespace AppPlayerView
