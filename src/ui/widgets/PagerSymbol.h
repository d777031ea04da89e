#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace AppPlayerView {

// One dot of a page indicator (by convention sprite 0 is off, sprite 1 on).
class PagerSymbol : public engine::Component {
public:
    engine::Ref<engine::Image> _pager;
    std::vector<std::shared_ptr<engine::Sprite>> _pagerImageList;

    // Shows sprite number `active` of the list; an index outside it changes nothing.
    void SwitchPage(int active);
};

} // namespace AppPlayerView
