#pragma once
#include <cstdint>
#include <functional>

namespace App {

// The master-data sync (App::Binder::MasterDownloadSystem).
class IMasterDownloadSystem {
public:
    virtual ~IMasterDownloadSystem() = default;
    // Starts a sync; either action may be empty. A new call replaces the kept actions.
    virtual void Download(std::function<void()> succeeded, std::function<void()> failed) = 0;
    // True when the sum differs from the sum of the versions held.
    virtual bool IsChangedVersionSum(int32_t versionSum) const = 0;
};

} // namespace App
