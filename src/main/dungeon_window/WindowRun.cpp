/*
 * Plays a headless dungeon run in a desktop window. Execute gives the run callbacks: one attaches
 * the window once the engine is ready, one tells whether to go on. Attach then installs Frame as
 * the engine's draw hook, so events, drawing, screenshots and waiting happen on the run's own
 * thread of control. Before drawing, Refresh rebuilds the table of living characters, which both
 * the colour callback and the status header read. The window's callbacks hold this object, so it
 * must outlive the window.
 */
#include "main/dungeon_window/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/config/Tags.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/view/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/IRoom.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/GameAccount.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "window/FramePacer.h"
#include "window/GameWindow.h"

namespace Windowed {

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;
const engine::Color kHero{0.25f, 0.55f, 1.0f};
const engine::Color kEnemy{0.9f, 0.25f, 0.22f};
const engine::Color kRare{1.0f, 0.78f, 0.15f};
const engine::Color kBoss{0.7f, 0.3f, 0.95f};
const engine::Color kText{0.95f, 0.95f, 0.92f};

// Seconds on the steady clock, which does not jump when the system time is changed. Its zero point
// is arbitrary, so only differences between two readings mean anything.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Rounds rather than truncates: 12.36 with one decimal gives "12.4". Text beyond 63 characters
// would be cut by snprintf.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The active room, or null while there is no game state or no active dungeon; Refresh calls this
// afresh for every drawn frame.
GameLogic::IRoom* Room() {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    return state && state->ActiveDungeon ? state->ActiveDungeon->ActiveRoom() : nullptr;
}

} // namespace

// Looks the room view up on each call and keeps nothing, so a replaced room or camera is picked up
// by the next call. A missing view, camera or lens gives the same empty answer as a disabled lens.
std::optional<window::ViewCamera> WindowRun::RoomCameraView() {
    PlayerView::RoomView* room = PlayerView::RoomView::Current();
    PlayerView::RoomCamera* camera = room ? room->RoomCamera() : nullptr;
    engine::Camera* lens = camera ? camera->Camera() : nullptr;
    // Between floors the room camera is off: the window's own camera keeps the fight in view.
    if (!lens || !lens->enabled()) return std::nullopt;
    window::ViewCamera view;
    view.position = camera->Transform()->position();
    // The shake turns the rotation component by component; the picture needs a unit one.
    view.rotation = camera->Transform()->rotation().Normalized();
    view.fieldOfView = lens->fieldOfView();
    view.nearClip = lens->nearClipPlane();
    view.farClip = lens->farClipPlane();
    return view;
}

void WindowRun::LearnSkills(game_server::GameAccount& account) {
    // Whirlwind, Slash shot, Whetstone and Omnislash, at level 1.
    constexpr int64_t kSkills[] = {1, 2, 3, 6};
    boost::json::array known;
    for (int64_t skill : kSkills) known.push_back(boost::json::object{{"SkillId", skill}, {"Level", 1}});
    // The list is replaced, not merged: whatever skills a unit had before are gone afterwards.
    // Rows that are not JSON objects are passed over.
    for (auto& unit : game_server::AccountJson::ListOf(account, "Units"))
        if (auto* row = unit.if_object()) (*row)["ActiveSkills"] = known;
    for (auto& myset : game_server::AccountJson::ListOf(account, "Mysets"))
        if (auto* row = myset.if_object())
            for (size_t slot = 0; slot < std::size(kSkills); ++slot)
                (*row)["ActiveSkillId" + std::to_string(slot + 1)] = kSkills[slot];
}

WindowRun::WindowRun(WindowOptions options, std::ostream& out) : m_options(std::move(options)), m_out(out) {}

WindowRun::~WindowRun() = default;

int WindowRun::Execute() {
    Headless::HeadlessRun run(m_options.run, m_out);
    run.OnEngineReady([this](engine::Engine& engine) { Attach(engine); });
    // Only a run without a server URL has its account prepared here; with a URL the account is
    // left as it is.
    if (m_options.run.serverUrl.empty()) run.PrepareAccount(LearnSkills);
    // A missing window answers false just like a closed one, so a failed Attach also tells the run
    // not to go on.
    run.KeepGoing([this] { return m_window && !m_window->closeRequested(); });
    const bool wentHome = run.Execute();
    // Tested before Stopped, because a run without a window must end with exit code 1 and not be
    // reported as closed by the player.
    if (!m_window) {
        m_out << "no window could be opened (is there a display?)" << std::endl;
        return 1;
    }
    if (run.Stopped()) m_out << "the window was closed" << std::endl;
    // The run's files are written and closed by now: the window goes last.
    m_window.reset();
    // Closing the window counts as a normal end: the exit code is 1 only when the run neither got
    // home nor was stopped.
    return wentHome || run.Stopped() ? 0 : 1;
}

