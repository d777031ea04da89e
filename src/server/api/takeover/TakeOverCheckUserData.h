#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

namespace Api {

// The account that the password opens.
struct TakeOverCheckUserData {
    int64_t UserId = 0;
};
BOOST_DESCRIBE_STRUCT(TakeOverCheckUserData, (), (UserId))

} // namespace Api
