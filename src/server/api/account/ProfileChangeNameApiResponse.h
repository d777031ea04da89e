/*
 * Nests the profile row under two optional levels, so that Import can tell an absent section from
 * a present one.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/UserProfile.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Profile/ChangeName": the profile row with the new name.
class ProfileChangeNameApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            GameLogic::UserProfile::RowPtr Profile;
        };
        std::optional<UserResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(ProfileChangeNameApiResponse, (Api::Response), (Data), (), ())
};

// BOOST_DESCRIBE_STRUCT has to stand at namespace scope, hence outside the class; a new field must
// be listed here to be visible to reflection.
BOOST_DESCRIBE_STRUCT(ProfileChangeNameApiResponse::ResponseData::UserResponseData, (), (Profile))
BOOST_DESCRIBE_STRUCT(ProfileChangeNameApiResponse::ResponseData, (), (User))

} // namespace Api
