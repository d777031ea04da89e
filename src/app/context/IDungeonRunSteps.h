#pragma once
#include <optional>

#include "engine/Routine.h"

namespace App {

class DungeonContext;

// The steps of a run's build and teardown that belong to the layers above the application
// frame (logic, ads, commands). The composition root that creates the battle scene's
// DungeonContext supplies them.
class IDungeonRunSteps {
public:
    virtual ~IDungeonRunSteps() = default;

    // The in-dungeon ad box's drop timer (DungeonAdsController.EnableAdsDrop / DisableAdsDrop).
    virtual void EnableAdsDrop() = 0;
    virtual void DisableAdsDrop() = 0;
    // Build steps 4 to 7: the run record from PlayerLoader.LoadExistingOrCreateNew with
    // IsInterruptData from the unfinished-run store, the dungeon id of UserChallengeDungeon, and
    // CmdInitializeGameState through the command processor; ends when that command has ended.
    virtual engine::Routine InitializeGameState() = 0;
    // Teardown step 2: every pause source leaves the time system (ITimeSystem.Clear).
    virtual void ClearTimePauseSources() = 0;
    // Teardown step 3: CmdEndGameplay with the active dungeon, seamless; ends when it has ended.
    virtual engine::Routine EndGameplay() = 0;
    // The logic events UnlockActiveSkill and ResetActiveSkillAll, answered by the context's
    // OnUnlockActiveSkill and OnResetActiveSkillAll.
    virtual void SubscribeSkillEvents(DungeonContext& context) = 0;
    virtual void UnsubscribeSkillEvents(DungeonContext& context) = 0;
    // The unit id of the stat provider of the run's primary hero; nothing without a hero.
    virtual std::optional<int> PrimaryHeroUnitId() const = 0;
    // CmdAssignActiveSkill (hero, skill id) and CmdResetAssignedSkill (hero), not waited for.
    virtual void AssignActiveSkill(int activeSkillId) = 0;
    virtual void ResetAssignedSkill() = 0;
};

} // namespace App
