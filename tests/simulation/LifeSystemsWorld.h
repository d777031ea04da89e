/*
 * Builds a simulated run whose death, medicine and health systems are live, and turns the events
 * they raise on the bus into short text lines that a test can compare as a list. The constructor
 * creates the systems, publishes them through Binder, then subscribes one handler per event; the
 * handlers format their arguments and append to a shared log. Tests derive from it, call
 * BuildAuthoredRoom before spawning characters, step the engine and read the log with Take, which
 * also empties it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "gameplay/Binder.h"
#include "gameplay/events/EventBus.h"
#include "simulation/characters/AutoRecoveryMedicineSystem.h"
#include "simulation/characters/DeathSystem.h"
#include "simulation/characters/HealthSystem.h"
#include "simulation/characters/RecoveryMedicineSystem.h"
#include "simulation/SimulationSystemFactory.h"
#include "simulation/SimulationTestSupport.h"

namespace sim_test {

// A run with the four life systems made by the simulation's factory and registered as the
// logic context registers them, and a log of the life events in the order they were raised
// (characters named by their ids).
struct LifeSystemsWorld : SimWorld {
    LifeSystemsWorld() {
        GameLogic::SimulationSystemFactory factory;
        death = Made<GameLogic::DeathSystem>(factory.CreateDeathSystem(*app));
        medicine = Made<GameLogic::RecoveryMedicineSystem>(factory.CreateRecoveryMedicineSystem(*app));
        health = Made<GameLogic::HealthSystem>(factory.CreateHealthSystem(*app));
        // This one is taken from the service field, which already has the concrete type, so it
        // needs no cast through Made.
        autoMedicine = factory.CreateAutoRecoveryMedicineSystem(*app).service;
        GameLogic::Binder::SetDeathSystem(death);
        GameLogic::Binder::SetRecoveryMedicineSystem(medicine);
        GameLogic::Binder::SetHealthSystem(health);
        GameLogic::Binder::SetAutoRecoveryMedicineSystem(autoMedicine);

        using namespace GameLogic;
        // The handlers capture this and are keyed by the address of log, so the world has to stay
        // where it was constructed while they are subscribed.
        bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Keyed(
            &log, "damage", [this](ICharacterInstance* s, ICharacterInstance* t, engine::Vector3, double amount) {
                // The cast drops the fraction, so 41.9 is logged as 41; tests that need exact
                // values read the hit points instead.
                Note("damage " + Name(s) + ">" + Name(t) + " " + std::to_string(static_cast<int>(amount)));
            }));
        bus->SubscribeCharacterKilled(Events::CharacterKilled::Keyed(
            &log, "killed",
            [this](ICharacterInstance* t, ICharacterInstance* k) { Note("killed " + Name(t) + " by " + Name(k)); }));
        bus->SubscribeCharacterPreDestroyed(Events::CharacterPreDestroyed::Keyed(
            &log, "destroyed", [this](ICharacterInstance* c) { Note("destroyed " + Name(c)); }));
        bus->SubscribeCharacterRevived(Events::CharacterRevived::Keyed(
            &log, "revived", [this](ICharacterInstance* c) { Note("revived " + Name(c)); }));
        bus->SubscribeCharacterHpGained(
            Events::CharacterHpGained::Keyed(&log, "hp", [this](ICharacterInstance* c, double amount, bool silent) {
                // The silent flag alone picks the word: the periodic healing shows up as "regen
                // Player_0 10", a medicine as "heal Player_0 25".
                Note(std::string(silent ? "regen " : "heal ") + Name(c) + " " +
                     std::to_string(static_cast<int>(amount)));
            }));
        bus->SubscribeItemsUsed(
            Events::ItemsUsed::Keyed(&log, "items", [this](ICharacterInstance* c, int id, int amount) {
                Note("item " + std::to_string(id) + "x" + std::to_string(amount) + " " + Name(c));
            }));
        bus->SubscribeRecoveryMedicineStarted(
            Events::RecoveryMedicineStarted::Keyed(&log, "medicine", [this] { Note("medicine started"); }));
        bus->SubscribeRecoveryMedicineCooldownEnded(
            Events::RecoveryMedicineCooldownEnded::Keyed(&log, "cooldown", [this] { Note("medicine ready"); }));
    }

    // The plain authored room: a 30 x 30 ground around the origin, no obstacles.
    void BuildAuthoredRoom() {
        const auto level = engine::Resources::LoadText("RoomScenes/Layout001");
        // ASSERT_TRUE returns from this method only, so after a failed load the caller carries on
        // without a room.
        ASSERT_TRUE(level);
        BuildRoom(*level, "Layout001_1");
    }

    // Gives null when the component is not a T.
    template <class T, class I> static T* Made(const GameLogic::ComponentService<I>& made) {
        return dynamic_cast<T*>(made.component);
    }
    // A null character becomes "none", as in "killed Enemy_1 by none".
    static std::string Name(const GameLogic::ICharacterInstance* c) { return c ? c->Id() : "none"; }
    void Note(std::string line) { log.push_back(std::move(line)); }
    // The log since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    GameLogic::DeathSystem* death = nullptr;
    GameLogic::RecoveryMedicineSystem* medicine = nullptr;
    GameLogic::HealthSystem* health = nullptr;
    GameLogic::AutoRecoveryMedicineSystem* autoMedicine = nullptr;
    std::vector<std::string> log;
};

} // namespace sim_test
