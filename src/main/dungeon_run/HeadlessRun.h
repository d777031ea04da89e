#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "main/dungeon_run/FloorTally.h"
#include "main/dungeon_run/RunOptions.h"

namespace engine {
class Engine;
}

namespace game_server {
class GameServer;
struct GameAccount;
} // namespace game_server

namespace Headless {

// What a finished run reports; the account figures are the client's tables after going home.
struct RunSummary {
    bool wentHome = false;
    std::string failure; // why the run stopped early; empty when it went home
    int floorsCleared = 0;
    int lastFloor = 0;
    FloorTally total;
    double walletCoinBefore = 0;
    double walletCoinAfter = 0;
    double unitExpAfter = 0;
    int equipmentBefore = 0;
    int equipmentAfter = 0;
    // Characters in the room, hero included, averaged over the frames of the ACTION state.
    double averageCharacters = 0;
    // The most characters in the room in one frame of the ACTION state.
    int peakCharacters = 0;
    int requestsSent = 0;
    // Syncs the server took, and those that failed (their records went out with a later one).
    int syncs = 0;
    int failedSyncs = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    // The floors alone, without the start-up (master data, snapshot, challenge).
    double floorsSimulatedSeconds = 0;
    double floorsWallSeconds = 0;
    double FloorsRatio() const;
    std::vector<FloorTally> floors;

    // The summary lines that the seed alone decides (no wall time).
    std::vector<std::string> DeterministicLines() const;
    std::string TimingLine() const;
};

// The game client played headless: the boot scene's start-up on our engine, the title (its
// update from the content server), home, the dungeon run under the simulation with the
// dungeon view, its HUD and transition system, and home again, against the game API server
// (started in this process unless an address is given), with a player bot clicking the
// screens' and the dialogs' buttons. One per process at a time: it fills the process-wide
// locators.
class HeadlessRun {
public:
    // The run's report goes to out; the front end's messages (settings, start-up) to err.
    HeadlessRun(RunOptions options, std::ostream& out);
    HeadlessRun(RunOptions options, std::ostream& out, std::ostream& err);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // Plays the run to its end; false when it could not go home.
    bool Execute();
    const RunSummary& Summary() const { return m_summary; }
    // The in-process server (null with --server); for tests and the benchmark.
    game_server::GameServer* LocalServer();
    // Changes the in-process server's account once it is made (tests and the benchmark).
    void PrepareAccount(std::function<void(game_server::GameAccount&)> prepare) {
        m_prepareAccount = std::move(prepare);
    }
    // Called after every frame of the floors (the benchmark's crowded room).
    void AfterEachFloorFrame(std::function<void()> hook) { m_afterFloorFrame = std::move(hook); }
    // How long (real time) a reply is waited for before the run stops (tests).
    void SetReplyWaitLimit(double seconds) { m_replyWaitLimitSeconds = seconds; }
    // Called once the run's engine is set up, before its first frame (a window attaches here).
    void OnEngineReady(std::function<void(engine::Engine&)> hook) { m_engineReady = std::move(hook); }
    // Asked before every frame; false stops the run where it is, as a closed window asks.
    void KeepGoing(std::function<bool()> keepGoing) { m_keepGoing = std::move(keepGoing); }
    bool Stopped() const { return m_stopped; }

    static std::string FloorLine(const FloorTally& floor);

private:
    struct Services;
    bool SetUp();
    void SetUpPlayer();
    bool PlayTheClient();
    void TearDown();
    void WatchScenes();
    void UnwatchScenes();
    void EnterBattle();
    void LeaveBattle();
    void NoteAccountBefore();
    void NoteResume();
    // Server errors as they come: reported, and the run stopped on those with no way on.
    void WatchServerErrors();
    void UnwatchServerErrors();
    void Step();
    bool StepUntil(const std::function<bool()>& done, double simulatedLimitSeconds);
    void WaitForTransfer();
    // Each sync's outcome, as the sync's own actions tell it, printed and counted.
    void WatchSyncs();
    void UnwatchSyncs();
    void NoteSync(bool succeeded, int32_t code, bool kept);
    // A reply that never came is the run's failure, whatever step was waiting for it.
    void ReportReplyTimeout();

    RunOptions m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    std::unique_ptr<Services> m_services;
    RunSummary m_summary;
    std::function<void(game_server::GameAccount&)> m_prepareAccount;
    std::function<void()> m_afterFloorFrame;
    double m_replyWaitLimitSeconds = 60.0;
    std::function<void(engine::Engine&)> m_engineReady;
    std::function<bool()> m_keepGoing;
    bool m_stopped = false;
    std::chrono::steady_clock::time_point m_wallStart;
};

} // namespace Headless
