#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"

namespace Api {

// How a reply writes a key into its user table: the table of that class in the account's user
// data is made equal to the rows by key (held rows overwritten in place, missing keys removed,
// new keys appended), then its after-import hook runs. A list key carries the whole table; a
// single-row key becomes the table's one row. A key the reply did not carry (an absent list,
// a null row) leaves the table as it was.
class UserTableImport {
public:
    // The account whose identity the requests carry and whose tables the replies write.
    static GameLogic::UserData* UserData() { return GameLogic::Binder::UserData(); }

    template <class TTable> static void ImportList(typename TTable::RowList rows) {
        if (TTable* table = Table<TTable>()) table->Import(std::move(rows));
    }
    template <class TTable> static void ImportList(const std::optional<typename TTable::RowList>& rows) {
        if (rows) ImportList<TTable>(*rows);
    }
    template <class TTable> static void ImportRow(const typename TTable::RowPtr& row) {
        if (row) ImportList<TTable>(typename TTable::RowList{row});
    }

private:
    template <class TTable> static TTable* Table() {
        GameLogic::UserData* data = UserData();
        TTable* table = data ? data->GetTable<TTable>() : nullptr;
        if (!table) engine::Log::Warning("reply import skipped: no user table of that class is registered");
        return table;
    }
};

} // namespace Api
