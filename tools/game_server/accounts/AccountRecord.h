#pragma once
#include <map>
#include <string>
#include <string_view>

#include "game_server/accounts/GameAccount.h"

namespace game_server {

// An account in the form the account store keeps: each user table as its own JSON text (so
// that a request rewrites only the tables it changed), and one JSON document of the identity
// and every per-account counter the endpoints keep. What comes from the data folder (the master
// tables, the salt, the gacha's roll tables) is not written; reading restores the written parts
// over an account seeded from the data folder.
class AccountRecord {
public:
    // Everything but the user tables and the lineups.
    static std::string WriteState(const GameAccount& account);
    // False, the account untouched, when the text is not a state document.
    static bool ReadState(std::string_view text, GameAccount& account);
    // The shop, store and gacha lineups as the client sees them (with their remaining counts):
    // apart from the state, as they change far less often.
    static std::string WriteLineups(const GameAccount& account);
    static bool ReadLineups(std::string_view text, GameAccount& account);
    // The tables by key, replacing the account's; false when one is not JSON (the others are
    // taken).
    static bool ReadTables(const std::map<std::string, std::string>& tables, GameAccount& account);
};

} // namespace game_server
