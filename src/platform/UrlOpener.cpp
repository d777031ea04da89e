#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

extern char** environ;

namespace platform {

namespace {

std::unique_ptr<IUrlOpener>& Slot() {
    static std::unique_ptr<IUrlOpener> opener;
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    const bool scheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    if (!scheme) return false;
    const size_t hostStart = url.find("//") + 2;
    if (hostStart >= url.size()) return false;
    // A blank or control character could end the address early for the program receiving it.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

IUrlOpener& UrlOpener::Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<SystemUrlOpener>();
    return *slot;
}

void UrlOpener::SetDefault(std::unique_ptr<IUrlOpener> opener) { Slot() = std::move(opener); }

void SystemUrlOpener::ReapFinished() {
    std::erase_if(m_children, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SystemUrlOpener::Open(const std::string& url) {
    ReapFinished();
    if (!UrlOpener::IsWebAddress(url)) {
        engine::Log::Warning("refused to open an address that is not http or https");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("could not start xdg-open to open an address");
        return false;
    }
    m_children.push_back(pid);
    return true;
}

} // namespace platform
