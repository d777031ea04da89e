// Commerce replies from an untrusted server: the lineup, roll and purchase parsers on arbitrary
// text, then every display text of the lineups that survive the reading.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "server/api/shop/ShopLineupPurchaseResponseParser.h"
#include "server/api/shop/ShopLineupResponseParser.h"
#include "server/api/shop/ShopStoreItemLineupResponseParser.h"
#include "server/api/shop/StoreItemPurchaseApiResponseParser.h"
#include "server/api/gacha/GachaParser.h"
#include "server/api/gacha/GachaRollParser.h"

namespace {

// Calls the display getters for their side effect of running the formatting on hostile values; the
// results are dropped. Taking the interface lets item and store lineups share it.
void Show(const AppPlayerView::IShopLineupData& lineup) {
    (void)lineup.GetName();
    (void)lineup.GetDescription();
    (void)lineup.GetFormattedPurchaseLimit();
    (void)lineup.GetFormattedPrice(true);
    (void)lineup.GetFormattedPrice(false);
    (void)lineup.GetEndDate();
    (void)lineup.GetUserHasAmount();
}

} // namespace

// Each seed has the shape one or more of the parsers look for, so mutations start beyond the outer
// checks. Dates of zeros and a `<br>` in a description lead into the special cases of the display
// texts.
std::vector<std::string> FuzzSeeds() {
    return {
        R"({"Code":200,"Data":{"ShopItemLineup":[{"LineupId":1,"Name":"a","Description":"x<br>y","PriceType":1,)"
        R"("PriceStandardValue":30,"PurchaseCountLimit":2,"EndDate":"2024-05-01 00:00:00","ItemGroups":[{"Kind":4,"ObjectId":1,"Amount":2}]}]}})",
        R"({"Code":200,"Data":{"ShopStoreItemLineup":[{"LineupId":2,"ProductId":"p","Price":12000,"TabType":2,)"
        R"("EndDate":"0000-00-00 00:00:00","Bonus":[{"Id":1,"Kind":6,"ObjectId":1004,"Rarity":4}]}]}})",
        R"({"Code":200,"Data":{"ShopLineup":[{"LineupId":1,"GachaSettings":[{"GachaId":1,"OutPerRoll":10}],)"
        R"("GachaFeatures":[{"Kind":7,"Attribute":2}]}],"GachaResults":[{"Kind":6,"DropCount":3}],)"
        R"("User":{"Wallet":{"FreeDiamond":1},"Weapons":[{"DropCount":3}]}}})",
        R"({"Code":200,"Data":{"User":{"Presents":[{"Id":1,"Kind":4}],"StorageLimit":{"Bag":100}}}})",
    };
}

// Every input goes through all six parsers whatever its shape, so each one also meets replies
// meant for the others. A refusal is a normal result; only a crash counts as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Api::ShopLineupResponseParser items;
    // A reply can be accepted and still carry no Data, so the pointer is tested before the lineups
    // are read.
    if (items.SetResponse(text) && items.Reply()->Data)
        for (const auto& lineup : items.Reply()->Data->ShopItemLineup) {
            Show(lineup);
            (void)lineup.GetFormattedPrice(999, false);
            // The groups are parsed from the same text, so their values are as arbitrary as the
            // lineup's own.
            for (const auto& group : lineup.GetShopItemList()) (void)group.GetValue();
        }

    Api::ShopStoreItemLineupResponseParser store;
    if (store.SetResponse(text) && store.Reply()->Data)
        for (const auto& lineup : store.Reply()->Data->ShopStoreItemLineup) {
            Show(lineup);
            // Store lineups carry bonuses instead of item groups, with getters of their own to
            // run.
            for (const auto& bonus : lineup.GetBonusList()) {
                (void)bonus.GetValue();
                (void)bonus.IsFinger();
                (void)bonus.GetEnchantSkillIdList();
            }
        }

    Api::Gacha::GachaParser lineups;
    // Imports only what the parser accepted; after a refusal the reply is not touched.
    if (lineups.SetResponse(text)) lineups.Reply()->Import();
    // Parsing only: an import needs the account's tables, which the reply tests cover.
    Api::Gacha::GachaRollParser roll;
    (void)roll.SetResponse(text);
    Api::ShopLineupPurchaseResponseParser purchase;
    (void)purchase.SetResponse(text);
    Api::StoreItemPurchaseApiResponseParser delivered;
    (void)delivered.SetResponse(text);
    return 0;
}
