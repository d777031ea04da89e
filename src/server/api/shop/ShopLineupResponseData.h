#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/master/equipment/IItem.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/user/MasterRowCache.h"
#include "ui/IShopLineupData.h"

namespace Api {

// "Data" of the "Shop/ItemLineup" reply: the lineups of the shop that sells items for diamonds
// or gold tickets.
class ShopLineupResponseData {
public:
    // "\n" is a line feed in both.
    static constexpr std::string_view DIAMOND_PRICE_FORMAT = "虹の覇券x{0}個\nで購入する";
    static constexpr std::string_view GOLE_TICKET_PRICE_FORMAT = "金の覇券x{0}個\nで購入する";
    // A price in gold tickets is this many times the price in diamonds.
    static constexpr int32_t NEED_VALUE_IN_CASE_OF_GOLD_TICKET = 5;

    // The currencies a lineup accepts.
    enum class PriceType : int32_t { ALL = 1, Diamonds = 2, GoldTicket = 3 };

    // One item of a lineup. It is always shown as an item, whatever its kind says.
    class ShopItemGroup final : public GameLogic::IItem {
    public:
        int32_t Id = 0;
        int32_t GroupId = 0;
        // The reward kind.
        int32_t Kind = 0;
        // The item id.
        int32_t ObjectId = 0;
        int32_t Amount = 0;
        std::string ShowDate;
        std::string CreatedAt;
        std::string UpdatedAt;

        std::string GetName() const override;
        std::string GetDescription() const;
        // The item's effect rate; 0 without its master row.
        double GetValue() const override;
        GameLogic::KindInformation::Kind GetKind() const override { return GameLogic::KindInformation::Kind::Item; }
        int32_t GetItemId() const override { return ObjectId; }
        int32_t GetAmount() const { return Amount; }

    private:
        GameLogic::MasterRowCache<GameLogic::Item> m_item;
    };

    // One lineup.
    class Data final : public AppPlayerView::IShopLineupData {
    public:
        int32_t LineupId = 0;
        std::string Name;
        // May hold "<br>" for line breaks.
        std::string Description;
        ShopLineupResponseData::PriceType PriceType = ShopLineupResponseData::PriceType::ALL;
        // The price of one unit in diamonds.
        int32_t PriceStandardValue = 0;
        int32_t Priority = 0;
        // 0 bought out, -1 unlimited, else the purchases left.
        int32_t PurchaseCountLimit = 0;
        std::string ImageName;
        std::string StartDate;
        // ShopLineupText::NO_END_DATE when the lineup does not end.
        std::string EndDate;
        std::vector<ShopItemGroup> ItemGroups;

        std::string GetName() const override { return Name; }
        std::string GetDescription() const override;
        int32_t GetPurchaseLimit() const override { return PurchaseCountLimit; }
        std::string GetFormattedPurchaseLimit() const override;
        int32_t GetPrice(bool diamonds) const override;
        std::string GetFormattedPrice(bool diamonds) const override;
        bool IsStoreItem() const override { return false; }
        std::string GetEndDate() const override;
        int32_t GetPriority() const override { return Priority; }
        std::string GetImageName() const override { return ImageName; }
        // The amount held of the first group's item; 0 without a group.
        double GetUserHasAmount() const override;

        ShopLineupResponseData::PriceType GetPriceType() const { return PriceType; }
        const std::vector<ShopItemGroup>& GetShopItemList() const { return ItemGroups; }
        // The first group, or null without one.
        const ShopItemGroup* GetShopItemData() const { return ItemGroups.empty() ? nullptr : &ItemGroups.front(); }
        // Held to the range of the result.
        int32_t GetPrice(int32_t amount, bool diamonds) const;
        std::string GetFormattedPrice(int32_t amount, bool diamonds) const;
    };

    std::vector<Data> ShopItemLineup;

    // A lineup whose price type is none of the three cannot be priced: dropped with a log line.
    void OnAfterDeserialize();
};

BOOST_DESCRIBE_STRUCT(ShopLineupResponseData::ShopItemGroup, (),
                      (Id, GroupId, Kind, ObjectId, Amount, ShowDate, CreatedAt, UpdatedAt))
BOOST_DESCRIBE_STRUCT(ShopLineupResponseData::Data, (),
                      (LineupId, Name, Description, PriceType, PriceStandardValue, Priority, PurchaseCountLimit,
                       ImageName, StartDate, EndDate, ItemGroups))
BOOST_DESCRIBE_STRUCT(ShopLineupResponseData, (), (ShopItemLineup))

} // namespace Api
