/*
 * Builds one-collider objects for the physics tests: a shared helper creates, places and layers
 * the object, then each builder adds its collider, sets its shape and returns a raw pointer to it.
 * The tests construct an Engine before calling any of these.
 */
#pragma once
// Small builders for physics test scenes.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

inline GameObject* Place(const std::string& name, Vector3 position, int layer) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    return go;
}

inline SphereCollider* MakeSphere(const std::string& name, Vector3 position, float radius, int layer = 0,
                                  bool trigger = false) {
    auto* s = Place(name, position, layer)->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    s->SetIsTrigger(trigger);
    return s;
}

inline BoxCollider* MakeBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                            float yawDegrees = 0) {
    GameObject* go = Place(name, position, layer);
    go->transform()->SetRotation(Quaternion::Euler(0, yawDegrees, 0));
    auto* b = go->AddComponent<BoxCollider>();
    // Size is the full extent, centred on the object: a box at x = 2 with size 2 has its near face
    // at 2 - 2/2 = 1.
    b->SetSize(size);
    return b;
}

inline GroundCollider* MakeGround(const std::string& name, Vector3 position, Vector2 size, int layer = 0) {
    auto* g = Place(name, position, layer)->AddComponent<GroundCollider>();
    // The two sizes run along x and z about the position, so x = 9.5 with size 5 spans 7 to 12;
    // tests pass INFINITY for unbounded ground.
    g->SetSize(size);
    return g;
}

// A body of radius 0.3 and height 2 with its foot at the object's position.
inline CharacterController* MakeBody(const std::string& name, Vector3 foot, int layer = 0) {
    auto* c = Place(name, foot, layer)->AddComponent<CharacterController>();
    c->SetRadius(0.3f);
    c->SetHeight(2.0f);
    // Half the height of 2, so the capsule's bottom lands at 1 - 2/2 = 0; changing the height
    // alone shifts it off the foot.
    c->SetCenter({0, 1, 0});
    return c;
}

} // namespace physics_test
