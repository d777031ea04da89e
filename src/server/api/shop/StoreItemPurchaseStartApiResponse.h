#pragma once
#include <boost/describe/class.hpp>

#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Shop/StoreItemLineup/Purchase/Start", the envelope without "Data": the announcement is accepted; nothing to import.
class StoreItemPurchaseStartApiResponse final : public Response {
public:
    void Import() override {}

    BOOST_DESCRIBE_CLASS(StoreItemPurchaseStartApiResponse, (Api::Response), (), (), ())
};

} // namespace Api
