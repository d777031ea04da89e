#pragma once
#include <vector>

#include "dungeon_view/IFloorProgressionRibbon.h"
#include "dungeon_view/hud/ribbons/AreaProgressContent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/state/GameplayState.h"
#include "ui/hud_widgets/AnimatedProgressBar.h"

namespace GameLogic {
class IActiveDungeon;
class ICharacterInstance;
} // namespace GameLogic

namespace PlayerView {

// The floor ribbon: the previous, current and next floor, the kills still needed, and on a
// boss floor whose goal is met the boss button with a one-word estimate of the boss.
class FloorProgressionRibbon : public engine::Component, public IFloorProgressionRibbon {
public:
    std::vector<engine::Ref<AreaProgressContent>> FloorIconList;
    engine::Ref<engine::Text> BossChallengeDifficultyText;
    engine::Ref<engine::GameObject> BossChallengeButtonObject;
    engine::Ref<engine::GameObject> FloorCompletionRoot;
    engine::Ref<engine::Text> FloorCompletionText;
    engine::Ref<AnimatedProgressBar> FloorCompletionProgressBar;

    void Initialize(int floor) override;
    void Refresh();
    void RefreshProgressBar(bool instant);
    void RefreshDifficulty();
    // The words of the five difficulties; any other value reads as the first.
    static const char* DifficultyText(int difficulty);
    // The bar's value for the remaining and required kills: at least a tenth once one kill is in.
    static float ProgressValue(int remaining, int required);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FillFloorIcon(size_t index, int floor);
    void HideFloorIcon(size_t index);
    void OnGameplayStarted(GameLogic::IActiveDungeon* activeDungeon);
    void OnGameplayStateChanged(GameLogic::GameplayState previous, GameLogic::GameplayState current);
    void OnCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer);

    int m_prevDifficulty = 0;
    bool m_pendingProgressRefresh = false;
    bool m_warnedMissingBoss = false;
};

} // namespace PlayerView
