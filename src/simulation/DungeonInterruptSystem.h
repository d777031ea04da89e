#pragma once
#include <memory>
#include <optional>

#include "gamedata/records/DungeonInterruptData.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"

namespace GameLogic {

class VisualBossRewards;

// The unfinished-run store: the nine user tables a run changes, the equipment won from bosses
// and not yet taken, and the unsent action history, as encrypted JSON in the persistent file
// INTERRUPT_DATA_PATH. Created once at start-up; outlives every run.
class DungeonInterruptSystem final : public IDungeonInterruptSystem {
public:
    // Where a file that could not be read is kept for inspection (one, the latest).
    static constexpr const char* REFUSED_DATA_PATH = "InterruptData/InterruptData.refused";

    DungeonInterruptSystem();
    ~DungeonInterruptSystem() override;

    void SaveDungeonInterruptData() override;
    // Reads the saved file back and writes it again with the live history; a file that cannot
    // be read is left as it is, with a log line.
    void SaveActionHistory() override;
    // A file that cannot be read, decrypted or parsed restores nothing: it is moved aside to
    // REFUSED_DATA_PATH with a log line, and the run starts from the server's own tables.
    void LoadDungeonInterruptData() override;
    void DeleteDungeonInterruptData() override;
    bool ExistDungeonInterruptData() const override;
    // Only a loaded snapshot with a history hands its reward queue and history to the run.
    void UpdateGameplayData() override;
    void SetInterruptDataGameStart(bool isGameStart) override { m_isInterruptDataGameStart = isGameStart; }
    bool IsInterruptDataGameStart() const override { return m_isInterruptDataGameStart; }

    // The snapshot loaded last; null when none is held.
    const DungeonInterruptData* LoadedData() const {
        return m_dungeonInterruptData ? &*m_dungeonInterruptData : nullptr;
    }
    // The reward queue rebuilt from the loaded snapshot; null when none is held.
    const VisualBossRewards* RestoredRewards() const { return m_visualBossReward.get(); }

    // The snapshot of the current state, as it would be written.
    static DungeonInterruptData Capture();

private:
    void RefuseFile(const char* reason);

    std::optional<DungeonInterruptData> m_dungeonInterruptData;
    std::unique_ptr<VisualBossRewards> m_visualBossReward;
    // The user tables' texts of the last save.
    DungeonInterruptData::TableTexts m_tableTexts;
    bool m_isInterruptDataGameStart = false;
    bool m_isEncrypt = true;
};

} // namespace GameLogic
