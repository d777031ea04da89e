#pragma once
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

// The dungeon view's layer context: one step per frame it fills the view's locator (event
// bus, room view, HUD, skits, the view and HUD pools, particle effects, transitions). Made by
// the run context between the logic and AI contexts.
class PlayerViewContext final : public App::Context {
public:
    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onInitialize() override {}
    void onCleanup() override;

    // The context of the run in progress, null between runs.
    static PlayerViewContext* Current();

    PlayerView::RoomView* RoomView() const;
    PlayerView::DungeonHud* DungeonHud() const;
    PlayerView::ParticleEffectSystem* ParticleEffectSystem() const;
    PlayerView::MarketingBuildController* MarketingBuildController() const;
    SkitSystemStandIn* SkitSystem() const;
    // The frames the bring-up took (12 with pools).
    int StepsRun() const { return m_steps; }

    // Until the transition system exists, its stand-in (the headless driver's transition
    // queue) is registered in the last step through this source.
    static void SetTransitionStandIn(std::function<const ITransitionState*()> source);
    // Tests of non-production builds; the build setting otherwise.
    static void SetProductionBuildForTests(bool production);

private:
    engine::Ref<PlayerView::RoomView> m_roomView;
    engine::Ref<PlayerView::DungeonHud> m_dungeonHud;
    engine::Ref<PlayerView::ParticleEffectSystem> m_particleEffectSystem;
    engine::Ref<PlayerView::MarketingBuildController> m_marketing;
    engine::Ref<SkitSystemStandIn> m_skitSystem;
    int m_steps = 0;
};

} // namespace PlayerView
