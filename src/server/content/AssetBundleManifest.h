#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace App {

// The content's table of bundles: each bundle's hash text (32 hexadecimal digits), read from
// the asset "AssetBundleManifest" of the manifest bundle. That asset is JSON:
//   {"AssetBundles":[{"Name":"roomlayouts/layout007_1","Hash":"<32 hex digits>"}, ...]}
class AssetBundleManifest {
public:
    static constexpr std::string_view ASSET_NAME = "AssetBundleManifest";
    // The hash text of a bundle the manifest does not know.
    static constexpr std::string_view UNKNOWN_HASH = "00000000000000000000000000000000";

    // None (and a log line) when the text is not a manifest: not JSON, no bundle list, an
    // entry without a name or with a hash that is not 32 hexadecimal digits.
    static std::shared_ptr<AssetBundleManifest> FromBundleAsset(std::string name, std::vector<uint8_t> bytes);
    static std::shared_ptr<AssetBundleManifest> Parse(std::string_view text);
    // The manifest's JSON text for the given bundles and hashes, in that order.
    static std::string Write(const std::vector<std::pair<std::string, std::string>>& bundlesAndHashes);

    // Lower-case hash text, or UNKNOWN_HASH.
    std::string GetAssetBundleHash(std::string_view bundleName) const;
    // Every bundle name, in the manifest's order.
    const std::vector<std::string>& GetAllAssetBundles() const { return m_names; }

private:
    std::vector<std::string> m_names;
    std::unordered_map<std::string, std::string> m_hashes;
};

} // namespace App
