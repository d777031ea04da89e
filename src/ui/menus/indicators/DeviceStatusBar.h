#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/core/RectTransform.h"

namespace AppPlayerView {

// Reserves a top padding for a device status bar. Once started the bar is hidden and its
// height 0, so the padding it adds is 0 from then on.
class DeviceStatusBar final : public engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Templates/AppPlayerView/DeviceStatusBar";
    static constexpr float INITIAL_HEIGHT = 20;
    static void RegisterTemplate();

    float StatusBarHeight() const { return m_Height; }
    void InitStatusBar();
    // Adds the height, truncated to a whole number, to the group's top padding.
    void AdjustPadding(engine::LayoutGroup* group) const;

    void SetParts(engine::RectTransform* canvas, engine::RectTransform* field) {
        m_StatusBarCanvas = canvas;
        m_StatusBarField = field;
    }
    engine::RectTransform* StatusBarCanvas() const { return m_StatusBarCanvas.Get(); }

protected:
    void Start() override;

private:
    float m_Height = INITIAL_HEIGHT;
    engine::Ref<engine::RectTransform> m_StatusBarCanvas;
    engine::Ref<engine::RectTransform> m_StatusBarField;
};

} // namespace AppPlayerView
