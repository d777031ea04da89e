#include "main/dungeon_run/HeadlessRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/composition/AppComposition.h"
#include "app/config/BuildSettings.h"
#include "app/context/AppContext.h"
#include "app/context/Binder.h"
#include "app/context/DungeonContext.h"
#include "app/run/DungeonRunFactory.h"
#include "app/storage/EncryptedPreferences.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game_server/GameServer.h"
#include "game_server/LocalGameServer.h"
#include "game_server/endpoints/master/MasterEndpoints.h"
#include "gamedata/Master.h"
#include "gamedata/UserData.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/commands/run/CmdChallengeDungeon.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "dungeon_view/hud/context/PlayerViewContext.h"
#include "engine/input/CombinedInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "main/dungeon_run/PlayerBot.h"
#include "main/dungeon_run/RunTally.h"
#include "main/dungeon_run/StarterAccount.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/http/HttpTransfer.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "server/api/connector/ApiBaseConnection.h"
#include "server/api/connector/ConnectData.h"
#include "server/api/account/UserApi.h"
#include "server/content/MasterDownloadSystem.h"
#include "simulation/FinalCast.h"
#include "simulation/room/RoomSceneBuilder.h"
#include "ui/Binder.h"
#include "ui/IDungeonTransitionController.h"
#include "ui/IReceiveEquipmentMenu.h"
#include "ui/EventBus.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/dialogs/DialogTemplates.h"
#include "ui/standins/StandIns.h"

namespace Headless {

namespace {

constexpr double FRAME_SECONDS = 1.0 / 30.0;
// How long a reply is waited for without sleeping.
constexpr double BUSY_WAIT_SECONDS = 0.02;
// The server clock of the in-process server starts here and runs with the simulated time.
constexpr int64_t SIMULATED_EPOCH = 1798761600; // 2027-01-01T00:00:00Z
// Workers of the in-process server: room for a fresh connection beside kept-alive ones.
constexpr size_t LOCAL_SERVER_WORKERS = 4;
// The game time a floor may take before the run goes home.
constexpr double FLOOR_LIMIT_SECONDS = 1800.0;

// The scene-entry overlay of the home screens: nothing to show, always finished.
class ImmediateTransition final : public AppPlayerView::IDungeonTransitionController {
public:
    void StartTransition(bool) override {}
    void FinishTransition() override {}
    bool IsFinishTransitionComplete() const override { return true; }
};

// The screen that hands out stocked chests, until the commerce screens bring it: opening it
// takes every piece the bag has room for, as its receive-all button does.
class ReceiveAllScreen final : public AppPlayerView::IReceiveEquipmentMenu {
public:
    void Transition(AppPlayerView::IEquipmentRewards& rewards) override {
        for (int receivable = rewards.ReceivableCount(); receivable > 0; --receivable)
            if (!rewards.DequeueReward()) break;
    }
};

std::string UtcText(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm));
}

// In memory where the system has a memory file system: the scratch folder is removed at the
// end, and every durable write of the run (master cache, preferences, unfinished-run save)
// would otherwise wait for the disk.
std::filesystem::path MakeScratchFolder() {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    for (const std::filesystem::path& base : {memory, std::filesystem::temp_directory_path(ec)}) {
        if (base.empty() || !std::filesystem::is_directory(base, ec)) continue;
        std::string pattern = (base / "dungeon_run.XXXXXX").string();
        if (mkdtemp(pattern.data())) return pattern;
    }
    return {};
}

// The folder given for the account's data, made when missing; the reason when it cannot be.
std::string MakeDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec)) return {};
    return "the data folder " + folder.string() + " cannot be made" +
           (ec ? " (" + ec.message() + ")" : " (not a folder)");
}

double WalletCoin() {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    return user && user->UserWallets ? user->UserWallets->GetResourceAmount(GameLogic::ResourceType::Coin) : 0;
}

int EquipmentCount() {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    if (!user) return 0;
    size_t count = 0;
    if (user->UserWeapons) count += user->UserWeapons->GetList().size();
    if (user->UserArmors) count += user->UserArmors->GetList().size();
    return static_cast<int>(count);
}

double UnitExp() {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    const auto equipment = user ? user->GetUserDungeonEquipment() : nullptr;
    if (!equipment || !user->UserUnits) return 0;
    const auto unit = user->UserUnits->GetData(equipment->UnitId);
    return unit ? unit->Exp : 0;
}

