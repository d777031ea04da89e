/*
 * Sends the gacha, item shop and store purchase requests to a local server and checks both what
 * the client imports and what the account holds afterwards. The account starts with known rows
 * while the client's tables start empty, so rows found on the client came from a reply. Requests
 * go through one helper that steps frames until the queue settles and returns the reply, and a
 * typed wrapper on top of it expects success. A refused request leaves the connector paused, so
 * tests clear it before they send another one.
 */
#include <boost/json/parse.hpp>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "game_server/accounts/FakeStore.h"
#include "platform/http/HttpForm.h"
#include "server/ApiFixture.h"
#include "server/api/gacha/GachaRollApi.h"
#include "server/api/gacha/GachaShopLineupApi.h"
#include "server/api/shop/ShopLineupApi.h"
#include "server/api/shop/ShopLineupPurchaseApi.h"
#include "server/api/shop/ShopLineupPurchaseApiResponse.h"
#include "server/api/shop/ShopStoreItemLineupApi.h"
#include "server/api/shop/ShopStoreItemLineupResponseData.h"
#include "server/api/shop/StoreItemPurchaseApi.h"
#include "server/api/shop/StoreItemPurchaseApiResponse.h"
#include "server/api/shop/StoreItemPurchaseFailApi.h"
#include "server/api/shop/StoreItemPurchaseFailApiResponse.h"
#include "server/api/shop/StoreItemPurchaseStartApi.h"
#include "server/api/shop/StoreItemPurchaseStartApiResponse.h"
#include "server/api/account/UserApi.h"
#include "server/api/account/UserApiResponse.h"
#include "server/api/shop/ShopLineupApiResponse.h"
#include "server/api/gacha/GachaRoll.h"
#include "server/api/gacha/GachaShopLineup.h"
#include "ui/EventBus.h"

namespace {

using namespace api_test;
using Kind = GameLogic::KindInformation::Kind;
using Verdict = game_server::FakeStore::Verdict;

// The real user tables, the menu layer's event bus counting badge updates, and an account that
// holds one row in every table a commerce reply carries, so that each carried key shows.
class ShopEndpoints : public ApiFixture {
protected:
    ShopEndpoints() {
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        GameLogic::Binder::SetUserData(user);
        AppPlayerView::Binder::SetEventBus(menuBus);
        // The callback writes to a member through this, so the subscription must end before the
        // fixture does; the destructor sees to that.
        m_badgeSubscription =
            menuBus->OnUpdateBadge().Subscribe([this](const GameLogic::UserBadge::Data&) { ++badgeUpdates; });
        server->WithAccount([](game_server::GameAccount& account) {
            auto rows = [](const char* text) { return boost::json::parse(text); };
            // These balances are the base of the sums in the tests, for example 2000 gold tickets
            // less 200 spent gives 1800.
            account.Tables["Wallet"] = rows(R"({"Coin":0,"FreeDiamond":5000,"PaidDiamond":1000,"GoldTicket":2000})");
            account.Tables["Weapons"] =
                rows(R"([{"Id":1,"DropCount":1,"StorageType":1,"WeaponId":1001,"Rarity":1,"Level":1}])");
            account.Tables["Armors"] =
                rows(R"([{"Id":1,"DropCount":1,"StorageType":1,"ArmorId":2001,"Rarity":1,"Level":1}])");
            // The counters agree with the one weapon and one armour above, so the next weapon
            // added gets DropCount 2.
            account.Tables["EquipmentDropCount"] = rows(R"({"Id":0,"Weapon":1,"Armor":1})");
            account.Tables["StorageLimit"] = rows(R"({"Bag":100,"Home":300})");
            account.Tables["Presents"] = rows(R"([{"Id":1,"Kind":1,"Amount":100}])");
            account.Tables["GachaTickets"] = rows(R"([{"Id":1,"TicketId":1,"Amount":2}])");
            // This row reaches the client with the user snapshot, not with a purchase reply, which
            // is why badge updates begin after the snapshot.
            account.Tables["Badge"] = rows(R"({"IsShowNoticeBadge":false,"IsShowMissionBadge":true})");
            // A set seed makes the draws the same on each run.
            account.Commerce.Random.Seed(11);
        });
    }
    // The bus is shared and may outlive the fixture, so a subscription left behind could call into
    // a destroyed object.
    ~ShopEndpoints() override { menuBus->OnUpdateBadge().Unsubscribe(m_badgeSubscription); }

