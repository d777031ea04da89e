#pragma once
#include <memory>
#include <vector>

#include "gamedata/IMasterTable.h"

namespace App {
class ILocalFileSystem;
}

namespace GameLogic {

// The registry of the 40 master tables, created once at start-up. The tables live as long as
// the registry.
class Master {
public:
    // Builds the tables in their fixed order and loads each from the master cache of the file
    // store registered with the application frame (nothing is loaded when none is).
    Master();
    // The same with a given file store (null: none).
    explicit Master(App::ILocalFileSystem* files);
    ~Master();
    Master(const Master&) = delete;
    Master& operator=(const Master&) = delete;

    // The first table whose run-time class is exactly T, or null.
    template <class T> T* GetTable() const { return FindTableOfClass<T>(List); }

    // Every table, in the order of loading and of the master-data download.
    std::vector<std::unique_ptr<IMasterTable>> List;
};

} // namespace GameLogic
