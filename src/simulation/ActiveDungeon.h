#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/master/dungeon/BossGroup.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonHierarchy.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/EnemyGroup.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/master/dungeon/RareEnemyGroup.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/records/RareEnemyTrainData.h"
#include "gameplay/records/SuperFrenzyData.h"
#include "simulation/DungeonEventType.h"
#include "simulation/room/DungeonMood.h"

namespace GameLogic {

class EnemyParameter;
class Room;
class VisualBossRewards;

// The state of the dungeon run in progress: the challenged dungeon, the floor and its band of
// the master data, the room, the gameplay state, the boss bookkeeping, the queue of equipment
// won from bosses and the two special modes. A plain record with queries; commands, spawning,
// rewards, super frenzy and the view's transitions write it.
class ActiveDungeon final : public IActiveDungeon, public std::enable_shared_from_this<ActiveDungeon> {
public:
    using RareEnemyTrainData = GameLogic::RareEnemyTrainData;
    using SuperFrenzyData = GameLogic::SuperFrenzyData;
    using EnemyGroupList = EnemyGroup::RowList;
    // The two enemy lists of the band with their weights, in the band's order.
    using EnemyGroupDictionary = std::vector<std::pair<EnemyGroupList, int>>;

    // Reads the mood from "DungeonMoods/MoodNormal".
    ActiveDungeon(std::shared_ptr<const DungeonDefs::Data> dungeonData,
                  std::shared_ptr<const DungeonStatusDefs::Data> dungeonStatusData);
    ~ActiveDungeon() override;

    // The challenged dungeon (its Hierarchy is the number of floors per loop) and its stats row.
    const std::shared_ptr<const DungeonDefs::Data>& DungeonData() const { return m_dungeonData; }
    const std::shared_ptr<const DungeonStatusDefs::Data>& DungeonStatusData() const override {
        return m_dungeonStatusData;
    }
    // The band of the current loop; null until the first loop refresh, or without a band row.
    const std::shared_ptr<const DungeonHierarchyDefs::Data>& DungeonHierarchyData() const {
        return m_dungeonHierarchyData;
    }
    // The band's boss group, sorted by No.
    const BossGroup::RowList& BossGroupDataList() const { return m_bossGroupDataList; }
    const RareEnemyGroup::RowList& RandomRareEnemyGroupDataList() const { return m_randomRareEnemyGroupDataList; }
    const EnemyGroupDictionary& RandomEnemyGroupDataDic() const { return m_randomEnemyGroupDataDic; }
    // The rare enemy picked for the current rare-enemy spawn; null until one is picked.
    const std::shared_ptr<const RareEnemyGroupDefs::Data>& RareEnemyGroupData() const { return m_rareEnemyGroupData; }
    void SetRareEnemyGroupData(std::shared_ptr<const RareEnemyGroupDefs::Data> row) {
        m_rareEnemyGroupData = std::move(row);
    }

    IRoom* ActiveRoom() const override;
    IRoom* EnsureActiveRoom() override;
    Room* GetActiveRoom() const { return m_activeRoom.get(); }
    void SetActiveRoom(std::shared_ptr<Room> room) { m_activeRoom = std::move(room); }

    DungeonMood& Mood() { return m_mood; }
    const DungeonMood& Mood() const { return m_mood; }

    GameplayState CurrentGameplayState() const override { return m_currentGameplayState; }
    void SetCurrentGameplayState(GameplayState state) override { m_currentGameplayState = state; }
    GameplayState PreviousGameplayState() const override { return m_previousGameplayState; }
    void SetPreviousGameplayState(GameplayState state) override { m_previousGameplayState = state; }

    int Floor() const override { return m_floor; }
    void SetFloor(int floor) override { m_floor = floor; }
    int LoopCount() const { return m_loopCount; }
    int BossCount() const { return m_bossCount; }
    void SetBossCount(int count) { m_bossCount = count; }
    int BgId() const { return m_bgId; }
    engine::Vector3 LastBossKillWorldPt() const { return m_lastBossKillWorldPt; }
    void SetLastBossKillWorldPt(engine::Vector3 point) { m_lastBossKillWorldPt = point; }
    bool SeamlessTransition() const { return m_seamlessTransition; }
    void SetSeamlessTransition(bool seamless) override { m_seamlessTransition = seamless; }
    int NumberOfPaidRevivesUsed() const { return m_numberOfPaidRevivesUsed; }
    void SetNumberOfPaidRevivesUsed(int count) override { m_numberOfPaidRevivesUsed = count; }
    GameLogic::DungeonEventType DungeonEventType() const { return m_dungeonEventType; }

