/*
 * Keeps the visible characters and boost boxes in step with the simulation. OnEnable subscribes to
 * the event bus, and the handlers take views from pools on spawn, change their look on death,
 * revival or activation, and return them before destruction. Characters come from a persistent
 * pool or from one made for each non-seamless floor, and a lookup by resource key picks between
 * them for taking and returning alike. The view list and the two character maps hold the same
 * views and must change together. A routine warms up enemy views over several frames after the
 * start.
 */
#include "dungeon_view/views/RoomView.h"

#include "app/config/ConfigDungeonBoosts.h"
#include "app/config/ConfigGameplay.h"
#include "app/config/ConfigObjectPools.h"
#include "app/config/Layers.h"
#include "app/context/Binder.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/views/CharacterViewProvider.h"
#include "dungeon_view/views/DungeonBoostViewProvider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "gamedata/Master.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/boosts/DungeonBoost.h"

namespace PlayerView {

PlayerView::RoomCamera* RoomView::RoomCamera() const { return m_roomCamera.Get(); }

// Null when no room view is bound or the bound one is of another class.
RoomView* RoomView::Current() { return dynamic_cast<RoomView*>(Binder::RoomView()); }

RoomView* RoomView::Instantiate(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("RoomView");
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(engine::Vector3::Zero());
    return go->AddComponent<RoomView>();
}

void RoomView::Awake() {
    for (const auto& [key, count] : App::ConfigObjectPools::PERSISTENT_CHARACTER_TEMPLATES)
        m_persistentCharacterTemplateQuickLookup[key] = true;
    // The persistent keys are already in, and emplace does not overwrite, so a key found in both
    // tables stays persistent.
    for (const auto& [key, count] : App::ConfigObjectPools::PER_CHARACTER_TEMPLATES)
        m_persistentCharacterTemplateQuickLookup.emplace(key, false);
    if (engine::GameObject* camera = engine::Templates::Instantiate("Templates/RoomCamera", nullptr)) {
        camera->transform()->SetParent(transform(), false);
        // A world position set after parenting, so the room's own offset does not shift it.
        camera->transform()->SetPosition({0, 0, 100});
        m_roomCamera = camera->GetComponent<PlayerView::RoomCamera>();
    }
}

// An unlisted key counts as not persistent. OnCharacterSpawned records such a key before asking,
// so that the answer is the same when the view is returned.
bool RoomView::isPersistentCharacterTemplate(const std::string& resourceKey) const {
    auto it = m_persistentCharacterTemplateQuickLookup.find(resourceKey);
    return it != m_persistentCharacterTemplateQuickLookup.end() && it->second;
}

// The chosen pool may be null: the floor's own exists from OnGameplayStarted until
// destroyFloorPools, so callers have to test the result.
const std::shared_ptr<CharacterViewPool>& RoomView::poolFor(const std::string& key) {
    return isPersistentCharacterTemplate(key) ? Binder::PersistentCharacterViewPool() : m_dynamicCharacterViewPool;
}

// A view destroyed while still in the map is reported as null, so callers need a single check.
CharacterView* RoomView::getCharacterViewForCharacter(const GameLogic::ICharacterInstance* character) const {
    if (!character) return nullptr;
    auto it = m_characterToCharacterViewMapping.find(character);
    return it == m_characterToCharacterViewMapping.end() || it->second->IsDestroyed() ? nullptr : it->second.get();
}

CharacterView* RoomView::getCharacterViewForSceneObject(const engine::GameObject* object) const {
    if (!object) return nullptr;
    auto it = m_sceneObjectToCharacterViewMapping.find(object);
    return it == m_sceneObjectToCharacterViewMapping.end() || it->second->IsDestroyed() ? nullptr : it->second.get();
}

// A null boost is not found, as OnDungeonBoostSpawned stores none.
DungeonBoostView* RoomView::getDungeonBoostView(const GameLogic::IDungeonBoost* boost) const {
    auto it = m_dungeonBoostToDungeonBoostViewMapping.find(boost);
    return it == m_dungeonBoostToDungeonBoostViewMapping.end() || it->second->IsDestroyed() ? nullptr
                                                                                            : it->second.get();
}

std::vector<DungeonBoostView*> RoomView::DungeonBoostViews() const {
    std::vector<DungeonBoostView*> out;
    for (const auto& [boost, view] : m_dungeonBoostToDungeonBoostViewMapping)
        if (!view->IsDestroyed()) out.push_back(view.get());
    return out;
}

// False for a box without a live view as well as for one out of sight.
bool RoomView::isDungeonBoostOnscreen(const GameLogic::IDungeonBoost& boost) const {
    DungeonBoostView* view = getDungeonBoostView(&boost);
    return view && view->isOnscreen();
}

// Taking a view and handing it straight back leaves the floor's pool with an object for this key,
// ready for a later spawn. It does nothing while that pool does not exist.
void RoomView::warmUpCharacterView(const std::string& resourceKey) {
    if (!m_dynamicCharacterViewPool) return;
    if (std::shared_ptr<CharacterView> view = m_dynamicCharacterViewPool->getObject(resourceKey))
        m_dynamicCharacterViewPool->returnObject(view.get(), resourceKey);
}

void RoomView::OnGameplayLoadingStarted(GameLogic::IActiveDungeon* run) {
    GameLogic::ActiveDungeon* active = ViewLookup::AsRun(run);
    // Views still listed, such as those hidden by a kill, are shown again for the load. A run that
    // AsRun cannot resolve is handled as non-seamless.
    if (!active || !active->SeamlessTransition())
        for (const auto& view : m_characterViews) {
            if (view->IsDestroyed()) continue;
            view->gameObject()->SetActive(true);
            view->setVisibility(true);
        }
    m_gameplayPrewarmingCompleted = false;
}

void RoomView::OnGameplayStarted(GameLogic::IActiveDungeon* run) {
    GameLogic::ActiveDungeon* active = ViewLookup::AsRun(run);
    // A seamless transition skips this block and so goes on with the pools and views of the floor
    // before.
    if (!active || !active->SeamlessTransition()) {
        // Clears what an earlier floor left, for a start that no end came before; after a normal
        // end it finds nothing to do.
        destroyFloorPools();
        CharacterViewPool::CapacityTable characters;
        for (const auto& [key, count] : App::ConfigObjectPools::PER_CHARACTER_TEMPLATES)
            characters.emplace_back(key, count);
        m_dynamicCharacterViewPool = std::make_shared<CharacterViewPool>(
            std::make_shared<CharacterViewProvider>(App::Layers::CHARACTER_VIEWS, App::Binder::DynamicObjectRootTm()),
            8, std::move(characters), ObjectPoolExpansionMethod::DOUBLE, true);
        DungeonBoostViewPool::CapacityTable boxes;
        for (const auto& [type, count] : App::ConfigObjectPools::DUNGEON_BOOSTS)
            boxes.emplace_back(static_cast<GameLogic::DungeonBoostType>(type), count);
        std::sort(boxes.begin(), boxes.end());
        // The category is a folder name in the template path, so these strings must match the
        // folders: a BuffBox in a Halloween run is looked up under "/Halloween/BuffBox".
        std::string category = "Theme001";
        if (active && active->DungeonEventType() == GameLogic::DungeonEventType::Halloween) category = "Halloween";
        if (active && active->DungeonEventType() == GameLogic::DungeonEventType::Christmas) category = "Christmas";
        m_dynamicDungeonBoostViewPool = std::make_shared<DungeonBoostViewPool>(
            std::make_shared<DungeonBoostViewProvider>(App::Layers::DUNGEON_BOOST_VIEWS,
                                                       App::Binder::DynamicObjectRootTm(), category),
            5, std::move(boxes), ObjectPoolExpansionMethod::DOUBLE, true);
    }
    // A routine left from an earlier start would go on warming views and could set the completion
    // flag too early for this floor.
    if (m_startRoutine.IsRunning()) StopRoutine(m_startRoutine);
    m_startRoutine = StartRoutine(gameplayStartRoutine(run));
}

// Turns the hero's view roughly towards the camera, waits a frame, then warms up the enemies'
// views one row at a time. The group data is walked across frames, so the run must stay alive and
// its groups unchanged until the routine ends.
engine::Routine RoomView::gameplayStartRoutine(GameLogic::IActiveDungeon* run) {
    GameLogic::ActiveDungeon* active = ViewLookup::AsRun(run);
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    GameLogic::ICharacterInstance* hero = state && state->Player ? state->Player->ActiveCharacter() : nullptr;
    PlayerView::RoomCamera* camera = m_roomCamera.Get();
    if (hero && camera) {
        engine::Vector3 direction = camera->Transform()->position() - hero->BodyPosition();
        // Height is dropped to keep the turn in the ground plane. With the camera at (0, 5, 100)
        // and the hero at (0, 1, 0), the difference (0, 4, 100) becomes (0, 0, 100) and is
        // normalized to (0, 0, 1). A zero vector is passed over, having no direction to normalize.
        direction.y = 0;
        if (direction.SqrMagnitude() > 0) {
            const float turn = PresentationRandom::Range(-30.0f, 30.0f);
            direction = engine::Quaternion::AngleAxis(turn, engine::Vector3::Up()) * direction.Normalized();
            // Shown on the hero's view only: the logic's facing is the simulation's, and a turn
            // drawn by the view must not change how the floor plays.
            if (CharacterView* view = getCharacterViewForCharacter(hero)) view->presentFacing(direction);
        }
    }
    co_await engine::NextFrame{};
    // The pools were kept, so there is nothing to warm and completion is reported after this one
    // frame.
    if (active && active->SeamlessTransition()) {
        m_gameplayPrewarmingCompleted = true;
        co_return;
    }
    GameLogic::Master* master = GameLogic::Binder::Master();
    auto* enemies = master ? master->GetTable<GameLogic::Enemy>() : nullptr;
    if (active && enemies)
        for (const auto& [groups, weight] : active->RandomEnemyGroupDataDic())
            for (const auto& row : groups) {
                if (!row) continue;
                // A group naming an enemy the master lacks is skipped.
                if (auto enemy = enemies->GetData(row->EnemyId)) warmUpCharacterView(enemy->GetResourcePath());
                // One row per frame spreads the cost of building views. An enemy missing from the
                // master still takes its frame, while an empty row does not.
                co_await engine::NextFrame{};
            }
    // Also reached without a run or an enemy table, so code waiting for the flag is not held up by
    // missing data.
    m_gameplayPrewarmingCompleted = true;
}

// Each half runs only if its pool exists, so a second call changes nothing. Views leave the list
// and maps before their pool is destroyed, so that no lookup can hand out one that is going.
void RoomView::destroyFloorPools() {
    if (m_dynamicCharacterViewPool) {
        // Views still in use from the floor's pool go with it.
        for (size_t i = m_characterViews.size(); i-- > 0;) {
            // The copy keeps the view alive while its records are erased and compared with it.
            // Walking from the back means an erase shifts just the entries already visited: of
            // five views, removing index 3 moves index 4 down, and index 2 comes next.
            auto view = m_characterViews[i];
            // Persistent views belong to the other pool and keep their list and map entries into
            // the next floor.
            if (isPersistentCharacterTemplate(view->GetKey())) continue;
            m_characterViews.erase(m_characterViews.begin() + static_cast<std::ptrdiff_t>(i));
            std::erase_if(m_characterToCharacterViewMapping, [&](const auto& e) { return e.second == view; });
            std::erase_if(m_sceneObjectToCharacterViewMapping, [&](const auto& e) { return e.second == view; });
        }
        m_dynamicCharacterViewPool->forceReturnAll();
        m_dynamicCharacterViewPool->destroy();
        m_dynamicCharacterViewPool.reset();
    }
    if (m_dynamicDungeonBoostViewPool) {
        // Boxes have no persistent kind, so the whole map can go at once.
        m_dungeonBoostToDungeonBoostViewMapping.clear();
        m_dynamicDungeonBoostViewPool->forceReturnAll();
        m_dynamicDungeonBoostViewPool->destroy();
        m_dynamicDungeonBoostViewPool.reset();
    }
}

void RoomView::OnGameplayEnded(GameLogic::IActiveDungeon* run) {
    GameLogic::ActiveDungeon* active = ViewLookup::AsRun(run);
    // Pools and views stay for the floor that follows without a break.
    if (active && active->SeamlessTransition()) return;
    destroyFloorPools();
}

// Picks the pool by the character's resource key, takes a view, records it in the list and both
// maps, and starts its entry. If there is no pool or no live view it returns before anything is
// recorded, and later events for that character find no view.
void RoomView::OnCharacterSpawned(GameLogic::ICharacterInstance* character) {
    if (!character) return;
    GameLogic::Character* prototype = character->Character();
    const std::string key = prototype && prototype->Parameter ? prototype->Parameter->GetResourceKey() : std::string();
    if (!m_persistentCharacterTemplateQuickLookup.count(key)) {
        // A key in neither table: the hero's must not come from the floor's pool, which goes at
        // the floor's end; the choice is kept so that the view goes back where it came from.
        engine::Log::Warning("Character template not in the pool tables: " + key);
        m_persistentCharacterTemplateQuickLookup[key] = character->IsPersistent();
    }
    const std::shared_ptr<CharacterViewPool>& pool = poolFor(key);
    if (!pool) {
        engine::Log::Error("No view pool for the character " + key);
        return;
    }
    std::shared_ptr<CharacterView> view = pool->getObject(key);
    if (!view || view->IsDestroyed()) return;
    view->initialize(character);
    view->gameObject()->SetName("Character_" + key + "_" + character->Id());
    m_characterViews.push_back(view);
    m_characterToCharacterViewMapping[character] = view;
    m_sceneObjectToCharacterViewMapping[view->gameObject()] = view;
    view->gameObject()->SetActive(true);
    view->Transform()->SetPosition(character->BodyPosition());
    view->Transform()->SetLocalScale(engine::Vector3::One() * App::ConfigGameplay::SPAWN_ENTRY_START_SCALE);
    view->setVisibility(true);
    // Persistent characters get a duration of 0 and so no entry time; the others have the entry
    // duration to go from the start scale set above to their own.
    view->scale(App::ConfigGameplay::GetCharacterVisualScale(character->IsBoss()),
                character->IsPersistent() ? 0.0f : App::ConfigGameplay::SPAWN_ENTRY_DURATION);
    // Comes after initialize, so children attached by then get the layer too.
    SceneObjectExtensions::SetLayerRecursively(view->gameObject(), view->GetLayer());
}

void RoomView::OnCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance*) {
    CharacterView* view = getCharacterViewForCharacter(target);
    // A null target ends here as well, so target can be used freely below.
    if (!view) {
        engine::Log::Error("A killed character without a view");
        return;
    }
    // A persistent character stays visible when killed. Others are hidden but keep their view
    // until OnCharacterPreDestroyed, so a revival can show it again.
    if (!target->IsPersistent()) view->setVisibility(false);
}

