#pragma once
#include <functional>

#include "engine/Math.h"

namespace PlayerView {

namespace Events {
// A flight of resource sprites to the HUD starts at this screen point (pixels).
using FlyToHudStarted = std::function<void(engine::Vector2 sourceScreenPos)>;
} // namespace Events

// The dungeon view's own small event bus.
class IEventBus {
public:
    virtual ~IEventBus() = default;
    // Returns an id for unsubscribing.
    virtual int SubscribeOnFlyToHudStarted(Events::FlyToHudStarted handler) = 0;
    virtual void UnsubscribeOnFlyToHudStarted(int id) = 0;
    virtual void FlyToHudStarted(engine::Vector2 sourceScreenPos) = 0;
};

} // namespace PlayerView
