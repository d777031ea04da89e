/*
 * Syncs the master tables in two requests, each continued by its reply. Download stores the
 * caller's actions and asks for the version list; OnVersionList picks the tables whose version
 * differs and requests those; OnMaster works out which of them were not updated. Complete then
 * saves the list, makes it the held one and reports success, while Fail reports failure and leaves
 * the held list alone. Both end in Forget, which drops the state of the running sync. The held
 * list and its sum come from the cache in Start, and later from Complete.
 */
#include "server/content/MasterDownloadSystem.h"

#include <algorithm>
#include <unordered_set>

#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "app/storage/ILocalFileSystem.h"
#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/Master.h"
#include "gameplay/Binder.h"
#include "server/api/master/MasterApi.h"
#include "server/api/master/MasterApiResponse.h"
#include "server/api/master/MasterVersionListApi.h"
#include "server/api/master/MasterVersionListApiResponse.h"

namespace App {

void MasterDownloadSystem::LoadMasterVersionList() {
    // Cleared first, so each early return below leaves an empty list and a sum of 0, with which
    // IsChangedVersion calls every table changed.
    m_oldVersionDataList.clear();
    m_masterVersionSum = 0;
    ILocalFileSystem* files = Binder::LocalFileSystem();
    const std::string text = files ? files->LoadLocalMasterData(OLD_VERSION_LIST_KEY) : std::string();
    if (text.empty()) return;
    auto saved = JsonUtils::Deserialize<Api::MasterVersionListApiResponse>(text);
    if (!saved) {
        engine::Log::Warning("OldVersionList: unreadable, so no table counts as held");
        return;
    }
    if (!saved->Data || !saved->Data->VersionList) return;
    for (const auto& entry : *saved->Data->VersionList) {
        m_oldVersionDataList.push_back({entry.Name, entry.Version});
        m_masterVersionSum += entry.Version;
    }
}

// Tests for a different version, not a higher one, so a table whose version went down on the
// server is fetched too. A name not in the held list counts as changed.
bool MasterDownloadSystem::IsChangedVersion(std::string_view name, int32_t version) const {
    for (const auto& held : m_oldVersionDataList)
        if (held.Name == name) return held.Version != version;
    return true;
}

void MasterDownloadSystem::Download(std::function<void()> succeeded, std::function<void()> failed) {
    if (IEventBus* bus = Binder::EventBus()) bus->MasterDataDownloadStart();
    // Stored before the request goes out, so that the reply finds them however soon it comes.
    m_succeededAction = std::move(succeeded);
    m_failedAction = std::move(failed);
    DownloadMasterVersion();
}

void MasterDownloadSystem::DownloadMasterVersion() {
    // The callbacks hold a Ref and ask it for the component when the reply arrives; if it gives
    // null, the reply is dropped.
    engine::Ref<MasterDownloadSystem> self(this);
    Api::MasterVersionListApi api;
    api.SetSucceededAction([self](const std::shared_ptr<Api::Response>& reply) {
           if (auto* s = self.Get())
               s->OnVersionList(std::dynamic_pointer_cast<Api::MasterVersionListApiResponse>(reply));
       })
        .SetFailedAction([self](int32_t) {
            if (auto* s = self.Get()) s->Fail();
        });
    api.Request();
}

void MasterDownloadSystem::OnVersionList(const std::shared_ptr<Api::MasterVersionListApiResponse>& reply) {
    // Null also stands for a reply of another type, since the dynamic cast in the callback gives
    // null for that.
    if (!reply) {
        engine::Log::Error("Masterdata/VersionList: an empty reply; the sync stops and the held tables stay");
        Fail();
        return;
    }
    m_masterVersionResponse = reply;
    // Makes an empty list rather than none, so a reply without data still passes the check at the
    // top of Complete.
    m_versionDataList.emplace();
    std::vector<std::string> changed;
    if (reply->Data && reply->Data->VersionList) {
        for (const auto& entry : *reply->Data->VersionList) {
            m_versionDataList->push_back({entry.Name, entry.Version});
            if (IsChangedVersion(entry.Name, entry.Version)) changed.push_back(entry.Name);
        }
    }
    // With nothing to fetch the sync still completes: the new list is saved, which drops tables
    // the server no longer names, and the caller hears of success.
    if (changed.empty()) {
        Complete({});
        return;
    }
    engine::Ref<MasterDownloadSystem> self(this);
    Api::MasterApi api(changed);
    // The callback carries its own copy of the names, as the local list is gone by the time the
    // reply comes.
    api.SetSucceededAction([self, changed](const std::shared_ptr<Api::Response>& r) {
           if (auto* s = self.Get()) s->OnMaster(std::dynamic_pointer_cast<Api::MasterApiResponse>(r), changed);
       })
        .SetFailedAction([self](int32_t) {
            if (auto* s = self.Get()) s->Fail();
        });
    api.Request();
}

void MasterDownloadSystem::OnMaster(const std::shared_ptr<Api::MasterApiResponse>& reply,
                                    const std::vector<std::string>& requested) {
    if (!reply) {
        engine::Log::Error("Masterdata: an empty reply; the sync stops and the held tables stay");
        Fail();
        return;
    }
    // A table the registry holds but the reply did not update keeps its old version in the
    // saved list, so the next sync asks for it again.
    std::vector<std::string> notUpdated;
    if (GameLogic::Master* master = GameLogic::Binder::Master()) {
        std::unordered_set<std::string> held;
        for (const auto& table : master->List) held.insert(table->GetTableName());
        // Only names the registry holds are kept back. A table it does not know is saved at the
        // new version, or it would be requested again on each sync.
        for (const auto& name : requested)
            if (held.count(name) && !reply->Applied.count(name)) notUpdated.push_back(name);
    }
    Complete(notUpdated);
}

void MasterDownloadSystem::Complete(const std::vector<std::string>& notUpdated) {
    // OnVersionList sets both and Forget clears them, so a table reply that comes after Forget
    // saves nothing and calls no action.
    if (!m_masterVersionResponse || !m_versionDataList) {
        Forget();
        return;
    }
    Api::MasterVersionListApiResponse saved = *m_masterVersionResponse;
    std::vector<MasterVersionData> list = *m_versionDataList;
    if (!notUpdated.empty()) {
        // Puts the held version back for tables that were not updated. With server versions A 5
        // and B 7, B held at 6 and B not updated, the result is A 5, B 6: the sum is 11 against
        // the server's 12, so the sums still differ and B is asked for again.
        auto keepOld = [&](std::vector<Api::MasterVersionEntry>& entries) {
            std::vector<Api::MasterVersionEntry> out;
            for (const auto& entry : entries) {
                if (std::find(notUpdated.begin(), notUpdated.end(), entry.Name) == notUpdated.end()) {
                    out.push_back(entry);
                    continue;
                }
                // A table with no held version gets no entry at all, which also makes it count as
                // changed next time.
                for (const auto& old : m_oldVersionDataList)
                    if (old.Name == entry.Name) out.push_back({entry.Name, old.Version});
            }
            entries = std::move(out);
        };
        if (saved.Data && saved.Data->VersionList) keepOld(*saved.Data->VersionList);
        // Rebuilt from the corrected entries, so the list in memory and the saved one hold the
        // same versions.
        list.clear();
        if (saved.Data && saved.Data->VersionList)
            for (const auto& entry : *saved.Data->VersionList) list.push_back({entry.Name, entry.Version});
    }

    if (ILocalFileSystem* files = Binder::LocalFileSystem())
        files->SaveLocalMasterData(JsonUtils::Serialize(saved), OLD_VERSION_LIST_KEY);
    else
        engine::Log::Error("MasterDownloadSystem: no master cache to keep the version list in");
    m_masterVersionSum = 0;
    m_oldVersionDataList = std::move(list);
    for (const auto& entry : m_oldVersionDataList) m_masterVersionSum += entry.Version;

    // Taken out before Forget, which would clear it, and called after, so that a callback that
    // starts a new Download does not have its fresh state wiped.
    auto succeeded = std::move(m_succeededAction);
    Forget();
    if (succeeded) succeeded();
    if (IEventBus* bus = Binder::EventBus()) bus->MasterDataDownloadEnd();
}

void MasterDownloadSystem::Fail() {
    // The same order as in Complete: take the action, forget, then call.
    auto failed = std::move(m_failedAction);
    Forget();
    if (failed) failed();
}

void MasterDownloadSystem::Forget() {
    m_masterVersionResponse.reset();
    m_versionDataList.reset();
    m_succeededAction = nullptr;
    m_failedAction = nullptr;
}

} // namespace App
