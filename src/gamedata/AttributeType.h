#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace GameLogic {

// The element of a character, skill or piece of equipment.
enum class AttributeType : int32_t { None = 0, Fire = 1, Water = 2, Wood = 3 };
BOOST_DESCRIBE_ENUM(AttributeType, None, Fire, Water, Wood)

} // namespace GameLogic
