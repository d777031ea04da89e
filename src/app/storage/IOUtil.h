#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_and_resources/JsonUtils.h"

// Save files in the app's persistent data folder, optionally AES-128 encrypted
// (AesEncryptor), and a few helpers for the app's own data folder ("editor data path").
// Names are relative paths below the folder; a name that would leave it is refused. Every
// write is atomic (temporary file, then rename). Failures never escape: saves return false,
// loads nothing, with a "[savegame] " error line where noted.
class IOUtil {
public:
    // Set when the class is first used and never changed: JSON saves are always encrypted.
    static constexpr bool s_Encrypto = true;

    // Recorded shape of a texture. The engine keeps no pixel textures, so the "new empty
    // texture" made from it is described by size, format and mip setting only.
    struct RawTextureMetaData {
        int Width = 0;
        int Height = 0;
        int TextureFormat = 0;
        bool Mipmap = false; // more than one mip level

        struct EmptyTexture {
            int Width = 0;
            int Height = 0;
            int TextureFormat = 0;
            bool Mipmap = false;
        };
        static RawTextureMetaData FromTexture(int width, int height, int textureFormat, int mipCount);
        EmptyTexture getTexture2D() const;
    };

    // False when not overwrite and the file exists; creates the file's folder; "[savegame] " line on failure.
    static bool SaveToPersistentStorage(std::span<const uint8_t> bytes, std::string_view name, bool encrypt,
                                        bool overwrite);
    static bool SaveToPersistentStorage(std::string_view text, std::string_view name, bool encrypt, bool overwrite);
    // Nothing on any failure (a missing file included); the "[savegame] " line only when logException.
    static std::optional<std::vector<uint8_t>> LoadBytesFromPersistentStorage(std::string_view name, bool encrypted,
                                                                              bool logException);
    // As above, read as UTF-8 text; bytes that are not valid UTF-8 (a damaged file) are refused.
    static std::optional<std::string> LoadFromPersistentStorage(std::string_view name, bool encrypted,
                                                                bool logException);
    // The file's JSON read into a new record; nothing, with a "[savegame] " line, when the file
    // cannot be read, decrypted or parsed.
    template <class T>
    static std::optional<T> LoadJsonObjectFromPersistentStorage(std::string_view name, bool encrypted) {
        auto text = LoadFromPersistentStorage(name, encrypted, true);
        if (!text) return std::nullopt;
        auto object = App::JsonUtils::Deserialize<T>(*text);
        if (!object) LogCannotParse(name);
        return object;
    }
    static bool FileExistsInPersistentStorage(std::string_view name);
    static bool DeleteFileFromPersistentStorage(std::string_view name);
    static bool RenameFileInPersistentStorage(std::string_view name, std::string_view newName);
    static std::optional<std::vector<std::string>> GetFilesInDirectoryFromPersistentStorage(std::string_view folder);
    // Refused while s_Encrypto is set (always): logs and returns false.
    static bool AppendTextToPersistentStorage(std::string_view text, std::string_view name);

    template <class T> static bool SerializeJsonObjectToPersistentStorage(const T& object, std::string_view name) {
        if (SaveToPersistentStorage(App::JsonUtils::Serialize(object), name, s_Encrypto, true)) return true;
        LogCannotSerialize(name);
        return false;
    }

    static bool SaveToEditorDataPath(std::string_view text, std::string_view name, bool encrypt, bool overwrite);
    static std::optional<std::string> LoadFromEditorDataPath(std::string_view name, bool encrypted);
    template <class T> static std::optional<T> DeserializeJsonObjectFromEditorDataPath(std::string_view name) {
        auto text = LoadFromEditorDataPath(name, false);
        if (!text) return std::nullopt;
        return App::JsonUtils::Deserialize<T>(*text);
    }
    static bool FileExistsInEditorDataPath(std::string_view name);
    static bool CopyFileInEditorDataPath(std::string_view source, std::string_view target, bool overwrite);

    // The full path of a name in the persistent data folder; nothing when it would leave it.
    static std::optional<std::filesystem::path> PersistentPath(std::string_view name);

private:
    static void LogCannotSerialize(std::string_view name);
    static void LogCannotParse(std::string_view name);
};
