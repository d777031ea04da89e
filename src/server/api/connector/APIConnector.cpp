/*
 * Sends queued requests one at a time and turns their outcomes into events, imports and the
 * requests' own actions. Update starts the front request through Connect; ConnectRoutine waits for
 * the transfer and calls Result, which Update also calls on a timeout. A completed request leaves
 * the queue in NextConnect, while a failed transfer leaves it at the front for a resend until the
 * queue is cleared. m_isPause holds the queue during an error, and the handlers subscribed in
 * OnEnable release it. Result takes the front of m_connectList as the request m_connection serves,
 * so that pairing must hold.
 */
#include "server/api/connector/APIConnector.h"

#include <algorithm>

#include "app/config/ConfigApi.h"
#include "app/config/ConfigApp.h"
#include "app/context/Binder.h"
#include "app/context/ILoginSystem.h"
#include "app/context/IMasterDownloadSystem.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/GlobalData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/formatting/StringConvert.h"
#include "foundation/scene/EngineUtils.h"
#include "server/Binder.h"
#include "server/api/connector/ApiGetConnection.h"
#include "server/api/connector/ApiPostConnection.h"
#include "server/api/connector/ConnectData.h"
#include "server/api/reply/Response.h"
#include "server/api/reply/ResponseCheck.h"
#include "server/api/reply/ResponseParser.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "server/api/connector/eErrorCode.h"
#include "ui/Binder.h"
#include "ui/ICommonButtonMessageMenu.h"

namespace Api {

namespace {
// The match is exact and case-sensitive; a new private field must be added here or its value
// reaches the log.
bool IsSecretField(const std::string& key) { return key == "Password" || key == "Receipt" || key == "DebugKey"; }
} // namespace

std::string APIConnector::ParametersForLog(const ConnectData& data) {
    std::string out;
    if (!data.Parameters) return out;
    for (const auto& [key, value] : *data.Parameters) {
        if (!out.empty()) out.append(", ");
        out.append(key).append(":");
        // The name of a secret field is still logged: Password with value abc gives "Password:".
        if (!IsSecretField(key)) out.append(value);
    }
    return out;
}

void APIConnector::Awake() { ResetNonce(); }

void APIConnector::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    m_subscribedBus = bus;
    if (!bus) return;
    // Both handlers capture this, so OnDisable has to remove them while the connector still
    // exists.
    m_reconnectSubscription = bus->OnErrorReconnect().Subscribe([this](int32_t code) { OnErrorReconnect(code); });
    m_endConnectSubscription = bus->OnErrorEndConnect().Subscribe([this](int32_t code) { OnErrorEndConnect(code); });
}

void APIConnector::OnDisable() {
    // Only from the bus subscribed to, and only while it is still the registered one (ids are
    // per bus, so another bus's handlers must not be touched).
    IEventBus* bus = Binder::EventBus();
    const bool same = bus && bus == m_subscribedBus;
    m_subscribedBus = nullptr;
    if (!same) return;
    bus->OnErrorReconnect().Unsubscribe(m_reconnectSubscription);
    bus->OnErrorEndConnect().Unsubscribe(m_endConnectSubscription);
    // Zero stands for no subscription.
    m_reconnectSubscription = m_endConnectSubscription = 0;
}

void APIConnector::OnDestroy() { DropConnection(); }

void APIConnector::ResetNonce() {
    // Hashes the text of the unscaled engine time followed by the salt. The result waits in
    // m_nonce until Connect gives it to a request that has none.
    m_nonce = CryptoUtil::Md5Sum(StringConvert::FromFloat(static_cast<float>(engine::Time::unscaledTime())) +
                                 App::ConfigApi::CHECK_SALT());
}

// Without a held account the identity headers go out empty and the device type as 0. The nonce is
// passed in because it belongs to the request, not to the connector's current state.
platform::HttpHeaders APIConnector::GetHeader(const std::string& nonce) const {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    platform::HttpHeaders headers;
    headers.reserve(6);
    headers.emplace_back("User-id", user ? user->UserId : std::string());
    headers.emplace_back("User-uuid", user ? user->Uuid : std::string());
    headers.emplace_back("User-hash", user ? user->UidHash : std::string());
    headers.emplace_back("Device-type", StringConvert::ToText(user ? user->DeviceType : 0));
    headers.emplace_back("App-version", std::string(App::ConfigApp::AppVersion));
    headers.emplace_back("Nonce", nonce);
    return headers;
}

