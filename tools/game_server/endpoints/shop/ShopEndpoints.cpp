/*
 * Serves the two shops out of the lineups and purchase state kept in `account.Commerce`. A handler
 * reads its fields, finds the lineup, checks the limit, and only then changes balances, counts and
 * goods, so a refusal leaves those as they were. A lineup's `PurchaseCountLimit` is both the rule
 * and the counter: WithinLimit tests it and CountPurchase lowers it in the account's own row. The
 * store's steps share `PendingStoreLineup`, which StoreStart sets and StoreDeliver or StoreFail
 * clears, while `DeliveredTransactions` stops a receipt from paying out twice. Successful
 * purchases answer with the changed tables under "User".
 */
#include "game_server/endpoints/shop/ShopEndpoints.h"

#include <string>

#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/EquipmentGrant.h"
#include "gamedata/StorageType.h"
#include "server/api/connector/eErrorCode.h"

namespace game_server {

namespace {

using Rows = AccountJson;
using Api::eErrorCode;

// The same numbers serve as the currency a request names in `CostKind` and as the `Kind` of a
// delivered item.
constexpr int64_t KIND_DIAMONDS = 2, KIND_GOLD_TICKET = 3, KIND_WEAPON = 6, KIND_ARMOR = 7;
// A lineup's `PriceType`: PRICE_ALL takes either currency, the other two take just their own.
constexpr int64_t PRICE_ALL = 1, PRICE_DIAMONDS = 2, PRICE_GOLD_TICKET = 3;
// `PriceStandardValue` counts diamonds; paying in gold tickets multiplies it, so a value of 30
// costs 30 diamonds or 150 tickets.
constexpr int64_t GOLD_TICKETS_PER_DIAMOND = 5;

GameServer::Reply Refused(eErrorCode code, std::string message) {
    return Rows::Refused(static_cast<int32_t>(code), std::move(message));
}

// Returns a pointer into the array itself, so CountPurchase on the result changes the account's
// lineup and not a copy. Rows that are no objects, or whose `ProductId` is no string, are passed
// over; the first match wins, and null means that no row has the product.
boost::json::object* FindByProduct(boost::json::array& lineups, const std::string& productId) {
    for (auto& row : lineups) {
        auto* o = row.if_object();
        const auto* id = o ? o->if_contains("ProductId") : nullptr;
        if (id && id->is_string() && id->get_string() == productId) return o;
    }
    return nullptr;
}

// Whether a lineup with this purchase-count limit can be bought `amount` more times.
bool WithinLimit(const boost::json::object& lineup, int64_t amount) {
    // The field holds what is left to buy: negative is unlimited and 0 is sold out. With 3 left,
    // an amount of 3 passes and 4 does not.
    const int64_t limit = Rows::IntOf(lineup, "PurchaseCountLimit");
    return limit < 0 || limit >= amount;
}

// Call it only after WithinLimit has accepted the same amount. Taking 3 from a limit of 2 would
// store -1, which WithinLimit reads as unlimited. A negative limit is left untouched for the same
// reason: it marks a lineup without a limit and must not drift.
void CountPurchase(boost::json::object& lineup, int64_t amount) {
    const int64_t limit = Rows::IntOf(lineup, "PurchaseCountLimit");
    if (limit > 0) lineup["PurchaseCountLimit"] = limit - amount;
}

// Appends one unreceived row, whatever the amount: 15 of an item are one present with `Amount` 15.
// A weapon's or armor's id goes into `EquipmentId` and any other id into `PresentObjectId`, with 0
// in the field that does not apply.
void AddPresent(GameAccount& account, const std::string& comment, int64_t kind, int64_t objectId, int64_t amount,
                int64_t rarity = 0, int64_t attribute = 0) {
    boost::json::array& presents = Rows::ListOf(account, "Presents");
    const bool equipment = kind == KIND_WEAPON || kind == KIND_ARMOR;
    // Taken once so that `CreatedAt` and `UpdatedAt` of a new row are equal.
    const std::string now = EquipmentGrant::Now();
    presents.push_back(boost::json::object{{"Id", Rows::NextId(presents, "Id")},
                                           {"UserId", account.NumericUserId()},
                                           {"Comment", comment},
                                           {"Kind", kind},
                                           {"PresentObjectId", equipment ? 0 : objectId},
                                           {"Amount", amount},
                                           {"EquipmentId", equipment ? objectId : 0},
                                           {"Rarity", rarity},
                                           {"Attribute", attribute},
                                           {"IsReceived", false},
                                           {"ReceivedAt", ""},
                                           {"CreatedAt", now},
                                           {"UpdatedAt", now}});
}

// A pack's piece, straight into the bag.
void AddPiece(GameAccount& account, const boost::json::object& bonus) {
    EquipmentGrant::Piece piece{Rows::IntOf(bonus, "Kind"),
                                Rows::IntOf(bonus, "ObjectId"),
                                Rows::IntOf(bonus, "Rarity"),
                                Rows::IntOf(bonus, "Attribute"),
                                {},
                                {}};
    // The bonus row numbers its enchant fields from 1 and the piece's arrays count from 0, so slot
    // 0 reads `EnchantSkillId1` and `EnchantSkillRate1`.
    for (size_t slot = 0; slot < piece.EnchantSkillIds.size(); ++slot) {
        piece.EnchantSkillIds[slot] = Rows::IntOf(bonus, "EnchantSkillId" + std::to_string(slot + 1));
        piece.EnchantSkillRates[slot] = Rows::IntOf(bonus, "EnchantSkillRate" + std::to_string(slot + 1));
    }
    EquipmentGrant::Add(account, piece, GameLogic::StorageType::Bag);
}

// Trades wallet currency for presents in one request. The order matters: currency, limit and
// balance are checked before the wallet is charged, and the presents are added last, when nothing
// can refuse the purchase any more.
GameServer::Reply ItemPurchase(const GameServer::Request& req, GameAccount& account) {
    const auto lineupId = Rows::IntField(req, "LineupId");
    const auto costKind = Rows::IntField(req, "CostKind");
    const auto amount = Rows::IntField(req, "Amount");
    // The three fields must be present before they are dereferenced below. The lower bound keeps a
    // negative amount from turning the price into a credit, and the upper one bounds the
    // multiplications of price and present amounts.
    if (!lineupId || !costKind || !amount || *amount <= 0 || *amount > 999)
        return Refused(eErrorCode::PARAM_ILLEGAL, "LineupId, CostKind and Amount must be integers, Amount 1 to 999");
    boost::json::object* lineup = Rows::FindRow(account.Commerce.ItemLineups, "LineupId", *lineupId);
    if (!lineup) return Refused(eErrorCode::DATA_NOT_FOUND, "no such lineup");
    const int64_t priceType = Rows::IntOf(*lineup, "PriceType");
    // The currency needs agreement from both sides: the request's `CostKind` and the lineup's
    // `PriceType`. At most one of the two flags can be true, so once both-false is refused, "not
    // diamonds" below means gold tickets.
    const bool diamonds = *costKind == KIND_DIAMONDS && (priceType == PRICE_ALL || priceType == PRICE_DIAMONDS);
    const bool goldTickets =
        *costKind == KIND_GOLD_TICKET && (priceType == PRICE_ALL || priceType == PRICE_GOLD_TICKET);
    if (!diamonds && !goldTickets)
        return Refused(eErrorCode::PARAM_ILLEGAL, "the lineup is not sold for that currency");
    if (!WithinLimit(*lineup, *amount)) return Refused(eErrorCode::PARAM_ILLEGAL, "the purchase limit is reached");

    // Three of a lineup valued at 10 cost 30 diamonds or 3 * 10 * 5 = 150 gold tickets. The result
    // is a double because the wallet's balances are read and stored as doubles.
    const double price = static_cast<double>(*amount * Rows::IntOf(*lineup, "PriceStandardValue") *
                                             (goldTickets ? GOLD_TICKETS_PER_DIAMOND : 1));
    boost::json::object& wallet = Rows::RowOf(account, "Wallet");
    if (diamonds) {
        const double free = Rows::NumberOf(wallet, "FreeDiamond"), paid = Rows::NumberOf(wallet, "PaidDiamond");
        if (free + paid < price) return Refused(eErrorCode::PARAM_ILLEGAL, "not enough diamonds");
        // With 20 free and 50 paid diamonds, a price of 30 takes all 20 free ones and 10 paid
        // ones, leaving 0 and 40. The check of the sum above keeps the paid balance from going
        // below zero.
        const double fromFree = std::min(free, price);
        wallet["FreeDiamond"] = free - fromFree;
        wallet["PaidDiamond"] = paid - (price - fromFree);
    } else {
        const double tickets = Rows::NumberOf(wallet, "GoldTicket");
        if (tickets < price) return Refused(eErrorCode::PARAM_ILLEGAL, "not enough gold tickets");
        wallet["GoldTicket"] = tickets - price;
    }
    CountPurchase(*lineup, *amount);
    const std::string comment = "ショップ購入";
    // Each group becomes one present with its amount multiplied: a group of 5 bought 3 times gives
    // a single row of 15. Entries that are no objects are skipped.
    if (const auto* groups = lineup->if_contains("ItemGroups"); groups && groups->is_array())
        for (const auto& g : groups->as_array())
            if (const auto* group = g.if_object())
                AddPresent(account, comment, Rows::IntOf(*group, "Kind"), Rows::IntOf(*group, "ObjectId"),
                           Rows::IntOf(*group, "Amount") * *amount);
    boost::json::object user{{"Presents", Rows::ListOf(account, "Presents")}, {"Wallet", wallet}};
    return GameServer::Reply{200, "", boost::json::object{{"User", std::move(user)}}};
}

// Only notes which lineup is about to be bought; no balance or count changes, and a later start
// replaces an earlier one. The limit check here reserves nothing, so StoreDeliver repeats it.
GameServer::Reply StoreStart(const GameServer::Request& req, GameAccount& account) {
    const auto lineupId = Rows::IntField(req, "LineupId");
    if (!lineupId) return Refused(eErrorCode::PARAM_ILLEGAL, "LineupId must be an integer");
    const boost::json::object* lineup = Rows::FindRow(account.Commerce.StoreLineups, "LineupId", *lineupId);
    if (!lineup) return Refused(eErrorCode::RECEIPT_SHOPLINEUP_NOT_FOUND, "no such store lineup");
    if (!WithinLimit(*lineup, 1)) return Refused(eErrorCode::STORE_PURCHASE_LIMIT, "the purchase limit is reached");
    account.Commerce.PendingStoreLineup = *lineupId;
    return GameServer::Reply{200, "", std::nullopt};
}

// Delivers a receipt; the receipt's text goes into no message and no log line.
GameServer::Reply StoreDeliver(const GameServer::Request& req, GameAccount& account) {
    CommerceState& shop = account.Commerce;
    const std::string* receipt = req.Field("Receipt");
    if (!receipt || receipt->empty()) return Refused(eErrorCode::RECEIPT_FORM, "the receipt is missing");
    // Fail and Refuse both return before the transaction is recorded, so the same receipt can be
    // sent again after either.
    const FakeStore::Check check = shop.Store.Verify(*receipt);
    if (check.verdict == FakeStore::Verdict::Fail) return Refused(eErrorCode::COMMON, "the store could not be reached");
    if (check.verdict == FakeStore::Verdict::Refuse)
        return Refused(eErrorCode::RECEIPT_VERIFY_FAIL, "the store refused the receipt");
    // Tested before the lineup and its limit: when a delivery has used up the last purchase,
    // sending its receipt again is reported as a duplicate and not as a reached limit.
    if (shop.DeliveredTransactions.contains(check.transactionId))
        return Refused(eErrorCode::RECEIPT_DEPLICATION, "the receipt was delivered already");
    // The receipt's product decides what is delivered; neither the request nor
    // `PendingStoreLineup` is consulted.
    boost::json::object* lineup = FindByProduct(shop.StoreLineups, check.productId);
    if (!lineup) return Refused(eErrorCode::RECEIPT_ILLEGAL_PRODUCT_ID, "no lineup sells the receipt's product");
    if (!WithinLimit(*lineup, 1)) return Refused(eErrorCode::STORE_PURCHASE_LIMIT, "the purchase limit is reached");

    // No refusal follows from here on, so a transaction is marked as delivered only together with
    // its goods.
    shop.DeliveredTransactions.insert(check.transactionId);
    shop.PendingStoreLineup.reset();
    CountPurchase(*lineup, 1);
    boost::json::object& wallet = Rows::RowOf(account, "Wallet");
    wallet["PaidDiamond"] =
        Rows::NumberOf(wallet, "PaidDiamond") + static_cast<double>(Rows::IntOf(*lineup, "PaidAmount"));
    wallet["FreeDiamond"] =
        Rows::NumberOf(wallet, "FreeDiamond") + static_cast<double>(Rows::IntOf(*lineup, "FreeAmount"));
    const std::string comment = "購入特典";
    if (const auto* bonuses = lineup->if_contains("Bonus"); bonuses && bonuses->is_array())
        for (const auto& b : bonuses->as_array()) {
            const auto* bonus = b.if_object();
            if (!bonus) continue;
            const int64_t kind = Rows::IntOf(*bonus, "Kind");
            if (kind == KIND_WEAPON || kind == KIND_ARMOR) {
                // An amount of 0 or less still gives one piece, and an amount of 3 adds three
                // separate pieces, since a piece carries no amount of its own.
                for (int64_t i = 0; i < std::max<int64_t>(1, Rows::IntOf(*bonus, "Amount")); ++i)
                    AddPiece(account, *bonus);
            } else {
                AddPresent(account, comment, kind, Rows::IntOf(*bonus, "ObjectId"), Rows::IntOf(*bonus, "Amount"));
            }
        }
    // Weapons and armors are sent as well because, unlike an item purchase, this one can change
    // the bag directly.
    boost::json::object user{{"Presents", Rows::ListOf(account, "Presents")},
                             {"Wallet", wallet},
                             {"Weapons", Rows::ListOf(account, "Weapons")},
                             {"Armors", Rows::ListOf(account, "Armors")}};
    // Single rows the account does not hold yet stay out, so that the client keeps its own.
    for (const char* key : {"EquipmentDropCount", "StorageLimit"})
        if (auto* table = account.Tables.Find(key); table && table->is_object()) user[key] = *table;
    return GameServer::Reply{200, "", boost::json::object{{"User", std::move(user)}}};
}

// Keeps the failure the client reports in `FailedPurchases`; the lineup id is not looked up, so an
// unknown one is recorded too.
GameServer::Reply StoreFail(const GameServer::Request& req, GameAccount& account) {
    const auto lineupId = Rows::IntField(req, "LineupId");
    const auto reason = Rows::IntField(req, "PurchaseFailureReason");
    const std::string* productId = req.Field("ProductId");
    if (!lineupId || !reason || !productId)
        return Refused(eErrorCode::PARAM_ILLEGAL, "LineupId, ProductId and PurchaseFailureReason are required");
    account.Commerce.FailedPurchases.push_back(CommerceState::FailedPurchase{*lineupId, *productId, *reason});
    // An empty optional equals no id, and a failure of another lineup leaves the pending one in
    // place.
    if (account.Commerce.PendingStoreLineup == *lineupId) account.Commerce.PendingStoreLineup.reset();
    return GameServer::Reply{200, "", std::nullopt};
}

} // namespace

// Both lineup lists are answered from the account, so the limits the client sees already have
// earlier purchases taken off.
void ShopEndpoints::Register(GameServer& server) {
    server.SetEndpoint("GET", "Shop/ItemLineup", [](const GameServer::Request&, GameAccount& account) {
        return GameServer::Reply{200, "", boost::json::object{{"ShopItemLineup", account.Commerce.ItemLineups}}};
    });
    server.SetEndpoint("POST", "Shop/ItemLineup/Purchase", ItemPurchase);
    server.SetEndpoint("GET", "Shop/StoreItemLineup", [](const GameServer::Request&, GameAccount& account) {
        return GameServer::Reply{200, "", boost::json::object{{"ShopStoreItemLineup", account.Commerce.StoreLineups}}};
    });
    server.SetEndpoint("POST", "Shop/StoreItemLineup/Purchase/Start", StoreStart);
    server.SetEndpoint("POST", "Shop/StoreItemLineup/Purchase", StoreDeliver);
    server.SetEndpoint("POST", "Shop/StoreItemLineup/Purchase/Fail", StoreFail);
}

} // namespace game_server