    // Keeps its defaults, a null reply and false, when the success callback does not run.
    struct Sent {
        std::shared_ptr<Api::Response> reply;
        bool succeeded = false;
    };
    // Queues the request and steps frames until the queue is empty or paused on an error.
    Sent Send(Api::AbstractApi&& api) {
        // The callback shares ownership of the result, so it still writes to live memory if it
        // runs after this function has returned. The api itself is a temporary of the caller and
        // lives until the calling statement ends, which covers Settle().
        auto sent = std::make_shared<Sent>();
        api.SetSucceededAction([sent](const std::shared_ptr<Api::Response>& r) {
            sent->reply = r;
            sent->succeeded = true;
        });
        api.Request();
        EXPECT_TRUE(Settle());
        return *sent;
    }
    // The move is a mere cast to pass the same object on. The result is null if the request failed
    // or the reply has another type, and the failed expectation does not stop the test, so callers
    // that read the reply must check the pointer first.
    template <class TReply> std::shared_ptr<TReply> SendFor(Api::AbstractApi&& api) {
        Sent sent = Send(std::move(api));
        EXPECT_TRUE(sent.succeeded);
        return std::dynamic_pointer_cast<TReply>(sent.reply);
    }
    // The client's tables that hold rows.
    std::set<std::string> FilledTables() const {
        // A table counts once it has a row, so a key that arrives with an empty list does not show
        // here. Tables no case expects, such as UserItem, are noted as well, so that a reply
        // carrying too much also fails.
        std::set<std::string> out;
        auto note = [&](const char* name, size_t rows) {
            if (rows) out.insert(name);
        };
        note("UserWeapon", user->UserWeapons->GetList().size());
        note("UserArmor", user->UserArmors->GetList().size());
        note("UserPresent", user->UserPresents->GetList().size());
        note("UserWallet", user->UserWallets->GetList().size());
        note("UserEquipmentDropCount", user->UserEquipmentDropCounts->GetList().size());
        note("UserStorageLimit", user->UserStorageLimits->GetList().size());
        note("UserGachaTickets", user->UserGachaTicketses->GetList().size());
        note("UserBadge", user->GetTable<GameLogic::UserBadge>()->GetList().size());
        note("UserItem", user->UserItems->GetList().size());
        return out;
    }
    // Needs a wallet row, so some reply must have brought one. Call it again after another request
    // instead of keeping the reference.
    const GameLogic::UserWallet::Data& Wallet() const { return *user->UserWallets->GetList().at(0); }
    // The transaction tells one purchase from another: a second receipt for the same product needs
    // a new one, or the server takes it for a duplicate.
    std::string Receipt(const char* productId, const char* transaction) const {
        return game_server::FakeStore::MakeReceipt(productId, transaction);
    }
    // Sets the store's answer ahead of the request. The tests count on a scripted verdict being
    // used up: after a Fail, a later receipt is accepted without another call here.
    void Script(Verdict verdict) {
        server->WithAccount([&](game_server::GameAccount& a) { a.Commerce.Store.Script(verdict); });
    }