void APIConnector::Request(std::shared_ptr<ConnectData> data) {
    if (!data) return;
    // The Url alone decides what is a duplicate: a second request to a queued Url is dropped even
    // with other parameters, and neither its actions nor the reserve event run.
    for (const auto& queued : m_connectList)
        if (queued->Url == data->Url) return;
    if (IEventBus* bus = Binder::EventBus()) bus->ConnectReserve(data->Url);
    if (data->IsInterrupt) {
        // An interrupting request goes ahead of the waiting ones but never ahead of the one in
        // flight, which must stay in front for Result. With A in flight and B waiting, C gives A,
        // C, B; with no connection held it gives C, A, B. The min covers a held connection with an
        // empty queue.
        size_t position = std::min<size_t>(m_connection ? 1 : 0, m_connectList.size());
        m_connectList.insert(m_connectList.begin() + static_cast<std::ptrdiff_t>(position), std::move(data));
    } else {
        m_connectList.push_back(std::move(data));
    }
}

void APIConnector::Update() {
    // While paused, nothing is sent and no timeout is handled, until a reconnect, an end or a
    // clear lifts the pause.
    if (m_isPause) return;
    if (m_connection) {
        // Timeout either pauses the connector or drops the connection, so the next Update does not
        // handle the same timeout again.
        if (m_connection->State == ApiConnectionState::Timeout) Result();
        return;
    }
    if (!m_connectList.empty()) Connect();
}

void APIConnector::Connect() {
    if (m_connection || m_connectList.empty()) return;
    m_IsReceived = false;
    m_connecting = true;
    std::shared_ptr<ConnectData> head = m_connectList.front();
    if (head->IsConnectGet()) {
        if (const std::string* field = ApiGetConnection::UnsendableField(head->Parameters)) {
            // Sent unescaped, it would change the address; retrying cannot help, so only this
            // request fails and the queue goes on. The value may be private: only its name is logged.
            engine::Log::Error("WWW GET refused, the field \"" + *field + "\" cannot travel in a query : " + head->Url);
            // ConnectStart has not been raised yet, so no ConnectEnd is owed for this request.
            m_connecting = false;
            // Removed before the failure action runs, so that the action may queue the same Url
            // again without being dropped as a duplicate.
            m_connectList.erase(m_connectList.begin());
            head->OnFailed(ToCode(eErrorCode::NETWORK));
            return;
        }
    }
    // A resent request keeps the nonce of its first attempt.
    if (head->Nonce.empty()) head->Nonce = m_nonce;
    // The event's flag means silent, the reverse of IsShowConnecting; ConnectEnd uses the same
    // sense.
    if (IEventBus* bus = Binder::EventBus()) bus->ConnectStart(!head->IsShowConnecting);
    engine::Log::Info("WWW Connect Start : " + head->Url);
    engine::Log::Info("WWW PostData : " + ParametersForLog(*head));
    // The routine takes its own reference to the request, since it outlives this call and the
    // queue may be cleared meanwhile.
    StartRoutine(ConnectRoutine(std::move(head)));
}

engine::Routine APIConnector::ConnectRoutine(std::shared_ptr<ConnectData> head) {
    const platform::HttpHeaders headers = GetHeader(head->Nonce);
    std::shared_ptr<ApiBaseConnection> connection;
    if (head->IsConnectPost())
        connection = std::make_shared<ApiPostConnection>(head->Url, head->Parameters, headers);
    else
        connection = std::make_shared<ApiGetConnection>(head->Url, head->Parameters, headers);
    // The local copy keeps the connection alive across the wait and lets the check below recognise
    // whether it is still the current one.
    m_connection = connection;
    co_await *connection;
    // An exchange abandoned while it was waited on (the queue was cleared) has no result.
    if (m_connection != connection) co_return;
    Result();
}

