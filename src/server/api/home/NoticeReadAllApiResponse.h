#pragma once
#include <boost/describe/class.hpp>

#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Notice/ReadAll": no data; the client clears the notice badge itself.
class NoticeReadAllApiResponse final : public Response {
public:
    void Import() override;

    BOOST_DESCRIBE_CLASS(NoticeReadAllApiResponse, (Api::Response), (), (), ())
};

} // namespace Api
