#pragma once
#include <algorithm>

#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/AbstractTable.h"
#include "gamedata/IUserTable.h"

namespace GameLogic {

// The user-table base: the merge of AbstractTable followed by an after-import hook, and single
// rows added or removed by the dungeon simulation and the equipment commands.
template <class TABLE, class DATA, class T_KEY>
class AbstractUser : public AbstractTable<TABLE, DATA, T_KEY>, public IUserTable {
    using Base = AbstractTable<TABLE, DATA, T_KEY>;

public:
    using typename Base::RowList;
    using typename Base::RowPtr;
    using Base::Import;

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

    // "\"<table name>\":" followed by the rows as a JSON array.
    virtual std::string ToJson() const {
        return "\"" + GetTableName() + "\":" + App::JsonUtils::SerializeList(this->m_list);
    }

protected:
    // Runs after every Import; nothing by default.
    virtual void OnImport() {}
};

} // namespace GameLogic
