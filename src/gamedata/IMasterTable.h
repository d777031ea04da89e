#pragma once
#include "gamedata/ITable.h"

namespace boost::json {
class value;
}

namespace GameLogic {

// A master table as the registry and the master-data download see it.
class IMasterTable : public ITable {
public:
    virtual void Init() = 0;
    // Merges a loosely typed row list (a JSON array of row objects) into the table. A row of
    // the wrong shape is skipped with a log line; a value that is not an array changes nothing
    // and gives false.
    virtual bool Import(const boost::json::value& rows) = 0;
    // Write the rows to, or read them from, the table's file in the local master cache; false
    // when nothing was written or read.
    virtual bool SaveLocalData() = 0;
    virtual bool LoadLocalData() = 0;
};

} // namespace GameLogic
