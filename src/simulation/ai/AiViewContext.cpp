/*
 * Creates the behaviour system for a run, publishes it in the locator and then waits a frame;
 * cleanup undoes this.
 */
#include "simulation/ai/AiViewContext.h"

#include "simulation/ai/AiBehaviourSystem.h"
#include "simulation/ai/Binder.h"

namespace AiView {

AiBehaviourSystem* AiViewContext::BehaviourSystem() const { return m_aiBehaviourSystem.Get(); }

engine::Routine AiViewContext::mapBindings(bool) {
    AiBehaviourSystem* system = createPersistentSceneObject<AiBehaviourSystem>(Tm());
    m_aiBehaviourSystem = engine::Ref<AiBehaviourSystem>(system);
    Binder::SetAiBehaviourSystem(system);
    co_await engine::NextFrame{};
}

// The locator is emptied before the object is destroyed, so nobody can fetch a dying system from
// it.
void AiViewContext::onCleanup() {
    Binder::SetAiBehaviourSystem(nullptr);
    destroyPersistentSceneObject(m_aiBehaviourSystem.Get());
    m_aiBehaviourSystem.Reset();
}

} // namespace AiView
