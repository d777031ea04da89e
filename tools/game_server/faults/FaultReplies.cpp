#include "game_server/faults/FaultReplies.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace game_server {

bool FaultReplies::AnswerInstead(const Fault& fault, httplib::Response& res) {
    switch (fault.kind) {
    case FaultKind::Reset:
        // The status line and headers go out, then the connection is closed instead of the
        // body (a client retries a request whose kept-alive connection closed before any
        // byte came back, so nothing earlier can be dropped reliably).
        res.set_content_provider(64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        return true;
    case FaultKind::Status500:
        res.status = 500;
        if (!fault.message.empty()) res.set_content(fault.message, "text/plain");
        return true;
    case FaultKind::NotJson: res.set_content("<html><body>502 Bad Gateway</body></html>", "text/html"); return true;
    case FaultKind::EmptyBody: res.status = 200; return true;
    default: return false;
    }
}

void FaultReplies::Send(const Fault* fault, std::string text, httplib::Response& res) {
    if (fault && fault->kind == FaultKind::Truncated) text.resize(text.size() / 2);
    if (fault && fault->kind == FaultKind::SlowBody) {
        auto shared = std::make_shared<std::string>(std::move(text));
        const size_t chunk = std::max<size_t>(1, fault->chunkBytes);
        const int delayMs = fault->delayMs;
        res.set_content_provider(shared->size(), "application/json",
                                 [shared, chunk, delayMs](size_t offset, size_t, httplib::DataSink& sink) {
                                     std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                                     size_t n = std::min(chunk, shared->size() - offset);
                                     return sink.write(shared->data() + offset, n);
                                 });
        return;
    }
    res.set_content(text, "application/json");
}

} // namespace game_server
