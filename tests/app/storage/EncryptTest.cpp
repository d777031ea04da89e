#include <gtest/gtest.h>

#include "app/storage/CryptoUtil.h"
#include "app/storage/Encrypt.h"
#include "app/storage/Global.h"
#include "app/storage/GlobalData.h"
#include "support/LogCapture.h"

using Qv::Encrypt;

namespace {
const std::string kKey = "0123456789abcdef0123456789abcdef";
const std::string kIv = "fedcba9876543210fedcba9876543210";
std::vector<uint8_t> B(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }
} // namespace

TEST(Encrypt, ZeroPaddingAndLengths) {
    struct Case {
        size_t in, out;
    } cases[] = {{0, 0}, {1, 32}, {31, 32}, {32, 32}, {33, 64}};
    for (const auto& c : cases) {
        std::vector<uint8_t> data(c.in, 'a');
        auto enc = Encrypt::encryptDataToByte(data, kKey, kIv);
        EXPECT_EQ(enc.size(), c.out) << c.in;
        auto dec = Encrypt::decryptDataToByte(enc, kKey, kIv);
        ASSERT_EQ(dec.size(), c.out);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), dec.begin()));
        EXPECT_TRUE(std::all_of(dec.begin() + static_cast<long>(c.in), dec.end(), [](uint8_t b) { return b == 0; }));
    }
    // A 128-bit IV text gives a 16-byte block.
    EXPECT_EQ(Encrypt::encryptDataToByte(B("x"), kKey, "0123456789abcdef").size(), 16u);
}

TEST(Encrypt, FailuresAreLoggedWithTheSceneTagAndNeutral) {
    LogCapture log;
    EXPECT_TRUE(Encrypt::encryptDataToByte(B("data"), "short", kIv).empty());
    EXPECT_TRUE(log.Contains("[SCENE]"));
    // Not a whole number of blocks: the whole blocks decrypt, the rest stays zero.
    auto enc = Encrypt::encryptDataToByte(B(std::string(40, 'q')), kKey, kIv);
    std::vector<uint8_t> cut(enc.begin(), enc.begin() + 40);
    log.Clear();
    auto dec = Encrypt::decryptDataToByte(cut, kKey, kIv);
    ASSERT_EQ(dec.size(), 40u);
    EXPECT_EQ(std::string(dec.begin(), dec.begin() + 32), std::string(32, 'q'));
    EXPECT_EQ(std::string(dec.begin() + 32, dec.end()), std::string(8, '\0'));
    EXPECT_TRUE(log.Contains("[SCENE]"));
    log.Clear();
    EXPECT_EQ(Encrypt::decryptData(std::string_view("***"), kKey, kIv), "");
    EXPECT_TRUE(log.Contains("not Base64"));
}

TEST(Encrypt, TextFormsAreBase64) {
    std::string enc = Encrypt::encryptData(std::string_view("hello"), kKey, kIv);
    EXPECT_EQ(enc.size(), 44u);
    EXPECT_EQ(enc.back(), '=');
    std::string dec = Encrypt::decryptData(std::string_view(enc), kKey, kIv);
    EXPECT_EQ(dec, std::string("hello") + std::string(27, '\0'));
    EXPECT_EQ(Encrypt::encryptData(std::string_view("hello"), kKey, kIv), enc); // fixed IV: equal in, equal out
}

TEST(Encrypt, ObfuscationCyclesThroughKeyAndIv) {
    const std::string key(32, 'K'), iv = std::string(31, 'I') + "J";
    std::vector<uint8_t> data(130, 0);
    Encrypt::ObfuscationData(data, key, iv);
    EXPECT_EQ(data[0], 'K');
    EXPECT_EQ(data[63], 'J');
    EXPECT_EQ(data[64], data[0]);
    EXPECT_EQ(data[127], 'J');
    Encrypt::ObfuscationData(data, key, iv);
    EXPECT_EQ(data, std::vector<uint8_t>(130, 0));
    std::vector<uint8_t> same{1, 2, 3};
    Encrypt::ObfuscationData(same, "", "");
    EXPECT_EQ(same, (std::vector<uint8_t>{1, 2, 3}));
}

// Buffers longer than the laid-out key pattern, with key lengths that do and do not divide it, and
// keys that follow one another.
TEST(Encrypt, ObfuscationOfLongBuffersFollowsTheBytewiseRule) {
    for (const auto& [key, iv] :
         {std::pair<std::string, std::string>{std::string(32, 'k'), "0123456789abcdef0123456789ABCDEF"},
          {"abc", "defg"},
          // The same lengths with other characters: the pattern laid out for the last key must not serve.
          {"abd", "defg"},
          {"abd", "defh"},
          {std::string(3000, 'x'), "y"}}) {
        const std::string s = key + iv;
        for (size_t n : {size_t(0), size_t(63), size_t(4095), size_t(4096), size_t(10001)}) {
            std::vector<uint8_t> data(n);
            for (size_t i = 0; i < n; ++i) data[i] = static_cast<uint8_t>(i * 7);
            Encrypt::ObfuscationData(data, key, iv);
            for (size_t i = 0; i < n; ++i)
                ASSERT_EQ(data[i],
                          static_cast<uint8_t>(static_cast<uint8_t>(i * 7) ^ static_cast<uint8_t>(s[i % s.size()])))
                    << s.size() << " " << n << " " << i;
        }
    }
}

TEST(CryptoUtil, Md5SumIs32LowerCaseDigits) {
    EXPECT_EQ(CryptoUtil::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(CryptoUtil::Md5Sum("日本").size(), 32u);
}

TEST(ConstGlobal, AssetBundleUrlsCarrySixDigitVersions) {
    auto& version = GlobalData::Get().AssetbundleVersion;
    const int32_t saved = version;
    struct Case {
        int32_t v;
        const char* text;
    } cases[] = {{42, "000042"}, {0, "000000"}, {1234567, "1234567"}, {-5, "-000005"}};
    for (const auto& c : cases) {
        version = c.v;
        EXPECT_EQ(Const::Global::GetAssetBundleUrl("base/{0}/x/{0}"), std::string("base/") + c.text + "/x/" + c.text);
    }
    version = saved;
    EXPECT_NE(Const::Global::AssetBaseUrl().find("/{0}/EncryptedAndroid/"), std::string::npos);
    EXPECT_EQ(Const::Global::ManifestFileUrl(), Const::Global::AssetBaseUrl() + "Android");
    EXPECT_EQ(Const::Global::ApiDebugKey().size(), 32u);
}
