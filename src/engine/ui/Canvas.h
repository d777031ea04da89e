#pragma once
#include "engine/Component.h"

namespace engine {

// The root of a user-interface tree. Its own scale is the screen's, so helpers that sum
// placements up the hierarchy do not scale by it. (Render mode, sort order, camera and scaler
// come with the rest of the UI toolkit.)
class Canvas : public Component {
public:
    Canvas() = default;
};

} // namespace engine