// Asked twice a frame: the exact-type test, not a cast's walk of the class hierarchy.
Api::APIConnector* Connector() { return GameLogic::AsFinal<Api::APIConnector>(Api::Binder::ApiConnector()); }

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

struct HeadlessRun::Services {
    std::filesystem::path folder;
    bool scratch = false;
    engine::Engine engine;
    std::unique_ptr<game_server::LocalGameServer> localServer;
    std::shared_ptr<game_server::MasterEndpoints> masterEndpoints;
    App::ComposedServices composed;
    std::shared_ptr<ImmediateTransition> transition = std::make_shared<ImmediateTransition>();
    App::AppContext* app = nullptr;
    GameLogic::EventBus* bus = nullptr;
    App::MasterDownloadSystem* masterDownload = nullptr;
    App::DungeonContext* dungeonContext = nullptr;
    PlayerBot* bot = nullptr;
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    std::shared_ptr<App::RecordingSceneSystem> scenes;
    std::shared_ptr<ReceiveAllScreen> receiveScreen = std::make_shared<ReceiveAllScreen>();
    engine::Ref<AppPlayerView::MenuSystem> menus;
    engine::Ref<AppPlayerView::ModalMenuSystem> modal;
    std::unique_ptr<RunTally> tally;
    std::vector<uint64_t> apiSubscriptions;
    int64_t lastEnvelopeSecond = -1;
    std::string lastError;
    // A reply was waited for in vain: what, and for how long.
    bool replyTimedOut = false;
    std::string replyTimeout;
    bool watchingSyncs = false;
    int errors = 0;
    double characterFrames = 0;
    int64_t actionFrames = 0;
    int peakCharacters = 0;
};

HeadlessRun::HeadlessRun(RunOptions options, std::ostream& out) : HeadlessRun(std::move(options), out, std::cerr) {}

HeadlessRun::HeadlessRun(RunOptions options, std::ostream& out, std::ostream& err)
    : m_options(std::move(options)), m_out(out), m_err(err) {}

HeadlessRun::~HeadlessRun() { TearDown(); }

game_server::GameServer* HeadlessRun::LocalServer() {
    return m_services && m_services->localServer ? &m_services->localServer->Server() : nullptr;
}

std::string HeadlessRun::FloorLine(const FloorTally& f) {
    return "floor " + std::to_string(f.floor) + (f.cleared ? " cleared" : " left") + ": kills " +
           std::to_string(f.kills) + ", rare " + std::to_string(f.rareEnemies) + ", boss " + BossResultText(f.boss) +
           ", coins " + Fixed(f.coins, 0) + ", exp " + Fixed(f.exp, 0) + ", drops " + std::to_string(f.drops) +
           ", deaths " + std::to_string(f.deaths) + ", hero HP " + Fixed(f.heroHp, 0) + "/" + Fixed(f.heroHpMax, 0) +
           ", " + Fixed(f.simulatedSeconds, 1) + " s";
}

std::vector<std::string> RunSummary::DeterministicLines() const {
    std::vector<std::string> lines;
    lines.push_back(std::string(wentHome ? "went home" : "stopped") + " at floor " + std::to_string(lastFloor) +
                    " after clearing " + std::to_string(floorsCleared) + (failure.empty() ? "" : " (" + failure + ")"));
    lines.push_back("kills " + std::to_string(total.kills) + ", rare enemies " + std::to_string(total.rareEnemies) +
                    ", bosses " + std::to_string(total.bossesKilled) + ", deaths " + std::to_string(total.deaths) +
                    "; characters in the room " + Fixed(averageCharacters, 1) + " on average");
    lines.push_back("coins earned " + Fixed(total.coins, 0) + ", wallet " + Fixed(walletCoinBefore, 0) + " -> " +
                    Fixed(walletCoinAfter, 0) + "; experience earned " + Fixed(total.exp, 0) + ", unit experience " +
                    Fixed(unitExpAfter, 0) + "; equipment drops " + std::to_string(total.drops) + ", equipment held " +
                    std::to_string(equipmentBefore) + " -> " + std::to_string(equipmentAfter));
    lines.push_back("requests sent " + std::to_string(requestsSent) + " (syncs " + std::to_string(syncs) +
                    (failedSyncs > 0 ? ", failed syncs " + std::to_string(failedSyncs) : std::string()) + ")");
    lines.push_back("simulated time " + Fixed(simulatedSeconds, 2) + " s");
    return lines;
}

