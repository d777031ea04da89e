#pragma once
#include <concepts>

#include "engine/Component.h"

namespace GameLogic {

// A service that is a scene component: the component (for its lifetime and destruction) and
// the same object seen through the service's interface (or class).
template <class I> struct ComponentService {
    engine::Component* component = nullptr;
    I* service = nullptr;

    template <class T>
    requires std::derived_from<T, engine::Component> && std::convertible_to<T*, I*>
    static ComponentService Of(T* c) { return {c, c}; }
};

} // namespace GameLogic
