/*
 * Checks how records described with Boost.Describe are turned into JSON text and read back. The
 * records at the top cover the kinds of field the reader and writer handle, and the tests send
 * them through whole-record, list, in-place and parsed-value calls. Two promises run through the
 * tests: a read that fails leaves its target as it was and logs where it failed, and written text
 * can be read again. Log checks depend on a LogCapture being alive during the call.
 */
#include "foundation/json_and_resources/JsonUtils.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace jsontest {

// The values have a gap and no names are described for them, so a Kind travels through JSON as its
// plain number, such as 6.
enum class Kind { None = 0, Coin = 1, Weapon = 6 };

// The defaults differ from zero and from the empty string, so a test can tell an untouched field
// from a cleared one.
struct Inner {
    int Level = 1;
    std::string Label = "inner";
    bool operator==(const Inner&) const = default;
};
// This list decides which members are stored and in what order they are written. A member left out
// of it is neither written nor read.
BOOST_DESCRIBE_STRUCT(Inner, (), (Level, Label))

struct Row {
    // Holds one field of each common kind. Several defaults are not zero, which lets the tests on
    // absent fields and null see that a default survived.
    int Id = 0;
    std::string Name = "none";
    long long Big = 0;
    double Rate = 0.5;
    float Speed = 1.0f;
    bool Flag = false;
    Kind Type = Kind::None;
    std::vector<int> Tags;
    Inner Child;
    std::vector<Inner> Children;
    std::optional<int> Maybe;
    engine::Vector3 Position;
    // Compares every member, so a field added to the struct but left out of the describe list
    // makes the round-trip test fail once SampleRow gives it a value other than its default.
    bool operator==(const Row&) const = default;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Id, Name, Big, Rate, Speed, Flag, Type, Tags, Child, Children, Maybe, Position))

struct Narrow {
    // One field per integer width and sign, plus a float, to check the limits of each type on its
    // own.
    std::int8_t I8 = 0;
    std::uint8_t U8 = 0;
    int I32 = 0;
    unsigned U32 = 0;
    std::int64_t I64 = 0;
    std::uint64_t U64 = 0;
    float F = 0;
};
BOOST_DESCRIBE_STRUCT(Narrow, (), (I8, U8, I32, U32, I64, U64, F))

// A row with a derived field, recomputed after every read.
struct Scaled {
    int RawSpeed = 0;
    float Speed = 0; // not persisted
    int Reads = 0;   // not persisted
    // Called by the reader once the stored fields are in place, since it derives Speed from
    // RawSpeed. Reads counts the calls, which exposes a step that is skipped or run twice.
    void OnAfterDeserialize() {
        Speed = RawSpeed * 0.001f;
        ++Reads;
    }
};
// Speed and Reads are left out on purpose of this list, so they can only come from the step above.
BOOST_DESCRIBE_STRUCT(Scaled, (), (RawSpeed))

struct Holder {
    std::vector<Scaled> Rows;
};
BOOST_DESCRIBE_STRUCT(Holder, (), (Rows))

struct Base {
    int BaseId = 0;
};
BOOST_DESCRIBE_STRUCT(Base, (), (BaseId))
struct Derived : Base {
    int Own = 0;
};
// Naming Base in the second argument is what brings BaseId along; without it only Own would be
// described.
BOOST_DESCRIBE_STRUCT(Derived, (Base), (Own))

// Every kind of field a read can change in place, each followed by the field that fails.
struct Node {
    int Depth = 0;
    std::shared_ptr<Inner> Leaf;
    // Compares the leaves by value, because shared_ptr's own == compares addresses. Two empty
    // pointers are equal, and an empty one never equals a filled one.
    bool operator==(const Node& o) const { return Depth == o.Depth && (Leaf ? o.Leaf && *Leaf == *o.Leaf : !o.Leaf); }
};
BOOST_DESCRIBE_STRUCT(Node, (), (Depth, Leaf))

