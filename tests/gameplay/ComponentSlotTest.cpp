/*
 * Checks that a ComponentSlot, filled with a component and read back through the interface
 * IService, reads as null once that component is destroyed, and also when it was not set yet or
 * was set to null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gameplay/ComponentSlot.h"

namespace {

class IService {
public:
    virtual ~IService() = default;
};

class Service final : public engine::Component, public IService {};

TEST(ComponentSlot, ReadsAsGoneOnceTheComponentIsDestroyedEvenWhileItsMemoryIsHeld) {
    engine::Engine engine;
    GameLogic::ComponentSlot<IService> slot;
    EXPECT_EQ(slot.Get(), nullptr);

    auto* service = engine::GameObject::Create("Service")->AddComponent<Service>();
    slot.Set(service);
    EXPECT_EQ(slot.Get(), static_cast<IService*>(service));
    EXPECT_EQ(slot.Component(), service);

    // This owner keeps the memory allocated past DestroyImmediate, so the null reads below must
    // come from the destroyed state and not from an expired pointer.
    const std::shared_ptr<engine::Object> keep = service->weak_from_this().lock();
    engine::GameObject::DestroyImmediate(service->gameObject());
    EXPECT_EQ(slot.Get(), nullptr);
    EXPECT_EQ(slot.Component(), nullptr);

    // Once the memory goes too, the slot still reads empty rather than reading freed memory.
    auto* other = engine::GameObject::Create("Other")->AddComponent<Service>();
    slot.Set(other);
    engine::GameObject::DestroyImmediate(other->gameObject());
    engine.Step(0.02f);
    EXPECT_EQ(slot.Get(), nullptr);

    slot.Set(nullptr);
    EXPECT_EQ(slot.Component(), nullptr);
}

} // namespace
