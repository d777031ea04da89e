#pragma once
#include "server/api/account/UserApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

// The largest reply is read in one pass straight into its record; a reply that pass does not
// take whole (a bad row, a key repeated) is read again the document's way, which sets bad rows
// aside and says why.
class UserResponseParser final : public JsonResponseParser<UserApiResponse> {
public:
    bool SetResponse(std::string_view text) override;
};

} // namespace Api
