/*
 * Lets senders and listeners in the server layer meet without knowing the class behind the bus. An
 * event is a pair of methods: the one starting with On returns the event object, and the one with
 * the rest of that name raises it. The parameters of the raise method have to match the type
 * arguments of the event alias in Events, so changing one means changing the other and the
 * implementing class.
 */
#pragma once
#include <cstdint>
#include <string>

#include "server/Events.h"

namespace Api {

// The server-event bus (Api::Binder::EventBus): for each event its handler field (subscribe
// and unsubscribe through it) and its raise operation, which calls every subscribed handler at
// once in subscription order and does nothing without subscribers.
class IEventBus {
public:
    // Allows an implementation to be destroyed through a pointer to this interface.
    virtual ~IEventBus() = default;

    // Returned as a non-const reference because subscribing alters the object the bus holds; a
    // copy would take handlers that no raise reaches.
    virtual Events::UrlEvent& OnConnectReserve() = 0;
    virtual void ConnectReserve(const std::string& iUrl) = 0;
    virtual Events::ProgressEvent& OnConnectStart() = 0;
    virtual void ConnectStart(bool iIsSilent) = 0;
    virtual Events::ProgressEvent& OnConnectEnd() = 0;
    virtual void ConnectEnd(bool iIsSilent) = 0;
    // The two CodeEvent pairs pass the bare error code, with neither message nor title.
    virtual Events::CodeEvent& OnErrorReconnect() = 0;
    virtual void ErrorReconnect(int32_t iErrorCode) = 0;
    virtual Events::CodeEvent& OnErrorEndConnect() = 0;
    virtual void ErrorEndConnect(int32_t iErrorCode) = 0;
    virtual Events::ErrorEvent& OnConnectShutDownError() = 0;
    virtual void ConnectShutDownError(int32_t iErrorCode, const std::string& iErrorMessage,
                                      const std::string& iTitle) = 0;
    virtual Events::ErrorEvent& OnConnectErrorRetry() = 0;
    virtual void ConnectErrorRetry(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle) = 0;
    virtual Events::ErrorEvent& OnConnectCommonError() = 0;
    virtual void ConnectCommonError(int32_t iErrorCode, const std::string& iErrorMessage,
                                    const std::string& iTitle) = 0;
    virtual Events::ErrorEvent& OnConnectBackTitleError() = 0;
    virtual void ConnectBackTitleError(int32_t iErrorCode, const std::string& iErrorMessage,
                                       const std::string& iTitle) = 0;
    // The only error event with a message but no title.
    virtual Events::MaintenanceEvent& OnConnectMaintenanceError() = 0;
    virtual void ConnectMaintenanceError(int32_t iErrorCode, const std::string& iErrorMessage) = 0;
    virtual Events::SignalEvent& OnUpdatedTelop() = 0;
    virtual void UpdatedTelop() = 0;
    virtual Events::ErrorEvent& OnConnectBanError() = 0;
    virtual void ConnectBanError(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle) = 0;
    virtual Events::ErrorEvent& OnUserTakeOverError() = 0;
    virtual void UserTakeOverError(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle) = 0;
    virtual Events::SignalEvent& OnOpenTelop() = 0;
    virtual void OpenTelop() = 0;
    virtual Events::SignalEvent& OnCloseTelop() = 0;
    virtual void CloseTelop() = 0;
};

} // namespace Api
