/*
 * Keeps the active room supplied with monsters and brings in rare enemies and the boss. The fixed
 * step sends a new horde once no living monster is left, and state changes send the opening horde
 * and the boss. Each path builds a Horde and hands it to one coroutine, which places a member per
 * frame and then announces the horde on the bus. Only one such routine runs at a time. A rare
 * enemy is first noted as pending while a minion horde is put together, then summoned at that
 * horde's spawn point when the routine is free.
 */
#include "simulation/spawning/CharacterSpawningSystem.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "app/config/ConfigGameplay.h"
#include "app/context/Binder.h"
#include "engine/Log.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "foundation/maths/MathUtil.h"
#include "gamedata/UserData.h"
#include "gamedata/TableServices.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/run/Character.h"
#include "gamedata/run/CharacterResources.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/stats/RareEnemyParameter.h"
#include "gamedata/user/items/UserItemEffect.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/characters/CmdSpawnCharacter.h"
#include "gameplay/events/IEventBus.h"
#include "platform/Random.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/Player.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {
namespace {

// The item whose buff period makes rare enemies likelier.
constexpr int32_t RARE_ENEMY_ITEM_ID = 11;

bool IsLivingMonster(const ICharacterInstance* c) { return c && !c->IsPlayerCharacter() && !c->IsDead(); }

// A spot no one may stand on (outside the grid or on a closed node) moves to the nearest open
// node; without a graph the spot stands.
engine::Vector3 OntoWalkableNode(const Room& room, engine::Vector3 point) {
    const engine::NavigationGraph* graph = room.NavigationGraph();
    if (!graph || !graph->IsScanned()) return point;
    const engine::NodeIndex node = graph->Graph().NodeAt(point);
    if (graph->Graph().IsValid(node) && graph->Graph().Walkable(node)) return point;
    return room.adjustToNearestGridPoint(point);
}

} // namespace

void CharacterSpawningSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeGameplayStateChanged(
        Events::GameplayStateChanged::Bind<&CharacterSpawningSystem::onGameplayStateChanged>(this));
    bus->SubscribeCharacterRevived(Events::CharacterRevived::Bind<&CharacterSpawningSystem::onCharacterRevived>(this));
    bus->SubscribeCharacterKilled(Events::CharacterKilled::Bind<&CharacterSpawningSystem::onCharacterKilled>(this));
}

void CharacterSpawningSystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeGameplayStateChanged(
        Events::GameplayStateChanged::Bind<&CharacterSpawningSystem::onGameplayStateChanged>(this));
    bus->UnsubscribeCharacterRevived(
        Events::CharacterRevived::Bind<&CharacterSpawningSystem::onCharacterRevived>(this));
    bus->UnsubscribeCharacterKilled(Events::CharacterKilled::Bind<&CharacterSpawningSystem::onCharacterKilled>(this));
}

void CharacterSpawningSystem::FixedUpdate() {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    Room* room = dungeon ? dungeon->GetActiveRoom() : nullptr;
    // Once the boss is out or the room's completion has begun, no more minions or rare enemies are
    // sent from here.
    if (!room || room->MainBossSummoned() || room->CompletionTriggered()) return;
    if (dungeon->CurrentGameplayState() != GameplayState::ACTION || dungeon->RoomCompletionConditionSatisfied()) return;
    // While a horde is still arriving the room may hold no living monster yet; without this test
    // each step would start another horde and cut off the last.
    if (IsSpawning()) return;

    const auto& characters = room->ActiveCharacters();
    const bool monsterAlive =
        std::any_of(characters.begin(), characters.end(), [](const auto& c) { return IsLivingMonster(c.get()); });
    if (!monsterAlive) spawnMinionHordeAfter(*room, m_prevMobSpawnpointIndex);
    // If the horde above is still arriving, summonRareEnemy returns at once and the flag stays
    // set, so a later step tries again.
    if (m_pendingRareEnemySpawn) summonRareEnemy();
}

