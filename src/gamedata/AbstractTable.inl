#pragma once
// Definitions of AbstractTable's members (included by AbstractTable.h).
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <unordered_map>

#include "foundation/SingularToPlural.h"
#include "gamedata/TableKey.h"

namespace GameLogic {

namespace detail {

// Copies every persisted (described) field of `from` onto `to`, as a write to JSON text and a
// read over `to` would; fields that are not described (derived values, caches) stay.
template <class DATA>
void CopyPersistedFields(DATA& to, const DATA& from) {
    static_assert(boost::describe::has_describe_members<DATA>::value,
                  "a row must describe its persisted fields");
    boost::mp11::mp_for_each<
        boost::describe::describe_members<DATA, boost::describe::mod_public | boost::describe::mod_inherited>>(
        [&](auto member) { to.*member.pointer = from.*member.pointer; });
}

// The row's after-read step, when it has one.
template <class DATA>
void RunAfterRead(DATA& row) {
    if constexpr (requires { row.OnAfterDeserialize(); }) {
        row.OnAfterDeserialize();
    }
}

// Below this many key comparisons the plain scans are cheaper than building an index.
inline constexpr size_t MERGE_SCAN_LIMIT = 2048;

} // namespace detail

template <class TABLE, class DATA, class T_KEY>
typename AbstractTable<TABLE, DATA, T_KEY>::RowPtr AbstractTable<TABLE, DATA, T_KEY>::GetData(
    const T_KEY& key, bool ignoreError) const {
    (void)ignoreError;
    for (const auto& row : m_list) {
        if (row && row->GetPrimaryKey() == key) {
            return row;
        }
    }
    return nullptr;
}

template <class TABLE, class DATA, class T_KEY>
bool AbstractTable<TABLE, DATA, T_KEY>::Contains(const T_KEY& key) const {
    return GetData(key) != nullptr;
}

template <class TABLE, class DATA, class T_KEY>
void AbstractTable<TABLE, DATA, T_KEY>::Import(RowList rows) {
    static_assert(IHavePrimaryKey<DATA, T_KEY>);
    std::erase(rows, nullptr);

    const bool indexed = m_list.size() * rows.size() > detail::MERGE_SCAN_LIMIT ||
                         rows.size() * rows.size() > detail::MERGE_SCAN_LIMIT;

    // Step 1: from the last existing row to the first, overwrite it with the first input row
    // of its key, or drop it. Step 2: append each input row whose key the table does not hold
    // yet, in input order. With the index, a key is held after step 1 exactly when some
    // existing row matched it (every row left has a key of the input), so one map of the
    // input's keys serves both steps.
    struct Entry {
        const DATA* first;
        bool held;
    };
    std::unordered_map<T_KEY, Entry, detail::KeyHash> index;
    if (indexed) {
        index.reserve(rows.size());
        for (const auto& row : rows) {
            index.emplace(row->GetPrimaryKey(), Entry{row.get(), false});
        }
    }
    auto findInput = [&](const T_KEY& key) -> const DATA* {
        if (indexed) {
            auto it = index.find(key);
            if (it == index.end()) {
                return nullptr;
            }
            it->second.held = true;
            return it->second.first;
        }
        for (const auto& row : rows) {
            if (row->GetPrimaryKey() == key) {
                return row.get();
            }
        }
        return nullptr;
    };
    std::vector<bool> keep(m_list.size(), false);
    for (size_t i = m_list.size(); i-- > 0;) {
        DATA* existing = m_list[i].get();
        if (!existing) {
            continue;
        }
        if (const DATA* incoming = findInput(existing->GetPrimaryKey())) {
            if (incoming != existing) {
                detail::CopyPersistedFields(*existing, *incoming);
            }
            detail::RunAfterRead(*existing);
            keep[i] = true;
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < m_list.size(); ++i) {
        if (keep[i]) {
            m_list[kept++] = std::move(m_list[i]);
        }
    }
    m_list.resize(kept);

    if (indexed) {
        for (auto& row : rows) {
            Entry& entry = index.find(row->GetPrimaryKey())->second;
            if (!entry.held) {
                entry.held = true;
                m_list.push_back(std::move(row));
            }
        }
    } else {
        for (auto& row : rows) {
            if (!Contains(row->GetPrimaryKey())) {
                m_list.push_back(std::move(row));
            }
        }
    }
}

template <class TABLE, class DATA, class T_KEY>
const std::string& AbstractTable<TABLE, DATA, T_KEY>::GetTableName() const {
    static const std::string name = SingularToPlural::ConvertToMultiple(TABLE::CLASS_NAME);
    return name;
}

} // namespace GameLogic
