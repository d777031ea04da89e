#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace GameLogic {

// A dungeon's decoration theme; the member names are folder names in the resource store.
enum class DungeonThemeType : int32_t { UNSPECIFIED = 0, Theme001 = 1, Theme002 = 2, Theme003 = 3, Egypt = 4 };
BOOST_DESCRIBE_ENUM(DungeonThemeType, UNSPECIFIED, Theme001, Theme002, Theme003, Egypt)

} // namespace GameLogic
