/*
 * Checks the collection helpers (weighted and uniform picks, shuffles, dictionary building, enum
 * and text utilities), the sorting routines, the inclusive integer range and the insertion-ordered
 * dictionary they build on. Tests that need exact picks run in a fixture that installs a scripted
 * random source globally, queue the draws, call the helper and then look at the ranges it asked
 * for. Tests about distribution seed the global generator instead and judge many draws together.
 * Failures that are reported through the log are counted with a LogCapture that is created before
 * the failing call.
 */
#include "foundation/collections/ListUtil.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/collections/DictionaryUtils.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/collections/IHaveWeight.h"
#include "foundation/collections/ListUtils.h"
#include "foundation/collections/MergeSort.h"
#include "foundation/maths/MinMaxInt.h"
#include "foundation/json_and_resources/TableUtility.h"
#include "platform/ScriptedRandom.h"
#include "support/LogCapture.h"

using App::OrderedDict;
using platform::Random;
using platform::ScriptedRandom;

namespace listtest {
// The gap between 2 and 5 keeps position and value apart: Castle sits at index 3 but has the value
// 5, and 3 is a value without a name. Tests below rely on both.
enum class Theme { NONE = 0, Cave = 1, Forest = 2, Castle = 5 };
// Boost.Describe knows just the members listed here, in this order, so a new enumerator must be
// added to this line as well to show up in the enum helpers.
BOOST_DESCRIBE_ENUM(Theme, NONE, Cave, Forest, Castle)

struct Group : GameLogic::IHaveWeight {
    explicit Group(int w) : weight(w) {}
    int weight;
    std::int32_t GetWeight() const override { return weight; }
};

// Empty types that exist for their names: the table name test derives plural names from them, so
// renaming one changes the expected text.
struct UnitLevelStatus {};
struct Boss {};
} // namespace listtest

using namespace listtest;

// Replaces the global random source for the length of one test, so that picks follow queued
// numbers and the requested ranges can be read back.
class ListUtilRandom : public ::testing::Test {
protected:
    // Must stay declared before scope: members are initialised in declaration order, and scope is
    // built from this pointer.
    std::shared_ptr<ScriptedRandom> script = std::make_shared<ScriptedRandom>();
    Random::ScopedGlobal scope{script};
};

// The draw covers sum + 1 values and is compared with "reaches", not "exceeds". With weights 0 and
// 5, a draw of 0 is already met by A's total of 0, while 1 and 5 need B's total of 5.
TEST_F(ListUtilRandom, WeightedPickTakesTheFirstKeyWhoseRunningTotalReachesTheDraw) {
    OrderedDict<std::string, int> w{{"A", 0}, {"B", 5}};
    script->Ints({0, 1, 5});
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(w), "A"); // d = 0 takes the first entry
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(w), "B");
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(w), "B");
    EXPECT_EQ(script->IntCalls()[0], std::make_pair(0, 6)); // over [0, sum + 1)

    // A zero weight at the end can't win: the highest draw, 5, is already reached by A's total of
    // 5.
    OrderedDict<std::string, int> trailingZero{{"A", 5}, {"B", 0}};
    script->Ints({5});
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(trailingZero), "A");

    // With a sum of 0 the range [0, 1) holds just 0, which the first key reaches. An empty
    // dictionary yields a default key.
    OrderedDict<std::string, int> zeros{{"A", 0}, {"B", 0}};
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(zeros), "A");
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(OrderedDict<std::string, int>{}), "");
}

// The caller's number is reduced modulo sum + 1 and then walks the same running totals, here 2 for
// A and 5 for B.
TEST(ListUtil, WeightedPickWithACallersRandomValue) {
    OrderedDict<char, int> w{{'A', 2}, {'B', 3}};
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(w, 8u), 'A'); // 8 mod 6 = 2
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(w, 9u), 'B'); // 9 mod 6 = 3
    // Order of insertion decides the slices.
    OrderedDict<char, int> reversed{{'B', 3}, {'A', 2}};
    // 8 mod 6 is again 2, but B now comes first with a total of 3 and takes it.
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(reversed, 8u), 'B');
    std::vector<std::pair<int, int>> pairs{{7, 1}, {8, 1}};
    // The sum is 2, so 2 mod 3 stays 2: key 7 stops at a total of 1 and key 8 reaches 2.
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithWeights(pairs, 2u), 8);
}

