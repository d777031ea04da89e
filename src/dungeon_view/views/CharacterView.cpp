/*
 * Keeps one character on screen in step with its logic character. Awake prepares the parts that
 * stay with the object, initialize binds a character and cleanUpForReuse unbinds it, so that the
 * same object can serve another one. Between OnEnable and OnDisable, bus events switch trails,
 * size, equipment and the damage flash; handlers about a character ignore events that concern a
 * different one. LateUpdate first settles the flash colour for the frame and then copies the
 * body's position and rotation.
 */
#include "dungeon_view/views/CharacterView.h"

#include <cmath>

#include "app/config/ConfigGameplay.h"
#include "app/context/Binder.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/effects/PoolableParticleEffectSystem.h"
#include "dungeon_view/views/AbstractCharacterAnimator.h"
#include "dungeon_view/views/CharacterBuilder.h"
#include "dungeon_view/views/ViewAccessories.h"
#include "ui/accessories/Accessory.h"
#include "dungeon_view/views/TobbleCharacterAnimator.h"
#include "gamedata/EquipmentSlot.h"
#include "gamedata/master/equipment/IEquipment.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "dungeon_view/views/CharacterFlashMaterial.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/view/SpriteRenderer.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/scene/TransformExtensions.h"
#include "foundation/tweens_and_curves/TweenService.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "simulation/skills/SkillInstance.h"

