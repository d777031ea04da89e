#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/content/AssetBundle.h"
#include "server/content/TemplateAsset.h"
#include "server/content/TextAsset.h"

namespace App {

// The asset service (App::Binder::AssetManager): the content update, and assets by resource
// path or bundle name. Bundle names are looked up in lower case; an asset of a bundle is named by
// the last part of the bundle name ("Sprites/Icons" -> bundle "sprites/icons", asset "icons").
class IAssetManager {
public:
    // Called once with whether the bundle was downloaded and saved.
    using OnFinishLoadBundle = std::function<void(bool)>;

    virtual ~IAssetManager() = default;

    // A manifest is loaded.
    virtual bool isReady() const = 0;
    // The last failed bundle download: the manifest did not know the bundle.
    virtual bool IsErrorBreak() const = 0;
    // The last failed bundle download may be tried again.
    virtual bool IsErrorRetry() const = 0;
    virtual bool IsNetWorkError() const = 0;
    virtual bool IsAllBundleChecked() const = 0;
    virtual bool IsLoadedAllAssets() const = 0;
    // Starts a content update; it ends with AssetBundleDownloadEnd on the application event bus.
    virtual void LoadManifestToCall() = 0;

    // The built-in template at the path, else the template of the bundle named by the path.
    virtual std::shared_ptr<TemplateAsset> GetTemplate(std::string_view path) = 0;
    virtual std::shared_ptr<TemplateAsset> GetTemplate(std::string_view bundleName, std::string_view assetName) = 0;
    // The built-in text asset at the path, else the text asset of the bundle named by the path.
    virtual std::shared_ptr<TextAsset> GetTextAsset(std::string_view path) = 0;

    // The asset of the bundle; null when the bundle cannot be opened or lacks the asset.
    template <class T> std::shared_ptr<T> GetAssetFromBundle(std::string_view bundleName, bool unloadAll) {
        const std::string name = LowerName(bundleName);
        const AssetBundle* bundle = GetAssetBundleTemporary(name, unloadAll);
        return bundle ? bundle->LoadAsset<T>(AssetNameOf(name)) : nullptr;
    }
    // The same asset with its sub-assets (an atlas and its sprites), the asset first.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAssetAllFromBundleAndPackingFile(std::string_view bundleName, bool unloadAll) {
        const std::string name = LowerName(bundleName);
        const AssetBundle* bundle = GetAssetBundleTemporary(name, unloadAll);
        return bundle ? bundle->LoadAssetWithSubAssets<T>(AssetNameOf(name)) : std::vector<std::shared_ptr<T>>{};
    }
    // The names of the open bundles, in the order they were opened.
    virtual std::vector<std::string> GetLoadedAssetBundleNameList() const = 0;
    // Downloads a bundle held back from the update (its CRC from the local list).
    virtual void AsyncLoadBundle(std::string_view bundleName, OnFinishLoadBundle callback) = 0;
    // Deletes the downloaded bundles and the local list, so the next update fetches everything.
    virtual void ClearAllLocalBundles() = 0;

    static std::string LowerName(std::string_view name) {
        std::string out(name);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return out;
    }
    static std::string_view AssetNameOf(std::string_view bundleName) {
        const size_t slash = bundleName.rfind('/');
        return slash == std::string_view::npos ? bundleName : bundleName.substr(slash + 1);
    }

protected:
    // The open bundle of a lower-case name, opened (read, unscrambled) on first use and kept
    // for the app run; null when it cannot be opened, in which case nothing is kept.
    virtual const AssetBundle* GetAssetBundleTemporary(std::string_view lowerName, bool unloadAll) = 0;
};

} // namespace App
