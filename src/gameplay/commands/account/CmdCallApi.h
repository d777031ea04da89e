#pragma once
#include <memory>

#include "gameplay/commands/ICommand.h"

namespace Api {
class AbstractApi;
} // namespace Api

namespace GameLogic {

// Sends a prepared request (its callbacks already attached) unless the connector is busy with
// an exchange: then the request is dropped silently, with neither of its callbacks, and the
// player presses again. Ends at once; the reply reaches the request's callbacks.
class CmdCallApi final : public ICommand {
public:
    explicit CmdCallApi(std::shared_ptr<Api::AbstractApi> api) : _api(std::move(api)) {}
    engine::Routine executeRoutine() override;

private:
    std::shared_ptr<Api::AbstractApi> _api;
};

} // namespace GameLogic
