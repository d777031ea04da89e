/*
 * Shows one skill slot and its cool-down. initialize binds a skill or none and picks the picture;
 * refresh then reads the skill system and sets overlay, seconds and clickability together. Nothing
 * here counts time, so the owner has to keep calling refresh for the display to move.
 */
#include "dungeon_view/hud/widgets/SkillHudButton.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ISkillSystem.h"
#include "ui/sprites/SpriteManager.h"

namespace PlayerView {

void SkillHudButton::Awake() {
    m_rectTm = gameObject()->GetComponent<engine::RectTransform>();
    m_image = gameObject()->GetComponent<engine::Image>();
    if (!Button) Button = gameObject()->GetComponent<engine::Button>();
}

std::string SkillHudButton::CooldownTextOf(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(seconds));
    return buffer;
}

void SkillHudButton::initialize(std::optional<GameLogic::SkillType> skill) {
    m_skill = skill;
    if (m_image) {
        if (skill)
            AppPlayerView::SpriteManager::GetSkillIconSpriteAsync(static_cast<int32_t>(*skill), m_image.Get());
        else
            m_image->SetSprite(UnlockedImage);
    }
    // With interactable false, a bound skill that is not cooling down starts darkened and locked
    // until the owner's next refresh.
    refresh(true, false);
}

void SkillHudButton::refresh(bool visible, bool interactable) {
    auto setOverlay = [this](bool on, float fill) {
        if (!CooldownOverlay) return;
        CooldownOverlay->gameObject()->SetActive(on);
        CooldownOverlay->SetFillAmount(fill);
    };
    auto setText = [this](bool on) {
        if (CooldownText) CooldownText->gameObject()->SetActive(on);
    };
    auto setInteractable = [this](bool on) {
        if (Button) Button->SetInteractable(on);
    };
    const GameLogic::ISkillSystem* skills = GameLogic::Binder::SkillSystem();
    // An empty slot stays clickable, since the container opens the skill list from it. The hidden
    // overlay keeps its fill.
    if (!visible || !m_skill || !skills) {
        setOverlay(false, CooldownOverlay ? CooldownOverlay->fillAmount() : 0);
        setText(false);
        setInteractable(true);
        return;
    }
    const float remaining = skills->getSkillCooldownTimeRemaining(*m_skill);
    // Cool-down takes precedence over the interactable argument.
    if (remaining > 0) {
        const float progress = skills->getSkillCooldownNormalizedProgress(*m_skill);
        setInteractable(progress >= 1);
        setText(true);
        if (CooldownText) CooldownText->SetText(CooldownTextOf(remaining));
        // The overlay covers the part still to wait: a progress of 0.25 gives a fill of 0.75.
        const float fill = 1 - progress;
        setOverlay(fill < 1, fill);
    } else if (interactable) {
        setInteractable(true);
        setText(false);
        setOverlay(false, 0);
    } else {
        // A skill with external control runs: the whole icon is darkened.
        setInteractable(false);
        setText(false);
        setOverlay(true, 1);
    }
}

void SkillHudButton::cleanUpForReuse() {
    // The container adds a click listener each time it takes a button from the pool; left in
    // place, an old one would still fire for its former slot.
    if (Button) Button->onClick().RemoveAllListeners();
    StopAllRoutines();
}

} // namespace PlayerView
