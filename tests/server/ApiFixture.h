/*
 * Brings up the API layer for a test against a game server on loopback and records what that layer
 * does to its surroundings. A test builds a request such as ChangeNameApi or UserApi, sends it and
 * steps the engine until the connector's queue is empty or paused. A reply parsed as ProfileReply
 * writes its row into the Profiles table of the bound user. EventLog gathers the bus events, and
 * the Recording classes take the place of menus, sound, login, master download and telop. The
 * fixture works on process-wide binders, so its destructor has to undo what its constructor bound.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "app/config/ConfigApi.h"
#include "app/context/Binder.h"
#include "app/context/ILoginSystem.h"
#include "app/context/IMasterDownloadSystem.h"
#include "app/context/ServerTime.h"
#include "app/storage/GlobalData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game_server/LocalGameServer.h"
#include "gamedata/AbstractUser.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "server/ApiContext.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "server/api/connector/AbstractApi.h"
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/reply/ResponseCheck.h"
#include "server/api/connector/TemplateApi.h"
#include "server/api/reply/UserTableImport.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Binder.h"
#include "ui/ICommonButtonMessageMenu.h"
#include "ui/ISoundSystem.h"

namespace api_test {

// A single-row user table of the reply's "Profile" shape.
struct ProfileRow {
    int32_t Id = 0;
    int32_t UserId = 0;
    std::string Name;
    int32_t GetPrimaryKey() const { return Id; }
};
// Boost.Describe knows only the members listed here. A new field must be added to this list as
// well, or code that walks the descriptors will not see it.
BOOST_DESCRIBE_STRUCT(ProfileRow, (), (Id, UserId, Name))

class Profiles final : public GameLogic::AbstractUser<Profiles, ProfileRow, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserProfile";
};

// The reply of "Profile/ChangeName" and, with the identity, of "User".
struct ProfileUser {
    std::string UserId;
    std::string Uuid;
    std::string UidHash;
    std::shared_ptr<ProfileRow> Profile;
};
BOOST_DESCRIBE_STRUCT(ProfileUser, (), (UserId, Uuid, UidHash, Profile))

struct ProfileData {
    std::optional<ProfileUser> User;
};
BOOST_DESCRIBE_STRUCT(ProfileData, (), (User))

class ProfileReply final : public Api::Response {
public:
    std::optional<ProfileData> Data;
    // Left out of the described members below, so it is a plain counter for tests and not a key of
    // the reply.
    int imports = 0;
    // Counts before it looks at the data, so a reply without "User" still counts as one import.
    // Only the profile row is stored; the three identity strings stay in the reply.
    void Import() override {
        ++imports;
        if (Data && Data->User) Api::UserTableImport::ImportRow<Profiles>(Data->User->Profile);
    }
    BOOST_DESCRIBE_CLASS(ProfileReply, (Api::Response), (Data), (), ())
};

// "Profile/ChangeName" (POST, the one field "PlayerName").
template <class TCheck = Api::ResponseCheck> class ChangeNameApi final : public Api::AbstractApi {
public:
    explicit ChangeNameApi(const std::string& name) {
        m_connectData->ConnectType = Api::ConnectType::Post;
        m_connectData->Url = App::ConfigApi::CreateUrl("Profile/ChangeName");
        m_connectData->Parameters = Api::ParameterMap{{"PlayerName", name}};
        m_connectData->ResponseParser = std::make_shared<Api::JsonResponseParser<ProfileReply>>();
        // The check is a type parameter so that a test can put its own check class in the
        // request's place for it.
        m_connectData->ResponseCheck = std::make_shared<TCheck>();
    }
    Api::ConnectData& Data() { return *m_connectData; }
};

// "User" (GET, no fields), written as a template request.
class UserApi final : public Api::TemplateApi {
public:
    // Having no parameters at all differs from having an empty map: it marks a request without
    // fields.
    UserApi() { m_connectData->Parameters.reset(); }
    Api::ConnectData& Data() { return *m_connectData; }

protected:
    std::string GetUrlApi() const override { return "User"; }
    std::shared_ptr<Api::ResponseParser> GetResponseParser() const override {
        return std::make_shared<Api::JsonResponseParser<ProfileReply>>();
    }
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};

// Every server event, as one line of text each.
class EventLog {
public:
    // The handlers keep a pointer to this object, so the log has to stay at one address while it
    // is subscribed. Code 5 with message "a" and title "b" on the ban event becomes
    // "ConnectBanError(5|a|b)".
    explicit EventLog(Api::IEventBus& bus) : m_bus(bus) {
        // Makes one handler per event name. It captures a bare pointer to the name, which works
        // because the names passed below are string literals and outlive the handler.
        auto error = [this](const char* name) {
            return [this, name](int32_t code, const std::string& message, const std::string& title) {
                lines.push_back(std::string(name) + "(" + std::to_string(code) + "|" + message + "|" + title + ")");
            };
        };
        m_ids.push_back(bus.OnConnectShutDownError().Subscribe(error("ConnectShutDownError")));
        m_ids.push_back(bus.OnConnectErrorRetry().Subscribe(error("ConnectErrorRetry")));
        m_ids.push_back(bus.OnConnectCommonError().Subscribe(error("ConnectCommonError")));
        m_ids.push_back(bus.OnConnectBackTitleError().Subscribe(error("ConnectBackTitleError")));
        m_ids.push_back(bus.OnConnectBanError().Subscribe(error("ConnectBanError")));
        m_ids.push_back(bus.OnUserTakeOverError().Subscribe(error("UserTakeOverError")));
        // This event carries no title, so its line has two parts where the other error lines have
        // three.
        m_ids.push_back(bus.OnConnectMaintenanceError().Subscribe([this](int32_t code, const std::string& message) {
            lines.push_back("ConnectMaintenanceError(" + std::to_string(code) + "|" + message + ")");
        }));
        m_ids.push_back(bus.OnConnectReserve().Subscribe([this](const std::string& url) { reserved.push_back(url); }));
        m_ids.push_back(bus.OnConnectStart().Subscribe(
            [this](bool silent) { progress.push_back(silent ? "start(silent)" : "start"); }));
        m_ids.push_back(
            bus.OnConnectEnd().Subscribe([this](bool silent) { progress.push_back(silent ? "end(silent)" : "end"); }));
    }
    // Without the removal the bus would go on calling handlers whose log is gone.
    ~EventLog() {
        // The bus outlives the log; each id belongs to exactly one event, so removing it from
        // every event is harmless.
        for (auto id : m_ids) {
            m_bus.OnConnectShutDownError().Unsubscribe(id);
            m_bus.OnConnectErrorRetry().Unsubscribe(id);
            m_bus.OnConnectCommonError().Unsubscribe(id);
            m_bus.OnConnectBackTitleError().Unsubscribe(id);
            m_bus.OnConnectBanError().Unsubscribe(id);
            m_bus.OnUserTakeOverError().Unsubscribe(id);
            m_bus.OnConnectMaintenanceError().Unsubscribe(id);
            m_bus.OnConnectReserve().Unsubscribe(id);
            m_bus.OnConnectStart().Unsubscribe(id);
            m_bus.OnConnectEnd().Unsubscribe(id);
        }
    }
    std::vector<std::string> lines;    // the error events
    std::vector<std::string> reserved; // ConnectReserve urls
    std::vector<std::string> progress; // ConnectStart / ConnectEnd

private:
    Api::IEventBus& m_bus;
    std::vector<uint64_t> m_ids;
};

// The menu stack as the server layer sees it: it records what was opened.
class RecordingMenuSystem final : public AppPlayerView::IMenuSystem {
public:
    struct Opened {
        std::type_index menu;
        std::any parameter;
    };
    // Opens nothing and answers null, so a caller gets no menu object back. The parameter is kept
    // as passed and can be read only by its exact type.
    AppPlayerView::Menu* TransitionToMenu(std::type_index menuClass, std::any parameter) override {
        opened.push_back({menuClass, std::move(parameter)});
        return nullptr;
    }
    // Gives null when nothing was opened, when the last menu was another one, or when its
    // parameter has another type, since the pointer form of any_cast does not throw. The pointer
    // leads into the vector, so the next opened menu may invalidate it.
    const AppPlayerView::ICommonButtonMessageMenu::CommonButtonMessageMenuFormat* LastButtonDialog() const {
        if (opened.empty() || opened.back().menu != typeid(AppPlayerView::ICommonButtonMessageMenu)) return nullptr;
        return std::any_cast<AppPlayerView::ICommonButtonMessageMenu::CommonButtonMessageMenuFormat>(
            &opened.back().parameter);
    }
    std::vector<Opened> opened;
};

// Plays both parts, the sound system and its effect controller, so every effect asked for through
// it lands in the one list.
class RecordingSound final : public AppPlayerView::ISoundSystem, public AppPlayerView::ISeController {
public:
    AppPlayerView::ISeController* SeController() override { return this; }
    void PlaySe(AppPlayerView::ISoundResource::SE se, bool) override { played.push_back(se); }
    std::vector<AppPlayerView::ISoundResource::SE> played;
};

class RecordingLogin final : public App::ILoginSystem {
public:
    bool CanLogin() const override { return canLogin; }
    void SetCanLogin(bool v) override {
        canLogin = v;
        // Counted apart from the value, so that setting the same value again still shows.
        ++sets;
    }
    void ApiRequest() override {}
    bool canLogin = false;
    int sets = 0;
};

class RecordingMasterDownload final : public App::IMasterDownloadSystem {
public:
    // Calls neither callback: a download started here does not report an end, and only the count
    // tells that it was asked for.
    void Download(std::function<void()>, std::function<void()>) override { ++downloads; }
    // With the initial heldSum of 0, a sum of 0 counts as unchanged and a sum of 5 as changed.
    bool IsChangedVersionSum(int32_t sum) const override { return sum != heldSum; }
    int32_t heldSum = 0;
    int downloads = 0;
};

class RecordingTelop final : public AppPlayerView::ITelopManager {
public:
    void SetTelopData(std::shared_ptr<const Api::TelopData> telop) override { received.push_back(std::move(telop)); }
    std::vector<std::shared_ptr<const Api::TelopData>> received;
};

// A frame-stepped app with the API context up, talking to a local game server on loopback.
class ApiFixture : public ::testing::Test {
protected:
    // Preferences, user data and server time are bound before the ApiContext component is created,
    // so its start-up finds them in place.
    ApiFixture() {
        engine::Log::SetEnabled(false);
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_prefs / "prefs"));
        GlobalData::Get().AssetbundleVersion = 0;
        user = std::make_shared<GameLogic::UserData>();
        user->List.push_back(std::make_unique<Profiles>());
        GameLogic::Binder::SetUserData(user);
        App::Binder::SetServerTime(serverTime);

        engine::GameObject* go = engine::GameObject::Create("ApiContext");
        context = go->AddComponent<Api::ApiContext>();
        // The initialisation runs as a routine, so two frames are stepped before the connector and
        // the bus are fetched from the binder.
        context->StartRoutine(context->initialize(false));
        engine.Step(kFrame);
        engine.Step(kFrame);
        // Null if the bound connector is of another class.
        connector = dynamic_cast<Api::APIConnector*>(Api::Binder::ApiConnector());
        events = std::make_unique<EventLog>(*Api::Binder::EventBus());
    }
    ~ApiFixture() override {
        // The log goes first because it unsubscribes from the bus, which has to exist until then.
        // The context is cleaned up next, while the binders are still filled.
        events.reset();
        if (context) context->cleanup();
        Api::Binder::ClearAll();
        AppPlayerView::Binder::ClearAll();
        App::Binder::ClearAll();
        GameLogic::Binder::SetUserData(nullptr);
        // The destructor body runs before the members are destroyed, so the store is released
        // while its temporary directory still exists.
        platform::PreferenceStore::SetDefault(nullptr);
        engine::Log::SetEnabled(true);
    }

    static constexpr double kFrame = 1.0 / 30;
    // Real I/O takes real time: frames are stepped with a small real sleep and a tiny manual
    // step, so that waiting for loopback never comes near the 60 s of the time-out.
    bool StepUntil(const std::function<bool()>& done, int realLimitMs = 10000) {
        // The condition is tested before the clock, so one that already holds steps no frame. At
        // the default limit the loop runs at most about 33,000 times (10 s / 300 µs), which adds
        // up to some 33 s of engine time. A limit above 18 s could reach 60 s.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realLimitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Step(0.001);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // Frames until the queue is empty or paused.
    bool Settle() {
        // True for a paused queue too, so a test that expects success must also check IsPause.
        // False means that the time ran out.
        return StepUntil([&] { return connector->IsPause() || connector->ConnectList().empty(); });
    }
    // Needs a user that holds a Profiles table, as the one made in the constructor does.
    Profiles& ProfileTable() { return *user->GetTable<Profiles>(); }
    Api::IEventBus& Bus() { return *Api::Binder::EventBus(); }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the server
    // and the user data.
    engine::Engine engine;
    TempDir m_prefs;
    game_server::LocalGameServer server;
    std::shared_ptr<GameLogic::UserData> user;
    std::shared_ptr<App::ServerTime> serverTime = std::make_shared<App::ServerTime>();
    // This pointer and the connector below are borrowed; the fixture does not delete them.
    Api::ApiContext* context = nullptr;
    Api::APIConnector* connector = nullptr;
    std::unique_ptr<EventLog> events;
};

} // namespace api_test