    // Initialised before the constructor body runs, which binds it and subscribes to it.
    std::shared_ptr<AppPlayerView::EventBus> menuBus = std::make_shared<AppPlayerView::EventBus>();
    int badgeUpdates = 0;

private:
    uint64_t m_badgeSubscription = 0;
};

// What the local server's own handlers answer: each endpoint's request arrives as sent and its
// reply carries the keys the reply class writes (the catalogue test pins the wire itself).
TEST_F(ShopEndpoints, TheLocalServerAnswersEveryEndpointWithTheTablesItsReplyWrites) {
    struct Case {
        const char* name;
        // A factory, because the requests are of different classes behind one base and each must
        // be built fresh when its case runs.
        std::function<std::unique_ptr<Api::AbstractApi>()> make;
        const char* method;
        const char* target;
        std::string body;
        // A reference, since type_info cannot be copied; the object it names lasts as long as the
        // program.
        const std::type_info& reply;
        std::set<std::string> tables;
    };
    // One text serves both the request and the expected body, where it appears form-escaped.
    const std::string receipt = Receipt("jp.local.diamond120", "t-1");
    // The cases share one account, so what one spends is gone for the next, and the starting
    // wallet has to cover them together. An empty table set means that the reply must fill none of
    // the tables checked.
    const std::vector<Case> cases = {
        {"gacha lineups",
         [] { return std::make_unique<Api::GachaShopLineupApi>(); },
         "GET",
         "/v1/Gacha/ShopLineup",
         "",
         typeid(Api::Gacha::GachaShopLineup),
         {}},
        {"gacha roll",
         [] { return std::make_unique<Api::GachaRollApi>(1, 101); },
         "POST",
         "/v1/Gacha/Roll",
         "GachaShopLineupId=1&GachaId=101",
         typeid(Api::Gacha::GachaRoll),
         {"UserEquipmentDropCount", "UserWallet", "UserWeapon", "UserArmor", "UserPresent"}},
        {"item lineups",
         [] { return std::make_unique<Api::ShopLineupApi>(); },
         "GET",
         "/v1/Shop/ItemLineup",
         "",
         typeid(Api::ShopLineupApiResponse),
         {}},
        {"item purchase in diamonds",
         [] { return std::make_unique<Api::ShopLineupPurchaseApi>(1, Kind::Diamonds, 2); },
         "POST",
         "/v1/Shop/ItemLineup/Purchase",
         "LineupId=1&CostKind=2&Amount=2",
         typeid(Api::ShopLineupPurchaseApiResponse),
         {"UserPresent", "UserWallet"}},
        {"item purchase in gold tickets",
         [] { return std::make_unique<Api::ShopLineupPurchaseApi>(3, Kind::GoldTicket, 1); },
         "POST",
         "/v1/Shop/ItemLineup/Purchase",
         "LineupId=3&CostKind=3&Amount=1",
         typeid(Api::ShopLineupPurchaseApiResponse),
         {"UserPresent", "UserWallet"}},
        {"store lineups",
         [] { return std::make_unique<Api::ShopStoreItemLineupApi>(); },
         "GET",
         "/v1/Shop/StoreItemLineup",
         "",
         typeid(Api::ShopStoreItemLineupApiResponse),
         {}},
        {"store purchase start",
         [] { return std::make_unique<Api::StoreItemPurchaseStartApi>(1); },
         "POST",
         "/v1/Shop/StoreItemLineup/Purchase/Start",
         "LineupId=1",
         typeid(Api::StoreItemPurchaseStartApiResponse),
         {}},
        {"store purchase",
         [&] { return std::make_unique<Api::StoreItemPurchaseApi>(receipt); },
         "POST",
         "/v1/Shop/StoreItemLineup/Purchase",
         "Receipt=" + platform::HttpForm::Escape(receipt),
         typeid(Api::StoreItemPurchaseApiResponse),
         {"UserPresent", "UserWallet", "UserWeapon", "UserArmor", "UserEquipmentDropCount", "UserStorageLimit"}},
        {"store purchase failure",
         [] {
             // The reason travels as its number: Cancelled ends the expected body as 1.
             return std::make_unique<Api::StoreItemPurchaseFailApi>(2, "jp.local.diamond12000",
                                                                    platform::PurchaseFailureReason::Cancelled);
         },
         "POST",
         "/v1/Shop/StoreItemLineup/Purchase/Fail",
         "LineupId=2&ProductId=jp.local.diamond12000&PurchaseFailureReason=1",
         typeid(Api::StoreItemPurchaseFailApiResponse),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new, empty user for each case, bound again so that the import goes to it. Without
        // this, rows from an earlier reply would still be in FilledTables().
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        GameLogic::Binder::SetUserData(user);
        // Forgets the earlier requests, so the count of one below also shows that this request was
        // sent just once.
        server->ClearRequests();

        // The temporary pointer from make() owns the request until this statement ends, so the
        // object is alive for the whole of Send().
        Sent sent = Send(std::move(*c.make()));
        ASSERT_TRUE(sent.succeeded);
        ASSERT_TRUE(sent.reply);
        // Compares the exact class of the reply object; a class derived from the expected one
        // would not pass.
        EXPECT_EQ(typeid(*sent.reply), c.reply);
        const auto requests = server->Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(requests[0].target, c.target);
        EXPECT_EQ(requests[0].body, c.body);
        EXPECT_EQ(FilledTables(), c.tables);
    }
}

TEST_F(ShopEndpoints, AGachaRollSpendsItsCostAndAddsWhatItDrew) {
    auto lineups = SendFor<Api::Gacha::GachaShopLineup>(Api::GachaShopLineupApi());
    ASSERT_TRUE(lineups && lineups->Data);
    ASSERT_EQ(lineups->Data->ShopLineup.size(), 2u);
    // A reference into the reply, valid while lineups is held.
    const Api::Gacha::ShopLineup& legend = lineups->Data->ShopLineup[1];
    ASSERT_EQ(legend.GachaSettings.size(), 2u);
    const Api::Gacha::GachaSettings multi = legend.GachaSettings[1];
    EXPECT_EQ(multi.OutPerRoll, 10);
    EXPECT_EQ(multi.CostType, 1);

    auto roll = SendFor<Api::Gacha::GachaRoll>(Api::GachaRollApi(legend.LineupId, multi.GachaId));
    ASSERT_TRUE(roll && roll->Data);
    const auto& results = roll->Data->GachaResults;
    ASSERT_EQ(results.size(), 10u);
    // Free diamonds go first.
    EXPECT_EQ(Wallet().FreeDiamond, 5000 - multi.CostAmount);
    // The free balance covered the whole cost, so no paid diamond may be taken.
    EXPECT_EQ(Wallet().PaidDiamond, 1000);
    bool reachedFixedRarity = false;
    for (const auto& r : results) {
        // Stays null for a result of another kind as well as for a DropCount the client's table
        // does not hold, so one assertion covers both.
        const GameLogic::IUserEquipment* piece = nullptr;
        if (r.Kind == Kind::Weapon) piece = user->UserWeapons->GetData(r.DropCount).get();
        if (r.Kind == Kind::Armor) piece = user->UserArmors->GetData(r.DropCount).get();
        ASSERT_TRUE(piece) << "each result names a new piece of its table";
        EXPECT_GE(piece->GetRarity(), 3);
        // Gathers over the whole roll: one piece of rarity 4 or more is enough, while every piece
        // must reach 3.
        reachedFixedRarity |= piece->GetRarity() >= 4;
    }
    EXPECT_TRUE(reachedFixedRarity) << "the multi roll's fixed piece";
    // One weapon and one armour from the account plus ten drawn pieces make 12, so the reply
    // brought the older pieces along with the new ones.
    EXPECT_EQ(user->UserWeapons->GetList().size() + user->UserArmors->GetList().size(), 12u);
    const auto counter = user->UserEquipmentDropCounts->GetData();
    ASSERT_TRUE(counter);
    // The counters began at 1 and 1, and each drawn piece raises one of them: 2 + 10 = 12, however
    // the draw splits between weapons and armour.
    EXPECT_EQ(counter->Weapon + counter->Armor, 12);

    // What the roll cost and added is what the account holds from then on.
    auto snapshot = SendFor<Api::UserApiResponse>(Api::UserApi());
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(Wallet().FreeDiamond, 5000 - multi.CostAmount);
    EXPECT_EQ(user->UserWeapons->GetList().size() + user->UserArmors->GetList().size(), 12u);

    // A ticket roll spends the ticket; the daily count of a limited option goes down.
    SendFor<Api::Gacha::GachaRoll>(Api::GachaRollApi(1, 103));
    // Looks at the account itself, which started with two of this ticket, instead of relying on a
    // client table.
    server->WithAccount([](game_server::GameAccount& a) {
        EXPECT_EQ(a.Tables["GachaTickets"].as_array()[0].as_object()["Amount"].as_int64(), 1);
    });
    auto single = SendFor<Api::Gacha::GachaRoll>(Api::GachaRollApi(2, 201));
    ASSERT_TRUE(single && single->Data);
    ASSERT_EQ(single->Data->ShopLineup.size(), 2u);
    // The roll's own reply carries the lineups again, so the lowered count is read without another
    // lineup request.
    EXPECT_EQ(single->Data->ShopLineup[1].GachaSettings[0].RemainingDailyRollCount, 4);
}

// Compares kind and rarity but not DropCount, which must differ: pieces of the second roll get
// later numbers than those of the first.
TEST_F(ShopEndpoints, SeededRollsRepeat) {
    auto draw = [&] {
        // Seeds again before each roll, because the first roll moves the generator on.
        server->WithAccount([](game_server::GameAccount& a) { a.Commerce.Random.Seed(99); });
        auto roll = SendFor<Api::Gacha::GachaRoll>(Api::GachaRollApi(1, 102));
        std::vector<std::pair<int32_t, int32_t>> pieces; // kind, rarity
        for (const auto& r : roll->Data->GachaResults) {
            // The cast gives both arms of the conditional one pointer type; weapon and armour rows
            // are different classes that share just the interface.
            const GameLogic::IUserEquipment* piece =
                r.Kind == Kind::Weapon
                    ? static_cast<const GameLogic::IUserEquipment*>(user->UserWeapons->GetData(r.DropCount).get())
                    : user->UserArmors->GetData(r.DropCount).get();
            // A result whose piece is not in the table is recorded with rarity -1, so no null
            // pointer is read.
            pieces.emplace_back(static_cast<int32_t>(r.Kind), piece ? piece->GetRarity() : -1);
        }
        return pieces;
    };
    const auto first = draw();
    const auto second = draw();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first, second);
}

TEST_F(ShopEndpoints, AnItemPurchaseLowersTheWalletThatTheNextSnapshotShows) {
    auto bought = SendFor<Api::ShopLineupPurchaseApiResponse>(Api::ShopLineupPurchaseApi(3, Kind::GoldTicket, 2));
    ASSERT_TRUE(bought);
    // An Amount of 2 costs 200 gold tickets, leaving 1800, and the snapshot below must show the
    // same figure.
    EXPECT_EQ(Wallet().GoldTicket, 2000 - 2 * 20 * 5);
    EXPECT_EQ(badgeUpdates, 0) << "no badge row is held yet";

    SendFor<Api::UserApiResponse>(Api::UserApi());
    EXPECT_EQ(Wallet().GoldTicket, 1800);
    // The first present is the account's own row and the second is the purchase, so the checks
    // below read index 1.
    ASSERT_EQ(user->UserPresents->GetList().size(), 2u);
    const auto& present = *user->UserPresents->GetList()[1];
    EXPECT_EQ(present.Kind, 4);
    EXPECT_EQ(present.PresentObjectId, 3);
    // The present carries the Amount that was asked for, in one row and not in two.
    EXPECT_EQ(present.Amount, 2);

    SendFor<Api::ShopLineupPurchaseApiResponse>(Api::ShopLineupPurchaseApi(2, Kind::Diamonds, 1));
    // The count covers both the snapshot and this purchase, so the snapshot raised no update by
    // itself.
    EXPECT_EQ(badgeUpdates, 1) << "the badge row from the snapshot is raised after the import";
    // This purchase costs 100 diamonds, and they come off the free 5000.
    EXPECT_EQ(Wallet().FreeDiamond, 4900);

    auto lineups = SendFor<Api::ShopLineupApiResponse>(Api::ShopLineupApi());
    ASSERT_TRUE(lineups && lineups->Data);
    // Lineup 2 was bought once, and its text now says that four purchases remain.
    EXPECT_EQ(lineups->Data->ShopItemLineup[1].GetFormattedPurchaseLimit(), "残り4回");
}

TEST_F(ShopEndpoints, RefusedPurchasesChangeNothing) {
    // Replaces the whole wallet: ten gold tickets are too few for lineup 3, which takes 100 for
    // one, and the diamond keys are gone.
    server->WithAccount(
        [](game_server::GameAccount& a) { a.Tables["Wallet"] = boost::json::parse(R"({"GoldTicket":10})"); });
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Api::AbstractApi>()> make;
        int32_t code;
    };
    // A short balance and a currency the lineup does not take share the code 106002, while an
    // unknown item lineup has its own, 106001.
    const std::vector<Case> cases = {
        {"too few gold tickets", [] { return std::make_unique<Api::ShopLineupPurchaseApi>(3, Kind::GoldTicket, 1); },
         106002},
        {"a currency the lineup is not sold for",
         [] { return std::make_unique<Api::ShopLineupPurchaseApi>(2, Kind::GoldTicket, 1); }, 106002},
        {"no such lineup", [] { return std::make_unique<Api::ShopLineupPurchaseApi>(77, Kind::Diamonds, 1); }, 106001},
        {"a roll that cannot be paid", [] { return std::make_unique<Api::GachaRollApi>(2, 202); }, 106002},
        {"an unknown store lineup", [] { return std::make_unique<Api::StoreItemPurchaseStartApi>(77); }, 119008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the single line found afterwards belongs to this request.
        events->lines.clear();
        // The refusal before this one left the connector paused, and a request queued behind it
        // would not be sent.
        connector->ClearConnectAll();
        Sent sent = Send(std::move(*c.make()));
        EXPECT_FALSE(sent.succeeded);
        ASSERT_EQ(events->lines.size(), 1u);
        // The code is matched with the marks around it, so a longer number that merely contains it
        // does not pass.
        EXPECT_NE(events->lines[0].find("(" + std::to_string(c.code) + "|"), std::string::npos) << events->lines[0];
    }
    connector->ClearConnectAll();
    // No reply has filled the client's tables so far, so this snapshot shows the account's own
    // state: ten tickets, one weapon and one present, as before the refusals.
    SendFor<Api::UserApiResponse>(Api::UserApi());
    EXPECT_EQ(Wallet().GoldTicket, 10);
    EXPECT_EQ(user->UserWeapons->GetList().size(), 1u);
    EXPECT_EQ(user->UserPresents->GetList().size(), 1u);
}

TEST_F(ShopEndpoints, AStorePurchaseIsDeliveredOnceForAReceiptTheStoreAccepts) {
    auto lineups = SendFor<Api::ShopStoreItemLineupApiResponse>(Api::ShopStoreItemLineupApi());
    ASSERT_TRUE(lineups && lineups->Data);
    // The reference points into the reply, so lineups has to stay held while pack is used, down to
    // the last balance check.
    const auto& pack = lineups->Data->ShopStoreItemLineup[2];
    EXPECT_EQ(pack.TabType, Api::ShopStoreItemLineupApiResponse::TabType::Pack);
    EXPECT_EQ(pack.GetEndDate(), "2099/04/30 23:59まで");
    ASSERT_EQ(pack.GetBonusList().size(), 2u);

    SendFor<Api::StoreItemPurchaseStartApiResponse>(Api::StoreItemPurchaseStartApi(pack.LineupId));
    // The product id ties the receipt to the pack; the transaction "order-7" doubles as the mark
    // searched for in the log at the end.
    const std::string receipt = Receipt(pack.ProductId.c_str(), "order-7");
    // Captures from before the delivery through both refusals, so the log checks at the end cover
    // the accepted and the repeated receipt.
    LogCapture log;
    auto delivered = SendFor<Api::StoreItemPurchaseApiResponse>(Api::StoreItemPurchaseApi(receipt));
    ASSERT_TRUE(delivered);
    EXPECT_EQ(Wallet().PaidDiamond, 1000 + pack.PaidAmount);
    EXPECT_EQ(Wallet().FreeDiamond, 5000 + pack.FreeAmount);
    ASSERT_EQ(user->UserWeapons->GetList().size(), 2u) << "the pack's sword is in the bag";
    EXPECT_EQ(user->UserWeapons->GetList()[1]->WeaponId, 1004);
    // The account's counter stood at 1, so the delivered sword is number 2.
    EXPECT_EQ(user->UserWeapons->GetList()[1]->DropCount, 2);
    ASSERT_EQ(user->UserPresents->GetList().size(), 2u) << "the pack's items wait in the present box";
    EXPECT_EQ(user->UserPresents->GetList()[1]->Amount, 3);
    ASSERT_TRUE(user->UserStorageLimits->GetData(0));
    // The delivery carries the storage limit unchanged, 100 as set up in the fixture.
    EXPECT_EQ(user->UserStorageLimits->GetData(0)->Bag, 100);

    // The same receipt again is a duplicate; the pack is bought out.
    Sent again = Send(Api::StoreItemPurchaseApi(receipt));
    EXPECT_FALSE(again.succeeded);
    // Stops here if no error was raised, because back() on an empty list is undefined.
    ASSERT_FALSE(events->lines.empty());
    EXPECT_NE(events->lines.back().find("(119000|"), std::string::npos) << events->lines.back();
    connector->ClearConnectAll();
    Sent start = Send(Api::StoreItemPurchaseStartApi(pack.LineupId));
    EXPECT_FALSE(start.succeeded);
    // The list is not cleared between the two refusals, so the newest line is read; its code
    // differs from the duplicate's, so the older line cannot pass for it.
    EXPECT_NE(events->lines.back().find("(119003|"), std::string::npos) << events->lines.back();
    connector->ClearConnectAll();
    // Still a single delivery's worth of paid diamonds: the repeated receipt added nothing.
    EXPECT_EQ(Wallet().PaidDiamond, 1000 + pack.PaidAmount);

    // Neither the transaction nor the signature of a receipt may appear in a log line, whether the
    // purchase was delivered or refused.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("order-7"), std::string::npos) << line.text;
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Signature"), std::string::npos) << line.text;
}

TEST_F(ShopEndpoints, TheStoreCanRefuseOrFailAReceipt) {
    struct Case {
        const char* name;
        // Runs just before the request to set the store's verdict; the cases that depend on the
        // receipt alone leave it empty.
        std::function<void()> script;
        std::string receipt;
        int32_t code;
    };
    // A bad signature gets the same code as a refusal by the store, 119001. A store that cannot be
    // reached gets a different one, 100500, since that says nothing about the receipt itself.
    const std::vector<Case> cases = {
        {"refused by the store", [&] { Script(Verdict::Refuse); }, Receipt("jp.local.diamond120", "r-1"), 119001},
        {"the store cannot be reached", [&] { Script(Verdict::Fail); }, Receipt("jp.local.diamond120", "r-2"), 100500},
        {"a forged receipt", [] {},
         R"({"Store":"LocalFakeStore","TransactionID":"r-3","ProductId":"jp.local.diamond120","Signature":"0"})",
         119001},
        {"a product nobody sells", [] {}, Receipt("jp.local.unknown", "r-4"), 119005},
        {"no receipt", [] {}, "", 121002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        events->lines.clear();
        Sent sent = Send(Api::StoreItemPurchaseApi(c.receipt));
        EXPECT_FALSE(sent.succeeded);
        ASSERT_EQ(events->lines.size(), 1u);
        EXPECT_NE(events->lines[0].find("(" + std::to_string(c.code) + "|"), std::string::npos) << events->lines[0];
        // Releases the paused connector for the next case and, after the last one, for the
        // purchase below.
        connector->ClearConnectAll();
    }
    // A receipt refused while the store failed is accepted once the store answers.
    auto delivered =
        SendFor<Api::StoreItemPurchaseApiResponse>(Api::StoreItemPurchaseApi(Receipt("jp.local.diamond120", "r-2")));
    ASSERT_TRUE(delivered);
    // 1000 + 100 paid diamonds. The failed attempt did not mark "r-2" as used, or this would be
    // refused as a duplicate.
    EXPECT_EQ(Wallet().PaidDiamond, 1100);
}

TEST_F(ShopEndpoints, AFailedStorePurchaseIsReportedWithItsReason) {
    // Leaves lineup 2 pending on the account, so the last check below has something to see
    // cleared.
    SendFor<Api::StoreItemPurchaseStartApiResponse>(Api::StoreItemPurchaseStartApi(2));
    SendFor<Api::StoreItemPurchaseFailApiResponse>(
        Api::StoreItemPurchaseFailApi(2, "jp.local.diamond12000", platform::PurchaseFailureReason::PaymentDeclined));
    // An assertion inside the lambda leaves just the lambda; it still guards the reads of index 0
    // that follow it.
    server->WithAccount([](game_server::GameAccount& a) {
        ASSERT_EQ(a.Commerce.FailedPurchases.size(), 1u);
        EXPECT_EQ(a.Commerce.FailedPurchases[0].LineupId, 2);
        EXPECT_EQ(a.Commerce.FailedPurchases[0].ProductId, "jp.local.diamond12000");
        // The reason is stored as the number sent: 2 for PaymentDeclined, where Cancelled is sent
        // as 1.
        EXPECT_EQ(a.Commerce.FailedPurchases[0].Reason, 2);
        EXPECT_FALSE(a.Commerce.PendingStoreLineup);
    });
}

// No snapshot is requested first, so the client's tables are empty from the start and a single row
// in them would show a partial import. A sound reply to the same roll fills both tables checked in
// the loop.
TEST_F(ShopEndpoints, ABrokenReplyImportsNothing) {
    using Fault = game_server::GameServer::Fault;
    using FaultKind = game_server::GameServer::FaultKind;
    for (FaultKind kind : {FaultKind::Truncated, FaultKind::NotJson}) {
        // The faults are added one at a time, each just before the request it is meant to spoil.
        server->AddFault(Fault{kind, "Gacha/Roll"});
        Sent sent = Send(Api::GachaRollApi(1, 101));
        EXPECT_FALSE(sent.succeeded);
        EXPECT_TRUE(user->UserWeapons->GetList().empty());
        EXPECT_TRUE(user->UserWallets->GetList().empty());
        // The broken reply leaves the connector paused, which would hold back the next request.
        connector->ClearConnectAll();
    }
    // An error code from the server leaves the tables as they were, too.
    server->AddFault(Fault{FaultKind::ErrorCode, "Shop/StoreItemLineup/Purchase", 119002});
    // The receipt is one the store would accept, so the failure comes from the injected code alone
    // and the empty wallet shows that no purchase rows arrived.
    Sent sent = Send(Api::StoreItemPurchaseApi(Receipt("jp.local.diamond120", "f-1")));
    EXPECT_FALSE(sent.succeeded);
    EXPECT_TRUE(user->UserWallets->GetList().empty());
}

} // namespace