namespace PlayerView {

void CharacterView::Awake() {
    engine::GameObject* go = gameObject();
    m_transformAnimation = go->GetComponent<App::TransformAnimation>();
    if (!m_transformAnimation) m_transformAnimation = go->AddComponent<App::TransformAnimation>();
    // The shadow does not exist yet, so it stays out of this first list; later calls leave it out
    // by comparing with m_shadow.
    collectRenderers();
    m_projectileSpawnpoint = TransformExtensions::FindChildRecursively(transform(), "ProjectileSpawnpoint");
    for (engine::Transform* child : transform()->children()) {
        const std::string& name = child->gameObject()->name();
        if (name != "Trail" && name != "SpurtTrail") continue;
        auto* trail = child->gameObject()->GetComponent<engine::WeaponTrail>();
        if (!trail) continue;
        trail->Setup(App::Binder::PersistentObjectRootTm());
        trail->Reset();
        child->gameObject()->SetActive(false);
        (name == "Trail" ? m_characterTrail : m_spurtTrail) = trail;
    }
    if (engine::GameObject* shadow = engine::Templates::Instantiate("Templates/Common/Shadow", nullptr)) {
        shadow->transform()->SetParent(transform(), true);
        shadow->transform()->SetLocalPosition({0, 0.1f, 0});
        shadow->transform()->SetLocalEulerAngles({90, 0, 0});
        shadow->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
        if (auto* sprite = shadow->GetComponent<engine::SpriteRenderer>()) {
            engine::Color c = sprite->color();
            c.a = 0.5f;
            sprite->SetColor(c);
        }
        SceneObjectExtensions::SetLayerRecursively(shadow, go->layer());
        m_shadow = shadow->transform();
    }
}

// Takes just the active renderers, so a part whose object is inactive at the time of the call is
// not in the list that setVisibility switches. The shadow is left out because setVisibility
// handles it separately.
void CharacterView::collectRenderers() {
    m_renderers.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        if (!m_shadow || r->transform() != m_shadow.Get()) m_renderers.emplace_back(r);
}

void CharacterView::SetAnimator(AbstractCharacterAnimator* animator) { m_animator = animator; }
AbstractCharacterAnimator* CharacterView::Animator() const { return m_animator.Get(); }
PoolableParticleEffectSystem* CharacterView::MoveParticle() const { return m_moveParticle.Get(); }
CharacterFlashMaterial* CharacterView::FlashMaterial() const { return m_flashMaterial.Get(); }
AppPlayerView::Accessory* CharacterView::WeaponAccessory() const { return m_activeWeaponAccessory.Get(); }

int CharacterView::GetLayer() const { return gameObject()->layer(); }

// Binds the view to a character; null is accepted and leaves LateUpdate idle. The flash component
// is added on demand because cleanUpForReuse destroys it, and its copies are made anew from the
// model as it is now.
void CharacterView::initialize(GameLogic::ICharacterInstance* character) {
    m_character = character;
    CharacterFlashMaterial* flash = gameObject()->GetComponent<CharacterFlashMaterial>();
    if (!flash) flash = gameObject()->AddComponent<CharacterFlashMaterial>();
    m_flashMaterial = flash;
    flash->initializeFlashMaterials();
    if (!character || !character->IsPlayerCharacter()) return;
    // The dust effect is made once and kept, so another initialize for a player character just
    // attaches and places it again.
    if (!m_moveParticle) {
        engine::GameObject* dust = engine::Templates::Instantiate("Templates/ParticleEffects/move_particle", nullptr);
        if (dust) {
            auto* effect = dust->GetComponent<PoolableParticleEffectSystem>();
            if (!effect) effect = dust->AddComponent<PoolableParticleEffectSystem>();
            if (auto* ps = effect->ParticleSystem()) {
                ps->Stop();
                ps->Clear();
            }
            SceneObjectExtensions::SetLayerRecursively(dust, GetLayer());
            m_moveParticle = effect;
        }
    }
    if (PoolableParticleEffectSystem* dust = m_moveParticle.Get()) {
        dust->Tm()->SetParent(transform(), true);
        if (auto* c = ViewLookup::AsCharacter(character)) dust->Tm()->SetPosition(c->GetGroundLevelWorldPos());
    }
}

void CharacterView::LateUpdate() {
    if (!m_character || !ViewLookup::CurrentRun()) return;
    // Done before the check for death, so the flash of a dead character can still end. After death
    // the view keeps its last position and rotation.
    applyFlashColor();
    if (m_character->IsDead()) return;
    engine::Transform* body = ViewLookup::BodyTm(m_character);
    if (!body) return;
    const engine::Quaternion bodyRotation = body->rotation();
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between the two, so 0.99999 lets the body turn by about 0.5 degrees before
    // the presented facing ends. The comparison is with the rotation stored by presentFacing, not
    // with the last frame, so slow turns add up.
    if (m_presentingFacing && std::fabs(engine::Quaternion::Dot(bodyRotation, m_bodyRotationAtPresent)) < 0.99999f)
        m_presentingFacing = false;
    transform()->SetPositionAndRotation(body->position(), m_presentingFacing ? m_presentedRotation : bodyRotation);
}

void CharacterView::presentFacing(engine::Vector3 direction) {
    engine::Transform* body = ViewLookup::BodyTm(m_character);
    if (!body || direction.SqrMagnitude() <= 0) return;
    m_presentingFacing = true;
    m_presentedRotation = engine::Quaternion::LookRotation(direction.Normalized());
    m_bodyRotationAtPresent = body->rotation();
}

// One cause wins per frame: stun before slow, slow before the damage flash. The last branch sets
// no colour, because damageFlashRoutine writes it while it runs.
void CharacterView::applyFlashColor() {
    const GameLogic::CharacterInstance* c = ViewLookup::AsCharacter(m_character);
    bool on;
    if (c && c->HaveStatusAilment(GameLogic::StatusAilmentType::Stun)) {
        setFlashMaterialColor(App::ConfigGameplay::STUN_MATERIAL_COLOR);
        on = true;
    } else if (c && c->HaveStatusAilment(GameLogic::StatusAilmentType::Slow)) {
        setFlashMaterialColor(App::ConfigGameplay::SLOW_MATERIAL_COLOR);
        on = true;
    } else {
        on = m_damageFlashRoutine.IsRunning();
    }
    setFlashMaterialsEnabled(on);
}

void CharacterView::setFlashMaterialColor(engine::Color color) {
    m_flashColor = color;
    if (CharacterFlashMaterial* flash = m_flashMaterial.Get()) flash->setFlashMaterialColor(color);
}

void CharacterView::setFlashMaterialsEnabled(bool on) {
    if (m_flashMaterialsEnabled == on) return;
    if (CharacterFlashMaterial* flash = m_flashMaterial.Get()) flash->setFlashMaterialsEnabled(on);
    m_flashMaterialsEnabled = on;
}

// Alpha follows the timer's progress in the first phase and one minus the progress in the second:
// at progress 0.25 that is 0.6 * 0.25 = 0.15 and then 0.6 * 0.75 = 0.45. The time scale counts
// twice in each tick: at scale 0.5 a real frame of 0.02 gives 0.01 * 0.5 = 0.005.
engine::Routine CharacterView::damageFlashRoutine() {
    m_damageTimer.set(DAMAGE_FLASH_PHASE);
    while (!m_damageTimer.Idle()) {
        setFlashMaterialColor({1, 0, 0, DAMAGE_FLASH_ALPHA * m_damageTimer.normalizedProgress()});
        // The frame's scaled time times the time scale, as the flash has always counted.
        m_damageTimer.tick(engine::Time::deltaTime() * engine::Time::timeScale());
        co_await engine::NextFrame{};
    }
    m_damageTimer.set(DAMAGE_FLASH_PHASE);
    while (!m_damageTimer.Idle()) {
        setFlashMaterialColor({1, 0, 0, DAMAGE_FLASH_ALPHA * (1 - m_damageTimer.normalizedProgress())});
        m_damageTimer.tick(engine::Time::deltaTime() * engine::Time::timeScale());
        co_await engine::NextFrame{};
    }
    // With the handle dropped, applyFlashColor sees no running flash and switches the materials
    // back, unless stun or slow keeps them on.
    m_damageFlashRoutine.Clear();
}

void CharacterView::OnCharacterDealtDamage(GameLogic::ICharacterInstance*, GameLogic::ICharacterInstance* target,
                                           engine::Vector3, double amount) {
    RoomView* room = RoomView::Current();
    if (!target || !room || room->getCharacterViewForCharacter(target) != this) return;
    // Hits without damage, inactive objects and the player's character start no damage flash; stun
    // and slow can still tint the player's character.
    if (amount <= 0 || !gameObject()->activeInHierarchy() || target->IsPlayerCharacter()) return;
    const GameLogic::CharacterInstance* c = ViewLookup::AsCharacter(target);
    if (c && c->HaveStatusAilment()) return;
    // A new hit restarts the flash from its beginning. The old routine has to stop first, since
    // both would drive the same m_damageTimer.
    if (m_damageFlashRoutine.IsRunning()) StopRoutine(m_damageFlashRoutine);
    m_damageFlashRoutine = StartRoutine(damageFlashRoutine());
}

void CharacterView::setVisibility(bool visible) {
    m_visible = visible;
    for (const auto& ref : m_renderers)
        if (engine::Renderer* r = ref.Get()) r->gameObject()->SetActive(visible);
    if (!visible) {
        setSpurtTrailActive(false);
        setCharacterTrailActive(false);
    }
    if (engine::Transform* shadow = m_shadow.Get()) shadow->gameObject()->SetActive(visible);
}

// An exact match returns early, so no empty animation is queued. With a positive duration the
// change runs as a queued task on unscaled time, so slow motion does not stretch it; otherwise, or
// without a queue, it applies at once.
void CharacterView::scale(float targetScale, float duration) {
    const engine::Vector3 target = engine::Vector3::One() * targetScale;
    const engine::Vector3 current = transform()->localScale();
    if (current.x == target.x && current.y == target.y && current.z == target.z) return;
    App::TransformAnimation* queue = m_transformAnimation.Get();
    if (duration > 0 && queue) {
        auto task = std::make_shared<App::TransformAnimationTask>(
            transform(), duration, 0.0f, App::TransformAnimationTask::DeltaTimeType::UNSCALED_DELTA_TIME);
        task->scale(target, true, Easing::Function::OUT_BACK);
        queue->addTask(task);
    } else {
        transform()->SetLocalScale(target);
    }
}

// Growing uses IN_BACK and the return to normal uses OUT_BOUNCE. Without a tween service the final
// scale is set directly, so the size does not depend on the animation.
void CharacterView::tweenScale(float target, bool bounceIn) {
    App::TweenService* tweens = App::TweenService::Instance();
    if (!tweens) {
        transform()->SetLocalScale(engine::Vector3::One() * target);
        return;
    }
    tweens->Scale(transform(), engine::Vector3::One() * target, HugeViewConfig::TransitionDuration)
        .SetEase(bounceIn ? Easing::Function::IN_BACK : Easing::Function::OUT_BOUNCE)
        .SetTarget(this);
}

// The trail ends before its object goes inactive, and the object is activated before the trail
// starts. The activeSelf test keeps a repeated switch-on from starting a running trail again.
void CharacterView::setCharacterTrailActive(bool on) {
    engine::WeaponTrail* trail = m_characterTrail.Get();
    if (!trail) return;
    if (!on) {
        trail->Deactivate();
        trail->gameObject()->SetActive(false);
    } else if (!trail->gameObject()->activeSelf()) {
        trail->gameObject()->SetActive(true);
        trail->Activate();
    }
}

void CharacterView::setSpurtTrailActive(bool on) {
    engine::WeaponTrail* trail = m_spurtTrail.Get();
    if (!trail) return;
    if (!on) {
        trail->Deactivate();
        trail->gameObject()->SetActive(false);
    } else if (!trail->gameObject()->activeSelf()) {
        trail->gameObject()->SetActive(true);
        trail->Activate();
    }
}

// Unlike the other two trails this one has no activeSelf test, so each switch-on calls Activate
// again, and switching off leaves the object itself active.
void CharacterView::setWeaponTrailActive(bool on) {
    engine::WeaponTrail* trail = WeaponTrail();
    if (!trail) return;
    if (on) {
        trail->gameObject()->SetActive(true);
        trail->Activate();
    } else {
        trail->Deactivate();
    }
}

void CharacterView::OnCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* character,
                                                  GameLogic::ICharacterInstance*) {
    if (IsMine(character)) setWeaponTrailActive(true);
}

