/*
 * Builds a sample character under this component's transform through a registered callback, then
 * gives the first animator found below it a controller.
 */
#include "ui/accessories/CharacterCreater.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/media/MediaAssets.h"

namespace AppPlayerView {

void CharacterCreater::Create() {
    engine::GameObject::Create("Root", transform());
    if (CharacterBuilder)
        CharacterBuilder(transform(), bodyName, helmetName, weaponName);
    else
        engine::Log::Warning("CharacterCreater: no character builder is registered; only the root is made");
    auto* animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    if (auto controller = engine::MediaAssets::LoadAnimatorController(CONTROLLER_PATH))
        animator->SetRuntimeAnimatorController(std::move(controller));
    // Runs last, when the built objects and any loaded controller are in place; a controller that
    // fails to load does not prevent it.
    animator->Rebind();
}

} // namespace AppPlayerView
