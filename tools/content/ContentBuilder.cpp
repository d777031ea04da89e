/*
 * Turns folders of source files into the content folder of one version. ReadSources and
 * ReadAtlasSources produce the bundle lists, sorted by path so that directory order has no
 * influence. Build checks each bundle, packs it with MakeArchive, passes the archive through
 * StoredBytes and writes the result under the bundle's name. Along the way it gathers the hashes
 * and the list lines, and it writes the manifest and the list only after every bundle is written.
 * The functions share no state between calls; failures come back as false or nullopt with the
 * reason in the error string.
 */
#include "content/ContentBuilder.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>

#include "app/storage/Encrypt.h"
#include "platform/Files.h"
#include "platform/crypto/Md5.h"
#include "server/content/AssetBundleManifest.h"
#include "server/content/BundleFiles.h"
#include "server/content/CRC32.h"

namespace content {
namespace fs = std::filesystem;

namespace {

// Returns false in every case, so a caller can report and leave in one statement. A null error
// drops the reason.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// Changes ASCII letters only: the bytes of UTF-8 characters pass through and the length stays the
// same, which Build relies on when it cuts off a stem.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Cuts at the last dot: "Card.PNG" gives "card" and "a.tar.gz" gives "a.tar". A name whose only
// dot comes first, such as ".cfg", stays whole.
std::string Stem(std::string name) {
    name = Lower(std::move(name));
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

// Lower-case digits without prefix or leading zeros: 1024 gives "400", 0 gives "0". A 64-bit value
// needs at most 16 digits, so the buffer suffices.
std::string Hex(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(v));
    return buf;
}

// The same DOS date and time in every time zone: libzip converts through local time.
time_t FixedEntryTime() {
    // Noon on 1 January 2020 as local time; tm_mon counts from 0, and -1 lets mktime decide about
    // summer time.
    std::tm t{};
    t.tm_year = 2020 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

} // namespace

std::optional<std::vector<BundleSource>> ContentBuilder::ReadSources(const fs::path& dir, std::string* error) {
    const fs::path root = dir / "bundles";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        Fail(error, "no folder " + root.string());
        return std::nullopt;
    }
    // The root is a candidate too: files lying directly in it form a bundle, whose relative path
    // "." becomes an empty name below.
    std::vector<fs::path> folders{root};
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path());
    if (ec) {
        Fail(error, "cannot list " + root.string() + ": " + ec.message());
        return std::nullopt;
    }
    std::sort(folders.begin(), folders.end());

    std::vector<BundleSource> bundles;
    for (const auto& folder : folders) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec)) files.push_back(entry.path());
        // A folder that holds only other folders makes no bundle; its subfolders have their own
        // entries in the list.
        if (files.empty()) continue;
        // Directory iteration has no defined order, and the asset order decides the archive's
        // bytes and so its hash.
        std::sort(files.begin(), files.end());
        BundleSource bundle;
        bundle.name = Lower(fs::relative(folder, root).generic_string());
        if (bundle.name == ".") bundle.name.clear();
        for (const auto& file : files) {
            std::string why;
            auto bytes = platform::Files::ReadAll(file, &why);
            if (!bytes) {
                Fail(error, why);
                return std::nullopt;
            }
            bundle.assets.emplace_back(file.filename().string(), std::move(*bytes));
        }
        bundles.push_back(std::move(bundle));
    }
    return bundles;
}

