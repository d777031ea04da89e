#pragma once
#include "app/context/Context.h"
#include "engine/Ref.h"

namespace AiView {

class AiBehaviourSystem;

// The AI layer's context of one dungeon run, made after the logic and dungeon-view contexts:
// it brings up the behaviour system and registers it in the AI locator.
class AiViewContext final : public App::Context {
public:
    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onCleanup() override;

    AiBehaviourSystem* BehaviourSystem() const;

private:
    engine::Ref<AiBehaviourSystem> m_aiBehaviourSystem;
};

} // namespace AiView
