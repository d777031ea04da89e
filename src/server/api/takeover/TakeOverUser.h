/*
 * Adds the "User" level between the reply's Data and the issued password.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/takeover/TakeOverLockData.h"

namespace Api {

struct TakeOverUser {
    std::optional<TakeOverLockData> User;
};
BOOST_DESCRIBE_STRUCT(TakeOverUser, (), (User))

} // namespace Api
