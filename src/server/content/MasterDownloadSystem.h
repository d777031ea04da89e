#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/context/IMasterDownloadSystem.h"
#include "engine/Component.h"

namespace Api {
class MasterVersionListApiResponse;
class MasterApiResponse;
} // namespace Api

namespace App {

// Keeps the master tables current: asks the game server for every table's version, downloads
// only the tables whose version changed, lets each merge and cache its rows, and remembers the
// version list in the master cache under "OldVersionList". Its version sum is what the
// connector compares with every reply's.
class MasterDownloadSystem final : public engine::Component, public IMasterDownloadSystem {
public:
    static constexpr std::string_view OLD_VERSION_LIST_KEY = "OldVersionList";

    struct MasterVersionData {
        std::string Name;
        int32_t Version = 0;
    };

    void Download(std::function<void()> succeeded, std::function<void()> failed) override;
    bool IsChangedVersionSum(int32_t versionSum) const override { return versionSum != m_masterVersionSum; }
    bool IsChangedVersion(std::string_view name, int32_t version) const;

    const std::vector<MasterVersionData>& OldVersionDataList() const { return m_oldVersionDataList; }
    int32_t MasterVersionSum() const { return m_masterVersionSum; }
    // Reads the saved version list (done when the component first runs).
    void LoadMasterVersionList();

protected:
    void Start() override { LoadMasterVersionList(); }

private:
    void DownloadMasterVersion();
    void OnVersionList(const std::shared_ptr<Api::MasterVersionListApiResponse>& reply);
    void OnMaster(const std::shared_ptr<Api::MasterApiResponse>& reply, const std::vector<std::string>& requested);
    // Saves the kept list; the tables named in notUpdated keep the version held before.
    void Complete(const std::vector<std::string>& notUpdated);
    void Fail();
    void Forget();

    std::vector<MasterVersionData> m_oldVersionDataList;
    int32_t m_masterVersionSum = 0;
    std::shared_ptr<Api::MasterVersionListApiResponse> m_masterVersionResponse;
    std::optional<std::vector<MasterVersionData>> m_versionDataList;
    std::function<void()> m_succeededAction;
    std::function<void()> m_failedAction;
};

} // namespace App
