#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/IHavePrimaryKey.h"

namespace GameLogic {

// The generic keyed table: one ordered list of rows, looked up by primary key. Rows are shared
// objects so that code holding a row keeps a live object (a merge overwrites rows in place; a
// row removed by a merge stays valid for whoever still holds it).
//
// TABLE is the concrete table class; it names itself with a static CLASS_NAME, from which the
// table name is derived by the English plural rule.
template <class TABLE, class DATA, class T_KEY> class AbstractTable {
public:
    using RowPtr = std::shared_ptr<DATA>;
    using RowList = std::vector<RowPtr>;
    using KeyType = T_KEY;

    AbstractTable() = default;
    virtual ~AbstractTable() = default;
    AbstractTable(const AbstractTable&) = delete;
    AbstractTable& operator=(const AbstractTable&) = delete;

    // The live row list itself; a change made through it changes the table.
    RowList& GetList() { return m_list; }
    const RowList& GetList() const { return m_list; }

    // The first row in list order whose key equals the key, or null. ignoreError changes nothing.
    RowPtr GetData(const T_KEY& key, bool ignoreError = false) const;
    bool Contains(const T_KEY& key) const;

    // The merge by key: existing rows with a key of the input are overwritten in place (and run
    // their after-read step), the others removed; rows with new keys are appended in input
    // order; a key repeated in the input counts once, at its first occurrence.
    virtual void Import(RowList rows);
    // The same for a braced list of rows (which would otherwise also fit the JSON import).
    void Import(std::initializer_list<RowPtr> rows) { Import(RowList(rows)); }

    // The English plural of TABLE::CLASS_NAME ("DungeonHierarchy" -> "DungeonHierarchies").
    virtual const std::string& GetTableName() const;

protected:
    // A new list of the rows that the predicate keeps, in table order; empty when none.
    template <class PREDICATE> RowList RowsWhere(PREDICATE&& keep) const {
        RowList out;
        for (const auto& row : m_list) {
            if (row && keep(*row)) {
                out.push_back(row);
            }
        }
        return out;
    }
    // The same for the rows whose field equals the value (a group's rows, a dungeon's bands).
    template <class FIELD, class VALUE> RowList RowsWhere(FIELD DATA::*field, const VALUE& value) const {
        return RowsWhere([&](const DATA& row) { return row.*field == value; });
    }

    RowList m_list;
};

} // namespace GameLogic

#include "gamedata/AbstractTable.inl"
