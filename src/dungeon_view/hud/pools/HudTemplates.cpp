#include "dungeon_view/hud/pools/HudTemplates.h"

#include "dungeon_view/hud/flights/ResourceGainImage.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace PlayerView {

void HudTemplates::Register() {
    if (!engine::Templates::Has(ResourceGainImage))
        engine::Templates::Register(ResourceGainImage, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("ResourceGainImage", parent);
            go->AddComponent<engine::RectTransform>()->SetSizeDelta({48, 48});
            auto* image = go->AddComponent<engine::Image>();
            image->SetRaycastTarget(false);
            go->AddComponent<PlayerView::ResourceGainImage>()->Image = image;
            return go;
        });
}

} // namespace PlayerView
