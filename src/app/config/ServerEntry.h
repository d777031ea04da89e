#pragma once
#include <string>

namespace App {

// One game API server the client can talk to.
struct ServerEntry {
    std::string Id;
    std::string Url; // base address, no trailing "/"
    std::string Description;
    std::string DebugKey;
};

} // namespace App
