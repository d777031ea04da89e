#pragma once
#include <cstdint>

namespace GameLogic {

// Whether a drawn outcome can be drawn again (Replacement) or its weight drops to 0.
enum class LootTableType : int32_t { Replacement = 0, NoReplacement = 1 };

} // namespace GameLogic
