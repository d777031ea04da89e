#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace GameLogic {

// Where an owned piece of equipment is kept.
enum class StorageType : int32_t { Bag = 1, Home = 2, Present = 3 };
BOOST_DESCRIBE_ENUM(StorageType, Bag, Home, Present)

} // namespace GameLogic
