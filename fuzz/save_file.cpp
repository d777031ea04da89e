// The unfinished-run save file as read back from disk: AES-128-CBC, then UTF-8 JSON. Mutating
// the ciphertext almost never gets past the padding check, so most inputs are the plain JSON,
// encrypted here as the game would; the first byte keeps a small share for ciphertext damage.
// A record that loads must save and load again to the same record.
#include <boost/describe.hpp>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "app/storage/AesEncryptor.h"
#include "app/storage/IOUtil.h"
#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "platform/Files.h"
#include "platform/StoragePaths.h"

namespace {
enum class Phase : int8_t { None = 0, Floor = 1, Boss = 2 };
struct Position {
    float X = 0;
    float Z = 0;
};
BOOST_DESCRIBE_STRUCT(Position, (), (X, Z))
struct SaveRecord {
    int32_t DungeonId = 0;
    int32_t Floor = 0;
    int64_t Seed = 0;
    bool Boss = false;
    Phase State = Phase::None;
    std::string Text;
    std::vector<int32_t> Kills;
    std::optional<Position> At;
    std::shared_ptr<Position> Exit;
};
BOOST_DESCRIBE_STRUCT(SaveRecord, (), (DungeonId, Floor, Seed, Boss, State, Text, Kills, At, Exit))

constexpr unsigned char kCipherText = 232;
constexpr const char* kName = "InterruptData";

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto d = FuzzTempDir("save_file");
        platform::StoragePaths::SetPersistentDataPath(d);
        return d;
    }();
    return dir;
}

std::string Encrypted(std::string_view plain) {
    auto cipher = AesEncryptor::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
    return cipher ? std::string(cipher->begin(), cipher->end()) : std::string();
}

std::optional<SaveRecord> WriteAndLoad(std::string_view fileBytes) {
    const auto path = Folder() / kName;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (!platform::Files::WriteAtomic(path, fileBytes, nullptr)) return std::nullopt;
    return IOUtil::LoadJsonObjectFromPersistentStorage<SaveRecord>(kName, true);
}

} // namespace

std::vector<std::string> FuzzSeeds() {
    const std::string json =
        R"({"DungeonId":3,"Floor":12,"Seed":-9007199254740993,"Boss":true,"State":2,"Text":"\u3042\n",)"
        R"("Kills":[1,2,3],"At":{"X":1.5,"Z":-2},"Exit":{"X":0.25},"Unknown":[{"deep":null}]})";
    return {
        std::string(1, '\0') + json,
        std::string(1, '\0') + R"({"Text":"a\"b","Exit":null,"At":null,"Kills":[]})",
        std::string(1, '\0') + "\xEF\xBB\xBF{\"Floor\":1}",
        std::string(1, '\0') + R"({"At":{"X":-0E55,"Z":2}})",
        std::string(1, static_cast<char>(kCipherText)) + Encrypted(json),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string fileBytes = data[0] < kCipherText ? Encrypted(rest) : std::string(rest);
    auto loaded = WriteAndLoad(fileBytes);
    if (!loaded) return 0;

    // Saved through the game's own path and loaded again, the record is the same.
    const std::string first = App::JsonUtils::Serialize(*loaded);
    if (!IOUtil::SerializeJsonObjectToPersistentStorage(*loaded, kName)) __builtin_trap();
    auto again = IOUtil::LoadJsonObjectFromPersistentStorage<SaveRecord>(kName, true);
    if (!again || App::JsonUtils::Serialize(*again) != first) __builtin_trap();
    return 0;
}