std::string RunSummary::TimingLine() const {
    const double ratio = wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0;
    return "wall time " + Fixed(wallSeconds, 3) + " s, simulated/wall " + Fixed(ratio, 0) +
           "x (floors alone: " + Fixed(floorsWallSeconds, 3) + " s, " + Fixed(FloorsRatio(), 0) + "x)";
}

double RunSummary::FloorsRatio() const {
    return floorsWallSeconds > 0 ? floorsSimulatedSeconds / floorsWallSeconds : 0;
}

bool HeadlessRun::Execute() {
    m_wallStart = std::chrono::steady_clock::now();
    const bool ok = SetUp() && FetchMasterAndSnapshot() && Challenge() && PlayFloors();
    Services& s = *m_services;
    m_summary.simulatedSeconds = engine::Time::time();
    m_summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
    m_summary.walletCoinAfter = WalletCoin();
    m_summary.unitExpAfter = UnitExp();
    m_summary.equipmentAfter = EquipmentCount();
    m_summary.averageCharacters = s.actionFrames > 0 ? s.characterFrames / static_cast<double>(s.actionFrames) : 0;
    m_summary.peakCharacters = s.peakCharacters;
    if (s.tally) {
        m_summary.floors = s.tally->Floors();
        m_summary.total = s.tally->Total();
    }
    m_summary.wentHome = WentHome();
    m_summary.floorsCleared = 0;
    for (const FloorTally& floor : m_summary.floors)
        if (floor.cleared) ++m_summary.floorsCleared;
    if (m_stopped) m_summary.failure = "stopped before the end";
    if (!ok && m_summary.failure.empty())
        m_summary.failure = s.lastError.empty() ? "the run could not go on" : s.lastError;
    ReportReplyTimeout();
    for (const std::string& line : m_summary.DeterministicLines()) m_out << line << "\n";
    m_out << m_summary.TimingLine() << std::endl;
    return ok && m_summary.wentHome;
}

