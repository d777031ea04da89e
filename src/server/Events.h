#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/context/MulticastEvent.h"

namespace Api {

// The handler types of the server events.
struct Events {
    using ConnectReserveHandler = std::function<void(const std::string& iUrl)>;
    using ConnectProgressHandler = std::function<void(bool iIsSilent)>;
    using ErrorAnswerHandler = std::function<void(int32_t iErrorCode)>;
    using ErrorHandler =
        std::function<void(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle)>;
    using MaintenanceErrorHandler = std::function<void(int32_t iErrorCode, const std::string& iErrorMessage)>;
    using TelopHandler = std::function<void()>;

    using UrlEvent = App::MulticastEvent<const std::string&>;
    using ProgressEvent = App::MulticastEvent<bool>;
    using CodeEvent = App::MulticastEvent<int32_t>;
    using ErrorEvent = App::MulticastEvent<int32_t, const std::string&, const std::string&>;
    using MaintenanceEvent = App::MulticastEvent<int32_t, const std::string&>;
    using SignalEvent = App::MulticastEvent<>;
};

} // namespace Api
