/*
 * Fetches the manifest and single bundles over HTTP, saves the bundles as received and opens them
 * for asset lookups. The manifest must load first, because a bundle download checks its name
 * there; AssetBundleLoad on the same scene object then takes over the update. Downloads run as
 * routines stepped once a frame, which report through flags that others poll and, for bundles,
 * through callbacks. Lookups read the saved files synchronously and keep each opened bundle in a
 * class-wide cache until UnloadAllCachedBundles.
 */
#include "server/content/AssetManager.h"

#include "app/config/BuildSettings.h"
#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "app/context/ISceneSystem.h"
#include "app/storage/Encrypt.h"
#include "app/storage/File.h"
#include "app/storage/Global.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "foundation/formatting/CustomDebug.h"
#include "foundation/formatting/FormattedLog.h"
#include "foundation/formatting/StringConvert.h"
#include "platform/Files.h"
#include "platform/http/HttpTransfer.h"
#include "server/content/AssetBundleLoad.h"
#include "server/content/BundleFiles.h"
#include "ui/Binder.h"
#include "ui/ICommonButtonMessageMenu.h"
#include "ui/IConnectingViewSystem.h"
#include "ui/ISoundSystem.h"

namespace App {
namespace {

constexpr engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

} // namespace

// The first 32 characters of the bundle key, cut once on first use; s_Iv holds the rest. A key of
// 64 characters gives 32 and 32, and one shorter than 32 makes the substr in s_Iv throw.
const std::string& AssetManager::s_Key() {
    static const std::string key = BuildSettings::BundleScrambleKey().substr(0, 32);
    return key;
}

const std::string& AssetManager::s_Iv() {
    static const std::string iv = BuildSettings::BundleScrambleKey().substr(32);
    return iv;
}

void AssetManager::Awake() {
    mManifest = nullptr;
    mManifestLoadRetryCount = 0;
    mIsErrorBreak = mIsErrorRetry = mIsNetWorkError = mIsAllBundleChecked = mIsAllBundleLoaded = false;
    mDownloadSuccessBundles.clear();
    mDownloadSuccessSet.clear();
    // The buffer is reused for each bundle address, so room reserved once spares repeated growth.
    m_AssetPathBuilder.reserve(256);
    // The companion is added only when the scene object has none. Either way it needs the
    // reference back to this service for its download passes.
    auto* load = gameObject()->GetComponent<AssetBundleLoad>();
    if (!load) load = gameObject()->AddComponent<AssetBundleLoad>();
    load->mAssetManager = engine::Ref<AssetManager>(this);
}

void AssetManager::OnEnable() {
    if (IEventBus* bus = Binder::EventBus()) {
        m_startSubscription = bus->OnAssetBundleDownloadStart().Subscribe([this] { OnDownloadStart(); });
        m_endSubscription = bus->OnAssetBundleDownloadEnd().Subscribe([this] { OnDownloadEnd(); });
    }
}

void AssetManager::OnDisable() {
    // The handlers capture this, so they must leave the bus before the component goes away. The
    // bus itself may already be gone, and the ids are cleared in both cases.
    if (IEventBus* bus = Binder::EventBus()) {
        bus->OnAssetBundleDownloadStart().Unsubscribe(m_startSubscription);
        bus->OnAssetBundleDownloadEnd().Unsubscribe(m_endSubscription);
    }
    m_startSubscription = m_endSubscription = 0;
}

// ---- update: manifest ----

void AssetManager::ForceShowConnecting(bool show) {
    // The menu layer's locator does not hold the indicator yet; it is the one component of its kind.
    if (engine::Engine* engine = engine::Engine::Current())
        if (auto* indicator = engine->FindObjectOfType<AppPlayerView::IConnectingViewSystem>())
            indicator->ForceShowUI(show);
}

void AssetManager::LoadManifestToCall() {
    ForceShowConnecting(true);
    mIsNetWorkError = false;
    StartRoutine(LoadManifest());
}

engine::Routine AssetManager::LoadManifest() {
    mManifest = nullptr;
    // The changing time in the query keeps a cache on the way from answering with an older
    // manifest.
    const std::string url =
        Const::Global::GetAssetBundleUrl(Const::Global::ManifestFileUrl() +
                                         "?time=" + StringConvert::FromFloat(static_cast<float>(engine::Time::time())));
    engine::Log::Info(StringExtensions::Formats("AssetBundleServerUrl:{0}", url));
    std::unique_ptr<platform::HttpTransfer> www = platform::HttpTransfer::Get(url, {});
    float elapsed = 0;
    while (!www->IsDone()) {
        // The time waited is summed from frame times. A timeout ends the attempt at once with the
        // dialog, unlike the errors below, which are tried again first. mIsAllBundleChecked means
        // that the check is over, not that it succeeded, so a poller must read mIsNetWorkError
        // with it.
        if (elapsed > TIMEOUT_SECONDS) {
            OpenConnectionErrorModalMessage();
            mIsAllBundleChecked = true;
            mIsNetWorkError = true;
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }

    // A manifest bundle that does not open or lacks its manifest counts as a failed attempt.
    std::string error = www->Error();
    std::unique_ptr<AssetBundle> bundle;
    if (error.empty()) {
        const auto bytes = www->Bytes();
        bundle = AssetBundle::LoadFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                             std::string(MANIFEST_BUNDLE_NAME));
        // isReady() turns true here, before the list download has started.
        mManifest = bundle ? bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::ASSET_NAME) : nullptr;
        if (!mManifest) error = "the manifest bundle holds no readable manifest";
    }
    if (!error.empty()) {
        engine::Log::Error("load manifest error: " + error);
        www.reset();
        // With a limit of 3, the first and second failures (counts 1 and 2) each start a fresh
        // routine and end this one; the third opens the dialog.
        if (++mManifestLoadRetryCount < MANIFEST_LOAD_LIMIT) {
            StartRoutine(LoadManifest());
        } else {
            mIsAllBundleChecked = true;
            mIsNetWorkError = true;
            OpenConnectionErrorModalMessage();
        }
        co_return;
    }
    co_await engine::NextFrame{};
    // False leaves the loaded objects alone, because mManifest stays in use long after its bundle
    // is closed.
    bundle->Unload(false);
    mIsAllBundleChecked = true;
    mIsNetWorkError = false;
    www.reset();
    if (auto* load = gameObject()->GetComponent<AssetBundleLoad>()) load->StartListDownload();
}

