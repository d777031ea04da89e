#pragma once
#include <string>

namespace GameLogic {

// Any table of game data, seen by its name (the field of the server's master-data reply and
// the master cache's file name).
class ITable {
public:
    virtual ~ITable() = default;
    virtual const std::string& GetTableName() const = 0;
};

} // namespace GameLogic
