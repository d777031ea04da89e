#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "gamedata/user/items/UserItem.h"
#include "gameplay/state/GameplayStateMachine.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"
#include "gameplay/commands/characters/CmdReviveCharacter.h"
#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"
#include "simulation/LifeSystemsWorld.h"

using namespace GameLogic;
using sim_test::kStep;

namespace {

// A floor of the authored room on the real frame loop, with the gameplay state machine: the
// hero, a monster beside it and one far off; two medicines and the automatic medicine set to a
// limit of 30 %. Every random draw gives its lower bound: hits deal 0.95 of their base and
// corpses lie for 5.5 s.
struct FloorWorld : sim_test::LifeSystemsWorld {
    FloorWorld() {
        Binder::SetGameplayStateMachine(machine);
        BuildAuthoredRoom();
        hero = Spawn({0, 0, 5}, true);
        monster = Spawn({1, 0, 5});
        farMonster = Spawn({0, 0, -8});
        monster.parameter->attack = 40;
        auto row = std::make_shared<UserItemDefs::Data>();
        row->ItemId = 1;
        row->Amount = 2;
        user->UserItems->AddData(row);
        autoMedicine->SaveAutoRecoveryFlag(true);
        autoMedicine->SaveAutoRecoveryRate(0.3f);

        bus->SubscribeGameplayStateChanged(Events::GameplayStateChanged::Keyed(
            &log, "state",
            [this](GameplayState, GameplayState now) { Note("state " + std::string(GameplayStateName(now))); }));
        bus->SubscribeRoomCompleted(Events::RoomCompleted::Keyed(&log, "room", [this](IRoom* r) {
            Note(std::string("room ") + (r->EndCondition() == RoomEndCondition::FAIL ? "failed" : "completed"));
        }));
    }
    void Execute(std::shared_ptr<ICommand> command) { Binder::CommandProcessor()->execute(std::move(command), 0); }
    // One blow of the monster's attack, then a frame.
    void MonsterHits() {
        CmdDealDamageToCharacter::ExecuteStatic(monster.get(), hero.get(), monster->GetAttack(), DamageType::Melee,
                                                nullptr);
        engine.Step(kStep);
    }

    platform::Random::ScopedGlobal lowestDraws{std::make_shared<platform::ScriptedRandom>()};
    GameplayStateMachine* machine =
        engine::GameObject::Create("GameplayStateMachine")->AddComponent<GameplayStateMachine>();
    Spawned hero, monster, farMonster;
};

} // namespace

// The hero is beaten down, drinks a medicine at 18 %, dies, and the floor fails (the completion
// check of the physics step comes before the frame's delivery of the queued kill); revived at
// half its life it heals out of melee range back to full, while the medicine's cooldown, held
// since the floor was lost, runs out; it kills the monster, and the corpse is gone 5.5 s later.
TEST(HeroDeathAndRevival, TheEventsOfAFloorLostAndResumed) {
    FloorWorld world;
    world.Execute(std::make_shared<CmdChangeGameplayState>(GameplayState::ACTION, 0.0f));
    world.bus->GameplayStarted(world.dungeon.get());
    world.engine.Step(kStep);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"state ACTION", "medicine ready"}));

    world.MonsterHits();
    world.MonsterHits();
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"damage Enemy_1>Player_0 41", "damage Enemy_1>Player_0 41",
                                                      "heal Player_0 25", "item 1x1 Player_0", "medicine started"}));
    EXPECT_DOUBLE_EQ(world.hero->CurrentHp(), 43);
    world.MonsterHits();
    world.MonsterHits();
    world.engine.StepFrames(3, kStep);
    EXPECT_TRUE(world.hero->IsDead());
    EXPECT_EQ(world.Take(),
              (std::vector<std::string>{"damage Enemy_1>Player_0 41", "damage Enemy_1>Player_0 41",
                                        "state ROOM_COMPLETION", "room failed", "killed Player_0 by Enemy_1"}));
    // The dead hero is neither healed nor destroyed, and drinks nothing.
    world.engine.StepFrames(200, kStep);
    EXPECT_TRUE(world.Take().empty());
    EXPECT_EQ(world.user->UserItems->GetAmount(1), 1);
    EXPECT_TRUE(world.room->ActiveCharacters().front() == world.hero.character);

    world.Execute(std::make_shared<CmdReviveCharacter>(world.hero.get(), 0.5f));
    world.Execute(std::make_shared<CmdChangeGameplayState>(GameplayState::ACTION, 0.0f));
    CmdSetCharacterTarget::ExecuteStatic(world.hero.get(), world.farMonster.get(), engine::Vector3::Zero());
    world.engine.StepFrames(30, kStep);
    EXPECT_FALSE(world.hero->IsDead());
    EXPECT_DOUBLE_EQ(world.hero->CurrentHp(), 100);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"revived Player_0", "state ACTION", "regen Player_0 10",
                                                      "regen Player_0 10", "regen Player_0 10", "regen Player_0 10",
                                                      "medicine ready", "regen Player_0 10"}));

    CmdDealDamageToCharacter::ExecuteStatic(world.hero.get(), world.monster.get(), 1000, DamageType::Melee, nullptr);
    world.engine.Step(kStep);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"damage Player_0>Enemy_1 1019", "killed Enemy_1 by Player_0"}));
    world.engine.StepFrames(136, kStep);
    EXPECT_TRUE(world.Take().empty());
    world.engine.Step(kStep);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"destroyed Enemy_1"}));
    EXPECT_EQ(world.room->ActiveCharacters().size(), 2u);
}
