#include "app/storage/LocalFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/StoragePaths.h"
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

// Reads the file straight into the text (a launch reads every table's file).
bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return false;
    }
    text.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    if (done < text.size()) {
        return false;
    }
    return true;
}

} // namespace

LocalFileSystem::LocalFileSystem() : LocalFileSystem(platform::StoragePaths::PersistentDataPath()) {}

LocalFileSystem::LocalFileSystem(std::filesystem::path persistentDataFolder)
    : m_persistentDataFolder(std::move(persistentDataFolder)) {}

std::string LocalFileSystem::FileNameOf(std::string_view name) { return platform::Md5::Hex(ReplaceSlashes(name)); }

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
    std::string text;
    if (!ReadWholeFile(path, text)) {
        engine::Log::Error("master cache: cannot read the file of " + std::string(name) + ": " + std::strerror(errno));
        return {};
    }
    if (text.empty()) {
        engine::Log::Warning("master cache: the file of " + std::string(name) + " is empty; it counts as missing");
    }
    return text;
}

} // namespace App