void AssetManager::OpenConnectionErrorModalMessage() {
    if (auto* sound = Binder::SoundSystem())
        if (auto* se = sound->SeController()) se->PlaySe(AppPlayerView::ISoundResource::SE::No_15_Error, false);
    // Hidden before the menu lookup, so the indicator goes away even when no dialog can be shown.
    ForceShowConnecting(false);
    auto* menus = AppPlayerView::Binder::MenuSystem();
    if (!menus) {
        engine::Log::Error("AssetManager: no menu system to show the download-error dialog");
        return;
    }
    // The button's handler captures nothing, so it still works if this component is gone when the
    // player presses it.
    menus->TransitionToMenu<AppPlayerView::ICommonButtonMessageMenu>(
        AppPlayerView::ICommonButtonMessageMenu::MakeButtonMenuFormat(
            AppPlayerView::MenuSize::Minimum, "データダウンロードに失敗しました",
            "再度読み込み直します。\nこのエラーが続く場合、通信環境を確かめてアプリを再起動してお試しください。", {},
            [] {
                if (auto* scenes = Binder::SceneSystem()) scenes->LoadScene(Scene::Title, {});
            },
            AppPlayerView::TextAnchor::MiddleCenter));
}

// ---- update: one bundle ----

void AssetManager::ForgetDownloadSuccess(const std::string& bundleName) {
    // The set and the vector hold the same names. The set answers quickly, and the vector is
    // scanned only when the name was really recorded.
    if (mDownloadSuccessSet.erase(bundleName)) std::erase(mDownloadSuccessBundles, bundleName);
}

