#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/systems/ICharacterSpawningSystem.h"
#include "gameplay/systems/IRoom.h"
#include "simulation/spawning/Horde.h"

namespace GameLogic {

class ICharacterInstance;
class Room;

// Fills the active room with monsters: a new minion horde at the next spawn point whenever no
// monster is alive, maybe a rare enemy after it, and the floor boss when the boss fight starts.
// Members arrive one per frame; at most one spawn routine runs at a time.
class CharacterSpawningSystem final : public engine::Component, public ICharacterSpawningSystem {
public:
    int getPreviousMobSpawnpointIndex() const override { return m_prevMobSpawnpointIndex; }
    void spawnRoomMinionHordeAtSpawnpoint(IRoom* room, const IRoom::Spawnpoint* spawnPt, int spawnCount) override;

    // 8 during super frenzy, else the per-spawnpoint draw; off boss floors no more than the
    // floor still needs.
    int calculateSpawnCount() const;
    void summonRareEnemy();
    void summonActiveRoomBoss();
    // The spawn point the boss takes for a hero at the point: the nearest one further away than
    // BOSS_SPAWN_POINT_MIN_DISTANCE (the first of equals), else the origin with no rotation.
    const IRoom::Spawnpoint* chooseBossSpawnpoint(const Room& room, engine::Vector3 heroPt) const;

    bool IsSpawning() const { return m_hordeSpawnRoutine.IsRunning(); }
    bool PendingRareEnemySpawn() const { return m_pendingRareEnemySpawn; }

    void onGameplayStateChanged(GameplayState previousState, GameplayState currentState);
    void onCharacterKilled(ICharacterInstance* character, ICharacterInstance* killer);
    void onCharacterRevived(ICharacterInstance* character);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void startSpawnRoutine(Horde horde, const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy,
                           bool isEliteBoss);
    engine::Routine spawnHordeAt(Horde horde, const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy,
                                 bool isEliteBoss);
    void stopSpawnRoutine();
    // A minion horde at the spawn point after the one at previousIndex, which then becomes the
    // previous one.
    void spawnMinionHordeAfter(Room& room, int previousIndex);
    double rareEnemyChance() const;

    int m_prevMobSpawnpointIndex = 0;
    engine::RoutineHandle m_hordeSpawnRoutine;
    bool m_pendingRareEnemySpawn = false;
    // Missing minion or rare-enemy rows were logged; set back once a horde is filled again.
    bool m_reportedNoEnemyData = false;
    bool m_reportedNoRareEnemyData = false;
    // Where the boss goes when every spawn point is too near the hero.
    IRoom::Spawnpoint m_originSpawnpoint{engine::Vector3{}, engine::Quaternion::Identity()};
    EffectConditionAlways m_always;
};

} // namespace GameLogic
