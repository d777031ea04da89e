#pragma once

namespace game_server {
struct GameAccount;
}

namespace Headless {

// The account a new player starts with on the local server, from the sample data's initial
// loadouts: each initial unit at level 1, its weapon and armour, and a Myset per unit (the
// first one main). The sample's user folder holds no such tables, and a run needs them.
class StarterAccount {
public:
    // Fills an account that has no units yet; one that has some is left alone.
    static void Fill(game_server::GameAccount& account);
};

} // namespace Headless