bool HeadlessRun::SetUp() {
    m_services = std::make_unique<Services>();
    Services& s = *m_services;
    // The front end's own messages go to the error stream; the engine log, switched off below,
    // is the game's.
    platform::Settings::SetProblemSink(
        [this](std::string_view text) { m_err << "dungeon_run: " << text << std::endl; });
    App::BuildSettings::ReadAll();
    auto fail = [this](std::string reason) {
        m_err << "dungeon_run: " << reason << std::endl;
        m_summary.failure = std::move(reason);
        return false;
    };
    if (m_options.dataDir.empty()) {
        s.folder = MakeScratchFolder();
        s.scratch = true;
        if (s.folder.empty()) return fail("no scratch folder could be made for the run's data");
    } else {
        s.folder = m_options.dataDir;
        if (std::string problem = MakeDataFolder(s.folder); !problem.empty()) return fail(problem);
    }
    engine::Log::SetEnabled(false);
    platform::Random::SeedGlobal(m_options.seed);

    s.engine.SetTargetFrameRate(30);
    s.engine.SetFixedDeltaTime(0.04f);
    s.engine.SetMaximumDeltaTime(0.3f);
    if (m_engineReady) m_engineReady(s.engine);

    if (m_options.serverUrl.empty()) {
        // The run sends one request at a time: a few workers, not one per core, started with it.
        game_server::GameServer::Options serverOptions = game_server::LocalGameServer::SampleOptions();
        serverOptions.workerThreads = LOCAL_SERVER_WORKERS;
        // The accounts live beside the client's own files, so that a killed run resumes.
        serverOptions.accountsDir = s.folder;
        s.localServer = std::make_unique<game_server::LocalGameServer>(std::move(serverOptions));
        if (!s.localServer->Running()) return fail("the local game server could not start");
        s.masterEndpoints = game_server::MasterEndpoints::Register(s.localServer->Server());
        s.localServer->Server().WithAccount([this](game_server::GameAccount& account) {
            StarterAccount::Fill(account);
            if (m_prepareAccount) m_prepareAccount(account);
        });
    }

    s.composed = App::AppComposition::Compose({s.folder, m_options.serverUrl});
    s.app = s.composed.app.Get();
    s.bus = s.composed.logicBus.Get();
    s.masterDownload = s.composed.masterDownload.Get();
    // The menu layer is not built yet: the scene-entry overlay is a stand-in that is always done.
    AppPlayerView::Binder::SetDungeonTransitionController(s.transition);
    SetUpScreens();
    engine::RoutineHandle up = s.composed.contextsUp;
    if (!StepUntil([&] { return !up.IsRunning(); }, 10)) return fail("the server layer could not be brought up");

    // Nobody answers the error dialogs: a retry is tried a few times, then every queued request
    // fails and the run stops.
    Api::IEventBus* apiBus = Api::Binder::EventBus();
    auto onError = [this](const char* kind) {
        return [this, kind](int32_t code, const std::string& message, const std::string&) {
            Services& s = *m_services;
            ++s.errors;
            s.lastError = std::string(kind) + " " + std::to_string(code) + (message.empty() ? "" : ": " + message);
            m_out << "server error (" << s.lastError << ")" << std::endl;
            if (Api::IEventBus* bus = Api::Binder::EventBus()) {
                if (std::string(kind) == "retry" && s.errors <= 3)
                    bus->ErrorReconnect(code);
                else
                    bus->ErrorEndConnect(code);
            }
        };
    };
    s.apiSubscriptions.push_back(apiBus->OnConnectErrorRetry().Subscribe(onError("retry")));
    s.apiSubscriptions.push_back(apiBus->OnConnectCommonError().Subscribe(onError("error")));
    s.apiSubscriptions.push_back(apiBus->OnConnectBackTitleError().Subscribe(onError("back to title")));
    s.apiSubscriptions.push_back(apiBus->OnConnectShutDownError().Subscribe(onError("shut down")));
    s.apiSubscriptions.push_back(apiBus->OnConnectBanError().Subscribe(onError("ban")));
    s.apiSubscriptions.push_back(apiBus->OnUserTakeOverError().Subscribe(onError("take-over")));
    s.apiSubscriptions.push_back(
        apiBus->OnConnectMaintenanceError().Subscribe([this](int32_t code, const std::string& message) {
            m_services->lastError = "maintenance " + std::to_string(code) + ": " + message;
            m_out << "server error (" << m_services->lastError << ")" << std::endl;
            if (Api::IEventBus* bus = Api::Binder::EventBus()) bus->ErrorEndConnect(code);
        }));
    s.apiSubscriptions.push_back(apiBus->OnConnectStart().Subscribe([this](bool) { ++m_summary.requestsSent; }));
    return true;
}

// What the player sees and presses: the menu stack and its dialogs, the event system fed by
// the bot's clicks, the scene switcher that going home asks, the chest screen.
void HeadlessRun::SetUpScreens() {
    Services& s = *m_services;
    AppPlayerView::MenuSystem::RegisterTemplates();
    AppPlayerView::DialogTemplates::RegisterAll();
    AppPlayerView::RegisterStandInTemplates();
    if (!AppPlayerView::Binder::EventBus())
        AppPlayerView::Binder::SetEventBus(std::make_shared<AppPlayerView::EventBus>());
    // The run plays no scenes of its own: going home is a recorded request for the home scene.
    s.scenes = std::make_shared<App::RecordingSceneSystem>();
    App::Binder::SetSceneSystem(s.scenes);
    engine::GameObject* menuObject = engine::GameObject::Create("MenuSystem");
    engine::GameObject::DontDestroyOnLoad(menuObject);
    s.menus = menuObject->AddComponent<AppPlayerView::MenuSystem>();
    engine::GameObject* modalObject = engine::GameObject::Create("ModalMenuSystem");
    engine::GameObject::DontDestroyOnLoad(modalObject);
    s.modal = modalObject->AddComponent<AppPlayerView::ModalMenuSystem>();
    AppPlayerView::Binder::SetMenuSystem(s.menus.Get());
    AppPlayerView::Binder::SetModalMenuSystem(s.modal.Get());
    AppPlayerView::Binder::SetReceiveEquipmentMenu(s.receiveScreen);
    // A window attached before keeps its person's input beside the bot's.
    engine::InputState& input = s.engine.Ui().input();
    if (input.sharedSource())
        input.SetSource(std::make_shared<engine::CombinedInputSource>(
            std::vector<std::shared_ptr<engine::IInputSource>>{input.sharedSource(), s.input}));
    else
        input.SetSource(s.input);
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    engine::GameObject::DontDestroyOnLoad(events);
    events->AddComponent<engine::EventSystem>();
}

