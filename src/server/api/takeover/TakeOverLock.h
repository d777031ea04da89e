#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace Api {

// The server's transfer-lock record; the client reads none of it.
struct TakeOverLock {
    int64_t Id = 0;
    int64_t UserId = 0;
    std::string LockDate;
};
BOOST_DESCRIBE_STRUCT(TakeOverLock, (), (Id, UserId, LockDate))

} // namespace Api
