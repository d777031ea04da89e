/*
 * Turns bundle names into paths inside the persistent data folder. PathOf is the guarded way in:
 * it asks RefusalOf first, logs and gives none on a refusal, and only then joins the folder with
 * the flattened name. FileNameOf does no checking of its own, so a caller that uses it directly
 * gets a file name even for a refused bundle name. The code keeps no state.
 */
#include "server/content/BundleFiles.h"

#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalFileSystem.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/StoragePaths.h"

namespace App {
namespace {

// Folds only the ASCII letters A to Z, so the result does not depend on the locale; other bytes
// must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

} // namespace

std::filesystem::path BundleFiles::Folder() { return platform::StoragePaths::PersistentDataPath(); }

std::filesystem::path BundleFiles::CrcListPath() { return Folder() / std::string(CRC_LIST_NAME); }

std::string BundleFiles::FileNameOf(std::string_view bundleName) {
    std::string out;
    // Each "/" grows by two bytes when it becomes "___", so the spare 8 covers four of them before
    // the string must grow again.
    out.reserve(bundleName.size() + 8);
    for (char c : bundleName) {
        if (c == '/')
            out += "___";
        else
            out += c;
    }
    return out;
}

// The checks run in order and the first that fails gives the reason.
std::string BundleFiles::RefusalOf(std::string_view name) {
    if (name.empty()) return "the name is empty";
    size_t start = 0;
    while (true) {
        const size_t slash = name.find('/', start);
        const std::string_view segment =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        // A trailing "/" is caught here too: for "a/" the next start is 2, the end of the name,
        // and the segment there is empty.
        if (segment.empty()) return "the name has an empty path segment (a leading, trailing or double \"/\")";
        if (segment == "." || segment == "..") return "the name has a \".\" or \"..\" segment";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    for (unsigned char c : name) {
        if (c == '\\') return "the name has a backslash";
        if (c < 0x20 || c == 0x7F) return "the name has a control character";
    }
    const std::string file = FileNameOf(name);
    // Reading the first character is valid because an empty name was refused above.
    if (file[0] == '.') return "the name would make a hidden file";
    // The length is measured after the replacement, so each "/" counts as three bytes.
    if (file.size() > MAX_FILE_NAME_BYTES) return "the name is too long for a file name";
    // Case is ignored because on a file system that does not tell case apart "crclist" would
    // overwrite the local list. The prefix test matches the one in IsKeptOnClear, so an accepted
    // bundle is never a file that clearing leaves behind.
    if (EqualsIgnoreCase(file, CRC_LIST_NAME) || EqualsIgnoreCase(file, "InterruptData") ||
        EqualsIgnoreCase(file, CryptoUtil::Md5Sum(LocalFileSystem::PREFIX_MASTER_NAME)) ||
        StartsWithIgnoreCase(file, platform::PreferenceStore::DefaultFileName))
        return "the name is that of a file the app keeps in the same folder";
    return {};
}

std::optional<std::filesystem::path> BundleFiles::PathOf(std::string_view bundleName) {
    const std::string why = RefusalOf(bundleName);
    if (!why.empty()) {
        engine::Log::Error("AssetBundle: refused the bundle name \"" + std::string(bundleName) + "\": " + why);
        return std::nullopt;
    }
    return Folder() / FileNameOf(bundleName);
}

bool BundleFiles::IsKeptOnClear(std::string_view fileName) {
    return StartsWithIgnoreCase(fileName, platform::PreferenceStore::DefaultFileName);
}

} // namespace App