bool HeadlessRun::WentHome() const {
    const Services* s = m_services.get();
    if (!s || !s->scenes) return false;
    return std::find(s->scenes->requests.begin(), s->scenes->requests.end(), App::Scene::Home) !=
           s->scenes->requests.end();
}

bool HeadlessRun::FetchMasterAndSnapshot() {
    Services& s = *m_services;
    Step();
    int result = 0; // 1 done, -1 failed
    s.masterDownload->Download([&] { result = 1; }, [&] { result = -1; });
    if (!StepUntil([&] { return result != 0; }, 60) || result < 0) {
        m_summary.failure =
            "the master data could not be fetched" + (s.lastError.empty() ? "" : " (" + s.lastError + ")");
        return false;
    }

    result = 0;
    Api::UserApi snapshot;
    snapshot.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { result = 1; });
    snapshot.SetFailedAction([&](int32_t) { result = -1; });
    snapshot.Request();
    if (!StepUntil([&] { return result != 0; }, 60) || result < 0) {
        m_summary.failure = "the account's snapshot (\"User\") could not be fetched";
        return false;
    }
    Qv::EncryptedPreferences::Save();
    m_summary.walletCoinBefore = WalletCoin();
    m_summary.equipmentBefore = EquipmentCount();
    return true;
}

bool HeadlessRun::Challenge() {
    Services& s = *m_services;
    s.tally =
        std::make_unique<RunTally>(*s.bus, [this](const FloorTally& floor) { m_out << FloorLine(floor) << std::endl; });
    engine::GameObject* botObject = engine::GameObject::Create("PlayerBot");
    engine::GameObject::DontDestroyOnLoad(botObject);
    s.bot = botObject->AddComponent<PlayerBot>();
    s.bot->Configure(PlayerBot::Settings{m_options.floors, 3, FLOOR_LIMIT_SECONDS}, s.input);

    WatchSyncs();
    std::optional<int> code;
    const char key = 0;
    s.bus->SubscribeChallengeDungeon(GameLogic::Events::ChallengeDungeon::Keyed(&key, &key, [&](int c) { code = c; }));
    auto command = m_options.mysetId > 0
                       ? std::make_shared<GameLogic::CmdChallengeDungeon>(m_options.dungeonId, m_options.mysetId)
                       : std::make_shared<GameLogic::CmdChallengeDungeon>(m_options.dungeonId);
    GameLogic::Binder::CommandProcessor()->execute(command, 0);
    const bool answered = StepUntil([&] { return code.has_value(); }, 60);
    s.bus->UnsubscribeChallengeDungeon(GameLogic::Events::ChallengeDungeon::Keyed(&key, &key, nullptr));
    if (!answered || *code != 0) {
        m_summary.failure =
            "the challenge was refused" + (code ? " (code " + std::to_string(*code) + ")" : std::string());
        return false;
    }
    const GameLogic::IDungeonInterruptSystem* store = GameLogic::Binder::DungeonInterruptSystem();
    if (store && store->IsInterruptDataGameStart()) m_out << "resuming the unfinished run" << std::endl;

    // The battle scene's set-up: the run's contexts, then the game state.
    // The logic context, the dungeon view's with the HUD and the transition system, then the AI's.
    s.dungeonContext =
        App::DungeonRunFactory::CreateDungeonContext(PlayerView::PlayerViewContext::Factory(m_options.seed));
    engine::RoutineHandle start = s.app->StartRoutine(s.dungeonContext->StartGame());
    if (!StepUntil([&] { return !start.IsRunning(); }, 60) || !GameLogic::Binder::GameState() ||
        !GameLogic::Binder::GameState()->Player || !GameLogic::Binder::GameState()->Player->ActiveCharacter()) {
        m_summary.failure = "the run's game state could not be set up";
        return false;
    }
    return true;
}

