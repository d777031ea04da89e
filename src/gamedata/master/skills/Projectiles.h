#pragma once
#include <boost/describe/class.hpp>
#include <vector>

#include "gamedata/master/skills/Projectile.h"

namespace GameLogic {

// The built-in data asset "DataAssets/Projectiles": the projectile rows in order.
struct Projectiles {
    std::vector<Projectile::Data> List;
};
BOOST_DESCRIBE_STRUCT(Projectiles, (), (List))

} // namespace GameLogic