void AssetManager::LoadBundle(std::string_view bundleName, uint32_t crc, OnFinishLoadBundle callback) {
    const std::string name(bundleName);
    // An entry in this dictionary means that the bundle is being downloaded. A second request only
    // adds its callback and shares the first one's result, and the crc of the first call counts.
    if (auto it = m_AssetBundleOnFinishedProcessorDic.find(name); it != m_AssetBundleOnFinishedProcessorDic.end()) {
        if (callback) it->second.m_onFinishLoadBundleList.push_back(std::move(callback));
        return;
    }
    AssetBundleOnFinishedProcessor processor;
    if (callback) processor.m_onFinishLoadBundleList.push_back(std::move(callback));
    // Registered before the routine starts, since OnDownloadFinish would find no callbacks if the
    // routine ended first.
    m_AssetBundleOnFinishedProcessorDic.emplace(name, std::move(processor));
    StartRoutine(LoadBundleRoutine(name, crc));
}

// Every way out must call OnDownloadFinish once; otherwise the dictionary entry stays and later
// requests for the name wait forever. mIsErrorBreak marks failures that another try cannot cure,
// mIsErrorRetry those of transfer, checksum or saving. The name is taken by value because the
// routine outlives the caller's string.
engine::Routine AssetManager::LoadBundleRoutine(std::string name, uint32_t crc) {
    if (!mManifest) {
        engine::Log::Error("AssetManager: no manifest is loaded; cannot download " + name);
        OnDownloadFinish(name, false);
        co_return;
    }
    const std::string hash = mManifest->GetAssetBundleHash(name);
    // UNKNOWN_HASH begins with these zeros, so a name that the manifest lacks stops here, and the
    // log lists the names it does have.
    if (hash.starts_with("0000")) {
        std::string names = "Error!\n";
        for (const auto& known : mManifest->GetAllAssetBundles()) names += known + ",\n";
        engine::Log::Error(names);
        mIsErrorBreak = true;
        OnDownloadFinish(name, false);
        co_return;
    }
    // A name that cannot be a file of the persistent folder is never fetched.
    const auto path = BundleFiles::PathOf(name);
    if (!path) {
        mIsErrorBreak = true;
        OnDownloadFinish(name, false);
        co_return;
    }

    // All downloads share this buffer. That works because the address is built and used with no
    // co_await between, so no other routine can write into it. The crc in the query changes the
    // address whenever the content changes.
    m_AssetPathBuilder.clear();
    m_AssetPathBuilder += Const::Global::AssetBaseUrl();
    m_AssetPathBuilder += name;
    m_AssetPathBuilder += "?time=";
    m_AssetPathBuilder += std::to_string(crc);
    std::unique_ptr<platform::HttpTransfer> www =
        platform::HttpTransfer::Get(Const::Global::GetAssetBundleUrl(m_AssetPathBuilder), {});
    float elapsed = 0;
    while (true) {
        // Read once per pass and tested before the clock, so a transfer that finishes in the last
        // frame still counts as done.
        const bool done = www->IsDone();
        if (done && !www->Error().empty()) {
            mIsErrorRetry = true;
            engine::Log::Error("AssetBundle download error: " + www->Error() + " " + name);
            www.reset();
            OnDownloadFinish(name, false);
            co_return;
        }
        if (done) break;
        elapsed += engine::Time::deltaTime();
        if (elapsed > TIMEOUT_SECONDS) {
            engine::Log::Error("AssetBundle download timed out: " + name);
            mIsErrorRetry = true;
            www.reset();
            OnDownloadFinish(name, false);
            co_return;
        }
        co_await engine::NextFrame{};
    }

    const auto bytes = www->Bytes();
    // Computed over the bytes as received, before anything is written, so a damaged download never
    // replaces the saved file.
    const uint32_t got = GetCRC32(bytes);
    if (got != crc) {
        engine::Log::Error("AssetBundle CRC mismatch: " + name + " expected " + std::to_string(crc) + " got " +
                           std::to_string(got));
        mIsErrorRetry = true;
        www.reset();
        OnDownloadFinish(name, false);
        co_return;
    }

    // The new file replaces the old one only once it is whole (written aside, then renamed).
    FormattedLog::LogAssetBundles("{0}", path->string());
    co_await engine::NextFrame{};
    for (int attempt = 1;; ++attempt) {
        // Five saves are tried, a frame apart; the sixth pass only reports the failure.
        if (attempt > 5) {
            mIsErrorRetry = true;
            www.reset();
            OnDownloadFinish(name, false);
            co_return;
        }
        std::string why;
        if (platform::Files::WriteAtomic(*path, bytes, &why)) break;
        engine::Log::Error("AssetBundle: cannot save " + name + ": " + why);
        co_await engine::NextFrame{};
    }
    www.reset();
    if (mDownloadSuccessSet.insert(name).second) mDownloadSuccessBundles.push_back(name);
    OnDownloadFinish(name, true);
}

