#pragma once
#include "engine/ui/core/UiBehaviour.h"

namespace engine {

// Clips what is drawn and hit below it to its own screen rect (a scroll view's viewport).
class RectMask2D final : public UiBehaviour {
public:
    RectMask2D() : UiBehaviour(kMask) {}
};

} // namespace engine
