#pragma once

namespace GameLogic {

// The unfinished-run store: a snapshot of a run in an encrypted local file.
class IDungeonInterruptSystem {
public:
    virtual ~IDungeonInterruptSystem() = default;
    virtual void SaveDungeonInterruptData() = 0;
    // Replaces only the action history inside the saved file (its tables and reward queue stay
    // those of the floor's start); nothing when no file is saved.
    virtual void SaveActionHistory() = 0;
    virtual void LoadDungeonInterruptData() = 0;
    virtual void DeleteDungeonInterruptData() = 0;
    virtual bool ExistDungeonInterruptData() const = 0;
    // Hands a loaded snapshot's reward queue and history to the new run.
    virtual void UpdateGameplayData() = 0;
    // The run now starting resumes a saved run.
    virtual void SetInterruptDataGameStart(bool isGameStart) = 0;
    virtual bool IsInterruptDataGameStart() const = 0;
};

} // namespace GameLogic
