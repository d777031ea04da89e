#pragma once
#include <optional>
#include <string_view>

#include "gamedata/AbstractTable.h"
#include "gamedata/IMasterTable.h"

namespace App {
class ILocalFileSystem;
}

namespace GameLogic {

// The master-table base: the typed merge of AbstractTable, the untyped import of a JSON row
// list, and the table's file in the local master cache.
//
// The members that read or write JSON are defined in gamedata/AbstractMasterImpl.h, which each
// concrete table's .cpp includes to instantiate its own base (GAMEDATA_MASTER_TABLE_INSTANCE).
template <class TABLE, class DATA, class T_KEY>
class AbstractMaster : public AbstractTable<TABLE, DATA, T_KEY>, public IMasterTable {
    using Base = AbstractTable<TABLE, DATA, T_KEY>;

public:
    using Base::Import;
    using typename Base::RowList;
    using typename Base::RowPtr;

    const std::string& GetTableName() const override { return Base::GetTableName(); }
    void Init() override {}

    bool Import(const boost::json::value& rows) override;

    // Through the file store registered with the application frame's locator; nothing (false)
    // when none is registered.
    bool SaveLocalData() override;
    bool LoadLocalData() override;

    // The same with a given file store. Save writes the rows as one JSON array; load replaces
    // the row list with the file's rows, and keeps the current rows when the file is missing,
    // empty or not a JSON array (with a log line).
    bool SaveLocalData(App::ILocalFileSystem& files);
    bool LoadLocalData(App::ILocalFileSystem& files);

    std::string GetLocalFileName() const { return GetTableName(); }

    // The rows as the compact JSON array the cache holds.
    std::string ToJsonArray() const;
    // Reads a JSON array text into a new row list; nothing when the text is not a JSON array.
    // Rows of the wrong shape are skipped with a log line.
    static std::optional<RowList> ParseRows(std::string_view jsonArrayText, std::string_view context);
    static std::optional<RowList> DecodeRows(const boost::json::value& rows, std::string_view context);
};

} // namespace GameLogic

// Declares in a table's header (TABLE, DATA, KEY) that its bases are instantiated in the table's
// .cpp, so that no other file that includes the header builds them again.
// (Variadic because a key type may hold commas.)
#define GAMEDATA_EXTERN_MASTER_TABLE(...) \
    extern template class GameLogic::AbstractTable<__VA_ARGS__>; \
    extern template class GameLogic::AbstractMaster<__VA_ARGS__>
