#include "server/api/connector/ConnectData.h"

namespace Api {

// Over a copy: an action may attach further actions to its own request while the list runs.
void ConnectData::OnSucceeded(const std::shared_ptr<Api::Response>& reply) const {
    const auto actions = Succeeded;
    for (const auto& action : actions)
        if (action) action(reply);
}

void ConnectData::OnFailed(int32_t code) const {
    const auto actions = Failed;
    for (const auto& action : actions)
        if (action) action(code);
}

} // namespace Api
