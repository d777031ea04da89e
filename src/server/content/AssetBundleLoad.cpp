/*
 * Brings the local bundles in line with the server's list, as a chain of coroutines spread over
 * frames. The list download repeats until a list parses; AssetBundlesCheck then compares it with
 * the local CRC list, has the player confirm, downloads the bundles one after another and writes
 * the new CRC list. LoadRoutine reports failures through mRetryList, and LoadingDataRoutine
 * reports giving up through mbError. The CRC list on disk follows the downloads as they succeed,
 * so an interrupted run can go on with what is missing.
 */
#include "server/content/AssetBundleLoad.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <unordered_set>

#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "app/storage/Global.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/formatting/NumberFormat.h"
#include "platform/Files.h"
#include "platform/http/HttpTransfer.h"
#include "server/Binder.h"
#include "server/api/connector/eErrorCode.h"
#include "server/content/AssetManager.h"
#include "server/content/BundleFiles.h"
#include "server/content/LocalCrcList.h"
#include "ui/Binder.h"
#include "ui/ICommonButtonMessageMenu.h"
#include "ui/IWaitingBoard.h"

namespace App {
namespace {

using Clock = std::chrono::steady_clock;

// Deleting many outdated files gives the frame back once a second.
struct TimeSlice {
    Clock::time_point last = Clock::now();
    // Counts from construction or from the last true answer, on a clock that never goes back.
    bool Due() {
        const auto now = Clock::now();
        if (now - last < std::chrono::seconds(1)) return false;
        last = now;
        return true;
    }
};

// A name without a path and a file that is not there are passed over silently. A failed delete is
// only logged, and the caller carries on.
void DeleteBundleFile(const std::string& name) {
    const auto path = BundleFiles::PathOf(name);
    if (!path || !platform::Files::IsFile(*path)) return;
    std::string why;
    if (!platform::Files::Remove(*path, &why))
        engine::Log::Error("AssetBundleLoad: cannot delete " + name + ": " + why);
}

} // namespace

void AssetBundleLoad::StartListDownload() { StartRoutine(AssetBundleListDownload()); }

std::string AssetBundleLoad::SizeMessage(float totalSize) {
    // One decimal place: 25000000 / 10000000 = 2.5 is shown as "2.5MB". If formatting fails, "0.0"
    // stands in.
    const std::string size = NumberFormat::Format(totalSize / 10000000.0f, "F1").value_or("0.0");
    return "ゲームデータのダウンロードを行います\n【データサイズ：" + size + "MB】\n※Wi-Fiでの更新をおすすめします";
}

engine::Routine AssetBundleLoad::AssetBundleListDownload() {
    // The delay doubles after each failure up to the maximum. The number of tries has no limit;
    // only a list that parses ends the loop.
    double delay = LIST_RETRY_FIRST_DELAY;
    while (true) {
        auto www = platform::HttpTransfer::Get(
            Const::Global::GetAssetBundleUrl(Const::Global::AssetBaseUrl() + std::string(LIST_FILE_NAME)), {});
        float elapsed = 0;
        // The timeout is summed from frame times, so it is judged once a frame. A transfer still
        // running past it is dropped by the reset below and started anew.
        while (!www->IsDone() && elapsed <= AssetManager::TIMEOUT_SECONDS) {
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        std::string why;
        if (!www->IsDone()) {
            why = "no answer in " + std::to_string(static_cast<int>(AssetManager::TIMEOUT_SECONDS)) + " s";
        } else if (!www->Error().empty()) {
            why = www->Error();
        } else {
            std::string cleaned = AssetBundleList::Clean(www->Text());
            if (auto list = AssetBundleList::Parse(cleaned)) {
                // The parsed entries own copies of their names, so the cleaned text can be moved
                // away here.
                csvString = std::move(cleaned);
                www.reset();
                co_await AssetBundlesCheck(std::move(*list));
                co_return;
            }
            why = "the list does not parse";
        }
        www.reset();
        engine::Log::Warning("assetbundles.csv: download failed (" + why + "); trying again in " +
                             std::to_string(delay) + " s");
        co_await engine::WaitRealSeconds{delay};
        delay = std::min(delay * 2, LIST_RETRY_MAX_DELAY);
    }
}

engine::Routine AssetBundleLoad::AssetBundlesCheck(AssetBundleList list) {
    mbError = false;
    if (IEventBus* bus = Binder::EventBus()) bus->AssetBundleDownloadStart();

    CrcMap serverMap;
    OrderedDict<std::string, float> sizeMap;
    for (const auto& entry : list.Entries()) {
        // A refused name enters neither map, so no later step downloads it or writes it to the CRC
        // list. The other entries go on.
        if (const std::string why = BundleFiles::RefusalOf(entry.Name); !why.empty()) {
            engine::Log::Error("assetbundles.csv: refused the bundle name \"" + entry.Name + "\": " + why);
            continue;
        }
        serverMap.add(entry.Name, entry.Crc);
        sizeMap.add(entry.Name, entry.Size);
    }

    // The awaited routine fills this by reference across its suspensions, which works because both
    // objects live in this coroutine's frame until it ends.
    std::vector<std::string> downloadList;
    co_await GetDownloadUrlsAsync(serverMap, downloadList);
    const std::unordered_set<std::string> toDownload(downloadList.begin(), downloadList.end());

    std::vector<std::pair<std::string, uint32_t>> upToDate;
    CrcMap downloadMap;
    float totalSize = 0;
    for (const auto& [name, crc] : serverMap) {
        // Names fall into three groups: current ones, outdated ones to download now, and outdated
        // ones with ON_DEMAND_MARK, which are neither counted in the size nor downloaded here.
        if (!toDownload.count(name)) {
            upToDate.emplace_back(name, crc);
        } else if (name.find(ON_DEMAND_MARK) == std::string::npos) {
            downloadMap.add(name, crc);
            totalSize += sizeMap.get(name);
        }
    }

    if (!downloadMap.empty()) {
        // Saved before the first download, so the list names only current bundles, and LoadRoutine
        // appends each new one as it arrives. If the run stops halfway, the next one finds the
        // remaining names missing and fetches them.
        LocalCrcList::Save(BundleFiles::CrcListPath(), upToDate);
        mbError = false;
        co_await LoadingDataRoutine(downloadMap, totalSize);
    }
    // A bundle that was to be downloaded and was not saved (the manifest does not know it) is
    // left out of the final list, so the next update asks for it again.
    std::unordered_set<std::string> notSaved;
    if (auto* manager = mAssetManager.Get())
        for (const auto& name : downloadMap.Keys)
            if (!manager->IsDownloadSucceeded(name)) notSaved.insert(name);
    downloadMap.clear();
    // After a failure the end event is not raised and the final save is skipped; the list on disk
    // keeps the current bundles and those appended so far.
    if (mbError) co_return;

    // Loaded assets are held by their users only, so there is nothing unreferenced to unload.
    if (IEventBus* bus = Binder::EventBus()) bus->AssetBundleDownloadEnd();
    co_await engine::WaitSeconds{0.1};
    std::vector<std::pair<std::string, uint32_t>> all;
    all.reserve(serverMap.size());
    // serverMap also holds the on-demand names, so they are written with the server's CRC although
    // nothing was downloaded for them here.
    for (const auto& [name, crc] : serverMap)
        if (!notSaved.count(name)) all.emplace_back(name, crc);
    LocalCrcList::Save(BundleFiles::CrcListPath(), all);
    if (auto* manager = mAssetManager.Get()) {
        // Comes after the save, so the file is complete before the manager forgets its list and
        // opens the scenes bundle.
        manager->ForgetLocalCrcList();
        manager->OpenScenesBundle();
    }
}

engine::Routine AssetBundleLoad::GetDownloadUrlsAsync(const CrcMap& serverMap, std::vector<std::string>& downloadList) {
    TimeSlice slice;
    const auto local = LocalCrcList::Load(BundleFiles::CrcListPath());
    std::vector<std::string> toCheck;
    toCheck.reserve(serverMap.size());
    if (local) {
        // Only CRCs are compared; the files themselves are not looked at. With server a=1, b=2 and
        // local a=1, b=9, c=3, a is left alone, b is checked in for download, and c is deleted
        // below.
        for (const auto& [name, crc] : serverMap) {
            const uint32_t* held = local->TryGet(name);
            if (!held || *held != crc) toCheck.push_back(name);
        }
        for (const auto& name : local->Keys) {
            if (serverMap.contains(name)) continue;
            DeleteBundleFile(name);
            if (slice.Due()) co_await engine::NextFrame{};
        }
    } else {
        // Without a local list nothing is known to be current, so every server bundle counts as
        // outdated.
        toCheck = serverMap.Keys;
    }
    for (const auto& name : toCheck) {
        // The name is queued whether or not its old file existed or could be deleted.
        downloadList.push_back(name);
        DeleteBundleFile(name);
        if (slice.Due()) co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

engine::Routine AssetBundleLoad::LoadingDataRoutine(const CrcMap& downloadMap, float totalSize) {
    AssetManager::ForceShowConnecting(false);
    if (auto* menus = AppPlayerView::Binder::MenuSystem()) {
        // Shared between the button's callback and the wait condition, so the flag stays valid
        // whichever of them ends first.
        auto accepted = std::make_shared<bool>(false);
        menus->TransitionToMenu<AppPlayerView::ICommonButtonMessageMenu>(
            AppPlayerView::ICommonButtonMessageMenu::MakeButtonMenuFormat(
                AppPlayerView::MenuSize::S, "データダウンロード", SizeMessage(totalSize), {},
                [accepted] { *accepted = true; }, AppPlayerView::TextAnchor::MiddleCenter));
        // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
        engine::WaitUntil untilAccepted{[accepted] { return *accepted; }};
        if (!*accepted) co_await untilAccepted;
    } else {
        engine::Log::Warning("AssetBundleLoad: no menu system to ask before downloading; downloading at once");
    }

    // Held as a Component reference and tested on every update, because the board may be gone
    // after a suspension. Without a board the downloads run with no progress shown.
    engine::Ref<engine::Component> board(dynamic_cast<engine::Component*>(AppPlayerView::IWaitingBoard::Find()));
    auto showProgress = [&board](int count, int maximum) {
        if (auto* c = board.Get()) dynamic_cast<AppPlayerView::IWaitingBoard*>(c)->UpdateProgressSlider(count, maximum);
    };
    int count = 0;
    const int maximum = static_cast<int>(downloadMap.size());
    showProgress(count, maximum);

    for (const auto& [name, crc] : downloadMap) {
        co_await LoadRoutine(name, crc);
        showProgress(++count, maximum);
        // Counts the names that failed so far in the first pass. More than RETRY_CNT_MAX of them
        // end the run without trying the rest.
        if (static_cast<int>(mRetryList.size()) > RETRY_CNT_MAX) {
            RaiseShutDownError();
            mbError = true;
            co_return;
        }
    }

    for (int counter = 0;; ++counter) {
        if (mRetryList.empty()) co_return;
        // Copied out before the list is cleared, because LoadRoutine adds the names that fail
        // again to that same list.
        std::vector<std::pair<std::string, uint32_t>> retry;
        for (const auto& name : mRetryList) retry.emplace_back(name, downloadMap.get(name));
        mRetryList.clear();
        // Counters 0 to 5 give six retry rounds, so with the first pass a bundle gets up to seven
        // attempts. At counter 6 an empty list has already returned as success, and names still
        // left raise the error.
        if (counter > 5) {
            RaiseShutDownError();
            mbError = true;
            co_return;
        }
        engine::Log::Info("==== Retry!! ====");
        for (const auto& [name, crc] : retry) co_await LoadRoutine(name, crc);
    }
}

// Downloads one bundle and polls the manager once a frame until it succeeds or fails. Only a retry
// error puts the name in mRetryList; after a break error it is in no list, and AssetBundlesCheck
// leaves it out of the final save. The name is taken by value, so the coroutine keeps its own copy
// while suspended.
engine::Routine AssetBundleLoad::LoadRoutine(std::string name, uint32_t crc) {
    auto ready = [this] {
        auto* manager = mAssetManager.Get();
        return manager && manager->isReady();
    };
    engine::WaitUntil untilReady{ready};
    if (!ready()) co_await untilReady;
    AssetManager* manager = mAssetManager.Get();
    // The flags belong to the manager and not to a name, so one left by the previous bundle would
    // end this download at once. The polling below likewise relies on bundles being loaded one at
    // a time.
    manager->ClearErrorFlags();
    // A success of an earlier download of this name must not stand for this one.
    manager->ForgetDownloadSuccess(name);
    manager->LoadBundle(name, crc, {});
    while (true) {
        // Fetched again each frame, since the manager can go away while this routine is suspended.
        manager = mAssetManager.Get();
        if (!manager) co_return;
        if (manager->IsDownloadSucceeded(name)) {
            // Recorded at once and not at the end of the run, so that a later interruption does
            // not cost this bundle.
            LocalCrcList::Append(BundleFiles::CrcListPath(), name, crc);
            co_return;
        }
        if (manager->IsErrorBreak()) co_return;
        if (manager->IsErrorRetry()) {
            mRetryList.push_back(name);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// The failure goes to the server-event bus, not to the application bus that carries the download's
// start and end events. Callers set mbError themselves.
void AssetBundleLoad::RaiseShutDownError() {
    if (auto* bus = Api::Binder::EventBus())
        bus->ConnectShutDownError(static_cast<int32_t>(Api::eErrorCode::RETRY_MAX), "", "エラー");
    else
        engine::Log::Error("AssetBundleLoad: the downloads failed and there is no server-event bus to report it");
}

} // namespace App
