#pragma once

namespace game_server {

struct GameAccount;

// The account a new player starts with on the local server, from the sample data's initial
// loadouts: each initial unit at level 1, its weapon and armour in the bag, a Myset per unit
// (the first one main), an empty wallet and the usual bag and storage sizes. The sample's user
// folder holds no such tables, and a run needs them.
class StarterAccount {
public:
    // Fills an account that has no units yet; one that has some is left alone.
    static void Fill(GameAccount& account);
    // A veteran of the same account for tests and benchmarks: every unit at level 50 and every
    // piece at level 50 and rarity 5, strong enough to clear the first floors of dungeon 1.
    static void MakeVeteran(GameAccount& account);
};

} // namespace game_server
