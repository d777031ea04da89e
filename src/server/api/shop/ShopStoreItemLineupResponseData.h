#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/IItem.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/equipment/IUniqueEquipment.h"
#include "gamedata/user/MasterRowCache.h"
#include "server/api/shop/ShopStoreItemLineupApiResponse.h"
#include "ui/IShopLineupData.h"

namespace Api {

// "Data" of the "Shop/StoreItemLineup" reply.
class ShopStoreItemLineupResponseData {
public:
    // One extra reward of a pack, shown with the same views as owned equipment.
    class Bonus final : public GameLogic::IUniqueEquipment, public GameLogic::IItem {
    public:
        int32_t Id = 0;
        int32_t BonusId = 0;
        // The reward kind: an item, a weapon, an armour piece or a currency.
        int32_t Kind = 0;
        // The item, weapon or armour id.
        int32_t ObjectId = 0;
        int32_t Amount = 0;
        int32_t Rarity = 0;
        int32_t Attribute = 0;
        int32_t EnchantSkillId1 = 0;
        int32_t EnchantSkillId2 = 0;
        int32_t EnchantSkillId3 = 0;
        int32_t EnchantSkillId4 = 0;
        int32_t EnchantSkillRate1 = 0;
        int32_t EnchantSkillRate2 = 0;
        int32_t EnchantSkillRate3 = 0;
        int32_t EnchantSkillRate4 = 0;
        std::string ShowDate;
        std::string CreatedAt;
        std::string UpdatedAt;

        std::string GetName() const override;
        std::string GetDescription() const override;
        int32_t GetRarity() const override { return Rarity; }
        int32_t GetAttribute() const override { return Attribute; }
        // The four slots in order, empty ones (0) included.
        std::vector<int32_t> GetEnchantSkillIdList() const override;
        std::vector<int32_t> GetEnchantSkillRateList() const override;

        // Item: the item's effect rate; weapon or armour: the master's value; else 0.
        double GetValue() const override;
        std::string GetResourcePath() const override;
        GameLogic::KindInformation::Kind GetKind() const override {
            return static_cast<GameLogic::KindInformation::Kind>(Kind);
        }
        int32_t GetEquipmentId() const override { return ObjectId; }
        GameLogic::EquipmentCategory GetEquipmentCategory() const override;
        GameLogic::ArmorEnums::Type GetArmorType() const override;
        bool IsEquipable(int32_t unitId) const override;
        bool IsFinger() const override;
        std::string GetTypeIconName() const override;

        int32_t GetItemId() const override { return ObjectId; }
        int32_t GetAmount() const { return Amount; }
        bool IsEquipment() const;
        // The weapon master row for a weapon, else the armour row; null when it is missing.
        const GameLogic::IEquipment* GetEquipmentMaster() const;

    private:
        GameLogic::MasterRowCache<GameLogic::Weapon> m_weapon;
        GameLogic::MasterRowCache<GameLogic::Armor> m_armor;
        GameLogic::MasterRowCache<GameLogic::Item> m_item;
    };

    // One real-money lineup.
    class Data final : public AppPlayerView::IShopLineupData {
    public:
        int32_t LineupId = 0;
        // The store product identifier.
        std::string ProductId;
        // In yen.
        int32_t Price = 0;
        // The paid and free diamonds granted.
        int32_t PaidAmount = 0;
        int32_t FreeAmount = 0;
        std::string Name;
        std::string Description;
        ShopStoreItemLineupApiResponse::TabType TabType = ShopStoreItemLineupApiResponse::TabType::Diamond;
        int32_t Priority = 0;
        // 0 bought out, -1 unlimited, else the purchases left.
        int32_t PurchaseCountLimit = 0;
        std::string ImageName;
        std::string StartDate;
        std::string EndDate;
        std::vector<Api::ShopStoreItemLineupResponseData::Bonus> Bonus;

        std::string GetName() const override { return Name; }
        std::string GetDescription() const override;
        int32_t GetPurchaseLimit() const override { return PurchaseCountLimit; }
        std::string GetFormattedPurchaseLimit() const override;
        // The price in yen, whichever currency is asked for.
        int32_t GetPrice(bool) const override { return Price; }
        // "¥" and the price with thousands separators.
        std::string GetFormattedPrice(bool diamonds) const override;
        bool IsStoreItem() const override { return true; }
        // The minute before the end, so that a lineup ending at midnight shows the day it is last
        // on sale.
        std::string GetEndDate() const override;
        int32_t GetPriority() const override { return Priority; }
        std::string GetImageName() const override { return ImageName; }
        // The player's diamonds.
        double GetUserHasAmount() const override;

        const std::vector<Api::ShopStoreItemLineupResponseData::Bonus>& GetBonusList() const { return Bonus; }
        GameLogic::KindInformation::Kind GetKind() const { return GameLogic::KindInformation::Kind::Diamonds; }
        int32_t GetId() const { return 0; }
    };

    std::vector<Data> ShopStoreItemLineup;

    // A lineup of an unknown tab, or a bonus of an unknown reward kind, cannot be shown: dropped
    // with a log line.
    void OnAfterDeserialize();
};

BOOST_DESCRIBE_STRUCT(ShopStoreItemLineupResponseData::Bonus, (),
                      (Id, BonusId, Kind, ObjectId, Amount, Rarity, Attribute, EnchantSkillId1, EnchantSkillId2,
                       EnchantSkillId3, EnchantSkillId4, EnchantSkillRate1, EnchantSkillRate2, EnchantSkillRate3,
                       EnchantSkillRate4, ShowDate, CreatedAt, UpdatedAt))
BOOST_DESCRIBE_STRUCT(ShopStoreItemLineupResponseData::Data, (),
                      (LineupId, ProductId, Price, PaidAmount, FreeAmount, Name, Description, TabType, Priority,
                       PurchaseCountLimit, ImageName, StartDate, EndDate, Bonus))
BOOST_DESCRIBE_STRUCT(ShopStoreItemLineupResponseData, (), (ShopStoreItemLineup))

} // namespace Api
