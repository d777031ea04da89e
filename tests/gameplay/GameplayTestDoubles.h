#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "gamedata/run/Character.h"
#include "gameplay/IActiveDungeon.h"
#include "gameplay/ICharacterInstance.h"
#include "gameplay/IPlayer.h"
#include "gameplay/IRoom.h"
#include "gameplay/events/IStopwatch.h"

namespace GameLogic {

// The logic tests do not link the dungeon simulation; its skill record is only held and
// handed on by the logic layer, so an id is all a test needs of it.
class SkillInstance {
public:
    explicit SkillInstance(int32_t activeSkillId) : m_activeSkillId(activeSkillId) {}
    SkillType GetSkillType() const { return static_cast<SkillType>(m_activeSkillId); }

private:
    int32_t m_activeSkillId;
};

} // namespace GameLogic

namespace gameplay_test {

constexpr double kFrame = 1.0 / 30.0;

// A bare component that owns routines (a character's body, a routine host).
class Body final : public engine::Component {};

// A character with plain flags and a body on an object of its own.
class FakeCharacter final : public GameLogic::ICharacterInstance {
public:
    explicit FakeCharacter(const char* name = "Character")
        : m_object(engine::GameObject::Create(name)), m_body(m_object->AddComponent<Body>()) {}

    engine::Component* GetPhysicsBody() const override { return m_body.Get(); }
    GameLogic::Character* Character() const override { return prototype.get(); }
    bool IsPlayerCharacter() const override { return playerCharacter; }
    bool IsBoss() const override { return boss; }
    bool IsEliteBoss() const override { return eliteBoss; }
    bool IsRareEnemy() const override { return rareEnemy; }
    bool IsDead() const override { return dead; }
    engine::RoutineHandle& AttackRoutine() override { return attackRoutine; }
    engine::RoutineHandle& TeleportRoutine() override { return teleportRoutine; }
    std::map<GameLogic::SkillType, engine::RoutineHandle>& SkillRoutines() override { return skillRoutines; }
    bool ExternallyControlled() const override { return externallyControlled; }
    void SetExternallyControlled(bool value) override { externallyControlled = value; }
    void AssignToDefaultLayer() override { ++defaultLayerAssignments; }
    void resetDynamicRuntimeData() override {
        ++runtimeDataResets;
        dead = false;
        externallyControlled = false;
    }
    std::shared_ptr<GameLogic::SkillInstance> FindSkillInstance(GameLogic::SkillType type) const override {
        for (const auto& held : skillInstances)
            if (held->GetSkillType() == type) return held;
        return nullptr;
    }
    std::shared_ptr<GameLogic::SkillInstance> CreateSkillInstance(int32_t activeSkillId) const override {
        return std::make_shared<GameLogic::SkillInstance>(activeSkillId);
    }
    void SetSkillInstance(std::shared_ptr<GameLogic::SkillInstance> instance) override {
        std::erase_if(skillInstances, [&](const auto& held) { return held->GetSkillType() == instance->GetSkillType(); });
        skillInstances.push_back(std::move(instance));
    }
    void ResetSkillInstanceAll() override { skillInstances.clear(); }
    int GetSkillLevel(GameLogic::SkillType type) const override {
        auto level = skillLevels.find(type);
        return FindSkillInstance(type) && level != skillLevels.end() ? level->second : 1;
    }
    void SetLastExecuteSkillDateTime(int64_t ticks) override { lastExecuteSkillDateTime = ticks; }

    engine::GameObject* Object() const { return m_object.Get(); }

