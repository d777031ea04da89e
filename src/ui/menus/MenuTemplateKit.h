#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/ui/widgets/Button.h"
#include "engine/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/Transform.h"

namespace AppPlayerView {

// Building blocks of screen templates. A screen's object is built inactive, so that the
// screen wakes (and binds its buttons) only once its template has wired every field.
struct MenuTemplateKit {
    // A full-screen root with a canvas, a scaler and a raycaster, inactive.
    static engine::GameObject* ScreenRoot(const std::string& name, engine::Transform* parent);
    // Activates the root: the screen's creation steps run now.
    static engine::GameObject* Finish(engine::GameObject* root);

    static engine::RectTransform* Stretched(const std::string& name, engine::GameObject* parent,
                                            engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {});
    static engine::RectTransform* Placed(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size);
    static engine::Image* Fill(engine::RectTransform* rect, engine::Color color);
    static engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                               engine::Color color = {0.1f, 0.1f, 0.12f, 1});
    // An image with a button and a centred label.
    static engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                          engine::Vector2 position, engine::Vector2 size, const std::string& label,
                                          engine::Color color, engine::Text** labelOut = nullptr);
};

} // namespace AppPlayerView