void CharacterSpawningSystem::spawnMinionHordeAfter(Room& room, int previousIndex) {
    // Without spawn points there is no index to pick, and the element access below would be out of
    // range.
    if (room.CharacterSpawnpoints().empty()) return;
    const int index = room.getNextCharacterSpawnpointIndex(previousIndex);
    spawnRoomMinionHordeAtSpawnpoint(&room, &room.CharacterSpawnpoints()[static_cast<size_t>(index)],
                                     calculateSpawnCount());
    // Stored even if the horde was refused for lack of data, so the next try moves on to another
    // point. summonRareEnemy reads it to place the rare enemy where this horde went.
    m_prevMobSpawnpointIndex = index;
}

int CharacterSpawningSystem::calculateSpawnCount() const {
    using Config = App::ConfigGameplay;
    const ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon) return 0;
    // Super frenzy uses a fixed size; otherwise the size is drawn between the configured bounds.
    int count = dungeon->SuperFrenzy().Active
                    ? Config::SUPER_FRENZY_RETIREMENT_BOOST_MOB_SIZE
                    : platform::Random::Global().Range(Config::MOB_SPAWNCOUNT_PER_SPAWNPOINT_MIN,
                                                       Config::MOB_SPAWNCOUNT_PER_SPAWNPOINT_MAX);
    // Off boss floors a horde is no larger than the kills the floor still needs: a draw of 6 with
    // 4 kills remaining gives 4.
    if (!dungeon->IsBossFloor()) {
        const Player* player = RunLookup::CurrentPlayer();
        if (player) count = std::min(count, player->getRemainingMinionKillsUntilFloorCompletion(dungeon->Floor()));
    }
    return count;
}

// The hero's effect rate raises the base chance in proportion and the item rate multiplies the
// result. With a base of 0.02, an effect of 0.5 and an item rate of 2, the chance is (0.02 + 0.01)
// * 2 = 0.06. Without a hero the effect counts as 0, and without user data the item rate is 1, so
// the base chance remains.
double CharacterSpawningSystem::rareEnemyChance() const {
    const double p = App::ConfigGameplay::SPAWN_RARE_ENEMY_PROBABILITY;
    double e = 0;
    const ActiveDungeon* dungeon = RunLookup::Dungeon();
    const ICharacterInstance* hero = dungeon ? dungeon->PrimaryPlayerCharacter() : nullptr;
    if (hero && hero->Character() && hero->Character()->Parameter) {
        const UserEffectSearchData search(EffectDefs::EffectType::SPAWN_RARE_ENEMY_PROBABILITY_UP, m_always);
        e = hero->Character()->Parameter->GetSkillEffectRate(search, true);
    }
    const UserData* user = detail::RegisteredUserData();
    const double r = user && user->UserItemEffects ? user->UserItemEffects->GetRate(RARE_ENEMY_ITEM_ID, 1.0f) : 1.0;
    return (p + e * p) * r;
}

void CharacterSpawningSystem::spawnRoomMinionHordeAtSpawnpoint(IRoom* room, const IRoom::Spawnpoint* spawnPt,
                                                               int spawnCount) {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon || !room || !spawnPt) return;
    // Kept because the roll below may set the flag before it is known whether a horde can be sent
    // at all.
    const bool rareEnemyWasPending = m_pendingRareEnemySpawn;
    // Super frenzy is tested first, so no random number is drawn while it is active.
    if (!dungeon->SuperFrenzy().Active &&
        static_cast<double>(platform::Random::Global().Range(0.0f, 1.0f)) <= rareEnemyChance())
        m_pendingRareEnemySpawn = true;
    // An active train forces a rare enemy with each horde, during super frenzy too.
    if (dungeon->RareEnemyTrain().Active) m_pendingRareEnemySpawn = true;

    Horde horde;
    // The pending rare enemy takes one place in the horde: a count of 5 leaves 4 minions, and a
    // count of 1 leaves none. That last case still goes on to the routine as an empty horde,
    // unlike the case of missing data below.
    const int minions = std::max(0, spawnCount - (m_pendingRareEnemySpawn ? 1 : 0));
    horde.DataList.reserve(static_cast<size_t>(minions));
    bool anyFilled = false;
    for (int i = 0; i < minions; ++i) {
        Horde::Data member;
        if (auto row = dungeon->GetRandomEnemyData()) {
            member.CharacterId = row->GetResourcePath();
            auto parameter = std::make_shared<EnemyParameter>();
            parameter->SetData(row);
            member.Parameter = std::move(parameter);
            anyFilled = anyFilled || !member.CharacterId.empty();
        }
        // A member without a row is added blank; spawnHordeAt passes over entries with an empty
        // id, so a few missing rows only make the horde smaller.
        horde.DataList.push_back(std::move(member));
    }
    // Minions asked for and none to be had: an empty horde would be announced and counted, and
    // the next step would try again, for ever. The room stays empty and says so once.
    if (minions > 0 && !anyFilled) {
        if (!m_reportedNoEnemyData)
            engine::Log::Error("CharacterSpawningSystem: the dungeon's enemy groups give no monster for floor " +
                               std::to_string(dungeon->Floor()) + "; no horde is sent");
        m_reportedNoEnemyData = true;
        // A rare enemy comes with a horde: none was sent, so none was won.
        m_pendingRareEnemySpawn = rareEnemyWasPending || dungeon->RareEnemyTrain().Active;
        return;
    }
    // A horde with data re-arms the message, so a later shortage is logged again.
    m_reportedNoEnemyData = false;
    startSpawnRoutine(std::move(horde), spawnPt, false, false, false);
    // Counts hordes, not monsters: a horde of five adds 1. Boss and rare-enemy hordes do not pass
    // through here.
    if (auto* typed = dynamic_cast<Room*>(room)) typed->SetNumMobsSpawned(typed->NumMobsSpawned() + 1);
}

