#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace PlayerView {

// The fields of an icon with texts, set in templates; no behaviour of its own.
class IconWithText final : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Background, Borders, Icon;
    engine::Ref<engine::Text> Text, Text2;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::GameObject> Notifier;
};

} // namespace PlayerView
