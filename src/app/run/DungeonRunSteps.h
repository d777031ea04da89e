#pragma once
#include "app/context/IDungeonRunSteps.h"

namespace App {

// The build and teardown steps of a run that belong to the layers above the application
// frame: the in-dungeon ad box of the rewarded-video service, the logic layer's commands and
// events.
class DungeonRunSteps final : public IDungeonRunSteps {
public:
    void EnableAdsDrop() override;
    void DisableAdsDrop() override;
    engine::Routine InitializeGameState() override;
    void ClearTimePauseSources() override;
    engine::Routine EndGameplay() override;
    void SubscribeSkillEvents(DungeonContext& context) override;
    void UnsubscribeSkillEvents(DungeonContext& context) override;
    std::optional<int> PrimaryHeroUnitId() const override;
    void AssignActiveSkill(int activeSkillId) override;
    void ResetAssignedSkill() override;
};

} // namespace App
