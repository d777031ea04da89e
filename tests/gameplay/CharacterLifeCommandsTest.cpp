/*
 * Drives the commands of a character's life (spawn, kill, destroy, revive, hit points, experience)
 * against a fake pool, dungeon and player, and checks the resulting state together with the order
 * of events. The fixture binds its objects globally and subscribes listeners that write to one
 * shared log, so the sequence across different events can be compared. Tests call ExecuteStatic
 * directly or hand a command to the processor; a queued event or a delayed gain needs the engine
 * stepped before it shows. A derived fixture adds a hero with experience thresholds to follow
 * level-ups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/pathfinding/PathRequester.h"
#include "engine/physics/CharacterController.h"
#include "foundation/pools/IObjectPool.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"
#include "gamedata/stats/HeroTestSupport.h"
#include "gamedata/run/CharacterResources.h"
#include "gameplay/Binder.h"
#include "gameplay/GameLogicContext.h"
#include "gameplay/GameState.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/commands/characters/CmdDestroyCharacter.h"
#include "gameplay/commands/characters/CmdGainExp.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/characters/CmdKillCharacter.h"
#include "gameplay/commands/characters/CmdReviveCharacter.h"
#include "gameplay/commands/characters/CmdSpawnCharacter.h"
#include "gameplay/commands/characters/CmdSpawnPlayerCharacter.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Hands out fake characters whose bodies carry a capsule and a path requester, and takes them
// back, cleaning them up as the simulation's pool does.
class FakeCharacterPool final : public IObjectPool<ICharacterInstance> {
public:
    ObjectPoolExpansionMethod ExpansionMethod() const override { return ObjectPoolExpansionMethod::DOUBLE; }
    void SetExpansionMethod(ObjectPoolExpansionMethod) override {}
    std::shared_ptr<IInstanceProvider<ICharacterInstance>> InstanceProvider() const override { return nullptr; }
    void SetInstanceProvider(std::shared_ptr<IInstanceProvider<ICharacterInstance>>) override {}
    int InitialCapacity() const override { return 0; }
    // Builds a new character on every call and reuses none. The reference kept in made keeps each
    // one alive, so the raw pointers noted in returned can still be compared after a destroy.
    std::shared_ptr<ICharacterInstance> getObject() override {
        auto c = std::make_shared<FakeCharacter>("Pooled");
        c->Object()->AddComponent<engine::CharacterController>();
        c->Object()->AddComponent<engine::PathRequester>();
        c->catalogue = catalogue;
        made.push_back(c);
        return c;
    }
    // Overwriting the id makes the order visible: an event raised before the hand-back carries the
    // real id, a later one would carry this marker.
    void returnObject(ICharacterInstance* object) override {
        returned.push_back(object);
        object->SetId("CLEANED_UP");
    }
    void prewarm() override {}
    void destroy() override {}

    // Copied into each character as it is made, so it has to be set before the first spawn.
    std::function<std::shared_ptr<Character>(const std::string&)> catalogue;
    std::vector<std::shared_ptr<FakeCharacter>> made;
    std::vector<ICharacterInstance*> returned;
};

// A run with a pool, a room and a recorder of the life events.
class LifeCommands : public hero_test::HeroStats {
protected:
    LifeCommands() {
        // The base fixture owns the master and user data, so both are bound with a deleter that
        // does nothing; releasing the binding must not free them.
        Binder::SetMaster(std::shared_ptr<Master>(&m_master, [](Master*) {}));
        Binder::SetUserData(std::shared_ptr<UserData>(m_user.get(), [](UserData*) {}));
        Binder::SetEventBus(bus);
        Binder::SetCommandProcessor(processor);
        Binder::SetCharacterPool(pool);
        Binder::SetCharacterResources(resources);
        state->ActiveDungeon = dungeon;
        state->Player = player;
        dungeon->player = player;
        Binder::SetGameState(state);
        // Characters from the pool look their prototype up in the same resources that Prototype()
        // fills, so a key has to be registered there before it is spawned.
        pool->catalogue = [this](const std::string& key) { return resources->getResource(key); };
        Record();
    }
    // Without this the binder would go on holding the non-owning pointers to master and user data
    // after the fixture that owns them is gone.
    ~LifeCommands() override { Binder::ClearAll(); }

    void Record() {
        // Makes a listener that writes a label and the character's id, or "-" for a null
        // character. The label is kept as a raw pointer, which holds because the callers pass
        // string literals.
        auto note = [this](const char* what) {
            return
                [this, what](ICharacterInstance* c) { log.push_back(std::string(what) + " " + (c ? c->Id() : "-")); };
        };
        bus->SubscribeCharacterSpawnStarted(Events::CharacterSpawnStarted::Keyed(&log, "a", note("spawn-started")));
        bus->SubscribeCharacterSpawned(Events::CharacterSpawned::Keyed(&log, "b", note("spawned")));
        bus->SubscribePlayerCharacterSpawned(Events::PlayerCharacterSpawned::Keyed(&log, "c", note("hero-spawned")));
        bus->SubscribeCharacterPreDestroyed(Events::CharacterPreDestroyed::Keyed(&log, "d", note("pre-destroyed")));
        bus->SubscribeCharacterRevived(Events::CharacterRevived::Keyed(&log, "e", note("revived")));
        bus->SubscribeCharacterLeveledUpCharacter(Events::CharacterLeveledUp::Keyed(&log, "f", note("levelled-up")));
        // Hit points are cut to an integer for the log, while experience below goes through
        // std::to_string as a double: 400 reads "hp 400" but 260 reads "exp 260.000000".
        bus->SubscribeCharacterHpGained(
            Events::CharacterHpGained::Keyed(&log, "g", [this](ICharacterInstance*, double a, bool s) {
                log.push_back("hp " + std::to_string(static_cast<int>(a)) + (s ? " silent" : ""));
            }));
        bus->SubscribeCharacterExpGained(Events::CharacterExpGained::Keyed(
            &log, "h", [this](ICharacterInstance*, double a, bool) { log.push_back("exp " + std::to_string(a)); }));
        // The killer may be null and is then written as "-"; the target is used without a check,
        // so the event must carry one.
        bus->SubscribeCharacterKilled(
            Events::CharacterKilled::Keyed(&log, "i", [this](ICharacterInstance* t, ICharacterInstance* k) {
                log.push_back("killed " + t->Id() + " by " + (k ? k->Id() : "-"));
            }));
        // Writes "target-cleared" for every target update without looking at the new target, so a
        // test that expects this line has to check the target field too.
        bus->SubscribeCharacterTargetUpdated(Events::CharacterTargetUpdated::Keyed(
            &log, "j",
            [this](ICharacterInstance* c, ICharacterInstance*) { log.push_back("target-cleared " + c->Id()); }));
    }

    // Returns the registered object itself, so a test can compare it by pointer with the prototype
    // a spawned character ends up with.
    std::shared_ptr<Character> Prototype(const std::string& key, float radius) {
        auto prototype = std::make_shared<Character>();
        prototype->Radius = radius;
        resources->addResource(key, prototype);
        return prototype;
    }
    // The instance built here only describes what to spawn and is gone after the call. The
    // character returned is another one, taken from the bound pool, and the cast relies on that
    // pool making nothing but FakeCharacter.
    std::shared_ptr<FakeCharacter> Spawn(const std::string& key, bool playerCharacter, bool persistent) {
        auto prototype = Prototype(key, 0.5f);
        auto instance = std::make_shared<FakeCharacter>("Prototype");
        instance->resourceKey = key;
        CmdSpawnCharacter::SpawningData data;
        data.CharacterInstancePrototype = instance.get();
        data.IsPlayerCharacter = playerCharacter;
        data.IsPersistent = persistent;
        return std::static_pointer_cast<FakeCharacter>(CmdSpawnCharacter::ExecuteStatic(data));
    }
    // Reads the number after the first underscore, so "Enemy_12" gives 12. std::stoi throws if no
    // digits follow.
    int Serial(const std::string& id) { return std::stoi(id.substr(id.find('_') + 1)); }

    // Members are built in the order they are declared: the engine stands before the game objects
    // created below it, and appContext before the processor that takes it.
    engine::Engine engine;
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    App::AppContext* appContext = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    std::shared_ptr<CommandProcessor> processor = std::make_shared<CommandProcessor>(appContext);
    std::shared_ptr<FakeCharacterPool> pool = std::make_shared<FakeCharacterPool>();
    std::shared_ptr<CharacterResources> resources = std::make_shared<CharacterResources>();
    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    std::shared_ptr<FakeDungeon> dungeon = std::make_shared<FakeDungeon>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::vector<std::string> log;
};

TEST_F(LifeCommands, SpawnsShareOneCounterAndFileCharactersByPersistence) {
    auto hero = Spawn("Unit/1", true, true);
    auto monster = Spawn("Enemy/5", false, false);
    ASSERT_TRUE(hero && monster);
    EXPECT_EQ(hero->Id().rfind("Player_", 0), 0u);
    EXPECT_EQ(monster->Id().rfind("Enemy_", 0), 0u);
    // Heroes and monsters draw from one counter. If the hero gets N, the monster gets N+1 and the
    // counter then stands at N+2. Only differences are compared, because the counter is static and
    // earlier spawns may have moved it.
    EXPECT_EQ(Serial(monster->Id()), Serial(hero->Id()) + 1);
    EXPECT_EQ(CmdSpawnCharacter::SpawnCounter(), Serial(monster->Id()) + 1);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn-started ", "spawned " + hero->Id(), "spawn-started ",
                                             "spawned " + monster->Id()}))
        << "the start is told before the id is given";

    EXPECT_EQ(state->PersistentCharacters, (std::vector<std::shared_ptr<ICharacterInstance>>{hero}));
    EXPECT_EQ(dungeon->room->characters, (std::vector<std::shared_ptr<ICharacterInstance>>{monster}));
    EXPECT_FALSE(hero->Object()->activeSelf()) << "a persistent body waits for something to show it";
    EXPECT_TRUE(monster->Object()->activeSelf());
    EXPECT_EQ(hero->owningPlayer, player);
    EXPECT_EQ(monster->owningPlayer, nullptr);
    EXPECT_DOUBLE_EQ(hero->hp, hero->hpMax);

    EXPECT_EQ(hero->Object()->name(), "CharacterBody_" + hero->Id());
    EXPECT_EQ(hero->Object()->tag(), "TorvaPlayer");
    EXPECT_EQ(monster->Object()->tag(), "TorvaEnemy");
    // The two masks differ in bit 29 alone: the hero may cross bits 0, 29 and 30, the monster only
    // 0 and 30.
    EXPECT_EQ(hero->Object()->GetComponent<engine::PathRequester>()->TraversableTags(),
              (1u << 0) | (1u << 29) | (1u << 30));
    EXPECT_EQ(monster->Object()->GetComponent<engine::PathRequester>()->TraversableTags(), (1u << 0) | (1u << 30));
    auto* capsule = monster->Object()->GetComponent<engine::CharacterController>();
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->height(), 1.0f);
    EXPECT_EQ(capsule->center(), (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(hero->prototype, resources->getResource("Unit/1"));
}

TEST_F(LifeCommands, TheHeroIsTheRunsUnitStrippedOfWhatItMayNotWear) {
    class Factory final : public ILogicSystemFactory {
    public:
        std::shared_ptr<ICharacterInstance> CreateCharacterInstance() override {
            return std::make_shared<FakeCharacter>("Fresh");
        }
    };
    // The hero's spawn gets its starting instance from the system factory, so one has to be set
    // for the call.
    GameLogicContext::SetSystemFactory(std::make_shared<Factory>());
    AddMaster<UnitEquipmentGroup>(R"([{"Id":1,"GroupId":0,"UnitId":1}])");
    // The bag holds serial 7 and the run row names 7 as weapon and 99 as armour, so the weapon
    // stays and the armour slot falls back to 0.
    AddWeapon({.serial = 7, .id = 11});
    auto run = std::make_shared<UserDungeonEquipmentDefs::Data>();
    run->UnitId = 1;
    run->WeaponDropCount = 7;
    run->ArmorDropCount1 = 99;
    User().UserDungeonEquipments->AddData(run);
    auto unit = m_master.GetTable<Unit>()->GetData(1);
    auto prototype = Prototype(unit->GetResourcePath(), 0.4f);
    bool removed = false;
    // The listener holds a reference to a local variable, so this event must not be raised once
    // the test body has ended.
    bus->SubscribeForceRemoveEquipped(Events::ForceRemoveEquipped::Keyed(&log, "x", [&](bool r) { removed = r; }));

    auto hero = std::static_pointer_cast<FakeCharacter>(CmdSpawnPlayerCharacter::ExecuteStatic());
    // Reset before the assertion below, which leaves the test on failure and would otherwise keep
    // this factory set for later tests.
    GameLogicContext::SetSystemFactory(nullptr);
    ASSERT_TRUE(hero);
    EXPECT_TRUE(removed);
    auto row = User().GetUserDungeonEquipment();
    EXPECT_EQ(row->WeaponDropCount, 7);
    EXPECT_EQ(row->ArmorDropCount1, 0) << "a serial the bag does not hold is emptied";
    ASSERT_TRUE(prototype->Parameter);
    EXPECT_EQ(prototype->Parameter->GetId(), 1) << "the catalogue's prototype gets a new stat provider of the unit";
    EXPECT_EQ(hero->prototype, prototype);
    EXPECT_TRUE(hero->playerCharacter);
    EXPECT_TRUE(hero->persistent);
    EXPECT_EQ(player->hero, hero.get());
    EXPECT_EQ(log.back(), "hero-spawned " + hero->Id());
}

TEST_F(LifeCommands, AKillCountsMinionsForThePlayerOutsideSuperFrenzyOnly) {
    struct Case {
        const char* name;
        bool targetIsPlayer, killerIsPlayer, withKiller, frenzy;
        int counted;
    };
    // Only the first row meets every condition: the target is not a player character, a killer is
    // given, the killer is a player character, and super frenzy is off. Each of the other rows
    // breaks at least one of them.
    const std::vector<Case> cases{
        {"monster by hero", false, true, true, false, 1},
        {"monster by hero in super frenzy", false, true, true, true, 0},
        {"monster by monster", false, false, true, false, 0},
        {"hero by monster", true, false, true, false, 0},
        {"monster without killer", false, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->minionKills = 5;
        dungeon->superFrenzy.Active = c.frenzy;
        FakeCharacter target("Target"), killer("Killer");
        target.playerCharacter = c.targetIsPlayer;
        killer.playerCharacter = c.killerIsPlayer;
        // The killer belongs to the player in every row, even as a monster, so the "monster by
        // monster" row shows that ownership alone does not count a kill.
        killer.owningPlayer = player;
        CmdKillCharacter::ExecuteStatic(&target, c.withKiller ? &killer : nullptr, true);
        EXPECT_EQ(player->minionKills, 5 + c.counted);
        EXPECT_TRUE(target.dead);
    }
}

TEST_F(LifeCommands, AKillStopsTheTargetWhereItFellAndClearsWhoeverAimedAtIt) {
    auto monster = Spawn("Enemy/5", false, false);
    auto other = Spawn("Enemy/6", false, false);
    FakeCharacter hero("Hero");
    hero.id = "Player_x";
    other->target = monster.get();
    monster->Object()->transform()->SetPosition({3, 0, 2});
    // This routine never ends on its own, so finding it stopped later can only be the work of the
    // kill.
    monster->attackRoutine = monster->GetPhysicsBody()->StartRoutine([]() -> engine::Routine {
        for (;;) co_await engine::NextFrame{};
    }());
    log.clear();

    CmdKillCharacter::ExecuteStatic(monster.get(), &hero, false);
    EXPECT_TRUE(monster->dead);
    EXPECT_FALSE(monster->Object()->GetComponent<engine::CharacterController>()->enabled());
    EXPECT_FALSE(monster->attackRoutine.IsRunning());
    EXPECT_EQ(monster->positionAtTimeOfDeath, (engine::Vector3{3, 0, 2}));
    EXPECT_EQ(other->target, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"target-cleared " + other->Id()}) << "a queued kill is not told yet";
    // The death flag, the disabled capsule and the cleared target were in place as soon as the
    // call returned; only the killed event waited for this step.
    engine.Step(kFrame);
    EXPECT_EQ(log.back(), "killed " + monster->Id() + " by Player_x");
    EXPECT_EQ(dungeon->room->characters.size(), 2u) << "the kill leaves the body in the room";
}

TEST_F(LifeCommands, DestroyTakesTheCharacterOutOfItsListBackToThePool) {
    auto hero = Spawn("Unit/1", true, true);
    auto monster = Spawn("Enemy/5", false, false);
    // Copied before the destroy, since the pool replaces the id when the character goes back.
    const std::string heroId = hero->Id();
    CmdDestroyCharacter::ExecuteStatic(monster.get());
    CmdDestroyCharacter::ExecuteStatic(hero.get());
    EXPECT_TRUE(dungeon->room->characters.empty());
    EXPECT_TRUE(state->PersistentCharacters.empty());
    EXPECT_EQ(pool->returned, (std::vector<ICharacterInstance*>{monster.get(), hero.get()}));
    EXPECT_EQ(log.back(), "pre-destroyed " + heroId) << "told before the pool cleans it up";
    EXPECT_EQ(hero->Id(), "CLEANED_UP");

    // The room is dropped before the spawn as well, so spawning a persistent character has to work
    // without one too.
    dungeon->room.reset();
    auto persistent = Spawn("Unit/2", true, true);
    CmdDestroyCharacter::ExecuteStatic(persistent.get());
    EXPECT_TRUE(state->PersistentCharacters.empty()) << "without a room only the room list is skipped";
}

TEST_F(LifeCommands, ReviveBringsTheHeroBackWhereItFellWithAFractionOfItsMaximum) {
    FakeCharacter hero("Hero");
    hero.dead = true;
    // An odd maximum makes half of it fractional, 333 * 0.5 = 166.5, so any rounding in the
    // command would show up.
    hero.hpMax = 333;
    hero.positionAtTimeOfDeath = {7, 0, -2};
    hero.target = &hero;
    // No engine step follows, so the checks below rely on the command having run by the time
    // execute returns.
    processor->execute(std::make_shared<CmdReviveCharacter>(&hero, 0.5f), 0);
    EXPECT_FALSE(hero.dead);
    EXPECT_EQ(hero.runtimeDataResets, 1);
    EXPECT_EQ(hero.target, nullptr);
    EXPECT_EQ(hero.Object()->transform()->position(), (engine::Vector3{7, 0, -2}));
    EXPECT_DOUBLE_EQ(hero.hp, 166.5) << "not brought to a whole number";
    // This fake was given a name but no id, so the log line ends after the blank.
    EXPECT_EQ(log.back(), "revived ");
}

TEST_F(LifeCommands, HitPointsClampButTheEventTellsWhatWasAsked) {
    struct Case {
        double start, amount, expected;
    };
    // 90 + 50 stops at the maximum of 100, 30 - 50 stops at 0, and 30 + 20 gives 50 unclamped. The
    // events still carry 50, -50 and 20.
    for (const Case& c : std::vector<Case>{{90, 50, 100}, {30, -50, 0}, {30, 20, 50}}) {
        FakeCharacter target("Target");
        target.hp = c.start;
        target.hpMax = 100;
        target.dead = c.amount < 0;
        log.clear();
        CmdGainHp::ExecuteStatic(&target, c.amount, false);
        EXPECT_DOUBLE_EQ(target.hp, c.expected);
        EXPECT_EQ(log, std::vector<std::string>{"hp " + std::to_string(static_cast<int>(c.amount))});
    }
}

TEST_F(LifeCommands, ADelayedGainWaitsInRealTimeEvenWhilePaused) {
    FakeCharacter target("Target");
    target.hp = 10;
    // Scaled time stands still at 0, so a delay counted in scaled time would never run out.
    engine::Time::SetTimeScale(0);
    processor->execute(std::make_shared<CmdGainHp>(&target, 5.0, true, 0.1f), 0);
    EXPECT_DOUBLE_EQ(target.hp, 10);
    // The five frames together have to cover the delay of 0.1 seconds, or the gain would not have
    // arrived yet.
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    // The time scale is static and would otherwise stay at 0 for the tests that follow.
    engine::Time::SetTimeScale(1);
    EXPECT_DOUBLE_EQ(target.hp, 15);
}

// The hero of unit 1 (levels at 100 and 300 experience, 100 / 150 / 200 base life).
class ExperienceCommands : public LifeCommands {
protected:
    ExperienceCommands() {
        hero.prototype = std::make_shared<Character>();
        hero.prototype->Parameter = std::make_shared<UnitParameter>(1);
        hero.prototype->SetLevel(1);
        hero.hpMax = 400;
        // Stands in for the refill on level-up. It runs inside the level-up, before that event is
        // raised, which is why "hp 400 silent" comes ahead of "levelled-up" in the log.
        hero.onLevelUp = [](FakeCharacter& c) { CmdGainHp::ExecuteStatic(&c, c.CurrentHpMax(), true); };
    }
    FakeCharacter hero{"Hero"};
};

TEST_F(ExperienceCommands, AJumpOverTwoLevelsLevelsUpOnceByTwoThenTellsTheExperience) {
    // 99.7 + 0.6 = 100.3, which is floored to 100. That is exactly the first threshold, so
    // reaching a threshold is enough to go from level 1 to 2.
    hero.prototype->SetExp(99.7);
    CmdGainExp::ExecuteStatic(&hero, 0.6, false);
    EXPECT_DOUBLE_EQ(m_unit->Exp, 100) << "floor of 100.3";
    EXPECT_EQ(hero.levelUps, std::vector<int>{1});
    EXPECT_EQ(hero.prototype->GetLevel(), 2);

    log.clear();
    hero.levelUps.clear();
    hero.prototype->SetLevel(1);
    hero.prototype->SetExp(50);
    // 50 + 260 = 310 passes both 100 and 300, so the hero goes from level 1 to 3 in a single
    // level-up of 2 instead of two of 1.
    CmdGainExp::ExecuteStatic(&hero, 260, true);
    EXPECT_EQ(hero.levelUps, std::vector<int>{2});
    EXPECT_DOUBLE_EQ(m_unit->Exp, 310);
    EXPECT_EQ(hero.prototype->GetLevel(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"hp 400 silent", "levelled-up ", "exp " + std::to_string(260.0)}));
}

TEST_F(ExperienceCommands, NothingChangesAtTheMaximumLevel) {
    hero.prototype->SetLevel(3);
    hero.prototype->SetExp(0);
    ASSERT_TRUE(hero.prototype->Parameter->IsLevelMax());
    CmdGainExp::ExecuteStatic(&hero, 1000, false);
    // 300 is the threshold of the last level. The gain of 1000 adds nothing to it, and the empty
    // log shows that not even the experience event is raised.
    EXPECT_DOUBLE_EQ(m_unit->Exp, 300);
    EXPECT_TRUE(log.empty());
}

} // namespace
