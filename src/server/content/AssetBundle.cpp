/*
 * Opens a zip archive held in memory and unpacks its entries on request. LoadFromFile feeds
 * LoadFromMemory, which keeps the bytes inside the new bundle, opens libzip over them and indexes
 * the file entries by lower-case path and by stem. A load goes through FindEntry to an entry index
 * and then to libzip; atlas sprites take the same way before they are parsed. Unload drops the
 * archive but keeps the indexes, so Contains still answers while loading is refused.
 */
#include "server/content/AssetBundle.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "platform/Files.h"
#include "platform/zip/ZipLibrary.h"

namespace App {

// The handle stays null until the open succeeds, so a bundle dropped halfway through loading
// discards nothing.
struct AssetBundle::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) platform::ZipLibrary::Get()->discard(zip); // open: the archive was made through it
    }
};

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // Only A to Z are folded, by adding 32 ('A' 65 becomes 'a' 97). Bytes of multi-byte characters
    // pass unchanged, and the locale plays no part.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

// The file name without its folder and its last extension.
std::string_view Stem(std::string_view path) {
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // A dot in first place starts no extension: ".json" stays whole, while "rooms/a.b.json" gives
    // "a.b".
    if (auto dot = path.rfind('.'); dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return path;
}

void LogBad(std::string_view bundle, std::string_view what) {
    engine::Log::Error("AssetBundle [" + std::string(bundle) + "]: " + std::string(what));
}

} // namespace