std::optional<std::vector<BundleSource>> ContentBuilder::ReadAtlasSources(const fs::path& art, std::string* error) {
    const fs::path root = art / "sprites" / "02_assetbundle";
    std::vector<BundleSource> bundles;
    std::error_code ec;
    // A missing atlas folder is not an error here, unlike in ReadSources: it gives an empty list.
    if (!fs::is_directory(root, ec)) return bundles;
    std::vector<fs::path> indexes;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") indexes.push_back(it->path());
    if (ec) {
        Fail(error, "cannot list " + root.string() + ": " + ec.message());
        return std::nullopt;
    }
    std::sort(indexes.begin(), indexes.end());
    for (const auto& index : indexes) {
        fs::path picture = index;
        picture.replace_extension(".png");
        std::string why;
        auto json = platform::Files::ReadAll(index, &why);
        // The picture is read only after its index, so a failed index read leaves its own reason
        // in why for the message below.
        auto png = json ? platform::Files::ReadAll(picture, &why) : std::nullopt;
        if (!json || !png) {
            Fail(error, "atlas " + index.string() + ": " + (json ? "no picture " + picture.string() : why));
            return std::nullopt;
        }
        // The name is taken relative to art, not root, so it keeps the prefix: "Icon/Card.json"
        // below root becomes "sprites/02_assetbundle/icon/card". The two assets inside keep their
        // case, "Card.json" and "Card.png".
        fs::path name = fs::relative(index, art);
        name.replace_extension();
        const std::string stem = index.stem().string();
        bundles.push_back(
            {Lower(name.generic_string()), {{stem + ".json", std::move(*json)}, {stem + ".png", std::move(*png)}}});
    }
    return bundles;
}

std::optional<std::vector<uint8_t>> ContentBuilder::MakeArchive(
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& assets, std::string* error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr) : nullptr;
    if (!zip) {
        Fail(error, std::string("cannot start an archive: ") + zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        // A failed open does not take over the source, so it must be freed here.
        if (buffer) zip_source_free(buffer);
        return std::nullopt;
    }
    zip_error_fini(&zerr);
    // The open archive owns the source and releases it on close or discard. This extra reference
    // keeps the buffer alive for reading back, and each path below must give it up with
    // zip_source_free.
    zip_source_keep(buffer);

    const time_t when = FixedEntryTime();
    bool ok = true;
    std::string why;
    for (const auto& [name, bytes] : assets) {
        // The last argument 0 means libzip borrows the bytes without freeing them. It reads them
        // as late as zip_close, so assets must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(zip, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // Only a successful zip_file_add takes ownership of the data source.
            if (data) zip_source_free(data);
            ok = false;
            why = "cannot add " + name + ": " + zip_strerror(zip);
            break;
        }
        const auto i = static_cast<zip_uint64_t>(index);
        // Method, level, time and attributes are all set explicitly; an entry left with the
        // current time would change the archive's hash on every run. The attributes carry the Unix
        // mode in their upper 16 bits: 0100644, a regular file with rw-r--r--, gives 0x81A40000.
        if (zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, 6) != 0 || zip_file_set_mtime(zip, i, when, 0) != 0 ||
            zip_file_set_external_attributes(zip, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
            ok = false;
            why = "cannot set the entry of " + name + ": " + zip_strerror(zip);
            break;
        }
    }
    if (!ok) {
        zip_discard(zip);
        zip_source_free(buffer);
        Fail(error, why);
        return std::nullopt;
    }
    if (zip_close(zip) != 0) {
        Fail(error, std::string("cannot finish the archive: ") + zip_strerror(zip));
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(zip);
        zip_source_free(buffer);
        return std::nullopt;
    }

    std::vector<uint8_t> out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
        out.resize(static_cast<size_t>(st.size));
        const zip_int64_t n = zip_source_read(buffer, out.data(), out.size());
        zip_source_close(buffer);
        // A short read counts as a failure, so no partly filled archive is returned.
        if (n < 0 || static_cast<size_t>(n) != out.size()) ok = false;
    } else {
        ok = false;
    }
    zip_source_free(buffer);
    if (!ok) {
        Fail(error, "cannot read the finished archive back");
        return std::nullopt;
    }
    return out;
}

std::vector<uint8_t> ContentBuilder::StoredBytes(std::string_view bundleName, std::vector<uint8_t> archive,
                                                 std::string_view key) {
    if (bundleName != UNSCRAMBLED_BUNDLE) {
        // The key's first and second halves go in as separate arguments, 32 characters each for
        // the 64 that Build demands. This function does not check the length itself.
        const size_t half = key.size() / 2;
        Qv::Encrypt::ObfuscationData(archive, key.substr(0, half), key.substr(half));
    }
    return archive;
}

fs::path ContentBuilder::VersionFolder(const fs::path& out, int version) {
    char digits[16];
    // Pads to at least six digits: 42 gives "000042", while 1234567 keeps its seven.
    std::snprintf(digits, sizeof digits, "%06d", version);
    return out / digits / "EncryptedAndroid";
}

