#pragma once
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "gamedata/user/UserPresent.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Login": the present box after today's login presents, and one element per
// login bonus granted (only their number is read).
class LoginApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            std::optional<GameLogic::UserPresent::RowList> Presents;
        };
        struct LoginBonusData {};
        std::optional<UserData> User;
        std::optional<std::vector<LoginBonusData>> LoginBonus;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(LoginApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(LoginApiResponse::ResponseData::UserData, (), (Presents))
BOOST_DESCRIBE_STRUCT(LoginApiResponse::ResponseData::LoginBonusData, (), ())
BOOST_DESCRIBE_STRUCT(LoginApiResponse::ResponseData, (), (User, LoginBonus))

} // namespace Api
