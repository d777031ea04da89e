// The unfinished-run save file as read back from disk: AES-128-CBC, then JSON.
#include <boost/describe.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "app/storage/AesEncryptor.h"
#include "app/storage/IOUtil.h"
#include "platform/Files.h"
#include "platform/StoragePaths.h"

namespace {
struct SaveRecord {
    int32_t DungeonId = 0;
    int32_t Floor = 0;
    std::string Text;
    std::vector<int32_t> Kills;
};
BOOST_DESCRIBE_STRUCT(SaveRecord, (), (DungeonId, Floor, Text, Kills))

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto d = FuzzTempDir("save_file");
        platform::StoragePaths::SetPersistentDataPath(d);
        return d;
    }();
    return dir;
}
} // namespace

std::vector<std::string> FuzzSeeds() {
    std::string json = R"({"DungeonId":3,"Floor":12,"Text":"\u3042","Kills":[1,2,3]})";
    auto cipher = AesEncryptor::Encrypt(std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    return {std::string(cipher->begin(), cipher->end())};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto path = Folder() / "InterruptData";
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::string error;
    if (!platform::Files::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(data), size), &error))
        return 0;
    (void)IOUtil::LoadJsonObjectFromPersistentStorage<SaveRecord>("InterruptData", true);
    (void)AesEncryptor::Decrypt(std::span(data, size));
    return 0;
}
