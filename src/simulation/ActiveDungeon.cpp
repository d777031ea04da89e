/*
 * Tracks where a run stands in its dungeon and supplies the enemies, bosses and layout that go
 * with it. RefreshLoop is the hub: it turns m_floor into a loop, the loop into a floor band, and
 * loads the band's group lists from the master tables. The getters draw from those lists, so they
 * follow a change of m_floor only once RefreshLoop has run. Lookups that find no table or row give
 * null, an empty string or 0.
 */
#include "simulation/ActiveDungeon.h"

#include <algorithm>
#include <cstdio>

#include "app/config/ConfigGameplay.h"
#include "engine/Log.h"
#include "foundation/collections/ListUtil.h"
#include "gamedata/Master.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/FinalCast.h"
#include "simulation/characters/Player.h"
#include "simulation/room/Room.h"
#include "simulation/rewards/VisualBossRewards.h"

namespace GameLogic {
namespace {

// Null when there is no master registry, so each caller tests the table before use.
template <class T> T* Table() {
    GameLogic::Master* master = Binder::Master();
    return master ? master->GetTable<T>() : nullptr;
}

} // namespace

ActiveDungeon::ActiveDungeon(std::shared_ptr<const DungeonDefs::Data> dungeonData,
                             std::shared_ptr<const DungeonStatusDefs::Data> dungeonStatusData)
    : m_dungeonData(std::move(dungeonData)),
      m_dungeonStatusData(std::move(dungeonStatusData)),
      m_mood(DungeonMood::Load("DungeonMoods/MoodNormal")),
      m_visualBossReward(std::make_unique<VisualBossRewards>()) {}

ActiveDungeon::~ActiveDungeon() = default;

// Null asks for a fresh, empty set of rewards, so the member is not left null.
void ActiveDungeon::SetVisualBossReward(std::unique_ptr<VisualBossRewards> rewards) {
    m_visualBossReward = rewards ? std::move(rewards) : std::make_unique<VisualBossRewards>();
}

IRoom* ActiveDungeon::ActiveRoom() const { return m_activeRoom.get(); }

// Creates the room on first use and links it to this dungeon on every call. shared_from_this needs
// the dungeon to be owned by a shared_ptr already; without one it throws.
IRoom* ActiveDungeon::EnsureActiveRoom() {
    if (!m_activeRoom) m_activeRoom = std::make_shared<Room>();
    m_activeRoom->SetActiveDungeon(shared_from_this());
    return m_activeRoom.get();
}

int32_t ActiveDungeon::BgmId() const { return m_dungeonHierarchyData ? m_dungeonHierarchyData->BgmId : 0; }

ICharacterInstance* ActiveDungeon::PrimaryPlayerCharacter() const {
    GameState* state = Binder::GameState();
    return state && state->Player ? state->Player->ActiveCharacter() : nullptr;
}

std::string ActiveDungeon::LayoutId() const { return LayoutIdOf(m_bgId); }

// 7 gives "Layout007_1" and 1234 gives "Layout1234_1". A negative id is negated by hand because
// the width of %03d counts the sign, which would make -7 "-07"; it is widened first because the
// lowest int has no positive counterpart.
std::string ActiveDungeon::LayoutIdOf(int bgId) {
    char buffer[32];
    // At least three digits, a sign before them: -7 is "-007".
    if (bgId < 0)
        std::snprintf(buffer, sizeof buffer, "Layout-%03lld_1", -static_cast<long long>(bgId));
    else
        std::snprintf(buffer, sizeof buffer, "Layout%03d_1", bgId);
    return buffer;
}

bool ActiveDungeon::RoomCompletionConditionSatisfied() const {
    Room* room = m_activeRoom.get();
    // False once completion was triggered, so a floor is not completed twice, and false outside
    // the ACTION state.
    if (!room || room->CompletionTriggered() || m_currentGameplayState != GameplayState::ACTION) return false;
    // A dead hero ends the floor before the boss and goal tests are looked at, on boss floors as
    // well.
    if (ICharacterInstance* hero = PrimaryPlayerCharacter(); hero && hero->IsDead()) return true;
    // The summon test is needed because before the main boss has come there may be no boss alive
    // either, and the floor would end at once.
    if (IsBossFloor()) return room->MainBossSummoned() && !room->isBossesAlive();
    const Player* player = AsFinal<Player>(CurrentRun::Player());
    return player && player->floorCompletionGoalSatisfied(*this);
}

// Floor 0 would count as a boss floor too, since 0 is a multiple of any interval.
bool ActiveDungeon::IsBossFloor(int floor) { return floor % App::ConfigGameplay::BOSS_FLOOR_INTERVAL == 0; }

bool ActiveDungeon::IsEliteBossFloor(int floor) { return floor % App::ConfigGameplay::ELITE_BOSS_FLOOR_INTERVAL == 0; }

// Loops count from 1. With 10 floors per loop, floor 10 gives 9 / 10 + 1 = 1 and floor 11 gives 10
// / 10 + 1 = 2.
int ActiveDungeon::GetLoopCount(int floor) const {
    int hierarchy = m_dungeonData ? m_dungeonData->Hierarchy : 0;
    if (hierarchy < 1) {
        engine::Log::Error(
            "ActiveDungeon: the dungeon's floors per loop (Hierarchy) is below 1; one floor per loop is used");
        // Avoids a division by zero below.
        hierarchy = 1;
    }
    return (floor - 1) / hierarchy + 1;
}

int ActiveDungeon::GetHierarchyNo(int loopCount) const {
    auto* bands = Table<DungeonHierarchy>();
    const int lastNo = bands && m_dungeonData ? bands->GetLastNo(m_dungeonData->DungeonId) : 0;
    if (lastNo < 1) {
        engine::Log::Error("ActiveDungeon: the dungeon has no floor band; band 1 is asked for");
        return 1;
    }
    // The bands repeat once the last is passed: with 3 bands, loops 1 to 4 give 1, 2, 3, 1. The
    // remainder can be negative in C++, so loop 0 gives -1, which is moved up to 2 and gives band
    // 3.
    const int r = (loopCount - 1) % lastNo;
    return (r < 0 ? r + lastNo : r) + 1;
}

// Does nothing and returns false while the floor stays in the same loop. True means the loop
// changed, even if its band was not found; the lists are then empty and m_bgId keeps its earlier
// value.
bool ActiveDungeon::RefreshLoop() {
    const int loop = GetLoopCount(m_floor);
    if (loop == m_loopCount) return false;
    m_loopCount = loop;
    const int no = GetHierarchyNo(loop);
    auto* bands = Table<DungeonHierarchy>();
    m_dungeonHierarchyData = bands && m_dungeonData
                                 ? bands->GetData(DungeonHierarchyDefs::Data::UniqueKey(m_dungeonData->DungeonId, no))
                                 : nullptr;
    // Starts the boss order afresh and drops the old band's lists before the lookup result is
    // tested, so no enemies of the last loop carry over.
    m_bossCount = 0;
    m_bossGroupDataList.clear();
    m_randomRareEnemyGroupDataList.clear();
    m_randomEnemyGroupDataDic.clear();
    if (!m_dungeonHierarchyData) {
        engine::Log::Error("ActiveDungeon: no floor band " + std::to_string(no) + " for dungeon " +
                           std::to_string(m_dungeonData ? m_dungeonData->DungeonId : 0));
        return true;
    }
    const auto& band = *m_dungeonHierarchyData;
    if (auto* bosses = Table<BossGroup>()) {
        m_bossGroupDataList = bosses->GetList(band.BossGroupId);
        // GetBossGroupData walks this list by index, so the sort sets the order of the bosses;
        // rows with the same No keep their table order.
        std::stable_sort(m_bossGroupDataList.begin(), m_bossGroupDataList.end(),
                         [](const auto& a, const auto& b) { return a->No < b->No; });
    }
    if (auto* rares = Table<RareEnemyGroup>()) m_randomRareEnemyGroupDataList = rares->GetList(band.RareEnemyGroupId);
    if (auto* enemies = Table<EnemyGroup>()) {
        m_randomEnemyGroupDataDic.emplace_back(enemies->GetList(band.EnemyGroupId1), band.EnemyGroupRate1);
        m_randomEnemyGroupDataDic.emplace_back(enemies->GetList(band.EnemyGroupId2), band.EnemyGroupRate2);
    }
    m_bgId = band.BgId;
    return true;
}

// Draws twice: first one of the band's groups by its rate, then a row of that group by the row's
// weight. The groups are passed as pointers so the lists are not copied.
std::shared_ptr<EnemyDefs::Data> ActiveDungeon::GetRandomEnemyData() const {
    std::vector<std::pair<const EnemyGroupList*, int>> lists;
    for (const auto& [list, weight] : m_randomEnemyGroupDataDic) lists.emplace_back(&list, weight);
    const EnemyGroupList* picked = ListUtil::GetKeyFromDictionaryWithWeights(lists);
    if (!picked) return nullptr;
    const auto row = ListUtil::GetRandomValueFromListWithWeights(*picked);
    auto* enemies = Table<Enemy>();
    return row && enemies ? enemies->GetData(row->EnemyId) : nullptr;
}

// Looks through both groups of the band whatever their rates. Only a strictly faster enemy
// replaces the one found, so the first wins a tie. The parameter gets the current floor as its
// level.
std::shared_ptr<EnemyParameter> ActiveDungeon::GetAttackSpeedFastestEnemyParameter() const {
    auto* enemies = Table<Enemy>();
    if (!enemies) return nullptr;
    std::shared_ptr<EnemyDefs::Data> fastest;
    for (const auto& [list, weight] : m_randomEnemyGroupDataDic) {
        (void)weight;
        for (const auto& row : list) {
            auto enemy = enemies->GetData(row->EnemyId);
            if (enemy && (!fastest || enemy->RealAttackSpeed > fastest->RealAttackSpeed)) fastest = enemy;
        }
    }
    if (!fastest) return nullptr;
    auto parameter = std::make_shared<EnemyParameter>();
    parameter->SetData(fastest);
    parameter->SetLevel(m_floor);
    return parameter;
}

// The drawn row is only returned, not stored; GetRareEnemyData reads m_rareEnemyGroupData instead.
std::shared_ptr<const RareEnemyGroupDefs::Data> ActiveDungeon::GetRandomRareEnemyGroupData() const {
    return ListUtil::GetRandomValueFromListWithWeights(m_randomRareEnemyGroupDataList);
}

std::shared_ptr<RareEnemyDefs::Data> ActiveDungeon::GetRareEnemyData() const {
    auto* rares = Table<RareEnemy>();
    return m_rareEnemyGroupData && rares ? rares->GetData(m_rareEnemyGroupData->RareEnemyId) : nullptr;
}

// Wraps around when the bosses run out: with 3 rows, a count of 4 gives index 1, and -1 gives 2.
// The pointer is into a list that RefreshLoop clears, so it should not be kept across a change of
// loop.
const BossGroupDefs::Data* ActiveDungeon::GetBossGroupData() const {
    if (m_bossGroupDataList.empty()) return nullptr;
    const int size = static_cast<int>(m_bossGroupDataList.size());
    const int index = ((m_bossCount % size) + size) % size;
    return m_bossGroupDataList[static_cast<size_t>(index)].get();
}

std::shared_ptr<BossDefs::Data> ActiveDungeon::GetBossData() const {
    const BossGroupDefs::Data* group = GetBossGroupData();
    auto* bosses = Table<Boss>();
    return group && bosses ? bosses->GetData(group->BossId) : nullptr;
}

std::string ActiveDungeon::GetBossId() const {
    auto boss = GetBossData();
    return boss ? boss->GetResourcePath() : std::string();
}

} // namespace GameLogic
