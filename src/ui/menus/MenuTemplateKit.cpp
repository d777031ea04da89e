/*
 * Builds the object trees of screen templates in code. A template calls ScreenRoot first, hangs
 * rects made by Stretched and Placed below it, adds graphics with Fill and Label, and passes the
 * root to Finish last. Fill and Label put their component on the rect's own object, so text over a
 * filled box sits on a child rect, as LabelledButton does it.
 */
#include "ui/menus/MenuTemplateKit.h"

#include "engine/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace AppPlayerView {

engine::GameObject* MenuTemplateKit::ScreenRoot(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // Must come before the first AddComponent, or the components would wake while the tree is
    // still half built.
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasScaler>();
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

engine::GameObject* MenuTemplateKit::Finish(engine::GameObject* root) {
    root->SetActive(true);
    return root;
}

engine::RectTransform* MenuTemplateKit::Stretched(const std::string& name, engine::GameObject* parent,
                                                  engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // The offsets count from the parent's corners, so two zero offsets fill the parent exactly. An
    // offsetMin of {20, 10} with an offsetMax of {-20, -10} leaves margins of 20 at the sides and
    // 10 above and below.
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

engine::RectTransform* MenuTemplateKit::Placed(const std::string& name, engine::GameObject* parent,
                                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // With both anchors on one point the size delta is the size itself and does not follow the
    // parent's. The position counts from that point: anchor {0.5, 0.5} with position {0, 400} lies
    // 400 units above the parent's middle.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* MenuTemplateKit::Fill(engine::RectTransform* rect, engine::Color color) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* MenuTemplateKit::Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                                     engine::Color color) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text takes no pointer hits, so a press on a label reaches the graphic behind it, such as a
    // button's image.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MenuTemplateKit::LabelledButton(const std::string& name, engine::GameObject* parent,
                                                engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                                const std::string& label, engine::Color color,
                                                engine::Text** labelOut) {
    engine::RectTransform* rect = Placed(name, parent, anchor, position, size);
    Fill(rect, color);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::Text* text = Label(Stretched("Label", rect->gameObject()), label, 32, {1, 1, 1, 1});
    // Only callers that want to change the caption later need to pass labelOut.
    if (labelOut) *labelOut = text;
    return button;
}

} // namespace AppPlayerView
