#pragma once
#include <optional>
#include <string_view>

#include "server/api/reply/ResponseCheck.h"

namespace Api {

// The policy of the account-transfer endpoints: for the seven transfer codes an error sound
// and a one-button dialog whose OK fails the queue with the code (no event is raised);
// every other code follows the base policy.
class TakeOverResponseCheck : public ResponseCheck {
public:
    static constexpr const char* DIALOG_TITLE = "データ引き継ぎ機能エラー";

    // The fixed text of a transfer code, or nothing for another code.
    static std::optional<std::string_view> FixedText(int32_t code);

    bool OnErrorCheck(const Response& reply) override;
};

} // namespace Api