bool HeadlessRun::PlayFloors() {
    Services& s = *m_services;
    const auto wallStart = std::chrono::steady_clock::now();
    const double simulatedStart = engine::Time::time();
    struct Measure {
        RunSummary& summary;
        std::chrono::steady_clock::time_point wallStart;
        double simulatedStart;
        ~Measure() {
            summary.floorsWallSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            summary.floorsSimulatedSeconds = engine::Time::time() - simulatedStart;
        }
    } measure{m_summary, wallStart, simulatedStart};
    // The bot goes home from a floor that takes too long; this only stops a run whose way home
    // is stuck as well.
    const double limit = 2 * FLOOR_LIMIT_SECONDS * (m_options.floors + 1);
    std::string failure;
    bool backHomeQueued = false;
    const bool over = StepUntil(
        [&] {
            if (m_afterFloorFrame) m_afterFloorFrame();
            if (WentHome()) return true;
            // "Dungeon/BackHome" was queued after the yes to going home, and the queue has
            // emptied without the home scene: the way home failed with the queue.
            Api::APIConnector* connector = Connector();
            if (!connector) return false;
            for (const auto& request : connector->ConnectList())
                if (request && request->Url.find("Dungeon/BackHome") != std::string::npos) backHomeQueued = true;
            if (s.bot->AskedToGoHome() && backHomeQueued && connector->ConnectList().empty()) {
                failure = "\"Dungeon/BackHome\" failed";
                return true;
            }
            return false;
        },
        limit);
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    if (state && state->ActiveDungeon) m_summary.lastFloor = state->ActiveDungeon->Floor();
    if (s.tally) {
        GameLogic::ICharacterInstance* hero = state && state->Player ? state->Player->ActiveCharacter() : nullptr;
        s.tally->LeaveFloor(engine::Time::time(), hero);
    }
    if (!over || !failure.empty()) {
        if (m_summary.failure.empty()) m_summary.failure = failure.empty() ? "the run did not go home" : failure;
        return false;
    }
    // Leaving the battle scene ends the run and takes its contexts down.
    engine::RoutineHandle finish = s.app->StartRoutine(s.dungeonContext->FinishGame());
    return StepUntil([&] { return !finish.IsRunning(); }, 60);
}

void HeadlessRun::TearDown() {
    if (!m_services) return;
    Services& s = *m_services;
    if (Api::IEventBus* apiBus = Api::Binder::EventBus()) {
        for (uint64_t id : s.apiSubscriptions) {
            apiBus->OnConnectErrorRetry().Unsubscribe(id);
            apiBus->OnConnectCommonError().Unsubscribe(id);
            apiBus->OnConnectBackTitleError().Unsubscribe(id);
            apiBus->OnConnectShutDownError().Unsubscribe(id);
            apiBus->OnConnectBanError().Unsubscribe(id);
            apiBus->OnUserTakeOverError().Unsubscribe(id);
            apiBus->OnConnectMaintenanceError().Unsubscribe(id);
            apiBus->OnConnectStart().Unsubscribe(id);
        }
    }
    UnwatchSyncs();
    s.tally.reset();
    AppPlayerView::Binder::SetReceiveEquipmentMenu(nullptr);
    if (s.scenes && App::Binder::SceneSystem() == s.scenes.get()) App::Binder::SetSceneSystem(nullptr);
    App::AppComposition::Decompose(s.composed);
    s.localServer.reset();
    const bool scratch = s.scratch;
    const std::filesystem::path folder = s.folder;
    m_services.reset();
    if (scratch) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    engine::Log::SetEnabled(true);
    platform::Settings::SetProblemSink(nullptr);
}

void HeadlessRun::Step() {
    Services& s = *m_services;
    // The in-process server's clock is the simulated one, so the run's timing does not depend
    // on how fast the machine is.
    if (s.localServer) {
        const int64_t second = SIMULATED_EPOCH + static_cast<int64_t>(std::floor(s.engine.Clock().RealtimeSeconds()));
        if (second != s.lastEnvelopeSecond) {
            s.localServer->Server().SetEnvelope(
                {.MasterVersionSum = s.masterEndpoints->VersionSum(), .ServerTime = UtcText(second)});
            s.lastEnvelopeSecond = second;
        }
    }
    WaitForTransfer();
    s.engine.Step(FRAME_SECONDS);
    if (GameLogic::GameState* state = GameLogic::Binder::GameState();
        state && state->ActiveDungeon &&
        state->ActiveDungeon->CurrentGameplayState() == GameLogic::GameplayState::ACTION)
        if (GameLogic::IRoom* room = state->ActiveDungeon->ActiveRoom()) {
            const size_t characters = room->ActiveCharacters().size();
            s.characterFrames += static_cast<double>(characters);
            s.peakCharacters = std::max(s.peakCharacters, static_cast<int>(characters));
            ++s.actionFrames;
        }
}

