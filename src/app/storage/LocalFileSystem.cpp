#include "app/storage/LocalFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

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

// The MD5 texts of the constant cache names (the folder, the tables, the version list), worked
// out once: a launch then reads the cache without starting the crypto library. A test holds
// each against the digest.
constexpr std::pair<std::string_view, std::string_view> kKnownFileNames[] = {
    {"Master", "f03bde11d261f185cbacfa32c1c6538c"},
    {"OldVersionList", "f49523693c4115100dbf632fa0eb4293"},
    {"ActiveSkillLevelStatuses", "8bfa836c2dd08b9c14848726b92a2c19"},
    {"ActiveSkills", "1dad5acba11a3f9f9aafebf2b86fad4d"},
    {"Armors", "975eacacebe9dc402dffa3eae65936c1"},
    {"BossGroups", "997d840baa236dbecbc4e3f98fdb1414"},
    {"Bosses", "d5bd40ef4b741b437c6fac5d748160ab"},
    {"DropEquipmentGroups", "d8d8f698f502213052deb7454b785305"},
    {"DungeonDropRarities", "3d1f62625f3727e193bcbab7e1c4454a"},
    {"DungeonDropRarityGroups", "68eb59a2b138b8d582ddb343133a7ade"},
    {"DungeonHierarchies", "09cd07e10c99bfe8ae738e6f03b74e16"},
    {"DungeonStatuses", "0998d6b1d7c44c5988355efa4b244070"},
    {"Dungeons", "56ea86b88d0c7be493da388f3640d7e2"},
    {"EffectGroups", "7791bbfcd22ecd79694673338c068575"},
    {"Effects", "527e4752a2eecd45e2d54bad52433916"},
    {"EnchantSkillGroups", "d9900095f5cc6c17dc72f9beed1abf9d"},
    {"EnchantSkills", "b3367973a85fef7dc55ab3c286625a88"},
    {"Enemies", "f181304e789fd0882df5cb02d232fc69"},
    {"EnemyGroups", "1463effd4d5f6bf0f75a583d0828d225"},
    {"EquipmentEnchantSkills", "57a72dc5f3322215f1fa6b3bbf5f3879"},
    {"EquipmentReinforcementConstants", "6c8a0f047f1a2dcc738ced571f54337f"},
    {"GachaTickets", "1397c55e7416179758bb87f1e92db851"},
    {"GameStrings", "6ce690b2cc86c73ef929ac295e151b5f"},
    {"Items", "9dea4016dbcc290b773ab2fae678aaa8"},
    {"LimitSettings", "f2a77ee68f06ac3ae288346c8615763e"},
    {"MissionSpecialUnlockItems", "e1471c1f154ad7ad42fe2bdddb51bd90"},
    {"Projectiles", "df64272c0388233b6a4001aa32a3f2b8"},
    {"RareEnemies", "e87ac558d188ca7dc2c540c7c15f7740"},
    {"RareEnemyGroups", "7ca8e5e127a1569b07b2a18b437aa32d"},
    {"SkitConditions", "c874b391a033c67b8fcd66c2efcfca5e"},
    {"Skits", "45e1e579a8e6da602a217d8f25fec208"},
    {"TwitterAccounts", "bf6db2f0a17385ef279626538f007827"},
    {"UnitEquipmentGroups", "6e67fa34e2624c4a6f0d7582ed56e3ac"},
    {"UnitInitialMysets", "cb70aef7dd413fcfe00b5ff6dae90acb"},
    {"UnitLevelStatuses", "cb914bcb7ed3b0d8ae5959f6c0b977dd"},
    {"UnitSkillTrees", "b0a33f5ae775d775efa8056bc9607aff"},
    {"Units", "e5771a362d88a71a657bfcd21ca54b3f"},
    {"VoiceActorGroups", "029393d67657a84518cf516dc2ede801"},
    {"VoiceActors", "5b5818de234ac622e137fe2aa2735e54"},
    {"VoiceConditions", "7a9c496fcf3bc55114d120a22ba596a3"},
    {"Voices", "d342f8597c3ea420117bfb09888723bd"},
    {"Weapons", "8a90c0eea4a6a26a919d1936e06b4920"},
};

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

std::string LocalFileSystem::FileNameOf(std::string_view name) {
    for (const auto& [known, file] : kKnownFileNames)
        if (known == name) return std::string(file);
    return platform::Md5::Hex(ReplaceSlashes(name));
}

std::filesystem::path LocalFileSystem::GetLocalMasterDataDirectoryPath() const {
    return m_persistentDataFolder / FileNameOf(PREFIX_MASTER_NAME);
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
