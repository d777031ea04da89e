/*
 * Gives content tests a fixture that publishes bundles to the in-process server, runs a client
 * update against it and inspects both sides. Publish fills the current version; RunUpdate creates
 * the manager if there is none, starts the update and steps frames until an event or an error flag
 * reports that it stopped. The fakes bound in SetUp record dialogs and scene loads, while the real
 * event buses feed the counters that RunUpdate watches. The server is shared by the process, so
 * each test clears its faults and requests and takes a new version.
 */
#pragma once
// A client's content update against the process's local content server, driven frame by frame
// with the engine's manual clock, with the dialogs, scenes and event buses faked or real.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "app/context/Binder.h"
#include "app/context/EventBus.h"
#include "app/context/ISceneSystem.h"
#include "app/storage/GlobalData.h"
#include "content/LocalContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Files.h"
#include "platform/StoragePaths.h"
#include "server/Binder.h"
#include "server/EventBus.h"
#include "server/content/AssetManager.h"
#include "server/content/BundleFiles.h"
#include "server/content/CRC32.h"
#include "server/content/LocalCrcList.h"
#include "support/TempDir.h"
#include "ui/Binder.h"
#include "ui/ICommonButtonMessageMenu.h"

namespace content_test {

// What a dialog was asked to show, with its OK action kept so that a test can press it later.
struct Dialog {
    std::type_index menu;
    AppPlayerView::MenuSize size;
    std::string title;
    std::string message;
    AppPlayerView::TextAnchor anchor;
    std::function<void()> ok;
};

// The menu stack: records each dialog and presses its OK at once unless told to wait.
class FakeMenus final : public AppPlayerView::IMenuSystem {
public:
    std::vector<Dialog> dialogs;
    // Set this to false before an update starts to hold it at its dialog, then call ok on the
    // recorded entry to let it go on.
    bool pressOk = true;
    AppPlayerView::Menu* TransitionToMenu(std::type_index menu, std::any parameter) override {
        Record(menu, parameter);
        return nullptr;
    }

private:
    // Kept apart from TransitionToMenu because ASSERT_NE returns without a value, which only a
    // void function allows.
    void Record(std::type_index menu, std::any& parameter) {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // unexpected dialog becomes a readable test failure.
        auto* f = std::any_cast<AppPlayerView::ICommonButtonMessageMenu::CommonButtonMessageMenuFormat>(&parameter);
        ASSERT_NE(f, nullptr) << "an unexpected dialog parameter";
        // Recorded before OK is pressed, because the action may open a further dialog and the
        // order would be reversed. The action is then called through the parameter, not the stored
        // entry, which a growing vector could move.
        dialogs.push_back({menu, f->menuSize, f->title, f->message, f->msgTextAnchor, f->okAction});
        if (pressOk && f->okAction) f->okAction();
    }
};

// Scene changes are noted and not carried out, so a test can compare the list of requested scenes.
class FakeScenes final : public App::ISceneSystem {
public:
    std::vector<App::Scene> loaded;
    void LoadScene(App::Scene scene, std::any) override { loaded.push_back(scene); }
};

inline std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

inline content::BundleSource Bundle(std::string name, std::string text) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is used:
    // "scenes" gives "scenes.txt", "samples/greeting" gives "greeting.txt". It has to be worked
    // out before the name is moved below.
    std::string asset = name.substr(name.rfind('/') + 1) + ".txt";
    return {std::move(name), {{std::move(asset), Bytes(text)}}};
}

class ContentFixture : public ::testing::Test {
protected:
    // A reference to the process-wide instance: its published versions and request log outlive a
    // single test.
    content::LocalContent& content = content::LocalContent::Shared();
    content::ContentServer& server = content.Server();
    TempDir data;
    // Held by pointer so that TearDown can destroy the engine at a chosen moment, ahead of the
    // other members.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<App::EventBus> bus = std::make_shared<App::EventBus>();
    std::shared_ptr<Api::EventBus> apiBus = std::make_shared<Api::EventBus>();
    std::shared_ptr<FakeMenus> menus = std::make_shared<FakeMenus>();
    std::shared_ptr<FakeScenes> scenes = std::make_shared<FakeScenes>();
    App::AssetManager* manager = nullptr;
    // The version that Publish writes to. GlobalData must hold the same number, or the client
    // would ask for other content.
    int version = 0;
    int starts = 0, ends = 0, shutdowns = 0;
    std::vector<std::string> shutdownTitles;

