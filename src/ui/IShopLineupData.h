#pragma once
#include <cstdint>
#include <string>

namespace AppPlayerView {

// One lineup as the shop screens show it, whether the item shop sells it for diamonds or gold
// tickets or the store sells it for real money. The texts are computed at each call, so the end
// date and the held amount reflect the moment they are asked for.
class IShopLineupData {
public:
    virtual ~IShopLineupData() = default;
    virtual std::string GetName() const = 0;
    // The description with its "<br>" marks as line feeds.
    virtual std::string GetDescription() const = 0;
    // 0 bought out, -1 unlimited, else the purchases left.
    virtual int32_t GetPurchaseLimit() const = 0;
    virtual std::string GetFormattedPurchaseLimit() const = 0;
    // The price of one unit; `diamonds` picks the currency where the lineup offers two.
    virtual int32_t GetPrice(bool diamonds) const = 0;
    virtual std::string GetFormattedPrice(bool diamonds) const = 0;
    // True for a real-money lineup of the store.
    virtual bool IsStoreItem() const = 0;
    // "yyyy/MM/dd HH:mm" and "まで", or empty when the lineup does not end.
    virtual std::string GetEndDate() const = 0;
    virtual int32_t GetPriority() const = 0;
    virtual std::string GetImageName() const = 0;
    // How much the player holds of what the lineup is bought for or sells.
    virtual double GetUserHasAmount() const = 0;
};

} // namespace AppPlayerView
