#pragma once
#include "engine/Component.h"
#include "ui/accessories/IAccessoryStorage.h"

namespace AppPlayerView {

// Makes accessories from "Templates/Character/Accessory/" + name through the template cache
// and destroys them again. A persistent component of the menu layer.
class AccessoryStorage final : public engine::Component, public IAccessoryStorage {
public:
    static constexpr const char* ACCESSORY_PATH_ROOT = "Templates/Character/Accessory/";

    Accessory* getAccessory(std::string_view accessoryName) override;
    void releaseAccessory(Accessory* accessory) override;
};

} // namespace AppPlayerView
