/*
 * Checks the equipment, item and Myset requests from both directions without a server. For
 * requests, it builds the API object and compares its parameters, names, values and order alike,
 * through FieldsOf. For replies, it feeds JSON to a parser, imports the result and reads the
 * tables of the bound user data. StorageReplies owns that user data and a temporary preference
 * store, and also serves the Myset update, whose fields come from the table rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/UserData.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "server/api/equipment/EquipmentReinforcementApi.h"
#include "server/api/equipment/ItemUseApi.h"
#include "server/api/equipment/ItemUseApiApiResponseParser.h"
#include "server/api/myset/MysetSetMainApi.h"
#include "server/api/myset/MysetUpdateApi.h"
#include "server/api/connector/RequestField.h"
#include "server/api/equipment/StorageEquipmentSaleApi.h"
#include "server/api/equipment/StorageEquipmentSaleResponseParser.h"
#include "server/api/equipment/StorageResponseParser.h"
#include "server/api/equipment/StorageToBagApi.h"
#include "server/api/equipment/StorageToHomeApi.h"
#include "server/api/equipment/StorageUpdateFavoriteApi.h"
#include "support/TempDir.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Copies the request's parameters into a vector in their own order, so a comparison also fails
// when fields are swapped. A request without parameters gives an empty list. The result is a copy
// and may outlive the temporary request it was read from.
Fields FieldsOf(const Api::AbstractApi& api) {
    const auto& parameters = api.GetConnectData()->Parameters;
    if (!parameters) return {};
    return Fields(parameters->begin(), parameters->end());
}

// Weapons 12 and 40, armour pieces 3 and 7 (armour without a master row is still not a weapon).
struct Pieces {
    GameLogic::UserWeapon::Data weapon12, weapon40;
    GameLogic::UserArmor::Data armor3, armor7;
    // The numbers differ between the kinds, so a piece that lands in the wrong list shows up in
    // the expected text.
    Pieces() {
        weapon12.DropCount = 12;
        weapon40.DropCount = 40;
        armor3.DropCount = 3;
        armor7.DropCount = 7;
    }
};

TEST(StorageRequests, DropCountListsKeepTheGivenOrderPerKind) {
    // Must outlive the cases below, which hold plain pointers to its members.
    Pieces p;
    using List = std::vector<const GameLogic::IUserEquipment*>;
    struct Case {
        const char* name;
        List pieces;
        std::string weapons, armors;
    };
    // Numbers are joined by commas in the order given, not sorted: armour 7 followed by 3 gives
    // "7,3". A kind with no pieces still sends its field, with an empty value.
    const std::vector<Case> cases = {
        {"mixed", {&p.weapon12, &p.armor3, &p.armor7}, "12", "3,7"},
        {"armour only", {&p.armor7, &p.armor3}, "", "7,3"},
        {"weapons only", {&p.weapon40, &p.weapon12}, "40,12", ""},
        {"nothing", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One expectation serves sale, move to bag and move to home, because all three must send
        // the same two fields.
        const Fields expected = {{"WeaponDropCounts", c.weapons}, {"ArmorDropCounts", c.armors}};
        EXPECT_EQ(FieldsOf(Api::StorageEquipmentSaleApi(c.pieces)), expected);
        EXPECT_EQ(FieldsOf(Api::StorageToBagApi(c.pieces)), expected);
        EXPECT_EQ(FieldsOf(Api::StorageToHomeApi(c.pieces)), expected);
    }
}

TEST(StorageRequests, FavoriteSendsAllFourListsWithTheOtherStateEmpty) {
    Pieces p;
    // Despite the variable's name, the piece in it has DropCount 3, which is the number expected
    // in the request.
    const std::vector<const GameLogic::IUserEquipment*> armour5{&p.armor3};
    const std::vector<const GameLogic::IUserEquipment*> mixed{&p.weapon12, &p.armor7};
    // The flag chooses the pair of lists that is filled: false puts armour 3 under the UnFavorite
    // names, true puts weapon 12 and armour 7 under the Favorite names. The other pair is sent
    // empty.
    EXPECT_EQ(FieldsOf(Api::StorageUpdateFavoriteApi(armour5, false)), (Fields{{"FavoriteWeaponDropCounts", ""},
                                                                               {"FavoriteArmorDropCounts", ""},
                                                                               {"UnFavoriteWeaponDropCounts", ""},
                                                                               {"UnFavoriteArmorDropCounts", "3"}}));
    EXPECT_EQ(FieldsOf(Api::StorageUpdateFavoriteApi(mixed, true)), (Fields{{"FavoriteWeaponDropCounts", "12"},
                                                                            {"FavoriteArmorDropCounts", "7"},
                                                                            {"UnFavoriteWeaponDropCounts", ""},
                                                                            {"UnFavoriteArmorDropCounts", ""}}));
}

// Binds user data with empty tables and a temporary preference store for each test, so an import
// starts from nothing.
class StorageReplies : public ::testing::Test {
protected:
    StorageReplies() {
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_dir / "prefs"));
        m_user = std::make_shared<GameLogic::UserData>();
        // These five tables are the ones the tests read back with GetTable; they are in place
        // before the user data is bound.
        m_user->List.push_back(std::make_unique<GameLogic::UserWeapon>());
        m_user->List.push_back(std::make_unique<GameLogic::UserArmor>());
        m_user->List.push_back(std::make_unique<GameLogic::UserWallet>());
        m_user->List.push_back(std::make_unique<GameLogic::UserMyset>());
        m_user->List.push_back(std::make_unique<GameLogic::UserItem>());
        GameLogic::Binder::SetUserData(m_user);
    }
    // Runs before the members are destroyed, so the preference store is let go while its folder
    // still exists.
    ~StorageReplies() override {
        GameLogic::Binder::SetUserData(nullptr);
        platform::PreferenceStore::SetDefault(nullptr);
    }
    // The DropCounts of table T in list order, so comparisons also check the order of the rows.
    template <class T> std::vector<int32_t> DropCounts() {
        std::vector<int32_t> out;
        for (const auto& r : m_user->GetTable<T>()->GetList()) out.push_back(r->DropCount);
        return out;
    }
    TempDir m_dir;
    std::shared_ptr<GameLogic::UserData> m_user;
};

TEST_F(StorageReplies, SaleWritesBothEquipmentTablesAndTheWallet) {
    Api::StorageEquipmentSaleResponseParser parser;
    ASSERT_TRUE(parser.SetResponse(
        R"({"Data":{"User":{"Weapons":[{"Id":1,"DropCount":5}],"Armors":[{"Id":2,"DropCount":9},{"Id":3,"DropCount":4}],)"
        R"("Wallet":{"Coin":700}}}})"));
    // Nothing reaches the tables until this call; parsing alone just builds the reply.
    parser.Reply()->Import();
    EXPECT_EQ(DropCounts<GameLogic::UserWeapon>(), (std::vector<int32_t>{5}));
    EXPECT_EQ(DropCounts<GameLogic::UserArmor>(), (std::vector<int32_t>{9, 4}));
    const auto& wallet = m_user->GetTable<GameLogic::UserWallet>()->GetList();
    ASSERT_EQ(wallet.size(), 1u);
    EXPECT_DOUBLE_EQ(wallet.front()->Coin, 700.0);
}

TEST_F(StorageReplies, MoveReplyWithoutArmoursLeavesTheArmourTable) {
    // The sale parser is used here merely to put an armour row in the table, so there is something
    // the next reply could wrongly remove.
    Api::StorageEquipmentSaleResponseParser seed;
    ASSERT_TRUE(seed.SetResponse(R"({"Data":{"User":{"Armors":[{"Id":2,"DropCount":9}]}}})"));
    seed.Reply()->Import();

    Api::StorageResponseParser parser;
    ASSERT_TRUE(parser.SetResponse(R"({"Data":{"User":{"Weapons":[{"Id":1,"DropCount":8}]}}})"));
    parser.Reply()->Import();
    EXPECT_EQ(DropCounts<GameLogic::UserWeapon>(), (std::vector<int32_t>{8}));
    // The second reply had no armour key at all, and a missing key must leave the earlier row
    // alone.
    EXPECT_EQ(DropCounts<GameLogic::UserArmor>(), (std::vector<int32_t>{9}));

    Api::StorageResponseParser empty;
    // The test accepts either answer from the parser for null data. What matters is that the
    // weapon row is still there, whether or not an import took place.
    if (empty.SetResponse(R"({"Data":null})")) empty.Reply()->Import();
    EXPECT_EQ(DropCounts<GameLogic::UserWeapon>(), (std::vector<int32_t>{8}));
}

TEST_F(StorageReplies, MysetUpdateNamesEveryMysetAndCarriesOnlyTheChangedOnes) {
    auto mysets = m_user->GetTable<GameLogic::UserMyset>();
    GameLogic::UserMyset::RowList rows;
    for (int32_t id : {1, 2, 3}) {
        auto row = std::make_shared<GameLogic::UserMyset::Data>();
        row->MysetId = id;
        row->NeedUpdate = id == 2;
        rows.push_back(row);
    }
    mysets->Import(rows);
    // Sets the flag on the row the table itself holds, so the test does not rely on the import
    // carrying it over from the rows built above.
    mysets->GetList()[1]->NeedUpdate = true;
    // The request takes no arguments: it finds the rows through the bound user data, so the table
    // must be filled first.
    const Fields fields = FieldsOf(Api::MysetUpdateApi());
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"Myset1", ""}));
    EXPECT_EQ(fields[1].first, "Myset2");
    // The value must equal the serialised row, and the next line also looks for the id in the
    // text, so two equally wrong serialisations would not pass.
    EXPECT_EQ(fields[1].second, Api::RequestField::FromRow(*mysets->GetList()[1]));
    EXPECT_NE(fields[1].second.find("\"MysetId\":2"), std::string::npos);
    EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"Myset3", ""}));
}

TEST(ItemAndMysetRequests, FieldsAreDecimalText) {
    EXPECT_EQ(FieldsOf(Api::MysetSetMainApi(3)), (Fields{{"MysetId", "3"}}));
    EXPECT_EQ(FieldsOf(Api::ItemUseApi(1005, 1)), (Fields{{"ItemId", "1005"}, {"Amount", "1"}}));
    // The kind is sent as the number of its enum value, 7 for armour, and not as a name.
    EXPECT_EQ(FieldsOf(Api::EquipmentReinforcementApi(12, GameLogic::KindInformation::Kind::Armor, 30)),
              (Fields{{"DropCount", "12"}, {"Kind", "7"}, {"AfterLevel", "30"}}));
}

// The reply goes through its own parser and import into the item table, which was empty before, so
// the single row must come from the reply.
TEST_F(StorageReplies, ItemUseWritesTheItems) {
    Api::ItemUseApiApiResponseParser parser;
    ASSERT_TRUE(parser.SetResponse(R"({"Data":{"User":{"Items":[{"ItemId":1005,"Amount":2}]}}})"));
    parser.Reply()->Import();
    EXPECT_EQ(m_user->GetTable<GameLogic::UserItem>()->GetList().size(), 1u);
}

} // namespace
