#pragma once
#include <cstdint>
#include <functional>

#include "app/context/Context.h"
#include "engine/Ref.h"

namespace PlayerView {

class RoomView;
class ParticleEffectSystem;

// The dungeon view's part of a run until the full view context (with the HUD) exists: the
// view's event bus and room view, the persistent view and effect pools, and the particle-effect
// system, in the order the view context makes them. Made by the run context between the logic
// and AI contexts.
class PresentationContext final : public App::Context {
public:
    // The run context's factory of this context; the presentation's generator is seeded from
    // the run's seed when the context is made.
    static std::function<App::Context*()> Factory(std::uint64_t runSeed);
    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onCleanup() override;
    PlayerView::RoomView* RoomView() const;
    PlayerView::ParticleEffectSystem* ParticleEffectSystem() const;

private:
    engine::Ref<PlayerView::RoomView> m_roomView;
    engine::Ref<PlayerView::ParticleEffectSystem> m_particleEffectSystem;
};

} // namespace PlayerView