bool ContentBuilder::Build(const std::vector<BundleSource>& bundles, const fs::path& out, int version,
                           std::string_view key, std::string* error) {
    if (version < 0) return Fail(error, "the version must not be negative");
    if (key.size() != 64) return Fail(error, "the bundle key must have 64 characters");
    const fs::path folder = VersionFolder(out, version);
    if (!platform::Files::CreateDirectories(folder, error)) return false;

    std::set<std::string> names;
    std::vector<std::pair<std::string, std::string>> hashes;
    std::string list;
    for (const auto& bundle : bundles) {
        if (const std::string why = App::BundleFiles::RefusalOf(bundle.name); !why.empty())
            return Fail(error, "bundle \"" + bundle.name + "\": " + why);
        // Compared without case, so "android" is refused too; the manifest is written into the
        // same folder as the bundles.
        if (bundle.name == MANIFEST_BUNDLE || Lower(bundle.name) == Lower(std::string(MANIFEST_BUNDLE)))
            return Fail(error, "a bundle may not be named like the manifest bundle");
        // A comma separates the fields of a list line, so one inside a name would shift the CRC
        // and the size.
        if (bundle.name.find(',') != std::string::npos || bundle.name.find('"') != std::string::npos)
            return Fail(error, "bundle \"" + bundle.name + "\": the list cannot carry a comma or a quote");
        if (!names.insert(bundle.name).second) return Fail(error, "bundle \"" + bundle.name + "\" appears twice");
        // A sprite atlas is one asset in two files: its index and its picture share a name.
        std::map<std::string, std::set<std::string>> stems;
        // Collects the lower-case extensions seen for each stem. "icon.json" and "icon.png" pass
        // in either order; "icon.txt" beside "icon.json" is refused, and so is "Icon.PNG" beside
        // "icon.png", because the second insert is not fresh.
        for (const auto& [asset, bytes] : bundle.assets) {
            const std::string lower = Lower(asset);
            auto& extensions = stems[Stem(asset)];
            const bool fresh = extensions.insert(lower.substr(Stem(asset).size())).second;
            const bool atlas = extensions == std::set<std::string>{".json", ".png"};
            if (!fresh || (extensions.size() > 1 && !atlas))
                return Fail(error, "bundle \"" + bundle.name + "\" has two assets named " + Stem(asset));
        }

        auto archive = MakeArchive(bundle.assets, error);
        if (!archive) return false;
        // The manifest hash covers the plain archive, so it must be computed before the archive is
        // moved into StoredBytes. The CRC and size in the list describe the stored bytes instead.
        hashes.emplace_back(bundle.name,
                            platform::Md5::ToHex(platform::Md5::Compute(std::span<const uint8_t>(*archive))));
        const auto stored = StoredBytes(bundle.name, std::move(*archive), key);
        const fs::path file = folder / bundle.name;
        if (!platform::Files::CreateDirectories(file.parent_path(), error) ||
            !platform::Files::WriteAtomic(file, std::span<const uint8_t>(stored), error))
            return false;
        // The separator goes in front of each line but the first, which leaves the last line
        // without a trailing comma. A stored size of 1024 ends its line with "400".
        if (!list.empty()) list += ",\n";
        list += bundle.name + "," + Hex(Vorlan::CRC32::Compute(stored)) + "," + Hex(stored.size());
    }

    const std::string manifestText = App::AssetBundleManifest::Write(hashes);
    // The manifest is packed like a bundle but written without StoredBytes, and it gets no line in
    // the list.
    auto manifest = MakeArchive({{std::string(App::AssetBundleManifest::ASSET_NAME) + ".json",
                                  std::vector<uint8_t>(manifestText.begin(), manifestText.end())}},
                                error);
    if (!manifest) return false;
    return platform::Files::WriteAtomic(folder / std::string(MANIFEST_BUNDLE), std::span<const uint8_t>(*manifest),
                                        error) &&
           platform::Files::WriteAtomic(folder / std::string(LIST_FILE), std::string_view(list), error);
}

} // namespace content
