#pragma once
#include <string>
#include <string_view>

#include "game_server/GameAccount.h"

namespace game_server {

// An account as one JSON document, the form the account store keeps: the user tables, the
// identity and every per-account counter the endpoints keep. What comes from the data folder
// (the master tables, the salt, the gacha's roll tables) is not written; reading restores the
// written parts over an account seeded from the data folder.
class AccountRecord {
public:
    static std::string Write(const GameAccount& account);
    // False, the account untouched, when the text is not a record.
    static bool Read(std::string_view text, GameAccount& account);
};

} // namespace game_server
