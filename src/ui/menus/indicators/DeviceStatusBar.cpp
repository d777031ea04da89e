/*
 * Builds the status bar's template, a filled strip on its own canvas, and hides that canvas once
 * the component starts. The template callback hands canvas and strip to the component; Start then
 * ties the canvas to the menu camera and runs InitStatusBar, which sets the height to 0.
 * AdjustPadding reads that height, so what it adds depends on whether Start has run.
 */
#include "ui/menus/indicators/DeviceStatusBar.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui/Binder.h"
#include "ui/menus/MenuTemplateKit.h"

namespace AppPlayerView {

void DeviceStatusBar::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE_PATH, [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("DeviceStatusBar", parent);
        // Kept inactive while it is put together, so the component has its parts before the whole
        // is activated.
        root->SetActive(false);
        engine::GameObject* canvas = MenuTemplateKit::ScreenRoot("StatusBarCanvas", root->transform());
        engine::RectTransform* field = MenuTemplateKit::Placed("StatusBarField", canvas, {0.5f, 1},
                                                               {0, -INITIAL_HEIGHT / 2}, {750, INITIAL_HEIGHT});
        MenuTemplateKit::Fill(field, {0, 0, 0, 1});
        canvas->SetActive(true);
        root->AddComponent<DeviceStatusBar>()->SetParts(canvas->GetComponent<engine::RectTransform>(), field);
        root->SetActive(true);
        return root;
    });
}

void DeviceStatusBar::Start() {
    if (engine::RectTransform* canvasRect = m_StatusBarCanvas.Get())
        if (auto* canvas = canvasRect->gameObject()->GetComponent<engine::Canvas>()) {
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            if (IMenuSystem* menus = Binder::MenuSystem()) canvas->SetWorldCamera(menus->MenuCamera());
        }
    InitStatusBar();
}

void DeviceStatusBar::InitStatusBar() {
    m_Height = 0;
    if (engine::RectTransform* canvas = m_StatusBarCanvas.Get()) canvas->gameObject()->SetActive(false);
}

void DeviceStatusBar::AdjustPadding(engine::LayoutGroup* group) const {
    if (!group) return;
    engine::RectOffset padding = group->padding();
    // Works on the padding the group has now, so a repeated call adds the height again: at height
    // 20 a top of 5 becomes 25, then 45.
    padding.top += static_cast<int>(m_Height);
    group->SetPadding(padding);
}

} // namespace AppPlayerView