    void SetUp() override {
        platform::StoragePaths::SetPersistentDataPath(data.Path());
        App::Binder::SetEventBus(bus);
        App::Binder::SetSceneSystem(scenes);
        Api::Binder::SetEventBus(apiBus);
        AppPlayerView::Binder::SetMenuSystem(menus);
        // The handlers capture the fixture, so the buses must not fire after it is gone; TearDown
        // unbinds them.
        bus->OnAssetBundleDownloadStart().Subscribe([this] { ++starts; });
        bus->OnAssetBundleDownloadEnd().Subscribe([this] { ++ends; });
        apiBus->OnConnectShutDownError().Subscribe(
            [this](int32_t code, const std::string& message, const std::string& title) {
                ++shutdowns;
                // Checked inside the handler, so this holds for each shutdown in each test. The
                // title alone is kept for the test to compare.
                EXPECT_EQ(code, -3);
                EXPECT_EQ(message, "");
                shutdownTitles.push_back(title);
            });
        server.ClearFaults();
        server.ClearRequests();
        App::AssetManager::UnloadAllCachedBundles();
        version = content.NextVersion();
        GlobalData::Get().AssetbundleVersion = version;
    }

    void TearDown() override {
        server.ClearFaults();
        // The engine goes first, while the buses, menus and storage path that its objects may use
        // are still in place.
        engine.reset();
        App::AssetManager::UnloadAllCachedBundles();
        App::Binder::ClearAll();
        Api::Binder::ClearAll();
        AppPlayerView::Binder::ClearAll();
        platform::StoragePaths::SetPersistentDataPath({});
    }

    void Publish(const std::vector<content::BundleSource>& bundles) {
        std::string error;
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(content.Publish(version, bundles, &error)) << error;
    }
    // The next content version, which later updates ask for.
    void PublishNext(const std::vector<content::BundleSource>& bundles) {
        version = content.NextVersion();
        GlobalData::Get().AssetbundleVersion = version;
        Publish(bundles);
    }

    App::AssetManager* StartManager() {
        auto* go = engine::GameObject::Create("AssetManager");
        manager = go->AddComponent<App::AssetManager>();
        return manager;
    }

    // Steps frames of the given real time (the manual clock) until the test holds, for at most
    // a few seconds of wall time spent waiting on the loopback server.
    bool RunUntil(const std::function<bool()>& done, double frameSeconds = 1.0 / 30, double wallLimit = 20) {
        // Two clocks are at work: frameSeconds is the time the game sees per step, wallLimit is
        // real time. Frames of 0.3 s therefore pass minutes of game time in moments, and a hang
        // still ends, with false.
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(wallLimit)) return false;
            engine->Step(frameSeconds);
            // The server answers in real time, so each step leaves it a moment to do so.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }

    // A whole update: until it ends (then the final list rewrite), shuts down or fails its manifest.
    bool RunUpdate() {
        // A later call reuses the same component together with what it remembers; a test that
        // wants a fresh client has to reset the pointer.
        if (!manager) StartManager();
        // The counters run on over the whole test. Comparing with their values from before the
        // start keeps an earlier update from ending this one at once.
        const int endsBefore = ends, shutdownsBefore = shutdowns;
        manager->LoadManifestToCall();
        const bool finished =
            RunUntil([&] { return ends > endsBefore || shutdowns > shutdownsBefore || manager->IsNetWorkError(); });
        // Six frames of 1/30 s make 0.2 s, enough to pass the rewrite; without them a test could
        // read the list too early.
        if (finished && ends > endsBefore) engine->StepFrames(6, 1.0 / 30); // the list is rewritten 0.1 s later
        // True means that the update stopped, not that it succeeded: a shutdown or a manifest
        // error gives true as well, so tests check the counters and flags.
        return finished;
    }

    // Reads the file anew on each call, so it shows what is on disk and not what the manager
    // remembers.
    std::optional<App::LocalCrcList::Map> LocalList() const { return App::LocalCrcList::Load(data / "CRCList"); }

    std::vector<std::string> BundleRequests() const {
        std::vector<std::string> out;
        for (const auto& r : server.Requests())
            if (r.file != "Android" && r.file != "assetbundles.csv") out.push_back(r.file);
        return out;
    }

    // Every listed bundle that the update stores is on disk exactly as the server has it.
    void ExpectListedBundlesStored() {
        auto list = LocalList();
        ASSERT_TRUE(list);
        for (const auto& [name, crc] : *list) {
            // On-demand bundles are listed without having been fetched, so a file need not exist
            // for them.
            if (name.find("02_assetbundle") != std::string::npos) continue;
            auto stored = platform::Files::ReadAll(data / App::BundleFiles::FileNameOf(name));
            ASSERT_TRUE(stored) << name << " is listed but not stored";
            EXPECT_EQ(Vorlan::CRC32::Compute(*stored), crc) << name;
        }
    }
};

} // namespace content_test