void AssetManager::OnDownloadFinish(const std::string& name, bool ok) {
    auto it = m_AssetBundleOnFinishedProcessorDic.find(name);
    if (it == m_AssetBundleOnFinishedProcessorDic.end()) return;
    // The callbacks are moved out and the entry erased before any of them runs. A callback may
    // then request the same bundle again, which starts a new download instead of changing the list
    // being walked.
    auto callbacks = std::move(it->second.m_onFinishLoadBundleList);
    m_AssetBundleOnFinishedProcessorDic.erase(it);
    for (auto& callback : callbacks) callback(ok);
}

void AssetManager::AsyncLoadBundle(std::string_view bundleName, OnFinishLoadBundle callback) {
    const std::string name = LowerName(bundleName);
    // Read on first use and kept until ForgetLocalCrcList or ClearAllLocalBundles drops it. A list
    // that cannot be read counts as empty, so every name is then unknown.
    if (!mLocalCRCList) mLocalCRCList = LocalCrcList::Load(BundleFiles::CrcListPath()).value_or(LocalCrcList::Map{});
    uint32_t crc = 0;
    if (const uint32_t* known = mLocalCRCList->TryGet(name)) {
        crc = *known;
    } else {
        CustomDebug::LogWarning(StringExtensions::Formats("存在しないアセットバンドルを読もうといてるぞ！ {0}", name),
                                kYellow);
    }
    // Zero stands for a bundle without a known checksum. The callback then runs before this call
    // returns, not in a later frame.
    if (crc == 0) {
        if (callback) callback(false);
        return;
    }
    LoadBundle(name, crc, std::move(callback));
}

void AssetManager::ClearAllLocalBundles() {
    const auto folder = BundleFiles::Folder();
    std::string why;
    auto files = platform::Files::ListFiles(folder, &why);
    if (!files) {
        engine::Log::Error("AssetManager: cannot list the downloaded files: " + why);
        return;
    }
    // The preference store lives in the same folder here (the account's identity among it).
    for (const auto& file : *files) {
        // Kept files are skipped by name, and a file that cannot be deleted is logged without
        // stopping the rest.
        if (BundleFiles::IsKeptOnClear(file)) continue;
        if (!platform::Files::Remove(folder / file, &why))
            engine::Log::Error("AssetManager: cannot delete " + file + ": " + why);
    }
    // The kept list describes files that are now deleted, so the next request must read it from
    // disk again.
    mLocalCRCList.reset();
}

