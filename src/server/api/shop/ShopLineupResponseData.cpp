/*
 * Turns deserialized item-shop lineups into the names, prices and texts that a shop view asks for.
 * OnAfterDeserialize drops the lineups with an unknown price type, and the getters compute their
 * results from the fields on each call. Item names and held amounts come from ItemUtility, wording
 * and dates from ShopLineupText, and price calculations pass through SaturatedProduct.
 */
#include "server/api/shop/ShopLineupResponseData.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "gamedata/user/items/ItemUtility.h"
#include "server/api/shop/ShopLineupText.h"

namespace Api {

namespace {

// The server is trusted with its prices, but a product beyond the range must not overflow.
int32_t SaturatedProduct(int64_t a, int64_t b) {
    // The parameters are 64-bit so that two int32_t values multiply without overflow before the
    // clamp; with 32-bit parameters a * b itself could overflow.
    return static_cast<int32_t>(std::clamp<int64_t>(a * b, INT32_MIN, INT32_MAX));
}

} // namespace

std::string ShopLineupResponseData::ShopItemGroup::GetName() const {
    return GameLogic::ItemUtility::GetName(Kind, ObjectId);
}

std::string ShopLineupResponseData::ShopItemGroup::GetDescription() const {
    return GameLogic::ItemUtility::GetDescription(Kind, ObjectId);
}

double ShopLineupResponseData::ShopItemGroup::GetValue() const {
    const auto* item = m_item.Get(ObjectId);
    return item ? item->GetValue() : 0.0;
}

std::string ShopLineupResponseData::Data::GetDescription() const { return ShopLineupText::Description(Description); }

std::string ShopLineupResponseData::Data::GetFormattedPurchaseLimit() const {
    return ShopLineupText::PurchaseLimit(PurchaseCountLimit);
}

// With a PriceStandardValue of 300 the unit price is 300 diamonds, or 300 * 5 = 1500 gold tickets.
int32_t ShopLineupResponseData::Data::GetPrice(bool diamonds) const {
    return SaturatedProduct(diamonds ? 1 : NEED_VALUE_IN_CASE_OF_GOLD_TICKET, PriceStandardValue);
}

// Multiplies the unit price after its own clamp: 3 units at 1500 give 4500, while 2 units at
// 2,000,000,000 stop at 2,147,483,647.
int32_t ShopLineupResponseData::Data::GetPrice(int32_t amount, bool diamonds) const {
    return SaturatedProduct(amount, GetPrice(diamonds));
}

std::string ShopLineupResponseData::Data::GetFormattedPrice(bool diamonds) const {
    return GetFormattedPrice(1, diamonds);
}

std::string ShopLineupResponseData::Data::GetFormattedPrice(int32_t amount, bool diamonds) const {
    return StringExtensions::Formats(diamonds ? DIAMOND_PRICE_FORMAT : GOLE_TICKET_PRICE_FORMAT,
                                     GetPrice(amount, diamonds));
}

std::string ShopLineupResponseData::Data::GetEndDate() const { return ShopLineupText::EndDate(EndDate, 0); }

double ShopLineupResponseData::Data::GetUserHasAmount() const {
    const ShopItemGroup* first = GetShopItemData();
    if (!first) return 0.0;
    return GameLogic::ItemUtility::GetHaveAmount(GameLogic::KindInformation::Kind::Item, first->ObjectId,
                                                 GameLogic::StorageType::Bag);
}

void ShopLineupResponseData::OnAfterDeserialize() {
    // stable_partition keeps the lineups in order and, unlike remove_if, leaves the rejected ones
    // intact behind kept, so the loop below can still log their ids before the erase.
    const auto kept = std::stable_partition(ShopItemLineup.begin(), ShopItemLineup.end(), [](const Data& d) {
        return d.PriceType == PriceType::ALL || d.PriceType == PriceType::Diamonds ||
               d.PriceType == PriceType::GoldTicket;
    });
    for (auto it = kept; it != ShopItemLineup.end(); ++it)
        engine::Log::Warning("shop lineup " + std::to_string(it->LineupId) + " skipped: unknown price type " +
                             std::to_string(static_cast<int32_t>(it->PriceType)));
    ShopItemLineup.erase(kept, ShopItemLineup.end());
}

} // namespace Api
