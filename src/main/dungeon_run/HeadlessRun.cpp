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
#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "app/context/IScene.h"
#include "app/startup/AppInitializer.h"
#include "dungeon_view/PresentationRandom.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/input/CombinedInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/UiSystem.h"
#include "game_server/GameServer.h"
#include "game_server/LocalGameServer.h"
#include "game_server/endpoints/master/MasterEndpoints.h"
#include "gamedata/UserData.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gamedata/user/items/UserWallet.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/events/EventBus.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/IRoom.h"
#include "main/dungeon_run/PlayerBot.h"
#include "main/dungeon_run/RunTally.h"
#include "main/dungeon_run/SampleContent.h"
#include "main/dungeon_run/StarterAccount.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/http/HttpTransfer.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "server/api/connector/ConnectData.h"
#include "simulation/FinalCast.h"
#include "ui/Binder.h"
#include "ui/IReceiveEquipmentMenu.h"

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
// The game time the start-up, the title and home may take before the run gives up.
constexpr double TITLE_AND_HOME_LIMIT_SECONDS = 600.0;
// The setting of the content server's address; without it the run serves the sample content.
constexpr const char* CONTENT_ADDRESS_SETTING = "content.base_url";
const char kChallengeKey = 0;

bool IsScene(const App::IScene* scene, App::Scene kind) { return scene && scene->GetScene() == kind; }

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
    GameLogic::EventBus* bus = nullptr;
    PlayerBot* bot = nullptr;
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    std::shared_ptr<ReceiveAllScreen> receiveScreen = std::make_shared<ReceiveAllScreen>();
    std::unique_ptr<RunTally> tally;
    std::vector<uint64_t> apiSubscriptions;
    std::vector<uint64_t> sceneSubscriptions;
    bool watchingErrors = false;
    bool watchingChallenge = false;
    int64_t lastEnvelopeSecond = -1;
    std::string lastError;
    // Why the client cannot go on (a refused challenge, a dialog with no way on, the title again).
    std::string stopReason;
    // A reply was waited for in vain: what, and for how long.
    bool replyTimedOut = false;
    std::string replyTimeout;
    bool watchingSyncs = false;
    // Where the client is: in the battle scene, and home again after it.
    bool inRun = false;
    bool wentHome = false;
    int titleLoads = 0;
    bool accountNoted = false;
    bool resumeNoted = false;
    std::chrono::steady_clock::time_point floorsWallStart;
    double floorsSimulatedStart = 0;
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
    const bool ok = SetUp() && PlayTheClient();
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
    m_summary.wentHome = s.wentHome;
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
    auto fail = [this](std::string reason) {
        m_err << "dungeon_run: " << reason << std::endl;
        m_summary.failure = std::move(reason);
        return false;
    };
    // The content server starts before anything reads the content address, which it becomes.
    if (!platform::Settings::Get(CONTENT_ADDRESS_SETTING))
        if (std::string problem = SampleContent::Serve(); !problem.empty()) return fail(problem);
    App::BuildSettings::ReadAll();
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
    platform::HttpTransfer::SetAdvancedBetweenFrames(true);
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
    SetUpPlayer();

    // The boot scene, as a person starts the game: the start-up, then the title.
    App::AppInitializer* boot = App::AppInitializer::Boot({}, {s.folder, m_options.serverUrl});
    s.composed = boot->Composed();
    s.bus = s.composed.logicBus.Get();
    // The chest screen is not built yet: a stand-in takes what the bag has room for.
    AppPlayerView::Binder::SetReceiveEquipmentMenu(s.receiveScreen);
    WatchScenes();
    return true;
}

// The player: the bot's clicks beside a window's person, through the event system.
void HeadlessRun::SetUpPlayer() {
    Services& s = *m_services;
    engine::InputState& input = s.engine.Ui().input();
    if (input.sharedSource())
        input.SetSource(std::make_shared<engine::CombinedInputSource>(
            std::vector<std::shared_ptr<engine::IInputSource>>{input.sharedSource(), s.input}));
    else
        input.SetSource(s.input);
    engine::GameObject* botObject = engine::GameObject::Create("PlayerBot");
    engine::GameObject::DontDestroyOnLoad(botObject);
    s.bot = botObject->AddComponent<PlayerBot>();
    s.bot->Configure(PlayerBot::Settings{.floorsToClear = m_options.floors,
                                         .deathsBeforeGoingHome = 3,
                                         .floorTimeLimitSeconds = FLOOR_LIMIT_SECONDS,
                                         .dungeonId = m_options.dungeonId,
                                         .mysetId = m_options.mysetId},
                     s.input);
}