// A request in flight is answered before the next frame: no simulated time passes while the
// server works, so a run does not depend on the machine's speed.
void HeadlessRun::WaitForTransfer() {
    Services& s = *m_services;
    Api::APIConnector* connector = Connector();
    if (!connector || !connector->Connection()) return;
    platform::HttpTransfer* transfer = connector->Connection()->Www();
    if (!transfer) return;
    const auto start = std::chrono::steady_clock::now();
    while (!transfer->IsDone()) {
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (waited > m_replyWaitLimitSeconds) {
            const std::string url =
                connector->ConnectList().empty() ? std::string() : connector->ConnectList().front()->Url;
            const size_t path = url.find("/v1/");
            s.replyTimedOut = true;
            s.replyTimeout = "reply timeout: no reply to \"" +
                             (path == std::string::npos ? url : url.substr(path + 4)) + "\" within " +
                             Fixed(m_replyWaitLimitSeconds, m_replyWaitLimitSeconds < 10 ? 1 : 0) + " s";
            return;
        }
        // A reply of the local server comes within a few milliseconds: looked for again at
        // once (a sleep, however short, costs the timer's slack on top), then at a slower pace.
        if (waited < BUSY_WAIT_SECONDS)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

void HeadlessRun::ReportReplyTimeout() {
    const Services& s = *m_services;
    if (!s.replyTimedOut) return;
    m_summary.failure = s.replyTimeout;
    m_out << "server error (" << s.replyTimeout << ")" << std::endl;
}

void HeadlessRun::WatchSyncs() {
    Services& s = *m_services;
    // The run's history is made with the run; it is there when the game state is initialised,
    // before any floor starts.
    s.bus->SubscribeGameStateInitialized(GameLogic::Events::GameStateInitialized::Keyed(this, &s.watchingSyncs, [this] {
        if (GameLogic::IActionHistorySystem* history = GameLogic::Binder::ActionHistorySystem())
            history->SetSyncListener([this](const GameLogic::IActionHistorySystem::SyncOutcome& outcome) {
                NoteSync(outcome.succeeded, outcome.code, outcome.kept);
            });
    }));
    s.watchingSyncs = true;
}

void HeadlessRun::UnwatchSyncs() {
    Services& s = *m_services;
    if (!s.watchingSyncs) return;
    s.watchingSyncs = false;
    if (GameLogic::IActionHistorySystem* history = GameLogic::Binder::ActionHistorySystem())
        history->SetSyncListener(nullptr);
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus())
        bus->UnsubscribeGameStateInitialized(
            GameLogic::Events::GameStateInitialized::Keyed(this, &s.watchingSyncs, nullptr));
}

void HeadlessRun::NoteSync(bool succeeded, int32_t code, bool kept) {
    const int number = m_summary.syncs + m_summary.failedSyncs + 1;
    const std::string at = " at " + Fixed(engine::Time::time(), 1) + " s";
    if (succeeded) {
        ++m_summary.syncs;
        m_out << "sync " << number << " ok" << at << std::endl;
        return;
    }
    ++m_summary.failedSyncs;
    m_out << "sync " << number << " failed (code " << code
          << (kept ? ", outcome unknown: kept to be sent again" : ", records kept for the next one") << ")" << at
          << std::endl;
}

bool HeadlessRun::StepUntil(const std::function<bool()>& done, double simulatedLimitSeconds) {
    Services& s = *m_services;
    const double end = s.engine.Clock().RealtimeSeconds() + simulatedLimitSeconds;
    while (!done()) {
        if (s.replyTimedOut || s.engine.Clock().RealtimeSeconds() > end) return false;
        if (m_keepGoing && !m_keepGoing()) {
            m_stopped = true;
            return false;
        }
        Step();
    }
    return true;
}

} // namespace Headless
