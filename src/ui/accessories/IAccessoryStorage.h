#pragma once
#include <string_view>

namespace AppPlayerView {

class Accessory;

// The accessory factory (the menu layer's AccessoryStorage).
class IAccessoryStorage {
public:
    virtual ~IAccessoryStorage() = default;
    // A new accessory made from its template, or null (logged) when there is no such template.
    virtual Accessory* getAccessory(std::string_view accessoryName) = 0;
    // Disposes of an accessory and its trail's mesh.
    virtual void releaseAccessory(Accessory* accessory) = 0;
};

} // namespace AppPlayerView
