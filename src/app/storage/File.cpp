#include "app/storage/File.h"

#include "engine/Log.h"
#include "platform/Files.h"

namespace Qv {

std::optional<std::vector<uint8_t>> File::readFile(const std::filesystem::path& path) {
    if (!platform::Files::IsFile(path)) return std::nullopt;
    return platform::Files::ReadAll(path);
}

std::optional<std::string> File::readTextFile(const std::filesystem::path& path) {
    if (!platform::Files::IsFile(path)) return std::nullopt;
    return platform::Files::ReadText(path);
}

bool File::writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::string error;
    if (platform::Files::WriteAtomic(path, bytes, &error)) return true;
    engine::Log::Error("File: " + error);
    return false;
}

bool File::writeTextFile(const std::filesystem::path& path, std::string_view text) {
    std::string error;
    if (platform::Files::WriteAtomic(path, text, &error)) return true;
    engine::Log::Error("File: " + error);
    return false;
}

} // namespace Qv
