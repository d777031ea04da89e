/*
 * Builds a dungeon view on top of the simulation's test world, so a test can raise logic events
 * and look at the views that result. The constructor fills the pool tables, makes the two root
 * objects and steps the engine until the presentation context is up. A test then calls StartFloor,
 * spawns characters with SpawnView and advances time with Frames. The destructor takes the view
 * down before the base class takes down the logic it watches.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/config/ConfigObjectPools.h"
#include "app/context/Binder.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/PresentationContext.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/ViewTemplates.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/effects/ParticleEffectSystem.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/GameObject.h"
#include "simulation/SimulationTestSupport.h"

namespace view_test {

constexpr const char* kHeroKey = "Unit/model_tobble";
constexpr const char* kEnemyKey = "Enemy/model_enemy_goblin";
constexpr const char* kBossKey = "Boss/model_boss_goblin_chief";

// A run's logic (the simulation's test world) with the dungeon view brought up under the run's
// roots, as the run context does it: the logic first, then the view.
class ViewWorld : public sim_test::SimWorld {
public:
    ViewWorld() {
        // Both tables are overwritten for each world, before the context starts, so no test
        // inherits another's entries.
        App::ConfigObjectPools::PERSISTENT_CHARACTER_TEMPLATES = {{kHeroKey, 1}};
        App::ConfigObjectPools::PER_CHARACTER_TEMPLATES = {{kEnemyKey, 15}, {kBossKey, 2}};
        m_persistentRoot = engine::GameObject::Create("PersistentObjectRoot");
        m_dynamicRoot = engine::GameObject::Create("DynamicObjectRoot");
        // Without this, loading a room scene would destroy the roots and the pooled objects under
        // them.
        engine::GameObject::DontDestroyOnLoad(m_persistentRoot);
        engine::GameObject::DontDestroyOnLoad(m_dynamicRoot);
        App::Binder::SetPersistentObjectRootTm(m_persistentRoot->transform());
        App::Binder::SetDynamicObjectRootTm(m_dynamicRoot->transform());
        // A fixed seed makes the view's random draws the same in each run.
        PlayerView::PresentationRandom::Seed(7);
        context = engine::GameObject::Create("PresentationContext")->AddComponent<PlayerView::PresentationContext>();
        engine::RoutineHandle up = app->StartRoutine(context->initialize(true));
        // The start-up is a routine that moves on only as the engine steps; 30 steps bound the
        // wait. A constructor cannot use ASSERT, so a failed start is recorded and the test goes
        // on.
        for (int i = 0; i < 30 && up.IsRunning(); ++i) engine.Step(sim_test::kStep);
        EXPECT_FALSE(up.IsRunning());
    }
    ~ViewWorld() {
        // A scene load may already have destroyed the context, hence the second check.
        if (context && !context->IsDestroyed()) context->cleanup();
        PlayerView::Binder::ClearAll();
        App::Binder::SetPersistentObjectRootTm(nullptr);
        App::Binder::SetDynamicObjectRootTm(nullptr);
    }

    PlayerView::RoomView* roomView() const { return PlayerView::RoomView::Current(); }
    PlayerView::RoomCamera* camera() const { return roomView()->RoomCamera(); }
    PlayerView::ParticleEffectSystem* effects() const { return PlayerView::Binder::ParticleEffectSystem(); }

    // A floor starts: the per-floor pools, then the start ceremony's state.
    void StartFloor() {
        bus->GameplayLoadingStarted(dungeon.get());
        bus->GameplayStarted(dungeon.get());
        // The dungeon's state is set before the event, so a listener that asks the dungeon sees
        // the same state the event names.
        dungeon->SetCurrentGameplayState(GameLogic::GameplayState::START_CEREMONY_STEP1);
        bus->GameplayStateChanged(GameLogic::GameplayState::UNDETERMINED,
                                  GameLogic::GameplayState::START_CEREMONY_STEP1);
    }
    void EnterAction() {
        dungeon->SetCurrentGameplayState(GameLogic::GameplayState::ACTION);
        bus->GameplayStateChanged(GameLogic::GameplayState::START_CEREMONY_STEP2, GameLogic::GameplayState::ACTION);
    }

    // A character of the key, spawned as the logic raises it.
    Spawned SpawnView(engine::Vector3 at, const std::string& key, bool hero = false, bool boss = false) {
        Spawned s = Spawn(at, hero);
        // Key and boss flag are set before the spawn event, since the view made in answer to it
        // takes its template and final scale from them.
        s.parameter->resourceKey = key;
        s->SetResourceKey(key);
        s->SetIsBoss(boss);
        bus->CharacterSpawned(s.get());
        return s;
    }
    // Gives null for a character that has no view, or whose pre-destroy event has been raised.
    PlayerView::CharacterView* ViewOf(const GameLogic::ICharacterInstance* c) const {
        return roomView()->getCharacterViewForCharacter(c);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(sim_test::kStep);
    }

    PlayerView::PresentationContext* context = nullptr;

private:
    engine::GameObject* m_persistentRoot = nullptr;
    engine::GameObject* m_dynamicRoot = nullptr;
};

} // namespace view_test