void CharacterSpawningSystem::summonRareEnemy() {
    if (IsSpawning()) return;
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    Room* room = dungeon ? dungeon->GetActiveRoom() : nullptr;
    if (!room) return;
    const auto& spawnpoints = room->CharacterSpawnpoints();
    // The index is checked against the current list, which may be shorter than when the last horde
    // was sent. Dropping the pending flag keeps the error from repeating each step.
    if (m_prevMobSpawnpointIndex < 0 || m_prevMobSpawnpointIndex >= static_cast<int>(spawnpoints.size())) {
        engine::Log::Error("CharacterSpawningSystem: no spawn point " + std::to_string(m_prevMobSpawnpointIndex) +
                           " for the rare enemy; it is dropped");
        m_pendingRareEnemySpawn = false;
        return;
    }
    // A new group is drawn for each rare enemy and stored on the dungeon before its row is
    // requested.
    dungeon->SetRareEnemyGroupData(dungeon->GetRandomRareEnemyGroupData());
    Horde horde;
    Horde::Data member;
    if (auto row = dungeon->GetRareEnemyData()) {
        member.CharacterId = row->GetResourcePath();
        auto parameter = std::make_shared<RareEnemyParameter>();
        parameter->SetData(row);
        member.Parameter = std::move(parameter);
    }
    const bool filled = !member.CharacterId.empty();
    if (filled) {
        m_reportedNoRareEnemyData = false;
        horde.DataList.push_back(std::move(member));
        startSpawnRoutine(std::move(horde), &spawnpoints[static_cast<size_t>(m_prevMobSpawnpointIndex)], false, true,
                          false);
        // Set only when a rare enemy is really on its way; onCharacterKilled clears it when that
        // enemy dies.
        room->SetRareEnemySummoned(true);
    } else if (!m_reportedNoRareEnemyData) {
        // Announcing a rare enemy that never came would open its fight for nobody.
        m_reportedNoRareEnemyData = true;
        engine::Log::Error(
            "CharacterSpawningSystem: the dungeon's rare-enemy groups give no rare enemy; it is dropped");
    }
    // Spent either way, so that a rare-enemy train over bad rows still runs out.
    m_pendingRareEnemySpawn = false;
    RareEnemyTrainData& train = dungeon->RareEnemyTrain();
    // Each summons uses up one charge, 3 becoming 2, and the count stops at 0 when no train was
    // running.
    train.ChargesRemaining = std::max(0, train.ChargesRemaining - 1);
}

