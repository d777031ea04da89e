#pragma once
#include <boost/json/object.hpp>
#include <cstdint>
#include <string>

#include "game_server/accounts/GameAccount.h"

namespace game_server {

// Hands rewards to the account the way the server does: currencies into the wallet, items,
// units and gacha tickets into their tables, equipment into the bag while it has room.
class RewardGrant {
public:
    // Bag and home sizes of an account whose storage limit row says nothing.
    static constexpr int64_t DEFAULT_BAG_LIMIT = 100;
    static constexpr int64_t DEFAULT_HOME_LIMIT = 500;
    // Days a present stays in the box.
    static constexpr int PRESENT_DAYS = 90;

    // One reward: a kind (the reward-kind numbers), the object it names and how many; for
    // equipment the piece's master id, rarity, attribute and enchants (members of `piece`).
    struct Reward {
        int64_t kind = 0;
        int64_t objectId = 0;
        int64_t amount = 0;
        boost::json::object piece{};
    };

    // Grants it; false (nothing changed) when it is equipment and the bag is full, or of a kind
    // the server does not know.
    static bool Grant(GameAccount& account, const Reward& reward);
    // Puts the reward into the present box instead.
    static void AddPresent(GameAccount& account, const Reward& reward, const std::string& comment);
    // The storage limit row, filled with the defaults when the account has none.
    static boost::json::object& StorageLimit(GameAccount& account);
    static bool IsEquipment(int64_t kind);

private:
    static bool AddEquipment(GameAccount& account, const Reward& reward);
};

} // namespace game_server
