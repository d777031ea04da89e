/*
 * Builds one FloorTally per floor from bus events and reports it when the floor closes. A started
 * gameplay opens a floor in m_current, the kill, coin, experience and drop handlers add to it, and
 * a successfully completed room or LeaveFloor ends it through CloseFloor, which moves it to
 * m_floors. Events that arrive while no floor is open are not counted. Total sums the closed
 * floors only.
 */
#include "main/dungeon_run/RunTally.h"

#include "engine/Time.h"
#include "gamedata/ResourceType.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/IRoom.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/RunLookup.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/events/IEventBus.h"

namespace Headless {

namespace {
// Only the addresses of these matter: together with the tally's this pointer each one names a
// subscription, so their equal values do not clash.
const char kKilled = 0, kResources = 0, kExp = 0, kStocked = 0, kStarted = 0, kCompleted = 0;

const GameLogic::ICharacterInstance* Hero() {
    const GameLogic::ActiveDungeon* dungeon = GameLogic::RunLookup::Dungeon();
    return dungeon ? dungeon->PrimaryPlayerCharacter() : nullptr;
}
} // namespace

// The handlers capture this and the destructor uses the bus again, so the bus has to outlive the
// tally.
RunTally::RunTally(GameLogic::IEventBus& bus, FloorReport onFloor) : m_bus(bus), m_onFloor(std::move(onFloor)) {
    using namespace GameLogic;
    bus.SubscribeCharacterKilled(Events::CharacterKilled::Keyed(
        this, &kKilled, [this](ICharacterInstance* target, ICharacterInstance* killer) { OnKilled(target, killer); }));
    bus.SubscribeResourcesGained(Events::ResourcesGained::Keyed(
        this, &kResources,
        [this](UserWallet*, ResourceType type, double amount, int, std::optional<engine::Vector3>, bool) {
            if (m_current && type == ResourceType::Coin) m_current->coins += amount;
        }));
    bus.SubscribeCharacterExpGained(
        Events::CharacterExpGained::Keyed(this, &kExp, [this](ICharacterInstance* character, double amount, bool) {
            if (m_current && character && character->IsPlayerCharacter()) m_current->exp += amount;
        }));
    bus.SubscribeGameplayStarted(Events::GameplayStarted::Keyed(
        this, &kStarted, [this](IActiveDungeon* dungeon) { OnGameplayStarted(dungeon); }));
    bus.SubscribeRoomCompleted(
        Events::RoomCompleted::Keyed(this, &kCompleted, [this](IRoom* room) { OnRoomCompleted(room); }));
    bus.SubscribeDropEquipmentStocked(
        Events::DropEquipmentStocked::Keyed(this, &kStocked, [this](VisualBossRewardData*, bool) {
            if (m_current) ++m_current->drops;
        }));
}

RunTally::~RunTally() {
    using namespace GameLogic;
    // Each subscription is named by the same owner and key as in the constructor; the handler
    // plays no part in that and is null.
    m_bus.UnsubscribeCharacterKilled(Events::CharacterKilled::Keyed(this, &kKilled, nullptr));
    m_bus.UnsubscribeResourcesGained(Events::ResourcesGained::Keyed(this, &kResources, nullptr));
    m_bus.UnsubscribeCharacterExpGained(Events::CharacterExpGained::Keyed(this, &kExp, nullptr));
    m_bus.UnsubscribeDropEquipmentStocked(Events::DropEquipmentStocked::Keyed(this, &kStocked, nullptr));
    m_bus.UnsubscribeGameplayStarted(Events::GameplayStarted::Keyed(this, &kStarted, nullptr));
    m_bus.UnsubscribeRoomCompleted(Events::RoomCompleted::Keyed(this, &kCompleted, nullptr));
}

void RunTally::OnGameplayStarted(GameLogic::IActiveDungeon* dungeon) {
    if (dungeon) OpenFloor(dungeon->Floor(), engine::Time::time());
}

void RunTally::OnRoomCompleted(GameLogic::IRoom* room) {
    if (!room || !m_current) return;
    const GameLogic::ActiveDungeon* dungeon = GameLogic::RunLookup::Dungeon();
    const bool bossFloor = dungeon && dungeon->IsBossFloor();
    // After a failed room m_current stays open, so the kills and coins of the next attempt are
    // added to the same tally.
    if (room->EndCondition() == GameLogic::RoomEndCondition::FAIL) {
        // The hero fell: the floor goes on after the death menu.
        if (bossFloor && room->MainBossSummoned()) m_current->boss = BossResult::Failed;
        return;
    }
    // A win overwrites a Failed left by an earlier attempt on the same floor.
    if (bossFloor) m_current->boss = BossResult::Defeated;
    CloseFloor(true, engine::Time::time(), Hero());
}

std::optional<FloorTally> RunTally::LeaveFloor(double gameTime, const GameLogic::ICharacterInstance* hero) {
    if (!m_current) return std::nullopt;
    const GameLogic::ActiveDungeon* dungeon = GameLogic::RunLookup::Dungeon();
    // The boss result has to be set before CloseFloor, which copies and reports the tally. A
    // Failed from an earlier attempt is kept.
    if (dungeon && dungeon->IsBossFloor() && m_current->boss != BossResult::Failed)
        m_current->boss = BossResult::NotSummoned;
    return CloseFloor(false, gameTime, hero);
}

void RunTally::OnKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer) {
    if (!m_current || !target) return;
    // The hero's death is handled before the killer is looked at, so a death without a killer
    // counts too.
    if (target->IsPrimaryPlayerCharacter()) {
        ++m_current->deaths;
        return;
    }
    // Clearing a room kills what is left without a killer: those are no kills.
    if (!killer || !killer->IsPlayerCharacter() || target->IsPlayerCharacter()) return;
    // A rare enemy or a boss is counted here and again in its own field.
    ++m_current->kills;
    if (target->IsRareEnemy()) ++m_current->rareEnemies;
    if (target->IsBoss()) ++m_current->bossesKilled;
}

