#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/account/UserApiResponse.h"

namespace Api {

// The reply of "SkillTree/Unlock" and "SkillTree/LevelUp": the whole user snapshot record, of
// which only the units are taken.
class SkillTreeUnlockApiResponse final : public Response {
public:
    std::optional<UserApiResponse::ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(SkillTreeUnlockApiResponse, (Api::Response), (Data), (), ())
};

} // namespace Api
