#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/api/connector/ConnectType.h"
#include "server/api/connector/ParameterMap.h"

namespace Api {

class Response;
class ResponseParser;
class ResponseCheck;

// One queued request: what the connector sends and what it calls back.
struct ConnectData {
    using SucceededAction = std::function<void(const std::shared_ptr<Api::Response>& reply)>;
    using FailedAction = std::function<void(int32_t code)>;

    Api::ConnectType ConnectType = Api::ConnectType::Post;
    // The full address without a query.
    std::string Url;
    // Request fields in insertion order; none for a GET without fields (and then a POST sends
    // a single zero byte).
    std::optional<ParameterMap> Parameters = ParameterMap{};
    bool IsRetrySelect = true;
    bool IsShowConnecting = true;
    bool IsShowErrorMessage = true;
    bool IsCheckMaster = true;
    bool IsInterrupt = false;
    // The nonce of the first attempt: set by the connector when it first sends the request, or
    // by a caller sending again a request whose outcome it does not know, so that the server
    // can tell the repeat and take it once. Every attempt carries it.
    std::string Nonce;
    std::shared_ptr<Api::ResponseParser> ResponseParser;
    std::shared_ptr<Api::ResponseCheck> ResponseCheck;
    // Multicast: earlier actions run first.
    std::vector<SucceededAction> Succeeded;
    std::vector<FailedAction> Failed;

    // The reply is null when the body was empty.
    void OnSucceeded(const std::shared_ptr<Api::Response>& reply) const;
    void OnFailed(int32_t code) const;
    bool IsConnectPost() const { return ConnectType == Api::ConnectType::Post; }
    bool IsConnectGet() const { return ConnectType == Api::ConnectType::Get; }
};

} // namespace Api
