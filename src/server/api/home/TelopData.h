#pragma once
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace Api {

// The news-ticker block of a reply.
struct Maintenance {
    std::string Message;
};
BOOST_DESCRIBE_STRUCT(Maintenance, (), (Message))

struct TelopData {
    std::shared_ptr<Api::Maintenance> Maintenance;
};
BOOST_DESCRIBE_STRUCT(TelopData, (), (Maintenance))

} // namespace Api
