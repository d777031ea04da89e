#pragma once
#include <boost/describe/class.hpp>
#include <string>

namespace Api {

// The transferred account's identity, which the caller stores.
struct TakeOverUserData {
    std::string UserId;
    std::string Uuid;
    std::string UidHash;
};
BOOST_DESCRIBE_STRUCT(TakeOverUserData, (), (UserId, Uuid, UidHash))

} // namespace Api