void WindowRun::Attach(engine::Engine& engine) {
    m_window = window::GameWindow::Create({.title = "Dungeon run"});
    // Leaving here keeps m_window null and installs no draw hook; Execute later turns the null
    // into its error message.
    if (!m_window) return;
    m_pacer = std::make_unique<window::FramePacer>(kFrameSeconds, m_options.speed);
    if (!m_options.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_options.shotsDir, ec);
        m_window->SetCapture(true);
    }
    window::WorldStyle& style = m_window->world().style();
    style.tagColours = {{std::string(App::Tags::TORVA_PLAYER), kHero}, {std::string(App::Tags::TORVA_ENEMY), kEnemy}};
    style.boostTag = std::string(App::Tags::DUNGEON_BOOST);
    // Asked by game object address. An object that Refresh did not record, such as a dead
    // character's, gets no colour from here.
    style.colourOf = [this](const engine::GameObject& go) -> std::optional<engine::Color> {
        auto it = m_seen.find(&go);
        if (it == m_seen.end()) return std::nullopt;
        switch (it->second.rank) {
        case 0: return kHero;
        case 2: return kRare;
        case 3: return kBoss;
        default: return kEnemy;
        }
    };
    style.drawControllers = false;
    style.drawRenderers = true;
    m_window->SetCamera(RoomCameraView);
    m_window->SetOverlay([this](window::Painter& painter) { DrawStatus(painter); });
    // The window is the engine's input source and screen; the run paces its drawing.
    m_window->Attach(engine);
    // Installed last, since Frame uses the window and the pacer without testing either for null.
    engine.SetDrawHook([this, &engine] { Frame(engine); });
}

void WindowRun::Frame(engine::Engine& engine) {
    // Events are pumped on every call, even when no picture is due, so a click or a close request
    // does not wait for the next drawn frame.
    m_window->PumpEvents();
    const double now = Now();
    if (m_pacer->ShouldDraw(now)) {
        // Must precede DrawFrame, whose colours and enemy count come from the table filled here.
        Refresh();
        m_window->DrawFrame(engine);
        // m_nextShot starts at 0, so the first drawn frame is already saved when a directory was
        // given.
        if (!m_options.shotsDir.empty() && engine::Time::time() >= m_nextShot) {
            m_window->Read().SavePng(std::filesystem::path(m_options.shotsDir) /
                                     ("run_" + Fixed(engine::Time::time(), 0) + ".png"));
            // Counted from the moment of this shot, not from a fixed grid: a shot at 10.4 s puts
            // the next one at 20.4 s or later, and the file names carry the time rounded to whole
            // seconds.
            m_nextShot = engine::Time::time() + 10;
        }
    }
    // Reads the clock again, because drawing and saving may have used up part of the time to wait.
    const double wait = m_pacer->WaitSeconds(Now());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void WindowRun::Refresh() {
    // Cleared before the room is looked up, so that leaving a room also drops its entries. The
    // keys are plain addresses that own nothing, and must not be kept from one refresh to the
    // next.
    m_seen.clear();
    GameLogic::IRoom* room = Room();
    if (!room) return;
    for (const auto& character : room->ActiveCharacters()) {
        if (!character || character->IsDead()) continue;
        engine::Component* body = character->GetPhysicsBody();
        if (!body) continue;
        Seen seen;
        // The first match wins: a player character is 0 whatever else it is, and a boss that is
        // also a rare enemy ranks as boss.
        seen.rank = character->IsPlayerCharacter()                    ? 0
                    : character->IsBoss() || character->IsEliteBoss() ? 3
                    : character->IsRareEnemy()                        ? 2
                                                                      : 1;
        m_seen[body->gameObject()] = seen;
    }
}

void WindowRun::DrawStatus(window::Painter& painter) {
    const float width = static_cast<float>(m_window->width());
    // Speeds below 10 show one decimal, others none: 75 simulated seconds read "75 s  x1.5" at
    // speed 1.5 and "75 s  x20" at 20.
    const std::string clock =
        Fixed(engine::Time::time(), 0) + " s  x" + Fixed(m_options.speed, m_options.speed < 10 ? 1 : 0);
    // Over the fight the HUD tells the floor, the hero and the coins, and the title and home
    // screens speak for themselves: only the clock stays, low in a corner. The header is for
    // the moments a run is built before its HUD.
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    if (PlayerView::Binder::DungeonHud() || !state) {
        const float height = static_cast<float>(m_window->height());
        painter.Text(clock, {20, height - 30, width - 40, 24}, 18, {0.75f, 0.75f, 0.8f, 0.8f}, window::HAlign::Right);
        return;
    }
    painter.FillRect({0, 0, width, 118}, {0, 0, 0, 0.6f});
    std::string floor = "Entering the dungeon";
    if (state && state->ActiveDungeon)
        floor = "Floor " + std::to_string(state->ActiveDungeon->Floor()) +
                (state->ActiveDungeon->IsBossFloor() ? "  (boss)" : "");
    std::string hero;
    if (state && state->Player)
        if (const GameLogic::ICharacterInstance* h = state->Player->ActiveCharacter())
            hero = "Hero HP " + Fixed(std::max(0.0, h->CurrentHp()), 0) + " / " + Fixed(h->CurrentHpMax(), 0);
    int enemies = 0;
    // The comparison adds 1 for each rank above 0, so heroes are left out, as are the dead, which
    // Refresh skipped.
    for (const auto& [go, seen] : m_seen) enemies += seen.rank > 0;
    painter.Text(floor, {20, 12, width - 40, 48}, 34, kText);
    painter.Text(hero, {20, 62, width * 0.6f, 40}, 26, {0.6f, 0.95f, 0.6f});
    painter.Text("<color=#ff8a80>" + std::to_string(enemies) + "</color> enemies", {20, 62, width - 40, 40}, 26, kText,
                 window::HAlign::Right);
    painter.Text(clock, {20, 12, width - 40, 48}, 26, {0.75f, 0.75f, 0.8f}, window::HAlign::Right);
}

} // namespace Windowed
