/*
 * Builds a small fight on the engine's frame loop with its collaborators under the test's control.
 * CombatScene binds the processor, event bus, ailment recorder and game state globally and puts a
 * hero and a monster into the room; each is a Fighter whose fake character takes its stats from
 * its own EffectParameter. A test adds effect rows, scripts the random draws and runs a command,
 * then reads the characters, the ailments started or the events list. Scenes must not overlap,
 * because the destructor clears the whole binder.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/systems/ISkill.h"
#include "gameplay/systems/IStatusAilmentSystem.h"
#include "gameplay/records/StatusAilment.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"

namespace gameplay_test {

// A stat provider whose passive effects are rows of (effect, condition type, condition value,
// rate per 10000), matched the way the equipment search matches them.
class EffectParameter final : public GameLogic::IParameter {
public:
    struct Row {
        GameLogic::EffectDefs::EffectType effect;
        GameLogic::EffectDefs::ConditionType condition;
        int32_t conditionValue;
        int rate;
    };
    std::vector<Row> rows;
    // Fighter starts with 1000 hit points of its own, which matches this default. Changing one
    // does not move the other.
    double maxLife = 1000;
    GameLogic::AttributeType attackElement = GameLogic::AttributeType::None;
    GameLogic::AttributeType defenseElement = GameLogic::AttributeType::None;

    // Rows are appended and never merged, so adding the same effect twice leaves two rows that
    // both count.
    void Add(GameLogic::EffectDefs::EffectType effect, int rate,
             GameLogic::EffectDefs::ConditionType condition = GameLogic::EffectDefs::ConditionType::ALWAYS,
             int32_t conditionValue = 0) {
        rows.push_back({effect, condition, conditionValue, rate});
    }

    // The level, experience and equipment setters below do nothing, so the level stays 1, the
    // experience 0 and every slot empty whatever a command writes.
    int32_t GetId() const override { return 1; }
    void SetLevel(int32_t) override {}
    int32_t GetLevel() const override { return 1; }
    bool IsLevelMax() const override { return false; }
    int32_t GetLevel(double) const override { return 1; }
    void SetExp(double) override {}
    double GetExp() const override { return 0; }
    void SetNeedExp(int32_t) override {}
    double GetNeedExp() const override { return 0; }
    double GetLevelMaxNeedExp() const override { return 0; }
    void SetEquipment(GameLogic::EquipmentSlot, std::shared_ptr<GameLogic::IUserEquipment>) override {}
    std::shared_ptr<GameLogic::IUserEquipment> GetEquipment(GameLogic::EquipmentSlot) const override { return nullptr; }
    bool IsEquipment(const GameLogic::IUserEquipment*) const override { return false; }
    GameLogic::EquipmentSlot WhereEquippingFinger(const GameLogic::IUserEquipment&) const override { return {}; }
    std::string GetResourceKey() const override { return {}; }
    std::string GetName() const override { return {}; }
    std::string GetDescription() const override { return {}; }
    double GetMaxLife() const override { return maxLife; }
    double GetAttack() const override { return 0; }
    float GetAttackSpeed() const override { return 1; }
    std::string GetAttackSpeedString() const override { return {}; }
    double GetDamagePerSecond() const override { return 0; }
    float GetAttackRange() const override { return 1; }
    std::string GetAttackRangeString() const override { return {}; }
    float GetMoveSpeed() const override { return 1; }
    // The element is looked up on each call, so a test can change attackElement or defenseElement
    // after the fighter is built.
    const GameLogic::IAttribute* GetAttackAttribute() const override {
        return GameLogic::AttributeFactory::Create(attackElement);
    }
    const GameLogic::IAttribute* GetDefenseAttribute() const override {
        return GameLogic::AttributeFactory::Create(defenseElement);
    }
    double GetDropCoin() const override { return 0; }
    double GetDropExp() const override { return 0; }
    double GetCleaveDamagePercent() const override { return 0; }
    // A matching row is enough whatever its rate, so an effect added with rate 0 counts as present
    // while its summed rate is 0.
    bool HaveSkillEffect(const GameLogic::UserEffectSearchData& search) const override {
        for (const Row& row : rows)
            if (Matches(row, search)) return true;
        return false;
    }
    // Sums the rates of all matching rows. Rows of 500 and 250 give 750 as they stand, or 750 *
    // 0.0001 = 0.075 with permyriad set; no match gives 0.
    double GetSkillEffectRate(const GameLogic::UserEffectSearchData& search, bool permyriad) const override {
        int sum = 0;
        for (const Row& row : rows)
            if (Matches(row, search)) sum += row.rate;
        return permyriad ? sum * 0.0001 : sum;
    }
    // No skills is told by a null pointer, not by an empty list, so a caller has to check it
    // before reading.
    const std::vector<GameLogic::UserUnitDefs::ActiveSkill>* GetActiveSkills() const override { return nullptr; }
    GameLogic::ProjectileId GetRangedProjectileId() const override { return {}; }
    GameLogic::AiBehaviourType GetMeleeAiBehaviourType() const override { return {}; }
    GameLogic::AiBehaviourType GetRangeAiBehaviourType() const override { return {}; }

private:
    // The effect must be equal, and the search itself decides whether it accepts the row's
    // condition type and value. All three have to hold.
    static bool Matches(const Row& row, const GameLogic::UserEffectSearchData& search) {
        return row.effect == search.GetEffectType() && search.IsMatchConditionType(row.condition) &&
               search.IsMatchConditionValue(row.conditionValue);
    }
};

class FakeSkill final : public GameLogic::ISkill {
public:
    double GetDamageRate() const override { return 1; }
    const GameLogic::IAttribute* GetAttribute() const override { return GameLogic::AttributeFactory::Create(element); }
    GameLogic::AttributeType element = GameLogic::AttributeType::None;
};

// A component, so it is created on a game object and handed to the binder as a raw pointer.
class RecordingAilments final : public engine::Component, public GameLogic::IStatusAilmentSystem {
public:
    struct Start {
        GameLogic::ICharacterInstance* character;
        GameLogic::StatusAilmentType type;
        float duration;
    };
    // Notes the request but applies nothing to the character. Only the ailment's type is copied,
    // so the ailment object is not kept alive, and it must not be null.
    void StartStatusAilment(GameLogic::ICharacterInstance* character, std::shared_ptr<GameLogic::StatusAilment> ailment,
                            float duration) override {
        starts.push_back({character, ailment->StatusAilmentType, duration});
    }
    std::vector<Start> starts;
};

// A fighter: a fake character with a prototype over its own effect table.
struct Fighter {
    std::shared_ptr<FakeCharacter> character;
    // Shared with the character's prototype, so rows added here after construction take effect on
    // the next lookup.
    std::shared_ptr<EffectParameter> stats = std::make_shared<EffectParameter>();

    explicit Fighter(const char* name) : character(std::make_shared<FakeCharacter>(name)) {
        // The id repeats the name, so events and assertions can tell fighters apart by a readable
        // id.
        character->id = name;
        character->prototype = std::make_shared<GameLogic::Character>();
        character->prototype->Parameter = stats;
        character->prototype->Radius = 0.5f;
        character->hp = 1000;
    }
    // Reaches through to the fake, so hero->hp is the character's field while hero.stats is the
    // fighter's effect table. Copies of a Fighter share both objects.
    FakeCharacter* operator->() const { return character.get(); }
    FakeCharacter* get() const { return character.get(); }
};

// A run on the real frame loop with the bus, the processor and a room holding the hero and one
// monster; every random draw is scripted.
struct CombatScene {
    // Declared first because the initialisers below create game objects; members are built from
    // top to bottom.
    engine::Engine engine;
    App::AppContext* app = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    GameLogic::EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<GameLogic::EventBus>();
    RecordingAilments* ailments = engine::GameObject::Create("Ailments")->AddComponent<RecordingAilments>();
    std::shared_ptr<GameLogic::GameState> state = std::make_shared<GameLogic::GameState>();
    std::shared_ptr<FakeDungeon> dungeon = std::make_shared<FakeDungeon>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<platform::ScriptedRandom> random = std::make_shared<platform::ScriptedRandom>();
    // Makes the scripted source the global one for as long as the scene lives. It has to stand
    // after random, which it takes as its argument.
    platform::Random::ScopedGlobal scopedRandom{random};
    Fighter hero{"Hero"};
    Fighter monster{"Monster"};
    std::vector<std::string> events;

    CombatScene() {
        GameLogic::Binder::SetCommandProcessor(std::make_shared<GameLogic::CommandProcessor>(app));
        GameLogic::Binder::SetEventBus(bus);
        GameLogic::Binder::SetStatusAilmentSystem(ailments);
        hero->playerCharacter = true;
        hero->primary = true;
        player->hero = hero.get();
        dungeon->player = player;
        state->Player = player;
        state->ActiveDungeon = dungeon;
        GameLogic::Binder::SetGameState(state);
        Join(hero);
        Join(monster);
        monster->SetPosition({0, 0, 1});
    }
    ~CombatScene() { GameLogic::Binder::ClearAll(); }

    // The room shares ownership of the character. Further fighters made by a test have to be added
    // here to be in the room's list.
    void Join(const Fighter& fighter) { dungeon->room->characters.push_back(fighter.character); }
    // What the death system does from the damage event.
    void KillAtZeroHitPoints() {
        // Optional: unless a test calls this, nothing in the scene itself marks a fighter dead
        // when its hit points run out.
        bus->SubscribeCharacterDealtDamage(GameLogic::Events::CharacterDealtDamage::Keyed(
            &events, "death",
            [](GameLogic::ICharacterInstance*, GameLogic::ICharacterInstance* target, engine::Vector3, double) {
                // The cast is unchecked, so every target of a damage event has to be a
                // FakeCharacter. Exactly 0 hit points already counts as dead.
                auto* fake = static_cast<FakeCharacter*>(target);
                if (fake->hp <= 0) fake->dead = true;
            }));
    }
    void Record(const std::string& what) { events.push_back(what); }
};

} // namespace gameplay_test
