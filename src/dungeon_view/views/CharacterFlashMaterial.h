#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/view/Material.h"

namespace PlayerView {

// The tint of a hurt, stunned or slowed character: per renderer a private copy of its materials
// that is swapped in while the flash is on, coloured once per frame.
class CharacterFlashMaterial final : public engine::Component {
public:
    struct FlashMaterial {
        engine::Ref<engine::Renderer> Renderer;
        std::vector<std::shared_ptr<engine::Material>> MaterialsBeforeFlash;
        std::vector<std::shared_ptr<engine::Material>> FlashMaterials;
    };

    // Copies the materials of every renderer below the object (inactive ones too), particle
    // systems' aside. A flash that is on stays on across the rebuild, on the new copies.
    void initializeFlashMaterials();
    void setFlashMaterialsEnabled(bool on);
    void setFlashMaterialColor(engine::Color color) { m_flashMaterialColor = color; }
    bool FlashMaterialsEnabled() const { return m_flashMaterialsEnabled; }
    engine::Color FlashMaterialColor() const { return m_flashMaterialColor; }
    const std::vector<FlashMaterial>& Records() const { return m_flashMaterialList; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void apply(bool on);

    std::vector<FlashMaterial> m_flashMaterialList;
    bool m_flashMaterialsEnabled = false;
    engine::Color m_flashMaterialColor{1, 0, 0, 0};
};

} // namespace PlayerView
