#pragma once
#include "gamedata/ITable.h"

namespace GameLogic {

// Marks a user table.
class IUserTable : public ITable {};

} // namespace GameLogic
