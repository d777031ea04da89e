#pragma once
#include <memory>

namespace Api {

struct ConnectData;

// The only path to the game API server (Api::Binder::ApiConnector).
class IAPIConnector {
public:
    virtual ~IAPIConnector() = default;
    // Queues the request, unless a queued one has the same Url.
    virtual void Request(std::shared_ptr<ConnectData> data) = 0;
    // An exchange is in flight (from its start until its result step begins).
    virtual bool NowConnecting() const = 0;
    // Clears the pause, abandons the exchange, empties the queue without calling any failure
    // action and renews the nonce.
    virtual void ClearConnectAll() = 0;
};

} // namespace Api
