#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/context/MulticastEvent.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "foundation/collections/OrderedDict.h"
#include "server/content/AssetBundleManifest.h"
#include "server/content/CRC32.h"
#include "server/content/IAssetManager.h"
#include "server/content/LocalCrcList.h"

namespace App {

class AssetBundleLoad;

// The asset service: downloads what changed on the content server (with its companion
// AssetBundleLoad on the same scene object), keeps every bundle in the persistent data folder
// as downloaded (scrambled), records what it holds in "CRCList", and serves assets from the
// built-in resources or from the bundles, which are unscrambled in memory when first opened and
// then kept open for the app run.
class AssetManager final : public engine::Component, public IAssetManager {
public:
    static constexpr int MANIFEST_LOAD_LIMIT = 3;
    static constexpr float TIMEOUT_SECONDS = 300.0f;
    // The bundle opened straight from its file at the end of every update.
    static constexpr std::string_view SCENES_BUNDLE_NAME = "scenes";
    // The manifest bundle below the content address.
    static constexpr std::string_view MANIFEST_BUNDLE_NAME = "Android";

    struct AssetBundleTemporary {
        std::shared_ptr<AssetBundle> m_AssetBundle;
        bool m_IsUnloadAllLoadedObjects = false;
    };
    struct AssetBundleOnFinishedProcessor {
        std::vector<OnFinishLoadBundle> m_onFinishLoadBundleList;
    };

    static inline AssetManager* instance = nullptr; // kept for the debug tools; never set

    bool isReady() const override { return mManifest != nullptr; }
    bool IsErrorBreak() const override { return mIsErrorBreak; }
    bool IsErrorRetry() const override { return mIsErrorRetry; }
    bool IsNetWorkError() const override { return mIsNetWorkError; }
    bool IsAllBundleChecked() const override { return mIsAllBundleChecked; }
    bool IsLoadedAllAssets() const override { return mIsAllBundleLoaded; }
    void LoadManifestToCall() override;

    std::shared_ptr<TemplateAsset> GetTemplate(std::string_view path) override;
    std::shared_ptr<TemplateAsset> GetTemplate(std::string_view bundleName, std::string_view assetName) override;
    std::shared_ptr<TextAsset> GetTextAsset(std::string_view path) override;
    std::vector<std::string> GetLoadedAssetBundleNameList() const override;
    void AsyncLoadBundle(std::string_view bundleName, OnFinishLoadBundle callback) override;
    void ClearAllLocalBundles() override;

    // The ordinary CRC-32 number of the bytes.
    uint32_t GetCRC32(std::span<const uint8_t> bytes);
    // The file's bytes, unscrambled in place when asked; none when the file does not exist.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path, bool unscramble);
    // Scrambling and unscrambling: the XOR with the 64-character bundle key (s_Key + s_Iv).
    static void Unscramble(std::span<uint8_t> bytes);
    static const std::string& s_Key();
    static const std::string& s_Iv();

    // Downloads one bundle and, when its CRC-32 matches, saves it (AssetBundleLoad's passes).
    void LoadBundle(std::string_view bundleName, uint32_t crc, OnFinishLoadBundle callback);
    // The bundles downloaded and saved in this app run.
    bool IsDownloadSucceeded(const std::string& bundleName) const { return mDownloadSuccessSet.count(bundleName) != 0; }
    void ForgetDownloadSuccess(const std::string& bundleName);
    // Clears the outcome flags of the last failed download.
    void ClearErrorFlags() { mIsErrorBreak = mIsErrorRetry = false; }
    // Drops the kept local list, so the next on-demand download reads the rewritten one.
    void ForgetLocalCrcList() { mLocalCRCList.reset(); }
    // Opens the "scenes" bundle from its file (it is stored unscrambled) in place of the last.
    void OpenScenesBundle();
    const std::shared_ptr<AssetBundle>& SceneAsset() const { return sceneAsset; }
    // Opens the download-error dialog, whose OK returns to the title.
    void OpenConnectionErrorModalMessage();
    // Forces the connecting indicator on or off, when there is one.
    static void ForceShowConnecting(bool show);

    // Closes every open bundle (the cache is class-wide; an app restart and tests begin anew).
    static void UnloadAllCachedBundles();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const AssetBundle* GetAssetBundleTemporary(std::string_view lowerName, bool unloadAll) override;

private:
    engine::Routine LoadManifest();
    engine::Routine LoadBundleRoutine(std::string name, uint32_t crc);
    void OnDownloadFinish(const std::string& name, bool ok);
    std::shared_ptr<AssetBundle> BundleLoadFromCacheSync(std::string_view lowerName);
    std::shared_ptr<TemplateAsset> GetTemplateFromBundle(std::string_view bundleName, std::string_view assetName);
    void OnDownloadStart() { mIsAllBundleLoaded = false; }
    void OnDownloadEnd() { mIsAllBundleLoaded = true; }

    bool mIsErrorBreak = false;
    bool mIsErrorRetry = false;
    bool mIsNetWorkError = false;
    bool mIsAllBundleChecked = false;
    bool mIsAllBundleLoaded = false;
    int mManifestLoadRetryCount = 0;
    std::unique_ptr<Vorlan::CRC32> mHash;
    std::shared_ptr<AssetBundleManifest> mManifest;
    static inline std::unique_ptr<OrderedDict<std::string, AssetBundleTemporary>> mTemporaryAssetBundles;
    std::vector<std::string> mDownloadSuccessBundles;
    std::unordered_set<std::string> mDownloadSuccessSet;
    std::shared_ptr<AssetBundle> sceneAsset;
    std::map<std::string, AssetBundleOnFinishedProcessor, std::less<>> m_AssetBundleOnFinishedProcessorDic;
    std::string m_AssetPathBuilder;
    std::optional<LocalCrcList::Map> mLocalCRCList;

    MulticastEvent<>::Id m_startSubscription = 0;
    MulticastEvent<>::Id m_endSubscription = 0;
};

} // namespace App
