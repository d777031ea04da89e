#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Transform.h"

namespace AppPlayerView {
class Accessory;
}

namespace PlayerView {

// Puts the visible equipment (body armour, helmet, weapon) on a character model; made for one
// build and dropped. A part whose name is empty is left as it is.
class CharacterBuilder {
public:
    static constexpr std::string_view ARMOR_NAME = "Root";
    static constexpr std::string_view HELMET_NAME = "head_05";
    static constexpr std::string_view HELMET_ROOT_NAME = "neck_04";
    static constexpr std::string_view WEAPON_NAME = "WeaponRoot";
    static constexpr std::string_view WEAPON_LEFT_ROOT_NAME = "L_weapon_10";
    static constexpr std::string_view WEAPON_RIGHT_ROOT_NAME = "R_weapon_15";
    static constexpr std::string_view WEAPON_LEFT_BONE_NAME = "L_weapon_10";
    static constexpr std::string_view WEAPON_RIGHT_BONE_NAME = "R_weapon_15";
    static constexpr std::string_view WEAPON_BONE_NAME = "w_base";

    explicit CharacterBuilder(engine::Transform* rootTransform) : m_rootTransform(rootTransform) {}

    CharacterBuilder& setWeaponTemplateName(std::string name) {
        m_weaponTemplateName = std::move(name);
        return *this;
    }
    CharacterBuilder& setBodyTemplateName(std::string name) {
        m_armorTemplateName = std::move(name);
        return *this;
    }
    CharacterBuilder& setHelmetTemplateName(std::string name) {
        m_helmetTemplateName = std::move(name);
        return *this;
    }
    void build();

    AppPlayerView::Accessory* getAccessory(std::string_view objectName) const;
    AppPlayerView::Accessory* GetWeapon() const { return getAccessory(WEAPON_NAME); }
    // The helmet, then the body armour; either may be null.
    std::vector<AppPlayerView::Accessory*> GetArmorList() const {
        return {getAccessory(HELMET_NAME), getAccessory(ARMOR_NAME)};
    }

private:
    void refreshBody();
    void refreshHelmet();
    void refreshWeapon();

    engine::Transform* m_rootTransform;
    std::string m_weaponTemplateName;
    std::string m_armorTemplateName;
    std::string m_helmetTemplateName;
};

} // namespace PlayerView
