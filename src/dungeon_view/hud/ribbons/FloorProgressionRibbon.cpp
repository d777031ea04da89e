/*
 * Drives three floor icons plus either a kill progress bar or a boss button with a difficulty
 * word. Initialize fills the icons, while Update calls Refresh each frame to choose between bar
 * and button from the current run's state. A gameplay start or state change redraws the bar at
 * once; a kill only raises a flag that the next Update turns into an animated step.
 * RefreshProgressBar does nothing while the bar's root is hidden, so the root has to be activated
 * first.
 */
#include "dungeon_view/hud/ribbons/FloorProgressionRibbon.h"

#include <algorithm>
#include <string>

#include "app/config/ConfigGameplay.h"
#include "dungeon_view/ViewLookup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gamedata/run/Character.h"
#include "gamedata/run/CharacterResources.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/events/Events.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/IRoom.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/FinalCast.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/characters/Player.h"

namespace PlayerView {

namespace {
using LogicEvents = GameLogic::Events;
using GameLogic::GameplayState;

GameLogic::Player* CurrentPlayer() {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    return state ? GameLogic::AsFinal<GameLogic::Player>(state->Player.get()) : nullptr;
}
} // namespace

const char* FloorProgressionRibbon::DifficultyText(int difficulty) {
    switch (difficulty) {
    case 2: return "弱い";
    case 3: return "普通";
    case 4: return "強い";
    case 5: return "マジ無理";
    default: return "クソザコ";
    }
}

// Gives the share of kills done, 1 - remaining / required. With 5 of 20 left it is 0.75; with 19
// of 20 left the raw 0.05 is lifted to 0.1. With no kill done, or a required count of zero or
// less, r is 1 and the bar stays at 0.
float FloorProgressionRibbon::ProgressValue(int remaining, int required) {
    const float r = required > 0 ? static_cast<float>(remaining) / static_cast<float>(required) : 1.0f;
    return std::clamp(1.0f - r, r < 1.0f ? 0.1f : 0.0f, 1.0f);
}

// Both start hidden. Refresh fills the bar only when it finds the root inactive, so the first
// Refresh that picks the bar shows it and draws it at once.
void FloorProgressionRibbon::Awake() {
    if (FloorCompletionRoot) FloorCompletionRoot->SetActive(false);
    if (BossChallengeButtonObject) BossChallengeButtonObject->SetActive(false);
}

void FloorProgressionRibbon::OnEnable() {
    if (auto* bus = GameLogic::Binder::EventBus()) {
        bus->SubscribeGameplayStarted(
            LogicEvents::GameplayStarted::Bind<&FloorProgressionRibbon::OnGameplayStarted>(this));
        bus->SubscribeGameplayStateChanged(
            LogicEvents::GameplayStateChanged::Bind<&FloorProgressionRibbon::OnGameplayStateChanged>(this));
        bus->SubscribeCharacterKilled(
            LogicEvents::CharacterKilled::Bind<&FloorProgressionRibbon::OnCharacterKilled>(this));
    }
}

// Mirrors OnEnable entry for entry; a handler added only there would stay subscribed after the
// ribbon is disabled.
void FloorProgressionRibbon::OnDisable() {
    if (auto* bus = GameLogic::Binder::EventBus()) {
        bus->UnsubscribeGameplayStarted(
            LogicEvents::GameplayStarted::Bind<&FloorProgressionRibbon::OnGameplayStarted>(this));
        bus->UnsubscribeGameplayStateChanged(
            LogicEvents::GameplayStateChanged::Bind<&FloorProgressionRibbon::OnGameplayStateChanged>(this));
        bus->UnsubscribeCharacterKilled(
            LogicEvents::CharacterKilled::Bind<&FloorProgressionRibbon::OnCharacterKilled>(this));
    }
}

void FloorProgressionRibbon::FillFloorIcon(size_t index, int floor) {
    if (index >= FloorIconList.size() || !FloorIconList[index]) return;
    FloorIconList[index]->gameObject()->SetActive(true);
    FloorIconList[index]->Refresh(floor);
}

void FloorProgressionRibbon::HideFloorIcon(size_t index) {
    if (index < FloorIconList.size() && FloorIconList[index]) FloorIconList[index]->gameObject()->SetActive(false);
}

// Floor 0 shows the middle icon alone, floor 1 has no previous icon and shows 1 and 2, and floor 5
// shows 4, 5 and 6.
void FloorProgressionRibbon::Initialize(int floor) {
    if (floor == 0) {
        HideFloorIcon(0);
        FillFloorIcon(1, 0);
        HideFloorIcon(2);
        return;
    }
    if (floor < 2)
        HideFloorIcon(0);
    else
        FillFloorIcon(0, floor - 1);
    FillFloorIcon(1, floor);
    FillFloorIcon(2, floor + 1);
}

void FloorProgressionRibbon::Refresh() {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run || !run->ActiveRoom()) return;
    auto setActive = [](engine::Ref<engine::GameObject>& object, bool active) {
        if (object) object->SetActive(active);
    };
    // Neither part is shown in these states. The root is left inactive, so the last branch below
    // can bring the bar back and redraw it afterwards.
    if (run->RareEnemyTrain().Active || run->SuperFrenzy().Active || run->ActiveRoom()->MainBossSummoned()) {
        setActive(FloorCompletionRoot, false);
        setActive(BossChallengeButtonObject, false);
        return;
    }
    GameLogic::Player* player = CurrentPlayer();
    if (player && player->canManuallySummonFloorBoss(*run)) {
        const GameplayState state = run->CurrentGameplayState();
        setActive(BossChallengeButtonObject, state == GameplayState::WAITING || state == GameplayState::ACTION);
        setActive(FloorCompletionRoot, false);
        RefreshDifficulty();
        return;
    }
    // Acts only on the change from hidden to shown; otherwise the per-frame call would keep
    // snapping the bar and cut off its animation. The root is activated first because
    // RefreshProgressBar returns early without it.
    if (FloorCompletionRoot && !FloorCompletionRoot->activeSelf()) {
        FloorCompletionRoot->SetActive(true);
        setActive(BossChallengeButtonObject, false);
        RefreshProgressBar(true);
    }
}

