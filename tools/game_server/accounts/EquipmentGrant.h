#pragma once
#include <array>
#include <boost/json/object.hpp>
#include <cstdint>
#include <string>

#include "game_server/accounts/GameAccount.h"
#include "gamedata/StorageType.h"

namespace game_server {

// A new weapon or armour piece in the account, as a roll or a pack hands it out: the next drop
// count of its family, level 1, in the storage given.
class EquipmentGrant {
public:
    struct Piece {
        int64_t Kind = 6; // 6 weapon, 7 armour
        int64_t EquipmentId = 0;
        int64_t Rarity = 1;
        int64_t Attribute = 0;
        std::array<int64_t, 4> EnchantSkillIds{};
        std::array<int64_t, 4> EnchantSkillRates{};
    };

    // Adds the piece and answers its drop count.
    static int64_t Add(GameAccount& account, const Piece& piece, GameLogic::StorageType storage);
    // Pieces of both families in the bag.
    static int64_t InBag(GameAccount& account);
    // The current UTC time as "YYYY-MM-DD HH:MM:SS".
    static std::string Now();
};

} // namespace game_server