struct Holds {
    // Each member starts with a value of its own, so a change that leaks out of a failed read is
    // visible and can be traced to its field.
    int Id = 1;
    std::string Name = "n";
    std::vector<int> Tags{1};
    Inner Child;
    std::optional<Inner> MaybeChild = Inner{2, "m"};
    std::shared_ptr<Inner> Shared = std::make_shared<Inner>(Inner{3, "s"});
    std::shared_ptr<Node> Tree = std::make_shared<Node>(Node{1, std::make_shared<Inner>(Inner{4, "leaf"})});
    std::shared_ptr<Inner> Empty;
    std::vector<std::shared_ptr<Inner>> Rows{std::make_shared<Inner>(Inner{5, "r"})};
    // The field the tests make fail. It comes last here and in the test texts, so the other
    // changes are met before the error.
    int Last = 0;
};
// Keep Last at the end when adding fields, or the failure could come before the new field is
// touched.
BOOST_DESCRIBE_STRUCT(Holds, (), (Id, Name, Tags, Child, MaybeChild, Shared, Tree, Empty, Rows, Last))

} // namespace jsontest

using App::JsonUtils;
using namespace jsontest;

namespace {

// A row in which every field differs from its default, so a field lost on the way cannot pass
// unnoticed.
Row SampleRow() {
    Row r;
    r.Id = 7;
    r.Name = "Sword \"of\" \\ fire\n";
    // Quotes, a backslash and a newline all have to be escaped in JSON.
    r.Big = 9007199254740993LL;
    // This is 2^53 + 1, the first integer a double cannot hold; reading it through one would give
    // 9007199254740992.
    r.Rate = 0.1;
    r.Speed = 2.5f;
    r.Flag = true;
    r.Type = Kind::Weapon;
    r.Tags = {1, 2, 3};
    r.Child = {5, "c"};
    r.Children = {{2, "a"}, {3, "b"}};
    r.Maybe = 4;
    r.Position = {1, -2, 0.25f};
    return r;
}

} // namespace

TEST(JsonUtils, SerializeWritesCompactFieldsInDeclarationOrder) {
    // The text has no spaces, the enum appears as 6, and a float with a whole value is written
    // without a fraction, as in "x":1.
    EXPECT_EQ(JsonUtils::Serialize(SampleRow()),
              R"({"Id":7,"Name":"Sword \"of\" \\ fire\n","Big":9007199254740993,"Rate":0.1,"Speed":2.5,)"
              R"("Flag":true,"Type":6,"Tags":[1,2,3],"Child":{"Level":5,"Label":"c"},)"
              R"("Children":[{"Level":2,"Label":"a"},{"Level":3,"Label":"b"}],"Maybe":4,)"
              R"("Position":{"x":1,"y":-2,"z":0.25}})");
    Row empty;
    // An empty optional is written as null rather than left out.
    EXPECT_NE(JsonUtils::Serialize(empty).find(R"("Maybe":null)"), std::string::npos);
}

