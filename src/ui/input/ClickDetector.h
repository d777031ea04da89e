#pragma once
#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace AppPlayerView {

// An invisible area that takes pointer raycasts: its mesh is always empty, so a template can
// place a clickable zone (a full-screen overlay, a large touch area) that draws nothing.
class ClickDetector : public engine::Graphic {
protected:
    void OnPopulateMesh(std::vector<engine::UIVertex>& vertices, const engine::Rect&) override { vertices.clear(); }
};

} // namespace AppPlayerView
