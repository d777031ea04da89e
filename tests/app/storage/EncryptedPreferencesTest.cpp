#include <gtest/gtest.h>

#include "app/config/BuildSettings.h"
#include "app/storage/Encrypt.h"
#include "app/storage/EncryptedPreferences.h"
#include "app/storage/PreferenceKeys.h"
#include "platform/PreferenceStore.h"
#include "platform/crypto/Base64.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

using platform::PreferenceStore;
using Qv::EncryptedPreferences;

namespace {

// Known answers for the default key and IV, worked out with another implementation of the
// cipher (libmcrypt's "rijndael-256" in CBC mode, zero padding to 32 bytes, then Base64).
struct KnownAnswer {
    const char* plain;
    const char* stored;
};
constexpr KnownAnswer kUserIdName{"TORVA_USER_ID", "VYSLuxTPIpXN/rTJ1a1vQpsX+JqX1h2QA59yrT+4qRM="};
constexpr KnownAnswer kUuidName{"TORVA_UUID", "qbMlX52GIHo9YLdvr1VIiyg/73f9/NW1Pa5+AYarHCE="};
// "123456789" with its suffix: 9 characters, n = 7 + 1.
constexpr KnownAnswer kNineDigits{"123456789", "pAYTGrTBE1BVlBNzfBNq3xNosRSoHXcAkjYiDlQbOz0="};
// 32 characters and "-1234567": two blocks.
constexpr KnownAnswer kTwoBlocks{
    "0123456789abcdef0123456789abcdef",
    "Mih6uOWt6N9Q0xk2sZAjMT/CnVmNAxFuusTXxXHwFrussPLzVnDOU4Gkxlb9xlR5w5Vd1wV3JiXElsFmT7kzSw=="};

bool DefaultKeys() {
    return App::BuildSettings::PreferenceKey() == "awueMBVVbzeF73LoTuwpT3CmAg0GYZAE" &&
           App::BuildSettings::PreferenceIv() == "Pef4bjcL3hoo9udcmgWBVGZlkeogdIjz";
}

std::string RawDecrypt(const std::string& stored) {
    return Qv::Encrypt::decryptData(std::string_view(stored), App::BuildSettings::PreferenceKey(),
                                    App::BuildSettings::PreferenceIv());
}

struct Prefs : ::testing::Test {
    TempDir dir;
    Prefs() { PreferenceStore::SetDefault(std::make_unique<PreferenceStore>(dir / "prefs")); }
    ~Prefs() override { PreferenceStore::SetDefault(nullptr); }
    PreferenceStore& Store() { return PreferenceStore::Default(); }
};

} // namespace

TEST(EncryptedPreferencesFormat, PaddingSuffixFollowsTheValueLength) {
    struct Case {
        size_t length;
        const char* suffix;
    } cases[] = {{0, "-1234567"}, {3, "-1234567890"}, {7, "-12345678901234"}, {8, "-1234567"}, {15, "-12345678901234"}};
    for (const auto& c : cases) EXPECT_EQ(EncryptedPreferences::PaddingSuffix(c.length), c.suffix) << c.length;
}

TEST_F(Prefs, NamesAndValuesAreStoredEncryptedInTheExactFormat) {
    if (!DefaultKeys()) GTEST_SKIP() << "the known answers are for the default preference key and IV";
    for (const KnownAnswer& name : {kUserIdName, kUuidName})
        EXPECT_EQ(EncryptedPreferences::StoredName(name.plain), name.stored);
    for (const KnownAnswer& value : {kNineDigits, kTwoBlocks})
        EXPECT_EQ(EncryptedPreferences::StoredValue(value.plain), value.stored);

    EncryptedPreferences::SetString("TORVA_USER_ID", "123456789");
    ASSERT_EQ(Store().Count(), 1u);
    auto raw = Store().GetString(kUserIdName.stored);
    ASSERT_TRUE(raw);
    EXPECT_EQ(*raw, kNineDigits.stored);
    const std::string plain = RawDecrypt(*raw);
    ASSERT_EQ(plain.size(), 32u);
    EXPECT_EQ(plain.substr(0, 18), "123456789-12345678");
    EXPECT_EQ(plain.substr(18), std::string(14, '\0'));
    EXPECT_EQ(EncryptedPreferences::GetString("TORVA_USER_ID", "none"), "123456789");
}

TEST_F(Prefs, AWholeBlockGetsNoExtraPadding) {
    const std::string value(24, 'v'); // 24 + the 8-character suffix = 32 bytes exactly
    EncryptedPreferences::SetString("k", value);
    auto raw = Store().GetString(EncryptedPreferences::StoredName("k"));
    ASSERT_TRUE(raw);
    EXPECT_EQ(platform::Base64::Decode(*raw)->size(), 32u);
    EXPECT_EQ(EncryptedPreferences::GetString("k", ""), value);
}

TEST_F(Prefs, TextRoundTrips) {
    const std::string values[] = {"",
                                  "x",
                                  "value-1234567 inside",
                                  "-1234567",
                                  "日本語のテキスト",
                                  std::string(100, 'z'),
                                  std::string("nul\0inside", 10)};
    for (const auto& v : values) {
        EncryptedPreferences::SetString("text", v);
        EXPECT_EQ(EncryptedPreferences::GetString("text", "default"), v);
    }
    EXPECT_EQ(Store().Count(), 1u); // the same name maps to the same stored name
    EXPECT_EQ(EncryptedPreferences::GetString("absent", "default"), "default");
    EncryptedPreferences::DeleteKey("text");
    EXPECT_EQ(EncryptedPreferences::GetString("text", "default"), "default");
    EXPECT_EQ(Store().Count(), 0u);
}

