#pragma once
#include <vector>

#include "dungeon_view/ISuperFrenzyFloorProgressionRibbon.h"
#include "dungeon_view/hud/ribbons/AreaProgressContent.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace PlayerView {

// The floor ribbon of the super frenzy: it scrolls toward the floor the frenzy has reached,
// refilling its four icons whenever the shown floor passes a whole floor.
class SuperFrenzyFloorProgressionRibbon : public engine::Component, public ISuperFrenzyFloorProgressionRibbon {
public:
    std::vector<engine::Ref<AreaProgressContent>> FloorIcons;

    void SetFloor(int floor, bool instant) override;
    float VisualizedFloor() const { return m_visualizedFloor; }

protected:
    void Update() override;

private:
    void FillFloorIcon(size_t index, int floor);
    void HideFloorIcon(size_t index);

    float m_lastVisualizedFloor = -1;
    float m_visualizedFloor = 0;
    float m_visualizedFloorTarget = 0;
};

} // namespace PlayerView
