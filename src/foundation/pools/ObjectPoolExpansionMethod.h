#pragma once

// How a pool grows when it has no free object: DOUBLE adds twice as many as it holds (so
// its total triples), SINGLE adds one.
enum class ObjectPoolExpansionMethod : int { DOUBLE = 0, SINGLE = 1 };