void RunTally::OpenFloor(int floor, double gameTime) {
    // On a reload both the counts and the start time stay, so failed attempts are part of the
    // floor's time. A different floor replaces a tally that is still open, which then does not
    // reach m_floors.
    if (m_current && m_current->floor == floor) return;
    m_current = FloorTally{};
    m_current->floor = floor;
    // Holds the negated start time until CloseFloor adds the closing time: opened at 120 and
    // closed at 300 gives -120 + 300 = 180 seconds.
    m_current->simulatedSeconds = -gameTime;
}

FloorTally RunTally::CloseFloor(bool cleared, double gameTime, const GameLogic::ICharacterInstance* hero) {
    // With no floor open nothing is stored or reported, so closing twice does not add a second
    // entry.
    if (!m_current) return {};
    FloorTally tally = *m_current;
    tally.cleared = cleared;
    tally.simulatedSeconds += gameTime;
    if (hero) {
        tally.heroHp = hero->CurrentHp();
        tally.heroHpMax = hero->CurrentHpMax();
    }
    // The floor is reset and stored before the report goes out, so a callback that asks the tally
    // finds Current() null and this floor already in Floors().
    m_current.reset();
    m_floors.push_back(tally);
    if (m_onFloor) m_onFloor(tally);
    return tally;
}

FloorTally RunTally::Total() const {
    FloorTally total;
    for (const FloorTally& f : m_floors) {
        // Floor number and hero HP are states, not amounts, so the last closed floor's values
        // stand. The cleared flag and the boss result are not filled in.
        total.floor = f.floor;
        total.kills += f.kills;
        total.rareEnemies += f.rareEnemies;
        total.bossesKilled += f.bossesKilled;
        total.coins += f.coins;
        total.exp += f.exp;
        total.drops += f.drops;
        total.deaths += f.deaths;
        total.simulatedSeconds += f.simulatedSeconds;
        total.heroHp = f.heroHp;
        total.heroHpMax = f.heroHpMax;
    }
    return total;
}

} // namespace Headless
