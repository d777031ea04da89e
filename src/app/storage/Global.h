#pragma once
#include <string>
#include <string_view>

namespace Const {

// Addresses of the content server and the debug access key.
class Global {
public:
    // The content server's base address (setting "content.base_url") + "/{0}/EncryptedAndroid/".
    static const std::string& AssetBaseUrl();
    // AssetBaseUrl + "Android", the manifest bundle.
    static const std::string& ManifestFileUrl();
    // The access key of the "Debug/" requests (setting "api.debug_key").
    static const std::string& ApiDebugKey();

    // The pattern with "{0}" replaced by GlobalData's asset-bundle version as at least six digits.
    static std::string GetAssetBundleUrl(std::string_view pattern);
};

} // namespace Const
