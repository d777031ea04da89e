// The preference store's snapshot and journal formats, and an encrypted preference value
// read back through the typed getters.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "app/storage/EncryptedPreferences.h"
#include "platform/PreferenceStore.h"

namespace {
platform::PreferenceStore& Store() {
    static platform::PreferenceStore* store = [] {
        auto dir = FuzzTempDir("preferences");
        auto owned = std::make_unique<platform::PreferenceStore>(dir / "preferences.dat");
        auto* raw = owned.get();
        platform::PreferenceStore::SetDefault(std::move(owned));
        return raw;
    }();
    return *store;
}
} // namespace

std::vector<std::string> FuzzSeeds() {
    platform::PreferenceStore::Map values{{"a", "1"}, {"TORVA_USER_ID", "x\ny"}, {"", ""}};
    std::string snapshot = platform::PreferenceStore::Serialize(values);
    std::string journal = platform::PreferenceStore::JournalRecord(platform::PreferenceStore::JournalOp::Set, "k", "v") +
                          platform::PreferenceStore::JournalRecord(platform::PreferenceStore::JournalOp::Delete, "a", "") +
                          platform::PreferenceStore::JournalRecord(platform::PreferenceStore::JournalOp::Clear, "", "");
    return {snapshot, journal, Qv::EncryptedPreferences::StoredValue("12345")};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::PreferenceStore::Map values;
    (void)platform::PreferenceStore::Parse(text, values);
    bool torn = false;
    (void)platform::PreferenceStore::ReplayJournal(text, values, torn);

    auto& store = Store();
    store.SetString(Qv::EncryptedPreferences::StoredName("FUZZ"), text);
    (void)Qv::EncryptedPreferences::GetString("FUZZ", "");
    (void)Qv::EncryptedPreferences::GetInt("FUZZ", 0);
    (void)Qv::EncryptedPreferences::GetFloat("FUZZ", 0);
    (void)Qv::EncryptedPreferences::GetBool("FUZZ", false);
    return 0;
}
