#include "app/storage/LocalFileSystem.h"

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/crypto/Md5.h"

namespace App {

namespace {

std::string ReplaceSlashes(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '/') {
            out += "___";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

LocalFileSystem::LocalFileSystem(std::filesystem::path persistentDataFolder)
    : m_persistentDataFolder(std::move(persistentDataFolder)) {}

std::string LocalFileSystem::FileNameOf(std::string_view name) {
    return platform::Md5::Hex(ReplaceSlashes(name));
}

std::filesystem::path LocalFileSystem::GetLocalMasterDataDirectoryPath() const {
    return m_persistentDataFolder / platform::Md5::Hex(PREFIX_MASTER_NAME);
}

std::filesystem::path LocalFileSystem::GetLocalMasterDataFileFullPath(std::string_view name) const {
    return GetLocalMasterDataDirectoryPath() / FileNameOf(name);
}

bool LocalFileSystem::SaveLocalMasterData(std::string_view bytes, std::string_view name) {
    std::string error;
    const auto folder = GetLocalMasterDataDirectoryPath();
    if (!platform::Files::CreateDirectories(folder, &error)) {
        engine::Log::Error("master cache: cannot create its folder: " + error);
        return false;
    }
    // The new file replaces the old one only once it is complete (temporary file, then rename),
    // so a failed or interrupted save never leaves the table without its last good file.
    if (!platform::Files::WriteAtomic(GetLocalMasterDataFileFullPath(name), bytes, &error, true)) {
        engine::Log::Error("master cache: cannot write the file of " + std::string(name) + ": " + error);
        return false;
    }
    return true;
}

std::string LocalFileSystem::LoadLocalMasterData(std::string_view name) {
    const auto path = GetLocalMasterDataFileFullPath(name);
    if (!platform::Files::IsFile(path)) {
        return {};
    }
    std::string error;
    auto text = platform::Files::ReadText(path, &error);
    if (!text) {
        engine::Log::Error("master cache: cannot read the file of " + std::string(name) + ": " + error);
        return {};
    }
    if (text->empty()) {
        engine::Log::Warning("master cache: the file of " + std::string(name) + " is empty; it counts as missing");
    }
    return std::move(*text);
}

} // namespace App
