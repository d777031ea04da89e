/*
 * Turns the manifest's JSON text into a lookup from bundle name to lower-case hash, and writes
 * such text back. Parse reads the text into plain described structs, checks the entries in order
 * and gives up at the first bad one, so a caller gets a complete table or null. The names stay in
 * list order in a vector beside the hash map. Write goes the other way and does not run those
 * checks.
 */
#include "server/content/AssetBundleManifest.h"

#include <boost/describe/class.hpp>
#include <optional>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace App {
namespace {

struct ManifestEntry {
    std::string Name;
    std::string Hash;
};
BOOST_DESCRIBE_STRUCT(ManifestEntry, (), (Name, Hash))

struct ManifestText {
    // Optional, so that Parse can refuse a missing list yet accept an empty one as a manifest
    // without bundles.
    std::optional<std::vector<ManifestEntry>> AssetBundles;
};
BOOST_DESCRIBE_STRUCT(ManifestText, (), (AssetBundles))

bool IsHashText(std::string_view s) {
    if (s.size() != AssetBundleManifest::UNKNOWN_HASH.size()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::string Lower(std::string s) {
    // Only ASCII capitals move, so 'A' (65) becomes 'a' (97), and the result does not depend on
    // the locale.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

void Refuse(std::string_view why) { engine::Log::Error("AssetBundleManifest: " + std::string(why)); }

} // namespace

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromBundleAsset(std::string /*name*/,
                                                                          std::vector<uint8_t> bytes) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text) {
    auto parsed = JsonUtils::Deserialize<ManifestText>(text);
    if (!parsed) {
        Refuse("the manifest is not a JSON record");
        return nullptr;
    }
    if (!parsed->AssetBundles) {
        Refuse("the manifest has no \"AssetBundles\" list");
        return nullptr;
    }
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (auto& entry : *parsed->AssetBundles) {
        if (entry.Name.empty()) {
            Refuse("a bundle entry has no name");
            return nullptr;
        }
        if (!IsHashText(entry.Hash)) {
            Refuse("the bundle \"" + entry.Name + "\" has a hash that is not 32 hexadecimal digits");
            return nullptr;
        }
        // The name joins the ordered list only when the map took it, so a duplicate changes
        // neither the first hash nor the order.
        if (manifest->m_hashes.emplace(entry.Name, Lower(entry.Hash)).second) {
            manifest->m_names.push_back(entry.Name);
        } else {
            engine::Log::Warning("AssetBundleManifest: the bundle \"" + entry.Name +
                                 "\" is listed twice; the first is used");
        }
    }
    return manifest;
}

std::string AssetBundleManifest::Write(const std::vector<std::pair<std::string, std::string>>& bundlesAndHashes) {
    ManifestText text;
    // Creates the list even for empty input, since Parse refuses a record without one.
    text.AssetBundles.emplace();
    for (const auto& [name, hash] : bundlesAndHashes) text.AssetBundles->push_back({name, hash});
    return JsonUtils::Serialize(text);
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    auto it = m_hashes.find(std::string(bundleName));
    return it == m_hashes.end() ? std::string(UNKNOWN_HASH) : it->second;
}

} // namespace App