TEST(ListUtil, WeightedPickFrequencies) {
    Random::SeedGlobal(11);
    OrderedDict<char, int> w{{'A', 0}, {'B', 5}};
    int a = 0;
    const int n = 60000;
    for (int i = 0; i < n; ++i) a += ListUtil::GetKeyFromDictionaryWithWeights(w) == 'A';
    EXPECT_NEAR(a / double(n), 1.0 / 6, 0.01);
}

TEST_F(ListUtilRandom, WeightedListPick) {
    Group g1(1), g2(3);
    std::vector<const Group*> groups{&g1, &g2};
    // The totals are 1 for g1 and 4 for g2: draw 2 passes g1 and lands on g2, draw 1 is met by g1.
    // The range asked for is the sum 4 plus 1.
    script->Ints({2, 1});
    EXPECT_EQ(ListUtil::GetRandomValueFromListWithWeights(groups), &g2);
    EXPECT_EQ(ListUtil::GetRandomValueFromListWithWeights(groups), &g1);
    EXPECT_EQ(script->IntCalls()[0], std::make_pair(0, 5));
    EXPECT_EQ(ListUtil::GetRandomValueFromListWithWeights(std::vector<const Group*>{}), nullptr);
    LogCapture log;
    // Listing the same object twice is an error, not a doubled chance: the result is null and one
    // error is logged.
    EXPECT_EQ(ListUtil::GetRandomValueFromListWithWeights(std::vector<const Group*>{&g1, &g1}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(ListUtilRandom, ProbabilityPick) {
    // The sum may miss 1 slightly: 0.996 is accepted here, while the 0.99 further down is refused.
    OrderedDict<char, float> ok{{'A', 0.5f}, {'B', 0.496f}};
    // A covers draws up to and including 0.5 and B those up to 0.996. A draw of 0.999 lies above
    // both and gives the default key.
    script->Floats({0.5f, 0.6f, 0.999f});
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithProbability(ok), 'A');
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithProbability(ok), 'B');
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithProbability(ok), '\0'); // above the total
    LogCapture log;
    OrderedDict<char, float> bad{{'A', 0.5f}, {'B', 0.49f}};
    EXPECT_EQ(ListUtil::GetKeyFromDictionaryWithProbability(bad), '\0');
    EXPECT_TRUE(log.Contains("Probabilies don't sum up to 1."));
    // Still three draws: the refused dictionary returned before asking for a random number.
    EXPECT_EQ(script->FloatCalls().size(), 3u);
}

