/*
 * Writes the run in progress to one persistent file and brings it back at a later start. Saving
 * gathers the state through Binder and RunLookup into a snapshot; loading parses the file and
 * holds the snapshot and a rebuilt reward queue in memory. UpdateGameplayData then hands queue and
 * history to the run, so it has to follow a load and needs an active dungeon.
 */
#include "simulation/DungeonInterruptSystem.h"

#include <string>
#include <utility>

#include "app/config/ConfigGameplay.h"
#include "app/storage/IOUtil.h"
#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/Binder.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/RunLookup.h"
#include "simulation/rewards/VisualBossRewards.h"

namespace GameLogic {

namespace {

constexpr std::string_view PATH = App::ConfigGameplay::INTERRUPT_DATA_PATH;

} // namespace

DungeonInterruptSystem::DungeonInterruptSystem() = default;
DungeonInterruptSystem::~DungeonInterruptSystem() = default;

// Each source is optional: without a user, a dungeon or a history system, that part of the
// snapshot keeps its default.
DungeonInterruptData DungeonInterruptSystem::Capture() {
    DungeonInterruptData data;
    if (const GameLogic::UserData* user = Binder::UserData()) data.UserData.CopyTo(*user);
    if (const ActiveDungeon* dungeon = RunLookup::Dungeon()) {
        int position = 0;
        for (const auto& entry : dungeon->VisualBossReward().ToArray()) {
            // Counted before the skips below, so the number is the place in the whole queue. A
            // weapon, an empty entry and an armor give the weapon 0 and the armor 2; split over
            // two lists, the pieces keep their common order only through it.
            const int i = position++;
            if (!entry || !entry->UserEquipment) continue;
            if (auto weapon = std::dynamic_pointer_cast<UserWeaponDefs::Data>(entry->UserEquipment)) {
                WeaponActionData record;
                // Assigns just the base part of the record; the queue place is set afterwards so
                // that no copied value can replace it.
                static_cast<EquipmentActionData&>(record) = entry->EquipmentActionData;
                record.ActionCount = i;
                record.UserWeaponData = std::move(weapon);
                data.UserWeaponDataList.push_back(std::move(record));
            } else if (auto armor = std::dynamic_pointer_cast<UserArmorDefs::Data>(entry->UserEquipment)) {
                ArmorActionData record;
                static_cast<EquipmentActionData&>(record) = entry->EquipmentActionData;
                record.ActionCount = i;
                record.UserArmorData = std::move(armor);
                data.UserArmorDataList.push_back(std::move(record));
            }
        }
    }
    if (IActionHistorySystem* history = Binder::ActionHistorySystem())
        data.ActionHistorySystemDataList = history->GetSystemDataList();
    return data;
}

void DungeonInterruptSystem::SaveDungeonInterruptData() {
    const DungeonInterruptData data = Capture();
    // The write is atomic: a failed one leaves the previous floor's file whole.
    if (!IOUtil::SaveToPersistentStorage(data.ToJson(m_tableTexts), PATH, m_isEncrypt, true))
        engine::Log::Error("Unfinished run could not be saved; the previous save is kept");
}

void DungeonInterruptSystem::SaveActionHistory() {
    IActionHistorySystem* history = Binder::ActionHistorySystem();
    // No saved run is a normal case and ends here without a log line.
    if (!history || !ExistDungeonInterruptData()) return;
    const auto text = IOUtil::LoadFromPersistentStorage(PATH, m_isEncrypt, true);
    // Only the history is passed in anew; the user tables and rewards are not captured again here.
    const auto updated =
        text ? DungeonInterruptData::WithActionHistory(*text, history->GetSystemDataList()) : std::nullopt;
    if (!updated) {
        engine::Log::Error(
            "Unfinished run's history could not be brought up to date: the save cannot be read; it is kept as it is");
        return;
    }
    if (!IOUtil::SaveToPersistentStorage(*updated, PATH, m_isEncrypt, true))
        engine::Log::Error("Unfinished run's history could not be saved; the previous save is kept");
}

void DungeonInterruptSystem::LoadDungeonInterruptData() {
    // Both are dropped first and set together at the end, so a missing or refused file leaves
    // neither from an earlier load.
    m_dungeonInterruptData.reset();
    m_visualBossReward.reset();
    if (!ExistDungeonInterruptData()) return;
    auto text = IOUtil::LoadFromPersistentStorage(PATH, m_isEncrypt, true);
    if (!text) return RefuseFile("it cannot be read or decrypted");
    auto data = DungeonInterruptData::FromJson(*text);
    if (!data) return RefuseFile("it is not a snapshot");

    if (GameLogic::UserData* user = Binder::UserData()) data->UserData.CopyFrom(*user);
    auto queue = std::make_unique<VisualBossRewards>();
    for (const DungeonInterruptData::PendingReward& reward : data->GetRewardsInQueueOrder()) {
        auto entry = std::make_shared<VisualBossRewardData>();
        entry->EquipmentActionData = *reward.event;
        entry->UserEquipment = reward.piece;
        queue->EnqueueReward(std::move(entry));
    }
    m_dungeonInterruptData = std::move(data);
    m_visualBossReward = std::move(queue);
}

void DungeonInterruptSystem::RefuseFile(const char* reason) {
    // Clears the place for the rename, which also keeps refused files to one.
    IOUtil::DeleteFileFromPersistentStorage(REFUSED_DATA_PATH);
    const bool kept = IOUtil::RenameFileInPersistentStorage(PATH, REFUSED_DATA_PATH);
    // A file that cannot be moved is deleted instead, or the next load would find and refuse it
    // again.
    if (!kept) IOUtil::DeleteFileFromPersistentStorage(PATH);
    engine::Log::Error(std::string("Unfinished run refused: ") + reason + "; the run starts afresh" +
                       (kept ? std::string(" (file kept as ") + REFUSED_DATA_PATH + ")" : std::string()));
}

void DungeonInterruptSystem::DeleteDungeonInterruptData() {
    IOUtil::DeleteFileFromPersistentStorage(PATH);
    m_dungeonInterruptData.reset();
    m_visualBossReward.reset();
}

bool DungeonInterruptSystem::ExistDungeonInterruptData() const { return IOUtil::FileExistsInPersistentStorage(PATH); }

// Works once per load: the queue is moved out, so a second call stops at the first test, while the
// snapshot stays readable through LoadedData().
void DungeonInterruptSystem::UpdateGameplayData() {
    if (!m_dungeonInterruptData || !m_visualBossReward) return;
    const auto& list = m_dungeonInterruptData->ActionHistorySystemDataList;
    if (list.empty()) return;
    // Looked up before the move, so that a call without a dungeon keeps the queue for a later one.
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon) return;
    dungeon->SetVisualBossReward(std::move(m_visualBossReward));
    if (IActionHistorySystem* history = Binder::ActionHistorySystem()) history->SetSystemDataList(list);
}

} // namespace GameLogic
