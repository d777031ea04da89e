#pragma once
#include "app/context/Context.h"
#include "engine/Ref.h"

namespace PlayerView {

class RoomView;
class ParticleEffectSystem;

// The dungeon view's part of a run until the full view context (with the HUD) exists: the
// view's event bus and room view, the persistent view and effect pools, and the particle-effect
// system, in the steps and frames the view context uses for them. Made by the run context
// between the logic and AI contexts.
class PresentationContext final : public App::Context {
public:
    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onCleanup() override;
    PlayerView::RoomView* RoomView() const;
    PlayerView::ParticleEffectSystem* ParticleEffectSystem() const;

private:
    engine::Ref<PlayerView::RoomView> m_roomView;
    engine::Ref<PlayerView::ParticleEffectSystem> m_particleEffectSystem;
};

} // namespace PlayerView
