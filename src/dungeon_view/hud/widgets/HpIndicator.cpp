/*
 * Binds a pooled HP bar to one character, holds it over that character on the canvas and shows the
 * share of HP left. initialize picks the bar for the character's kind and sets it at once; later
 * changes reach it through refresh, which reads the same getValue. LateUpdate turns the
 * character's world position into a canvas position. cleanUpForReuse drops the binding, so
 * initialize has to run again before the next use.
 */
#include "dungeon_view/hud/widgets/HpIndicator.h"

#include <algorithm>
#include <cstdio>

#include "app/config/ConfigUi.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "gameplay/Binder.h"
#include "gameplay/DebugSystem.h"
#include "gameplay/systems/ICharacterInstance.h"

namespace PlayerView {

void HpIndicator::Awake() { m_rectTm = gameObject()->GetComponent<engine::RectTransform>(); }

void HpIndicator::initialize(engine::Camera* canvasCamera, GameLogic::ICharacterInstance* character) {
    m_canvasCamera = canvasCamera;
    transform()->SetLocalScale({1, 1, 1});
    CharacterAttached = character;
    RoomView* roomView = RoomView::Current();
    m_targetCharacterView = roomView && character ? roomView->getCharacterViewForCharacter(character) : nullptr;
    const bool player = character && character->IsPlayerCharacter();
    const bool boss = !player && character && character->IsBoss();
    if (PlayerBarRoot) PlayerBarRoot->SetActive(player);
    if (BossBarRoot) BossBarRoot->SetActive(boss);
    // A null character is neither player nor boss, so it gets the enemy bar, which getValue then
    // fills completely.
    if (EnemyBarRoot) EnemyBarRoot->SetActive(!player && !boss);
    m_activeProgressBar = player ? PlayerHpSlider : boss ? BossHpSlider : EnemyHpSlider;
    // Must be set before getValue runs below: cleanUpForReuse leaves None here, for which getValue
    // returns 1 whatever the HP.
    m_visualizedProperty = VisualizedProperty::Hp;
    if (m_activeProgressBar) m_activeProgressBar->setNormalizedValue(getValue());
    m_doRefreshEveryFrame = false;
}

float HpIndicator::getValue() const {
    if (!CharacterAttached || m_visualizedProperty != VisualizedProperty::Hp) return 1;
    const double max = CharacterAttached->CurrentHpMax();
    // The negated test also catches a NaN maximum before the division. Past it, 30 HP of 120 gives
    // 0.25, and 150 of 120 is clamped to 1.
    if (!(max > 0)) return 0;
    return static_cast<float>(std::clamp(CharacterAttached->CurrentHp() / max, 0.0, 1.0));
}

void HpIndicator::refresh(bool instant) {
    if (AnimatedProgressBar* bar = m_activeProgressBar.Get()) {
        const float value = getValue();
        if (instant) {
            bar->setNormalizedValue(value);
        } else {
            // Compared with what the bar shows now, not with the previous HP: going from 0.8 to
            // 0.5 takes the loss duration, an equal or higher value the gain duration.
            const float duration = value < bar->getNormalizedValue() ? App::ConfigUi::HP_LOSS_INDICATOR_ANIMATION_SPEED
                                                                     : App::ConfigUi::HP_GAIN_INDICATOR_ANIMATION_SPEED;
            bar->animateToNormalizedValue(bar->getNormalizedValue(), value, duration, Easing::Function::OUT_CUBIC);
        }
    }
    const GameLogic::DebugSystem* debug = GameLogic::Binder::DebugSystem();
    if (Cooldown) Cooldown->gameObject()->SetActive(debug && debug->IsShowAttackCooldownTime);
}

void HpIndicator::LateUpdate() {
    if (!CharacterAttached) return;
    CharacterView* view = m_targetCharacterView.Get();
    RoomView* roomView = RoomView::Current();
    RoomCamera* roomCamera = roomView ? roomView->RoomCamera() : nullptr;
    engine::Camera* camera = roomCamera ? roomCamera->Camera() : nullptr;
    // Without a view or a camera the bar keeps its last place, and the cool-down text below is not
    // updated either.
    if (!view || !camera) return;
    const engine::Vector3 world = view->transform()->position() + App::ConfigUi::HP_INDICATOR_WORLD_OFFSET;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    engine::Vector3 placed;
    // The room camera gave a screen point; the canvas camera maps it onto the bar's rectangle. If
    // that fails, the bar is not moved.
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(m_rectTm.Get(), {screen.x, screen.y},
                                                                         m_canvasCamera.Get(), placed))
        transform()->SetPosition(placed);
    if (m_doRefreshEveryFrame) refresh(true);
    if (Cooldown && Cooldown->gameObject()->activeSelf()) {
        if (const auto* c = ViewLookup::AsCharacter(CharacterAttached)) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(c->AttackCooldownTimer()));
            Cooldown->SetText(buffer);
        }
    }
}

// With no character attached, LateUpdate returns at its first line while the bar waits in the
// pool.
void HpIndicator::cleanUpForReuse() {
    CharacterAttached = nullptr;
    m_targetCharacterView = nullptr;
    m_doRefreshEveryFrame = false;
    m_visualizedProperty = VisualizedProperty::None;
    StopAllRoutines();
}

} // namespace PlayerView
