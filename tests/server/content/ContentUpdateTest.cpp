/*
 * Runs whole content updates through the fixture and checks what was requested, stored, listed and
 * shown to the player. Tests publish bundles, set faults on chosen server files, let the update
 * run, and then compare the request log, the local CRCList, the stored files and the dialogs. The
 * local list is the client's record of what it has, so many tests end by matching it against the
 * files. Tests that need more than one update publish a further version in between and clear the
 * request log, because the counters and the manager's state carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "ContentTestSupport.h"
#include "server/content/AssetBundleLoad.h"
#include "support/LogCapture.h"

using namespace content_test;
using Fault = content::ContentServer::Fault;

namespace {

// Two bundles that an update downloads and one that it leaves for later: the "02_assetbundle" in
// the last name puts it among the on-demand ones.
std::vector<content::BundleSource> ThreeBundles(std::string greeting = "hello") {
    return {Bundle("scenes", "scene list"), Bundle("samples/greeting", greeting),
            Bundle("sprites/02_assetbundle_icons", "icons")};
}

size_t Count(const std::vector<std::string>& v, const std::string& s) { return std::count(v.begin(), v.end(), s); }

} // namespace

TEST_F(ContentFixture, FirstUpdateDownloadsEveryBundleButTheOnDemandOnes) {
    Publish(ThreeBundles());
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(manager->IsAllBundleChecked());
    EXPECT_TRUE(manager->IsLoadedAllAssets());
    EXPECT_FALSE(manager->IsNetWorkError());
    EXPECT_TRUE(manager->isReady());

    // One size dialog with the Part's text; the two bundles weigh a few hundred bytes.
    ASSERT_EQ(menus->dialogs.size(), 1u);
    EXPECT_EQ(menus->dialogs[0].title, "データダウンロード");
    EXPECT_EQ(menus->dialogs[0].size, AppPlayerView::MenuSize::S);
    EXPECT_EQ(menus->dialogs[0].message,
              "ゲームデータのダウンロードを行います\n【データサイズ：0.0MB】\n※Wi-Fiでの更新をおすすめします");

    // Each stored file holds the server's bytes (still scrambled); the on-demand bundle is not
    // fetched but the final list names it with the server's CRC.
    const auto folder = content.Folder(version);
    for (const char* name : {"scenes", "samples/greeting"})
        EXPECT_EQ(platform::Files::ReadAll(data / App::BundleFiles::FileNameOf(name)),
                  platform::Files::ReadAll(folder / name))
            << name;
    EXPECT_FALSE(platform::Files::IsFile(data / "sprites___02_assetbundle_icons"));
    auto list = LocalList();
    ASSERT_TRUE(list);
    // The keys follow the order of the server's list, with the on-demand bundle in its place
    // although it has no file.
    EXPECT_EQ(list->Keys, (std::vector<std::string>{"scenes", "samples/greeting", "sprites/02_assetbundle_icons"}));
    ExpectListedBundlesStored();
    EXPECT_TRUE(manager->SceneAsset());

    // Each bundle is asked for with its expected CRC in decimal; the manifest with the game time.
    for (const auto& r : server.Requests()) {
        if (r.file == "Android") {
            // The value depends on the clock, so only the parameter's name is checked.
            EXPECT_TRUE(r.query.starts_with("time=")) << r.query;
        } else if (r.file == "assetbundles.csv") {
            EXPECT_EQ(r.query, "");
        } else if (r.file == "samples/greeting") {
            // ExpectListedBundlesStored has matched this list entry to the stored file, so
            // request, list and file are now all tied to one CRC.
            EXPECT_EQ(r.query, "time=" + std::to_string(list->get("samples/greeting")));
        }
    }
    EXPECT_EQ(BundleRequests(), (std::vector<std::string>{"scenes", "samples/greeting"}));
}

TEST_F(ContentFixture, AnUpdateWithNothingChangedDownloadsNothingAndAsksNothing) {
    Publish(ThreeBundles());
    ASSERT_TRUE(RunUpdate());
    // The whole text is kept, so that a mere reordering of the list by the second update would be
    // noticed too.
    const auto listBefore = platform::Files::ReadText(data / "CRCList");
    server.ClearRequests();
    menus->dialogs.clear();
    ASSERT_TRUE(RunUpdate());
    // Counted over both updates: one with nothing to do still reports its end.
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(BundleRequests().empty());
    EXPECT_TRUE(menus->dialogs.empty());
    EXPECT_EQ(platform::Files::ReadText(data / "CRCList"), listBefore);
}

TEST_F(ContentFixture, OnlyChangedBundlesAreFetchedAndRemovedOnesAreDeleted) {
    // "scenes" and "a" will stay as they are, "b" will change and "gone" will be dropped from the
    // next version.
    Publish({Bundle("scenes", "s"), Bundle("a", "1"), Bundle("b", "2"), Bundle("gone", "3")});
    ASSERT_TRUE(RunUpdate());
    ASSERT_TRUE(platform::Files::IsFile(data / "gone"));
    // A file whose list entry matches the server counts as present even when it was deleted.
    ASSERT_TRUE(platform::Files::Remove(data / "a"));

    // "b" has a new CRC and "new/one" has no local entry, so these two make up the whole download.
    // "gone" is no longer on the server's list and loses both its file and its entry.
    PublishNext({Bundle("scenes", "s"), Bundle("a", "1"), Bundle("b", "2 changed"), Bundle("new/one", "4")});
    server.ClearRequests();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(BundleRequests(), (std::vector<std::string>{"b", "new/one"}));
    EXPECT_FALSE(platform::Files::IsFile(data / "gone"));
    EXPECT_FALSE(platform::Files::IsFile(data / "a"));
    EXPECT_TRUE(platform::Files::IsFile(data / "new___one"));
    EXPECT_EQ(LocalList()->Keys, (std::vector<std::string>{"scenes", "a", "b", "new/one"}));
}

TEST_F(ContentFixture, TheSizeDialogShowsTenMillionthsWithOneDecimalAndTheUpdateWaitsForOk) {
    // 25000000 / 10000000 = 2.5, printed with one decimal.
    EXPECT_EQ(App::AssetBundleLoad::SizeMessage(25000000.0f),
              "ゲームデータのダウンロードを行います\n【データサイズ：2.5MB】\n※Wi-Fiでの更新をおすすめします");
    Publish(ThreeBundles());
    menus->pressOk = false;
    // RunUpdate would not do here: it waits for an end that cannot come while the dialog is open.
    StartManager()->LoadManifestToCall();
    ASSERT_TRUE(RunUntil([&] { return !menus->dialogs.empty(); }));
    // One second of frames, in which not a single bundle may be requested.
    engine->StepFrames(30, 1.0 / 30);
    EXPECT_TRUE(BundleRequests().empty());
    EXPECT_FALSE(manager->IsLoadedAllAssets());
    // Presses OK by hand; the update goes on in the frames stepped below.
    menus->dialogs[0].ok();
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }));
    EXPECT_EQ(BundleRequests().size(), 2u);
}

TEST_F(ContentFixture, ManifestFailuresAreTriedThreeTimesAnAppRunThenTheErrorDialogReturnsToTitle) {
    Publish(ThreeBundles());
    // The first two requests fail and the third is answered, so the update still ends well, after
    // exactly three requests.
    server.SetFault("Android", Fault::Fail, 2);
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(server.CountRequests("Android"), 3u);

    // The count is kept for the app run: the third failure opens the dialog at once.
    server.SetFault("Android", Fault::Fail);
    server.ClearRequests();
    ASSERT_TRUE(RunUpdate());
    EXPECT_TRUE(manager->IsNetWorkError());
    // This flag is set after a failure as well, so it means that checking is over, not that it
    // succeeded. IsNetWorkError tells the two apart.
    EXPECT_TRUE(manager->IsAllBundleChecked());
    // The two failures of the first update still count, so one more reaches three and no second
    // request is made.
    EXPECT_EQ(server.CountRequests("Android"), 1u);
    // The first entry is the size dialog of the update that succeeded, the second is the error
    // dialog.
    ASSERT_EQ(menus->dialogs.size(), 2u);
    EXPECT_EQ(menus->dialogs[1].title, "データダウンロードに失敗しました");
    EXPECT_EQ(menus->dialogs[1].message,
              "再度読み込み直します。\nこのエラーが続く場合、通信環境を確かめてアプリを再起動してお試しください。");
    EXPECT_EQ(menus->dialogs[1].size, AppPlayerView::MenuSize::Minimum);
    EXPECT_EQ(scenes->loaded, (std::vector<App::Scene>{App::Scene::Title}));
}

TEST_F(ContentFixture, AManifestBundleThatHoldsNoManifestCountsAsAFailedAttempt) {
    Publish(ThreeBundles());
    // Replace the manifest with a bundle that opens but holds something else.
    std::string error;
    // A valid archive, so the download and the opening both succeed and only the search for the
    // manifest inside can fail.
    auto other = content::ContentBuilder::MakeArchive({{"Other.txt", Bytes("x")}}, &error);
    ASSERT_TRUE(other);
    // Overwrites the file in the published folder, from which the server answers the coming
    // requests.
    ASSERT_TRUE(platform::Files::WriteAtomic(content.Folder(version) / "Android", std::span<const uint8_t>(*other)));
    LogCapture log;
    ASSERT_TRUE(RunUpdate());
    EXPECT_TRUE(manager->IsNetWorkError());
    EXPECT_FALSE(manager->isReady());
    // Each download arrived intact, yet each counts towards the three attempts.
    EXPECT_EQ(server.CountRequests("Android"), 3u);
    EXPECT_TRUE(log.Contains("no readable manifest"));
}

// The manifest's 300 s count scaled frame time: a stalled server times out without any sleep,
// and stands still while the game is paused.
TEST_F(ContentFixture, AStalledManifestTimesOutAfterThreeHundredScaledSeconds) {
    Publish(ThreeBundles());
    server.SetFault("Android", Fault::Stall);
    StartManager()->LoadManifestToCall();
    // Waits until the server holds the request, so that the frames counted below are spent on the
    // stalled download.
    ASSERT_TRUE(RunUntil([&] { return server.StalledCount() == 1; }));
    engine->SetTimeScale(0);
    // 2000 frames of 0.3 s are 600 s, twice the limit, but a time scale of 0 adds nothing to the
    // count.
    engine->StepFrames(2000, 0.3);
    EXPECT_FALSE(manager->IsNetWorkError());
    engine->SetTimeScale(1);
    // 990 frames of 0.3 s are 297 s, just below the limit. The 20 frames after the check add 6 s
    // and pass it at 303 s.
    engine->StepFrames(990, 0.3);
    EXPECT_FALSE(manager->IsNetWorkError());
    engine->StepFrames(20, 0.3);
    // 303 s leave room for one timeout only, so a stalled manifest leads to the error without a
    // second wait.
    EXPECT_TRUE(manager->IsNetWorkError());
    ASSERT_EQ(menus->dialogs.size(), 1u);
    EXPECT_EQ(menus->dialogs[0].title, "データダウンロードに失敗しました");
    // Lets the server finish the request that it still holds.
    server.ReleaseStalls();
}

// The list is tried again until it arrives, but after a pause that grows to a few seconds, so
// a server that is down is not asked in a tight loop and frames keep running.
TEST_F(ContentFixture, AFailingListIsRetriedWithAGrowingPauseUntilItArrives) {
    Publish(ThreeBundles());
    // Without a count the fault stays until it is changed, here until the test sets Fault::None.
    server.SetFault("assetbundles.csv", Fault::Fail);
    StartManager()->LoadManifestToCall();
    ASSERT_TRUE(RunUntil([&] { return server.CountRequests("assetbundles.csv") >= 1; }));
    // 60 s of frames: pauses of 0.25, 0.5, 1, 2, then 4 s give about 18 tries, not thousands.
    ASSERT_TRUE(RunUntil([&] { return engine->Time().realtimeSinceStartup > 60; }, 0.1));
    const size_t tries = server.CountRequests("assetbundles.csv");
    // With ideal timing there are five tries by 3.75 s and one every 4 s after that, 14 more by 60
    // s, so 19. Whole frames of 0.1 s and the time for answers stretch the pauses, hence a range
    // and not an exact number.
    EXPECT_GE(tries, 12u);
    EXPECT_LE(tries, 20u);
    // The start event waits for a usable list, so listeners hear nothing of the failed tries.
    EXPECT_EQ(starts, 0);
    server.SetFault("assetbundles.csv", Fault::None);
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 0.1));
    ExpectListedBundlesStored();
}

TEST_F(ContentFixture, AMalformedListIsLoggedAndTreatedLikeAFailedDownload) {
    Publish(ThreeBundles());
    const auto listPath = content.Folder(version) / "assetbundles.csv";
    const auto good = *platform::Files::ReadText(listPath);
    // "zz" is no number and the second row lacks its size. Rows are joined by a comma, so the
    // fields are a, zz, 1, b and 1: five, which is no multiple of three.
    ASSERT_TRUE(platform::Files::WriteAtomic(listPath, std::string_view("a,zz,1,\nb,1")));
    LogCapture log;
    StartManager()->LoadManifestToCall();
    // A second request shows that the malformed text led back to the retry loop.
    ASSERT_TRUE(RunUntil([&] { return server.CountRequests("assetbundles.csv") >= 2; }, 0.1));
    EXPECT_TRUE(log.Contains("assetbundles.csv: it has 5 fields"));
    EXPECT_EQ(starts, 0);
    // An unusable server list must not leave a local one behind.
    EXPECT_FALSE(LocalList());
    ASSERT_TRUE(platform::Files::WriteAtomic(listPath, std::string_view(good)));
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 0.1));
}

// A corrupt, truncated or failed download is retried and never saved as it came.
TEST_F(ContentFixture, ABadBundleDownloadIsRetriedAndNeverSaved) {
    for (Fault fault : {Fault::Corrupt, Fault::Truncate, Fault::Fail}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // The version number in the text gives "a" a new CRC in each round; with equal contents it
        // would count as present and not be requested at all.
        PublishNext({Bundle("scenes", "s"), Bundle("a", "aaaa aaaa aaaa " + std::to_string(version))});
        server.ClearRequests();
        // Two spoilt answers, then a good one: this is why exactly three requests for "a" are
        // expected below.
        server.SetFault("a", fault, 2);
        ASSERT_TRUE(RunUpdate());
        // The counter runs on over the rounds, so the expected totals are 1 for Corrupt, 1 + 1 = 2
        // for Truncate and 1 + 2 = 3 for Fail.
        EXPECT_EQ(ends, 1 + (fault == Fault::Truncate) + 2 * (fault == Fault::Fail));
        EXPECT_EQ(Count(BundleRequests(), "a"), 3u);
        EXPECT_EQ(platform::Files::ReadAll(data / "a"), platform::Files::ReadAll(content.Folder(version) / "a"));
        ExpectListedBundlesStored();
    }
}

TEST_F(ContentFixture, FailuresLeftAfterSixRetryPassesShutTheUpdateDown) {
    // "z" stands after the failing bundle on purpose: it must still be fetched, so one failure
    // does not end the pass.
    Publish({Bundle("scenes", "s"), Bundle("a", "1"), Bundle("bad", "2"), Bundle("z", "3")});
    server.SetFault("bad", Fault::Corrupt);
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(shutdowns, 1);
    EXPECT_EQ(shutdownTitles, (std::vector<std::string>{"エラー"}));
    // A shutdown takes the place of the end event; listeners get one or the other.
    EXPECT_EQ(ends, 0);
    // One request in the first pass and one in each of the six retry passes.
    EXPECT_EQ(Count(BundleRequests(), "bad"), 7u);
    EXPECT_FALSE(platform::Files::IsFile(data / "bad"));
    // The list holds exactly what was verified and saved, so the next update fetches the rest.
    EXPECT_EQ(LocalList()->Keys, (std::vector<std::string>{"scenes", "a", "z"}));
    ExpectListedBundlesStored();
}

TEST_F(ContentFixture, TheFiftyFirstFailureOfTheFirstPassStopsTheUpdate) {
    // The two values lie on either side of the limit: 50 failures are still tolerated in the first
    // pass, the 51st is not.
    for (int failing : {50, 51}) {
        SCOPED_TRACE(failing);
        std::vector<content::BundleSource> bundles{Bundle("scenes", "s")};
        // Makes b100 to b152. The version in the contents makes the bundles of both rounds differ,
        // so none counts as present in the second.
        for (int i = 0; i < 53; ++i)
            bundles.push_back(
                Bundle("b" + std::to_string(100 + i), std::to_string(i) + " of " + std::to_string(version + 1)));
        PublishNext(bundles);
        server.ClearRequests();
        for (int i = 0; i < failing; ++i) server.SetFault("b" + std::to_string(100 + i), Fault::Fail);
        const int shutdownsBefore = shutdowns;
        ASSERT_TRUE(RunUpdate());
        // Both rounds end in a shutdown. The request counts below show whether it came after the
        // retry passes or in the first pass.
        EXPECT_EQ(shutdowns, shutdownsBefore + 1);
        const auto requests = BundleRequests();
        // 51 failures end the first pass at once; 50 go on to the retry passes.
        EXPECT_EQ(Count(requests, "b100"), failing == 51 ? 1u : 7u);
        // "b152" is the last bundle and has no fault. With 50 failures the pass reaches it once;
        // with 51 the failure of "b150" ends the pass before it.
        EXPECT_EQ(Count(requests, "b152"), failing == 51 ? 0u : 1u);
        server.ClearFaults();
    }
}

// Faults of the Part mended: a bundle the manifest does not know, and a success left over from
// an earlier update.
TEST_F(ContentFixture, ABundleTheManifestDoesNotKnowIsNotListedAsPresent) {
    Publish(ThreeBundles());
    const auto listPath = content.Folder(version) / "assetbundles.csv";
    // The separator comes first because the published list has none after its last row.
    ASSERT_TRUE(platform::Files::WriteAtomic(listPath, *platform::Files::ReadText(listPath) + ",\nstray,1234,10"));
    LogCapture log;
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(ends, 1);
    // The log names the bundles that the manifest does know, one to a line.
    EXPECT_TRUE(log.Contains("Error!\nscenes,\nsamples/greeting,\nsprites/02_assetbundle_icons,\n"));
    // Were it listed with its CRC, a later update would take it as present and not fetch it.
    EXPECT_FALSE(LocalList()->contains("stray"));
    ExpectListedBundlesStored();
    EXPECT_EQ(Count(BundleRequests(), "stray"), 0u);

    // Once the manifest knows it, the next update fetches it.
    PublishNext({Bundle("scenes", "scene list"), Bundle("samples/greeting", "hello"),
                 Bundle("sprites/02_assetbundle_icons", "icons"), Bundle("stray", "now known")});
    server.ClearRequests();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(BundleRequests(), (std::vector<std::string>{"stray"}));
    ExpectListedBundlesStored();
}

TEST_F(ContentFixture, ASuccessFromAnEarlierUpdateDoesNotStandForANewDownload) {
    Publish({Bundle("scenes", "s"), Bundle("a", "first")});
    ASSERT_TRUE(RunUpdate());
    PublishNext({Bundle("scenes", "s"), Bundle("a", "second")});
    // No count is given, so each attempt at the new contents fails, while the manager has already
    // fetched "a" successfully once.
    server.SetFault("a", Fault::Corrupt);
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(shutdowns, 1);
    // The entry of the first version is gone as well, so the next update will ask for "a" again.
    EXPECT_FALSE(LocalList()->contains("a"));
    ExpectListedBundlesStored();
}

// An update stopped in the middle leaves exactly the verified and saved bundles listed.
TEST_F(ContentFixture, AnInterruptedUpdateResumesWhereItStopped) {
    std::vector<content::BundleSource> bundles{Bundle("scenes", "s")};
    for (int i = 0; i < 6; ++i) bundles.push_back(Bundle("b" + std::to_string(i), std::to_string(i)));
    Publish(bundles);
    // Holds the update at "b3", with "b0" to "b2" already stored and "b4" and "b5" not yet
    // requested.
    server.SetFault("b3", Fault::Stall);
    StartManager()->LoadManifestToCall();
    ASSERT_TRUE(RunUntil([&] { return server.StalledCount() == 1; }));
    // Breaks the update off in the middle of a download, before it could end or shut down.
    engine::GameObject::DestroyImmediate(manager->gameObject()); // the app is closed
    // RunUpdate creates a manager only when this is null; the old pointer would lead to a
    // destroyed component.
    manager = nullptr;
    server.ClearFaults();
    EXPECT_EQ(LocalList()->Keys, (std::vector<std::string>{"scenes", "b0", "b1", "b2"}));
    ExpectListedBundlesStored();

    server.ClearRequests();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(BundleRequests(), (std::vector<std::string>{"b3", "b4", "b5"}));
    ExpectListedBundlesStored();
}

TEST_F(ContentFixture, BundleNamesThatWouldLeaveTheFolderAreRefused) {
    Publish(ThreeBundles());
    const auto listPath = content.Folder(version) / "assetbundles.csv";
    // One name steps to the parent folder, one is an absolute path, and the last is the client's
    // own list file.
    ASSERT_TRUE(platform::Files::WriteAtomic(
        listPath, *platform::Files::ReadText(listPath) + ",\n../escape,1,1,\n/etc/passwd,2,2,\nCRCList,3,3"));
    LogCapture log;
    ASSERT_TRUE(RunUpdate());
    // Refused names are passed over and the rest of the update still runs to its end.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log.Contains("refused the bundle name \"../escape\""));
    EXPECT_TRUE(log.Contains("refused the bundle name \"/etc/passwd\""));
    EXPECT_EQ(LocalList()->Keys,
              (std::vector<std::string>{"scenes", "samples/greeting", "sprites/02_assetbundle_icons"}));
    // This is where "../escape" would land if it were joined to the data folder.
    EXPECT_FALSE(platform::Files::IsFile(data.Path().parent_path() / "escape"));
}

TEST_F(ContentFixture, OnDemandBundlesComeThroughAsyncLoadBundleAndJoinARunningDownload) {
    Publish(ThreeBundles());
    ASSERT_TRUE(RunUpdate());
    server.ClearRequests();
    std::vector<bool> results;
    // Both calls are made before a frame runs, in two spellings of one name. The name is
    // lower-cased and the second call joins the first download, so one request serves two
    // callbacks.
    manager->AsyncLoadBundle("Sprites/02_AssetBundle_Icons", [&](bool ok) { results.push_back(ok); });
    manager->AsyncLoadBundle("sprites/02_assetbundle_icons", [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(BundleRequests(), (std::vector<std::string>{"sprites/02_assetbundle_icons"}));
    EXPECT_TRUE(platform::Files::IsFile(data / "sprites___02_assetbundle_icons"));

    LogCapture log;
    bool unknown = true;
    manager->AsyncLoadBundle("no/such", [&](bool ok) { unknown = ok; });
    // No frame has been stepped, so for an unlisted name the callback runs inside the call itself.
    // The variable starts as true, so a callback that never comes fails the test too.
    EXPECT_FALSE(unknown);
    EXPECT_TRUE(log.Contains("存在しないアセットバンドルを読もうといてるぞ！ no/such"));
}

TEST_F(ContentFixture, ClearAllLocalBundlesDeletesTheDownloadsButKeepsThePreferences) {
    Publish(ThreeBundles());
    ASSERT_TRUE(RunUpdate());
    ASSERT_TRUE(platform::Files::WriteAtomic(data / "preferences.dat", std::string_view("prefs")));
    std::filesystem::create_directories(data / "InterruptData");
    ASSERT_TRUE(platform::Files::WriteAtomic(data / "InterruptData" / "InterruptData", std::string_view("run")));
    manager->ClearAllLocalBundles();
    // CRCList has to go together with the bundles; if it stayed, the next update would take them
    // as present. The InterruptData folder is not among the listed files, so its contents are
    // checked separately.
    EXPECT_EQ(*platform::Files::ListFiles(data.Path()), (std::vector<std::string>{"preferences.dat"}));
    EXPECT_TRUE(platform::Files::IsFile(data / "InterruptData" / "InterruptData"));
    server.ClearRequests();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(BundleRequests().size(), 2u);
}

// Mended: the local list kept for on-demand downloads is read again after an update rewrote
// it, so a bundle is asked for with its new CRC.
TEST_F(ContentFixture, OnDemandDownloadsUseTheListOfTheLatestUpdate) {
    Publish(ThreeBundles());
    ASSERT_TRUE(RunUpdate());
    bool ok = false;
    manager->AsyncLoadBundle("sprites/02_assetbundle_icons", [&](bool r) { ok = r; });
    ASSERT_TRUE(RunUntil([&] { return ok; }));

    // Only the on-demand bundle changes. The update does not download it, but rewrites its CRC in
    // the local list.
    PublishNext({Bundle("scenes", "scene list"), Bundle("samples/greeting", "hello"),
                 Bundle("sprites/02_assetbundle_icons", "new icons")});
    ASSERT_TRUE(RunUpdate());
    server.ClearRequests();
    // An empty optional means that the callback has not come yet, which a plain bool could not
    // tell from a failure.
    std::optional<bool> result;
    manager->AsyncLoadBundle("sprites/02_assetbundle_icons", [&](bool r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    const auto requests = server.Requests();
    // The log is not filtered here: an on-demand download asks for neither the manifest nor the
    // server's list again.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, "time=" + std::to_string(LocalList()->get("sprites/02_assetbundle_icons")));
    EXPECT_EQ(platform::Files::ReadAll(data / "sprites___02_assetbundle_icons"),
              platform::Files::ReadAll(content.Folder(version) / "sprites/02_assetbundle_icons"));
}

// A bundle download counts its 300 s on scaled frame time too; a stalled one is retried.
TEST_F(ContentFixture, AStalledBundleTimesOutAndIsRetried) {
    Publish({Bundle("scenes", "s"), Bundle("slow", "bytes")});
    // Only the first request stalls, so the retry gets its answer.
    server.SetFault("slow", Fault::Stall, 1);
    StartManager()->LoadManifestToCall();
    ASSERT_TRUE(RunUntil([&] { return server.StalledCount() == 1; }));
    LogCapture log;
    // 990 frames of 0.3 s are 297 s, still below the limit, so no second request may have been
    // made.
    engine->StepFrames(990, 0.3);
    EXPECT_EQ(server.CountRequests("slow"), 1u);
    // With frames of 0.3 s, the seconds left until the timeout pass in about ten steps.
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 0.3));
    EXPECT_TRUE(log.Contains("AssetBundle download timed out: slow"));
    EXPECT_EQ(server.CountRequests("slow"), 2u);
    ExpectListedBundlesStored();
}
