/*
 * Builds archives in memory, opens them as bundles from bytes or from a file, and reads their
 * assets back by name; the manifest is likewise written and parsed again. Cases with bad input
 * expect a null result together with a captured log line. Damage is made by cutting a good archive
 * or flipping its bits, so no prepared sample files are needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "content/ContentBuilder.h"
#include "platform/Files.h"
#include "server/content/AssetBundle.h"
#include "server/content/AssetBundleManifest.h"
#include "server/content/TextAsset.h"

using App::AssetBundle;
using App::AssetBundleManifest;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A failed build is recorded as a test failure and gives an empty vector, so the caller carries on
// to its own assertions instead of dereferencing an empty optional.
std::vector<uint8_t> Archive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& assets) {
    std::string error;
    auto bytes = content::ContentBuilder::MakeArchive(assets, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : std::vector<uint8_t>{};
}

} // namespace

TEST(AssetBundle, FindsAnAssetByItsNameInAnyCaseOrByItsWholePath) {
    auto bundle = AssetBundle::LoadFromMemory(
        Archive({{"Layout007_1.json", Bytes("{\"a\":1}")}, {"notes/Read Me.txt", Bytes("hello")}}), "b");
    ASSERT_TRUE(bundle);
    // Names come back in lower case with folder and extension kept, in the order in which they
    // were packed.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"layout007_1.json", "notes/read me.txt"}));
    for (const char* name : {"layout007_1", "LAYOUT007_1", "Layout007_1.json"}) {
        auto asset = bundle->LoadAsset<App::TextAsset>(name);
        ASSERT_TRUE(asset) << name;
        EXPECT_EQ(asset->text(), "{\"a\":1}");
    }
    EXPECT_EQ(bundle->LoadAsset<App::TextAsset>("read me")->text(), "hello");
    EXPECT_EQ(bundle->LoadAsset<App::TextAsset>("notes/read me.txt")->text(), "hello");
    LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset<App::TextAsset>("missing"));
    EXPECT_TRUE(log.Contains("no asset \"missing\""));
    // After Unload, a name that was found a moment ago has to give null.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->LoadAsset<App::TextAsset>("read me"));
}

// A stored bundle that lost its tail, has a flipped bit, or was never an archive never opens
// or never yields wrong bytes; nothing crashes.
TEST(AssetBundle, RefusesTruncatedAndCorruptArchives) {
    const std::string text(4000, 'x');
    const auto good = Archive({{"a.txt", Bytes(text)}, {"b.txt", Bytes("short")}});
    LogCapture log;
    // The cuts keep nothing, one byte, half, and all but the last byte. The last one shows that
    // losing a single byte is enough for a refusal.
    for (size_t cut : {size_t(0), size_t(1), good.size() / 2, good.size() - 1}) {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes, "t")) << cut;
    }
    EXPECT_FALSE(AssetBundle::LoadFromMemory(Bytes("not an archive at all"), "t"));
    EXPECT_TRUE(log.Contains("not a readable archive"));

    // A flipped bit may keep the archive from opening or an asset from loading. Only an asset that
    // loads with other contents is counted.
    size_t wrongBytes = 0;
    for (size_t i = 0; i < good.size(); ++i) {
        // Bits 0, 3 and 6 are flipped in turn, which gives three damaged copies for each byte of
        // the archive.
        for (int bit = 0; bit < 8; bit += 3) {
            auto bytes = good;
            bytes[i] ^= static_cast<uint8_t>(1u << bit);
            auto bundle = AssetBundle::LoadFromMemory(bytes, "t");
            if (!bundle) continue;
            for (const char* name : {"a", "b"}) {
                auto asset = bundle->LoadAssetBytes(name);
                // The first letter picks the expected contents: "a" must be the 4000 letters x,
                // "b" must be "short". A null asset passes, since refusing to load it is an
                // accepted outcome.
                if (asset && *asset != Bytes(name[0] == 'a' ? text : "short")) ++wrongBytes;
            }
        }
    }
    // Only the unchecked parts of the archive (names, times, comments) may change unseen.
    EXPECT_EQ(wrongBytes, 0u);
}

TEST(AssetBundle, LoadsFromAFileAndAMissingFileIsNone) {
    TempDir dir;
    ASSERT_TRUE(platform::Files::WriteAtomic(dir / "b", std::span<const uint8_t>(Archive({{"x.txt", Bytes("1")}}))));
    auto bundle = AssetBundle::LoadFromFile(dir / "b", "b");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<App::TextAsset>("x")->text(), "1");
    // Unlike a damaged archive, which is logged, an absent file gives null and no log line at all.
    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir / "none", "none"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AssetBundleManifest, GivesEachBundlesHashAndZerosForAnUnknownOne) {
    // The first sixteen digits hold upper-case letters and the rest lower-case ones. The lookup
    // must return lower case only, so hashes can be compared as plain strings.
    const std::string hash = "0123456789ABCDEF0123456789abcdef";
    auto manifest =
        AssetBundleManifest::Parse(AssetBundleManifest::Write({{"b", hash}, {"a/x", std::string(32, '1')}}));
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAssetBundleHash("b"), "0123456789abcdef0123456789abcdef");
    // An unknown name gives 32 zeros, neither an empty string nor an error, so a caller has to
    // compare with that value to notice it.
    EXPECT_EQ(manifest->GetAssetBundleHash("unknown"), "00000000000000000000000000000000");
    // The written order is kept; sorting would put "a/x" first.
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"b", "a/x"}));
}

TEST(AssetBundleManifest, RefusesTextThatIsNotAManifest) {
    // The texts come step by step closer to a manifest: no JSON, a wrong root, no list, a list of
    // the wrong type, an entry without a name, then hashes that are too short, not hexadecimal, or
    // not a string.
    const char* cases[] = {
        "",
        "not json",
        "[]",
        "{}",
        R"({"AssetBundles":{}})",
        R"({"AssetBundles":[{"Hash":"00000000000000000000000000000001"}]})",
        R"({"AssetBundles":[{"Name":"a","Hash":"123"}]})",
        R"({"AssetBundles":[{"Name":"a","Hash":"zz000000000000000000000000000000"}]})",
        R"({"AssetBundles":[{"Name":"a","Hash":7}]})",
    };
    for (const char* text : cases) {
        // A fresh capture for each text, so that a line logged for one case cannot satisfy the
        // check of the next.
        LogCapture log;
        EXPECT_FALSE(AssetBundleManifest::Parse(text)) << text;
        EXPECT_FALSE(log.Lines().empty()) << text;
    }
}