void APIConnector::Result() {
    if (m_connectList.empty()) return;
    // Held by copy, because the success action may clear the queue and NextConnect still needs
    // this request.
    const std::shared_ptr<ConnectData> head = m_connectList.front();
    const std::shared_ptr<ApiBaseConnection> connection = m_connection;
    if (IEventBus* bus = Binder::EventBus()) bus->ConnectEnd(!head->IsShowConnecting);
    // From here AbandonExchange no longer raises ConnectEnd, so the exchange is not ended twice
    // for the listeners.
    m_connecting = false;

    if (!connection || connection->State == ApiConnectionState::Timeout) {
        engine::Log::Info("WWW Connect TimeOut : " + head->Url);
        Timeout(head);
        return;
    }
    if (connection->State == ApiConnectionState::Failed) {
        engine::Log::Info("WWW Connect Failed : " + (connection->Www() ? connection->Www()->Error() : std::string()));
        Failed(head);
        return;
    }
    const std::string& body = connection->Www() ? connection->Www()->Text() : std::string();
    // An empty body counts as success, but there is no reply to import or check, so success
    // actions must accept null.
    if (body.empty()) {
        m_IsReceived = true;
        head->OnSucceeded(nullptr);
        NextConnect(head);
        return;
    }

    engine::Log::Info("WWW Connect Response : " + head->Url);
    std::shared_ptr<Api::Response> reply;
    // A request without a parser ends up in the unreadable branch as well.
    if (head->ResponseParser && head->ResponseParser->SetResponse(body)) reply = head->ResponseParser->Response;
    if (!reply) {
        // Nothing of an unreadable reply is used; it fails like a broken transfer.
        engine::Log::Error("WWW Connect Unreadable Response : " + head->Url);
        Failed(head);
        return;
    }

    if (!head->ResponseCheck) head->ResponseCheck = std::make_shared<ResponseCheck>();
    const bool isError = reply->IsError();
    // Asked for good replies as well as errors. A true answer stops here with the queue paused and
    // nothing imported.
    if (head->ResponseCheck->ErrorCountCheck(isError)) {
        m_isPause = true;
        return;
    }
    if (isError) {
        // The request stays at the front during the pause: OnErrorReconnect sends it again,
        // OnErrorEndConnect fails it with the rest of the queue.
        m_isPause = true;
        head->ResponseCheck->ErrorCheck(*reply);
        return;
    }
    m_IsReceived = true;

    if (auto serverTime = reply->TryGetServerTime()) {
        if (App::IServerTime* clock = App::Binder::ServerTime()) clock->SyncTime(*serverTime);
    } else {
        // A missing or unreadable time would throw the clock back to year 1.
        engine::Log::Warning("WWW Connect ServerTime missing or unreadable, the server clock is kept : " + head->Url);
    }
    // Comes before OnSucceeded, so that the success action already sees the imported tables.
    reply->Import();
    if (App::ILoginSystem* login = App::Binder::LoginSystem()) login->SetCanLogin(reply->CanLogin);
    IsChangedAssetBundle(reply->AssetBundleVersion);
    if (head->IsCheckMaster) {
        App::IMasterDownloadSystem* master = App::Binder::MasterDownloadSystem();
        if (master && master->IsChangedVersionSum(reply->MasterVersionSum)) master->Download({}, {});
    }

    // The request is still queued while its action runs, so a new request to the same Url made
    // there counts as a duplicate.
    head->OnSucceeded(reply);
    if (reply->Telop)
        if (AppPlayerView::ITelopManager* telop = AppPlayerView::Binder::TelopManager())
            telop->SetTelopData(reply->Telop);
    NextConnect(head);
}

// Transfer errors are counted in the request's own ResponseCheck. Since the request stays queued
// between attempts, its resends add to the same count.
bool APIConnector::CountError(const std::shared_ptr<ConnectData>& head) {
    if (!head->ResponseCheck) head->ResponseCheck = std::make_shared<ResponseCheck>();
    return head->ResponseCheck->ErrorCountCheck(true);
}

void APIConnector::Timeout(const std::shared_ptr<ConnectData>& head) {
    m_isPause = true;
    engine::Log::Info("===Connection Timeout!!===");
    // A true count leaves the connector paused, with neither a silent resend nor the retry
    // message.
    if (CountError(head)) return;
    if (!head->IsShowErrorMessage) {
        // Silent retry: the request stays in front and no connection is held, so a later Update
        // sends it again with its first nonce.
        m_isPause = false;
        DropConnection();
        return;
    }
    if (IEventBus* bus = Binder::EventBus())
        bus->ConnectErrorRetry(ToCode(eErrorCode::TIMEOUT), RETRY_MESSAGE, RETRY_TITLE);
}

