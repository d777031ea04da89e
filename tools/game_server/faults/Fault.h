#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace game_server {

// How the server misbehaves on a request a test names.
enum class FaultKind {
    Hold,  // holds the reply until ReleaseHeld or Stop (past any client time-out)
    Delay, // waits `delayMs` before answering normally
    // Answers normally once the server's simulated clock (AdvanceClock) has run
    // `delaySeconds` past the request's arrival, or at Stop.
    SimulatedDelay,
    Reset,     // drops the connection after the headers, before any byte of the body
    Status500, // answers 500, with `message` as the body (empty by default)
    ErrorCode, // answers the envelope with Code = `code` and Message = `message`
    Truncated, // sends the first half of the normal reply's text (a complete HTTP answer)
    NotJson,   // answers 200 with a text that is not JSON
    SlowBody,  // sends the normal reply in slices of `chunkBytes` every `delayMs`
    EmptyBody, // answers 200 with an empty body
};

struct Fault {
    FaultKind kind = FaultKind::ErrorCode;
    std::string path{}; // the endpoint path it applies to; empty for any
    int32_t code = 0;
    std::string message{};
    int delayMs = 0;
    double delaySeconds = 0;
    size_t chunkBytes = 16;
    int times = 1; // requests it applies to; negative: until cleared
};

} // namespace game_server
