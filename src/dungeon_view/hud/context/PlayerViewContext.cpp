#include "dungeon_view/hud/context/PlayerViewContext.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/config/ConfigApp.h"
#include "app/config/ConfigObjectPools.h"
#include "app/config/Layers.h"
#include "app/context/Binder.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/EventBus.h"
#include "dungeon_view/PresentationRandom.h"
#include "foundation/scene/EngineUtils.h"
#include "dungeon_view/ViewTemplates.h"
#include "dungeon_view/effects/ParticleEffectSystem.h"
#include "dungeon_view/effects/PoolableParticleEffectSystemProvider.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/debug/MarketingBuildController.h"
#include "dungeon_view/hud/pools/BuffHudTimerProvider.h"
#include "dungeon_view/hud/pools/CombatTextProviderIngame.h"
#include "dungeon_view/hud/pools/HpIndicatorProvider.h"
#include "dungeon_view/hud/pools/HudPools.h"
#include "dungeon_view/hud/pools/HudTemplates.h"
#include "dungeon_view/hud/pools/ResourceGainImageProvider.h"
#include "dungeon_view/hud/pools/SkillHudButtonProvider.h"
#include "dungeon_view/hud/context/SkitSystemStandIn.h"
#include "dungeon_view/hud/screens/DungeonDeadMenus.h"
#include "dungeon_view/transition/TransitionSystem.h"
#include "dungeon_view/views/RoomView.h"
#include "dungeon_view/views/CharacterViewProvider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "ui/Binder.h"
#include "ui/IMenuSystem.h"

