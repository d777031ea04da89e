#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace AppPlayerView {

// The look of a strip of tab buttons: each tab's image and label (index i of both lists is tab
// i), recoloured for the selected tab and the others.
class TabView : public engine::Component {
public:
    // Set in the template: the strip's buttons in tab order.
    std::vector<engine::Ref<engine::Button>> TabButtonList;
    std::vector<engine::Ref<engine::Image>> TabButtonImageList;
    std::vector<engine::Ref<engine::Text>> TabButtonTextList;

    // Both lists anew from TabButtonList.
    void Init();
    // The button's image and the first label in it or its children (none when it has none).
    void Add(engine::Button* button);
    void Add(engine::Image* image, engine::Text* text);
    void Clear();
    // The tab iType takes the active sprite and colours, every other tab the inactive ones.
    void Change(int iType, const std::shared_ptr<engine::Sprite>& activeSprite,
                const std::shared_ptr<engine::Sprite>& inActiveSprite, engine::Color activeTextColor,
                engine::Color inActiveTextColor, engine::Color activeOutlineColor, engine::Color inActiveOutlineColor,
                bool iIsUpdateSize);

protected:
    void Start() override { Init(); }
};

} // namespace AppPlayerView
