#pragma once
#include <cstdint>
#include <functional>

#include "app/context/Context.h"
#include "engine/Ref.h"

namespace PlayerView {

class DungeonHud;
class ITransitionState;
class MarketingBuildController;
class ParticleEffectSystem;
class RoomView;
class SkitSystemStandIn;
class TransitionSystem;

// The dungeon view's layer context: one step per frame it fills the view's locator (event
// bus, room view, HUD, skits, the view and HUD pools, particle effects, the transition system).
// Made by the run context between the logic and AI contexts.
class PlayerViewContext final : public App::Context {
public:
    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onInitialize() override {}
    void onCleanup() override;

    // The run context's factory of this context; the presentation's generator is seeded from
    // the run's seed when the context is made.
    static std::function<App::Context*()> Factory(std::uint64_t runSeed);
    // The context of the run in progress, null between runs.
    static PlayerViewContext* Current();

    PlayerView::RoomView* RoomView() const;
    PlayerView::DungeonHud* DungeonHud() const;
    PlayerView::ParticleEffectSystem* ParticleEffectSystem() const;
    PlayerView::MarketingBuildController* MarketingBuildController() const;
    SkitSystemStandIn* SkitSystem() const;
    PlayerView::TransitionSystem* TransitionSystem() const;
    // The frames the bring-up took (12 with pools).
    int StepsRun() const { return m_steps; }

    // Tests of non-production builds; the build setting otherwise.
    static void SetProductionBuildForTests(bool production);

private:
    engine::Ref<PlayerView::RoomView> m_roomView;
    engine::Ref<PlayerView::DungeonHud> m_dungeonHud;
    engine::Ref<PlayerView::ParticleEffectSystem> m_particleEffectSystem;
    engine::Ref<PlayerView::MarketingBuildController> m_marketing;
    engine::Ref<SkitSystemStandIn> m_skitSystem;
    engine::Ref<PlayerView::TransitionSystem> m_transitionSystem;
    int m_steps = 0;
};

} // namespace PlayerView