void CharacterView::OnCharacterMeleeAttackEnded(GameLogic::ICharacterInstance* character,
                                                GameLogic::ICharacterInstance*, engine::Vector3, int) {
    if (!IsMine(character)) return;
    // A finished attack lets the trail run out smoothly, while an interrupted or stopped one cuts
    // it at once through setWeaponTrailActive.
    if (engine::WeaponTrail* trail = WeaponTrail()) trail->StopSmoothly(0.2f);
}

void CharacterView::OnCharacterInterrupted(GameLogic::ICharacterInstance* character, bool) {
    if (IsMine(character)) setWeaponTrailActive(false);
}

void CharacterView::OnCharacterAttackStopped(GameLogic::ICharacterInstance* character) {
    if (IsMine(character)) setWeaponTrailActive(false);
}

void CharacterView::OnCharacterPreTeleport(GameLogic::ICharacterInstance* character) {
    if (!IsMine(character)) return;
    // Ended before the jump, so that no streak is drawn from the old place to the new one.
    setCharacterTrailActive(false);
    setSpurtTrailActive(false);
}

void CharacterView::OnCharacterTeleported(GameLogic::ICharacterInstance* character) {
    if (IsMine(character)) setCharacterTrailActive(false);
}

void CharacterView::OnCharacterSkillBuildupCompleted(GameLogic::ICharacterInstance* character,
                                                     GameLogic::SkillType skill,
                                                     GameLogic::SkillExecutionStats* stats) {
    if (!IsMine(character)) return;
    if (skill == GameLogic::SkillType::Huge) {
        auto instance = character->FindSkillInstance(GameLogic::SkillType::Huge);
        // The value counts in ten-thousandths: 15000 gives a scale of 15000 / 10000 = 1.5. Without
        // a skill instance the size stays as it is.
        if (instance) tweenScale(static_cast<float>(instance->GetValue3()) / 10000.0f, true);
    } else if (skill == GameLogic::SkillType::Omnislash && stats && stats->EnemiesAround > 0) {
        setCharacterTrailActive(true);
        setSpurtTrailActive(false);
    }
}