// The scenes tell the run where the client is: the battle scene's load starts the run's
// counting, leaving it ends the floors, and home after it ends the run.
void HeadlessRun::WatchScenes() {
    Services& s = *m_services;
    App::IEventBus* appBus = App::Binder::EventBus();
    s.sceneSubscriptions.push_back(appBus->OnBeforeLoadScene().Subscribe([this](App::IScene* from, App::IScene* to) {
        if (IsScene(to, App::Scene::Battle)) EnterBattle();
        if (IsScene(from, App::Scene::Battle)) LeaveBattle();
    }));
    s.sceneSubscriptions.push_back(appBus->OnAfterLoadScene().Subscribe([this](App::IScene* from, App::IScene* to) {
        Services& s = *m_services;
        if (to) m_out << "scene " << to->GetSceneName() << std::endl;
        if (IsScene(to, App::Scene::Battle)) {
            NoteResume();
            s.floorsWallStart = std::chrono::steady_clock::now();
            s.floorsSimulatedStart = engine::Time::time();
            s.inRun = true;
        }
        if (IsScene(to, App::Scene::Home)) {
            if (IsScene(from, App::Scene::Battle)) s.wentHome = true;
            else NoteAccountBefore();
        }
        if (IsScene(to, App::Scene::Title) && ++s.titleLoads > 1)
            s.stopReason = s.lastError.empty() ? "back at the title" : s.lastError;
    }));
    s.bus->SubscribeChallengeDungeon(GameLogic::Events::ChallengeDungeon::Keyed(this, &kChallengeKey, [this](int code) {
        if (code != 0) m_services->stopReason = "the challenge was refused (code " + std::to_string(code) + ")";
    }));
    s.watchingChallenge = true;
}

void HeadlessRun::UnwatchScenes() {
    Services& s = *m_services;
    if (App::IEventBus* appBus = App::Binder::EventBus())
        for (uint64_t id : s.sceneSubscriptions) {
            appBus->OnBeforeLoadScene().Unsubscribe(id);
            appBus->OnAfterLoadScene().Unsubscribe(id);
        }
    s.sceneSubscriptions.clear();
    if (s.watchingChallenge)
        if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus())
            bus->UnsubscribeChallengeDungeon(GameLogic::Events::ChallengeDungeon::Keyed(this, &kChallengeKey, nullptr));
    s.watchingChallenge = false;
}

// The run's game is the seed's, whatever the title and home drew before it.
void HeadlessRun::EnterBattle() {
    Services& s = *m_services;
    platform::Random::SeedGlobal(m_options.seed);
    PlayerView::PresentationRandom::Seed(m_options.seed);
    NoteAccountBefore();
    NoteResume();
    if (!s.tally)
        s.tally = std::make_unique<RunTally>(*s.bus,
                                             [this](const FloorTally& floor) { m_out << FloorLine(floor) << std::endl; });
    WatchSyncs();
}

// Leaving the battle scene: the floor the hero was on is the run's last.
void HeadlessRun::LeaveBattle() {
    Services& s = *m_services;
    s.inRun = false;
    m_summary.floorsWallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - s.floorsWallStart).count();
    m_summary.floorsSimulatedSeconds = engine::Time::time() - s.floorsSimulatedStart;
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    if (state && state->ActiveDungeon) m_summary.lastFloor = state->ActiveDungeon->Floor();
    if (s.tally) {
        GameLogic::ICharacterInstance* hero = state && state->Player ? state->Player->ActiveCharacter() : nullptr;
        s.tally->LeaveFloor(engine::Time::time(), hero);
    }
}

// The account as the run found it: at home, or (resuming from the title) as the battle begins.
void HeadlessRun::NoteAccountBefore() {
    Services& s = *m_services;
    if (s.accountNoted) return;
    s.accountNoted = true;
    m_summary.walletCoinBefore = WalletCoin();
    m_summary.equipmentBefore = EquipmentCount();
}

void HeadlessRun::NoteResume() {
    Services& s = *m_services;
    const GameLogic::IDungeonInterruptSystem* store = GameLogic::Binder::DungeonInterruptSystem();
    if (s.resumeNoted || !store || !store->IsInterruptDataGameStart()) return;
    s.resumeNoted = true;
    m_out << "resuming the unfinished run" << std::endl;
}

// Server errors are the dialogs' to answer (the bot does); the run reports them, and stops on
// those whose dialog has no way on.
void HeadlessRun::WatchServerErrors() {
    Services& s = *m_services;
    Api::IEventBus* apiBus = Api::Binder::EventBus();
    if (s.watchingErrors || !apiBus) return;
    s.watchingErrors = true;
    auto report = [this](std::string kind, bool stops) {
        return [this, kind, stops](int32_t code, const std::string& message, const std::string&) {
            Services& s = *m_services;
            s.lastError = kind + " " + std::to_string(code) + (message.empty() ? "" : ": " + message);
            m_out << "server error (" << s.lastError << ")" << std::endl;
            if (stops) s.stopReason = s.lastError;
        };
    };
    s.apiSubscriptions.push_back(apiBus->OnConnectErrorRetry().Subscribe(report("retry", false)));
    s.apiSubscriptions.push_back(apiBus->OnConnectCommonError().Subscribe(report("error", false)));
    s.apiSubscriptions.push_back(apiBus->OnConnectBackTitleError().Subscribe(report("back to title", false)));
    s.apiSubscriptions.push_back(apiBus->OnConnectShutDownError().Subscribe(report("shut down", true)));
    s.apiSubscriptions.push_back(apiBus->OnConnectBanError().Subscribe(report("ban", false)));
    s.apiSubscriptions.push_back(apiBus->OnUserTakeOverError().Subscribe(report("take-over", true)));
    s.apiSubscriptions.push_back(
        apiBus->OnConnectMaintenanceError().Subscribe([this](int32_t code, const std::string& message) {
            m_services->lastError = "maintenance " + std::to_string(code) + ": " + message;
            m_out << "server error (" << m_services->lastError << ")" << std::endl;
        }));
    s.apiSubscriptions.push_back(apiBus->OnConnectStart().Subscribe([this](bool) { ++m_summary.requestsSent; }));
}

