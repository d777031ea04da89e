#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "platform/Files.h"
#include "server/content/AssetBundleList.h"
#include "server/content/LocalCrcList.h"

using App::AssetBundleList;
using App::LocalCrcList;

namespace {

std::string Names(const AssetBundleList& list) {
    std::string out;
    for (const auto& e : list.Entries()) out += (out.empty() ? "" : "|") + e.Name;
    return out;
}

} // namespace

TEST(AssetBundleList, CleaningDeletesLineFeedsAndQuotesButNotCarriageReturns) {
    EXPECT_EQ(AssetBundleList::Clean("\"a\",1,2,\nb,3,4\r\n"), "a,1,2,b,3,4\r");
}

TEST(AssetBundleList, ParsesTriplesInListOrder) {
    struct Case {
        const char* text;
        const char* names;
        uint32_t firstCrc;
        float firstSize;
    };
    const Case cases[] = {
        // two lines, the first ending with a comma after its size, the second without one
        {"b/one,cbf43926,3e8,\nA/two,FFFFFFFF,0", "b/one|A/two", 0xCBF43926u, 1000.0f},
        {"\"x\",0,17d7840", "x", 0, 25000000.0f},
        // a name listed again takes the later values at its first place
        {"a,1,1,b,2,2,a,3,3", "a|b", 3, 3.0f},
        // a carriage return stays part of the next name
        {"a,1,1,\r\nb,2,2", "a|\rb", 1, 1.0f},
    };
    for (const auto& c : cases) {
        auto list = AssetBundleList::Parse(AssetBundleList::Clean(c.text));
        ASSERT_TRUE(list) << c.text;
        EXPECT_EQ(Names(*list), c.names) << c.text;
        EXPECT_EQ(list->Entries()[0].Crc, c.firstCrc) << c.text;
        EXPECT_EQ(list->Entries()[0].Size, c.firstSize) << c.text;
    }
}

TEST(AssetBundleList, RefusesMalformedListsWithALogLine) {
    const char* cases[] = {
        "",                      // one empty field
        "a,1,2,",                // a trailing comma after the last size
        "a,1,2,b,3",             // five fields
        "a,xyz,2",               // CRC not hexadecimal
        "a,0x12,2",              // no prefix allowed
        "a,123456789,2",         // more than 32 bits
        "a,1,",                  // empty size
        ",1,2",                  // no name
        "a,1,-2",                // sign
        "a, 1,2",                // blank
        "a,1,11111111111111111", // size beyond 64 bits
    };
    for (const char* text : cases) {
        LogCapture log;
        EXPECT_FALSE(AssetBundleList::Parse(AssetBundleList::Clean(text))) << text;
        EXPECT_TRUE(log.Contains("assetbundles.csv")) << text;
    }
}

TEST(LocalCrcList, ParsesLinesAndSkipsTornOrDamagedOnes) {
    LogCapture log;
    auto map = LocalCrcList::Parse("a,1\r\nb,4294967295\n\nbad line\nc,12x\nd,4294967296\n,5\nb,7\ne,3");
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.Keys, (std::vector<std::string>{"a", "b", "e"}));
    EXPECT_EQ(map.get("a"), 1u);
    EXPECT_EQ(map.get("b"), 7u); // a later line wins
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
}

TEST(LocalCrcList, SaveReplacesAndAppendAddsWholeLines) {
    TempDir dir;
    const auto path = dir / "CRCList";
    EXPECT_FALSE(LocalCrcList::Load(path));
    ASSERT_TRUE(LocalCrcList::Save(path, {{"x/y", 10}, {"z", 20}}));
    EXPECT_EQ(*platform::Files::ReadText(path), "x/y,10\nz,20\n");
    ASSERT_TRUE(LocalCrcList::Append(path, "w", 30));
    EXPECT_EQ(*platform::Files::ReadText(path), "x/y,10\nz,20\nw,30\n");

    // A torn last line (a crash in mid-append) is ended before the next line goes on.
    std::ofstream(path, std::ios::app) << "v,4";
    ASSERT_TRUE(LocalCrcList::Append(path, "u", 50));
    auto map = LocalCrcList::Load(path);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Keys, (std::vector<std::string>{"x/y", "z", "w", "v", "u"}));
    EXPECT_EQ(map->get("u"), 50u);
}
