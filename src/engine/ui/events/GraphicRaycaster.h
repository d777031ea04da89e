#pragma once
#include "engine/ui/core/UiBehaviour.h"

namespace engine {

// Lets the event system hit the graphics of the canvas on its object; disabled, pointers
// pass through that canvas as if it were not there.
class GraphicRaycaster final : public UiBehaviour {
public:
    GraphicRaycaster() : UiBehaviour(0) {}
};

} // namespace engine
