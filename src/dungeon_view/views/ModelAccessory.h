#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/GameObject.h" // WeaponTrail.h names GameObject without its header
#include "engine/view/WeaponTrail.h"

namespace PlayerView {

// A piece of equipment on a character model (armour, helmet, weapon), made from the template
// "Templates/Character/Accessory/" + its name.
class ModelAccessory final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_FOLDER = "Templates/Character/Accessory/";

    const std::string& TemplateName() const { return m_templateName; }
    void SetTemplateName(std::string name) { m_templateName = std::move(name); }
    engine::Transform* Tm() const { return transform(); }
    // The child that carries the visible meshes.
    engine::GameObject* RendererObject() const { return m_rendererObject.Get(); }
    void SetRendererObject(engine::GameObject* object) { m_rendererObject = object; }
    engine::WeaponTrail* Trail() const { return m_trail.Get(); }
    // Binds its skinned meshes to the bones of the same names under the root; a bone not found
    // is left out.
    void ApplyBone(engine::Transform* root);
    void setVisibility(bool visible);

    // A new accessory of the name; null (and a log line) when no such template exists.
    static ModelAccessory* Take(const std::string& name);
    // Destroys the accessory's object.
    static void GiveBack(ModelAccessory* accessory);

protected:
    void Awake() override;

private:
    std::string m_templateName;
    engine::Ref<engine::GameObject> m_rendererObject;
    engine::Ref<engine::WeaponTrail> m_trail;
};

} // namespace PlayerView