void HeadlessRun::UnwatchServerErrors() {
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
    s.apiSubscriptions.clear();
    s.watchingErrors = false;
}

// The title, home, the run and home again, played by the bot; ends at home or where the
// client cannot go on.
bool HeadlessRun::PlayTheClient() {
    Services& s = *m_services;
    // The bot goes home from a floor that takes too long; this only stops a run whose way home
    // is stuck as well.
    const double limit = TITLE_AND_HOME_LIMIT_SECONDS + 2 * FLOOR_LIMIT_SECONDS * (m_options.floors + 1);
    std::string failure;
    bool backHomeQueued = false;
    const bool over = StepUntil(
        [&] {
            if (s.inRun && m_afterFloorFrame) m_afterFloorFrame();
            if (s.wentHome) return true;
            if (!s.stopReason.empty() || !s.bot->Problem().empty()) {
                failure = s.stopReason.empty() ? s.bot->Problem() : s.stopReason;
                return true;
            }
            // "Dungeon/BackHome" was queued after the yes to going home, and the queue has
            // emptied without the home scene: the way home failed with the queue.
            Api::APIConnector* connector = Connector();
            if (!connector || !s.inRun) return false;
            for (const auto& request : connector->ConnectList())
                if (request && request->Url.find("Dungeon/BackHome") != std::string::npos) backHomeQueued = true;
            if (s.bot->AskedToGoHome() && backHomeQueued && connector->ConnectList().empty()) {
                failure = "\"Dungeon/BackHome\" failed";
                return true;
            }
            return false;
        },
        limit);
    if (s.inRun) LeaveBattle();
    if (!over || !failure.empty()) {
        if (m_summary.failure.empty()) m_summary.failure = failure.empty() ? "the run did not go home" : failure;
        return false;
    }
    return true;
}

void HeadlessRun::TearDown() {
    if (!m_services) return;
    Services& s = *m_services;
    UnwatchServerErrors();
    UnwatchScenes();
    UnwatchSyncs();
    s.tally.reset();
    AppPlayerView::Binder::SetReceiveEquipmentMenu(nullptr);
    App::AppComposition::Decompose(s.composed);
    engine::Scenes::Clear();
    SampleContent::Forget();
    s.localServer.reset();
    const bool scratch = s.scratch;
    const std::filesystem::path folder = s.folder;
    m_services.reset();
    if (scratch) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    platform::HttpTransfer::SetAdvancedBetweenFrames(false);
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
            s.localServer->Server().SetEnvelope({.AssetBundleVersion = SampleContent::VERSION,
                                                 .MasterVersionSum = s.masterEndpoints->VersionSum(),
                                                 .ServerTime = UtcText(second)});
            s.lastEnvelopeSecond = second;
        }
    }
    WaitForTransfer();
    WatchServerErrors();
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

// Every transfer in flight (the game server's request, the content update's downloads) is
// answered before the next frame, and moves on only here: no simulated time passes while the
// servers work, and no answer lands in the middle of a frame, so a run does not depend on the
// machine's speed.
void HeadlessRun::WaitForTransfer() {
    Services& s = *m_services;
    if (platform::HttpTransfer::AdvanceAll() == 0) return;
    const auto start = std::chrono::steady_clock::now();
    while (platform::HttpTransfer::AdvanceAll() > 0) {
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (waited > m_replyWaitLimitSeconds) {
            Api::APIConnector* connector = Connector();
            const std::string url = connector && !connector->ConnectList().empty()
                                        ? connector->ConnectList().front()->Url
                                        : std::string();
            const size_t path = url.find("/v1/");
            s.replyTimedOut = true;
            s.replyTimeout = "reply timeout: no reply to \"" +
                             (url.empty() ? std::string("a download") : path == std::string::npos ? url : url.substr(path + 4)) +
                             "\" within " + Fixed(m_replyWaitLimitSeconds, m_replyWaitLimitSeconds < 10 ? 1 : 0) + " s";
            return;
        }
        // A reply of a local server comes within a few milliseconds: looked for again at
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
    if (s.watchingSyncs) return;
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
