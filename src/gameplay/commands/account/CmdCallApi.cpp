/*
 * Passes the request on only when a connector exists and is idle; a null request ends quietly, a
 * missing connector is logged.
 */
#include "gameplay/commands/account/CmdCallApi.h"

#include "engine/Log.h"
#include "server/Binder.h"
#include "server/api/connector/AbstractApi.h"

namespace GameLogic {

engine::Routine CmdCallApi::executeRoutine() {
    if (!_api) co_return;
    Api::IAPIConnector* connector = Api::Binder::ApiConnector();
    if (!connector) {
        engine::Log::Error("CmdCallApi: no API connector");
        co_return;
    }
    if (!connector->NowConnecting()) _api->Request();
}

} // namespace GameLogic