void RoomView::OnCharacterRevived(GameLogic::ICharacterInstance* character) {
    CharacterView* view = getCharacterViewForCharacter(character);
    if (!view) {
        engine::Log::Error("A revived character without a view");
        return;
    }
    view->setVisibility(true);
}

void RoomView::OnCharacterPreDestroyed(GameLogic::ICharacterInstance* character) {
    auto it = m_characterToCharacterViewMapping.find(character);
    if (it == m_characterToCharacterViewMapping.end()) {
        engine::Log::Error("A destroyed character without a view");
        return;
    }
    // Copied before the erase, which invalidates the iterator and drops the map's own reference.
    std::shared_ptr<CharacterView> view = it->second;
    m_characterToCharacterViewMapping.erase(it);
    std::erase(m_characterViews, view);
    // Searched by view and not by object, so that a destroyed view need not be asked for its
    // object.
    std::erase_if(m_sceneObjectToCharacterViewMapping, [&](const auto& e) { return e.second == view; });
    // For a destroyed view the records are cleared but nothing goes back to the pool.
    if (view->IsDestroyed()) return;
    if (const std::shared_ptr<CharacterViewPool>& pool = poolFor(view->GetKey()))
        pool->returnObject(view.get(), view->GetKey());
}

void RoomView::OnDungeonBoostSpawned(GameLogic::IDungeonBoost* boost) {
    auto* box = dynamic_cast<GameLogic::DungeonBoost*>(boost);
    if (!box || !m_dynamicDungeonBoostViewPool) return;
    GameLogic::DungeonBoostType look = box->Properties().Type;
    if (look == GameLogic::DungeonBoostType::EmptyBox) {
        // The drawn look affects the view alone; the box's own type stays EmptyBox in the
        // simulation. The list must not be empty, since an entry is read from it in every case.
        const auto& pool = App::ConfigDungeonBoosts::EMPTY_BOX_VIEW_POOL;
        look = pool[static_cast<size_t>(PresentationRandom::Range(0, static_cast<int>(pool.size())))];
    }
    std::shared_ptr<DungeonBoostView> view = m_dynamicDungeonBoostViewPool->getObject(look);
    if (!view || view->IsDestroyed()) return;
    // The template decides this value, so it is known only once a view is taken, and is then
    // written back to the simulation's box.
    box->TemplateType = view->TemplateType;
    // Activation comes before initialize, which builds on the rotation that Awake saved.
    view->gameObject()->SetActive(true);
    view->initialize(*box);
    m_dungeonBoostToDungeonBoostViewMapping[boost] = view;
    // Has to come before scale, which does nothing when the view is already at its goal: a reused
    // view left at 1 would otherwise appear at full size with no growth.
    view->Transform()->SetLocalScale(engine::Vector3::One() * App::ConfigGameplay::SPAWN_ENTRY_START_SCALE);
    view->scale(1, App::ConfigGameplay::SPAWN_ENTRY_DURATION);
}