    std::shared_ptr<GameLogic::Character> prototype;
    bool playerCharacter = false;
    bool boss = false;
    bool eliteBoss = false;
    bool rareEnemy = false;
    bool dead = false;
    bool externallyControlled = false;
    int defaultLayerAssignments = 0;
    int runtimeDataResets = 0;
    std::vector<std::shared_ptr<GameLogic::SkillInstance>> skillInstances;
    std::map<GameLogic::SkillType, int> skillLevels;
    int64_t lastExecuteSkillDateTime = 0;
    engine::RoutineHandle attackRoutine, teleportRoutine;
    std::map<GameLogic::SkillType, engine::RoutineHandle> skillRoutines;

private:
    engine::Ref<engine::GameObject> m_object;
    engine::Ref<Body> m_body;
};

class FakeRoom final : public GameLogic::IRoom {
public:
    std::vector<std::shared_ptr<GameLogic::ICharacterInstance>>& ActiveCharacters() override { return characters; }
    bool CompletionTriggered() const override { return completionTriggered; }
    void SetCompletionTriggered(bool value) override { completionTriggered = value; }
    GameLogic::RoomEndCondition EndCondition() const override { return endCondition; }
    void SetEndCondition(GameLogic::RoomEndCondition value) override { endCondition = value; }
    bool MainBossSummoned() const override { return mainBossSummoned; }
    void SetMainBossSummoned(bool value) override { mainBossSummoned = value; }

    std::vector<std::shared_ptr<GameLogic::ICharacterInstance>> characters;
    bool completionTriggered = false;
    GameLogic::RoomEndCondition endCondition = GameLogic::RoomEndCondition::COMPLETION;
    bool mainBossSummoned = false;
};

class FakePlayer final : public GameLogic::IPlayer {
public:
    GameLogic::ICharacterInstance* ActiveCharacter() const override { return hero; }
    void setChallengeFloor(int floor) override { challengeFloor = floor; }
    int getMinionsKilledSinceLastRoomCompletion() const override { return minionKills; }
    void setMinionsKilledSinceLastRoomCompletion(int kills) override { minionKills = kills; }
    void setLastBossEncounterFailed(bool failed) override { lastBossEncounterFailed = failed; }

    GameLogic::ICharacterInstance* hero = nullptr;
    int challengeFloor = 0;
    int minionKills = 0;
    bool lastBossEncounterFailed = false;
};

// A run whose completion rule is the one the simulation gives: the hero dead; or on a boss
// floor (every third) the main boss summoned and no boss alive; or 20 minion kills elsewhere.
class FakeDungeon final : public GameLogic::IActiveDungeon {
public:
    int Floor() const override { return floor; }
    GameLogic::GameplayState CurrentGameplayState() const override { return current; }
    void SetCurrentGameplayState(GameLogic::GameplayState s) override { current = s; }
    GameLogic::GameplayState PreviousGameplayState() const override { return previous; }
    void SetPreviousGameplayState(GameLogic::GameplayState s) override { previous = s; }
    GameLogic::IRoom* ActiveRoom() const override { return room.get(); }
    GameLogic::ICharacterInstance* PrimaryPlayerCharacter() const override { return player ? player->hero : nullptr; }
    bool RoomCompletionConditionSatisfied() const override {
        if (!room || room->completionTriggered || current != GameLogic::GameplayState::ACTION) return false;
        if (auto* hero = PrimaryPlayerCharacter(); hero && hero->IsDead()) return true;
        if (floor % 3 == 0) {
            if (!room->mainBossSummoned) return false;
            for (const auto& c : room->characters)
                if (c->IsBoss() && !c->IsDead()) return false;
            return true;
        }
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
    GameLogic::GameplayState current = GameLogic::GameplayState::UNDETERMINED;
    GameLogic::GameplayState previous = GameLogic::GameplayState::UNDETERMINED;
    std::shared_ptr<FakeRoom> room = std::make_shared<FakeRoom>();
    std::shared_ptr<FakePlayer> player;
    int paidRevivesUsed = -1;
    const GameLogic::IDropEnemyGroup* bossGroup = nullptr;
    std::string bossId;
    GameLogic::SuperFrenzyData superFrenzy;
    GameLogic::RareEnemyTrainData rareEnemyTrain;
};

// A stopwatch that moves only when told; handlers "take" time by advancing it.
class ManualStopwatch final : public GameLogic::IStopwatch {
public:
    void Restart() override { m_start = now; }
    int64_t ElapsedMilliseconds() const override { return now - m_start; }
    int64_t now = 0;

private:
    int64_t m_start = 0;
};

} // namespace gameplay_test
