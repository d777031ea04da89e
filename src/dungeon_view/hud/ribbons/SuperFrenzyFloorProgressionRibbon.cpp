/*
 * Eases a fractional floor value toward the target set by SetFloor and refills the icons when its
 * rounded-up value changes. Update does the drawing, so SetFloor shows nothing until the next
 * Update.
 */
#include "dungeon_view/hud/ribbons/SuperFrenzyFloorProgressionRibbon.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace PlayerView {

void SuperFrenzyFloorProgressionRibbon::SetFloor(int floor, bool instant) {
    m_visualizedFloorTarget = static_cast<float>(floor);
    if (instant) {
        m_visualizedFloor = static_cast<float>(floor);
        // No floor from 0 up rounds to -1, so the next Update refills the icons even if the floor
        // is unchanged.
        m_lastVisualizedFloor = -1;
    }
}

void SuperFrenzyFloorProgressionRibbon::FillFloorIcon(size_t index, int floor) {
    if (index >= FloorIcons.size() || !FloorIcons[index]) return;
    FloorIcons[index]->gameObject()->SetActive(true);
    FloorIcons[index]->Refresh(floor);
}

void SuperFrenzyFloorProgressionRibbon::HideFloorIcon(size_t index) {
    if (index < FloorIcons.size() && FloorIcons[index]) FloorIcons[index]->gameObject()->SetActive(false);
}

void SuperFrenzyFloorProgressionRibbon::Update() {
    const float t = std::clamp(engine::Time::deltaTime() * 5.0f, 0.0f, 1.0f);
    m_visualizedFloor += (m_visualizedFloorTarget - m_visualizedFloor) * t;
    // Rounding up switches early: moving from 3 to 4, a first step to 3.1 already shows floors 3,
    // 4 and 5.
    if (std::ceil(m_visualizedFloor) != std::ceil(m_lastVisualizedFloor)) {
        const int f = static_cast<int>(std::ceil(m_visualizedFloor));
        HideFloorIcon(0);
        if (f <= 1)
            HideFloorIcon(1);
        else
            FillFloorIcon(1, f - 1);
        FillFloorIcon(2, f);
        FillFloorIcon(3, f + 1);
    }
    m_lastVisualizedFloor = m_visualizedFloor;
}

} // namespace PlayerView
