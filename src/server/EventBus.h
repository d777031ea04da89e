/*
 * Implements the server-event bus by pairing each accessor with a raise method that work on the
 * same member. Listeners reach the member through the accessor and subscribe there; senders call
 * the raise method, which passes its arguments straight to Invoke. The bus keeps no other state:
 * it neither stores the last arguments nor replays them, so a handler added after a raise does not
 * learn of it. Adding an event means adding the member and both methods here, and the two pure
 * virtuals in IEventBus.
 */
#pragma once
#include "server/IEventBus.h"

namespace Api {

// The server-event bus: one multicast handler field per event. A handler may subscribe,
// unsubscribe or raise events while an event is being delivered.
class EventBus final : public IEventBus {
public:
    // The reference points into the bus itself, so it must not be used after the bus is gone. The
    // same holds for the other accessors.
    Events::UrlEvent& OnConnectReserve() override { return m_OnConnectReserve; }
    // The string is passed on by reference and belongs to the caller; a handler that needs the
    // text after it returns has to copy it.
    void ConnectReserve(const std::string& iUrl) override { m_OnConnectReserve.Invoke(iUrl); }
    Events::ProgressEvent& OnConnectStart() override { return m_OnConnectStart; }
    // Start and end carry the same flag type, so a listener can treat a silent connection
    // differently at both ends, provided the sender passes the same value to each.
    void ConnectStart(bool iIsSilent) override { m_OnConnectStart.Invoke(iIsSilent); }
    Events::ProgressEvent& OnConnectEnd() override { return m_OnConnectEnd; }
    void ConnectEnd(bool iIsSilent) override { m_OnConnectEnd.Invoke(iIsSilent); }
    Events::CodeEvent& OnErrorReconnect() override { return m_OnErrorReconnect; }
    void ErrorReconnect(int32_t iErrorCode) override { m_OnErrorReconnect.Invoke(iErrorCode); }
    Events::CodeEvent& OnErrorEndConnect() override { return m_OnErrorEndConnect; }
    void ErrorEndConnect(int32_t iErrorCode) override { m_OnErrorEndConnect.Invoke(iErrorCode); }
    Events::ErrorEvent& OnConnectShutDownError() override { return m_OnConnectShutDownError; }
    // Message comes before title in the error events. Both are strings, so swapped arguments would
    // compile without complaint and show up only in what the handlers receive.
    void ConnectShutDownError(int32_t iErrorCode, const std::string& iErrorMessage,
                              const std::string& iTitle) override {
        m_OnConnectShutDownError.Invoke(iErrorCode, iErrorMessage, iTitle);
    }
    Events::ErrorEvent& OnConnectErrorRetry() override { return m_OnConnectErrorRetry; }
    void ConnectErrorRetry(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle) override {
        m_OnConnectErrorRetry.Invoke(iErrorCode, iErrorMessage, iTitle);
    }
    Events::ErrorEvent& OnConnectCommonError() override { return m_OnConnectCommonError; }
    void ConnectCommonError(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle) override {
        m_OnConnectCommonError.Invoke(iErrorCode, iErrorMessage, iTitle);
    }
    Events::ErrorEvent& OnConnectBackTitleError() override { return m_OnConnectBackTitleError; }
    void ConnectBackTitleError(int32_t iErrorCode, const std::string& iErrorMessage,
                               const std::string& iTitle) override {
        m_OnConnectBackTitleError.Invoke(iErrorCode, iErrorMessage, iTitle);
    }
    Events::MaintenanceEvent& OnConnectMaintenanceError() override { return m_OnConnectMaintenanceError; }
    // Unlike the other errors that carry a message, this one has no title, hence its own event
    // type; an ErrorEvent handler does not fit it.
    void ConnectMaintenanceError(int32_t iErrorCode, const std::string& iErrorMessage) override {
        m_OnConnectMaintenanceError.Invoke(iErrorCode, iErrorMessage);
    }
    Events::SignalEvent& OnUpdatedTelop() override { return m_OnUpdatedTelop; }
    // The telop events carry no data, so a handler learns only that something happened and has to
    // fetch the content elsewhere.
    void UpdatedTelop() override { m_OnUpdatedTelop.Invoke(); }
    Events::SignalEvent& OnOpenTelop() override { return m_OnOpenTelop; }
    void OpenTelop() override { m_OnOpenTelop.Invoke(); }
    Events::SignalEvent& OnCloseTelop() override { return m_OnCloseTelop; }
    void CloseTelop() override { m_OnCloseTelop.Invoke(); }
    Events::ErrorEvent& OnConnectBanError() override { return m_OnConnectBanError; }
    void ConnectBanError(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle) override {
        m_OnConnectBanError.Invoke(iErrorCode, iErrorMessage, iTitle);
    }
    Events::ErrorEvent& OnUserTakeOverError() override { return m_OnUserTakeOverError; }
    void UserTakeOverError(int32_t iErrorCode, const std::string& iErrorMessage, const std::string& iTitle) override {
        m_OnUserTakeOverError.Invoke(iErrorCode, iErrorMessage, iTitle);
    }

private:
    // Held by value, so the subscriptions live and die with the bus: a newly created bus starts
    // with none.
    Events::UrlEvent m_OnConnectReserve;
    Events::ProgressEvent m_OnConnectStart;
    Events::ProgressEvent m_OnConnectEnd;
    Events::CodeEvent m_OnErrorReconnect;
    Events::CodeEvent m_OnErrorEndConnect;
    Events::ErrorEvent m_OnConnectShutDownError;
    Events::ErrorEvent m_OnConnectErrorRetry;
    Events::ErrorEvent m_OnConnectCommonError;
    Events::ErrorEvent m_OnConnectBackTitleError;
    Events::MaintenanceEvent m_OnConnectMaintenanceError;
    Events::SignalEvent m_OnUpdatedTelop;
    Events::SignalEvent m_OnOpenTelop;
    Events::SignalEvent m_OnCloseTelop;
    Events::ErrorEvent m_OnConnectBanError;
    Events::ErrorEvent m_OnUserTakeOverError;
};

} // namespace Api
