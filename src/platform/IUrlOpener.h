#pragma once
#include <string>

namespace platform {

// Opening an address in the system browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address was refused or could not be handed on.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace platform
