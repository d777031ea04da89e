#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// One bundle to build: its name (lower case, "/" between folders) and its named assets.
struct BundleSource {
    std::string name;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> assets; // file name, bytes
};

// Builds a content folder the client downloads from: below <out>/<version as six digits>/
// "EncryptedAndroid/" the manifest bundle "Android" (the asset "AssetBundleManifest" with each
// bundle's hash), the list "assetbundles.csv" (name, CRC-32 and size in hexadecimal, each line
// but the last ending with ",") and every bundle under its name, scrambled with the 64-character
// bundle key, except "scenes", which the client opens straight from its file. The same sources,
// version and key always give the same bytes.
class ContentBuilder {
public:
    static constexpr std::string_view MANIFEST_BUNDLE = "Android";
    static constexpr std::string_view LIST_FILE = "assetbundles.csv";
    static constexpr std::string_view UNSCRAMBLED_BUNDLE = "scenes";

    // Bundles from a source folder: every folder below <dir>/bundles that holds files is a
    // bundle named by its path from there, in lower case; its files are its assets.
    static std::optional<std::vector<BundleSource>> ReadSources(const std::filesystem::path& dir, std::string* error);

    // Sprite atlas bundles from an art folder: every "<path>.json" index with its "<path>.png"
    // below <art>/sprites/02_assetbundle is a bundle named by <path> in lower case, holding the
    // two files. An index without its picture is refused.
    static std::optional<std::vector<BundleSource>> ReadAtlasSources(const std::filesystem::path& art,
                                                                     std::string* error);

    // Writes the content of one version; false with the reason when a source is unusable (a
    // name the client would refuse, two assets of one name, the manifest's own name) or a file
    // cannot be written.
    static bool Build(const std::vector<BundleSource>& bundles, const std::filesystem::path& out, int version,
                      std::string_view key, std::string* error);

    // The folder that Build fills for a version.
    static std::filesystem::path VersionFolder(const std::filesystem::path& out, int version);
    // A zip archive of the assets in the given order with fixed times and attributes.
    static std::optional<std::vector<uint8_t>> MakeArchive(
        const std::vector<std::pair<std::string, std::vector<uint8_t>>>& assets, std::string* error);
    // The stored form of a bundle archive (scrambled, or not for "scenes").
    static std::vector<uint8_t> StoredBytes(std::string_view bundleName, std::vector<uint8_t> archive,
                                            std::string_view key);
};

} // namespace content
