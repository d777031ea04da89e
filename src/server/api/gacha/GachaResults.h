#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

#include "gamedata/master/KindInformation.h"

namespace Api::Gacha {

// One piece drawn by a roll: its kind (weapon or armour) and the drop count that names the new
// piece in that table.
struct GachaResults {
    GameLogic::KindInformation::Kind Kind = GameLogic::KindInformation::Kind::Weapon;
    int32_t DropCount = 0;
};

BOOST_DESCRIBE_STRUCT(GachaResults, (), (Kind, DropCount))

} // namespace Api::Gacha