uint32_t AssetManager::GetCRC32(std::span<const uint8_t> bytes) {
    mHash = std::make_unique<Vorlan::CRC32>();
    const auto b = mHash->ComputeHash(bytes);
    mHash.reset();
    // The digest comes with its highest byte first: 12 34 56 78 in hexadecimal becomes 0x12345678.
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

// ---- bundle cache and lookups ----

void AssetManager::Unscramble(std::span<uint8_t> bytes) { Qv::Encrypt::ObfuscationData(bytes, s_Key(), s_Iv()); }

std::optional<std::vector<uint8_t>> AssetManager::ReadFile(const std::filesystem::path& path, bool unscramble) {
    auto bytes = Qv::File::readFile(path);
    if (bytes && unscramble) Unscramble(*bytes);
    return bytes;
}

// Null when the name gives no valid path or the file is missing. The bytes are moved into the
// bundle, which avoids a second copy of a large file.
std::shared_ptr<AssetBundle> AssetManager::BundleLoadFromCacheSync(std::string_view lowerName) {
    const auto path = BundleFiles::PathOf(lowerName);
    if (!path) return nullptr;
    auto bytes = ReadFile(*path, true);
    if (!bytes) return nullptr;
    return AssetBundle::LoadFromMemory(std::move(*bytes), std::string(lowerName));
}

// The name is the cache key, so callers must pass it in lower case or the same bundle would be
// opened twice. The unloadAll of the call that opens the bundle is the one kept. The cache owns
// the bundle, and the pointer is valid until UnloadAllCachedBundles.
const AssetBundle* AssetManager::GetAssetBundleTemporary(std::string_view lowerName, bool unloadAll) {
    if (!mTemporaryAssetBundles)
        mTemporaryAssetBundles = std::make_unique<OrderedDict<std::string, AssetBundleTemporary>>();
    const std::string name(lowerName);
    if (auto* cached = mTemporaryAssetBundles->TryGet(name)) return cached->m_AssetBundle.get();
    auto bundle = BundleLoadFromCacheSync(name);
    // A failed open is not cached, so a bundle downloaded later is found by the next call.
    if (!bundle) return nullptr;
    const AssetBundle* raw = bundle.get();
    mTemporaryAssetBundles->add(name, AssetBundleTemporary{std::move(bundle), unloadAll});
    return raw;
}

std::vector<std::string> AssetManager::GetLoadedAssetBundleNameList() const {
    return mTemporaryAssetBundles ? mTemporaryAssetBundles->Keys : std::vector<std::string>{};
}

void AssetManager::UnloadAllCachedBundles() {
    if (!mTemporaryAssetBundles) return;
    // Each bundle is closed with the flag stored when it was opened, and only then is the cache
    // dropped.
    for (auto& entry : mTemporaryAssetBundles->Values) entry.m_AssetBundle->Unload(entry.m_IsUnloadAllLoadedObjects);
    mTemporaryAssetBundles.reset();
}

std::shared_ptr<TemplateAsset> AssetManager::GetTemplate(std::string_view path) {
    // A built-in template wins over one of the same path in a bundle.
    if (engine::Templates::Has(path)) return std::make_shared<TemplateAsset>(std::string(path));
    return GetAssetFromBundle<TemplateAsset>(path, true);
}

std::shared_ptr<TemplateAsset> AssetManager::GetTemplate(std::string_view bundleName, std::string_view assetName) {
    return GetTemplateFromBundle(bundleName, assetName);
}

std::shared_ptr<TemplateAsset> AssetManager::GetTemplateFromBundle(std::string_view bundleName,
                                                                   std::string_view assetName) {
    const std::string name = LowerName(bundleName);
    const AssetBundle* bundle = GetAssetBundleTemporary(name, true);
    FormattedLog::LogAssetBundles("RequestBundleName : {0} -> {1}", name,
                                  bundle ? bundle->name() : std::string("null"));
    return bundle ? bundle->LoadAsset<TemplateAsset>(assetName) : nullptr;
}

std::shared_ptr<TextAsset> AssetManager::GetTextAsset(std::string_view path) {
    // A built-in text wins too, but a resource that exists and yields no text falls through to the
    // bundles.
    if (engine::Resources::Exists(path))
        if (auto text = engine::Resources::LoadText(path)) return TextAsset::FromText(std::string(path), *text);
    return GetAssetFromBundle<TextAsset>(path, true);
}

void AssetManager::OpenScenesBundle() {
    // The last bundle is released before its file is opened again. When the file is missing,
    // SceneAsset() stays null.
    sceneAsset.reset();
    const auto path = BundleFiles::PathOf(SCENES_BUNDLE_NAME);
    if (path && platform::Files::IsFile(*path))
        sceneAsset = AssetBundle::LoadFromFile(*path, std::string(SCENES_BUNDLE_NAME));
}

} // namespace App
