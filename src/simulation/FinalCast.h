#pragma once
#include <type_traits>
#include <typeinfo>

namespace GameLogic {

// The object as the final class, or null. For a final class the exact type test is the whole
// cast, without a dynamic cast's walk of the class hierarchy: these run for every character on
// every frame or step.
template <class Final, class Base> Final* AsFinal(Base* object) {
    static_assert(std::is_final_v<Final>);
    return object && typeid(*object) == typeid(Final) ? static_cast<Final*>(object) : nullptr;
}

} // namespace GameLogic