namespace PlayerView {

namespace {
// Three states: empty follows ConfigApp::ProductionBuild, while true or false overrides it. Being
// static, the value also applies to contexts created later.
std::optional<bool> s_productionOverride;
engine::Ref<PlayerViewContext> s_current;

// The provider P must be constructible from a path and a layer. Expansion method and final flag
// are fixed here, so the widget pools differ only in types, template, layer and capacity.
template <class T, class P> std::shared_ptr<ObjectPool<T>> MakePool(const char* path, int layer, int capacity) {
    return std::make_shared<ObjectPool<T>>(std::make_shared<P>(path, layer), capacity,
                                           ObjectPoolExpansionMethod::DOUBLE, true);
}
} // namespace

std::function<App::Context*()> PlayerViewContext::Factory(std::uint64_t runSeed) {
    // The seed is captured by value because the function may run long after Factory has returned.
    // Seeding comes before creation, so whatever the new context draws already follows this run's
    // seed; calling the function again starts from the same seed.
    return [runSeed]() -> App::Context* {
        PresentationRandom::Seed(runSeed);
        return EngineUtils::InstantiateSceneObjectWithComponent<PlayerViewContext>();
    };
}

// Filled when the body of mapBindings starts, not when the context is created.
PlayerViewContext* PlayerViewContext::Current() { return s_current.Get(); }
PlayerView::RoomView* PlayerViewContext::RoomView() const { return m_roomView.Get(); }
PlayerView::DungeonHud* PlayerViewContext::DungeonHud() const { return m_dungeonHud.Get(); }
PlayerView::ParticleEffectSystem* PlayerViewContext::ParticleEffectSystem() const {
    return m_particleEffectSystem.Get();
}
PlayerView::MarketingBuildController* PlayerViewContext::MarketingBuildController() const { return m_marketing.Get(); }
SkitSystemStandIn* PlayerViewContext::SkitSystem() const { return m_skitSystem.Get(); }
PlayerView::TransitionSystem* PlayerViewContext::TransitionSystem() const { return m_transitionSystem.Get(); }
void PlayerViewContext::SetProductionBuildForTests(bool production) { s_productionOverride = production; }

// m_steps rises once per step: 12 times with the pools, 5 without them, and 2 when the HUD cannot
// be created.
engine::Routine PlayerViewContext::mapBindings(bool allocatePersistentObjectPools) {
    s_current = this;
    // Registration has to precede the steps, because the HUD and the widget pools look their
    // templates up by the paths registered here.
    ViewTemplates::RegisterAll();
    HudTemplates::Register();
    AppPlayerView::DungeonDeadMenus::RegisterAll();

    // 0: the view's bus, the marketing controller outside production, the room view.
    ++m_steps;
    // The bus comes before the objects of the view, so those created from here on find this run's
    // bus rather than an earlier one.
    Binder::SetEventBus(std::make_shared<EventBus>());
    // With ProductionBuild true and no override the controller is skipped and its accessor has
    // nothing to return; an override of false creates it all the same.
    if (!s_productionOverride.value_or(App::ConfigApp::ProductionBuild))
        m_marketing = createPersistentSceneObject<PlayerView::MarketingBuildController>(Tm());
    // Inside a member function plain RoomView means the accessor, hence the PlayerView:: prefix on
    // the type.
    PlayerView::RoomView* room = PlayerView::RoomView::Instantiate(Tm());
    m_roomView = room;
    Binder::SetRoomView(room);
    co_await engine::NextFrame{};

    // 1: the HUD. Without its template the view cannot run: the bring-up ends here.
    ++m_steps;
    engine::GameObject* hudObject = engine::Templates::Instantiate(HudTemplates::DungeonHud);
    // A missing template and a template without the DungeonHud component both end up as null here
    // and take the same error path.
    PlayerView::DungeonHud* hud = hudObject ? hudObject->GetComponent<PlayerView::DungeonHud>() : nullptr;
    if (!hud) {
        engine::Log::Error(std::string("Cannot instantiate resource at path: '") + HudTemplates::DungeonHud + "'.");
        // The room view and the bus stay registered, but no pool, effect system or transition
        // system follows.
        co_return;
    }
    hudObject->transform()->SetParent(Tm(), false);
    // The position is set after the parent, so that the change of parent cannot shift it.
    hudObject->transform()->SetPosition({1000, 1000, 0});
    m_dungeonHud = hud;
    Binder::SetDungeonHud(hud);
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    // Without a menu system the HUD is initialised with a null camera, so Initialize has to accept
    // one.
    hud->Initialize(menus ? menus->MenuCamera() : nullptr);
    // Activation comes last, so whatever it sets off finds the HUD initialised and already in
    // Binder.
    hudObject->SetActive(true);
    co_await engine::NextFrame{};

    // 2: the skit system's place, under the HUD's skit panel.
    ++m_steps;
    m_skitSystem = createPersistentSceneObject<SkitSystemStandIn>(Tm());
    m_skitSystem->Setup(hud->SkitPanel ? hud->SkitPanel->transform() : nullptr);
    co_await engine::NextFrame{};

    if (allocatePersistentObjectPools) {
        // 3 and 4: the persistent character views and effects.
        ++m_steps;
        CharacterViewPool::CapacityTable characters;
        for (const auto& [key, count] : App::ConfigObjectPools::PERSISTENT_CHARACTER_TEMPLATES)
            characters.emplace_back(key, count);
        // Sorting makes the order in the table independent of the order in which the configuration
        // lists its entries.
        std::sort(characters.begin(), characters.end());
        auto characterPool = std::make_shared<CharacterViewPool>(
            std::make_shared<CharacterViewProvider>(App::Layers::CHARACTER_VIEWS,
                                                    App::Binder::PersistentObjectRootTm()),
            1, std::move(characters), ObjectPoolExpansionMethod::DOUBLE, true);
        Binder::SetPersistentCharacterViewPool(characterPool);
        // This list shares ownership, so the pool lives at least as long as its entry here.
        m_persistentObjectPools.push_back(characterPool);
        co_await engine::NextFrame{};

        ++m_steps;
        ParticleEffectPool::CapacityTable effects;
        for (const auto& [type, count] : App::ConfigObjectPools::PERSISTENT_PARTICLE_EFFECTS)
            effects.emplace_back(static_cast<ParticleEffectType>(type), count);
        std::sort(effects.begin(), effects.end());
        auto effectPool = std::make_shared<ParticleEffectPool>(
            std::make_shared<PoolableParticleEffectSystemProvider>(App::Binder::PersistentObjectRootTm()), 1,
            std::move(effects), ObjectPoolExpansionMethod::DOUBLE, true);
        Binder::SetPersistentParticleEffectPool(effectPool);
        m_persistentObjectPools.push_back(effectPool);
        co_await engine::NextFrame{};

        // 5 to 9: the HUD's widget pools.
        ++m_steps;
        // The widget pools are plain shared variables in HudPools, so each assignment replaces the
        // pool of an earlier bring-up. Their capacities are 4, 8, 24, 25 and 64, which makes 125
        // in all.
        HudPools::SkillHudButtonPool =
            MakePool<SkillHudButton, SkillHudButtonProvider>(HudTemplates::SkillHudButton, App::Layers::DEFAULT, 4);
        m_persistentObjectPools.push_back(HudPools::SkillHudButtonPool);
        co_await engine::NextFrame{};
        ++m_steps;
        // The only widget pool on the UI layer; the other four use DEFAULT.
        HudPools::BuffHudTimerPool =
            MakePool<BuffHudTimer, BuffHudTimerProvider>(HudTemplates::BuffHudTimer, App::Layers::UI, 8);
        m_persistentObjectPools.push_back(HudPools::BuffHudTimerPool);
        co_await engine::NextFrame{};
        ++m_steps;
        HudPools::CombatTextPoolIngame = MakePool<CombatTextIngame, CombatTextProviderIngame>(
            HudTemplates::CombatTextIngame, App::Layers::DEFAULT, 24);
        m_persistentObjectPools.push_back(HudPools::CombatTextPoolIngame);
        co_await engine::NextFrame{};
        ++m_steps;
        HudPools::HpIndicatorPool =
            MakePool<HpIndicator, HpIndicatorProvider>(HudTemplates::HpIndicator, App::Layers::DEFAULT, 25);
        m_persistentObjectPools.push_back(HudPools::HpIndicatorPool);
        co_await engine::NextFrame{};
        ++m_steps;
        HudPools::ResourceGainImagePool = MakePool<ResourceGainImage, ResourceGainImageProvider>(
            HudTemplates::ResourceGainImage, App::Layers::DEFAULT, 64);
        m_persistentObjectPools.push_back(HudPools::ResourceGainImagePool);
        co_await engine::NextFrame{};
    }

    // 10: the particle-effect system (in the frame of step 3 without pools).
    ++m_steps;
    // Created after step 4, so when pools are allocated the persistent effect pool is already in
    // Binder.
    PlayerView::ParticleEffectSystem* effects = createPersistentSceneObject<PlayerView::ParticleEffectSystem>(Tm());
    m_particleEffectSystem = effects;
    Binder::SetParticleEffectSystem(effects);
    co_await engine::NextFrame{};

    // 11: the transition system, listening before the run's first event.
    ++m_steps;
    PlayerView::TransitionSystem* transitions = createPersistentSceneObject<PlayerView::TransitionSystem>(Tm());
    m_transitionSystem = transitions;
    Binder::SetTransitionSystem(transitions);
    engine::Ref<PlayerView::TransitionSystem> held = transitions;
    // The lambda holds its own Ref, because the coroutine's locals are gone once it finishes, and
    // asks it afresh on each call. DungeonHud needs no prefix here, since a name before :: is
    // looked up among types and namespaces only.
    DungeonHud::SetTransitionState([held]() -> const ITransitionState* { return held.Get(); });
    // The closing wait means the routine finishes a frame after the transition system was created.
    co_await engine::NextFrame{};
}

void PlayerViewContext::onCleanup() {
    Binder::SetRoomView(nullptr);
    Binder::SetDungeonHud(nullptr);
    Binder::SetParticleEffectSystem(nullptr);
    Binder::SetTransitionSystem(nullptr);
    // A null argument empties the function, which also drops the Ref captured in mapBindings.
    DungeonHud::SetTransitionState(nullptr);
    // If a newer context has already made itself current, its entry must survive the cleanup of
    // this one.
    if (s_current.Get() == this) s_current = nullptr;
}

} // namespace PlayerView
