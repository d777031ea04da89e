#pragma once
#include <string>
#include <typeinfo>

namespace GameLogic {

// Any table of game data, seen by its name (the field of the server's master-data reply and
// the master cache's file name).
class ITable {
public:
    virtual ~ITable() = default;
    virtual const std::string& GetTableName() const = 0;
};

// The first table of a registry's list whose run-time class is exactly T, or null.
// The type-info objects are compared by address first: type_info's == falls back to comparing
// mangled names, a strcmp for every table passed over on a hot look-up.
template <class T, class TableList> T* FindTableOfClass(const TableList& tables) {
    for (const auto& table : tables) {
        if (table && &typeid(*table) == &typeid(T)) return static_cast<T*>(table.get());
    }
    for (const auto& table : tables) {
        if (table && typeid(*table) == typeid(T)) return static_cast<T*>(table.get());
    }
    return nullptr;
}

} // namespace GameLogic
