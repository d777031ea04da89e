/*
 * Checks object lookup by name or slash-separated path, and a template registry that finds
 * builders by path regardless of case.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

using namespace engine;

namespace {

TEST(GameObjectFind, FirstActiveByNameOrPath) {
    Engine engine;
    GameObject* hidden = GameObject::Create("Canvas");
    // Created first, so a lookup that ignored the active state would return this one.
    hidden->SetActive(false);
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* hud = GameObject::Create("HomeHud", canvas->transform());
    EXPECT_EQ(GameObject::Find("Canvas"), canvas);
    EXPECT_EQ(GameObject::Find("HomeHud"), hud);
    EXPECT_EQ(GameObject::Find("Canvas/HomeHud"), hud);
    EXPECT_EQ(GameObject::Find("Missing"), nullptr);
    hud->SetActive(false);
    EXPECT_EQ(GameObject::Find("HomeHud"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/HomeHud"), nullptr);
}

struct HomeMenu {
    static constexpr const char* TemplateName() { return "HomeMenu"; }
};

TEST(TemplatesLookup, IgnoresCaseAndNamesByClass) {
    Engine engine;
    // The registry is static and outlasts the test. Clearing it first drops earlier entries;
    // clearing it at the end drops the builder, which refers to the local counter.
    Templates::Clear();
    int built = 0;
    Templates::Register("Templates/Menu/HomeMenu", [&](Transform* parent) {
        ++built;
        return GameObject::Create("HomeMenu", parent);
    });
    EXPECT_EQ(Templates::PathOf<HomeMenu>("Templates/Menu"), "Templates/Menu/HomeMenu");
    EXPECT_TRUE(Templates::Has("templates/menu/homemenu"));
    // Resolve returns the path as it was registered, not as it was asked for.
    EXPECT_EQ(Templates::Resolve("TEMPLATES/MENU/HOMEMENU").value_or(""), "Templates/Menu/HomeMenu");
    ASSERT_NE(Templates::Instantiate("templates/menu/homemenu"), nullptr);
    EXPECT_EQ(built, 1);
    // A mere prefix of a registered path does not match.
    EXPECT_FALSE(Templates::Has("templates/menu/home"));
    Templates::Clear();
}

} // namespace
