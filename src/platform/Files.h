#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// File access for the persistent data and cache folders. Every write goes to a temporary file
// next to the target and is then renamed over it, so after a crash the target holds either
// its old or its new content, never a part. Failures are returned (with a readable reason in
// `error` when given), never thrown.
class Files {
public:
    // `durable` also flushes the file and its folder to the device before returning.
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const uint8_t> data,
                            std::string* error = nullptr, bool durable = false);
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr,
                            bool durable = false);

    static std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* error = nullptr);

    static bool IsFile(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& dir, std::string* error = nullptr);
    // False when the file does not exist or cannot be removed.
    static bool Remove(const std::filesystem::path& path, std::string* error = nullptr);
    // Moves a file; refuses to replace an existing target.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);
    // Copies through a temporary file, so the target is never half written.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite,
                     std::string* error = nullptr);
    // Names of the regular files directly in the folder, sorted; leftover temporary files of
    // interrupted writes are not listed. Nothing when the folder cannot be read.
    static std::optional<std::vector<std::string>> ListFiles(const std::filesystem::path& dir,
                                                             std::string* error = nullptr);
    static bool IsTemporaryName(std::string_view fileName);
};

} // namespace platform
