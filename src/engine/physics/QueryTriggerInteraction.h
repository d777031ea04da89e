#pragma once

namespace engine {

// Whether a query reports trigger colliders. Queries report them unless told otherwise.
enum class QueryTriggerInteraction { Collide, Ignore };

// Every layer, for a query's layer mask.
inline constexpr int kAllLayers = -1;

} // namespace engine
