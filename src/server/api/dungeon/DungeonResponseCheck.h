#pragma once
#include "server/api/reply/ResponseCheck.h"

namespace Api {

// The policy of the dungeon endpoints: the dungeon data codes send the player back to the
// title with a fixed text; all other codes follow the base policy.
class DungeonResponseCheck : public ResponseCheck {
public:
    static constexpr const char* DATA_MISMATCH_TITLE = "データ不整合エラー";
    static constexpr const char* DATA_MISMATCH_MESSAGE =
        "データを更新するため、タイトルへ戻ります。\nこのエラーが続く場合、運営にお問い合わせください";

    // 107001, 107002, 107003, 107005, 107006, 107011, 107012 and 107100 to 107999.
    static bool IsDungeonDataError(int32_t code);

    bool OnErrorCheck(const Response& reply) override;
};

} // namespace Api
