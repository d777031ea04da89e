/*
 * Manages a hydrant prop on the hero: it is made once under the animated model, shown with its
 * water restarted while the weapon is hidden, and hidden again afterwards. Activate calls Prepare
 * itself, so calling Prepare early just moves the cost of making the prop. OnExecuted has to
 * follow Activate, or the weapon stays hidden.
 */
#include "dungeon_view/views/HydropumpStateAnimator.h"

#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/TobbleCharacterAnimator.h"
#include "engine/Templates.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "ui/accessories/Accessory.h"

namespace PlayerView {

void HydropumpStateAnimator::Prepare() {
    if (m_Hydrant) return;
    engine::Animator* heroAnimator = m_owner.StateMachine();
    engine::GameObject* hydrant = engine::Templates::Instantiate("Templates/Character/Skill/Hydrant", nullptr);
    if (!hydrant) return;
    engine::Transform* parent = heroAnimator ? heroAnimator->transform() : m_owner.transform();
    hydrant->transform()->SetParent(parent, true);
    hydrant->transform()->SetLocalPosition(engine::Vector3::Zero());
    hydrant->transform()->SetLocalRotation(engine::Quaternion::Identity());
    hydrant->SetName("Hydrant");
    // Parent and name are settled before the rebind, as an animator finds the children it moves by
    // their name path.
    m_owner.Rebind();
    m_Hydrant = hydrant;
    SceneObjectExtensions::SetLayerRecursively(hydrant, parent->gameObject()->layer());
    m_Water = hydrant->GetComponentInChildren<engine::Animator>(true);
}

void HydropumpStateAnimator::Activate() {
    Prepare();
    CharacterView* view = m_owner.GetCharacterView();
    if (view)
        if (AppPlayerView::Accessory* weapon = view->WeaponAccessory()) weapon->setVisibility(false);
    if (engine::GameObject* hydrant = m_Hydrant.Get()) hydrant->SetActive(true);
    if (engine::Animator* water = m_Water.Get()) {
        if (engine::Animator* hero = m_owner.StateMachine()) water->SetSpeed(hero->speed());
        // Replays the current state from time 0, so a second use does not go on from where the
        // last one stopped.
        water->Play(water->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
    }
}

void HydropumpStateAnimator::OnExecuted() {
    if (engine::GameObject* hydrant = m_Hydrant.Get()) hydrant->SetActive(false);
    CharacterView* view = m_owner.GetCharacterView();
    if (view)
        if (AppPlayerView::Accessory* weapon = view->WeaponAccessory()) weapon->setVisibility(true);
    if (engine::Animator* hero = m_owner.StateMachine()) hero->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
}

} // namespace PlayerView