    // The equipment won from bosses and not yet taken.
    VisualBossRewards& VisualBossReward() { return *m_visualBossReward; }
    const VisualBossRewards& VisualBossReward() const { return *m_visualBossReward; }
    // A restored queue takes the place of the run's own.
    void SetVisualBossReward(std::unique_ptr<VisualBossRewards> rewards);
    RareEnemyTrainData& RareEnemyTrain() override { return m_rareEnemyTrain; }
    const RareEnemyTrainData& RareEnemyTrain() const override { return m_rareEnemyTrain; }
    SuperFrenzyData& SuperFrenzy() override { return m_superFrenzy; }
    const SuperFrenzyData& SuperFrenzy() const override { return m_superFrenzy; }

    // The hero: the active character of the game state's player; null when there is none.
    ICharacterInstance* PrimaryPlayerCharacter() const override;
    // "Layout{0}_1" with BgId written with at least three digits (Layout007_1). The part before
    // the first "_" names the room scene.
    std::string LayoutId() const override;
    static std::string LayoutIdOf(int bgId);

    bool RoomCompletionConditionSatisfied() const override;

    bool IsBossFloor() const override { return IsBossFloor(m_floor); }
    static bool IsBossFloor(int floor);
    bool IsEliteBossFloor() const override { return IsEliteBossFloor(m_floor); }
    static bool IsEliteBossFloor(int floor);

    // (floor - 1) / Hierarchy + 1.
    int GetLoopCount(int floor) const;
    // ((loopCount - 1) mod the dungeon's last band number) + 1.
    int GetHierarchyNo(int loopCount) const;
    // The loop refresh: when the loop of Floor differs from LoopCount, takes the new loop's band
    // (boss group sorted by No, rare enemies, the two weighted enemy lists, BgId) and sets
    // BossCount to 0. True when it did; the caller then starts the band's battle music.
    bool RefreshLoop() override;
    int32_t BgmId() const override;

    // A weighted pick of one of the band's two enemy lists, then of a row of it; the enemy's
    // master row, or null.
    std::shared_ptr<EnemyDefs::Data> GetRandomEnemyData() const;
    // The stats, levelled to Floor, of the band's enemy with the highest attack speed (the first
    // of equals); null when the band names no enemy.
    std::shared_ptr<EnemyParameter> GetAttackSpeedFastestEnemyParameter() const;
    std::shared_ptr<const RareEnemyGroupDefs::Data> GetRandomRareEnemyGroupData() const;
    std::shared_ptr<RareEnemyDefs::Data> GetRareEnemyData() const;
    // The boss of entry BossCount (modulo the list) of the band's boss group; null without one.
    const BossGroupDefs::Data* GetBossGroupData() const override;
    std::shared_ptr<BossDefs::Data> GetBossData() const;
    // The boss row's resource path, the key of its prototype; empty without a boss row.
    std::string GetBossId() const override;

    bool IsSpecialMode() const { return m_rareEnemyTrain.Active || m_superFrenzy.Active; }
    // Kill rewards and drops are granted only outside super frenzy.
    bool IsDropMode() const { return !m_superFrenzy.Active; }

private:
    std::shared_ptr<const DungeonDefs::Data> m_dungeonData;
    std::shared_ptr<const DungeonStatusDefs::Data> m_dungeonStatusData;
    std::shared_ptr<const DungeonHierarchyDefs::Data> m_dungeonHierarchyData;
    BossGroup::RowList m_bossGroupDataList;
    std::shared_ptr<const RareEnemyGroupDefs::Data> m_rareEnemyGroupData;
    RareEnemyGroup::RowList m_randomRareEnemyGroupDataList;
    EnemyGroupDictionary m_randomEnemyGroupDataDic;
    std::shared_ptr<Room> m_activeRoom;
    DungeonMood m_mood;
    GameplayState m_currentGameplayState = GameplayState::UNDETERMINED;
    GameplayState m_previousGameplayState = GameplayState::UNDETERMINED;
    int m_floor = 1;
    int m_loopCount = 0;
    int m_bossCount = 0;
    int m_bgId = 0;
    engine::Vector3 m_lastBossKillWorldPt;
    bool m_seamlessTransition = false;
    int m_numberOfPaidRevivesUsed = 0;
    GameLogic::DungeonEventType m_dungeonEventType = GameLogic::DungeonEventType::None;
    std::unique_ptr<VisualBossRewards> m_visualBossReward;
    RareEnemyTrainData m_rareEnemyTrain;
    SuperFrenzyData m_superFrenzy;
};

} // namespace GameLogic
