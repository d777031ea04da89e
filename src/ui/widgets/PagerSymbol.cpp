/*
 * Shows the sprite of a given number in the dot's image, or logs a warning when image or number is
 * missing.
 */
#include "ui/widgets/PagerSymbol.h"

#include "engine/Log.h"

namespace AppPlayerView {

void PagerSymbol::SwitchPage(int active) {
    engine::Image* image = _pager.Get();
    if (!image || active < 0 || active >= static_cast<int>(_pagerImageList.size())) {
        engine::Log::Warning("PagerSymbol: no sprite " + std::to_string(active) + " to show");
        return;
    }
    image->SetSprite(_pagerImageList[static_cast<size_t>(active)]);
}

} // namespace AppPlayerView
