/*
 * Declares the component that links the simulation's characters and boosts to the views that draw
 * them. Its handlers take the logic's raw object pointers, and its lookups go from such a pointer,
 * or from a scene object, to a view. Views are held by shared_ptr in a vector and in pointer-keyed
 * maps, while lookups hand out raw pointers that keep nothing alive.
 */
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/config/LayerEnums.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/IRoomView.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/DungeonBoostView.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/pools/TypedObjectPool.h"
#include "gameplay/events/Events.h"

namespace PlayerView {

class RoomCamera;

using DungeonBoostViewPool = TypedObjectPool<DungeonBoostView, GameLogic::DungeonBoostType>;

// Shows the logic's characters and boost boxes from pools of views, owns the room camera, and
// warms the views of a floor's enemies when the floor starts.
class RoomView final : public engine::Component, public IRoomView {
public:
    // The room view of the locator, null when there is none.
    static RoomView* Current();
    // A new object "RoomView" under the parent with a room view on it.
    static RoomView* Instantiate(engine::Transform* parent);

    // The return type needs its namespace: inside the class the plain name RoomCamera finds this
    // method and not the camera class.
    PlayerView::RoomCamera* RoomCamera() const;
    bool GameplayPrewarmingCompleted() const { return m_gameplayPrewarmingCompleted; }

    CharacterView* getCharacterViewForCharacter(const GameLogic::ICharacterInstance* character) const;
    CharacterView* getCharacterViewForSceneObject(const engine::GameObject* object) const;
    bool isDungeonBoostOnscreen(const GameLogic::IDungeonBoost& boost) const override;
    // The lookup map stores a bool per key, so an absent key and a stored false are distinct in
    // the map. As a const method this cannot use operator[], which would insert the key.
    bool isPersistentCharacterTemplate(const std::string& resourceKey) const;
    void warmUpCharacterView(const std::string& resourceKey);

    // A reference to the live vector, not a copy: adding or removing a view while a caller loops
    // over it can invalidate the caller's iterators.
    const std::vector<std::shared_ptr<CharacterView>>& CharacterViews() const { return m_characterViews; }
    DungeonBoostView* getDungeonBoostView(const GameLogic::IDungeonBoost* boost) const;
    // Built anew for each call and returned by value, so the caller's list does not follow later
    // changes, and its raw pointers do not keep the views alive.
    std::vector<DungeonBoostView*> DungeonBoostViews() const;
    const std::shared_ptr<CharacterViewPool>& DynamicCharacterViewPool() const { return m_dynamicCharacterViewPool; }
    const std::shared_ptr<DungeonBoostViewPool>& DynamicDungeonBoostViewPool() const {
        return m_dynamicDungeonBoostViewPool;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine gameplayStartRoutine(GameLogic::IActiveDungeon* run);
    // Returns a reference to a shared_ptr, so the result has to be a pointer stored outside the
    // call and not a local one.
    const std::shared_ptr<CharacterViewPool>& poolFor(const std::string& key);
    void destroyFloorPools();

    void OnGameplayLoadingStarted(GameLogic::IActiveDungeon* run);
    void OnGameplayStarted(GameLogic::IActiveDungeon* run);
    void OnGameplayEnded(GameLogic::IActiveDungeon* run);
    void OnCharacterSpawned(GameLogic::ICharacterInstance* character);
    void OnCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer);
    void OnCharacterRevived(GameLogic::ICharacterInstance* character);
    void OnCharacterPreDestroyed(GameLogic::ICharacterInstance* character);
    void OnDungeonBoostActivated(GameLogic::IDungeonBoost* boost, GameLogic::SkillType fromSkill);
    void OnDungeonBoostSpawned(GameLogic::IDungeonBoost* boost);
    void OnDungeonBoostPreDestroy(GameLogic::IDungeonBoost* boost);

    engine::Ref<PlayerView::RoomCamera> m_roomCamera;
    bool m_gameplayPrewarmingCompleted = false;
    std::shared_ptr<CharacterViewPool> m_dynamicCharacterViewPool;
    std::shared_ptr<DungeonBoostViewPool> m_dynamicDungeonBoostViewPool;
    std::vector<std::shared_ptr<CharacterView>> m_characterViews;
    // Keyed by address. An entry has to go before its character is freed, or a later character at
    // the same address would find the old view. The vector and the maps share ownership, so a view
    // lives on while one of them still holds it.
    std::unordered_map<const GameLogic::ICharacterInstance*, std::shared_ptr<CharacterView>>
        m_characterToCharacterViewMapping;
    std::unordered_map<const engine::GameObject*, std::shared_ptr<CharacterView>> m_sceneObjectToCharacterViewMapping;
    std::unordered_map<std::string, bool> m_persistentCharacterTemplateQuickLookup;
    std::unordered_map<const GameLogic::IDungeonBoost*, std::shared_ptr<DungeonBoostView>>
        m_dungeonBoostToDungeonBoostViewMapping;
    engine::RoutineHandle m_startRoutine;
};

} // namespace PlayerView
