#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "gamedata/EquipmentSlot.h"

namespace GameLogic {

// The serials a loadout holds by slot, in the order they were added (no allocation: at most
// one entry per slot).
class EquipmentDic {
public:
    using Entry = std::pair<EquipmentSlot, int32_t>;
    static constexpr size_t CAPACITY = 10;

    // Appends a slot not yet held; a slot already held keeps its first serial.
    void Add(EquipmentSlot slot, int32_t serial) {
        if (!ContainsKey(slot) && m_count < CAPACITY) {
            m_entries[m_count++] = {slot, serial};
        }
    }
    bool ContainsKey(EquipmentSlot slot) const { return Find(slot) != nullptr; }
    // The serial of the slot, 0 when the slot is not held.
    int32_t Get(EquipmentSlot slot) const {
        const Entry* entry = Find(slot);
        return entry ? entry->second : 0;
    }

    const Entry* begin() const { return m_entries.data(); }
    const Entry* end() const { return m_entries.data() + m_count; }
    size_t size() const { return m_count; }
    const Entry& operator[](size_t index) const { return m_entries[index]; }

private:
    const Entry* Find(EquipmentSlot slot) const {
        for (size_t i = 0; i < m_count; ++i) {
            if (m_entries[i].first == slot) return &m_entries[i];
        }
        return nullptr;
    }

    std::array<Entry, CAPACITY> m_entries{};
    size_t m_count = 0;
};

} // namespace GameLogic
