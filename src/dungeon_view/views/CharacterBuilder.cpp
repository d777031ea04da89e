/*
 * Dresses the model under m_rootTransform in the armour, helmet and weapon named by its template
 * fields; an empty name skips that part. Each refresh finds the worn piece by its object name,
 * stops if it already shows the wanted template, and takes the new piece before touching the old,
 * so a failed take leaves the model as it was. The body must come first, because changing armour
 * destroys the skeleton that carries the helmet and the weapon's pieces, and the later steps put
 * them back.
 */
#include "dungeon_view/views/CharacterBuilder.h"

#include "dungeon_view/views/ViewAccessories.h"
#include "dungeon_view/views/TobbleCharacterAnimator.h"
#include "engine/GameObject.h"
#include "foundation/scene/ExtensionMethodUtil.h"
#include "ui/accessories/Accessory.h"

namespace PlayerView {

namespace {

engine::Transform* FindUnder(engine::Transform* root, std::string_view name) {
    return root ? ExtensionMethodUtil::FindTransform(root, name) : nullptr;
}

void DestroyChildren(engine::Transform* tm) {
    if (!tm) return;
    while (tm->childCount() > 0) {
        engine::Transform* child = tm->GetChild(tm->childCount() - 1);
        // Detaching is what lowers childCount, so the loop ends whether or not Destroy acts at
        // once, and a later search by name no longer finds the child.
        child->SetParent(nullptr, false);
        engine::GameObject::Destroy(child->gameObject());
    }
}

// Puts the weapon's piece on the skeleton's bone, placed at the bone.
void Mount(engine::Transform* piece, engine::Transform* bone) {
    // A weapon without a piece for this hand, or a skeleton without the bone, is simply left
    // alone.
    if (!piece || !bone) return;
    piece->SetParent(bone, true);
    piece->SetLocalPosition(engine::Vector3::Zero());
    piece->SetLocalEulerAngles(engine::Vector3::Zero());
}

} // namespace

// Gives null both when no object has the name and when the object carries no Accessory.
AppPlayerView::Accessory* CharacterBuilder::getAccessory(std::string_view objectName) const {
    engine::Transform* tm = FindUnder(m_rootTransform, objectName);
    return tm ? tm->gameObject()->GetComponent<AppPlayerView::Accessory>() : nullptr;
}

void CharacterBuilder::build() {
    refreshBody();
    refreshHelmet();
    refreshWeapon();
    if (m_rootTransform)
        if (auto* animator = m_rootTransform->gameObject()->GetComponentInChildren<TobbleCharacterAnimator>(true))
            animator->ChangeWeaponType(GameLogic::WeaponDefs::Type::Sword);
}

void CharacterBuilder::refreshBody() {
    if (m_armorTemplateName.empty() || !m_rootTransform) return;
    AppPlayerView::Accessory* existing = getAccessory(ARMOR_NAME);
    if (existing && existing->TemplateName == m_armorTemplateName) return;
    AppPlayerView::Accessory* fresh = ViewAccessories::Take(m_armorTemplateName);
    if (!fresh) return; // nothing is destroyed or moved for a part that could not be made
    if (!existing) {
        fresh->gameObject()->SetName(std::string(ARMOR_NAME));
        fresh->Tm()->SetParent(m_rootTransform, false);
        fresh->Tm()->SetLocalEulerAngles(engine::Vector3::Zero());
        return;
    }
    // The armour object stays: the helmet and the weapon's pieces sit in its skeleton and the
    // animator is bound to it. They are rebuilt below from their recorded names.
    AppPlayerView::Accessory* weapon = getAccessory(WEAPON_NAME);
    // Noted before the old parts go, since refreshWeapon skips an empty name and the weapon would
    // be lost. A name already set is the one wanted next and is kept; the helmet is treated alike.
    if (m_weaponTemplateName.empty() && weapon) m_weaponTemplateName = weapon->TemplateName;
    if (m_helmetTemplateName.empty())
        if (AppPlayerView::Accessory* helmet = getAccessory(HELMET_NAME)) m_helmetTemplateName = helmet->TemplateName;
    DestroyChildren(existing->Tm());
    // The weapon object hangs on the root, out of reach of DestroyChildren. Left there, it would
    // make refreshWeapon see the same template and stop, with its mounted pieces already gone.
    if (weapon) ViewAccessories::GiveBack(weapon);
    engine::Transform* freshTm = fresh->Tm();
    while (freshTm->childCount() > 0) freshTm->GetChild(freshTm->childCount() - 1)->SetParent(existing->Tm(), false);
    existing->RendererObject = fresh->RendererObject;
    // The rebuilt object records the armour it now shows, or wearing the first armour again
    // would be taken for no change.
    existing->TemplateName = m_armorTemplateName;
    // By now its children have moved to the worn armour, so destroying this empty object takes
    // none of them along.
    freshTm->SetParent(nullptr, false);
    engine::GameObject::Destroy(fresh->gameObject());
}

void CharacterBuilder::refreshHelmet() {
    if (m_helmetTemplateName.empty() || !m_rootTransform) return;
    AppPlayerView::Accessory* existing = getAccessory(HELMET_NAME);
    engine::Transform* parent = nullptr;
    if (existing) {
        if (existing->TemplateName == m_helmetTemplateName) return;
        // A new helmet takes the old one's place, so the parent is read before the old helmet is
        // given back. The first helmet goes to the skeleton's helmet root, or to the model's root
        // if there is none.
        parent = existing->Tm()->parent();
    } else {
        parent = FindUnder(m_rootTransform, HELMET_ROOT_NAME);
    }
    AppPlayerView::Accessory* fresh = ViewAccessories::Take(m_helmetTemplateName);
    if (!fresh) return;
    if (existing) ViewAccessories::GiveBack(existing);
    fresh->gameObject()->SetName(std::string(HELMET_NAME));
    fresh->Tm()->SetParent(parent ? parent : m_rootTransform, false);
    fresh->Tm()->SetLocalEulerAngles(engine::Vector3::Zero());
    fresh->ApplyBone(m_rootTransform);
}

void CharacterBuilder::refreshWeapon() {
    if (m_weaponTemplateName.empty() || !m_rootTransform) return;
    AppPlayerView::Accessory* existing = getAccessory(WEAPON_NAME);
    if (existing && existing->TemplateName == m_weaponTemplateName) return;
    AppPlayerView::Accessory* fresh = ViewAccessories::Take(m_weaponTemplateName);
    if (!fresh) return;
    // Given back before the new weapon gets the same name and joins the root.
    if (existing) ViewAccessories::GiveBack(existing);
    fresh->gameObject()->SetName(std::string(WEAPON_NAME));
    fresh->Tm()->SetParent(m_rootTransform, false);
    fresh->Tm()->SetLocalEulerAngles(engine::Vector3::Zero());
    if (engine::WeaponTrail* trail = fresh->Trail.Get()) trail->gameObject()->SetActive(false);
    // The skeleton's bones come before the new weapon among the root's children.
    engine::Transform* leftBone = FindUnder(m_rootTransform, WEAPON_LEFT_ROOT_NAME);
    // A match inside the new weapon means that the skeleton itself has no such bone. Using it
    // would destroy the weapon's own children and hang a piece within itself.
    if (leftBone && leftBone->IsChildOf(fresh->Tm())) leftBone = nullptr;
    // Cleared even if the new weapon has no left piece, so changing from a pair to a single weapon
    // leaves nothing behind in the left hand.
    DestroyChildren(leftBone);
    Mount(FindUnder(fresh->Tm(), WEAPON_LEFT_BONE_NAME), leftBone);
    engine::Transform* rightBone = FindUnder(m_rootTransform, WEAPON_RIGHT_ROOT_NAME);
    if (rightBone && rightBone->IsChildOf(fresh->Tm())) rightBone = nullptr;
    DestroyChildren(rightBone);
    engine::Transform* right = FindUnder(fresh->Tm(), WEAPON_RIGHT_BONE_NAME);
    // A weapon with no separate right piece offers its single one, which goes to the right hand.
    if (!right) right = FindUnder(fresh->Tm(), WEAPON_BONE_NAME);
    Mount(right, rightBone);
}

} // namespace PlayerView
