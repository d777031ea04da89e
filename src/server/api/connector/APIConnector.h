#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/context/MulticastEvent.h"
#include "engine/Component.h"
#include "platform/http/HttpTransfer.h"
#include "server/IEventBus.h"
#include "server/api/connector/IAPIConnector.h"

namespace Api {

struct ConnectData;
class ApiBaseConnection;

// Sends the queued requests to the game API server one at a time from its per-frame update,
// waits for each reply, applies the server-code policy of the request's check, updates the
// server clock, the user tables and the download state from the reply, and only then calls the
// caller's success action. Every step and error is an event of the server-event bus; errors
// pause the queue until the bus answers with ErrorReconnect (resend) or ErrorEndConnect (fail
// everything).
class APIConnector final : public engine::Component, public IAPIConnector {
public:
    static constexpr const char* RETRY_MESSAGE =
        "電波の良いところでもう一度お試しください\n\n※通信が不安定な場合は、\n問題が起きる可能性があります。";
    static constexpr const char* RETRY_TITLE = "サーバー接続に失敗しました";
    static constexpr const char* ASSET_VERSION_TITLE = "データの更新があります";
    static constexpr const char* ASSET_VERSION_MESSAGE = "アプリを再起動してください";

    void Request(std::shared_ptr<ConnectData> data) override;
    bool NowConnecting() const override { return m_connecting; }
    void ClearConnectAll() override;

    // The identity headers in their fixed order, from the account's user data now, with the
    // current nonce or the one given.
    platform::HttpHeaders GetHeader() const { return GetHeader(m_nonce); }
    platform::HttpHeaders GetHeader(const std::string& nonce) const;
    // The MD5 text of the unscaled time since start (float text) followed by the request salt.
    void ResetNonce();

    const std::string& Nonce() const { return m_nonce; }
    bool IsPause() const { return m_isPause; }
    bool IsReceived() const { return m_IsReceived; }
    const std::vector<std::shared_ptr<ConnectData>>& ConnectList() const { return m_connectList; }
    const ApiBaseConnection* Connection() const { return m_connection.get(); }

    // The text of the parameters for the log: "key:value" joined by ", "; the values of the
    // transfer password, the store receipt and the debug key are left out.
    static std::string ParametersForLog(const ConnectData& data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Connect();
    engine::Routine ConnectRoutine(std::shared_ptr<ConnectData> head);
    void Result();
    void Timeout(const std::shared_ptr<ConnectData>& head);
    void Failed(const std::shared_ptr<ConnectData>& head);
    // Counts the error on the request's check; true when the count shut the connector down.
    bool CountError(const std::shared_ptr<ConnectData>& head);
    void NextConnect(const std::shared_ptr<ConnectData>& head);
    void DropConnection();
    void AbandonExchange();
    void OnErrorReconnect(int32_t code);
    void OnErrorEndConnect(int32_t code);
    void IsChangedAssetBundle(int32_t replyVersion);
    void SubscribeAssetVersionDialog();

    std::shared_ptr<ApiBaseConnection> m_connection;
    bool m_connecting = false;
    std::vector<std::shared_ptr<ConnectData>> m_connectList;
    std::string m_nonce;
    bool m_isPause = false;
    bool m_IsReceived = false;

    IEventBus* m_subscribedBus = nullptr;
    App::MulticastEvent<>::Id m_reconnectSubscription = 0;
    App::MulticastEvent<>::Id m_endConnectSubscription = 0;
    // The pending version-change handler's subscription (0 when none); shared with the handler,
    // which needs nothing else of the connector.
    std::shared_ptr<App::MulticastEvent<>::Id> m_assetVersionSubscription;
};

} // namespace Api
