/*
 * Runs buffs through their whole life: starting, adding up, counting down, being refreshed and
 * ending. The fixture adds a buff system to the simulation world and writes the four buff events
 * of the bus into one log, so that tests can compare the order of events as well as their number.
 * Tests act on the system directly or through bus events such as a kill, an equipment change or an
 * ailment, then read back rates, counts and the log. Time moves on by stepping the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "simulation/characters/Buff.h"
#include "simulation/characters/BuffSystem.h"
#include "gameplay/records/StatusAilment.h"
#include "simulation/SimulationTestSupport.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

// The base and the members buffs and log are built before the constructor body runs, so the binder
// receives an existing component and the handlers an existing log.
struct BuffWorld : SimWorld {
    BuffWorld() {
        Binder::SetBuffSystem(buffs);
        // The handlers capture this and are keyed by the log's address, so the world has to stay
        // where it was built; a copy would still log into the first one.
        bus->SubscribeBuffStarted(
            Events::BuffStarted::Keyed(&log, "s", [this](ICharacterInstance*, Buff* b) { Note("started", b); }));
        bus->SubscribeBuffRefreshed(
            Events::BuffRefreshed::Keyed(&log, "r", [this](ICharacterInstance*, Buff* b) { Note("refreshed", b); }));
        bus->SubscribeBuffPreEnd(
            Events::BuffPreEnd::Keyed(&log, "p", [this](ICharacterInstance*, Buff* b) { Note("pre-end", b); }));
        bus->SubscribeBuffEnded(
            Events::BuffEnded::Keyed(&log, "e", [this](ICharacterInstance*, Buff* b) { Note("ended", b); }));
    }
    void Note(const char* what, const Buff* b) { log.push_back(std::string(what) + " " + b->Id); }
    // The returned pointer lets a test read Ended after the buff is over, or start the same object
    // again.
    std::shared_ptr<Buff> Start(ICharacterInstance* c, BuffType type, float rate, float duration, std::string id) {
        auto buff = std::make_shared<Buff>(type, rate, std::move(id));
        buffs->StartBuff(c, buff, duration);
        return buff;
    }
    BuffSystem* buffs = engine::GameObject::Create("BuffSystem")->AddComponent<BuffSystem>();
    std::vector<std::string> log;
};

} // namespace

// Buffs stack: stat types give 1 + the summed rates, the other types the plain sum; ids count.
TEST(Buffs, RatesOfRunningBuffsAddUp) {
    BuffWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(hero.get(), BuffType::UpAttack), 1.0f);
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(hero.get(), BuffType::UpSkill), 0.0f);
    world.Start(hero.get(), BuffType::UpAttack, 0.5f, 5, "a");
    world.Start(hero.get(), BuffType::UpAttack, 0.25f, 5, "a");
    world.Start(hero.get(), BuffType::UpSkill, 0.5f, 5, "b");
    // 1 + 0.5 + 0.25 = 1.75: the second "a" adds to the first instead of replacing it.
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(hero.get(), BuffType::UpAttack), 1.75f);
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(hero.get(), BuffType::UpSkill), 0.5f);
    EXPECT_EQ(world.buffs->GetNumberOfBuffsWithId(hero.get(), "a"), 2);
    EXPECT_TRUE(world.buffs->HasBuff(hero.get(), BuffType::UpSkill));
    EXPECT_FALSE(world.buffs->HasBuff(hero.get(), BuffType::UpLife));
    EXPECT_DOUBLE_EQ(hero->GetAttack(), 10 * 1.75);
    auto other = world.Spawn({3, 0, 0}, true);
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(other.get(), BuffType::UpAttack), 1.0f) << "another's buffs";

    hero->SetIsDead(true);
    world.Start(hero.get(), BuffType::UpLife, 1, 5, "dead");
    EXPECT_FALSE(world.buffs->HasBuff(hero.get(), BuffType::UpLife));
}

// Timers run only in the fixed steps of ACTION; a refresh resets the timer and raises its own
// event; a kill ends every buff of the target, the pre-end event before the end event.
TEST(Buffs, TimersRefreshesAndEndings) {
    BuffWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto monster = world.Spawn({3, 0, 0});
    auto shortBuff = world.Start(hero.get(), BuffType::UpAttackSpeed, 1, 0.2f, "short");
    world.Start(monster.get(), BuffType::UpMoveSpeed, 1, 5, "monster");
    // Ten steps are twice what the 0.2 s buff needs once ACTION runs, so a timer that counted here
    // would have ended it.
    world.engine.StepFrames(10, kStep);
    EXPECT_FALSE(shortBuff->Ended) << "outside ACTION nothing counts down";

    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    world.engine.StepFrames(3, kStep);
    // 0.2 s takes five steps. Three are used up here, so without the refresh the buff would end
    // within the next four.
    world.buffs->StartOrRefreshBuff(shortBuff, 0.2f);
    world.engine.StepFrames(4, kStep);
    EXPECT_FALSE(shortBuff->Ended);
    world.engine.StepFrames(1, kStep);
    EXPECT_TRUE(shortBuff->Ended);
    EXPECT_EQ(world.log, (std::vector<std::string>{"started short", "started monster", "refreshed short",
                                                   "pre-end short", "ended short"}));
    // An ended buff is started anew, so the log shows "started" and not "refreshed".
    world.buffs->StartOrRefreshBuff(shortBuff, 1);
    EXPECT_EQ(world.log.back(), "started short");

    world.log.clear();
    // The first argument is the one killed. The hero's restarted buff is the one that stays
    // running.
    world.bus->CharacterKilled_Direct(monster.get(), hero.get());
    EXPECT_EQ(world.log, (std::vector<std::string>{"pre-end monster", "ended monster"}));
    EXPECT_EQ(world.buffs->RunningBuffCount(), 1u);

    // Replacing equipment ends the character's buffs; equipping into an empty slot does not.
    auto piece = std::make_shared<UserWeaponDefs::Data>();
    // The last argument is the piece replaced: null leaves the buff running, while a piece ends
    // it, even the very one being equipped.
    world.bus->Equipped(hero.get(), piece.get(), nullptr);
    EXPECT_EQ(world.buffs->RunningBuffCount(), 1u);
    world.bus->Equipped(hero.get(), piece.get(), piece.get());
    EXPECT_EQ(world.buffs->RunningBuffCount(), 0u);
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(hero.get(), BuffType::UpAttackSpeed), 1.0f) << "all ended";
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(monster.get(), BuffType::UpMoveSpeed), 1.0f) << "all ended";
}

// An ailment shows as a buff of rate 0 for its whole duration.
TEST(Buffs, AnAilmentGetsItsIconBuff) {
    BuffWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    StatusAilment stun(StatusAilmentType::Stun);
    stun.EndTimer.set(2);
    world.bus->StatusAilmentStarted(hero.get(), &stun);
    // Both checks are needed: Stun is summed plainly, so a rate of 0 would also be read with no
    // buff at all.
    EXPECT_TRUE(world.buffs->HasBuff(hero.get(), BuffType::Stun));
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(hero.get(), BuffType::Stun), 0.0f);
}
