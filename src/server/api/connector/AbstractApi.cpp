/*
 * Fills a request record for a fixed endpoint and passes it to the connector that the binder
 * returns. Without a connector the request is logged and dropped, and neither its success nor its
 * failure actions run.
 */
#include "server/api/connector/AbstractApi.h"

#include "app/config/ConfigApi.h"
#include "engine/Log.h"
#include "server/Binder.h"
#include "server/api/reply/ResponseCheck.h"
#include "server/api/reply/ResponseParser.h"

namespace Api {

void AbstractApi::Request() {
    IAPIConnector* connector = Binder::ApiConnector();
    if (!connector) {
        engine::Log::Warning("API request dropped, no connector: " + m_connectData->Url);
        return;
    }
    connector->Request(m_connectData);
}

void AbstractApi::SetEndpoint(Api::ConnectType type, std::string_view path,
                              std::shared_ptr<Api::ResponseParser> parser) {
    m_connectData->ConnectType = type;
    m_connectData->Url = App::ConfigApi::CreateUrl(path);
    if (type == Api::ConnectType::Get) m_connectData->Parameters.reset();
    m_connectData->ResponseParser = std::move(parser);
    // Each call makes a new check, because the connector counts errors on it and requests must not
    // share a count.
    m_connectData->ResponseCheck = std::make_shared<ResponseCheck>();
}

} // namespace Api