void CharacterView::OnCharacterSkillExecuted(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                             GameLogic::SkillExecutionStats*) {
    if (!IsMine(character)) return;
    if (engine::WeaponTrail* trail = WeaponTrail()) trail->StopSmoothly(0.2f);
    if (skill == GameLogic::SkillType::Huge)
        tweenScale(1, false);
    else if (skill == GameLogic::SkillType::Omnislash)
        setCharacterTrailActive(false);
}

void CharacterView::OnCharacterSkillStopped(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill) {
    if (!IsMine(character)) return;
    setCharacterTrailActive(false);
    // A Huge skill stopped between its build-up and its execution would otherwise leave the
    // character enlarged.
    if (skill == GameLogic::SkillType::Huge) tweenScale(1, false);
}

void CharacterView::OnGameplayStarted(GameLogic::IActiveDungeon*) {
    transform()->SetLocalRotation(engine::Quaternion::Identity());
}

void CharacterView::OnGameplayEnded(GameLogic::IActiveDungeon*) {
    setCharacterTrailActive(false);
    setSpurtTrailActive(false);
}

void CharacterView::OnGameplayStateChanged(GameLogic::GameplayState, GameLogic::GameplayState current) {
    if (current == GameLogic::GameplayState::ACTION) setSpurtTrailActive(false);
}

