#include "dungeon_view/views/CharacterFlashMaterial.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace PlayerView {

void CharacterFlashMaterial::apply(bool on) {
    for (FlashMaterial& record : m_flashMaterialList) {
        engine::Renderer* renderer = record.Renderer.Get();
        if (!renderer) continue; // destroyed by a model rebuild
        if (on) {
            record.MaterialsBeforeFlash = renderer->sharedMaterials();
            renderer->SetSharedMaterials(record.FlashMaterials);
        } else {
            renderer->SetSharedMaterials(record.MaterialsBeforeFlash);
        }
    }
}

void CharacterFlashMaterial::initializeFlashMaterials() {
    // A rebuild while the flash is on must not copy the flash copies, nor lose the materials
    // from before the flash: the old records are switched off first and the new ones back on.
    const bool wasOn = m_flashMaterialsEnabled;
    if (wasOn) apply(false);
    m_flashMaterialList.clear();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer->gameObject()->GetComponent<engine::ParticleSystem>()) continue;
        FlashMaterial record;
        record.Renderer = renderer;
        for (const auto& material : renderer->sharedMaterials()) {
            auto copy = material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>();
            copy->SetName((material ? material->name() : std::string()) + "-INSTANCE");
            record.FlashMaterials.push_back(std::move(copy));
        }
        m_flashMaterialList.push_back(std::move(record));
    }
    if (wasOn) apply(true);
}

void CharacterFlashMaterial::setFlashMaterialsEnabled(bool on) {
    if (on == m_flashMaterialsEnabled) return;
    apply(on);
    m_flashMaterialsEnabled = on;
}

void CharacterFlashMaterial::LateUpdate() {
    if (!m_flashMaterialsEnabled) return;
    for (FlashMaterial& record : m_flashMaterialList)
        for (auto& material : record.FlashMaterials) material->SetColor("_BaseColor", m_flashMaterialColor);
}

void CharacterFlashMaterial::OnDestroy() {
    if (m_flashMaterialsEnabled) apply(false);
    m_flashMaterialsEnabled = false;
}

} // namespace PlayerView