void FloorProgressionRibbon::RefreshProgressBar(bool instant) {
    // Cleared before the early returns, so a kill flagged while the bar is hidden is dropped;
    // showing the bar again reads the current count anyway.
    m_pendingProgressRefresh = false;
    if (!FloorCompletionRoot || !FloorCompletionRoot->activeSelf()) return;
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    GameLogic::Player* player = CurrentPlayer();
    if (!run || !player) return;
    // Kills beyond the goal are held at 0, which selects the finished text.
    const int remaining = std::max(0, player->getRemainingMinionKillsUntilFloorCompletion(run->Floor()));
    const int required = player->getRequiredMinionKillsForFloorCompletion(run->Floor());
    if (FloorCompletionText)
        FloorCompletionText->SetText(remaining == 0 ? std::string("全て討伐した!!")
                                                    : "残り討伐数あと" + std::to_string(remaining) + "体!!");
    const float value = ProgressValue(remaining, required);
    if (AnimatedProgressBar* bar = FloorCompletionProgressBar.Get()) {
        if (instant)
            bar->setNormalizedValue(value);
        else
            bar->animateToNormalizedValue(value, 0.4f, Easing::Function::LINEAR);
    }
}

void FloorProgressionRibbon::RefreshDifficulty() {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run || !run->IsBossFloor()) return;
    GameLogic::CharacterResources* resources = GameLogic::Binder::CharacterResources();
    const std::string bossId = run->GetBossId();
    std::shared_ptr<GameLogic::Character> boss =
        resources && !bossId.empty() ? resources->getResource(bossId) : nullptr;
    const GameLogic::CharacterInstance* hero = ViewLookup::AsCharacter(run->PrimaryPlayerCharacter());
    if (!boss || !boss->Parameter || !hero) {
        // The shown text stays; this runs every frame, so the warning is written once.
        if (!m_warnedMissingBoss) engine::Log::Warning("Boss difficulty: no boss character for '" + bossId + "'.");
        m_warnedMissingBoss = true;
        return;
    }
    // The level goes in before the stats are read, so the boss is compared with the hero at this
    // floor's level.
    boss->Parameter->SetLevel(run->Floor());
    const App::ConfigGameplay::DifficultyStats heroStats{hero->GetAttack(), hero->GetAttacksPerSecond(),
                                                         hero->CurrentHpMax()};
    const App::ConfigGameplay::DifficultyStats bossStats{
        boss->Parameter->GetAttack(), boss->Parameter->GetAttackSpeed(), boss->Parameter->GetMaxLife()};
    const int difficulty = App::ConfigGameplay::CalculateBossDifficulty(true, heroStats, bossStats);
    if (difficulty == m_prevDifficulty) return;
    if (BossChallengeDifficultyText) BossChallengeDifficultyText->SetText(DifficultyText(difficulty));
    m_prevDifficulty = difficulty;
}

void FloorProgressionRibbon::OnGameplayStarted(GameLogic::IActiveDungeon*) { RefreshProgressBar(true); }

void FloorProgressionRibbon::OnGameplayStateChanged(GameplayState, GameplayState) {
    // Refresh goes first because it may activate the bar's root, without which the redraw would
    // return early.
    Refresh();
    RefreshProgressBar(true);
}

void FloorProgressionRibbon::OnCharacterKilled(GameLogic::ICharacterInstance* target,
                                               GameLogic::ICharacterInstance* killer) {
    // Kills without a killer and deaths of player characters leave the bar alone. Several kills
    // before the next Update merge into one animation.
    if (killer && target && !target->IsPlayerCharacter()) m_pendingProgressRefresh = true;
}

void FloorProgressionRibbon::Update() {
    Refresh();
    // An instant redraw inside Refresh clears the flag, so no animation follows it in the same
    // frame.
    if (m_pendingProgressRefresh) RefreshProgressBar(false);
}

} // namespace PlayerView