void CharacterView::cleanUpForReuse() {
    m_character = nullptr;
    m_presentingFacing = false;
    if (AbstractCharacterAnimator* animator = m_animator.Get()) animator->SetEnabled(true);
    setSpurtTrailActive(false);
    setCharacterTrailActive(false);
    if (m_damageFlashRoutine.IsRunning()) StopRoutine(m_damageFlashRoutine);
    m_damageFlashRoutine.Clear();
    releaseAccessories();
    // Puts the earlier materials back and resets the view's own flag. Left true, the flag would
    // make the next setFlashMaterialsEnabled(true) return early, and the new flash component would
    // stay off.
    setFlashMaterialsEnabled(false);
    // Removed immediately, so that the next initialize does not find the old component with its
    // records of the old model.
    if (CharacterFlashMaterial* flash = m_flashMaterial.Get()) engine::GameObject::DestroyImmediate(flash);
    m_flashMaterial.Reset();
}

std::vector<AppPlayerView::Accessory*> CharacterView::ArmorAccessories() const {
    std::vector<AppPlayerView::Accessory*> out;
    for (const auto& ref : m_activeArmorAccessoryList) out.push_back(ref.Get());
    return out;
}

// Looked up on each call, because the trail comes with the weapon accessory and changes when the
// weapon is replaced. Null without a weapon or when its accessory has no trail.
engine::WeaponTrail* CharacterView::WeaponTrail() const {
    AppPlayerView::Accessory* weapon = m_activeWeaponAccessory.Get();
    return weapon ? weapon->Trail.Get() : nullptr;
}

namespace {
std::string PathOf(GameLogic::ICharacterInstance* character, GameLogic::EquipmentSlot slot) {
    auto equipment = character ? character->GetEquipment(slot) : nullptr;
    const GameLogic::IEquipment* master = equipment ? equipment->GetMaster() : nullptr;
    // An empty slot gives an empty name, which leaves that part as it is.
    return master ? master->GetResourcePath() : std::string();
}
} // namespace

void CharacterView::OnPlayerCharacterSpawned(GameLogic::ICharacterInstance* character) {
    if (!IsMine(character)) return;
    // All three parts are given at once here. initialize must have bound the character before, or
    // IsMine drops the event and no equipment is put on.
    refreshModel(PathOf(character, GameLogic::EquipmentSlot::Weapon), PathOf(character, GameLogic::EquipmentSlot::Body),
                 PathOf(character, GameLogic::EquipmentSlot::Head));
    CharacterFlashMaterial* flash = gameObject()->GetComponent<CharacterFlashMaterial>();
    if (!flash) flash = gameObject()->AddComponent<CharacterFlashMaterial>();
    m_flashMaterial = flash;
    flash->initializeFlashMaterials();
}