// Picks the spawn point nearest to the hero among those farther away than the minimum distance.
// With a minimum of 5 and points at 3, 6 and 9, the one at 6 wins. A point exactly at the minimum
// does not qualify, and of two equally near points the earlier one stays.
const IRoom::Spawnpoint* CharacterSpawningSystem::chooseBossSpawnpoint(const Room& room, engine::Vector3 heroPt) const {
    const IRoom::Spawnpoint* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const IRoom::Spawnpoint& spawnpoint : room.CharacterSpawnpoints()) {
        const float d = engine::Vector3::Distance(spawnpoint.WorldPt, heroPt);
        if (d > App::ConfigGameplay::BOSS_SPAWN_POINT_MIN_DISTANCE && d < bestDistance) {
            best = &spawnpoint;
            bestDistance = d;
        }
    }
    // With no point far enough away the boss arrives at the system's own origin point. That
    // pointer is to a member, so a later refill of the room's list does not affect it.
    return best ? best : &m_originSpawnpoint;
}

void CharacterSpawningSystem::summonActiveRoomBoss() {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    Room* room = dungeon ? dungeon->GetActiveRoom() : nullptr;
    if (!room || !dungeon->GetBossGroupData()) return;
    const ICharacterInstance* hero = dungeon->PrimaryPlayerCharacter();
    // Without a hero the distances are measured from a default position.
    const engine::Vector3 heroPt = hero ? hero->BodyPosition() : engine::Vector3{};
    stopSpawnRoutine();
    const IRoom::Spawnpoint* spawnpoint = chooseBossSpawnpoint(*room, heroPt);
    Horde horde;
    // The boss carries no parameter of its own, so spawnHordeAt leaves the prototype's parameter
    // as it is.
    horde.DataList.push_back(Horde::Data{dungeon->GetBossId(), nullptr});
    startSpawnRoutine(std::move(horde), spawnpoint, true, false, dungeon->IsEliteBossFloor());
}

void CharacterSpawningSystem::startSpawnRoutine(Horde horde, const IRoom::Spawnpoint* spawnpoint, bool isBoss,
                                                bool isRareEnemy, bool isEliteBoss) {
    // A horde still on its way is cut off: members already placed stay, the rest do not come, and
    // no horde event is raised for it.
    stopSpawnRoutine();
    m_hordeSpawnRoutine = StartRoutine(spawnHordeAt(std::move(horde), spawnpoint, isBoss, isRareEnemy, isEliteBoss));
    // A horde that ended within its first step leaves no handle behind.
    if (!m_hordeSpawnRoutine.IsRunning()) m_hordeSpawnRoutine.Clear();
}

void CharacterSpawningSystem::stopSpawnRoutine() {
    // The handle is cleared even when nothing was running, so a finished routine is not mistaken
    // for a current one.
    if (m_hordeSpawnRoutine.IsRunning()) StopRoutine(m_hordeSpawnRoutine);
    m_hordeSpawnRoutine.Clear();
}

