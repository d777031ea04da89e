#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace App {

// The local master cache: one file per cache name in a folder of the persistent data folder.
class ILocalFileSystem {
public:
    virtual ~ILocalFileSystem() = default;

    // Writes the bytes as the file of the name, replacing an older file only once the new one
    // is complete. False (and a log line) when it could not be written; the old file then stays.
    virtual bool SaveLocalMasterData(std::string_view bytes, std::string_view name) = 0;
    // The file's text, or the empty text when the folder or the file does not exist or cannot
    // be read.
    virtual std::string LoadLocalMasterData(std::string_view name) = 0;

    virtual std::filesystem::path GetLocalMasterDataDirectoryPath() const = 0;
    virtual std::filesystem::path GetLocalMasterDataFileFullPath(std::string_view name) const = 0;
};

} // namespace App
