/*
 * Sets up a small playable run for simulation tests without the full application. SimWorld
 * registers the shared services in Binder, creates dungeon, player and room, and takes the
 * character pool from the simulation's factory; Spawn then draws characters from that pool and
 * gives each one its own FakeParameter to tune. Tests that need geometry call BuildRoom, or
 * RunRoomLoad when a scene already exists. Binder, the registered master and user data and the
 * default preference store are global, so the destructor clears them and two worlds must not be
 * alive at once.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/config/Layers.h"
#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterController.h"
#include "foundation/pools/ObjectPool.h"
#include "gamedata/GamedataTestSupport.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "platform/PreferenceStore.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/characters/Player.h"
#include "simulation/room/Room.h"
#include "simulation/room/RoomSceneBuilder.h"
#include "simulation/room/RoomSceneReader.h"
#include "simulation/SimulationSystemFactory.h"
#include "support/TempDir.h"

namespace sim_test {

constexpr double kStep = 0.04; // one frame of one physics step

// A stat provider with plain numbers; passive-effect rates are given per (effect, condition).
class FakeParameter final : public GameLogic::IParameter {
public:
    double maxLife = 100;
    double attack = 10;
    float attackSpeed = 1;
    float attackRange = 1;
    float moveSpeed = 5;
    int32_t level = 1;
    double dropCoin = 0;
    double dropExp = 0;
    std::string resourceKey = "Enemy/model_enemy_test";
    // One entry per pair, so assigning the same pair again replaces its rate; different conditions
    // of one effect are separate entries and can add up.
    std::map<std::pair<GameLogic::EffectDefs::EffectType, GameLogic::EffectDefs::ConditionType>, double> rates;
    std::map<GameLogic::EquipmentSlot, std::shared_ptr<GameLogic::IUserEquipment>> equipment;

    int32_t GetId() const override { return 1; }
    void SetLevel(int32_t l) override { level = l; }
    int32_t GetLevel() const override { return level; }
    bool IsLevelMax() const override { return false; }
    int32_t GetLevel(double) const override { return level; }
    void SetExp(double) override {}
    double GetExp() const override { return 0; }
    void SetNeedExp(int32_t) override {}
    double GetNeedExp() const override { return 0; }
    double GetLevelMaxNeedExp() const override { return 0; }
    // Replaces what the slot held. Storing null reads back the same as a slot that was never set.
    void SetEquipment(GameLogic::EquipmentSlot slot, std::shared_ptr<GameLogic::IUserEquipment> e) override {
        equipment[slot] = e;
    }
    std::shared_ptr<GameLogic::IUserEquipment> GetEquipment(GameLogic::EquipmentSlot slot) const override {
        auto it = equipment.find(slot);
        return it == equipment.end() ? nullptr : it->second;
    }
    bool IsEquipment(const GameLogic::IUserEquipment*) const override { return false; }
    GameLogic::EquipmentSlot WhereEquippingFinger(const GameLogic::IUserEquipment&) const override { return {}; }
    std::string GetResourceKey() const override { return resourceKey; }
    std::string GetName() const override { return "Fake"; }
    std::string GetDescription() const override { return {}; }
    double GetMaxLife() const override { return maxLife; }
    double GetAttack() const override { return attack; }
    float GetAttackSpeed() const override { return attackSpeed; }
    std::string GetAttackSpeedString() const override { return {}; }
    double GetDamagePerSecond() const override { return attack * attackSpeed; }
    float GetAttackRange() const override { return attackRange; }
    std::string GetAttackRangeString() const override { return {}; }
    float GetMoveSpeed() const override { return moveSpeed; }
    const GameLogic::IAttribute* GetAttackAttribute() const override { return nullptr; }
    const GameLogic::IAttribute* GetDefenseAttribute() const override { return nullptr; }
    double GetDropCoin() const override { return dropCoin; }
    double GetDropExp() const override { return dropExp; }
    double GetCleaveDamagePercent() const override { return 0.25; }
    // Tests the sum and not the presence of an entry: a rate of 0, or 0.5 and -0.5 under two
    // matching conditions, counts as having no effect.
    bool HaveSkillEffect(const GameLogic::UserEffectSearchData& s) const override {
        return GetSkillEffectRate(s, true) != 0;
    }
    // Adds the rates whose effect type is equal and whose condition the search accepts. With 0.2
    // and 0.3 under two accepted conditions the result is 0.5, and with no match it is 0. The flag
    // is ignored.
    double GetSkillEffectRate(const GameLogic::UserEffectSearchData& s, bool) const override {
        double sum = 0;
        for (const auto& [key, rate] : rates)
            if (key.first == s.GetEffectType() && s.IsMatchConditionType(key.second)) sum += rate;
        return sum;
    }
    // The unit's learnt skills; none (null) while empty.
    std::vector<GameLogic::UserUnitDefs::ActiveSkill> activeSkills;
    // Points at the member itself, so later edits by a test show through without setting the
    // provider again.
    const std::vector<GameLogic::UserUnitDefs::ActiveSkill>* GetActiveSkills() const override {
        return activeSkills.empty() ? nullptr : &activeSkills;
    }
    GameLogic::ProjectileId rangedProjectileId = GameLogic::ProjectileId::NONE;
    GameLogic::AiBehaviourType meleeAiType = GameLogic::AiBehaviourType::None;
    GameLogic::AiBehaviourType rangedAiType = GameLogic::AiBehaviourType::None;
    GameLogic::ProjectileId GetRangedProjectileId() const override { return rangedProjectileId; }
    GameLogic::AiBehaviourType GetMeleeAiBehaviourType() const override { return meleeAiType; }
    GameLogic::AiBehaviourType GetRangeAiBehaviourType() const override { return rangedAiType; }
};

// A run on the real frame loop: layers, the bus and the processor, the sample master data, a
// user registry over a scratch preference store, the game state with dungeon 1 and its player,
// and the character pool of the simulation's factory.
class SimWorld {
public:
    // The members declared at the end of the class are built before this body runs, so app, bus,
    // master and state can be used from the first line on.
    SimWorld() {
        App::Layers::Initialize();
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_folder.Path() / "prefs"));
        GameLogic::Binder::SetCommandProcessor(std::make_shared<GameLogic::CommandProcessor>(app));
        GameLogic::Binder::SetEventBus(bus);
        engine::GameObject::DontDestroyOnLoad(app->gameObject());
        engine::GameObject::DontDestroyOnLoad(bus->gameObject());
        gamedata_test::ImportSample(*master);
        GameLogic::Binder::SetMaster(master);
        // This second registration takes a bare pointer, and the same goes for the user data
        // below. The members keep both objects alive, and the destructor resets the pointers
        // before those members go.
        GameLogic::detail::SetRegisteredMaster(master.get());
        user = std::make_shared<GameLogic::UserData>();
        GameLogic::Binder::SetUserData(user);
        GameLogic::detail::SetRegisteredUserData(user.get());
        GameLogic::SimulationSystemFactory::Install();

        // Row 1 is read first because it names the status row that the dungeon is built with. The
        // sample import above has to have run, as the row is used without a null check.
        auto* dungeonRow = master->GetTable<GameLogic::Dungeon>()->GetData(1).get();
        auto statusRow = master->GetTable<GameLogic::DungeonStatus>()->GetData(dungeonRow->DungeonStatusId);
        dungeon =
            std::make_shared<GameLogic::ActiveDungeon>(master->GetTable<GameLogic::Dungeon>()->GetData(1), statusRow);
        player = std::make_shared<GameLogic::Player>();
        state->ActiveDungeon = dungeon;
        state->Player = player;
        GameLogic::Binder::SetGameState(state);
        // Dungeon and room are linked in both directions here, but the room has no scene until
        // RunRoomLoad binds one.
        room = std::make_shared<GameLogic::Room>();
        room->SetActiveDungeon(dungeon);
        dungeon->SetActiveRoom(room);
        // One factory call yields two handles, and both are kept: tests draw characters through
        // the typed one, while the destructor uses the generic one to call everything back.
        auto run = GameLogic::SimulationSystemFactory().CreateCharacterPool(
            GameLogic::RunPoolSettings{App::Layers::CHARACTERS, 4, ObjectPoolExpansionMethod::DOUBLE, true});
        pool = run.pool;
        genericPool = run.generic;
        GameLogic::Binder::SetCharacterPool(pool);
    }
    // Borrowed characters go back before their pool is destroyed, and the registrations are
    // cleared while the objects behind them still exist. The user data reference is dropped before
    // the preference store under it is taken away.
    ~SimWorld() {
        if (genericPool) genericPool->forceReturnAll();
        if (pool) pool->destroy();
        GameLogic::Binder::ClearAll();
        GameLogic::detail::SetRegisteredUserData(nullptr);
        GameLogic::detail::SetRegisteredMaster(nullptr);
        user.reset();
        platform::PreferenceStore::SetDefault(nullptr);
    }

    // A character from the pool, placed and active in the room, with its own stat provider.
    struct Spawned {
        std::shared_ptr<GameLogic::CharacterInstance> character;
        std::shared_ptr<FakeParameter> parameter;
        // Lets a test write hero->IsDead() for the character and hero.parameter->rates for its
        // stats on the same value.
        GameLogic::CharacterInstance* operator->() const { return character.get(); }
        GameLogic::CharacterInstance* get() const { return character.get(); }
    };
    // Takes a character from the pool and prepares it in the order a test relies on: stats and
    // identity first, then the collision capsule and position, then activation. A hero is also
    // tied to the player and the persistent list; other characters only join the room.
    Spawned Spawn(engine::Vector3 at, bool hero = false, float radius = 0.3f) {
        auto instance = std::dynamic_pointer_cast<GameLogic::CharacterInstance>(pool->getObject());
        auto parameter = std::make_shared<FakeParameter>();
        auto prototype = std::make_shared<GameLogic::Character>();
        prototype->Parameter = parameter;
        prototype->Radius = radius;
        instance->SetCharacter(prototype);
        instance->SetResourceKey(parameter->resourceKey);
        instance->SetIsPlayerCharacter(hero);
        // Heroes and enemies share one counter, so ids are unique within a world: a hero spawned
        // first is Player_0 and the enemy after it Enemy_1.
        instance->SetId((hero ? "Player_" : "Enemy_") + std::to_string(m_spawned++));
        instance->SetCurrentHp(parameter->maxLife);
        GameLogic::PhysicsBody* body = instance->PhysicsBody();
        engine::CharacterController* capsule = body->CharacterController();
        capsule->SetRadius(radius);
        capsule->SetHeight(1.0f);
        capsule->SetCenter({0, 1, 0});
        // Positioned while the activation call is still to come, so the body is switched on at its
        // destination.
        body->Transform()->SetPosition(at);
        body->gameObject()->SetActive(true);
        instance->resetDynamicRuntimeData();
        if (hero) {
            instance->SetOwningPlayer(player);
            instance->SetIsPersistent(true);
            player->SetCharacterInstance(instance);
            state->PersistentCharacters.push_back(instance);
        }
        // This is the world's own room, even if a test has since given the dungeon another active
        // room or none.
        room->ActiveCharacters().push_back(instance);
        return {instance, parameter};
    }

    // Builds the room scene of the level text (without a scene load) and runs the room-load
    // steps on it with the layout id's layout.
    void BuildRoom(std::string_view levelJson, const std::string& layoutId = "Layout001_1") {
        auto data = GameLogic::RoomSceneReader::Read(levelJson, "TestRoom");
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with a room
        // that was never loaded. The macro also requires the function to return void.
        ASSERT_TRUE(data);
        GameLogic::RoomSceneBuilder::Build(*data);
        RunRoomLoad(layoutId);
    }
    // The room-load steps on the scene that is there.
    void RunRoomLoad(const std::string& layoutId) {
        // Binding comes first, and a failure stops here with no layout loaded. Spawn points,
        // markers and the navigation graph follow the layout, and characters spawned as heroes are
        // added last.
        ASSERT_TRUE(room->bindScene());
        room->loadLayout(layoutId);
        room->refillCharacterSpawnpoints();
        room->refillLayoutMarkers();
        room->scanNavigationGraph();
        room->addPersistentCharacters();
    }

    // Needs no world, only a character that is not null and has a body.
    static engine::Vector3 Position(const GameLogic::CharacterInstance* c) {
        return c->PhysicsBody()->Transform()->position();
    }

    // Declared first so that it exists before app and bus create their game objects in the
    // initialisers below, and is destroyed after the other members.
    engine::Engine engine;
    TempDir m_folder;
    // A bare pointer to a component on a game object, as is bus; this class does not delete either
    // of them.
    App::AppContext* app = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    GameLogic::EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<GameLogic::EventBus>();
    std::shared_ptr<GameLogic::Master> master = std::make_shared<GameLogic::Master>(nullptr);
    // Stays null until the constructor body fills it, as do dungeon, player, room and both pools,
    // because they depend on the imported master data or on registrations made there.
    std::shared_ptr<GameLogic::UserData> user;
    std::shared_ptr<GameLogic::GameState> state = std::make_shared<GameLogic::GameState>();
    std::shared_ptr<GameLogic::ActiveDungeon> dungeon;
    std::shared_ptr<GameLogic::Player> player;
    std::shared_ptr<GameLogic::Room> room;
    std::shared_ptr<IObjectPool<GameLogic::ICharacterInstance>> pool;
    std::shared_ptr<IGenericObjectPool> genericPool;

private:
    int m_spawned = 0;
};

} // namespace sim_test
