/*
 * Picks the fault for a request by scanning from the oldest, so an earlier any-path fault wins
 * over a later exact one.
 */
#include "game_server/faults/FaultQueue.h"

namespace game_server {

std::optional<Fault> FaultQueue::Take(const std::string& path) {
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (!it->path.empty() && it->path != path) continue;
        Fault f = *it;
        // The copy above outlives the erase; a negative `times` is never counted down.
        if (it->times > 0 && --it->times == 0) m_faults.erase(it);
        return f;
    }
    return std::nullopt;
}

} // namespace game_server
