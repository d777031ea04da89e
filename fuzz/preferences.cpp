// The preference store's snapshot and journal formats, and encrypted preference values read
// back through the typed getters. The first byte picks how the rest reaches the store:
//   most values: as a plain value stored in the stored form (padded, encrypted, Base64), so
//                the getters decrypt it and parse the text itself;
//   some:        encrypted without the padding suffix, so cutting the suffix meets any text;
//   a few:       as the stored text itself (Base64 and ciphertext damage).
// The store lives in memory: nothing is written per input.
#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "app/storage/EncryptedPreferences.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"

namespace {

constexpr unsigned char kUnpadded = 200;
constexpr unsigned char kStoredText = 240;

platform::PreferenceStore& Store() {
    static platform::PreferenceStore* store = [] {
        auto owned = platform::PreferenceStore::InMemory();
        auto* raw = owned.get();
        platform::PreferenceStore::SetDefault(std::move(owned));
        return raw;
    }();
    return *store;
}

std::string Seed(unsigned char mode, std::string_view rest) {
    return std::string(1, static_cast<char>(mode)) + std::string(rest);
}

} // namespace

std::vector<std::string> FuzzSeeds() {
    platform::PreferenceStore::Map values{{"a", "1"}, {"TORVA_USER_ID", "x\ny"}, {"", ""}};
    std::string snapshot = platform::PreferenceStore::Serialize(values);
    using Op = platform::PreferenceStore::JournalOp;
    std::string journal = platform::PreferenceStore::JournalRecord(Op::Set, "k", "v") +
                          platform::PreferenceStore::JournalRecord(Op::Delete, "a", "") +
                          platform::PreferenceStore::JournalRecord(Op::Clear, "", "");
    return {
        Seed(0, "12345"),
        Seed(1, " -2147483648 "),
        Seed(2, "+3.5e-3"),
        Seed(3, "True"),
        Seed(4, "ab-1234567-12345678"),
        Seed(5, "\xE3\x81\x82\xF0\x9F\x98\x80"),
        Seed(kUnpadded, "7-1234567"),
        Seed(kUnpadded + 1, "no suffix"),
        Seed(kStoredText, Qv::EncryptedPreferences::StoredValue("12345")),
        Seed(kStoredText, snapshot),
        Seed(kStoredText, journal),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    if (size == 0) return 0;
    const unsigned char mode = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    platform::PreferenceStore::Map values;
    (void)platform::PreferenceStore::Parse(rest, values);
    bool torn = false;
    (void)platform::PreferenceStore::ReplayJournal(rest, values, torn);

    static const std::string name = Qv::EncryptedPreferences::StoredName("FUZZ");
    std::string stored;
    if (mode < kUnpadded)
        stored = Qv::EncryptedPreferences::StoredValue(rest);
    else if (mode < kStoredText)
        stored = Qv::EncryptedPreferences::StoredName(rest); // the same cipher, no padding
    else
        stored = std::string(rest);
    Store().SetString(name, stored);

    const std::string text = Qv::EncryptedPreferences::GetString("FUZZ", "");
    // A value stored through the setter reads back exactly.
    if (mode < kUnpadded && text != rest) __builtin_trap();
    (void)Qv::EncryptedPreferences::GetInt("FUZZ", 0);
    (void)Qv::EncryptedPreferences::GetFloat("FUZZ", 0);
    (void)Qv::EncryptedPreferences::GetBool("FUZZ", false);
    return 0;
}
