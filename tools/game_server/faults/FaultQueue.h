#pragma once
#include <deque>
#include <optional>
#include <string>

#include "game_server/faults/Fault.h"

namespace game_server {

// The faults a test asked for, in order; each request takes the first that names its path (or
// any path), which counts down its `times`. Not locked: the server calls it under its mutex.
class FaultQueue {
public:
    void Add(Fault fault) { m_faults.push_back(std::move(fault)); }
    void Clear() { m_faults.clear(); }
    bool Empty() const { return m_faults.empty(); }
    std::optional<Fault> Take(const std::string& path);

private:
    std::deque<Fault> m_faults;
};

} // namespace game_server
