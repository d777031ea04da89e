/*
 * Computes a fighter's stats on demand and manages its links, skills and reuse. A stat starts from
 * the prototype's parameter object, reached through GetParameter, and is multiplied by the running
 * buffs and, for speeds, by the slow ailment; without a prototype the stats fall back to 0. Since
 * nothing is cached, a maximum can drop under the current hit points when a buff ends.
 * PostDeserializeInitialization links the prototype by resource key, so the key must be set first.
 * cleanUpForReuse cuts that link again before the object returns to the pool.
 */
#include "simulation/characters/CharacterInstance.h"

#include <algorithm>
#include <limits>

#include "app/config/ConfigGameplay.h"
#include "app/config/Layers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterController.h"
#include "gamedata/Master.h"
#include "gamedata/effect/UserEffectSearchUtil.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/run/Character.h"
#include "gamedata/run/CharacterResources.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IBuffSystem.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/combat/CmdInterruptCharacter.h"
#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/characters/Player.h"
#include "simulation/RunLookup.h"
#include "simulation/skills/SkillInstance.h"

namespace GameLogic {
namespace {

using Config = App::ConfigGameplay;

// Null when the master data, the table or the row is missing; the callers below take that as a
// skill without special properties.
std::shared_ptr<ActiveSkillDefs::Data> ActiveSkillRow(SkillType type) {
    GameLogic::Master* master = Binder::Master();
    auto* table = master ? master->GetTable<ActiveSkill>() : nullptr;
    return table ? table->GetData(type) : nullptr;
}

bool SuperFrenzyActive() {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    return dungeon && dungeon->SuperFrenzy().Active;
}

} // namespace

CharacterInstance::CharacterInstance() : m_runAccelerationTimer(Config::CHARACTER_FULLSPEED_ACCELERATION_TIMER) {
    ++s_playerFlagChanges;
}

CharacterInstance::~CharacterInstance() { ++s_playerFlagChanges; }

std::string CharacterInstance::Name() const {
    IParameter* parameter = GetParameter();
    return parameter ? parameter->GetName() : std::string();
}

void CharacterInstance::SetPhysicsBody(GameLogic::PhysicsBody* body) {
    m_physicsBody = engine::Ref<GameLogic::PhysicsBody>(body);
}

engine::Component* CharacterInstance::GetPhysicsBody() const { return PhysicsBody(); }

IParameter* CharacterInstance::GetParameter() const { return m_character ? m_character->Parameter.get() : nullptr; }

bool CharacterInstance::IsPrimaryPlayerCharacter() const {
    if (!m_isPlayerCharacter) return false;
    // Being on the player's side is not enough: a player character that its owner isn't currently
    // using fails here, and so gets neither the frenzy's protection nor its cooldown change.
    const GameLogic::Player* owner = OwningPlayer();
    return owner && owner->CharacterInstance() == this;
}

// Null, or a character of another class, clears the target. The handle and the raw pointer are
// written together because TargetCharacter tests the one and returns the other. The target must be
// owned by a shared_ptr, or its handle is empty and reads as no target.
void CharacterInstance::SetTargetCharacter(ICharacterInstance* target) {
    auto* typed = dynamic_cast<CharacterInstance*>(target);
    m_targetCharacter = typed ? typed->weak_from_this() : std::weak_ptr<CharacterInstance>();
    m_targetCharacterObject = typed;
}

IPlayer* CharacterInstance::GetOwningPlayer() const { return OwningPlayer(); }

void CharacterInstance::SetOwningPlayer(const std::shared_ptr<IPlayer>& player) {
    // The cast yields the concrete player type, which picks the other overload instead of calling
    // this one again. A player of another class becomes null and clears the owner.
    SetOwningPlayer(std::dynamic_pointer_cast<GameLogic::Player>(player));
}

// Ask only for types that IsStatType in BuffSystem.cpp accepts. For others the sum starts at 0
// instead of 1 and would wipe out the stat it multiplies.
float CharacterInstance::BuffRate(BuffType type) const {
    IBuffSystem* buffs = Binder::BuffSystem();
    return buffs ? buffs->GetRateFromActiveBuffs(this, type) : 1.0f;
}

// A base of 1000 with an UpLife buff of 0.3 gives 1300. When that buff ends the maximum is 1000
// again, but nothing here lowers the current hit points.
double CharacterInstance::CurrentHpMax() const {
    IParameter* parameter = GetParameter();
    return parameter ? parameter->GetMaxLife() * BuffRate(BuffType::UpLife) : 0.0;
}

float CharacterInstance::CurrentHpNormalized() const {
    const double max = CurrentHpMax();
    // Written as a negation so that NaN is caught along with 0, before the division.
    if (!(max > 0)) return 0.0f;
    // The clamp matters after a life buff has ended: 1300 of 1000 shows as 1.0, not 1.3.
    return static_cast<float>(std::clamp(m_currentHp / max, 0.0, 1.0));
}

double CharacterInstance::GetAttack() const {
    IParameter* parameter = GetParameter();
    if (!parameter) return 0.0;
    const double a = parameter->GetAttack();
    const double e = UserEffectSearchUtil::GetSelfSkillEffectRateAll(EffectDefs::EffectType::ATTACK_UP, *this);
    // The passive effects raise the base first and the buffs multiply the result: attack 100,
    // effects 0.2 and a buff rate of 1.3 give 120 * 1.3 = 156.
    return (a + a * e) * BuffRate(BuffType::UpAttack);
}

float CharacterInstance::GetAttacksPerSecond() const {
    IParameter* parameter = GetParameter();
    if (!parameter) return 0.0f;
    float rate = parameter->GetAttackSpeed() * BuffRate(BuffType::UpAttackSpeed);
    // Applied before the cap, so a raw rate far enough above the cap can still come out at the cap
    // while slowed.
    if (Slowed()) rate *= Config::SLOW_DOWN_RATE;
    return std::clamp(rate, 0.0f, Config::ATTACKS_PER_SECOND_CAP);
}

float CharacterInstance::GetAttackDuration() const { return 1.0f / GetAttacksPerSecond(); }

float CharacterInstance::GetMoveSpeed() const {
    IParameter* parameter = GetParameter();
    if (!parameter) return 0.0f;
    float speed = parameter->GetMoveSpeed();
    // Taken from the ailment, not from the Slow buff, whose rate is 0. Unlike the attack rate,
    // move speed has no cap here.
    if (Slowed()) speed *= Config::SLOW_DOWN_RATE;
    return speed * BuffRate(BuffType::UpMoveSpeed);
}

float CharacterInstance::GetAttackRange() const {
    IParameter* parameter = GetParameter();
    return parameter ? parameter->GetAttackRange() * BuffRate(BuffType::UpAttackRange) : 0.0f;
}

double CharacterInstance::GetCleaveDamagePercent() const {
    IParameter* parameter = GetParameter();
    return parameter ? parameter->GetCleaveDamagePercent() : 0.0;
}

float CharacterInstance::GetStatusAilmentRate() const { return Slowed() ? Config::SLOW_DOWN_RATE : 1.0f; }

float CharacterInstance::GetSkillCooldown(SkillType type) const {
    SkillInstance* instance = GetSkillInstance(type);
    float cooldown = instance ? instance->GetCooldownTime() : Config::HERO_SKILL_COOLDOWN_MAX;
    // Monsters and inactive player characters leave here, with neither the frenzy change nor the
    // lower limit.
    if (!IsPrimaryPlayerCharacter()) return cooldown;
    // The modifier is a signed share of the cooldown: -0.5 would turn 10 seconds into 5. The lower
    // limit comes afterwards, so the frenzy can't push the result below it.
    if (SuperFrenzyActive()) cooldown += cooldown * Config::SUPER_FRENZY_SKILL_COOLDOWN_MODIFIER;
    return std::max(cooldown, Config::HERO_SKILL_COOLDOWN_MIN);
}

// Does not touch hit points, combat counters, the routine handles or the ailment; a caller that
// needs those fresh must set them itself.
void CharacterInstance::resetDynamicRuntimeData() {
    CmdSetCharacterTarget::ExecuteStatic(this, nullptr, engine::Vector3::Zero());
    m_externallyControlled = false;
    m_velocity = engine::Vector3::Zero();
    m_facing = engine::Vector3::Forward();
    m_manualTargetPos = engine::Vector3::Zero();
    m_runAccelerationTimer.reset();
    m_isDead = false;
    if (GameLogic::PhysicsBody* body = PhysicsBody())
        if (engine::CharacterController* capsule = body->CharacterController()) capsule->SetEnabled(true);
}

// Relies on the map holding only skills in progress: an entry left behind would keep the answer
// true. One matching skill is enough.
bool CharacterInstance::IsExecutingSkillWithExternalControl() const {
    for (const auto& [type, routine] : m_skillRoutines) {
        (void)routine;
        auto row = ActiveSkillRow(type);
        if (row && row->ExternalControl()) return true;
    }
    return false;
}

bool CharacterInstance::IsExecutingSkillWithInvulnerability() const {
    // The primary hero gets no invulnerability from skills; for that character only the frenzy
    // check in IsInvulnerable counts.
    if (IsPrimaryPlayerCharacter()) return false;
    for (const auto& [type, routine] : m_skillRoutines) {
        (void)routine;
        auto row = ActiveSkillRow(type);
        if (row && row->Invulnerability) return true;
    }
    return false;
}

bool CharacterInstance::IsInvulnerable() const {
    if (IsPrimaryPlayerCharacter() && SuperFrenzyActive()) return true;
    return IsExecutingSkillWithInvulnerability();
}

void CharacterInstance::ResetAttackTimer() {
    const float rate = GetAttacksPerSecond();
    // Two attacks per second give a wait of 0.5 seconds. A rate of 0, as without a prototype,
    // would divide by zero, so the wait becomes the largest float instead.
    m_attackCooldownTimer = rate == 0.0f ? std::numeric_limits<float>::max() : 1.0f / rate;
}

// A point exactly at the threshold counts as far enough. Without a body the answer is false, which
// also makes CanTeleport refuse.
bool CharacterInstance::IsAtTeleportDistance(engine::Vector3 point) const {
    GameLogic::PhysicsBody* body = PhysicsBody();
    if (!body || !body->Transform()) return false;
    return engine::Vector3::Distance(body->Transform()->position(), point) >= Config::TELEPORT_DISTANCE_THRESHOLD;
}

bool CharacterInstance::CanTeleport(engine::Vector3 point) const {
    return !m_externallyControlled && !IsAttacking() && IsAtTeleportDistance(point);
}

engine::Vector3 CharacterInstance::GetGroundLevelWorldPos() const {
    GameLogic::PhysicsBody* body = PhysicsBody();
    if (!body || !body->Transform()) return {};
    return body->Transform()->position() + engine::Vector3::Up() * 0.25f;
}

engine::Vector3 CharacterInstance::GetForward() const {
    GameLogic::PhysicsBody* body = PhysicsBody();
    return body && body->Transform() ? body->Transform()->forward() : engine::Vector3::Forward();
}

engine::Routine CharacterInstance::spinAroundRoutine(int totalSpinCount, float totalDuration, Easing::Function easing) {
    GameLogic::PhysicsBody* body = PhysicsBody();
    if (!body) return engine::Routine();
    return body->spinAroundRoutine(totalSpinCount, totalDuration, easing);
}

void CharacterInstance::SetSkillInstance(std::shared_ptr<SkillInstance> instance) {
    if (!instance) return;
    // The character must already be held by a shared_ptr; otherwise shared_from_this throws. So
    // this can't be called from the constructor.
    instance->SetCharacterInstance(shared_from_this());
    // Read before the instance is moved into the list, after which the local pointer is empty.
    const SkillType type = instance->GetSkillType();
    auto same = std::find_if(m_skillInstances.begin(), m_skillInstances.end(),
                             [&](const auto& held) { return held && held->GetSkillType() == type; });
    // Keeps one instance per skill type, so that look-ups by type have a single answer. The new
    // one goes to the end, not into the old one's place.
    if (same != m_skillInstances.end()) m_skillInstances.erase(same);
    m_skillInstances.push_back(std::move(instance));
}

// The list keeps the instance alive, not the returned pointer: don't hold it across
// SetSkillInstance or ResetSkillInstanceAll. FindSkillInstance returns a reference that lasts.
SkillInstance* CharacterInstance::GetSkillInstance(SkillType type) const { return FindSkillInstance(type).get(); }

std::shared_ptr<SkillInstance> CharacterInstance::FindSkillInstance(SkillType type) const {
    for (const auto& held : m_skillInstances)
        if (held && held->GetSkillType() == type) return held;
    return nullptr;
}

// Not added to this character; that takes a call to SetSkillInstance.
std::shared_ptr<SkillInstance> CharacterInstance::CreateSkillInstance(int32_t activeSkillId) const {
    return std::make_shared<SkillInstance>(activeSkillId);
}

int CharacterInstance::GetSkillLevel(SkillType type) const {
    const SkillInstance* instance = GetSkillInstance(type);
    return instance ? instance->GetLevel() : 1;
}

void CharacterInstance::SetEquipment(EquipmentSlot slot, std::shared_ptr<IUserEquipment> equipment) {
    IParameter* parameter = GetParameter();
    if (!parameter) return;
    parameter->SetEquipment(slot, std::move(equipment));
    // Read after the change, so it includes the new piece. With 900 hit points, a new maximum of
    // 800 lowers them to 800, while one of 1200 leaves them at 900.
    const double max = CurrentHpMax();
    if (m_currentHp > max) m_currentHp = max;
}

std::shared_ptr<IUserEquipment> CharacterInstance::GetEquipment(EquipmentSlot slot) const {
    IParameter* parameter = GetParameter();
    return parameter ? parameter->GetEquipment(slot) : nullptr;
}

EquipmentSlot CharacterInstance::WhereEquippingFinger(const IUserEquipment& equipment) const {
    IParameter* parameter = GetParameter();
    return parameter ? parameter->WhereEquippingFinger(equipment) : EquipmentSlot{};
}

void CharacterInstance::LevelUp(int levelsToAdd) {
    if (!m_character) return;
    // The level goes up first, so the maximum read for the heal is already that of the new level.
    m_character->SetLevel(m_character->GetLevel() + levelsToAdd);
    CmdGainHp::ExecuteStatic(this, CurrentHpMax(), true);
}

// SetIsPlayerCharacter does not move the body to another layer, so call this again after the flag
// changes.
void CharacterInstance::AssignToDefaultLayer() {
    GameLogic::PhysicsBody* body = PhysicsBody();
    if (!body) return;
    body->gameObject()->SetLayer(m_isPlayerCharacter ? App::Layers::IGNORE_CHARACTERS : App::Layers::CHARACTERS);
}

void CharacterInstance::PostDeserializeInitialization() {
    GameLogic::CharacterResources* resources = Binder::CharacterResources();
    m_character = resources ? resources->getResource(m_resourceKey) : nullptr;
    // The character stays usable without a prototype, but its parameter is null and stats such as
    // maximum hit points and attack read 0.
    if (!m_character)
        engine::Log::Error("CharacterInstance: no character prototype for the resource key \"" + m_resourceKey + "\"");
}

void CharacterInstance::CopyFrom(const ICharacterInstance& other) {
    m_id = other.Id();
    m_resourceKey = other.ResourceKey();
    if (const auto* typed = dynamic_cast<const CharacterInstance*>(&other))
        m_skillInstances = typed->m_skillInstances;
    else
        m_skillInstances.clear();
    m_isBoss = other.IsBoss();
    m_isRareEnemy = other.IsRareEnemy();
    // Last, because it looks the prototype up by the key copied above. Hit points, side and target
    // are not taken over.
    PostDeserializeInitialization();
}

void CharacterInstance::cleanUpForReuse() {
    // First, while the routine handles, target and owner are still in place for the interruption
    // to work with.
    CmdInterruptCharacter::ExecuteStatic(this, true);
    m_id = std::string(ID_CLEANED_UP);
    resetDynamicRuntimeData();
    m_resourceKey.clear();
    m_character.reset();
    m_owningPlayer.reset();
    m_owningPlayerObject = nullptr;
    m_targetCharacter.reset();
    m_targetCharacterObject = nullptr;
    m_isPlayerCharacter = false;
    // The flag was written directly, past its setter, so the change has to be counted here;
    // otherwise lists of player characters would still pass as current.
    ++s_playerFlagChanges;
    m_isPersistent = false;
    m_isBoss = false;
    m_isRareEnemy = false;
    m_externallyControlled = false;
    m_spinningAround = false;
    m_isDead = false;
    m_currentHp = 0;
    m_velocity = engine::Vector3::Zero();
    // Replaces the forward facing that resetDynamicRuntimeData has just set; a pooled character
    // has none.
    m_facing = engine::Vector3::Zero();
    m_manualTargetPos = engine::Vector3::Zero();
    m_positionAtTimeOfDeath = engine::Vector3::Zero();
    m_attackSourceCounter = 0;
    m_attackTargetCounter = 0;
    // IsAttacking, IsTeleporting and IsExecutingSkill answer from these three, so a leftover would
    // make the next user of the object look busy.
    m_attackRoutine.Clear();
    m_teleportRoutine.Clear();
    m_skillRoutines.clear();
    m_attackCooldownTimer = 0;
}

} // namespace GameLogic
