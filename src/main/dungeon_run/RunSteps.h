#pragma once
#include "app/context/IDungeonRunSteps.h"

namespace Headless {

// The build and teardown steps of a run that belong to the layers above the application
// frame, as the headless run has them: no ads, the logic layer's commands and events.
class RunSteps final : public App::IDungeonRunSteps {
public:
    void EnableAdsDrop() override {}
    void DisableAdsDrop() override {}
    engine::Routine InitializeGameState() override;
    void ClearTimePauseSources() override;
    engine::Routine EndGameplay() override;
    void SubscribeSkillEvents(App::DungeonContext& context) override;
    void UnsubscribeSkillEvents(App::DungeonContext& context) override;
    std::optional<int> PrimaryHeroUnitId() const override;
    void AssignActiveSkill(int activeSkillId) override;
    void ResetAssignedSkill() override;
};

} // namespace Headless
