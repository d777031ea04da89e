#pragma once
#include <utility>

#include "gameplay/ComponentSlot.h"
#include "simulation/ai/IAiBehaviourSystem.h"

namespace AiView {

// The AI layer's service locator, filled by the AI context of each run.
class Binder {
public:
    static IAiBehaviourSystem* AiBehaviourSystem() { return s_aiBehaviourSystem.Get(); }
    template <class T> static void SetAiBehaviourSystem(T&& v) { s_aiBehaviourSystem.Set(std::forward<T>(v)); }

    static void ClearAll() { s_aiBehaviourSystem.Clear(); }

private:
    static inline GameLogic::ComponentSlot<IAiBehaviourSystem> s_aiBehaviourSystem;
};

} // namespace AiView
