// The master reply read in one pass: each table's rows go straight into its records, giving the
// rows an import of the same reply's document gives, and bad text is refused whole.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "support/LogCapture.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/IMasterRowBatch.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/master/units/Unit.h"
#include "server/api/master/MasterApiResponse.h"
#include "server/api/master/MasterResponseParser.h"

namespace {

// The rows of each table after the one-pass reply's merge, and after an import of the same
// table's row list from the reply's document (the last occurrence of a key counting).
template <class TABLE> std::string OnePassRows(const std::string& text) {
    Api::MasterResponseParser parser;
    if (!parser.SetResponse(text)) return "refused";
    TABLE table;
    if (!parser.Reply()->Merge(table)) return "absent";
    return table.ToJsonArray();
}

template <class TABLE> std::string DocumentRows(const std::string& text) {
    auto value = App::JsonUtils::Parse(text);
    if (!value || !value->is_object()) return "refused";
    const auto* data = value->as_object().if_contains("Data");
    const auto* tables = data ? data->if_object() : nullptr;
    TABLE table;
    const auto* rows = tables ? tables->if_contains(table.GetTableName()) : nullptr;
    if (!rows || !rows->is_array()) return "absent";
    table.Import(*rows);
    return table.ToJsonArray();
}

TEST(MasterReplyReader, TablesGetTheRowsTheirDocumentImportGives) {
    const char* cases[] = {
        R"({"Code":200,"Data":{"Weapons":[{"WeaponId":1,"Name":"a","Attack":1.1,"Extra":{"x":[1]}},)"
        R"({"WeaponId":2,"Name":"b\u00e9\n","Attack":3e-5}],"Units":[{"UnitId":4}],"Other":[1,2]}})",
        // Bad rows are skipped on their own: a wrong type, a value out of range, not an object.
        R"({"Data":{"Weapons":[{"WeaponId":"x"},{"WeaponId":3000000000},5,null,[],{"WeaponId":9}]}})",
        // A table's key repeated: the last counts, also when it is not a list.
        R"({"Data":{"Weapons":[{"WeaponId":1}],"Weapons":[{"WeaponId":2}]}})",
        R"({"Data":{"Weapons":[{"WeaponId":1}],"Weapons":{"WeaponId":2}}})",
        // "Data" repeated: the last counts.
        R"({"Data":{"Weapons":[{"WeaponId":1}]},"Status":"OK","Data":{"Units":[{"UnitId":4}]}})",
        // No table rows: a table that is not a list, "Data" that is not an object, no "Data".
        R"({"Data":{"Weapons":{"not":"a list"},"Units":7}})",
        R"({"Data":[{"Weapons":[]}]})",
        R"({"Status":"OK","Telop":{"Id":1}})",
        // A key repeated inside a row: its last occurrence counts.
        R"({"Data":{"Weapons":[{"WeaponId":1,"Name":"a","Name":"b"}]}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(OnePassRows<GameLogic::Weapon>(text), DocumentRows<GameLogic::Weapon>(text));
        EXPECT_EQ(OnePassRows<GameLogic::Unit>(text), DocumentRows<GameLogic::Unit>(text));
    }
}

TEST(MasterReplyReader, TheEnvelopeIsReadByFieldName) {
    Api::MasterResponseParser parser;
    ASSERT_TRUE(parser.SetResponse(R"({"Status":"OK","Code":200,"Data":{"Weapons":[]},"MasterVersionSum":12,)"
                                   R"("CanLogin":true,"Telop":{"Id":3},"Code":201})"));
    EXPECT_EQ(parser.Reply()->Status, "OK");
    EXPECT_EQ(parser.Reply()->Code, 201);
    EXPECT_EQ(parser.Reply()->MasterVersionSum, 12);
    EXPECT_TRUE(parser.Reply()->CanLogin);
    EXPECT_TRUE(parser.Reply()->Telop);
    EXPECT_EQ(parser.Reply()->List.size(), 1u);
}

TEST(MasterReplyReader, BadTextIsRefusedWhole) {
    const std::string deep = R"({"Data":{"Weapons":[{"Name":)" + std::string(200, '[') + std::string(200, ']') + "}]}}";
    const std::string cases[] = {
        R"({"Code":200,"Data":{"Weapons":[{"WeaponId":1)",    // truncated in a row
        R"({"Code":200,"Data":{"Weapons":[{"WeaponId":1}]})", // truncated at the end
        R"({"Data":{"Weapons":[{"Name":"\x"}]}})",            // a bad escape
        deep,                                                 // nested too deep
        R"({"Code":"200","Data":{}})",                        // an envelope field of the wrong type
        R"({"Code":3000000000})",                             // an envelope number out of range
        R"({"Data":{}} {})",                                  // more after the reply
        R"([{"Data":{}}])",                                   // not an object
        "",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        Api::MasterResponseParser parser;
        LogCapture log;
        EXPECT_FALSE(parser.SetResponse(text));
        EXPECT_FALSE(parser.Response);
        EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
    }
}

TEST(MasterReplyReader, RowsMergeOnceAndOnlyIntoTheirTable) {
    Api::MasterResponseParser parser;
    ASSERT_TRUE(parser.SetResponse(R"({"Data":{"Weapons":[{"WeaponId":1},{"WeaponId":"x"}]}})"));
    auto reply = parser.Reply();
    LogCapture log;
    GameLogic::Weapon weapons;
    EXPECT_TRUE(reply->Merge(weapons));
    EXPECT_EQ(weapons.GetList().size(), 1u);
    EXPECT_TRUE(log.Contains("Weapons: row 1 skipped, wrong shape"));
    GameLogic::Weapon again;
    EXPECT_FALSE(reply->Merge(again));
    EXPECT_TRUE(log.Contains("merged already"));
    GameLogic::Unit other;
    ASSERT_TRUE(parser.SetResponse(R"({"Data":{"Weapons":[{"WeaponId":1}]}})"));
    EXPECT_FALSE(parser.Reply()->List.at("Weapons")->MergeInto(other));
    EXPECT_TRUE(log.Contains("read for another table"));
}

} // namespace
