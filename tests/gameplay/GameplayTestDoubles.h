/*
 * Supplies in-memory versions of the character, room, player, dungeon and stopwatch interfaces, so
 * gameplay logic can run without the simulation. Their state lies in public fields that the
 * interface methods read and write, so a test can set up a situation directly and inspect it
 * afterwards. FakeDungeon ties them together: it owns a FakeRoom, shares a FakePlayer and works
 * out from both whether the floor is complete. Several methods only log or count their calls, and
 * optional function fields let a test supply behaviour of its own. Characters create engine
 * objects, so those need a live engine.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "gamedata/EquipmentSlot.h"
#include "gamedata/run/Character.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "engine/Transform.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/events/IStopwatch.h"

namespace GameLogic {

// The logic tests do not link the dungeon simulation; its skill record is only held and
// handed on by the logic layer, so an id is all a test needs of it.
class SkillInstance {
public:
    explicit SkillInstance(int32_t activeSkillId) : m_activeSkillId(activeSkillId) {}
    // The skill id doubles as the type: an instance created with id n is found under the SkillType
    // whose value is n.
    SkillType GetSkillType() const { return static_cast<SkillType>(m_activeSkillId); }

private:
    int32_t m_activeSkillId;
};

} // namespace GameLogic

namespace gameplay_test {

// Length in seconds of one frame at 30 frames per second.
constexpr double kFrame = 1.0 / 30.0;

// A bare component that owns routines (a character's body, a routine host).
class Body final : public engine::Component {};

// A character with plain flags and stats and a body on an object of its own. Its passive
// effects are those of its prototype's stat provider.
class FakeCharacter final : public GameLogic::ICharacterInstance {
public:
    explicit FakeCharacter(const char* name = "Character")
        : m_object(engine::GameObject::Create(name)), m_body(m_object->AddComponent<Body>()) {}

    // The component that runs this character's routines; a test starts them here and stores the
    // handles in the fields below.
    engine::Component* GetPhysicsBody() const override { return m_body.Get(); }
    GameLogic::Character* Character() const override { return prototype.get(); }
    bool IsPlayerCharacter() const override { return playerCharacter; }
    bool IsBoss() const override { return boss; }
    bool IsEliteBoss() const override { return eliteBoss; }
    bool IsRareEnemy() const override { return rareEnemy; }
    bool IsDead() const override { return dead; }
    bool IsPrimaryPlayerCharacter() const override { return primary; }
    bool IsInvulnerable() const override { return invulnerable; }
    double GetAttack() const override { return attack; }
    float GetAttackRange() const override { return attackRange; }
    float GetAttacksPerSecond() const override { return attacksPerSecond; }
    double GetCleaveDamagePercent() const override { return cleave; }
    // Sets the wait until the next attack: 2 attacks per second give 0.5 s. A rate of 0 would
    // divide by zero, so it gives the largest float instead, a wait that does not run out in
    // practice.
    void ResetAttackTimer() override {
        attackCooldownTimer = attacksPerSecond == 0 ? std::numeric_limits<float>::max() : 1.0f / attacksPerSecond;
    }
    int AttackSourceCounter() const override { return attackSourceCounter; }
    void SetAttackSourceCounter(int count) override { attackSourceCounter = count; }
    int AttackTargetCounter() const override { return attackTargetCounter; }
    void SetAttackTargetCounter(int count) override { attackTargetCounter = count; }
    // Goes by the presence of an entry, not by whether its routine still runs. A finished skill
    // counts as executing until its entry is removed.
    bool IsExecutingSkill(GameLogic::SkillType type) const override { return skillRoutines.contains(type); }
    // Null without a prototype, so code that reads stats needs a test that sets one.
    GameLogic::IParameter* GetParameter() const override { return prototype ? prototype->Parameter.get() : nullptr; }
    float GetCurrentHpNormalized() const override { return hpNormalized; }
    // Reads the same flag as IsPlayerCharacter, so the two getters cannot disagree; GetIsBoss and
    // IsBoss share a flag in the same way.
    bool GetIsPlayerCharacter() const override { return playerCharacter; }
    bool GetIsBoss() const override { return boss; }
    // This and the next two accessors return references, so the logic can clear a handle or empty
    // the map in place and the test sees it in the fields.
    engine::RoutineHandle& AttackRoutine() override { return attackRoutine; }
    engine::RoutineHandle& TeleportRoutine() override { return teleportRoutine; }
    std::map<GameLogic::SkillType, engine::RoutineHandle>& SkillRoutines() override { return skillRoutines; }
    bool ExternallyControlled() const override { return externallyControlled; }
    void SetExternallyControlled(bool value) override { externallyControlled = value; }
    void AssignToDefaultLayer() override { ++defaultLayerAssignments; }
    // Brings back a living, idle character facing forward. Hit points, routine handles, skills and
    // the status ailment keep their values.
    void resetDynamicRuntimeData() override {
        ++runtimeDataResets;
        dead = false;
        externallyControlled = false;
        target = nullptr;
        manualTargetPos = {};
        velocity = {};
        facing = engine::Vector3::Forward();
    }
    // Returns null when no instance of that type is held. SetSkillInstance keeps at most one per
    // type, so the first match is the only one as long as the list is filled through it.
    std::shared_ptr<GameLogic::SkillInstance> FindSkillInstance(GameLogic::SkillType type) const override {
        for (const auto& held : skillInstances)
            if (held->GetSkillType() == type) return held;
        return nullptr;
    }
    // Only builds the instance; the character does not hold it until it is passed to
    // SetSkillInstance.
    std::shared_ptr<GameLogic::SkillInstance> CreateSkillInstance(int32_t activeSkillId) const override {
        return std::make_shared<GameLogic::SkillInstance>(activeSkillId);
    }
    // Replaces an instance of the same type instead of adding a second one, and the new one goes
    // to the end of the list. The argument must not be null, as its type is read here and in later
    // searches.
    void SetSkillInstance(std::shared_ptr<GameLogic::SkillInstance> instance) override {
        std::erase_if(skillInstances,
                      [&](const auto& held) { return held->GetSkillType() == instance->GetSkillType(); });
        skillInstances.push_back(std::move(instance));
    }
    // Leaves skillLevels alone, so GetSkillLevel falls back to 1 for all types and gives the
    // stored levels again once instances are set.
    void ResetSkillInstanceAll() override { skillInstances.clear(); }
    int GetSkillLevel(GameLogic::SkillType type) const override {
        auto level = skillLevels.find(type);
        // A stored level counts only while an instance of the type is held. With level 5 in the
        // map but no instance, the result is 1, the same as for a type without an entry.
        return FindSkillInstance(type) && level != skillLevels.end() ? level->second : 1;
    }
    void SetLastExecuteSkillDateTime(int64_t ticks) override { lastExecuteSkillDateTime = ticks; }

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    const std::string& ResourceKey() const override { return resourceKey; }
    void SetResourceKey(std::string key) override { resourceKey = std::move(key); }
    // Looks the prototype up in the catalogue the test gives (none without one).
    void PostDeserializeInitialization() override {
        // An earlier prototype is dropped when there is no catalogue, and the attempt is counted
        // either way. A test that sets a prototype by hand loses it here.
        prototype = catalogue ? catalogue(resourceKey) : nullptr;
        ++prototypeLookups;
    }
    // Takes over the id, the resource key and two enemy flags, then finds the prototype through
    // this character's own catalogue, not the other's. The key has to be copied before the lookup,
    // which uses it. Hit points, equipment and the elite flag are not copied.
    void CopyFrom(const GameLogic::ICharacterInstance& other) override {
        id = other.Id();
        resourceKey = other.ResourceKey();
        boss = other.IsBoss();
        rareEnemy = other.IsRareEnemy();
        PostDeserializeInitialization();
    }
    GameLogic::IPlayer* GetOwningPlayer() const override { return owningPlayer.get(); }
    void SetOwningPlayer(const std::shared_ptr<GameLogic::IPlayer>& player) override { owningPlayer = player; }
    void SetIsPlayerCharacter(bool value) override { playerCharacter = value; }
    bool IsPersistent() const override { return persistent; }
    void SetIsPersistent(bool value) override { persistent = value; }
    void SetIsEliteBoss(bool value) override { eliteBoss = value; }
    void SetIsBoss(bool value) override { boss = value; }
    void SetIsRareEnemy(bool value) override { rareEnemy = value; }
    void SetIsDead(bool value) override { dead = value; }
    double CurrentHp() const override { return hp; }
    void SetCurrentHp(double value) override { hp = value; }
    double CurrentHpMax() const override { return hpMax; }
    GameLogic::ICharacterInstance* TargetCharacter() const override { return target; }
    void SetTargetCharacter(GameLogic::ICharacterInstance* value) override { target = value; }
    engine::Vector3 ManualTargetPos() const override { return manualTargetPos; }
    void SetManualTargetPos(engine::Vector3 point) override { manualTargetPos = point; }
    engine::Vector3 Velocity() const override { return velocity; }
    void SetVelocity(engine::Vector3 value) override { velocity = value; }
    engine::Vector3 Facing() const override { return facing; }
    void SetFacing(engine::Vector3 value) override { facing = value; }
    engine::Vector3 GetForward() const override { return forward; }
    // Records the spin and lasts its duration of frame time.
    engine::Routine spinAroundRoutine(int count, float duration, Easing::Function easing) override {
        // This function is not itself a coroutine, so the spin is recorded at the call, even if
        // the returned routine is never started.
        spins.push_back({count, duration, easing});
        return Spin(duration);
    }
    engine::Vector3 PositionAtTimeOfDeath() const override { return positionAtTimeOfDeath; }
    void SetPositionAtTimeOfDeath(engine::Vector3 point) override { positionAtTimeOfDeath = point; }
    GameLogic::StatusAilmentType StatusAilmentType() const override { return ailment; }
    void SetStatusAilmentType(GameLogic::StatusAilmentType type) override { ailment = type; }
    // Raises the prototype's level and heals to the maximum, as the simulation's character does.
    void LevelUp(int levelsToAdd) override {
        levelUps.push_back(levelsToAdd);
        if (prototype) prototype->SetLevel(prototype->GetLevel() + levelsToAdd);
        if (onLevelUp) onLevelUp(*this);
    }
    std::shared_ptr<GameLogic::IUserEquipment> GetEquipment(GameLogic::EquipmentSlot slot) const override {
        // A slot that was never set and a slot set to null both give null.
        auto it = equipment.find(slot);
        return it == equipment.end() ? nullptr : it->second;
    }
    void SetEquipment(GameLogic::EquipmentSlot slot, std::shared_ptr<GameLogic::IUserEquipment> piece) override {
        equipment[slot] = std::move(piece);
        // Trims the hit points to the maximum and never raises them. The maximum is a plain field
        // that equipment does not change, so a test that swaps in a weaker piece lowers hpMax
        // itself first: with hp 100 and hpMax 80, hp becomes 80.
        hp = std::min(hp, hpMax);
    }

    engine::GameObject* Object() const { return m_object.Get(); }
    // The position is that of the game object's transform, not a separate field, so code that
    // moves the object moves the character.
    engine::Vector3 Position() const { return m_object->transform()->position(); }
    void SetPosition(engine::Vector3 point) { m_object->transform()->SetPosition(point); }

    struct SpinCall {
        int count;
        float duration;
        Easing::Function easing;
    };

    std::shared_ptr<GameLogic::Character> prototype;
    bool playerCharacter = false;
    bool primary = false;
    bool invulnerable = false;
    // Independent of hp and hpMax below; a test that needs them to agree sets all of them.
    float hpNormalized = 1;
    double attack = 0;
    float attackRange = 0;
    float attacksPerSecond = 1;
    double cleave = 0;
    float attackCooldownTimer = 0;
    int attackSourceCounter = 0;
    int attackTargetCounter = 0;
    bool boss = false;
    bool eliteBoss = false;
    bool rareEnemy = false;
    bool dead = false;
    bool externallyControlled = false;
    // Counts calls, like the next field, so a test can tell one reset from two.
    int defaultLayerAssignments = 0;
    int runtimeDataResets = 0;
    std::vector<std::shared_ptr<GameLogic::SkillInstance>> skillInstances;
    std::map<GameLogic::SkillType, int> skillLevels;
    int64_t lastExecuteSkillDateTime = 0;
    // Empty until a test stores a routine started on the body.
    engine::RoutineHandle attackRoutine, teleportRoutine;
    std::map<GameLogic::SkillType, engine::RoutineHandle> skillRoutines;
    std::string id;
    std::string resourceKey;
    // Maps a resource key to a prototype. It may return null for an unknown key, which leaves the
    // character without one.
    std::function<std::shared_ptr<GameLogic::Character>(const std::string&)> catalogue;
    int prototypeLookups = 0;
    // An owning pointer. FakePlayer refers back only through a weak and a bare pointer, so the
    // pair does not keep itself alive.
    std::shared_ptr<GameLogic::IPlayer> owningPlayer;
    bool persistent = false;
    double hp = 0;
    double hpMax = 100;
    // Not owned; the target has to stay alive as long as it is set here.
    GameLogic::ICharacterInstance* target = nullptr;
    engine::Vector3 manualTargetPos, velocity, facing, positionAtTimeOfDeath;
    engine::Vector3 forward = engine::Vector3::Forward();
    std::vector<SpinCall> spins;
    GameLogic::StatusAilmentType ailment = GameLogic::StatusAilmentType::UNSPECIFIED;
    std::vector<int> levelUps;
    // Called last in LevelUp, after the prototype's level has been raised, so the hook sees the
    // new level.
    std::function<void(FakeCharacter&)> onLevelUp;
    std::map<GameLogic::EquipmentSlot, std::shared_ptr<GameLogic::IUserEquipment>> equipment;

private:
    // Static and given its duration by value, so the waiting routine does not use the character
    // after it has started.
    static engine::Routine Spin(float duration) { co_await engine::WaitSeconds{duration}; }

    // Must stay declared before m_body, because members are initialized in declaration order and
    // the body is added to this object.
    engine::Ref<engine::GameObject> m_object;
    engine::Ref<Body> m_body;
};

class FakeRoom final : public GameLogic::IRoom {
public:
    // Hands out the list itself, so what the logic adds or removes shows up in the characters
    // field.
    std::vector<std::shared_ptr<GameLogic::ICharacterInstance>>& ActiveCharacters() override { return characters; }
    bool CompletionTriggered() const override { return completionTriggered; }
    void SetCompletionTriggered(bool value) override { completionTriggered = value; }
    GameLogic::RoomEndCondition EndCondition() const override { return endCondition; }
    void SetEndCondition(GameLogic::RoomEndCondition value) override { endCondition = value; }
    bool MainBossSummoned() const override { return mainBossSummoned; }
    void SetMainBossSummoned(bool value) override { mainBossSummoned = value; }
    // The point itself unless the test gives a search.
    engine::Vector3 calculateNearestEmptySpot(engine::Vector3 point, engine::Vector3, float radius, float step,
                                              float maxDistance, std::optional<int32_t>) const override {
        // Recorded before the search, whether or not the test supplied one. The second vector and
        // the optional value are ignored and do not appear in the record.
        emptySpotQueries.push_back({point, radius, step, maxDistance});
        return emptySpot ? emptySpot(point) : point;
    }
    bool isEnemyAlive() const override {
        // Any living character that is not a player's counts as an enemy, bosses included. An
        // empty room has none.
        for (const auto& c : characters)
            if (!c->IsPlayerCharacter() && !c->IsDead()) return true;
        return false;
    }
    // The simulation's rules: the other side, living, within the radius plus their own radius on
    // the ground plane.
    void getEnemyCharactersWithinRadius(engine::Vector3 point, float radius,
                                        const GameLogic::ICharacterInstance* reference,
                                        std::vector<GameLogic::ICharacterInstance*>& output) const override {
        for (const auto& c : characters) {
            // Without a reference the side test is skipped, so living characters of both sides
            // qualify. With one, characters of its own side and the reference itself are left out.
            if (c.get() == reference || c->IsDead() ||
                (reference && c->IsPlayerCharacter() == reference->IsPlayerCharacter()))
                continue;
            // A character without a prototype is treated as a point.
            const float ownRadius = c->Character() ? c->Character()->Radius : 0.0f;
            // The border counts as inside: with radius 3 and an own radius of 0.5, a character 3.5
            // away is still found. Matches are appended and the output is not emptied first, so a
            // caller that reuses the list clears it.
            if (engine::Vector3::Distance(Flat(point), Flat(PositionOf(*c))) <= radius + ownRadius)
                output.push_back(c.get());
        }
    }
    bool characterWithinAttackDistance(const GameLogic::ICharacterInstance* attacker,
                                       const GameLogic::ICharacterInstance* target) const override {
        // Missing characters are out of reach, and so is a target without a prototype, since its
        // radius is needed below.
        if (!attacker || !target || !target->Character()) return false;
        engine::Vector3 at = PositionOf(*target);
        // Only the target is put at height 0; the attacker's height still counts. An attacker 3 up
        // and 4 away along the ground is 5 from the target.
        at.y = 0;
        return engine::Vector3::Distance(PositionOf(*attacker), at) <=
               attacker->GetAttackRange() + target->Character()->Radius;
    }

    static engine::Vector3 PositionOf(const GameLogic::ICharacterInstance& c) { return c.BodyPosition(); }
    static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

    struct EmptySpotQuery {
        engine::Vector3 point;
        float radius, step, maxDistance;
    };
    std::function<engine::Vector3(engine::Vector3)> emptySpot;
    // Mutable because the search is a const method that still has to log its queries.
    mutable std::vector<EmptySpotQuery> emptySpotQueries;
    std::vector<std::shared_ptr<GameLogic::ICharacterInstance>> characters;
    bool completionTriggered = false;
    // Starts as COMPLETION, so this value alone does not show that a floor has ended;
    // completionTriggered does.
    GameLogic::RoomEndCondition endCondition = GameLogic::RoomEndCondition::COMPLETION;
    bool mainBossSummoned = false;

    const std::vector<Spawnpoint>& CharacterSpawnpoints() const override { return spawnpoints; }
    int PlayerStartingSpawnpointIndex() const override { return playerStartingSpawnpointIndex; }
    void SetPlayerStartingSpawnpointIndex(int index) override { playerStartingSpawnpointIndex = index; }
    bool RandomHeroSpawnpoint() const override { return randomHeroSpawnpoint; }
    // Logs the step and reports success; a failed binding cannot be simulated with this fake.
    bool bindScene() override { return Step("bindScene"), true; }
    // The id becomes part of the log entry, so a test can check which layout was asked for and not
    // just that one was.
    void loadLayout(const std::string& id) override { Step("loadLayout " + id); }
    void refillCharacterSpawnpoints() override { Step("refillCharacterSpawnpoints"); }
    void refillLayoutMarkers() override { Step("refillLayoutMarkers"); }
    void scanNavigationGraph() override { Step("scanNavigationGraph"); }
    void addPersistentCharacters() override { Step("addPersistentCharacters"); }
    void destroyAllDungeonBoosts() override { Step("destroyAllDungeonBoosts"); }
    void destroyAllProjectiles() override { Step("destroyAllProjectiles"); }
    void resetFloorFlags() override {
        Step("resetFloorFlags");
        // Clearing completionTriggered lets the dungeon's rule hold again for the next floor. The
        // end condition and the character list stay as they were.
        completionTriggered = mainBossSummoned = false;
    }
    void detach() override { Step("detach"); }

    std::vector<Spawnpoint> spawnpoints;
    int playerStartingSpawnpointIndex = 0;
    bool randomHeroSpawnpoint = false;
    // The room-load and clean-up steps in the order they ran.
    std::vector<std::string> steps;

private:
    void Step(std::string name) { steps.push_back(std::move(name)); }
};

class FakePlayer final : public GameLogic::IPlayer {
public:
    GameLogic::ICharacterInstance* ActiveCharacter() const override { return hero; }
    // Neither pointer owns the character, so somebody else must keep it alive. Passing null clears
    // both.
    void SetCharacterInstance(const std::shared_ptr<GameLogic::ICharacterInstance>& character) override {
        heroHeld = character;
        hero = character.get();
    }
    void setChallengeFloor(int floor) override { challengeFloor = floor; }
    int getMinionsKilledSinceLastRoomCompletion() const override { return minionKills; }
    void setMinionsKilledSinceLastRoomCompletion(int kills) override { minionKills = kills; }
    void setLastBossEncounterFailed(bool failed) override { lastBossEncounterFailed = failed; }
    void postDeserializeInitialization() override {}
    bool isPossibleSuperFrenzy() const override { return possibleSuperFrenzy; }
    void SetIsSuperFrenzy(bool frenzy) override { superFrenzy = frenzy; }

    // Can be assigned directly, as a scene that holds the hero itself does; heroHeld then stays
    // empty.
    GameLogic::ICharacterInstance* hero = nullptr;
    // Lets a test see whether the character still exists without extending its life.
    std::weak_ptr<GameLogic::ICharacterInstance> heroHeld;
    int challengeFloor = 0;
    int minionKills = 0;
    bool lastBossEncounterFailed = false;
    bool possibleSuperFrenzy = false;
    bool superFrenzy = false;
};

// A run whose completion rule is the one the simulation gives: the hero dead; or on a boss
// floor (every third) the main boss summoned and no boss alive; or 20 minion kills elsewhere.
class FakeDungeon final : public GameLogic::IActiveDungeon {
public:
    int Floor() const override { return floor; }
    void SetFloor(int f) override { floor = f; }
    void SetSeamlessTransition(bool s) override { seamless = s; }
    // Counts by threes: 3, 6 and 9 are boss floors. Floor 30 is both a boss and an elite boss
    // floor.
    bool IsBossFloor() const override { return floor % 3 == 0; }
    bool IsEliteBossFloor() const override { return floor % 30 == 0; }
    GameLogic::IRoom* EnsureActiveRoom() override {
        // Makes a new room only when there is none. ActiveRoom does not create one and returns
        // null in that case.
        if (!room) room = std::make_shared<FakeRoom>();
        return room.get();
    }
    std::string LayoutId() const override { return "Layout007_1"; }
    // Counts the call and reports false whatever the state.
    bool RefreshLoop() override { return ++loopRefreshes, false; }
    int32_t BgmId() const override { return 0; }
    const std::shared_ptr<const GameLogic::DungeonStatusDefs::Data>& DungeonStatusData() const override {
        return dungeonStatus;
    }
    GameLogic::GameplayState CurrentGameplayState() const override { return current; }
    void SetCurrentGameplayState(GameLogic::GameplayState s) override { current = s; }
    GameLogic::GameplayState PreviousGameplayState() const override { return previous; }
    void SetPreviousGameplayState(GameLogic::GameplayState s) override { previous = s; }
    GameLogic::IRoom* ActiveRoom() const override { return room.get(); }
    // The player's current hero, or null without a player. The character's own primary flag plays
    // no part.
    GameLogic::ICharacterInstance* PrimaryPlayerCharacter() const override { return player ? player->hero : nullptr; }
    bool RoomCompletionConditionSatisfied() const override {
        // These conditions come before the rule itself: there must be a room, its completion must
        // not have been triggered and the phase must be ACTION. Once the completion sets the
        // room's flag, the answer stays false, so a floor ends once until the flag is reset.
        if (!room || room->completionTriggered || current != GameLogic::GameplayState::ACTION) return false;
        // Tested before the kind of floor, so a dead hero ends a boss floor as well as a normal
        // one. The result says only that the floor is over, not how it ended.
        if (auto* hero = PrimaryPlayerCharacter(); hero && hero->IsDead()) return true;
        if (floor % 3 == 0) {
            // Before the boss is summoned the list holds no boss, which would look the same as a
            // defeated one; the flag tells the two apart.
            if (!room->mainBossSummoned) return false;
            for (const auto& c : room->characters)
                if (c->IsBoss() && !c->IsDead()) return false;
            return true;
        }
        // At least 20, not exactly 20, because kills can pile up while the check cannot run: a
        // count of 25 still ends the floor.
        return player && player->minionKills >= 20;
    }
    void SetNumberOfPaidRevivesUsed(int count) override { paidRevivesUsed = count; }
    const GameLogic::IDropEnemyGroup* GetBossGroupData() const override { return bossGroup; }
    std::string GetBossId() const override { return bossId; }
    GameLogic::SuperFrenzyData& SuperFrenzy() override { return superFrenzy; }
    const GameLogic::SuperFrenzyData& SuperFrenzy() const override { return superFrenzy; }
    GameLogic::RareEnemyTrainData& RareEnemyTrain() override { return rareEnemyTrain; }
    const GameLogic::RareEnemyTrainData& RareEnemyTrain() const override { return rareEnemyTrain; }

    int floor = 1;
    // Null until a test supplies the data.
    std::shared_ptr<const GameLogic::DungeonStatusDefs::Data> dungeonStatus;
    GameLogic::GameplayState current = GameLogic::GameplayState::UNDETERMINED;
    GameLogic::GameplayState previous = GameLogic::GameplayState::UNDETERMINED;
    std::shared_ptr<FakeRoom> room = std::make_shared<FakeRoom>();
    std::shared_ptr<FakePlayer> player;
    // The negative start value cannot be mistaken for a reset to 0, so a test can tell whether the
    // count was written.
    int paidRevivesUsed = -1;
    const GameLogic::IDropEnemyGroup* bossGroup = nullptr;
    std::string bossId;
    GameLogic::SuperFrenzyData superFrenzy;
    GameLogic::RareEnemyTrainData rareEnemyTrain;
    bool seamless = false;
    int loopRefreshes = 0;
};

// A stopwatch that moves only when told; handlers "take" time by advancing it.
class ManualStopwatch final : public GameLogic::IStopwatch {
public:
    // Only moves the starting mark. With now at 100, a restart followed by now += 25 gives 25
    // elapsed; without a restart, the elapsed time is counted from 0.
    void Restart() override { m_start = now; }
    int64_t ElapsedMilliseconds() const override { return now - m_start; }
    // Advanced by the test or by a handler under test; time stands still otherwise, which keeps
    // timing results exact.
    int64_t now = 0;

private:
    int64_t m_start = 0;
};

} // namespace gameplay_test
