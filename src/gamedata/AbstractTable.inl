#pragma once
// Definitions of AbstractTable's members (included by AbstractTable.h).
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <vector>

#include "foundation/formatting/SingularToPlural.h"
#include "gamedata/TableKey.h"

namespace GameLogic {

namespace detail {

// Copies every persisted (described) field of `from` onto `to`, as a write to JSON text and a
// read over `to` would; fields that are not described (derived values, caches) stay.
template <class DATA> void CopyPersistedFields(DATA& to, const DATA& from) {
    static_assert(boost::describe::has_describe_members<DATA>::value, "a row must describe its persisted fields");
    boost::mp11::mp_for_each<
        boost::describe::describe_members<DATA, boost::describe::mod_public | boost::describe::mod_inherited>>(
        [&](auto member) { to.*member.pointer = from.*member.pointer; });
}

// The row's after-read step, when it has one.
template <class DATA> void RunAfterRead(DATA& row) {
    if constexpr (requires { row.OnAfterDeserialize(); }) {
        row.OnAfterDeserialize();
    }
}

// Below this many key comparisons the plain scans are cheaper than building an index.
inline constexpr size_t MERGE_SCAN_LIMIT = 2048;

// An open-addressing index of the first row of each key in a row list (by position), with a
// held mark per position. One allocation, no copies of the keys.
template <class DATA> class FirstKeyIndex {
public:
    static constexpr size_t NONE = static_cast<size_t>(-1);

    template <class RowList> void Build(const RowList& rows) {
        m_rows.clear();
        m_rows.reserve(rows.size());
        for (const auto& row : rows) m_rows.push_back(row.get());
        size_t capacity = 16;
        while (capacity < rows.size() * 2) capacity *= 2;
        m_mask = capacity - 1;
        m_slots.assign(capacity, 0);
        m_held.assign(rows.size(), 0);
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const auto& key = m_rows[i]->GetPrimaryKey();
            size_t at = KeyHash{}(key)&m_mask;
            while (true) {
                const uint32_t slot = m_slots[at];
                if (slot == 0) {
                    m_slots[at] = static_cast<uint32_t>(i + 1);
                    break;
                }
                if (m_rows[slot - 1]->GetPrimaryKey() == key) {
                    break; // a later occurrence of a key already indexed
                }
                at = (at + 1) & m_mask;
            }
        }
    }

    template <class K> size_t Find(const K& key) const {
        if (m_slots.empty()) return NONE;
        size_t at = KeyHash{}(key)&m_mask;
        while (true) {
            const uint32_t slot = m_slots[at];
            if (slot == 0) return NONE;
            if (m_rows[slot - 1]->GetPrimaryKey() == key) return slot - 1;
            at = (at + 1) & m_mask;
        }
    }

    bool IsHeld(size_t position) const { return m_held[position] != 0; }
    void SetHeld(size_t position) { m_held[position] = 1; }

private:
    std::vector<const DATA*> m_rows;
    std::vector<uint32_t> m_slots; // position + 1, 0 for an empty slot
    std::vector<uint8_t> m_held;
    size_t m_mask = 0;
};

} // namespace detail

template <class TABLE, class DATA, class T_KEY>
typename AbstractTable<TABLE, DATA, T_KEY>::RowPtr AbstractTable<TABLE, DATA, T_KEY>::GetData(const T_KEY& key,
                                                                                              bool ignoreError) const {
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

template <class TABLE, class DATA, class T_KEY> void AbstractTable<TABLE, DATA, T_KEY>::Import(RowList rows) {
    static_assert(IHavePrimaryKey<DATA, T_KEY>);
    std::erase(rows, nullptr);

    const bool indexed =
        m_list.size() * rows.size() > detail::MERGE_SCAN_LIMIT || rows.size() * rows.size() > detail::MERGE_SCAN_LIMIT;

    // Step 1: from the last existing row to the first, overwrite it with the first input row
    // of its key, or drop it. Step 2: append each input row whose key the table does not hold
    // yet, in input order. With the index, a key is held after step 1 exactly when some
    // existing row matched it (every row left has a key of the input), so one index of the
    // input's keys serves both steps.
    detail::FirstKeyIndex<DATA> index;
    if (indexed) {
        index.Build(rows);
    }
    auto findInput = [&](const T_KEY& key) -> const DATA* {
        if (indexed) {
            const size_t at = index.Find(key);
            if (at == detail::FirstKeyIndex<DATA>::NONE) {
                return nullptr;
            }
            index.SetHeld(at);
            return rows[at].get();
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
        for (size_t i = 0; i < rows.size(); ++i) {
            // Only a key's first occurrence is in the index; later ones find it held.
            const size_t first = index.Find(rows[i]->GetPrimaryKey());
            if (!index.IsHeld(first)) {
                index.SetHeld(first);
                m_list.push_back(std::move(rows[i]));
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
