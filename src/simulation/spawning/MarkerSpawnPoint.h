#pragma once
#include "foundation/scene/AbstractMarker.h"

namespace GameLogic {

// A character spawn point, on a direct child of the room's "SpawnpointRoot".
class MarkerSpawnPoint final : public App::AbstractMarker {};

} // namespace GameLogic
