#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IUrlOpener.h"

namespace platform {

// The desktop's browser through "xdg-open", started with an argument vector (no shell), for
// http and https addresses only.
class SystemUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;

private:
    void ReapFinished();
    std::vector<int> m_children;
};

// A headless stand-in that records what it was asked to open; tests read or script it.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return result;
    }
    std::vector<std::string> opened;
    bool result = true;
};

// The opener every caller uses: the system browser unless another was set.
class UrlOpener {
public:
    static IUrlOpener& Get();
    // Null restores the system browser.
    static void SetDefault(std::unique_ptr<IUrlOpener> opener);
    // Whether the address is an http or https address without blanks or control characters.
    static bool IsWebAddress(std::string_view url);
};

} // namespace platform
