#pragma once
#include <memory>
#include <string_view>

#include "server/api/connector/ConnectData.h"

namespace Api {

// The base of every endpoint request. The constructor makes the request record with its
// defaults; the endpoint's constructor then fills it. A request object serves one exchange:
//   SomeApi(args).SetSucceededAction(...).SetFailedAction(...).Request();
class AbstractApi {
public:
    AbstractApi() : m_connectData(std::make_shared<ConnectData>()) {}
    virtual ~AbstractApi() = default;

    // Adds an action (earlier ones run first); the reply is null when the body was empty.
    AbstractApi& SetSucceededAction(ConnectData::SucceededAction action) {
        m_connectData->Succeeded.push_back(std::move(action));
        return *this;
    }
    // Adds an action that receives -1 (time-out), -2 (transport) or the server's code; it runs
    // only when the whole queue is failed.
    AbstractApi& SetFailedAction(ConnectData::FailedAction action) {
        m_connectData->Failed.push_back(std::move(action));
        return *this;
    }

    // Hands the record to the connector (Api::Binder::ApiConnector).
    virtual void Request();

    const std::shared_ptr<ConnectData>& GetConnectData() const { return m_connectData; }

protected:
    // What the constructor of a request that is not a template sets: the method, the path made
    // absolute on the server selected now, the parser and the base check. A GET sends no query.
    void SetEndpoint(Api::ConnectType type, std::string_view path, std::shared_ptr<Api::ResponseParser> parser);

    std::shared_ptr<ConnectData> m_connectData;
};

} // namespace Api