TEST_F(ListUtilRandom, UniformPicksAndShuffle) {
    std::vector<int> list{10, 20, 30};
    script->Ints({2});
    EXPECT_EQ(ListUtil::GetRandomValueFromList(list), 30);
    EXPECT_EQ(ListUtil::GetRandomValueFromList(std::vector<int>{}), 0);
    EXPECT_EQ(ListUtil::GetRandomValueFromList(list, 4u), 20); // 4 mod 3
    script->Ints({1});
    EXPECT_EQ(ListUtil::GetRandomValueFromEnum<Theme>(), Theme::Cave);
    // The range is the number of enumerators, 4, and the draw is a position in the list, not an
    // enum value.
    EXPECT_EQ(script->IntCalls().back(), std::make_pair(0, 4));
    OrderedDict<std::string, int> d{{"x", 1}, {"y", 2}};
    script->Ints({1, 1});
    EXPECT_EQ(ListUtil::GetRandomKeyFromDict(d), "y");
    EXPECT_EQ(ListUtil::GetRandomValueFromDict(d), 2);
    {
        LogCapture log;
        // On an empty array the default value comes with an error in the log.
        EXPECT_EQ(ListUtil::GetRandomValueFromArray(std::vector<int>{}), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }

    // i = 3: j = 0 swaps 0 and 2; i = 2: j = 1 swaps 1 with itself.
    script->Ints({0, 1});
    std::vector<int> s{1, 2, 3};
    // Shuffles in place and returns a reference to its argument, not a copy.
    EXPECT_EQ(&ListUtil::Shuffle(s), &s);
    EXPECT_EQ(s, (std::vector<int>{3, 2, 1}));
    // The shuffle made the last two draws, so the second to last is its first step, which chooses
    // among all three positions.
    EXPECT_EQ(script->IntCalls()[script->IntCalls().size() - 2], std::make_pair(0, 3));
    std::vector<int> one{5};
    ListUtil::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(ListUtil, ExtremesAndLookups) {
    OrderedDict<std::string, int> d{{"a", 3}, {"b", 7}, {"c", 7}};
    // On a tie the earlier entry stays: b and c both hold 7, and b was inserted first.
    EXPECT_EQ(ListUtil::GetKeyWithHighestIntValueFromDictionary(d), "b");
    OrderedDict<std::string, int> minimal{{"a", std::numeric_limits<int>::min()}};
    // An entry holding the smallest int doesn't count as a highest value, so the default key comes
    // back, just as if nothing had been found.
    EXPECT_EQ(ListUtil::GetKeyWithHighestIntValueFromDictionary(minimal), "");
    // Comparisons with NaN are false, so a NaN in first place must not block the very small but
    // real number after it.
    OrderedDict<std::string, double> nan{{"n", std::nan("")}, {"x", -1e300}};
    EXPECT_EQ(ListUtil::GetKeyWithHighestDoubleValueFromDictionary(nan), "x");
    EXPECT_EQ(ListUtil::GetFirstKeyFromDict(d), "a");
    EXPECT_EQ(ListUtil::GetFirstValueFromDict(d), 3);
    EXPECT_EQ(ListUtil::GetFirstKeyFromDict(OrderedDict<std::string, int>{}), "");
    EXPECT_EQ(ListUtil::TryGetIntValueFromDictionary(d, std::string("c")), 7);
    // A missing key reads as 0, so the result alone can't tell it from a stored 0.
    EXPECT_EQ(ListUtil::TryGetIntValueFromDictionary(d, std::string("z")), 0);
    std::map<int, float> m{{1, 0.5f}};
    EXPECT_EQ(ListUtil::TryGetFloatValueFromDictionary(m, 1), 0.5f);
    EXPECT_EQ(ListUtil::TryGetFloatValueFromDictionary(m, 2), 0.0f);
}

TEST(ListUtil, BuildingAndCombining) {
    OrderedDict<std::string, int> master{{"a", 1}};
    // Updating an existing key changes the value but keeps its place, so a stays ahead of b.
    ListUtil::AddOrUpdateDictionaryEntry(master, std::string("a"), 5);
    ListUtil::AddOrUpdateDictionaryEntry(master, std::string("b"), 2);
    EXPECT_EQ(master.Keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(master.get("a"), 5);

    OrderedDict<std::string, int> slave{{"c", 3}, {"a", 9}, {"d", 4}};
    // With true, a key that is already present is skipped and the walk goes on: a keeps 5, and d
    // after it is still added.
    EXPECT_TRUE(ListUtil::CombineDictionaries(master, slave, true));
    EXPECT_EQ(master.Keys, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(master.get("a"), 5);
    OrderedDict<std::string, int> other{{"e", 1}, {"a", 2}, {"f", 3}};
    LogCapture log;
    // With false, the first duplicate ends the walk without undoing earlier additions: e is in, a
    // stops it, and f is never reached.
    EXPECT_FALSE(ListUtil::CombineDictionaries(master, other, false));
    EXPECT_TRUE(master.contains("e"));
    EXPECT_FALSE(master.contains("f"));

    EXPECT_EQ(ListUtil::MergeArrays<int>({{1, 2}, {}, {3}}), (std::vector<int>{1, 2, 3}));
    // std::set iterates in sorted order, which is why 3 and 1 come out as 1 and 3.
    EXPECT_EQ(ListUtil::HashSetToList(std::set<int>{3, 1}), (std::vector<int>{1, 3}));
    // The key is wrapped as a std::string on purpose, since std::any matches exact types and a
    // bare literal would be stored as a character pointer.
    std::vector<std::pair<std::any, std::any>> table{{std::any(std::string("k")), std::any(4)}};
    auto typed = ListUtil::HashtableToDictionary<std::string, int>(table);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->get("k"), 4);
    // The stored 4 is an int. std::any does not convert it to long, so the whole conversion yields
    // no dictionary.
    EXPECT_FALSE((ListUtil::HashtableToDictionary<std::string, long>(table)));

    // Length and membership decide, not how often a value occurs: both lists have three entries
    // drawn from a and b.
    EXPECT_TRUE(
        ListUtil::ListContentEqualsIgnoreOrder(std::vector<char>{'a', 'a', 'b'}, std::vector<char>{'a', 'b', 'b'}));
    EXPECT_FALSE(ListUtil::ListContentEqualsIgnoreOrder(std::vector<int>{1}, std::vector<int>{1, 1}));
    EXPECT_FALSE(ListUtil::ListContentEqualsIgnoreOrder(std::vector<int>{1, 2}, std::vector<int>{1, 3}));
    int x = 1, y = 2;
    ListUtil::Swap(x, y);
    EXPECT_EQ(x, 2);
}

TEST(ListUtil, Enumerations) {
    EXPECT_EQ(ListUtil::GetEnumValues<Theme>(),
              (std::vector<Theme>{Theme::NONE, Theme::Cave, Theme::Forest, Theme::Castle}));
    EXPECT_EQ(ListUtil::GetEnumValuesWithException(Theme::Cave),
              (std::vector<Theme>{Theme::NONE, Theme::Forest, Theme::Castle}));
    EXPECT_EQ(ListUtil::GetNextCycledValueFromEnum(Theme::Castle), Theme::NONE);
    EXPECT_EQ(ListUtil::GetNextCycledValueFromEnum(Theme::Cave), Theme::Forest);
    // 3 has no enumerator, so there is no position to step from: next starts over at the first
    // member and previous gives the last.
    EXPECT_EQ(ListUtil::GetNextCycledValueFromEnum(static_cast<Theme>(3)), Theme::NONE);
    EXPECT_EQ(ListUtil::GetPreviousCycledValueFromEnum(Theme::NONE), Theme::Castle);
    EXPECT_EQ(ListUtil::GetPreviousCycledValueFromEnum(static_cast<Theme>(3)), Theme::Castle);
    EXPECT_EQ(ListUtil::TryParseEnum("Forest", Theme::Cave), Theme::Forest);
    // Names are case-sensitive, and text that doesn't match yields the fallback.
    EXPECT_EQ(ListUtil::TryParseEnum("forest", Theme::Cave), Theme::Cave);
    // Digits are read as the enum's value, not its position: 5 is Castle, although there are just
    // four members.
    EXPECT_EQ(ListUtil::TryParseEnum("5", Theme::Cave), Theme::Castle);
    EXPECT_EQ(ListUtil::TryParseEnum(static_cast<const char*>(nullptr), Theme::Cave), Theme::Cave);
    EXPECT_EQ(EnumUtility::GetLength<Theme>(), 4);

    EXPECT_EQ(EnumUtility::ParseEnumType<Theme>(""), Theme::NONE);
    EXPECT_EQ(EnumUtility::ParseEnumType<Theme>("Castle"), Theme::Castle);
    EXPECT_EQ(EnumUtility::ParseEnumType<Theme>("2"), Theme::Forest);
    LogCapture log;
    EXPECT_FALSE(EnumUtility::ParseEnumType<Theme>("Dungeon"));
    // A number must make up the whole text; trailing characters make it fail like an unknown name,
    // with an error logged for both.
    EXPECT_FALSE(EnumUtility::ParseEnumType<Theme>("1x"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST(ListUtil, Texts) {
    EXPECT_EQ(ListUtil::GetCharSum("ab"), 97 + 98);
    EXPECT_EQ(ListUtil::GetCharSum("\xE3\x81\x82"), 0x3042); // one UTF-16 unit
    // A character beyond the 16-bit range counts as its two surrogate units, added up.
    EXPECT_EQ(ListUtil::GetCharSum("\xF0\x9F\x98\x80"), 0xD83D + 0xDE00);
    EXPECT_EQ(ListUtil::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(ListUtil::FirstLetterToUpper("abc"), "Abc");
    EXPECT_EQ(ListUtil::FirstLetterToUpper(""), "");
    // The two-byte first character is changed as a whole, and the same character at the end stays
    // lower case.
    EXPECT_EQ(ListUtil::FirstLetterToUpper("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9");

    OrderedDict<std::string, int> d{{"a", 1}, {"b", 2}};
    // The separator follows the last entry too, and callers see it in the result.
    EXPECT_EQ(ListUtil::DictionaryContentToString(d, false), "a : 1, b : 2, ");
    EXPECT_EQ(ListUtil::DictionaryContentToString(d, true), "a : 1\nb : 2\n");
    EXPECT_EQ(ListUtil::DictionaryContentToString(OrderedDict<int, int>{}, true), "");
    EXPECT_EQ(DictionaryExtensions::ToCSV(d), "a,1\nb,2\n");
    EXPECT_EQ(DictionaryExtensions::ToCSV(d, ";", "|"), "a;1|b;2|");
    LogCapture log;
    ListUtil::PrintDictionaryWithWeights(OrderedDict<Theme, int>{{Theme::Cave, 3}, {Theme::Forest, 0}});
    ASSERT_EQ(log.Lines().size(), 1u);
    // All entries share one log line, with enum keys written by name and two spaces after each
    // entry.
    EXPECT_EQ(log.Lines()[0].text, "Cave:3  Forest:0  ");

    // The name is taken without its namespace, and a type name ending in s gets "es".
    EXPECT_EQ(TableUtility::GetTableName<UnitLevelStatus>(), "UnitLevelStatuses");
    EXPECT_EQ(TableUtility::GetTableName<Boss>(), "Bosses");
}

TEST(IEnumerableExtensions, ForEachWithAndWithoutIndex) {
    std::vector<std::string> seen;
    IEnumerableExtensions::ForEach(std::vector<std::string>{"x", "y"},
                                   [&](const std::string& s) { seen.push_back(s); });
    // A callback with two parameters also receives the position, counted from 0.
    IEnumerableExtensions::ForEach(std::vector<std::string>{"p", "q"},
                                   [&](int i, const std::string& s) { seen.push_back(std::to_string(i) + s); });
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "y", "0p", "1q"}));
}

TEST(IEnumerableExtensions, ShuffleDrawsNewKeysOnEveryEnumeration) {
    Random::SeedGlobal(3);
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = IEnumerableExtensions::Shuffle(items);
    std::vector<int> first = shuffled.ToList();
    // Sorting a copy shows that the shuffle neither loses nor repeats an element.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, items);
    bool changed = false;
    // Eight items have 40320 orders, so a repeat is rare but possible; a few retries keep it from
    // failing the test.
    for (int i = 0; i < 5 && !changed; ++i) changed = shuffled.ToList() != first;
    EXPECT_TRUE(changed);
}

TEST(MergeSort, SortsLazilyAndPutsEqualRightElementsFirst) {
    using P = std::pair<int, char>;
    int comparisons = 0;
    auto byKey = [&](const P& a, const P& b) {
        ++comparisons;
        return a.first - b.first;
    };
    auto seq = MergeSort::Sort<P>({{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}}, byKey);
    // Building the sequence compares nothing; the work starts when it is enumerated.
    EXPECT_EQ(comparisons, 0);
    std::vector<P> out = seq.ToList();
    // The sort is not stable: a and c tie on 2, c comes from the right half and is placed first.
    EXPECT_EQ(out, (std::vector<P>{{0, 'd'}, {1, 'b'}, {2, 'c'}, {2, 'a'}}));
    int once = comparisons;
    EXPECT_GT(once, 0);
    EXPECT_EQ(seq.ToList(), out);
    EXPECT_EQ(comparisons, 2 * once); // enumerated afresh

    auto pair = MergeSort::Sort<P>({{1, 'x'}, {1, 'y'}}, byKey).ToList();
    EXPECT_EQ(pair, (std::vector<P>{{1, 'y'}, {1, 'x'}}));
    EXPECT_TRUE(MergeSort::Sort<P>({}, byKey).ToList().empty());
}

TEST(PellworksListUtils, QuickSortReportsEveryExchange) {
    std::vector<int> v{5, 1, 4, 2, 3};
    std::vector<std::pair<int, int>> reports;
    // Both bounds are inclusive, so 4 is the last index of the five elements.
    Pellworks::ListUtils::QuickSort(
        v, 0, 4, [](int a, int b) { return a - b; }, [&](int e, int pos) { reports.emplace_back(e, pos); });
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_FALSE(reports.empty());
    // One exchange produces two reports, each with an element and the position it has moved to.
    EXPECT_EQ(reports.size() % 2, 0u);
    for (auto [e, pos] : reports) EXPECT_GE(pos, 0);
    // The first exchange: pivot 4; i stops at 5 (pos 0), j at 3 (pos 4): reported j then i.
    EXPECT_EQ(reports[0], std::make_pair(5, 4));
    EXPECT_EQ(reports[1], std::make_pair(3, 0));

    std::vector<int> list{1, 2, 3};
    // The first element matching the predicate is replaced where it stands; without a match the
    // value is appended.
    Pellworks::ListUtils::AddOrUpdate(list, 20, [](int e) { return e == 2; });
    Pellworks::ListUtils::AddOrUpdate(list, 9, [](int e) { return e > 100; });
    EXPECT_EQ(list, (std::vector<int>{1, 20, 3, 9}));
}

TEST(PellworksDictionaryUtils, AddOrUpdate) {
    OrderedDict<std::string, int> d;
    int adds = 0, updates = 0;
    auto adder = [&] {
        ++adds;
        return 1;
    };
    auto updater = [&](int v) {
        ++updates;
        return v + 10;
    };
    Pellworks::DictionaryUtils::AddOrUpdate(d, std::string("k"), adder, updater);
    // The key exists by now, so just the updater runs: the stored 1 becomes 11.
    Pellworks::DictionaryUtils::AddOrUpdate(d, std::string("k"), adder, updater);
    EXPECT_EQ(d.get("k"), 11);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(updates, 1);
    Pellworks::DictionaryUtils::AddOrUpdate(d, std::string("j"), 4);
    EXPECT_EQ(Pellworks::DictionaryUtils::GetValueOrDefault(d, std::string("j"), 0), 4);
    EXPECT_EQ(Pellworks::DictionaryUtils::GetValueOrDefault(d, std::string("z"), -1), -1);
}

TEST(MinMaxInt, RangeIsInclusive) {
    MinMaxInt r(3, 5);
    EXPECT_TRUE(r.contains(5));
    EXPECT_TRUE(r.contains(3));
    EXPECT_FALSE(r.contains(6));
    Random::SeedGlobal(8);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(r.getRandom());
    // Both ends must turn up. In 200 draws the chance of missing one of three values is
    // negligible.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // Here the upper bound plus 1 would not fit in an int, so an inclusive draw must not compute
    // it that way; a wrapped result would fall below the limit checked.
    MinMaxInt top(std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max());
    for (int i = 0; i < 20; ++i) EXPECT_GE(top.getRandom(), std::numeric_limits<int>::max() - 1);
}

TEST(OrderedDict, KeepsInsertionOrderThroughSetAndRemove) {
    OrderedDict<std::string, int> d;
    d.add("a", 1);
    d.add("b", 2);
    d.add("c", 3);
    d.set("d", 4);
    d.set("b", 20);
    EXPECT_EQ(d.Keys, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(d.valueAt(1), 20);
    EXPECT_TRUE(d.remove("a"));
    // Removing a shifts the later entries down by one, and lookup by key must still find them.
    EXPECT_EQ(d.get("c"), 3);
    EXPECT_EQ(d.keyAt(0), "b");
    EXPECT_EQ(d.Count(), 3);
    OrderedDict<std::string, int> copy(d);
    d.clear();
    EXPECT_EQ(copy.get("d"), 4);
    EXPECT_EQ(d.Count(), 0);
    // The index follows direct edits of the public lists.
    copy.Keys.push_back("e");
    copy.Values.push_back(5);
    EXPECT_EQ(copy.get("e"), 5);
    LogCapture log;
    // A refused add leaves the stored 5 alone, as the final order shows. It logs one error, and
    // reading the missing key logs the other.
    EXPECT_FALSE(copy.add("e", 6));
    EXPECT_EQ(copy.get("missing"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    std::vector<std::string> order;
    for (auto [k, v] : copy) order.push_back(k + std::to_string(v));
    EXPECT_EQ(order, (std::vector<std::string>{"b20", "c3", "d4", "e5"}));
}
