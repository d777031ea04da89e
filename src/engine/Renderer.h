#pragma once
#include "engine/Component.h"

namespace engine {

// What draws an object's art. Headless there is nothing to draw: it only says whether the art
// would be shown.
class Renderer final : public Component {
public:
    bool isVisible() const { return IsActiveAndEnabled(); }
};

} // namespace engine
