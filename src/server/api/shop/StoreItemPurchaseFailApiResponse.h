#pragma once
#include <boost/describe/class.hpp>

#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Shop/StoreItemLineup/Purchase/Fail", the envelope without "Data": the failure is recorded; nothing to import.
class StoreItemPurchaseFailApiResponse final : public Response {
public:
    void Import() override {}

    BOOST_DESCRIBE_CLASS(StoreItemPurchaseFailApiResponse, (Api::Response), (), (), ())
};

} // namespace Api
