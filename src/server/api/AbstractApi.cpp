/*
 * Passes the prepared connect data to the registered connector.
 */
#include "server/api/AbstractApi.h"

#include "engine/Log.h"
#include "server/Binder.h"

namespace Api {

void AbstractApi::Request() {
    IAPIConnector* connector = Binder::ApiConnector();
    // The dropped request is not queued, and the caller gets no result telling so.
    if (!connector) {
        engine::Log::Warning("API request dropped, no connector: " + m_connectData->Url);
        return;
    }
    connector->Request(m_connectData);
}

} // namespace Api
