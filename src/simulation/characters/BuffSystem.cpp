/*
 * Keeps each running buff in two places, one list of all buffs for the countdown and one list per
 * character for stat reads. StartBuff adds to both and EndBuff removes from both, so the two must
 * be changed together. FixedUpdate counts the timers down and passes buffs that run out to
 * EndBuff, as do the handlers for death, removal, run end and equipment change. The bus is told of
 * starts, refreshes and ends. The handlers work only between OnEnable and OnDisable.
 */
#include "simulation/characters/BuffSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/characters/Buff.h"
#include "gameplay/records/StatusAilment.h"

namespace GameLogic {

namespace {

// Only a reservation to save early reallocations; the list can grow past it.
constexpr size_t ALL_BUFFS_CAPACITY = 128;

// Types whose rate is a factor for a stat, so their sum starts from 1. For the others the bare sum
// is returned, 0 without a buff.
bool IsStatType(BuffType type) {
    switch (type) {
    case BuffType::UpLife:
    case BuffType::UpAttack:
    case BuffType::UpAttackSpeed:
    case BuffType::UpAttackRange:
    case BuffType::UpMoveSpeed: return true;
    default: return false;
    }
}

// Compares addresses, not contents, and removes the first match only. The rest keep their order,
// which the newest-first loops below rely on.
template <class List> void Erase(List& list, const Buff* buff) {
    auto it = std::find_if(list.begin(), list.end(), [buff](const auto& b) { return b.get() == buff; });
    if (it != list.end()) list.erase(it);
}

} // namespace

BuffSystem::BuffSystem() { m_allBuffs.reserve(ALL_BUFFS_CAPACITY); }
BuffSystem::~BuffSystem() = default;

// The buff must not be running already: there is no check for duplicates, and a second entry would
// count its rate twice. A null or dead character gets no buff and no event.
void BuffSystem::StartBuff(ICharacterInstance* character, std::shared_ptr<Buff> buff, float duration) {
    if (!character || !buff || character->IsDead()) return;
    buff->Character = character;
    buff->Ended = false;
    buff->EndTimer.set(duration);
    m_characterBuffLists[character].push_back(buff);
    m_allBuffs.push_back(buff);
    if (IEventBus* bus = Binder::EventBus()) bus->BuffStarted(character, buff.get());
}

// The pointer must still be alive, because Ended is read before the list is searched. A buff that
// isn't listed ends silently here, without events.
void BuffSystem::EndBuff(Buff* buff) {
    if (!buff || buff->Ended) return;
    // Held until the end of the call: the lists may hold the last reference.
    std::shared_ptr<Buff> keep;
    for (const auto& b : m_allBuffs)
        if (b.get() == buff) keep = b;
    if (!keep) return;
    ICharacterInstance* character = buff->Character;
    // Sent while the buff is still listed, so handlers that read rates still see it counted.
    // BuffEnded goes out after the removal, when they no longer do.
    if (IEventBus* bus = Binder::EventBus()) bus->BuffPreEnd(character, buff);
    // Looked up only after the event, since a handler may have changed the map.
    if (auto it = m_characterBuffLists.find(character); it != m_characterBuffLists.end()) Erase(it->second, buff);
    Erase(m_allBuffs, buff);
    buff->Ended = true;
    if (IEventBus* bus = Binder::EventBus()) bus->BuffEnded(character, buff);
}

void BuffSystem::EndBuffsForCharacter(ICharacterInstance* character) {
    auto it = m_characterBuffLists.find(character);
    if (it == m_characterBuffLists.end()) return;
    // EndBuff erases from the very list being walked, so the loop needs its own copy. The copy
    // also keeps the buffs alive if a handler ends some of them first; EndBuff then skips those by
    // their Ended flag.
    const BuffList buffs = it->second;
    for (auto b = buffs.rbegin(); b != buffs.rend(); ++b) EndBuff(b->get());
}

const BuffSystem::BuffList* BuffSystem::ListOf(const ICharacterInstance* character) const {
    auto it = m_characterBuffLists.find(character);
    return it == m_characterBuffLists.end() ? nullptr : &it->second;
}

// Rates of one type add up, they don't multiply: two UpAttack buffs of 0.3 and 0.2 give 1.5, not
// 1.56. For a type that is not a stat the same two would give 0.5.
float BuffSystem::GetRateFromActiveBuffs(const ICharacterInstance* character, BuffType type) const {
    float sum = 0;
    // Asked at every stat read, and most often while no buff runs at all: a buff not ended is
    // always in the list of all, so with that list empty no character's list adds anything.
    if (m_allBuffs.empty()) return IsStatType(type) ? 1.0f + sum : sum;
    if (const BuffList* buffs = ListOf(character))
        for (const auto& b : *buffs)
            if (b->BuffType == type && !b->Ended) sum += b->Rate;
    return IsStatType(type) ? 1.0f + sum : sum;
}

int BuffSystem::GetNumberOfBuffsWithId(const ICharacterInstance* character, const std::string& id) const {
    const BuffList* buffs = ListOf(character);
    if (!buffs) return 0;
    return static_cast<int>(
        std::count_if(buffs->begin(), buffs->end(), [&](const auto& b) { return !b->Ended && b->Id == id; }));
}

// Finds buffs of rate 0 as well, such as the Stun and Slow icons, which a rate sum can't show.
bool BuffSystem::HasBuff(const ICharacterInstance* character, BuffType type) const {
    const BuffList* buffs = ListOf(character);
    return buffs && std::any_of(buffs->begin(), buffs->end(),
                                [type](const auto& b) { return !b->Ended && b->BuffType == type; });
}

// Sets the timer and leaves the lists alone, so the buff is still counted once. An ended buff is
// not listed again this way; StartOrRefreshBuff does that.
void BuffSystem::RefreshBuff(Buff* buff, float duration) {
    if (!buff || !buff->Character || buff->Character->IsDead()) return;
    buff->EndTimer.set(duration);
    if (IEventBus* bus = Binder::EventBus()) bus->BuffRefreshed(buff->Character, buff);
}

void BuffSystem::RefreshBuff(Buff* buff, float rate, float duration) {
    if (!buff || !buff->Character || buff->Character->IsDead()) return;
    // Written before the refresh, so that BuffRefreshed handlers already read the new rate.
    buff->Rate = rate;
    RefreshBuff(buff, duration);
}

void BuffSystem::StartOrRefreshBuff(std::shared_ptr<Buff> buff, float duration) {
    if (!buff) return;
    if (buff->Ended) {
        // Read out first: inside the call the move could empty the pointer before Character is
        // read, as the order of arguments is not fixed.
        ICharacterInstance* character = buff->Character;
        StartBuff(character, std::move(buff), duration);
    } else {
        RefreshBuff(buff.get(), duration);
    }
}

void BuffSystem::FixedUpdate() {
    // Outside ACTION the timers stand still and nothing runs out.
    if (!CurrentRun::InAction()) return;
    // Timers follow the game's speed: a step of 0.02 at time scale 2 takes 0.04 off each.
    const float dt = engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    // A copy: ending a buff changes the list, and its handlers may start others.
    const BuffList buffs = m_allBuffs;
    // Newest first. Ended is tested before the tick because a handler called earlier in this loop
    // may have ended the buff. One started during the loop isn't in the copy and gets its first
    // tick in the next step.
    for (auto b = buffs.rbegin(); b != buffs.rend(); ++b)
        if (!(*b)->Ended && (*b)->EndTimer.tick(dt)) EndBuff(b->get());
}

// The index operator makes an empty list if there is none and leaves an existing one as it is.
void BuffSystem::OnCharacterSpawnStarted(ICharacterInstance* character) { m_characterBuffLists[character]; }

void BuffSystem::OnCharacterPreDestroyed(ICharacterInstance* character) {
    // Must come before the erase: without the character's entry its buffs would not be found and
    // would stay in the list of all, pointing at a character that is gone.
    EndBuffsForCharacter(character);
    m_characterBuffLists.erase(character);
}

void BuffSystem::OnCharacterKilled(ICharacterInstance* target, ICharacterInstance*) { EndBuffsForCharacter(target); }

// Touches the active character only; buffs on others go on.
void BuffSystem::EndHeroBuffs() {
    const GameState* state = Binder::GameState();
    if (state && state->Player) EndBuffsForCharacter(state->Player->ActiveCharacter());
}

void BuffSystem::OnGameplayEnded(IActiveDungeon*) { EndHeroBuffs(); }

void BuffSystem::OnPlayerRetired(IPlayer*, int, int) { EndHeroBuffs(); }

void BuffSystem::OnEquipped(ICharacterInstance* character, IUserEquipment*, IUserEquipment* replacedEquipment) {
    // Filling an empty slot replaces nothing and so keeps the buffs.
    if (replacedEquipment) EndBuffsForCharacter(character);
}

// Other ailments than Stun and Slow get no buff. The slowdown itself isn't made here:
// CharacterInstance reads it from its own ailment type.
void BuffSystem::OnStatusAilmentStarted(ICharacterInstance* character, StatusAilment* ailment) {
    if (!ailment) return;
    BuffType type = BuffType::UNSPECIFIED;
    if (ailment->StatusAilmentType == StatusAilmentType::Stun) type = BuffType::Stun;
    if (ailment->StatusAilmentType == StatusAilmentType::Slow) type = BuffType::Slow;
    if (type == BuffType::UNSPECIFIED) return;
    StartBuff(character, std::make_shared<Buff>(type, 0.0f), ailment->EndTimer.originalTimeSet());
}

// Each subscription needs its twin in OnDisable, with the same method and object, as the bus is
// handed this object's address.
void BuffSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeCharacterSpawnStarted(
        Events::CharacterSpawnStarted::Bind<&BuffSystem::OnCharacterSpawnStarted>(this));
    bus->SubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&BuffSystem::OnCharacterPreDestroyed>(this));
    bus->SubscribeCharacterKilled(Events::CharacterKilled::Bind<&BuffSystem::OnCharacterKilled>(this));
    bus->SubscribeGameplayEnded(Events::GameplayEnded::Bind<&BuffSystem::OnGameplayEnded>(this));
    bus->SubscribePlayerRetired(Events::PlayerRetired::Bind<&BuffSystem::OnPlayerRetired>(this));
    bus->SubscribeEquipped(Events::Equipped::Bind<&BuffSystem::OnEquipped>(this));
    bus->SubscribeStatusAilmentStarted(Events::StatusAilmentStarted::Bind<&BuffSystem::OnStatusAilmentStarted>(this));
}

void BuffSystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeCharacterSpawnStarted(
        Events::CharacterSpawnStarted::Bind<&BuffSystem::OnCharacterSpawnStarted>(this));
    bus->UnsubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&BuffSystem::OnCharacterPreDestroyed>(this));
    bus->UnsubscribeCharacterKilled(Events::CharacterKilled::Bind<&BuffSystem::OnCharacterKilled>(this));
    bus->UnsubscribeGameplayEnded(Events::GameplayEnded::Bind<&BuffSystem::OnGameplayEnded>(this));
    bus->UnsubscribePlayerRetired(Events::PlayerRetired::Bind<&BuffSystem::OnPlayerRetired>(this));
    bus->UnsubscribeEquipped(Events::Equipped::Bind<&BuffSystem::OnEquipped>(this));
    bus->UnsubscribeStatusAilmentStarted(Events::StatusAilmentStarted::Bind<&BuffSystem::OnStatusAilmentStarted>(this));
}

} // namespace GameLogic