// The horde is taken by value and so lives in the coroutine's frame; a reference to the caller's
// local would not survive the first wait.
engine::Routine CharacterSpawningSystem::spawnHordeAt(Horde horde, const IRoom::Spawnpoint* spawnpoint, bool isBoss,
                                                      bool isRareEnemy, bool isEliteBoss) {
    // The room may refill its spawn points while the horde arrives: the routine keeps its own.
    const IRoom::Spawnpoint at = *spawnpoint;
    platform::IRandom& random = platform::Random::Global();
    float spread = 1.0f;
    // Going home takes the run's objects (the pooled characters and boxes among them) down a
    // frame before its systems: a horde still arriving then ends with them.
    engine::Transform* const runObjects = App::Binder::PersistentObjectRootTm();
    const auto runObjectsGone = [runObjects] {
        return runObjects && App::Binder::PersistentObjectRootTm() != runObjects;
    };
    for (size_t i = 0; i < horde.DataList.size(); ++i) {
        const Horde::Data& member = horde.DataList[i];
        if (member.CharacterId.empty()) continue;
        // Tested again for each member because a frame has passed since the last one. Leaving here
        // skips the horde event as well.
        if (runObjectsGone()) co_return;
        // Dungeon and room are fetched anew for each member, since either may change between
        // frames. With no room left the loop stops, but the event after it is still raised.
        ActiveDungeon* dungeon = RunLookup::Dungeon();
        Room* room = dungeon ? dungeon->GetActiveRoom() : nullptr;
        if (!room) break;

        engine::Vector3 position = at.WorldPt;
        // The first entry stands on the spawn point itself; later ones are scattered around it.
        if (i > 0) {
            // One draw per statement: the order of a product's operands is left open by the language.
            const float dx = random.Range(spread, spread + 1.0f);
            position.x += dx * MathUtil::RandomSign();
            const float dz = random.Range(spread, spread + 1.0f);
            position.z += dz * MathUtil::RandomSign();
            // The distance grows in rings and starts over: offsets on each axis lie in 1 to 2,
            // then 2 to 3, then 3 to 4, then 1 to 2 again, so a large horde does not drift ever
            // farther out.
            spread = spread + 1.0f >= 4.0f ? 1.0f : spread + 1.0f;
            // The scattered spot may be taken, so an empty one is looked for, with the vector back
            // to the spawn point as the direction.
            position = room->calculateNearestEmptySpot(position, at.WorldPt - position, 1.0f, 1.0f, 6.0f);
        }
        // Comes last, because the scattering and the search for an empty spot could both end on
        // ground that cannot be walked on.
        position = OntoWalkableNode(*room, position);

        CharacterResources* resources = Binder::CharacterResources();
        std::shared_ptr<Character> prototype = resources ? resources->getResource(member.CharacterId) : nullptr;
        if (!prototype) {
            engine::Log::Error("CharacterSpawningSystem: no character prototype \"" + member.CharacterId +
                               "\"; the member is skipped");
            continue;
        }
        // Parameter and level are put on the prototype before the spawn command is given it, so
        // the new character is made with the values of this floor.
        if (member.Parameter) prototype->Parameter = member.Parameter;
        prototype->SetLevel(dungeon->Floor());

        CmdSpawnCharacter::SpawningData data;
        // The command gets a raw pointer; the shared pointer above keeps the prototype alive
        // through the call and the wait that follows.
        data.CharacterPrototype = prototype.get();
        data.SpawnWorldPos = position;
        data.SpawnWorldRot = at.WorldRot;
        data.IsEliteBoss = isEliteBoss;
        data.IsBoss = isBoss;
        data.IsRareEnemy = isRareEnemy;
        CmdSpawnCharacter::ExecuteStatic(data);
        // One character per frame spreads the cost of a large horde. Skipped members do not wait.
        co_await engine::NextFrame{};
    }
    if (runObjectsGone()) co_return;
    // The room's own entry when it still holds it, so that listeners may compare spawn points.
    const Room* room = RunLookup::ActiveRoom();
    // The fallback is the routine's own copy, which ends with the routine, so a listener must not
    // keep the pointer.
    const IRoom::Spawnpoint* reported = &at;
    // The original pointer is only compared by address, not followed, because the list it came
    // from may have been refilled during the waits.
    if (room && spawnpoint == &m_originSpawnpoint)
        reported = spawnpoint;
    else if (room)
        for (const IRoom::Spawnpoint& s : room->CharacterSpawnpoints())
            if (&s == spawnpoint) reported = spawnpoint;
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterHordeSpawned(reported, isBoss, isRareEnemy);
    // Cleared after the event, so the handle is still held while listeners run. For a horde that
    // never waited this happens before startSpawnRoutine stores the handle, which is why that
    // method clears it again.
    m_hordeSpawnRoutine.Clear();
}

void CharacterSpawningSystem::onGameplayStateChanged(GameplayState, GameplayState currentState) {
    switch (currentState) {
    case GameplayState::START_CEREMONY_STEP1:
        // The opening horde goes to the point after the player's own start, so fighting can begin
        // with monsters already in place when the state reaches ACTION.
        if (Room* room = RunLookup::ActiveRoom()) spawnMinionHordeAfter(*room, room->PlayerStartingSpawnpointIndex());
        break;
    // Stops minions still arriving before the boss is summoned in the next case.
    case GameplayState::BOSS_START: stopSpawnRoutine(); break;
    case GameplayState::BOSS_FIGHT: summonActiveRoomBoss(); break;
    default: break;
    }
}

void CharacterSpawningSystem::onCharacterKilled(ICharacterInstance* character, ICharacterInstance*) {
    if (!character || !character->IsRareEnemy()) return;
    // Closes what summonRareEnemy opened; deaths of other characters leave the flag alone.
    if (Room* room = RunLookup::ActiveRoom()) room->SetRareEnemySummoned(false);
}

void CharacterSpawningSystem::onCharacterRevived(ICharacterInstance*) { engine::Log::Info("onCharacterRevived"); }

} // namespace GameLogic
