/*
 * Builds one fixed scene of game objects in its own engine, so that tests can draw it and probe
 * the pixels at world positions they know beforehand. The constructor places everything through
 * Box and Character and keeps pointers to the objects a test may look up or switch off. Moving or
 * resizing an object here also moves the points at which the tests expect its colour.
 */
#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/SphereCollider.h"

namespace window_test {

// A small room as the simulation builds one: a 12 x 16 ground, two obstacles, a hero and an
// enemy, a projectile between them and an effect.
struct Room {
    // Constructed before the constructor's body runs, so the engine exists before the first object
    // is created. The pointers below own nothing.
    engine::Engine engine;
    engine::GameObject* ground = nullptr;
    engine::GameObject* wall = nullptr;
    engine::GameObject* hero = nullptr;
    engine::GameObject* enemy = nullptr;
    engine::GameObject* shot = nullptr;
    engine::GameObject* effect = nullptr;

    Room() {
        ground = engine::GameObject::Create("Ground");
        ground->AddComponent<engine::GroundCollider>()->SetSize({12, 16});
        // The centre is at y 1 and the height is 2, so the wall stands on the floor with its top
        // face at y 2.
        wall = Box("Wall", {-4, 1, 5}, {2, 2, 2});
        Box("Crate", {4, 0.5f, -5}, {1, 1, 1});
        hero = Character("Hero", "Hero", {0, 1, -2});
        enemy = Character("Enemy", "Enemy", {2, 1, 3});
        shot = engine::GameObject::Create("Shot");
        shot->transform()->SetPosition({1, 1, 0.5f});
        auto* sphere = shot->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.25f);
        // A trigger reports overlaps without pushing bodies, so the projectile does not block the
        // characters.
        sphere->SetIsTrigger(true);
        effect = engine::GameObject::Create("Effect");
        effect->transform()->SetPosition({-2, 0.1f, 0});
        effect->AddComponent<engine::ParticleSystem>()->SetDuration(1);
    }
    engine::GameObject* Box(const char* name, engine::Vector3 at, engine::Vector3 size) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    engine::GameObject* Character(const char* name, const char* tag, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<engine::CharacterController>();
        body->SetRadius(0.5f);
        body->SetHeight(2);
        return go;
    }
};

} // namespace window_test
