// The unfinished-run file through the store that loads it at a resumed challenge: decrypted,
// parsed, the saved tables imported into the live ones and the reward queue rebuilt. Most
// inputs are the plain JSON, encrypted here as the game would; the first byte keeps a small
// share for damaged ciphertext. A refused file must be moved aside, never left to fail again;
// the tables a loaded one leaves must save and load again unchanged.
#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "app/config/ConfigGameplay.h"
#include "app/storage/AesEncryptor.h"
#include "app/storage/IOUtil.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "platform/StoragePaths.h"
#include "simulation/DungeonInterruptSystem.h"
#include "simulation/rewards/VisualBossRewards.h"

namespace {

// First bytes 0 to 231 have the rest encrypted before it is written; 232 to 255, 24 values of 256,
// write the rest as it is, so arbitrary bytes meet the decryption step.
constexpr unsigned char kCipherText = 232;
const std::string kPath(App::ConfigGameplay::INTERRUPT_DATA_PATH);

// Built once and kept for the whole process, because the raw pointers registered here stay valid
// only while the shared pointers in this object hold their targets. Members are constructed in
// declaration order, so the engine exists before the master, and the user data is made in the
// body, after the storage path and preference store point into the temporary directory.
struct World {
    World() {
        const auto& dir = FuzzTempDir("interrupt_data");
        platform::StoragePaths::SetPersistentDataPath(dir);
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(dir / "prefs"));
        GameLogic::Binder::SetMaster(master);
        GameLogic::detail::SetRegisteredMaster(master.get());
        user = std::make_shared<GameLogic::UserData>();
        GameLogic::Binder::SetUserData(user);
        GameLogic::detail::SetRegisteredUserData(user.get());
    }
    engine::Engine engine;
    std::shared_ptr<GameLogic::Master> master = std::make_shared<GameLogic::Master>(nullptr);
    std::shared_ptr<GameLogic::UserData> user;
};

// A failed encryption becomes an empty string, so the caller then writes an empty file instead of
// stopping.
std::string Encrypted(std::string_view plain) {
    auto cipher = AesEncryptor::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
    return cipher ? std::string(cipher->begin(), cipher->end()) : std::string();
}

} // namespace

std::vector<std::string> FuzzSeeds() {
    const std::string weapon =
        R"({"Id":1,"DropCount":2,"StorageType":1,"IsFavorite":false,"WeaponId":4,"Rarity":1,"Level":1,"LevelUpValue":0,)"
        R"("Attribute":1,"IsDisabled":0,"EnchantSkillId1":7,"EnchantSkillId2":0,"EnchantSkillId3":0,"EnchantSkillId4":0,)"
        R"("EnchantSkillRate1":11,"EnchantSkillRate2":0,"EnchantSkillRate3":0,"EnchantSkillRate4":0,"CreatedAt":"c"})";
    // The two weapon entries and the one armor entry should give a reward queue of 3. Both weapon
    // entries embed the same weapon row, so they share an Id and a DropCount, and their floors
    // (12, 10, then 11 for the armor) are not in order.
    const std::string snapshot =
        R"({"UserData":{"UserWallets":{"m_list":[{"Coin":1500,"FreeDiamond":10,"PaidDiamond":0,"GoldTicket":2}]},)"
        R"("UserChallengeDungeons":{"m_list":[{"Id":1,"DungeonId":5,"Floor":12,"MysetId":2,"IsChallenge":1}]},)"
        R"("UserUnits":{"m_list":[{"Id":1,"UnitId":1,"Level":3,"Exp":250,"UsingSkillPoint":0,"ActiveSkills":[],"SkillTrees":[]}]}},)"
        R"("UserWeaponDataList":[{"ActionCount":2,"Floor":12,"UserWeaponData":)" +
        weapon +
        R"(},)"
        R"({"ActionCount":0,"Floor":10,"UserWeaponData":)" +
        weapon +
        R"(}],)"
        R"("UserArmorDataList":[{"ActionCount":1,"Floor":11,"UserArmorData":{"Id":1,"ArmorId":2001,"Rarity":1,"Level":1}}],)"
        R"("ActionHistorySystemDataList":[{"ActionCount":3,"DungeonHistoryData":{"Floor":4}},{"ActionCount":0}],)"
        R"("VisualBossReward":{}})";
    // The mode byte is built with the count constructor because a literal beginning with a zero
    // byte would convert to an empty string. The second and third seeds are valid JSON of the
    // wrong shape; the fourth is encrypted beforehand because its mode byte skips that step.
    return {
        std::string(1, '\0') + snapshot,
        std::string(1, '\0') +
            R"({"UserData":{"UserWallets":{"m_list":"x"}},"UserWeaponDataList":[{"UserWeaponData":null}]})",
        std::string(1, '\0') + "[]",
        std::string(1, static_cast<char>(kCipherText)) + Encrypted(snapshot),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    static World world;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string fileBytes = data[0] < kCipherText ? Encrypted(rest) : std::string(rest);
    // If the file cannot be written there is nothing to say about loading, so the input ends
    // without a verdict.
    if (!IOUtil::SaveToPersistentStorage(fileBytes, kPath, false, true)) return 0;

    GameLogic::DungeonInterruptSystem store;
    store.LoadDungeonInterruptData();
    const GameLogic::DungeonInterruptData* loaded = store.LoadedData();
    // No loaded data means the file was refused. If the store still finds one at that point, the
    // next start would meet the same bad file, so that is a failure.
    if (!loaded) {
        if (store.ExistDungeonInterruptData()) __builtin_trap();
        return 0;
    }
    // Each saved weapon and armor must become exactly one queue entry. The null test comes first
    // so that a missing queue traps rather than being dereferenced.
    if (!store.RestoredRewards() ||
        store.RestoredRewards()->Count() !=
            static_cast<int>(loaded->UserWeaponDataList.size() + loaded->UserArmorDataList.size()))
        __builtin_trap();

    // The tables as imported, saved and loaded again, are the same tables.
    const std::string first = GameLogic::DungeonInterruptSystem::Capture().ToJson();
    // The text was captured before this save because the second load imports into the same live
    // tables. A new store does that load, so its data can only have come from the file just
    // written.
    store.SaveDungeonInterruptData();
    GameLogic::DungeonInterruptSystem again;
    again.LoadDungeonInterruptData();
    if (!again.LoadedData() || GameLogic::DungeonInterruptSystem::Capture().ToJson() != first) __builtin_trap();
    return 0;
}
