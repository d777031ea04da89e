#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <type_traits>
#include <vector>

#include "engine/ui/core/Sprite.h"

namespace App {

// An open content bundle: a zip archive of named assets, read from memory. An asset is found
// by its file name without folder and extension, or by its whole entry path, either in any
// case ("Layout007_1" finds "RoomLayouts/layout007_1.json"). A truncated, corrupt or oversized
// archive does not open, and an entry whose bytes fail the archive's own checksum does not
// load; each gives a log line naming the bundle.
class AssetBundle {
public:
    // Largest asset a bundle may hold once unpacked; a bigger entry is refused unread.
    static constexpr uint64_t MAX_ASSET_BYTES = 256ull << 20;

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Takes the archive's bytes; none when they are not a readable archive.
    static std::unique_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, std::string name);
    // None when the file is missing or not a readable archive.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::string name);

    const std::string& name() const { return m_name; }
    // The entry paths, lower case, in archive order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;

    // The unpacked bytes of the named asset; none (and a log line) when it is missing or bad.
    std::optional<std::vector<uint8_t>> LoadAssetBytes(std::string_view assetName) const;

    // The asset as T, built by T::FromBundleAsset(name, bytes); null when absent or unusable.
    template <class T> std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
        auto bytes = LoadAssetBytes(assetName);
        if (!bytes) return nullptr;
        return T::FromBundleAsset(std::string(assetName), std::move(*bytes));
    }
    // The asset and its sub-assets, the asset first (text assets have none); empty when absent.
    // Sprites are the sub-assets of a sprite atlas: its sprites in index order.
    template <class T> std::vector<std::shared_ptr<T>> LoadAssetWithSubAssets(std::string_view assetName) const {
        if constexpr (std::is_same_v<T, engine::Sprite>) {
            return LoadAtlasSprites(assetName);
        } else {
            std::vector<std::shared_ptr<T>> out;
            if (auto main = LoadAsset<T>(assetName)) out.push_back(std::move(main));
            return out;
        }
    }

    // The sprites of the atlas asset: its JSON index ("<name>.json") beside its picture
    // ("<name>.png"); empty (and a log line) when it is missing or unusable.
    std::vector<std::shared_ptr<engine::Sprite>> LoadAtlasSprites(std::string_view atlasName) const;

    // Closes the archive; assets already loaded stay usable (they own their bytes), so the flag
    // only records what the caller asked for.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return m_archive == nullptr; }

private:
    struct Archive;
    AssetBundle(std::string name, std::vector<uint8_t> bytes);
    std::optional<uint64_t> FindEntry(std::string_view assetName) const;

    std::string m_name;
    std::vector<uint8_t> m_bytes; // the archive reads from these
    std::unique_ptr<Archive> m_archive;
    std::vector<std::string> m_entryNames;
    std::unordered_map<std::string, uint64_t> m_byPath;
    std::unordered_map<std::string, uint64_t> m_byStem;
};

} // namespace App
