/*
 * Collects the image and label of each tab button into two parallel lists, then restyles them all
 * whenever the selection changes. Init or Add must fill the lists before Change has anything to
 * recolour.
 */
#include "ui/tabs/TabView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/widgets/CircleOutline.h"

namespace AppPlayerView {

void TabView::Init() {
    Clear();
    for (const auto& button : TabButtonList)
        if (button) Add(button.Get());
}

void TabView::Add(engine::Button* button) {
    if (!button) return;
    auto* image = button->gameObject()->GetComponent<engine::Image>();
    auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true);
    // Both lists grow even when the image or label is null, which keeps index i the same tab in
    // both.
    TabButtonImageList.emplace_back(image);
    TabButtonTextList.emplace_back(text);
}

void TabView::Add(engine::Image* image, engine::Text* text) {
    engine::Log::Info(text ? text->text() : std::string());
    TabButtonImageList.emplace_back(image);
    TabButtonTextList.emplace_back(text);
}

void TabView::Clear() {
    TabButtonImageList.clear();
    TabButtonTextList.clear();
}

void TabView::Change(int iType, const std::shared_ptr<engine::Sprite>& activeSprite,
                     const std::shared_ptr<engine::Sprite>& inActiveSprite, engine::Color activeTextColor,
                     engine::Color inActiveTextColor, engine::Color activeOutlineColor,
                     engine::Color inActiveOutlineColor, bool iIsUpdateSize) {
    for (size_t i = 0; i < TabButtonImageList.size(); ++i) {
        const bool active = static_cast<int>(i) == iType;
        if (engine::Image* image = TabButtonImageList[i].Get()) {
            image->SetColor(engine::Color{1, 1, 1, 1});
            image->SetSprite(active ? activeSprite : inActiveSprite);
            // Comes after SetSprite, because the native size follows from the sprite now shown.
            if (iIsUpdateSize) image->SetNativeSize();
        }
        // The lists are public and may differ in length, so a missing label is treated as none.
        engine::Text* text = i < TabButtonTextList.size() ? TabButtonTextList[i].Get() : nullptr;
        if (!text) continue;
        text->SetColor(active ? activeTextColor : inActiveTextColor);
        if (auto* outline = text->gameObject()->GetComponent<Utility::CircleOutline>())
            outline->SetColor(active ? activeOutlineColor : inActiveOutlineColor);
    }
}

} // namespace AppPlayerView
