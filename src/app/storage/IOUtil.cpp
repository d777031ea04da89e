#include "app/storage/IOUtil.h"

#include "app/storage/AesEncryptor.h"
#include "engine/Log.h"
#include "engine/SafePath.h"
#include "foundation/formatting/Utf8.h"
#include "platform/Files.h"
#include "platform/StoragePaths.h"

namespace {

using platform::Files;
namespace fs = std::filesystem;

void SaveGameError(std::string_view failure) { engine::Log::Error("[savegame] " + std::string(failure)); }

std::optional<fs::path> Join(const fs::path& root, std::string_view name, std::string* error) {
    auto p = engine::JoinConfined(root, name);
    if (!p && error) *error = "refused file name \"" + std::string(name) + "\"";
    return p;
}

std::span<const uint8_t> Bytes(std::string_view s) {
    return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// The shared save: false with a reason in `error`.
bool Save(const fs::path& root, std::span<const uint8_t> bytes, std::string_view name, bool encrypt, bool overwrite,
          std::string& error) {
    auto path = Join(root, name, &error);
    if (!path) return false;
    if (!overwrite && Files::IsFile(*path)) {
        error = "the file " + std::string(name) + " exists and may not be replaced";
        return false;
    }
    if (!Files::CreateDirectories(path->parent_path(), &error)) return false;
    if (!encrypt) return Files::WriteAtomic(*path, bytes, &error);
    auto cipher = AesEncryptor::Encrypt(bytes);
    if (!cipher) {
        error = "cannot encrypt " + std::string(name);
        return false;
    }
    return Files::WriteAtomic(*path, *cipher, &error);
}

std::optional<std::vector<uint8_t>> Load(const fs::path& root, std::string_view name, bool encrypted,
                                         std::string& error) {
    auto path = Join(root, name, &error);
    if (!path) return std::nullopt;
    auto bytes = Files::ReadAll(*path, &error);
    if (!bytes || !encrypted) return bytes;
    auto plain = AesEncryptor::Decrypt(*bytes);
    if (!plain) error = "cannot decrypt " + std::string(name) + ": the file is damaged or was written with another key";
    return plain;
}

} // namespace

IOUtil::RawTextureMetaData IOUtil::RawTextureMetaData::FromTexture(int width, int height, int textureFormat,
                                                                   int mipCount) {
    return RawTextureMetaData{width, height, textureFormat, mipCount > 1};
}

IOUtil::RawTextureMetaData::EmptyTexture IOUtil::RawTextureMetaData::getTexture2D() const {
    return EmptyTexture{Width, Height, TextureFormat, Mipmap};
}

std::optional<fs::path> IOUtil::PersistentPath(std::string_view name) {
    return engine::JoinConfined(platform::StoragePaths::PersistentDataPath(), name);
}

bool IOUtil::SaveToPersistentStorage(std::span<const uint8_t> bytes, std::string_view name, bool encrypt,
                                     bool overwrite) {
    std::string error;
    if (Save(platform::StoragePaths::PersistentDataPath(), bytes, name, encrypt, overwrite, error)) return true;
    SaveGameError(error);
    return false;
}

bool IOUtil::SaveToPersistentStorage(std::string_view text, std::string_view name, bool encrypt, bool overwrite) {
    return SaveToPersistentStorage(Bytes(text), name, encrypt, overwrite);
}

std::optional<std::vector<uint8_t>> IOUtil::LoadBytesFromPersistentStorage(std::string_view name, bool encrypted,
                                                                           bool logException) {
    std::string error;
    auto bytes = Load(platform::StoragePaths::PersistentDataPath(), name, encrypted, error);
    if (!bytes && logException) SaveGameError(error);
    return bytes;
}

std::optional<std::string> IOUtil::LoadFromPersistentStorage(std::string_view name, bool encrypted, bool logException) {
    auto bytes = LoadBytesFromPersistentStorage(name, encrypted, logException);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    if (!Utf8::IsValid(text)) {
        if (logException) SaveGameError("the file " + std::string(name) + " is damaged: its text is not UTF-8");
        return std::nullopt;
    }
    return text;
}

bool IOUtil::FileExistsInPersistentStorage(std::string_view name) {
    auto path = PersistentPath(name);
    return path && Files::IsFile(*path);
}

bool IOUtil::DeleteFileFromPersistentStorage(std::string_view name) {
    auto path = PersistentPath(name);
    return path && Files::Remove(*path);
}

bool IOUtil::RenameFileInPersistentStorage(std::string_view name, std::string_view newName) {
    auto from = PersistentPath(name);
    auto to = PersistentPath(newName);
    return from && to && Files::Move(*from, *to);
}

std::optional<std::vector<std::string>> IOUtil::GetFilesInDirectoryFromPersistentStorage(std::string_view folder) {
    auto path =
        folder.empty() ? std::optional<fs::path>(platform::StoragePaths::PersistentDataPath()) : PersistentPath(folder);
    if (!path) return std::nullopt;
    return Files::ListFiles(*path);
}

bool IOUtil::AppendTextToPersistentStorage(std::string_view, std::string_view) {
    if (s_Encrypto) {
        engine::Log::Error("Encryption not implemented for this function.");
        return false;
    }
    return false;
}

void IOUtil::LogCannotParse(std::string_view name) {
    SaveGameError("the file " + std::string(name) + " does not hold the expected JSON; nothing was read");
}

void IOUtil::LogCannotSerialize(std::string_view name) {
    engine::Log::Error("Cannot serialize data object '" + std::string(name) + "' into persistent storage.");
}

bool IOUtil::SaveToEditorDataPath(std::string_view text, std::string_view name, bool encrypt, bool overwrite) {
    std::string error;
    return Save(platform::StoragePaths::AppDataPath(), Bytes(text), name, encrypt, overwrite, error);
}

std::optional<std::string> IOUtil::LoadFromEditorDataPath(std::string_view name, bool encrypted) {
    std::string error;
    auto bytes = Load(platform::StoragePaths::AppDataPath(), name, encrypted, error);
    if (!bytes) {
        engine::Log::Error("Cannot load '" + std::string(name) + "' from editor data path: " + error);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool IOUtil::FileExistsInEditorDataPath(std::string_view name) {
    auto path = engine::JoinConfined(platform::StoragePaths::AppDataPath(), name);
    return path && Files::IsFile(*path);
}

bool IOUtil::CopyFileInEditorDataPath(std::string_view source, std::string_view target, bool overwrite) {
    const auto& root = platform::StoragePaths::AppDataPath();
    auto from = engine::JoinConfined(root, source);
    auto to = engine::JoinConfined(root, target);
    if (!from || !to) return false;
    if (!Files::CreateDirectories(to->parent_path())) return false;
    return Files::Copy(*from, *to, overwrite);
}