void APIConnector::Failed(const std::shared_ptr<ConnectData>& head) {
    m_isPause = true;
    engine::Log::Info("===Connection Failed!!===");
    if (CountError(head)) return;
    // A request that offers no retry ends the whole queue, not only itself; ClearConnectAll lifts
    // the pause on the way.
    if (!head->IsRetrySelect) {
        OnErrorEndConnect(ToCode(eErrorCode::NETWORK));
        return;
    }
    if (head->IsShowErrorMessage) {
        // The pause set above stays on while the retry message is answered.
        if (IEventBus* bus = Binder::EventBus())
            bus->ConnectErrorRetry(ToCode(eErrorCode::NETWORK), RETRY_MESSAGE, RETRY_TITLE);
        return;
    }
    // Resends silently in the same way as Timeout does.
    m_isPause = false;
    DropConnection();
}

void APIConnector::NextConnect(const std::shared_ptr<ConnectData>& head) {
    m_isPause = false;
    DropConnection();
    // The head itself, even if an action reordered or cleared the queue meanwhile.
    auto it = std::find(m_connectList.begin(), m_connectList.end(), head);
    if (it != m_connectList.end()) m_connectList.erase(it);
    // The next request gets a fresh nonce; one that has already been tried keeps its own.
    ResetNonce();
}

void APIConnector::DropConnection() {
    // Disposed explicitly, because ConnectRoutine holds its own reference and the reset alone
    // would not destroy the connection.
    if (m_connection) m_connection->Dispose();
    m_connection.reset();
}

void APIConnector::AbandonExchange() {
    // An exchange abandoned in flight still ends for the listeners that counted its start.
    if (m_connecting) {
        m_connecting = false;
        // Reads the front request, so callers must not empty the queue before this runs.
        const bool silent = !m_connectList.empty() && !m_connectList.front()->IsShowConnecting;
        if (IEventBus* bus = Binder::EventBus()) bus->ConnectEnd(silent);
    }
    DropConnection();
}

void APIConnector::ClearConnectAll() {
    m_isPause = false;
    // Has to precede the clear, since the silent flag of ConnectEnd is taken from the front
    // request.
    AbandonExchange();
    m_connectList.clear();
    ResetNonce();
}

// Keeps the queue, so the next Update sends the front request again.
void APIConnector::OnErrorReconnect(int32_t /*code*/) {
    m_isPause = false;
    AbandonExchange();
}

void APIConnector::OnErrorEndConnect(int32_t code) {
    // The queue is emptied before the failure actions run, so that a request a failure action
    // queues (even to the same endpoint) is kept and sent.
    const std::vector<std::shared_ptr<ConnectData>> failed = m_connectList;
    ClearConnectAll();
    // Requests that were never sent fail too: with one in flight and two waiting, all three
    // receive the same code.
    for (const auto& request : failed) request->OnFailed(code);
}

// Opens the dialog only when two known versions differ, zero meaning unknown. Stored 5 and reply 6
// subscribes it and stores 6; stored 0 and reply 6 only stores 6.
void APIConnector::IsChangedAssetBundle(int32_t replyVersion) {
    int32_t& stored = GlobalData::Get().AssetbundleVersion;
    if (replyVersion != 0 && stored != 0 && replyVersion != stored) SubscribeAssetVersionDialog();
    stored = replyVersion;
}

// Defers the dialog to the next ConnectEnd, as the one for the current reply was raised before its
// versions were compared. A non-zero stored id means a dialog is already pending, so repeated
// changes do not stack up.
void APIConnector::SubscribeAssetVersionDialog() {
    IEventBus* bus = Binder::EventBus();
    if (!bus || (m_assetVersionSubscription && *m_assetVersionSubscription != 0)) return;
    // Shared with the handler, which is built before Subscribe returns the id it needs to remove
    // itself.
    auto subscription = std::make_shared<App::MulticastEvent<>::Id>(0);
    *subscription = bus->OnConnectEnd().Subscribe([subscription, bus](bool) {
        // Raised by that very bus, which is therefore still alive.
        bus->OnConnectEnd().Unsubscribe(*subscription);
        *subscription = 0;
        // The subscription is already spent at this point, so without a menu system no dialog
        // appears for this change.
        AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
        if (!menus) return;
        menus->TransitionToMenu<AppPlayerView::ICommonButtonMessageMenu>(
            AppPlayerView::ICommonButtonMessageMenu::MakeButtonMenuFormat(
                AppPlayerView::MenuSize::Minimum, ASSET_VERSION_TITLE, ASSET_VERSION_MESSAGE, {},
                [] { EngineUtils::QuitApplication(); }, AppPlayerView::TextAnchor::MiddleCenter));
    });
    m_assetVersionSubscription = std::move(subscription);
}

} // namespace Api
