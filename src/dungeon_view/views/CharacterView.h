/*
 * Holds what a character view remembers between frames: the logic character it follows, and Ref
 * handles to engine objects, which are read through Get() and tested for null before use.
 * LateUpdate does nothing until initialize has bound a character. The public setters for trails,
 * flash and size can be called directly, and the private event handlers go through the same trail
 * and flash setters. refreshModel changes the equipment and then renews the renderers, accessories
 * and flash copies that depend on it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/GameObject.h" // WeaponTrail.h names GameObject without its header
#include "engine/view/WeaponTrail.h"
#include "foundation/pools/IPoolable.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"
#include "gameplay/events/Events.h"

namespace GameLogic {
class IActiveDungeon;
}
namespace AppPlayerView {
class Accessory;
}

namespace PlayerView {

class AbstractCharacterAnimator;
class CharacterFlashMaterial;
class PoolableParticleEffectSystem;

// A character on screen: a pooled object made from the character's template that follows one
// logic character, flashes when it is hurt, stunned or slowed, switches its trails with attacks,
// skills and teleports, grows for the Huge skill, and for the hero wears the equipment.
class CharacterView final : public engine::Component, public IPoolable {
public:
    struct HugeViewConfig {
        // Used both for growing to the Huge size and for going back to 1.
        static constexpr float TransitionDuration = 1.0f;
    };
    // Length of one phase; the flash has two, 0.15 in all.
    static constexpr float DAMAGE_FLASH_PHASE = 0.075f;
    // The strongest tint a damage flash can reach, at full progress of the first phase.
    static constexpr float DAMAGE_FLASH_ALPHA = 0.6f;

    const std::string& ResourceKey() const { return m_resourceKey; }
    const std::string& GetKey() const { return m_resourceKey; }
    // Both key getters return an empty string until this has been called.
    void postAwake(std::string resourceKey) { m_resourceKey = std::move(resourceKey); }
    engine::Transform* Transform() const { return transform(); }
    App::TransformAnimation* TransformAnimation() const { return m_transformAnimation.Get(); }
    GameLogic::ICharacterInstance* Character() const { return m_character; }
    AbstractCharacterAnimator* Animator() const;
    void SetAnimator(AbstractCharacterAnimator* animator);
    // Entries can be null once their renderer has been destroyed, so test each one before use.
    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return m_renderers; }
    engine::WeaponTrail* CharacterTrail() const { return m_characterTrail.Get(); }
    engine::WeaponTrail* SpurtTrail() const { return m_spurtTrail.Get(); }
    engine::Transform* Shadow() const { return m_shadow.Get(); }
    PoolableParticleEffectSystem* MoveParticle() const;
    engine::Transform* ProjectileSpawnpoint() const { return m_projectileSpawnpoint.Get(); }
    int GetLayer() const;
    bool Visible() const { return m_visible; }
    bool FlashMaterialsEnabled() const { return m_flashMaterialsEnabled; }
    CharacterFlashMaterial* FlashMaterial() const;
    bool DamageFlashRunning() const { return m_damageFlashRoutine.IsRunning(); }

    void initialize(GameLogic::ICharacterInstance* character);
    // Faces the direction on screen while the body keeps its rotation (the hero's turn toward
    // the camera at a floor start); the body's next turn ends it.
    void presentFacing(engine::Vector3 direction);
    bool PresentingFacing() const { return m_presentingFacing; }
    void setVisibility(bool visible);
    void scale(float targetScale, float duration);
    // This setter and the next do nothing on a model without the trail in question.
    void setCharacterTrailActive(bool on);
    void setSpurtTrailActive(bool on);
    void setWeaponTrailActive(bool on);
    void setFlashMaterialColor(engine::Color color);
    void setFlashMaterialsEnabled(bool on);
    void applyFlashColor();
    void cleanUpForReuse() override;

    // The equipment on the model after the last rebuild (the hero's views).
    AppPlayerView::Accessory* WeaponAccessory() const;
    // After a rebuild the list holds the helmet and then the body armour, with null for a part
    // that was not found; before the first rebuild and after cleanUpForReuse it is empty.
    std::vector<AppPlayerView::Accessory*> ArmorAccessories() const;
    engine::WeaponTrail* WeaponTrail() const;
    // Rebuilds the parts whose names are given (empty: left as they are).
    void refreshModel(const std::string& weaponName, const std::string& armorName, const std::string& helmetName);
    void UpdateAnimator();
    // The active renderers of the model (again after a rebuild).
    void collectRenderers();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Keeps its progress in m_damageTimer and not in locals, so no more than one may run at a
    // time.
    engine::Routine damageFlashRoutine();
    void tweenScale(float target, bool bounceIn);
    // Null matches nothing, not even a view that has no character bound, so handlers can use the
    // pointer after this test.
    bool IsMine(const GameLogic::ICharacterInstance* character) const { return character && character == m_character; }

    void OnCharacterDealtDamage(GameLogic::ICharacterInstance* source, GameLogic::ICharacterInstance* target,
                                engine::Vector3 worldPos, double amount);
    void OnGameplayStarted(GameLogic::IActiveDungeon* run);
    void OnGameplayEnded(GameLogic::IActiveDungeon* run);
    void OnGameplayStateChanged(GameLogic::GameplayState previous, GameLogic::GameplayState current);
    void OnCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* character, GameLogic::ICharacterInstance* target);
    void OnCharacterMeleeAttackEnded(GameLogic::ICharacterInstance* character, GameLogic::ICharacterInstance* target,
                                     engine::Vector3 contact, int killCount);
    void OnCharacterInterrupted(GameLogic::ICharacterInstance* character, bool stopSkills);
    void OnCharacterAttackStopped(GameLogic::ICharacterInstance* character);
    void OnCharacterPreTeleport(GameLogic::ICharacterInstance* character);
    void OnCharacterTeleported(GameLogic::ICharacterInstance* character);
    void OnEquipped(GameLogic::ICharacterInstance* character, GameLogic::IUserEquipment* equipment,
                    GameLogic::IUserEquipment* replaced);
    void OnPlayerCharacterSpawned(GameLogic::ICharacterInstance* character);
    void releaseAccessories();
    void OnCharacterSkillBuildupCompleted(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                          GameLogic::SkillExecutionStats* stats);
    void OnCharacterSkillExecuted(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                  GameLogic::SkillExecutionStats* stats);
    void OnCharacterSkillStopped(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill);

    std::string m_resourceKey;
    // Not owned. It is used every frame, so the character must stay alive until cleanUpForReuse or
    // another initialize replaces the pointer.
    GameLogic::ICharacterInstance* m_character = nullptr;
    engine::Ref<App::TransformAnimation> m_transformAnimation;
    engine::Ref<AbstractCharacterAnimator> m_animator;
    std::vector<engine::Ref<engine::Renderer>> m_renderers;
    // Both trails stay null unless the template has a direct child of the expected name with a
    // trail component.
    engine::Ref<engine::WeaponTrail> m_characterTrail;
    engine::Ref<engine::WeaponTrail> m_spurtTrail;
    engine::Ref<engine::Transform> m_shadow;
    // Made for the first player character bound to this view and kept through cleanUpForReuse.
    engine::Ref<PoolableParticleEffectSystem> m_moveParticle;
    engine::Ref<engine::Transform> m_projectileSpawnpoint;
    // Mirrors the state of the flash component, so that the per-frame call from applyFlashColor
    // acts just on a change.
    bool m_flashMaterialsEnabled = false;
    bool m_visible = true;
    bool m_presentingFacing = false;
    // This and the next rotation have a meaning just while m_presentingFacing is true: the first
    // is shown, the second is what the body's current rotation is compared with.
    engine::Quaternion m_presentedRotation;
    engine::Quaternion m_bodyRotationAtPresent;
    engine::Ref<CharacterFlashMaterial> m_flashMaterial;
    // Tells applyFlashColor whether a damage flash is under way; it has to be cleared when the
    // routine ends or is stopped for reuse.
    engine::RoutineHandle m_damageFlashRoutine;
    ManualTimer m_damageTimer{0.0f};
    engine::Color m_flashColor{1, 0, 0, 0};
    engine::Ref<AppPlayerView::Accessory> m_activeWeaponAccessory;
    std::vector<engine::Ref<AppPlayerView::Accessory>> m_activeArmorAccessoryList;
};

} // namespace PlayerView
