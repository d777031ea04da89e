#pragma once
#include <optional>

#include "engine/Math.h"
#include "gamedata/master/skills/SkillType.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/records/RunTypes.h"
#include "gameplay/records/StatusAilmentType.h"
#include "gameplay/events/EventHandler.h"
#include "gameplay/events/EventList.h"

namespace GameLogic {

// The handler type of an event's parameter list: HandlerOf<void(int errorCode)> is
// EventHandler<int>.
template <class Signature> struct HandlerOf;
template <class... Args> struct HandlerOf<void(Args...)> { using type = EventHandler<Args...>; };

// The handler types of the logic events, one per event under the event's name (the level-up
// event's is CharacterLeveledUp), from the one list of events. Point arguments are world
// positions.
class Events {
public:
#define GAMELOGIC_EVENT_HANDLER(Name, Handler, Parameters, Arguments) using Handler = HandlerOf<void Parameters>::type;
    GAMELOGIC_EVENTS(GAMELOGIC_EVENT_HANDLER, GAMELOGIC_EVENT_HANDLER, GAMELOGIC_EVENT_HANDLER)
#undef GAMELOGIC_EVENT_HANDLER
};

} // namespace GameLogic
