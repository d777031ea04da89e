#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace PlayerView {

// One floor icon of a ribbon: a boss icon on a boss floor, else the floor's number.
class AreaProgressContent : public engine::Component {
public:
    engine::Ref<engine::Image> _bossIcon;
    engine::Ref<engine::Text> _areaCount;

    void Refresh(int floor);
};

} // namespace PlayerView
