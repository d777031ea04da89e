/*
 * Turns JSON into typed rows and back, and moves them between a table and its cache file. Import
 * takes an already parsed value through DecodeRows and hands the rows to the merge by key, while
 * LoadLocalData takes cache text through ParseRows and swaps the whole row list. Both decoders
 * build a separate list first, so input that is not an array leaves the table untouched. Saving
 * goes the other way, from m_list through ToJsonArray to the file store.
 */
#pragma once
// Definitions of AbstractMaster's JSON and cache members. Include only in a table's .cpp and
// instantiate the table's base there with GAMEDATA_MASTER_TABLE_INSTANCE.
#include <boost/json.hpp>
#include <string>

#include "app/context/Binder.h"
#include "app/storage/ILocalFileSystem.h"
#include "engine/Log.h"
#include "gamedata/AbstractMaster.h"
#include "gamedata/RowArrayReader.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace GameLogic {

namespace detail {
// Bad rows logged one by one before the rest are only counted.
inline constexpr size_t BAD_ROWS_LOGGED = 3;
} // namespace detail

// An empty array gives an empty list, not nullopt, so callers can tell "no rows" from "not a row
// list".
template <class TABLE, class DATA, class T_KEY>
std::optional<typename AbstractMaster<TABLE, DATA, T_KEY>::RowList> AbstractMaster<TABLE, DATA, T_KEY>::DecodeRows(
    const boost::json::value& rows, std::string_view context) {
    const auto* array = rows.if_array();
    if (!array) {
        engine::Log::Warning(std::string(context) + ": the rows are not a JSON array; nothing imported");
        return std::nullopt;
    }
    RowList list;
    list.reserve(array->size());
    size_t bad = 0;
    for (size_t i = 0; i < array->size(); ++i) {
        // Each row is read on its own (its after-read step runs inside), so one bad row costs
        // only itself.
        RowPtr row;
        // A read that succeeds but leaves the pointer null counts as bad too, so the returned list
        // holds no null rows.
        if (!App::JsonUtils::FromValue((*array)[i], row) || !row) {
            if (++bad <= detail::BAD_ROWS_LOGGED) {
                engine::Log::Warning(std::string(context) + ": row " + std::to_string(i) + " skipped, wrong shape");
            }
            continue;
        }
        list.push_back(std::move(row));
    }
    // The total includes the rows already logged: with five bad rows, three are logged by index
    // and this line reports 5; with exactly three, no total follows.
    if (bad > detail::BAD_ROWS_LOGGED) {
        engine::Log::Warning(std::string(context) + ": " + std::to_string(bad) + " rows skipped in all");
    }
    return list;
}

template <class TABLE, class DATA, class T_KEY>
std::optional<typename AbstractMaster<TABLE, DATA, T_KEY>::RowList> AbstractMaster<TABLE, DATA, T_KEY>::ParseRows(
    std::string_view jsonArrayText, std::string_view context) {
    std::string error;
    auto result = detail::ReadRowArray<DATA>(jsonArrayText, error);
    if (!result) {
        engine::Log::Warning(std::string(context) + ": not a JSON array of rows (" + error + ")");
        return std::nullopt;
    }
    for (size_t i = 0; i < result->badRows.size() && i < detail::BAD_ROWS_LOGGED; ++i) {
        engine::Log::Warning(std::string(context) + ": row " + std::to_string(result->badRows[i]) +
                             " skipped, wrong shape");
    }
    if (result->badRows.size() > detail::BAD_ROWS_LOGGED) {
        engine::Log::Warning(std::string(context) + ": " + std::to_string(result->badRows.size()) +
                             " rows skipped in all");
    }
    // The rows are a member of result, not a local variable, so without the move the return would
    // copy the list.
    return std::move(result->rows);
}

// True means that the value was an array, even an empty one or one whose rows were all skipped;
// the merge then removes every row the table held.
template <class TABLE, class DATA, class T_KEY>
bool AbstractMaster<TABLE, DATA, T_KEY>::Import(const boost::json::value& rows) {
    auto list = DecodeRows(rows, GetTableName());
    if (!list) {
        return false;
    }
    // The RowList argument selects the merge overload, not this function again.
    Import(std::move(*list));
    return true;
}

template <class TABLE, class DATA, class T_KEY> std::string AbstractMaster<TABLE, DATA, T_KEY>::ToJsonArray() const {
    return App::JsonUtils::SerializeList(this->m_list);
}

template <class TABLE, class DATA, class T_KEY>
bool AbstractMaster<TABLE, DATA, T_KEY>::SaveLocalData(App::ILocalFileSystem& files) {
    return files.SaveLocalMasterData(ToJsonArray(), GetLocalFileName());
}

template <class TABLE, class DATA, class T_KEY>
bool AbstractMaster<TABLE, DATA, T_KEY>::LoadLocalData(App::ILocalFileSystem& files) {
    const std::string text = files.LoadLocalMasterData(GetLocalFileName());
    if (text.empty()) {
        return false;
    }
    auto list = ParseRows(text, "master cache " + GetTableName());
    if (!list) {
        engine::Log::Warning("master cache " + GetTableName() + ": unreadable file ignored, the table keeps its rows");
        return false;
    }
    // Replaces the list instead of merging: row objects held elsewhere are not updated and no
    // longer belong to the table, and repeated keys are not collapsed here.
    this->m_list = std::move(*list);
    return true;
}

template <class TABLE, class DATA, class T_KEY> bool AbstractMaster<TABLE, DATA, T_KEY>::SaveLocalData() {
    App::ILocalFileSystem* files = App::Binder::LocalFileSystem();
    return files ? SaveLocalData(*files) : false;
}

template <class TABLE, class DATA, class T_KEY> bool AbstractMaster<TABLE, DATA, T_KEY>::LoadLocalData() {
    App::ILocalFileSystem* files = App::Binder::LocalFileSystem();
    return files ? LoadLocalData(*files) : false;
}

} // namespace GameLogic

// Instantiates a table's bases (TABLE, DATA, KEY) in the table's .cpp.
#define GAMEDATA_MASTER_TABLE_INSTANCE(...) \
    template class GameLogic::AbstractTable<__VA_ARGS__>; \
    template class GameLogic::AbstractMaster<__VA_ARGS__>
