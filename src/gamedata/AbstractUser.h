#pragma once
#include <algorithm>
#include <boost/json/fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/AbstractTable.h"
#include "gamedata/IUserTable.h"

namespace GameLogic {

// The user-table base: the merge of AbstractTable followed by an after-import hook, single rows
// added or removed by the dungeon simulation and the equipment commands, and the import of rows
// from a server reply or a saved record.
//
// The JSON members are defined in gamedata/AbstractUserImpl.h, which each concrete table's .cpp
// includes to instantiate its own base (GAMEDATA_USER_TABLE_INSTANCE).
template <class TABLE, class DATA, class T_KEY>
class AbstractUser : public AbstractTable<TABLE, DATA, T_KEY>, public IUserTable {
    using Base = AbstractTable<TABLE, DATA, T_KEY>;

public:
    using Base::Import;
    using typename Base::RowList;
    using typename Base::RowPtr;

    const std::string& GetTableName() const override { return Base::GetTableName(); }

    // The merge, then OnImport.
    void Import(RowList rows) override {
        Base::Import(std::move(rows));
        OnImport();
    }

    // Appends the row object at the end, without any key check.
    void AddData(RowPtr row) {
        if (row) {
            this->m_list.push_back(std::move(row));
        }
    }

    // Removes the first element that is this very row object; nothing when it is absent.
    void RemoveData(const DATA* row) {
        auto& list = this->m_list;
        auto it = std::find_if(list.begin(), list.end(), [&](const RowPtr& held) { return held.get() == row; });
        if (it != list.end()) {
            list.erase(it);
        }
    }
    void RemoveData(const RowPtr& row) { RemoveData(row.get()); }

    // Rows read from JSON, with what was skipped.
    struct DecodedRows {
        RowList rows;
        // The keys of skipped rows whose key could still be read, in input order.
        std::vector<T_KEY> skippedKeys;
        // Some skipped row had no readable key.
        bool skippedWithoutKey = false;
    };

    // Reads a JSON array of rows (or, for a table of one row, also that row as an object). A row
    // that lacks a field, or holds one of the wrong type (a number for a flag, a text or null for
    // a number, an integer that does not fit), is skipped on its own with a log line. Nothing
    // when the value is not of that shape (logged).
    static std::optional<DecodedRows> DecodeRows(const boost::json::value& rows, std::string_view context);

    // DecodeRows, then the merge. A skipped row never costs a row the table holds: the held row
    // of a skipped row's key stays as it was, and when a skipped row's key cannot be read at all
    // no held row is removed by this import. A value of the wrong shape changes nothing. False
    // when nothing was imported.
    bool ImportJson(const boost::json::value& rows);

    // "\"<table name>\":" followed by the rows as a JSON array.
    virtual std::string ToJson() const {
        return "\"" + GetTableName() + "\":" + App::JsonUtils::SerializeList(this->m_list);
    }

protected:
    // Runs after every Import; nothing by default.
    virtual void OnImport() {}
};

} // namespace GameLogic

// Declares in a table's header (TABLE, DATA, KEY) that its bases are instantiated in the table's
// .cpp, so that no other file that includes the header builds them again.
#define GAMEDATA_EXTERN_USER_TABLE(...) \
    extern template class GameLogic::AbstractTable<__VA_ARGS__>; \
    extern template class GameLogic::AbstractUser<__VA_ARGS__>