void RoomView::OnDungeonBoostActivated(GameLogic::IDungeonBoost* boost, GameLogic::SkillType) {
    DungeonBoostView* view = getDungeonBoostView(boost);
    if (!view) {
        engine::Log::Error("An activated boost without a view");
        return;
    }
    // True means broken here. The view stays mapped and on screen until OnDungeonBoostPreDestroy
    // gives it back.
    view->setActive(true);
}

void RoomView::OnDungeonBoostPreDestroy(GameLogic::IDungeonBoost* boost) {
    auto it = m_dungeonBoostToDungeonBoostViewMapping.find(boost);
    if (it == m_dungeonBoostToDungeonBoostViewMapping.end()) {
        engine::Log::Error("A destroyed boost without a view");
        return;
    }
    std::shared_ptr<DungeonBoostView> view = it->second;
    m_dungeonBoostToDungeonBoostViewMapping.erase(it);
    // The view's Type is the look it was taken under, not the box's own type. An EmptyBox shown as
    // a BuffBox therefore goes back under BuffBox, where it came from.
    if (m_dynamicDungeonBoostViewPool && !view->IsDestroyed())
        m_dynamicDungeonBoostViewPool->returnObject(view.get(), view->Type);
}

// One list serves both subscribing and unsubscribing, so the two cannot drift apart. Each name
// needs an event type, a Subscribe and an Unsubscribe call and an On handler: CharacterSpawned
// expands to SubscribeCharacterSpawned bound to OnCharacterSpawned.
#define PV_ROOM_EVENTS(X) \
    X(GameplayLoadingStarted) \
    X(GameplayStarted) X(GameplayEnded) X(CharacterSpawned) X(CharacterKilled) X(CharacterRevived) \
        X(CharacterPreDestroyed) X(DungeonBoostActivated) X(DungeonBoostSpawned) X(DungeonBoostPreDestroy)

