/*
 * Brings up the view side of a run and takes it down again. Factory seeds the presentation's
 * generator and makes the context; mapBindings publishes the event bus, room view, optional pools
 * and effect system through this namespace's Binder; onCleanup empties those slots, except the
 * event bus, before it destroys the scene objects. The pools' providers are given App::Binder's
 * persistent root, while the room view and effect system are made with this context's transform.
 */
#include "dungeon_view/PresentationContext.h"

#include <memory>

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
#include "dungeon_view/views/RoomView.h"
#include "dungeon_view/views/CharacterViewProvider.h"
#include "dungeon_view/views/DungeonBoostViewProvider.h"

namespace PlayerView {

// The type is written with its namespace because the method of the same name hides it inside the
// class.
PlayerView::RoomView* PresentationContext::RoomView() const { return m_roomView.Get(); }
PlayerView::ParticleEffectSystem* PresentationContext::ParticleEffectSystem() const {
    return m_particleEffectSystem.Get();
}

std::function<App::Context*()> PresentationContext::Factory(std::uint64_t runSeed) {
    return [runSeed]() -> App::Context* {
        // Seeding waits until the factory is called and comes before the component exists, so
        // nothing the context draws uses an earlier run's stream.
        PresentationRandom::Seed(runSeed);
        return EngineUtils::InstantiateSceneObjectWithComponent<PresentationContext>();
    };
}

// Everything comes up in the context's first step, without a frame of its own: the seeded run
// keeps its clock, and so its kills, drops and floor times, with the view attached.
engine::Routine PresentationContext::mapBindings(bool allocatePersistentObjectPools) {
    ViewTemplates::RegisterAll();
    Binder::SetEventBus(std::make_shared<EventBus>());
    PlayerView::RoomView* room = PlayerView::RoomView::Instantiate(Tm());
    m_roomView = room;
    Binder::SetRoomView(room);
    // Without the flag the Binder's pool slots are left as they are.
    if (allocatePersistentObjectPools) {
        CharacterViewPool::CapacityTable characters;
        for (const auto& [key, count] : App::ConfigObjectPools::PERSISTENT_CHARACTER_TEMPLATES)
            characters.emplace_back(key, count);
        auto characterPool = std::make_shared<CharacterViewPool>(
            std::make_shared<CharacterViewProvider>(App::Layers::CHARACTER_VIEWS,
                                                    App::Binder::PersistentObjectRootTm()),
            1, std::move(characters), ObjectPoolExpansionMethod::DOUBLE, true);
        Binder::SetPersistentCharacterViewPool(characterPool);
        m_persistentObjectPools.push_back(characterPool);
        ParticleEffectPool::CapacityTable effects;
        for (const auto& [type, count] : App::ConfigObjectPools::PERSISTENT_PARTICLE_EFFECTS)
            effects.emplace_back(static_cast<ParticleEffectType>(type), count);
        // The sort makes the order given to the pool independent of the config table's own order.
        std::sort(effects.begin(), effects.end());
        auto effectPool = std::make_shared<ParticleEffectPool>(
            std::make_shared<PoolableParticleEffectSystemProvider>(App::Binder::PersistentObjectRootTm()), 1,
            std::move(effects), ObjectPoolExpansionMethod::DOUBLE, true);
        Binder::SetPersistentParticleEffectPool(effectPool);
        m_persistentObjectPools.push_back(effectPool);
    }
    PlayerView::ParticleEffectSystem* effects = createPersistentSceneObject<PlayerView::ParticleEffectSystem>(Tm());
    m_particleEffectSystem = effects;
    Binder::SetParticleEffectSystem(effects);
    co_return;
}

void PresentationContext::onCleanup() {
    // The slots are emptied before the objects are destroyed, so a lookup through Binder during
    // teardown does not reach an object on its way out.
    Binder::SetRoomView(nullptr);
    Binder::SetParticleEffectSystem(nullptr);
    Binder::SetPersistentCharacterViewPool(nullptr);
    Binder::SetPersistentParticleEffectPool(nullptr);
    destroyPersistentSceneObject(m_particleEffectSystem.Get());
    if (PlayerView::RoomView* room = m_roomView.Get()) engine::GameObject::Destroy(room->gameObject());
    // The refs are reset last because the lines above still read the objects through them.
    m_particleEffectSystem.Reset();
    m_roomView.Reset();
}

} // namespace PlayerView
