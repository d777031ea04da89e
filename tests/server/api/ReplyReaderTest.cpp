// The one-pass reply reader: a reply it takes reads exactly as the document reader reads it, and
// where it gives up it says why (the parser then reads the reply the document's way).
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "support/LogCapture.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "server/api/account/UserApiResponse.h"
#include "server/api/account/UserResponseParser.h"
#include "server/api/reply/ReplyReader.h"

namespace {

using Api::UserApiResponse;

std::string DocumentRead(const std::string& text) {
    auto value = App::JsonUtils::Parse(text);
    UserApiResponse reply;
    if (!value || !App::JsonUtils::FromValue(*value, reply)) return "refused";
    return App::JsonUtils::Serialize(reply);
}

std::string OnePassRead(const std::string& text) {
    UserApiResponse reply;
    std::string error;
    if (!Api::reply_reader::Read(text, reply, error)) return "refused: " + error;
    return App::JsonUtils::Serialize(reply);
}

TEST(ReplyReader, SoundRepliesReadAsTheDocumentReadsThem) {
    const char* cases[] = {
        // Envelope and rows, in and out of declaration order, with unknown keys of every kind.
        R"({"Status":"OK","Code":200,"ServerTime":"2026-01-02T03:04:05Z","Extra":{"a":[1,{"b":null}]},)"
        R"("Data":{"User":{"UserId":"7","Weapons":[{"Level":3,"Id":1,"Unknown":[[]]},{"Id":2}],)"
        R"("Wallet":{"Coin":5,"FreeDiamond":1}},"Badge":{"IsShowMissionBadge":true},"Other":7}})",
        // Nulls leave fields, empty optionals and pointers.
        R"({"Message":null,"Telop":null,"Data":{"User":{"UserId":null,"Weapons":null,"Wallet":null}}})",
        // Escapes, multi-byte text, exact doubles and integral doubles.
        R"({"Message":"a\"b\\c\u00e9\ud83d\ude00 日本","Code":2e2,"Data":{"User":{"Presents":[)"
        R"({"Id":1,"Comment":"\n\t","Amount":1.0E3}]}}})",
        // An empty list empties the field; a byte-order mark is skipped.
        "\xEF\xBB\xBF{\"Data\":{\"User\":{\"Weapons\":[],\"Armors\":[{}]}}}",
        "{}",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const std::string expected = DocumentRead(text);
        ASSERT_NE(expected, "refused");
        EXPECT_EQ(OnePassRead(text), expected);
    }
}

TEST(ReplyReader, GivesUpWithTheReason) {
    const std::string deep = "{\"Extra\":" + std::string(200, '[') + std::string(200, ']') + "}";
    struct Case {
        std::string text;
        std::string reason; // a part of the message
    } cases[] = {
        {R"({"Code":200,"Data":{"User":{"Weapons":[{"Id":1)", "incomplete"},
        {R"({"Code":200} trailing)", "extra data"},
        {"", "incomplete"},
        {R"({"Message":"bad \q escape"})", "syntax error at offset 17"},
        {"{\"Message\":\"\xC3\x28\"}", "syntax error at offset 12"},
        {deep, "too deep"},
        {R"({"Code":"200"})", "Code: a value of the wrong kind"},
        {R"({"CanLogin":1})", "CanLogin: a value of the wrong kind"},
        {R"({"Data":{"User":{"Weapons":{"Id":1}}}})", "found an object"},
        {R"({"Data":{"User":{"Wallet":[1]}}})", "found an array"},
        {R"({"Data":{"User":{"Weapons":[{"Id":1},{"Level":"high"}]}}})", "Data.User.Weapons[1].Level: a value of"},
        {R"({"Code":3000000000})", "Code: a number out of its field's range"},
        {R"({"Code":-1e999})", "out of its field's range"},
        {R"({"Data":{"User":{"Weapons":[{"Level":1.5}]}}})", "Data.User.Weapons[0].Level: a number with a fraction"},
        {R"({"Code":200,"Code":201})", "Code: a key repeated"},
        {R"([{"Code":200}])", "found an array"},
        {"null", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string result = OnePassRead(c.text);
        EXPECT_EQ(result.rfind("refused: ", 0), 0u) << result;
        EXPECT_NE(result.find(c.reason), std::string::npos) << result;
    }
}

TEST(ReplyReader, TheUserParserReadsWhatThePassGivesUpTheDocumentsWay) {
    Api::UserResponseParser parser;
    LogCapture log;
    // A bad row: set aside by the row guard, the other rows kept.
    ASSERT_TRUE(parser.SetResponse(R"({"Code":200,"Data":{"User":{"Weapons":[{"Id":1,"DropCount":1},)"
                                   R"({"Id":2,"DropCount":2,"Level":"x"}]}}})"));
    ASSERT_TRUE(parser.Reply()->Data && parser.Reply()->Data->User && parser.Reply()->Data->User->Weapons);
    ASSERT_EQ(parser.Reply()->Data->User->Weapons->size(), 1u);
    EXPECT_EQ(parser.Reply()->Data->User->Weapons->front()->DropCount, 1);
    EXPECT_TRUE(log.Contains("row 1 holds a field of the wrong type"));
    // A repeated key: the later occurrence counts, as in a document.
    ASSERT_TRUE(parser.SetResponse(R"({"Code":200,"Code":201})"));
    EXPECT_EQ(parser.Reply()->Code, 201);
    // Not JSON, or not an object: no reply, a clear line.
    log.Clear();
    EXPECT_FALSE(parser.SetResponse(R"({"Code":200)"));
    EXPECT_FALSE(parser.Response);
    EXPECT_TRUE(log.Contains("reply is not a JSON object"));
    EXPECT_FALSE(parser.SetResponse("[]"));
}

} // namespace
