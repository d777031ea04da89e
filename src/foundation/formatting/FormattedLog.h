#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/formatting/StringExtensions.h"

// Debug lines marked with a subsystem label.
class FormattedLog {
public:
    enum class Tag { ASSETBUNDLE = 0, NETWORK = 1, SCENE = 2 };

    // "[Bundles:g]", "[Network:c]", "[Scene]"; empty for any other value.
    static std::string_view Prefix(Tag tag);
    // One information line: the prefix directly followed by iLog, composite-formatted.
    static void Log(Tag iTag, std::string_view iLog, const std::vector<FormatArg>& iObjects);
    template <class... Args> static void Log(Tag iTag, std::string_view iLog, const Args&... args) {
        Log(iTag, iLog, std::vector<FormatArg>{FormatArg(args)...});
    }
    template <class... Args> static void LogAssetBundles(std::string_view iLog, const Args&... args) {
        Log(Tag::ASSETBUNDLE, iLog, std::vector<FormatArg>{FormatArg(args)...});
    }
    template <class... Args> static void LogScene(std::string_view iLog, const Args&... args) {
        Log(Tag::SCENE, iLog, std::vector<FormatArg>{FormatArg(args)...});
    }
};
