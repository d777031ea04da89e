#pragma once
#include <memory>

namespace GameLogic {

class Player;

// Where a run's player comes from: always a new one (nothing is loaded).
class PlayerLoader {
public:
    static std::shared_ptr<Player> LoadExistingOrCreateNew();
};

} // namespace GameLogic