TEST_F(Prefs, TypedValues) {
    EncryptedPreferences::SetInt("i", -2147483647 - 1);
    EXPECT_EQ(EncryptedPreferences::GetInt("i", 5), -2147483647 - 1);
    EncryptedPreferences::SetFloat("f", 0.2f);
    EXPECT_EQ(EncryptedPreferences::GetString("f", ""), "0.2");
    EXPECT_EQ(EncryptedPreferences::GetFloat("f", 1.0f), 0.2f);
    EncryptedPreferences::SetBool("b", true);
    EXPECT_EQ(EncryptedPreferences::GetString("b", ""), "True");
    EncryptedPreferences::SetBool("b", false);
    EXPECT_EQ(EncryptedPreferences::GetString("b", ""), "False");
    EXPECT_FALSE(EncryptedPreferences::GetBool("b", true));

    // A flag is not an integer, and text that does not parse yields the default.
    EncryptedPreferences::SetBool("flag", true);
    EXPECT_EQ(EncryptedPreferences::GetInt("flag", 42), 42);
    EXPECT_EQ(EncryptedPreferences::GetFloat("flag", 0.5f), 0.5f);
    EncryptedPreferences::SetString("big", "2147483648");
    EXPECT_EQ(EncryptedPreferences::GetInt("big", 7), 7);

    struct BoolCase {
        const char* text;
        bool expected;
    } bools[] = {{"true", true}, {"TRUE", true}, {"tRuE", true}, {" False ", false}, {"fAlSe", false}};
    for (const auto& c : bools) {
        EncryptedPreferences::SetString("b", c.text);
        EXPECT_EQ(EncryptedPreferences::GetBool("b", !c.expected), c.expected) << c.text;
    }
    for (const char* bad : {"1", "yes", "", "truee"}) {
        EncryptedPreferences::SetString("b", bad);
        EXPECT_TRUE(EncryptedPreferences::GetBool("b", true)) << bad;
        EXPECT_FALSE(EncryptedPreferences::GetBool("b", false)) << bad;
    }
}

TEST_F(Prefs, NumberTextsParseWithTheirOwnRules) {
    int32_t i = 0;
    float f = 0;
    EXPECT_TRUE(EncryptedPreferences::ParseInt(" +12 ", i));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(EncryptedPreferences::ParseInt("12.5", i));
    EXPECT_FALSE(EncryptedPreferences::ParseInt("", i));
    EXPECT_TRUE(EncryptedPreferences::ParseFloat("1e+20", f));
    EXPECT_EQ(f, 1e20f);
    EXPECT_FALSE(EncryptedPreferences::ParseFloat("0.5x", f));
    for (float v : {0.5f, 0.2f, -3.25f, 1e-7f, 123456.78f}) {
        ASSERT_TRUE(EncryptedPreferences::ParseFloat(EncryptedPreferences::FloatText(v), f));
        EXPECT_EQ(f, v);
    }
}

// Stored values that no writer of ours produces read as the default, with a log line.
TEST_F(Prefs, UnreadableStoredValuesGiveTheDefault) {
    const std::string name = EncryptedPreferences::StoredName("k");
    const std::string noSuffix = Qv::Encrypt::encryptData(
        std::string_view("plain"), App::BuildSettings::PreferenceKey(), App::BuildSettings::PreferenceIv());
    for (const std::string& raw : {std::string("not base64!"), std::string("QUJD"), noSuffix}) {
        Store().SetString(name, raw);
        LogCapture log;
        EXPECT_EQ(EncryptedPreferences::GetString("k", "def"), "def") << raw;
        EXPECT_EQ(EncryptedPreferences::GetInt("k", 3), 3);
        EXPECT_GE(log.Lines().size(), 1u);
    }
}

TEST_F(Prefs, AnAccountIdentityIsOnDiskWithoutSave) {
    EncryptedPreferences::SetString(Qv::PreferenceKeys::TORVA_USER_ID, "777");
    EncryptedPreferences::SetString(Qv::PreferenceKeys::TORVA_UUID, "0f0e0d0c-0000-4000-8000-000000000000");
    // The app dies here; the next start opens the file afresh.
    PreferenceStore::SetDefault(std::make_unique<PreferenceStore>(dir / "prefs"));
    EXPECT_EQ(EncryptedPreferences::GetString(Qv::PreferenceKeys::TORVA_USER_ID, ""), "777");
    EXPECT_EQ(EncryptedPreferences::GetString(Qv::PreferenceKeys::TORVA_UUID, ""),
              "0f0e0d0c-0000-4000-8000-000000000000");
}

TEST_F(Prefs, KeysAndDefaults) {
    using K = Qv::PreferenceKeys;
    EXPECT_EQ(K::EquipmentFilterKey("Sword"), "EquipmentFilter_isEnable_Sword");
    EXPECT_EQ(K::TutorialFinishKey("Home"), "TutorialSystem_isFinish_Home");
    EXPECT_NE(K::NewUuid(), K::NewUuid());
    EXPECT_EQ(EncryptedPreferences::GetFloat(K::BgmVolumeKey, K::BgmVolumeDefault), 0.2f);
    EXPECT_EQ(EncryptedPreferences::GetInt(K::VoiceActorGroupIdKey, K::VoiceActorGroupIdDefault), 2);
    EXPECT_EQ(EncryptedPreferences::GetInt(K::EquipmentSort_Type, K::EquipmentSortTypeDefault), 6);
    EXPECT_TRUE(EncryptedPreferences::GetBool(K::IntroImageKey, K::IntroImageKeyDefault));
    EncryptedPreferences::Save();
    EXPECT_FALSE(Store().Dirty());
}
