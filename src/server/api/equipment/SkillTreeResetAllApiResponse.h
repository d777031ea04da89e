#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/account/UserApiResponse.h"

namespace Api {

// The reply of "SkillTree/ResetAll": the user snapshot record, of which the units and the
// items (the refunded materials) are taken.
class SkillTreeResetAllApiResponse final : public Response {
public:
    std::optional<UserApiResponse::ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(SkillTreeResetAllApiResponse, (Api::Response), (Data), (), ())
};

} // namespace Api
