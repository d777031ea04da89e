#pragma once
#include <cstdint>
#include <string>

namespace Headless {

// The downloadable content of the repository (data/content/bundles) on a content server in
// this process, for a run whose content address is not set: the title's update fetches it.
class SampleContent {
public:
    // The version the content is published as; the game server's envelope announces it.
    static constexpr int32_t VERSION = 1;

    // Starts the server (once per process; it becomes the content address) and publishes the
    // content; the reason when it cannot.
    static std::string Serve();
    // What the client of one run kept of the content (its version, the opened bundles), so
    // that the next run in this process updates as a fresh device does.
    static void Forget();
};

} // namespace Headless
