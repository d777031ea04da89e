#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/collections/OrderedDict.h"
#include "server/content/AssetBundleList.h"

namespace App {

class AssetManager;

// Drives a content update after the manifest: the list download, the comparison with the
// local list, the size dialog, the download pass and the retry passes. Lives on the asset
// service's scene object.
class AssetBundleLoad final : public engine::Component {
public:
    static constexpr int RETRY_CNT_MAX = 50;
    // The first pause between list downloads that fail, doubled after each failure up to the cap,
    // so a server that is down is not hammered and frames keep running.
    static constexpr double LIST_RETRY_FIRST_DELAY = 0.25;
    static constexpr double LIST_RETRY_MAX_DELAY = 4.0;
    // The text that marks the bundles fetched only when first used.
    static constexpr std::string_view ON_DEMAND_MARK = "02_assetbundle";
    static constexpr std::string_view LIST_FILE_NAME = "assetbundles.csv";

    std::string csvString;
    bool csvChecked = false;
    engine::Ref<AssetManager> mAssetManager;
    std::vector<std::string> mRetryList;
    std::string progress;
    bool mbError = false;

    // Starts the list download, which goes on to the comparison and the downloads.
    void StartListDownload();

    // The size dialog's message for a total size in the server's unit.
    static std::string SizeMessage(float totalSize);

private:
    using CrcMap = OrderedDict<std::string, uint32_t>;

    engine::Routine AssetBundleListDownload();
    engine::Routine AssetBundlesCheck(AssetBundleList list);
    engine::Routine GetDownloadUrlsAsync(const CrcMap& serverMap, std::vector<std::string>& downloadList);
    engine::Routine LoadingDataRoutine(const CrcMap& downloadMap, float totalSize);
    engine::Routine LoadRoutine(std::string name, uint32_t crc);
    void RaiseShutDownError();
};

} // namespace App