void RoomView::OnEnable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_SUB(Name) bus->Subscribe##Name(GameLogic::Events::Name::Bind<&RoomView::On##Name>(this));
    PV_ROOM_EVENTS(PV_SUB)
#undef PV_SUB
}

// Must mirror OnEnable, or the bus would keep handlers bound to this object after it is switched
// off or gone.
void RoomView::OnDisable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_UNSUB(Name) bus->Unsubscribe##Name(GameLogic::Events::Name::Bind<&RoomView::On##Name>(this));
    PV_ROOM_EVENTS(PV_UNSUB)
#undef PV_UNSUB
}

// The list and maps let go of their views before the floor's pools are destroyed. The persistent
// pool is left alone, as it is reached through the Binder and not held here.
void RoomView::OnDestroy() {
    m_characterViews.clear();
    m_characterToCharacterViewMapping.clear();
    m_sceneObjectToCharacterViewMapping.clear();
    m_dungeonBoostToDungeonBoostViewMapping.clear();
    if (m_dynamicCharacterViewPool) m_dynamicCharacterViewPool->destroy();
    if (m_dynamicDungeonBoostViewPool) m_dynamicDungeonBoostViewPool->destroy();
    m_dynamicCharacterViewPool.reset();
    m_dynamicDungeonBoostViewPool.reset();
}

} // namespace PlayerView
