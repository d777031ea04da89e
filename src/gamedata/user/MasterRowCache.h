#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/Master.h"
#include "gamedata/TableServices.h"

namespace GameLogic {

// A row's cached master row of an id: looked up in the registered master table on first use,
// kept while the id stays the same (a master row later removed stays readable through it), and
// looked up again while it is missing.
template <class TABLE> class MasterRowCache {
public:
    using MasterData = typename TABLE::RowPtr::element_type;

    const MasterData* Get(int32_t id) const {
        if (!m_row || m_id != id) {
            Master* master = detail::RegisteredMaster();
            const TABLE* table = master ? master->GetTable<TABLE>() : nullptr;
            m_row = table ? table->GetData(id) : nullptr;
            m_id = id;
        }
        return m_row.get();
    }

private:
    mutable std::shared_ptr<const MasterData> m_row;
    mutable int32_t m_id = 0;
};

} // namespace GameLogic
