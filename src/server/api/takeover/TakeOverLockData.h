#pragma once
#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "server/api/takeover/TakeOverLock.h"

namespace Api {

// The issued transfer password, shown on the issue screen and never logged.
struct TakeOverLockData {
    std::string Password;
    std::optional<Api::TakeOverLock> TakeOverLock;
};
BOOST_DESCRIBE_STRUCT(TakeOverLockData, (), (Password, TakeOverLock))

} // namespace Api
