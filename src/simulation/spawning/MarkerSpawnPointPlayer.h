#pragma once
#include "foundation/scene/AbstractMarker.h"

namespace GameLogic {

// A hero spawn point of the room scene; the room does not read it (the hero starts at a
// character spawn point).
class MarkerSpawnPointPlayer final : public App::AbstractMarker {};

} // namespace GameLogic
