#pragma once
#include <memory>
#include <string>
#include <utility>

#include "app/context/ServiceSlot.h"
#include "dungeon_view/IDungeonHud.h"
#include "dungeon_view/IEventBus.h"
#include "dungeon_view/IRoomView.h"
#include "dungeon_view/ITransitionSystem.h"
#include "dungeon_view/camera/IMarketingBuildController.h"

template <class T, class V> class TypedObjectPool;

namespace PlayerView {

class CharacterView;
class ParticleEffectSystem;
class PoolableParticleEffectSystem;
enum class ParticleEffectType : int32_t;

using CharacterViewPool = TypedObjectPool<CharacterView, std::string>;
using ParticleEffectPool = TypedObjectPool<PoolableParticleEffectSystem, ParticleEffectType>;

// The dungeon view's locator, read by the layers below through its interfaces. The run's entries
// are filled when the view's context comes up and emptied with ClearRun when the run ends, so
// nothing of one run is reached from the next. A slot holding a scene component reads as empty
// once the component is destroyed.
class Binder {
public:
    static IDungeonHud* DungeonHud() { return s_dungeonHud.Get(); }
    template <class T> static void SetDungeonHud(T&& v) { s_dungeonHud.Set(std::forward<T>(v)); }

    static IRoomView* RoomView() { return s_roomView.Get(); }
    template <class T> static void SetRoomView(T&& v) { s_roomView.Set(std::forward<T>(v)); }

    // Only in builds that are not production builds; like the bus, it stays until the next run
    // replaces it (reading as gone once its object is destroyed with the run).
    static IMarketingBuildController* MarketingBuildController() { return s_marketingBuildController.Get(); }
    template <class T> static void SetMarketingBuildController(T&& v) {
        s_marketingBuildController.Set(std::forward<T>(v));
    }

    static IEventBus* EventBus() { return s_eventBus.Get(); }
    template <class T> static void SetEventBus(T&& v) { s_eventBus.Set(std::forward<T>(v)); }

    static PlayerView::ParticleEffectSystem* ParticleEffectSystem() { return s_particleEffectSystem.Get(); }
    template <class T> static void SetParticleEffectSystem(T&& v) { s_particleEffectSystem.Set(std::forward<T>(v)); }

    static ITransitionSystem* TransitionSystem() { return s_transitionSystem.Get(); }
    template <class T> static void SetTransitionSystem(T&& v) { s_transitionSystem.Set(std::forward<T>(v)); }

    static const std::shared_ptr<CharacterViewPool>& PersistentCharacterViewPool() {
        return s_persistentCharacterViewPool;
    }
    static void SetPersistentCharacterViewPool(std::shared_ptr<CharacterViewPool> pool) {
        s_persistentCharacterViewPool = std::move(pool);
    }
    static const std::shared_ptr<ParticleEffectPool>& PersistentParticleEffectPool() {
        return s_persistentParticleEffectPool;
    }
    static void SetPersistentParticleEffectPool(std::shared_ptr<ParticleEffectPool> pool) {
        s_persistentParticleEffectPool = std::move(pool);
    }

    // The entries that live for one run. The pools go too: their objects lie under the run's
    // roots, which the run's end destroys, so a kept pool would name objects that are gone.
    static void ClearRun() {
        s_dungeonHud.Clear();
        s_roomView.Clear();
        s_particleEffectSystem.Clear();
        s_transitionSystem.Clear();
        s_persistentCharacterViewPool.reset();
        s_persistentParticleEffectPool.reset();
    }
    static void ClearAll() {
        ClearRun();
        s_eventBus.Clear();
        s_marketingBuildController.Clear();
    }

private:
    static inline App::ServiceSlot<IDungeonHud> s_dungeonHud;
    static inline App::ServiceSlot<IRoomView> s_roomView;
    static inline App::ServiceSlot<IEventBus> s_eventBus;
    static inline App::ServiceSlot<IMarketingBuildController> s_marketingBuildController;
    static inline App::ServiceSlot<PlayerView::ParticleEffectSystem> s_particleEffectSystem;
    static inline App::ServiceSlot<ITransitionSystem> s_transitionSystem;
    static inline std::shared_ptr<CharacterViewPool> s_persistentCharacterViewPool;
    static inline std::shared_ptr<ParticleEffectPool> s_persistentParticleEffectPool;
};

} // namespace PlayerView
