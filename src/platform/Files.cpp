#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Hex.h"
#include "platform/crypto/SecureRandom.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTempMarker = ".tmp~";

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::string Errno(const char* what, const fs::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// A hidden sibling of the target: ".<name>.tmp~<random>".
fs::path TempPathFor(const fs::path& target) {
    uint8_t r[6]{};
    SecureRandom::Fill(r);
    const std::string suffix = Hex::Encode(r);
    return target.parent_path() / ("." + target.filename().string() + std::string(kTempMarker) + suffix);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncDir(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool Files::IsTemporaryName(std::string_view name) {
    return !name.empty() && name[0] == '.' && name.find(kTempMarker) != std::string_view::npos;
}

bool Files::WriteAtomic(const fs::path& path, std::span<const uint8_t> data, std::string* error, bool durable) {
    if (path.filename().empty()) return Fail(error, "no file name in " + path.string());
    const fs::path tmp = TempPathFor(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, Errno("cannot create", tmp));
    bool ok = WriteAll(fd, data.data(), data.size());
    std::string reason = ok ? std::string() : Errno("cannot write", tmp);
    if (ok && durable && ::fsync(fd) != 0) {
        ok = false;
        reason = Errno("cannot flush", tmp);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = Errno("cannot close", tmp);
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = Errno("cannot replace", path);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return Fail(error, reason);
    }
    if (durable) SyncDir(path.parent_path());
    return true;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view text, std::string* error, bool durable) {
    return WriteAtomic(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                       error, durable);
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const fs::path& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, Errno("cannot open", path));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Fail(error, "not a regular file: " + path.string());
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, Errno("cannot read", path));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

std::optional<std::string> Files::ReadText(const fs::path& path, std::string* error) {
    auto bytes = ReadAll(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::CreateDirectories(const fs::path& dir, std::string* error) {
    if (dir.empty()) return true;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return Fail(error, "cannot create folder " + dir.string() + ": " + ec.message());
    if (!fs::is_directory(dir, ec)) return Fail(error, "not a folder: " + dir.string());
    return true;
}

bool Files::Remove(const fs::path& path, std::string* error) {
    if (::unlink(path.c_str()) != 0) return Fail(error, Errno("cannot delete", path));
    return true;
}

bool Files::Move(const fs::path& from, const fs::path& to, std::string* error) {
    if (!IsFile(from)) return Fail(error, "no such file: " + from.string());
    // link + unlink refuses an existing target without a check-then-rename race.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) return Fail(error, "target exists: " + to.string());
    std::error_code ec;
    if (fs::exists(to, ec)) return Fail(error, "target exists: " + to.string());
    if (::rename(from.c_str(), to.c_str()) != 0) return Fail(error, Errno("cannot move", from));
    return true;
}

bool Files::Copy(const fs::path& from, const fs::path& to, bool overwrite, std::string* error) {
    std::error_code ec;
    if (!overwrite && fs::exists(to, ec)) return Fail(error, "target exists: " + to.string());
    auto data = ReadAll(from, error);
    if (!data) return false;
    return WriteAtomic(to, *data, error);
}

std::optional<std::vector<std::string>> Files::ListFiles(const fs::path& dir, std::string* error) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        Fail(error, "cannot list " + dir.string() + ": " + ec.message());
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& entry : it) {
        std::error_code e2;
        if (!entry.is_regular_file(e2)) continue;
        std::string name = entry.path().filename().string();
        if (IsTemporaryName(name)) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace platform
