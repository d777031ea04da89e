/*
 * Finds, updates and removes the loading board by its scene object's name, keeping no pointer to
 * it between calls. Progress goes to the slider as a fraction and to the text as a count, and each
 * part is skipped when its reference is empty.
 */
#include "ui/menus/indicators/WaitingBoard.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace AppPlayerView {

WaitingBoard* WaitingBoard::Find() {
    engine::GameObject* go = engine::GameObject::Find(ObjName);
    // Null both when no such object exists and when it lacks this component, so callers check one
    // result.
    return go ? go->GetComponent<WaitingBoard>() : nullptr;
}

void WaitingBoard::Delete() {
    if (engine::GameObject* go = engine::GameObject::Find(ObjName)) engine::GameObject::DestroyImmediate(go);
}

void WaitingBoard::UpdateProgressSlider(int iLoadCount, int iLoadMax) {
    const auto& children = transform()->children();
    // Only the first child is activated, so the board's visible content is expected under it.
    if (!children.empty()) children.front()->gameObject()->SetActive(true);
    // Callers pass at least one bundle; a maximum of 0 shows an empty slider.
    if (engine::Slider* slider = _progressSlider.Get())
        slider->SetValue(iLoadMax != 0 ? static_cast<float>(iLoadCount) / static_cast<float>(iLoadMax) : 0.0f);
    // The same numbers as text: 3 of 4 sets the slider to 0.75 and shows "3/4".
    if (engine::Text* text = _progressText.Get())
        text->SetText(std::to_string(iLoadCount) + "/" + std::to_string(iLoadMax));
}

void WaitingBoard::OnDestroy() {
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
}

} // namespace AppPlayerView
