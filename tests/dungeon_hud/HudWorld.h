/*
 * Brings up the dungeon view and its HUD on top of the simulation's test world, so that one object
 * drives both. The constructor prepares static configuration, object roots and a scripted pointer,
 * then steps the engine until the view context has initialised. A test then starts a floor, enters
 * action and spawns characters through bus events, and steps frames for the view to react. The
 * destructor clears the static bindings and pools, which would otherwise outlive the world.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/config/ConfigObjectPools.h"
#include "app/context/Binder.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/context/PlayerViewContext.h"
#include "dungeon_view/hud/pools/HudPools.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "engine/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "simulation/SimulationTestSupport.h"

namespace hud_test {

constexpr const char* kHeroKey = "Unit/model_tobble";
constexpr const char* kEnemyKey = "Enemy/model_enemy_goblin";
constexpr const char* kBossKey = "Boss/model_boss_goblin_chief";

// A run's logic (the simulation's test world) with the dungeon view and its HUD brought up by
// the view context under the run's roots, and an event system fed by a scripted pointer, so
// that tests press the HUD's buttons as a person does.
class HudWorld : public sim_test::SimWorld {
public:
    explicit HudWorld(bool allocatePools = true) {
        // Both lists are static, so each new world assigns them afresh instead of adding to them.
        App::ConfigObjectPools::PERSISTENT_CHARACTER_TEMPLATES = {{kHeroKey, 1}};
        App::ConfigObjectPools::PER_CHARACTER_TEMPLATES = {{kEnemyKey, 15}, {kBossKey, 2}};
        m_persistentRoot = engine::GameObject::Create("PersistentObjectRoot");
        m_dynamicRoot = engine::GameObject::Create("DynamicObjectRoot");
        engine::GameObject::DontDestroyOnLoad(m_persistentRoot);
        engine::GameObject::DontDestroyOnLoad(m_dynamicRoot);
        App::Binder::SetPersistentObjectRootTm(m_persistentRoot->transform());
        App::Binder::SetDynamicObjectRootTm(m_dynamicRoot->transform());
        PlayerView::PresentationRandom::Seed(7);
        engine.Ui().input().SetSource(input);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        context = engine::GameObject::Create("PlayerViewContext")->AddComponent<PlayerView::PlayerViewContext>();
        engine::RoutineHandle up = app->StartRoutine(context->initialize(allocatePools));
        // Stepping stops when the routine ends, and after 30 frames at the latest, so a bring-up
        // that hangs fails the check below instead of blocking the run.
        for (int i = 0; i < 30 && up.IsRunning(); ++i) {
            engine.Step(sim_test::kStep);
            ++bringUpFrames;
        }
        EXPECT_FALSE(up.IsRunning());
    }
    // This body runs before the base class is destroyed, so the engine still exists during the
    // cleanup.
    ~HudWorld() {
        if (context && !context->IsDestroyed()) context->cleanup();
        PlayerView::Binder::ClearAll();
        PlayerView::HudPools::Clear();
        App::Binder::SetPersistentObjectRootTm(nullptr);
        App::Binder::SetDynamicObjectRootTm(nullptr);
    }

    PlayerView::DungeonHud* hud() const { return context ? context->DungeonHud() : nullptr; }

    void StartFloor() {
        bus->GameplayLoadingStarted(dungeon.get());
        bus->GameplayStarted(dungeon.get());
    }
    // The state is stored before the event goes out, so a listener that asks the dungeon already
    // finds ACTION. The event names START_CEREMONY_STEP2 as the previous state, whatever the
    // dungeon was in.
    void EnterAction() {
        dungeon->SetCurrentGameplayState(GameLogic::GameplayState::ACTION);
        bus->GameplayStateChanged(GameLogic::GameplayState::START_CEREMONY_STEP2, GameLogic::GameplayState::ACTION);
    }
    // The key and the boss flag are set before the spawn events, so that listeners find them
    // complete. For a hero the player event comes first.
    Spawned SpawnWithView(engine::Vector3 at, const std::string& key, bool hero = false, bool boss = false) {
        Spawned s = Spawn(at, hero);
        s.parameter->resourceKey = key;
        s->SetResourceKey(key);
        s->SetIsBoss(boss);
        if (hero) bus->PlayerCharacterSpawned(s.get());
        bus->CharacterSpawned(s.get());
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(sim_test::kStep);
    }
    // A press and release at the widget's centre, through the event system.
    void Click(const engine::Component* widget) {
        engine.Ui().RunPass();
        auto* rect = widget->gameObject()->GetComponent<engine::RectTransform>();
        // A missing RectTransform ends this function only; the calling test carries on.
        ASSERT_NE(rect, nullptr);
        input->Click(rect->screenCenter());
        Frames(1);
    }

    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    PlayerView::PlayerViewContext* context = nullptr;
    int bringUpFrames = 0;

private:
    engine::GameObject* m_persistentRoot = nullptr;
    engine::GameObject* m_dynamicRoot = nullptr;
};

} // namespace hud_test
