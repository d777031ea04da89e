/*
 * Exercises selling stored equipment and moving it home against a local game server. The fixture
 * seeds the server's account and adds the matching client tables; a test then sends a request and
 * waits in Settle. After that it compares the request body, the client's rows and the account on
 * the server, which shows whether both sides agree.
 */
#include <boost/json/parse.hpp>

#include "server/ApiFixture.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/equipment/StorageEquipmentSaleApi.h"
#include "server/api/equipment/StorageToHomeApi.h"

namespace {

using namespace api_test;

// The local server holds weapons 12 (rarity 2) and 40, armour 3; the client mirrors them.
class StorageExchange : public ApiFixture {
protected:
    StorageExchange() {
        user->List.push_back(std::make_unique<GameLogic::UserWeapon>());
        user->List.push_back(std::make_unique<GameLogic::UserArmor>());
        user->List.push_back(std::make_unique<GameLogic::UserWallet>());
        server->WithAccount([](game_server::GameAccount& account) {
            account.Tables["Weapons"] = boost::json::parse(
                R"([{"Id":1,"DropCount":12,"Rarity":2,"StorageType":1},{"Id":2,"DropCount":40,"Rarity":1,"StorageType":1}])");
            account.Tables["Armors"] = boost::json::parse(R"([{"Id":3,"DropCount":3,"Rarity":1,"StorageType":1}])");
            account.Tables["Wallet"] = boost::json::parse(R"({"Coin":1000})");
        });
        // The requests name a piece by its DropCount, so that is the only field these stand-alone
        // rows need.
        weapon12.DropCount = 12;
        armor3.DropCount = 3;
    }
    // The table pointer is dereferenced unchecked, so T must be a table held in the user's list,
    // such as those the constructor adds.
    template <class T> const typename T::RowList& Rows() { return user->GetTable<T>()->GetList(); }
    GameLogic::UserWeapon::Data weapon12;
    GameLogic::UserArmor::Data armor3;
};

TEST_F(StorageExchange, SaleRemovesThePiecesAndPaysIntoTheWallet) {
    // One list mixes both kinds through plain pointers to fixture members; the request body below
    // shows them split into a weapon list and an armour list.
    const std::vector<const GameLogic::IUserEquipment*> pieces{&weapon12, &armor3};
    bool succeeded = false;
    // The api object is a temporary that is gone before Settle runs, so the request and its
    // callback must outlive it. The callback writes to a local, which stays in scope until the
    // reply has arrived.
    Api::StorageEquipmentSaleApi(pieces)
        .SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { succeeded = true; })
        .Request();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(succeeded);

    const auto req = server->Requests().at(0);
    EXPECT_EQ(req.path, "Storage/EquipmentSale");
    EXPECT_EQ(req.body, "WeaponDropCounts=12&ArmorDropCounts=3");
    ASSERT_EQ(Rows<GameLogic::UserWeapon>().size(), 1u);
    EXPECT_EQ(Rows<GameLogic::UserWeapon>()[0]->DropCount, 40);
    EXPECT_TRUE(Rows<GameLogic::UserArmor>().empty());
    ASSERT_EQ(Rows<GameLogic::UserWallet>().size(), 1u);
    // The wallet starts at 1000 and the two pieces together bring 600. The server's own table is
    // compared next, so the client can't pass with a sum the account doesn't hold.
    EXPECT_DOUBLE_EQ(Rows<GameLogic::UserWallet>()[0]->Coin, 1600.0);
    server->WithAccount([](game_server::GameAccount& account) {
        EXPECT_DOUBLE_EQ(account.Tables["Wallet"].as_object()["Coin"].to_number<double>(), 1600.0);
    });
}

TEST_F(StorageExchange, MoveHomeChangesOnlyTheNamedPieces) {
    const std::vector<const GameLogic::IUserEquipment*> pieces{&weapon12};
    Api::StorageToHomeApi(pieces).Request();
    ASSERT_TRUE(Settle());
    // A kind with no pieces still sends its key, with an empty value.
    EXPECT_EQ(server->Requests().at(0).body, "WeaponDropCounts=12&ArmorDropCounts=");
    ASSERT_EQ(Rows<GameLogic::UserWeapon>().size(), 2u);
    EXPECT_EQ(Rows<GameLogic::UserWeapon>()[0]->StorageType, GameLogic::StorageType::Home);
    // Weapon 40 wasn't named, so it must keep its place, and the armour row must survive a reply
    // to a request that named no armour.
    EXPECT_EQ(Rows<GameLogic::UserWeapon>()[1]->StorageType, GameLogic::StorageType::Bag);
    ASSERT_EQ(Rows<GameLogic::UserArmor>().size(), 1u);
}

TEST_F(StorageExchange, MalformedListIsRefusedAndChangesNothing) {
    // A hand-made body: the client never sends this, a broken peer might.
    const std::vector<const GameLogic::IUserEquipment*> none;
    Api::StorageEquipmentSaleApi api(none);
    api.GetConnectData()->Parameters->Set("WeaponDropCounts", "12,x");
    api.Request();
    Settle();
    server->WithAccount([](game_server::GameAccount& account) {
        // The list "12,x" starts with a valid piece, yet weapon 12 must still be there: one bad
        // entry refuses the whole list before anything is removed or paid.
        EXPECT_EQ(account.Tables["Weapons"].as_array().size(), 2u);
        EXPECT_DOUBLE_EQ(account.Tables["Wallet"].as_object()["Coin"].to_number<double>(), 1000.0);
    });
}

} // namespace