void CharacterView::OnEquipped(GameLogic::ICharacterInstance* character, GameLogic::IUserEquipment* equipment,
                               GameLogic::IUserEquipment*) {
    if (!IsMine(character) || !equipment || !equipment->GetMaster()) return;
    // The new look is read from the character's slot and not from the event, so the slot must
    // already hold the new equipment when the event arrives. The other two names stay empty to
    // leave those parts alone.
    switch (equipment->GetMaster()->GetEquipmentCategory()) {
    case GameLogic::EquipmentCategory::Body:
        refreshModel("", PathOf(character, GameLogic::EquipmentSlot::Body), "");
        break;
    case GameLogic::EquipmentCategory::Head:
        refreshModel("", "", PathOf(character, GameLogic::EquipmentSlot::Head));
        break;
    case GameLogic::EquipmentCategory::Weapon:
        refreshModel(PathOf(character, GameLogic::EquipmentSlot::Weapon), "", "");
        break;
    default: break; // rings, necklaces and the like are not seen on the model
    }
}

// The order matters. The build can replace objects, so the animator is bound again and the
// renderers are collected afterwards. The layer is set over the whole tree to include the new
// parts. The flash copies come last, as they are made from the renderers present at that moment.
void CharacterView::refreshModel(const std::string& weaponName, const std::string& armorName,
                                 const std::string& helmetName) {
    CharacterBuilder builder(transform());
    builder.setWeaponTemplateName(weaponName).setBodyTemplateName(armorName).setHelmetTemplateName(helmetName);
    builder.build();
    if (AbstractCharacterAnimator* animator = m_animator.Get()) animator->Rebind();
    collectRenderers();
    m_activeWeaponAccessory = builder.GetWeapon();
    m_activeArmorAccessoryList.clear();
    for (AppPlayerView::Accessory* armor : builder.GetArmorList()) m_activeArmorAccessoryList.emplace_back(armor);
    SceneObjectExtensions::SetLayerRecursively(gameObject(), GetLayer());
    UpdateAnimator();
    if (CharacterFlashMaterial* flash = m_flashMaterial.Get()) flash->initializeFlashMaterials();
}

// Both casts give null for a null or unsuited pointer, so without a weapon, or with another kind
// of animator, the weapon type is not changed.
void CharacterView::UpdateAnimator() {
    auto equipment = m_character ? m_character->GetEquipment(GameLogic::EquipmentSlot::Weapon) : nullptr;
    auto* weapon = dynamic_cast<const GameLogic::UserWeaponDefs::Data*>(equipment.get());
    auto* animator = dynamic_cast<TobbleCharacterAnimator*>(m_animator.Get());
    if (weapon && animator) animator->ChangeWeaponType(weapon->GetWeaponType());
}

void CharacterView::releaseAccessories() {
    ViewAccessories::GiveBack(m_activeWeaponAccessory.Get());
    m_activeWeaponAccessory.Reset();
    for (const auto& ref : m_activeArmorAccessoryList) ViewAccessories::GiveBack(ref.Get());
    m_activeArmorAccessoryList.clear();
}

// One list drives both subscribing and unsubscribing, so the two cannot drift apart. An entry
// X(Equipped) becomes a call of SubscribeEquipped in OnEnable and of UnsubscribeEquipped in
// OnDisable, both bound to OnEquipped; a new entry therefore needs a handler whose name is On plus
// the event's name.
#define PV_VIEW_EVENTS(X) \
    X(CharacterDealtDamage) \
    X(GameplayStarted) X(GameplayEnded) X(GameplayStateChanged) X(CharacterMeleeAttackStarted) \
        X(CharacterMeleeAttackEnded) X(CharacterInterrupted) X(CharacterAttackStopped) X(CharacterPreTeleport) \
            X(CharacterTeleported) X(Equipped) X(PlayerCharacterSpawned) X(CharacterSkillBuildupCompleted) \
                X(CharacterSkillExecuted) X(CharacterSkillStopped)

void CharacterView::OnEnable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_SUB(Name) bus->Subscribe##Name(GameLogic::Events::Name::Bind<&CharacterView::On##Name>(this));
    PV_VIEW_EVENTS(PV_SUB)
#undef PV_SUB
}

// The bus holds bindings to this object, so they are taken back here; a disabled view gets none of
// these events.
void CharacterView::OnDisable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_UNSUB(Name) bus->Unsubscribe##Name(GameLogic::Events::Name::Bind<&CharacterView::On##Name>(this));
    PV_VIEW_EVENTS(PV_UNSUB)
#undef PV_UNSUB
}

} // namespace PlayerView
