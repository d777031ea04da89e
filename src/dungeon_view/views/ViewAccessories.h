#pragma once
#include <string>

namespace AppPlayerView {
class Accessory;
class IAccessoryStorage;
} // namespace AppPlayerView

namespace PlayerView {

// The accessory storage the dungeon view makes its models' equipment with: a persistent object
// of its own, made on first use.
class ViewAccessories {
public:
    static AppPlayerView::IAccessoryStorage& Storage();
    // A new accessory of the name; null (the storage logs it) when it cannot be made.
    static AppPlayerView::Accessory* Take(const std::string& name);
    static void GiveBack(AppPlayerView::Accessory* accessory);
};

} // namespace PlayerView
