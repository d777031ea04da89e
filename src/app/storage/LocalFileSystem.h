#pragma once
#include <filesystem>

#include "app/storage/ILocalFileSystem.h"

namespace App {

// The master cache in the persistent data folder: the folder is named by the MD5 text of
// "Master", each file by the MD5 text of its cache name with every "/" replaced by "___".
class LocalFileSystem final : public ILocalFileSystem {
public:
    static constexpr std::string_view PREFIX_MASTER_NAME = "Master";

    // In the app's persistent data folder.
    LocalFileSystem();
    explicit LocalFileSystem(std::filesystem::path persistentDataFolder);

    bool SaveLocalMasterData(std::string_view bytes, std::string_view name) override;
    std::string LoadLocalMasterData(std::string_view name) override;

    std::filesystem::path GetLocalMasterDataDirectoryPath() const override;
    std::filesystem::path GetLocalMasterDataFileFullPath(std::string_view name) const override;

    // The file name of a cache name: the MD5 text of the name with "/" replaced by "___".
    static std::string FileNameOf(std::string_view name);

private:
    std::filesystem::path m_persistentDataFolder;
};

} // namespace App