TEST(JsonUtils, RoundTripKeepsEveryField) {
    Row r = SampleRow();
    auto back = JsonUtils::Deserialize<Row>(JsonUtils::Serialize(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
}

TEST(JsonUtils, ControlCharactersAndUtf8SurviveARoundTrip) {
    // The space after \x01 matters: a hex escape takes in all hex digits that follow, so "\x01e"
    // would be read as one longer escape.
    Inner in{1, std::string("tab\there \x01 end \xE3\x81\x82")};
    std::string text = JsonUtils::Serialize(in);
    EXPECT_NE(text.find("\\u0001"), std::string::npos);
    auto back = JsonUtils::Deserialize<Inner>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Label, in.Label);
}

TEST(JsonUtils, DeserializeLeavesAbsentFieldsAtDefaultsAndIgnoresUnknownKeys) {
    // Unknown keys are skipped together with everything nested under them, so text with extra
    // fields still loads.
    auto r = JsonUtils::Deserialize<Row>(R"({"Id":3,"Unknown":{"deep":[1,2]},"Other":"x"})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Id, 3);
    EXPECT_EQ(r->Name, "none");
    EXPECT_EQ(r->Rate, 0.5);
    EXPECT_EQ(r->Child, (Inner{1, "inner"}));
}

TEST(JsonUtils, DeserializeIntoOverwritesInPlace) {
    Row r = SampleRow();
    const Row* address = &r;
    ASSERT_TRUE(JsonUtils::DeserializeInto(R"({"Name":"new","Child":{"Label":"z"},"Tags":[9],"Extra":1})", r));
    EXPECT_EQ(address, &r);
    EXPECT_EQ(r.Name, "new");
    EXPECT_EQ(r.Id, 7);                     // not named: kept
    EXPECT_EQ(r.Child, (Inner{5, "z"}));    // nested record: overwritten field by field
    EXPECT_EQ(r.Tags, std::vector<int>{9}); // a list is replaced as a whole
    EXPECT_EQ(r.Children.size(), 2u);
}

TEST(JsonUtils, FailedOverwriteLeavesTheRecordUnchanged) {
    LogCapture log;
    Row r = SampleRow();
    // Name is valid and comes first, so it has to be undone or held back when the nested Level
    // turns out to be a string.
    EXPECT_FALSE(JsonUtils::DeserializeInto(R"({"Name":"changed","Children":[{"Level":"high"}]})", r));
    EXPECT_EQ(r, SampleRow());
    // The path names the list index and the field, which is enough to find the bad value in a long
    // text.
    EXPECT_TRUE(log.Contains("Children[0].Level"));
    EXPECT_TRUE(log.Contains("expected an integer, found a string"));
}

// The promise holds for records reached through shared_ptr too, which a copy of the record shares.
TEST(JsonUtils, FailedOverwriteLeavesEveryKindOfFieldAsItWas) {
    // Fragments of an object body. Each is valid by itself; the loop adds the braces and a bad
    // Last after it, so any visible change is one that leaked from a refused read.
    const char* changes[] = {
        R"("Id":9)",
        R"("Name":"x")",
        R"("Tags":[7,8])",
        R"("Child":{"Level":9})",
        R"("MaybeChild":{"Label":"changed"})",
        R"("MaybeChild":null)",
        R"("Shared":{"Level":9,"Label":"changed"})",
        R"("Shared":null)",
        R"("Tree":{"Depth":9,"Leaf":{"Label":"changed"}})",
        R"("Tree":{"Leaf":null})",
        R"("Empty":{"Level":9})",
        R"("Rows":[{"Level":9}])",
        R"("Shared":{"Level":9},"Tree":{"Leaf":{"Level":9}},"Child":{"Label":"c"})",
    };
    for (const char* change : changes) {
        Holds h;
        const Holds before = h; // shares the pointees: compare their values through the copy's own
        // Real copies of the pointed-to records. Comparing through "before" would prove nothing
        // for these, because it sees the same objects as h.
        const Inner shared = *h.Shared, leaf = *h.Tree->Leaf, row = *h.Rows[0];
        const Node tree = *h.Tree;
        // The address is checked as well as the value: replacing the object with an equal one
        // would cut off other holders of the pointer.
        auto* sharedAddress = h.Shared.get();
        auto* treeAddress = h.Tree.get();
        LogCapture log;
        // Last expects an integer, so the string makes the whole read fail after the change was
        // accepted.
        EXPECT_FALSE(JsonUtils::DeserializeInto(std::string("{") + change + R"(,"Last":"not a number"})", h)) << change;
        EXPECT_EQ(h.Id, before.Id) << change;
        EXPECT_EQ(h.Name, before.Name) << change;
        EXPECT_EQ(h.Tags, before.Tags) << change;
        EXPECT_EQ(h.Child, before.Child) << change;
        EXPECT_EQ(h.MaybeChild, before.MaybeChild) << change;
        ASSERT_EQ(h.Shared.get(), sharedAddress) << change;
        EXPECT_EQ(*h.Shared, shared) << change;
        ASSERT_EQ(h.Tree.get(), treeAddress) << change;
        EXPECT_EQ(*h.Tree, tree) << change;
        EXPECT_EQ(*h.Tree->Leaf, leaf) << change;
        // A record made for an empty pointer during the read must not stay behind when the read
        // fails.
        EXPECT_FALSE(h.Empty) << change;
        ASSERT_EQ(h.Rows.size(), 1u);
        EXPECT_EQ(*h.Rows[0], row) << change;

        // FromValue keeps the same promise, also for a row held by pointer.
        auto held = std::make_shared<Holds>();
        auto* sharedOfHeld = held->Shared.get();
        // Here the array given for Last is the error, and the target is itself a shared_ptr, one
        // level further out than above.
        EXPECT_FALSE(JsonUtils::FromValue(boost::json::parse(std::string("{") + change + R"(,"Last":[]})"), held));
        EXPECT_EQ(held->Shared.get(), sharedOfHeld);
        EXPECT_EQ(*held->Shared, (Inner{3, "s"})) << change;
        EXPECT_EQ(held->Tree->Leaf->Label, "leaf") << change;
    }
}

TEST(JsonUtils, SuccessfulOverwriteChangesSharedRecordsInPlace) {
    Holds h;
    std::shared_ptr<Inner> other = h.Shared; // someone else holds the same record
    ASSERT_TRUE(JsonUtils::DeserializeInto(R"({"Shared":{"Level":9},"Empty":{"Label":"new"}})", h));
    // A filled pointer is written through, not replaced, so every holder sees the new Level while
    // Label, which was not named, stays "s".
    EXPECT_EQ(h.Shared, other);
    EXPECT_EQ(other->Level, 9);
    EXPECT_EQ(other->Label, "s");
    ASSERT_TRUE(h.Empty);
    // An empty pointer gets a new record, and the field named in the text is set on it.
    EXPECT_EQ(h.Empty->Label, "new");
}

// The reader refuses text that is not UTF-8, so the writer never produces any: each byte of a
// malformed sequence becomes U+FFFD, with one log line per text written.
TEST(JsonUtils, WriterReplacesTextThatIsNotUtf8) {
    // The text put in and the text expected back. Some literals are split in two because a 'b'
    // right after \xFF would be taken as part of the hex escape.
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"ok \xE3\x81\x82", "ok \xE3\x81\x82"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong NUL
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"cut \xE3\x81", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Inner in{1, c.in};
        const std::string text = JsonUtils::Serialize(in);
        auto back = JsonUtils::Deserialize<Inner>(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->Label, c.out);
        // Text that was valid UTF-8 to begin with must not cause a warning.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.in == c.out ? 0u : 1u) << text;
    }
    LogCapture log;
    // Five labels of two bad bytes each give the ten bytes reported below, added up over the whole
    // list.
    std::vector<Inner> many(5, Inner{1, "\xFF\xFE"});
    auto list = JsonUtils::DeserializeList<Inner>(JsonUtils::SerializeList(many));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 5u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "one line for the whole text";
    EXPECT_TRUE(log.Contains("10 byte(s)"));
}

// The parser underneath reads many such texts as a neighbouring double; every written double
// must read back as itself.
TEST(JsonUtils, DoublesReadExactlyAndRoundTrip) {
    // Includes the largest finite double, the smallest positive one and an integer too wide for 64
    // bits, which has to be read as a double.
    const char* texts[] = {"1.3927926388013963e-143",
                           "5.409760742964738e+124",
                           "6.689921856898562e-217",
                           "21e300",
                           "0.1",
                           "-2.128409656321987e-239",
                           "1.7976931348623157e308",
                           "4.9e-324",
                           "123456789012345678901234567890"};
    for (const char* number : texts) {
        // strtod serves as the reference, and the comparisons are exact: a result one step off is
        // a failure.
        const double exact = std::strtod(number, nullptr);
        auto r = JsonUtils::Deserialize<Row>(std::string(R"({"Rate":)") + number + "}");
        ASSERT_TRUE(r) << number;
        EXPECT_EQ(r->Rate, exact) << number;
        auto back = JsonUtils::Deserialize<Row>(JsonUtils::Serialize(*r));
        ASSERT_TRUE(back) << number;
        EXPECT_EQ(back->Rate, exact) << number;
        // Parse returns a document instead of a record, so its numbers are checked separately for
        // the same exactness.
        auto document = JsonUtils::Parse(std::string("[") + number + "]");
        ASSERT_TRUE(document) << number;
        EXPECT_EQ(document->as_array()[0].to_number<double>(), exact) << number;
    }
    std::string error;
    // With an error string passed in, the reason for the failure is handed to the caller.
    EXPECT_FALSE(JsonUtils::Parse("[1,", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(JsonUtils::Parse("\xEF\xBB\xBF{}")) << "a byte-order mark is skipped";
}

// Written as "-0", a negative zero would read back as the integer 0 and lose its sign.
TEST(JsonUtils, NegativeZeroKeepsItsSign) {
    Row row;
    row.Rate = -0.0;
    row.Speed = -0.0f;
    const std::string text = JsonUtils::Serialize(row);
    // The fraction is what marks the number as floating point, so the sign survives the next read.
    EXPECT_NE(text.find(R"("Rate":-0.0,"Speed":-0.0)"), std::string::npos) << text;
    const auto back = JsonUtils::Deserialize<Row>(text);
    ASSERT_TRUE(back);
    // Checks the sign bit, because -0.0 == 0.0 is true and a plain comparison would miss the loss.
    EXPECT_TRUE(std::signbit(back->Rate));
    EXPECT_TRUE(std::signbit(back->Speed));
    EXPECT_EQ(JsonUtils::Serialize(*back), text);
    const auto narrow = JsonUtils::Deserialize<Narrow>(R"({"I32":-0.0,"F":-0E55})");
    ASSERT_TRUE(narrow) << "an integer field takes a zero of either sign";
    EXPECT_EQ(narrow->I32, 0);
    EXPECT_TRUE(std::signbit(narrow->F));
}

TEST(JsonUtils, NullLeavesFieldsAndResetsOptionals) {
    Row r = SampleRow();
    // For an ordinary field null means "no value given" and keeps what is there; only the optional
    // has an empty state to go to.
    ASSERT_TRUE(JsonUtils::DeserializeInto(R"({"Id":null,"Name":null,"Tags":null,"Child":null,"Maybe":null})", r));
    EXPECT_EQ(r.Id, 7);
    EXPECT_EQ(r.Name, SampleRow().Name);
    EXPECT_EQ(r.Tags, SampleRow().Tags);
    EXPECT_FALSE(r.Maybe.has_value());
}

TEST(JsonUtils, MalformedTextGivesNothingAndALogLine) {
    // Some of these are valid JSON, such as null, 42 and [1,2,3], but not an object, and a record
    // can only be read from an object.
    const char* bad[] = {
        "",
        "   ",
        "{",
        R"({"Id":1)",
        R"({"Id":1,})",
        R"({"Id":1} trailing)",
        R"({"Id":01})",
        R"({'Id':1})",
        "nul",
        "null",
        R"({"Name":"unterminated)",
        "{\"Name\":\"\xFF\xFE\"}",
        "[1,2,3]",
        "42",
        R"("text")",
    };
    for (const char* text : bad) {
        LogCapture log;
        EXPECT_FALSE(JsonUtils::Deserialize<Row>(text)) << text;
        // Exactly one error per refused text, and it names the record type so the log shows what
        // was being read.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
        EXPECT_TRUE(log.Contains("jsontest::Row")) << text;
    }
}

TEST(JsonUtils, TruncatedAndBitFlippedTextNeverCrashes) {
    std::string text = JsonUtils::SerializeList(std::vector<Row>{SampleRow(), Row{}, SampleRow()});
    LogCapture log;
    // Every cut loses at least the final ']', so none of the shortened texts may be accepted.
    for (std::size_t n = 0; n < text.size(); ++n) EXPECT_FALSE(JsonUtils::DeserializeList<Row>(text.substr(0, n)));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A flip may leave valid JSON: bit 0 turns the 7 in "Id":7 into 6. So neither outcome is
        // required, only that an accepted text still has its three rows.
        for (int bit : {0, 3, 5, 7}) {
            std::string flipped = text;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            auto rows = JsonUtils::DeserializeList<Row>(flipped); // accepted or refused, never a crash
            if (rows) {
                EXPECT_EQ(rows->size(), 3u);
            }
        }
    }
}

TEST(JsonUtils, IntegersAreRangeChecked) {
    struct Case {
        const char* text;
        bool ok;
        // The field the log has to name; left empty for the rows that are accepted.
        const char* field;
    };
    // What counts is the value, not the spelling: 3.0 and 1e3 are whole and fit, 1.5 is not whole,
    // and 1e10 is whole but too large for 32 bits. Nothing is wrapped or clamped, so 256 for U8 is
    // an error, not 0. A float refuses 1e39 because its largest value is about 3.4e38.
    const Case cases[] = {
        {R"({"I32":2147483647})", true, ""},
        {R"({"I32":-2147483648})", true, ""},
        {R"({"I32":3000000000})", false, "I32"},
        {R"({"I32":-2147483649})", false, "I32"},
        {R"({"I8":127,"U8":255})", true, ""},
        {R"({"I8":128})", false, "I8"},
        {R"({"U8":256})", false, "U8"},
        {R"({"U32":-1})", false, "U32"},
        {R"({"U32":4294967295})", true, ""},
        {R"({"I64":9223372036854775807})", true, ""},
        {R"({"I64":9223372036854775808})", false, "I64"},
        {R"({"U64":18446744073709551615})", true, ""},
        {R"({"U64":18446744073709551616})", false, "U64"},
        {R"({"I32":3.0})", true, ""},
        {R"({"I32":1e3})", true, ""},
        {R"({"I32":1.5})", false, "I32"},
        {R"({"I32":1e10})", false, "I32"},
        {R"({"I32":true})", false, "I32"},
        {R"({"I32":"5"})", false, "I32"},
        {R"({"F":1e39})", false, "F"},
        {R"({"F":-1e400})", false, "F"}, // parses as infinity, which could not be written back
        {R"({"F":3})", true, ""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto r = JsonUtils::Deserialize<Narrow>(c.text);
        EXPECT_EQ(r.has_value(), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_TRUE(log.Contains(std::string("at '") + c.field + "'")) << c.text;
        }
    }
    // Puts several limits in one record, so a conversion through a narrower or signed type would
    // spoil at least one of them.
    auto r = JsonUtils::Deserialize<Narrow>(
        R"({"I32":-7,"U32":4294967295,"I64":-9223372036854775808,"U64":18446744073709551615,"I8":-128,"F":0.1})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->I32, -7);
    EXPECT_EQ(r->U32, 4294967295u);
    EXPECT_EQ(r->I64, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r->U64, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(r->I8, -128);
    EXPECT_EQ(r->F, 0.1f);
}

TEST(JsonUtils, TypeMismatchesAreRefused) {
    // Nothing is converted between kinds: 1 is not true, "0.5" is not a number and an empty array
    // is not a record. 1e400 is a number but too large for a double.
    const char* bad[] = {
        R"({"Name":5})",
        R"({"Flag":1})",
        R"({"Tags":{}})",
        R"({"Tags":[1,"2"]})",
        R"({"Child":[]})",
        R"({"Rate":"0.5"})",
        R"({"Position":{"x":"1"}})",
        R"({"Rate":1e400})",
    };
    for (const char* text : bad) {
        LogCapture log;
        EXPECT_FALSE(JsonUtils::Deserialize<Row>(text)) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
    }
}

TEST(JsonUtils, ListsAreBareArrays) {
    EXPECT_EQ(JsonUtils::SerializeList(std::vector<Inner>{}), "[]");
    auto empty = JsonUtils::DeserializeList<Inner>("[]");
    // An empty list is a success with no rows, which callers can tell apart from a failed read.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    std::vector<Inner> rows{{1, "a"}, {2, "b"}, {3, "c"}};
    std::string text = JsonUtils::SerializeList(rows);
    EXPECT_EQ(text, R"([{"Level":1,"Label":"a"},{"Level":2,"Label":"b"},{"Level":3,"Label":"c"}])");
    auto back = JsonUtils::DeserializeList<Inner>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, rows);

    // The list form is the wrapper's text without its {"Items": and final }.
    JsonUtils::Wrapper<Inner> wrapper{rows};
    std::string wrapped = JsonUtils::Serialize(wrapper);
    EXPECT_EQ(wrapped, "{\"Items\":" + text + "}");
    // Reading the wrapper as an ordinary record shows that its rows sit under the key "Items".
    auto unwrapped = JsonUtils::Deserialize<JsonUtils::Wrapper<Inner>>(wrapped);
    ASSERT_TRUE(unwrapped);
    EXPECT_EQ(unwrapped->Items, rows);
}

TEST(JsonUtils, ListOfRowsHeldByPointer) {
    // A null pointer keeps its place in the list as null, so the indexes of the other rows do not
    // move.
    std::vector<std::shared_ptr<Inner>> rows{std::make_shared<Inner>(Inner{4, "p"}), nullptr};
    std::string text = JsonUtils::SerializeList(rows);
    EXPECT_EQ(text, R"([{"Level":4,"Label":"p"},null])");
    auto back = JsonUtils::DeserializeList<std::shared_ptr<Inner>>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    ASSERT_TRUE((*back)[0]);
    EXPECT_EQ(*(*back)[0], (Inner{4, "p"}));
    EXPECT_FALSE((*back)[1]);
    // Pointers with a single owner work as well, and the new record starts from its defaults, so
    // Label is "inner".
    auto unique = JsonUtils::DeserializeList<std::unique_ptr<Inner>>(R"([{"Level":9}])");
    ASSERT_TRUE(unique);
    EXPECT_EQ((*unique)[0]->Level, 9);
    EXPECT_EQ((*unique)[0]->Label, "inner");
}

TEST(JsonUtils, ListFailuresAreRefusedWhole) {
    // The wrapper object and null are not lists. In the last two, the first row is good but is not
    // returned on its own.
    const char* bad[] = {R"({"Items":[]})", "null", R"([{"Level":1},{"Level":"x"}])", R"([{"Level":1},5])"};
    for (const char* text : bad) {
        LogCapture log;
        EXPECT_FALSE(JsonUtils::DeserializeList<Inner>(text)) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
    }
    LogCapture log;
    JsonUtils::DeserializeList<Inner>(R"([{"Level":1},{"Level":"x"}])");
    // Inside a list the path begins with the index, as there is no field name in front of it.
    EXPECT_TRUE(log.Contains("at '[1].Level'"));
}

TEST(JsonUtils, AfterReadStepRunsForEveryReadRecord) {
    auto s = JsonUtils::Deserialize<Scaled>(R"({"RawSpeed":1500})");
    // 1500 times 0.001 is 1.5, so the step ran after RawSpeed was set; before that it would have
    // given 0.
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->Speed, 1.5f);
    EXPECT_EQ(s->Reads, 1);

    auto h = JsonUtils::Deserialize<Holder>(R"({"Rows":[{"RawSpeed":1000},{"RawSpeed":2000}]})");
    ASSERT_TRUE(h);
    // The step also runs for records nested in a list, not just for the outermost one.
    EXPECT_FLOAT_EQ(h->Rows[1].Speed, 2.0f);

    auto list = JsonUtils::DeserializeList<Scaled>(R"([{"RawSpeed":250}])");
    ASSERT_TRUE(list);
    EXPECT_FLOAT_EQ((*list)[0].Speed, 0.25f);

    // Copying onto an existing row keeps the target object and reruns its step.
    Scaled target;
    target.RawSpeed = 1;
    Scaled source;
    source.RawSpeed = 3000;
    const Scaled* address = &target;
    // Only described fields are copied. Speed is 3.0 because the step ran on the target, not
    // because it came from the source, whose Speed is still 0.
    ASSERT_TRUE(JsonUtils::CopyInto(source, target));
    EXPECT_EQ(address, &target);
    EXPECT_EQ(target.RawSpeed, 3000);
    EXPECT_FLOAT_EQ(target.Speed, 3.0f);
    // One call for the target, and the source's own counter is not carried over.
    EXPECT_EQ(target.Reads, 1);
}

TEST(JsonUtils, InheritedFieldsTravelWithTheRecord) {
    Derived d;
    d.BaseId = 2;
    d.Own = 3;
    std::string text = JsonUtils::Serialize(d);
    // Inherited fields are written first, on the same level as the record's own.
    EXPECT_EQ(text, R"({"BaseId":2,"Own":3})");
    auto back = JsonUtils::Deserialize<Derived>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->BaseId, 2);
}

TEST(JsonUtils, NonFiniteNumbersAreWrittenAsNull) {
    LogCapture log;
    Row r;
    // JSON has no way to write infinity or NaN, so null takes their place and a log line reports
    // it. The value itself is lost: reading null keeps the field's default.
    r.Rate = std::numeric_limits<double>::infinity();
    r.Speed = std::numeric_limits<float>::quiet_NaN();
    std::string text = JsonUtils::Serialize(r);
    EXPECT_NE(text.find(R"("Rate":null,"Speed":null)"), std::string::npos);
    EXPECT_TRUE(log.Contains("not finite"));
    // The text stays readable, so one bad number does not cost the whole record.
    EXPECT_TRUE(JsonUtils::Deserialize<Row>(text));
}

TEST(JsonUtils, ByteOrderMarkIsSkipped) {
    // The three bytes in front are the UTF-8 byte-order mark, which is not part of the JSON.
    auto r = JsonUtils::Deserialize<Inner>("\xEF\xBB\xBF{\"Level\":4}");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Level, 4);
}

TEST(JsonUtils, DeepNestingIsRefusedNotACrash) {
    LogCapture log;
    // A reader that recursed for each bracket without a limit could run out of stack here, so
    // depth has to be refused as an ordinary error.
    std::string deep(100000, '[');
    EXPECT_FALSE(JsonUtils::DeserializeList<Inner>(deep));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(JsonUtils, FromValueReadsAParsedValue) {
    boost::json::value v = boost::json::parse(R"({"Weapons":[{"Level":2,"Label":"w"}],"Other":1})");
    std::vector<Inner> rows;
    // Reads one part of a document that is already parsed, so the rest of it need not match any
    // record.
    ASSERT_TRUE(JsonUtils::FromValue(v.as_object().at("Weapons"), rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Inner{2, "w"}));
    LogCapture log;
    // "Other" is a number, not a list. The rows from the earlier read must still be there
    // afterwards.
    EXPECT_FALSE(JsonUtils::FromValue(v.as_object().at("Other"), rows));
    EXPECT_EQ(rows.size(), 1u);
}