AssetBundle::AssetBundle(std::string name, std::vector<uint8_t> bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_archive(std::make_unique<Archive>()) {}

// Defined here because unique_ptr needs the complete Archive type to delete it. Members are
// destroyed in reverse order of declaration, so the archive closes before the bytes it reads from
// are freed.
AssetBundle::~AssetBundle() = default;

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        LogBad(name, "not a readable archive: it is empty");
        return nullptr;
    }
    const platform::ZipLibrary* z = platform::ZipLibrary::Get();
    if (!z) {
        LogBad(name, "cannot read the bytes: libzip is unavailable");
        return nullptr;
    }
    // The bytes move into the bundle before libzip sees them, so the buffer address passed below
    // stays valid as long as the archive does.
    std::unique_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(bytes)));
    zip_error_t error;
    z->error_init(&error);
    // The 0 tells libzip not to free the buffer, which the vector owns.
    zip_source_t* source = z->source_buffer_create(bundle->m_bytes.data(), bundle->m_bytes.size(), 0, &error);
    if (!source) {
        LogBad(bundle->m_name, std::string("cannot read the bytes: ") + z->error_strerror(&error));
        z->error_fini(&error);
        return nullptr;
    }
    zip_t* zip = z->open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        LogBad(bundle->m_name, std::string("not a readable archive: ") + z->error_strerror(&error));
        z->error_fini(&error);
        // A failed open leaves the source with the caller, while a successful one hands it to the
        // archive; hence it is freed on this path only.
        z->source_free(source);
        return nullptr;
    }
    z->error_fini(&error);
    bundle->m_archive->zip = zip;

    const zip_int64_t count = z->get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // The raw flag returns the name's bytes as stored, without conversion. A null name becomes
        // an empty one, which is listed but cannot be looked up.
        const char* raw = z->get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        const std::string path = Lower(raw ? raw : "");
        bundle->m_entryNames.push_back(path);
        if (path.empty() || path.back() == '/') continue; // folders hold no asset
        const auto index = static_cast<uint64_t>(i);
        if (!bundle->m_byPath.emplace(path, index).second)
            LogBad(bundle->m_name, "the entry \"" + path + "\" appears twice; the first is used");
        // Of several files with one stem the first is kept, without a log line: with "a/x.png"
        // before "b/x.json", "x" finds the picture and the other needs its full path.
        bundle->m_byStem.emplace(std::string(Stem(path)), index);
    }
    return bundle;
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, std::string name) {
    std::string why;
    auto bytes = platform::Files::ReadAll(path, &why);
    if (!bytes) {
        // A missing file is an ordinary result and logs nothing; only a file that exists but
        // cannot be read does.
        if (platform::Files::IsFile(path)) LogBad(name, "cannot read its file: " + why);
        return nullptr;
    }
    return LoadFromMemory(std::move(*bytes), std::move(name));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const { return m_entryNames; }

std::optional<uint64_t> AssetBundle::FindEntry(std::string_view assetName) const {
    const std::string key = Lower(assetName);
    // The whole path wins over the stem. With only "roomlayouts/layout007_1.json" in the bundle,
    // that path and "layout007_1" both match, but "layout007_1.json" is in neither map.
    if (auto it = m_byPath.find(key); it != m_byPath.end()) return it->second;
    if (auto it = m_byStem.find(key); it != m_byStem.end()) return it->second;
    return std::nullopt;
}

bool AssetBundle::Contains(std::string_view assetName) const { return FindEntry(assetName).has_value(); }

std::optional<std::vector<uint8_t>> AssetBundle::LoadAssetBytes(std::string_view assetName) const {
    if (!m_archive || !m_archive->zip) {
        LogBad(m_name, "the bundle is unloaded; cannot load \"" + std::string(assetName) + "\"");
        return std::nullopt;
    }
    const auto index = FindEntry(assetName);
    if (!index) {
        LogBad(m_name, "no asset \"" + std::string(assetName) + "\"");
        return std::nullopt;
    }
    const platform::ZipLibrary* z = platform::ZipLibrary::Get(); // open: the archive was made through it
    zip_t* zip = m_archive->zip;
    zip_stat_t st;
    z->stat_init(&st);
    // The call can succeed without knowing the size, so the valid bit is tested before st.size is
    // used.
    if (z->stat_index(zip, *index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        LogBad(m_name, "cannot read the entry of \"" + std::string(assetName) + "\": " + z->strerror(zip));
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so an oversized entry costs no memory; exactly 256
    // MiB still passes.
    if (st.size > MAX_ASSET_BYTES) {
        LogBad(m_name,
               "the asset \"" + std::string(assetName) + "\" is too large (" + std::to_string(st.size) + " bytes)");
        return std::nullopt;
    }
    zip_file_t* file = z->fopen_index(zip, *index, 0);
    if (!file) {
        LogBad(m_name, "cannot open the asset \"" + std::string(assetName) + "\": " + z->strerror(zip));
        return std::nullopt;
    }
    std::vector<uint8_t> out(static_cast<size_t>(st.size));
    size_t done = 0;
    bool ok = true;
    while (done < out.size()) {
        const zip_int64_t n = z->fread(file, out.data() + done, out.size() - done);
        // A read may return less than asked, so done advances until the stated size is reached.
        // Zero here means that the entry ended early, a negative value that reading failed.
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Reading on to the end makes the archive compare the entry's checksum.
    uint8_t extra;
    // Zero is the one good answer: 1 means the entry is longer than stated, and a negative value a
    // read or checksum error.
    if (ok && z->fread(file, &extra, 1) != 0) ok = false;
    // Copied before the close, which releases the handle that the error text belongs to.
    std::string why = ok ? "" : z->file_strerror(file);
    z->fclose(file);
    if (!ok) {
        LogBad(m_name, "the asset \"" + std::string(assetName) + "\" is damaged: " + why);
        return std::nullopt;
    }
    return out;
}

std::vector<std::shared_ptr<engine::Sprite>> AssetBundle::LoadAtlasSprites(std::string_view atlasName) const {
    const std::string index = Lower(atlasName) + ".json";
    // Index and picture share a stem, and a stem finds whichever comes first in the archive, so
    // the index's own path is tried first. An atlas named without its folder falls back to the
    // stem.
    auto bytes = m_byPath.count(index) ? LoadAssetBytes(index) : LoadAssetBytes(atlasName);
    if (!bytes) return {};
    std::string error;
    auto atlas = engine::SpriteAtlas::FromIndexJson(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), std::string(atlasName), &error);
    if (!atlas) {
        LogBad(m_name, "the atlas \"" + std::string(atlasName) + "\" is unusable: " + error);
        return {};
    }
    return atlas->sprites();
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) { m_archive.reset(); }

} // namespace App
