#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace App {

// Where downloaded bundles and the local list "CRCList" lie: directly in the persistent data
// folder, a bundle under its name with every "/" replaced by "___". Bundle names come from the
// content server, so a name becomes a file name only when it stays a plain file of that folder.
class BundleFiles {
public:
    static constexpr std::string_view CRC_LIST_NAME = "CRCList";
    static constexpr size_t MAX_FILE_NAME_BYTES = 255;

    // The persistent data folder; tests point it elsewhere through the platform's setting.
    static std::filesystem::path Folder();
    static std::filesystem::path CrcListPath();

    // The file name of a bundle ("sprites/icons" -> "sprites___icons").
    static std::string FileNameOf(std::string_view bundleName);
    // Why a bundle name cannot name a file of the folder, or empty when it can: an empty name or
    // path segment, "." or "..", a backslash or control character, a hidden file, a name that
    // is too long, or the name of a file or folder the app keeps there (the local list, the
    // preferences, the master cache, the unfinished-run save).
    static std::string RefusalOf(std::string_view bundleName);
    // The bundle's file path, or none with a log line naming the refused bundle.
    static std::optional<std::filesystem::path> PathOf(std::string_view bundleName);
    // Whether ClearAllLocalBundles keeps this file of the folder (the preference store's files).
    static bool IsKeptOnClear(std::string_view fileName);
};

} // namespace App
