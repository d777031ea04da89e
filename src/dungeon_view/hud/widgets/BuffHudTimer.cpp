/*
 * Shows one buff's sprite and refreshes the overlay's fill from the buff every frame. The buff is
 * held as a plain pointer, so cleanUpForReuse must clear it before the buff dies.
 */
#include "dungeon_view/hud/widgets/BuffHudTimer.h"

#include "engine/GameObject.h"
#include "simulation/characters/Buff.h"
#include "ui/sprites/SpriteManager.h"

namespace PlayerView {

void BuffHudTimer::Awake() { m_rectTm = gameObject()->GetComponent<engine::RectTransform>(); }

void BuffHudTimer::initialize(const GameLogic::Buff* buff) {
    m_buff = buff;
    if (buff) {
        if (Icon)
            AppPlayerView::SpriteManager::GetSpriteAsync(AppPlayerView::Atlas::InAppDungeon, buff->HudSprite(),
                                                         Icon.Get());
        if (TimerOverlay)
            AppPlayerView::SpriteManager::GetSpriteAsync(AppPlayerView::Atlas::InAppDungeon, buff->HudSprite(),
                                                         TimerOverlay.Get());
    }
    // A reused timer would otherwise keep the previous buff's fill until the next Update, or for
    // good when buff is null.
    if (TimerOverlay) TimerOverlay->SetFillAmount(0);
}

void BuffHudTimer::Update() {
    if (m_buff && TimerOverlay) TimerOverlay->SetFillAmount(m_buff->GetNormalizedProgress());
}

} // namespace PlayerView
