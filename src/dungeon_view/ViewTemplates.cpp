/*
 * Builds the dungeon view's objects in code and registers the builders under template paths.
 * RegisterAll is the way in: it registers the fixed templates (camera, effects, shadow, skill
 * props, boxes), then reads the catalogue, keeps it in CatalogueStore and registers one factory
 * per character and accessory entry. The Make functions assemble a game object from the small
 * helpers Child, AddMesh, AddSkeleton and AddAnimator. Object names are part of the contract
 * between them: the bone names that MakeAccessory lists are the ones AddSkeleton gives its
 * objects.
 */
#include "dungeon_view/ViewTemplates.h"

#include <memory>

#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/effects/ParticleEffect.h"
#include "dungeon_view/effects/ParticleEffectType.h"
#include "dungeon_view/effects/PoolableParticleEffectSystem.h"
#include "dungeon_view/views/AbstractCharacterAnimator.h"
#include "dungeon_view/views/EnemyCharacterAnimator.h"
#include "dungeon_view/views/AbstractCharacterAudio.h"
#include "dungeon_view/views/TobbleCharacterAudio.h"
#include "dungeon_view/views/DungeonBoostView.h"
#include "ui/accessories/Accessory.h"
#include "ui/accessories/AccessoryStorage.h"
#include "dungeon_view/views/TobbleCharacterAnimator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/media/MediaAssets.h"
#include "engine/view/Camera.h"
#include "engine/view/SkinnedMeshRenderer.h"
#include "engine/view/SpriteRenderer.h"
#include "engine/GameObject.h" // WeaponTrail.h names GameObject without its header
#include "engine/view/WeaponTrail.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace PlayerView {

namespace {

// A function-local static is constructed on first use, so the catalogue exists whichever caller
// comes first. RegisterAll replaces its whole content after a successful read, which invalidates
// references into its two vectors; that is why the factories keep copies of their entries.
ViewTemplates::Catalogue& CatalogueStore() {
    static ViewTemplates::Catalogue catalogue;
    return catalogue;
}

// Fewer than three channels select the whole fallback rather than a partly filled colour, and
// values after the third are ignored. The alpha of a listed colour is 1: {0.2, 0.4, 0.6, 0.5}
// gives {0.2, 0.4, 0.6, 1}.
engine::Color ColorOf(const std::vector<float>& rgb, engine::Color fallback) {
    return rgb.size() >= 3 ? engine::Color{rgb[0], rgb[1], rgb[2], 1} : fallback;
}

// The position is set after the object has its parent, so it is an offset from that parent and not
// a place in the world.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 localPos = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(localPos);
    return go;
}

// The bounds stand on the object's origin instead of being centred on it: half {0.35, 0.7, 0.35}
// spans y from 0 to 1.4, and x and z from -0.35 to 0.35. The material is made anew for every call,
// so recolouring one object leaves the others as they are.
template <class R = engine::MeshRenderer>
R* AddMesh(engine::GameObject* go, const std::string& material, engine::Color color, engine::Vector3 half) {
    R* renderer = go->AddComponent<R>();
    auto m = std::make_shared<engine::Material>(material);
    m->SetColor("_BaseColor", color);
    renderer->SetSharedMaterials({m});
    renderer->SetLocalBounds({engine::Vector3{-half.x, 0, -half.z}, engine::Vector3{half.x, 2 * half.y, half.z}});
    return renderer;
}

// The bones every model's skeleton has, under "Root".
struct Skeleton {
    engine::GameObject *hips, *spine, *neck, *left, *right;
};
// The offsets are local and add up along the chain: the hips are at 0.45 of the height, the spine
// at 0.65 and the neck at 0.9. For a height of 1.2 that makes 0.54, 0.78 and 1.08. The two weapon
// bones hang from the spine at fixed distances that do not scale with the height.
Skeleton AddSkeleton(engine::GameObject* root, float height) {
    Skeleton s{};
    s.hips = Child(root, "hips_01", {0, height * 0.45f, 0});
    s.spine = Child(s.hips, "spine_02", {0, height * 0.2f, 0});
    s.neck = Child(s.spine, "neck_04", {0, height * 0.25f, 0});
    s.left = Child(s.spine, "L_weapon_10", {-0.35f, 0, 0.2f});
    s.right = Child(s.spine, "R_weapon_15", {0.35f, 0, 0.2f});
    return s;
}

// An empty controller name still yields an Animator component, only with nothing loaded into it.
void AddAnimator(engine::GameObject* go, const std::string& controller) {
    auto* animator = go->AddComponent<engine::Animator>();
    if (!controller.empty()) animator->LoadController(controller);
}

// Heroes and all other kinds are built differently. A hero gets hands, trails and a projectile
// point but no skeleton of its own; any other kind gets a complete body at once, with its skeleton
// under "Root".
engine::GameObject* MakeCharacter(const ViewTemplates::CharacterEntry& e, engine::Transform* parent) {
    // The object is named by what follows the first slash of the key, so "A/B" becomes "B".
    // Without a slash, find returns npos, adding 1 wraps it to 0, and the whole key is used.
    engine::GameObject* go = engine::GameObject::Create(e.Key.substr(e.Key.find('/') + 1), parent);
    const bool hero = e.Kind == "Hero";
    const engine::Color color = ColorOf(e.Color, {0.8f, 0.2f, 0.2f, 1});
    AddAnimator(go, e.Controller);
    if (hero) {
        // The skeleton and the body come with the body armour.
        for (const char* hand : {"b_hand_01", "b_hand_02", "b_hand_03"})
            AddMesh(Child(go, hand, {0.3f, 0.8f, 0.2f}), "Hand", color, {0.08f, 0.08f, 0.08f});
        for (const char* trail : {"Trail", "SpurtTrail"})
            Child(go, trail, {0, 0.6f, 0})->AddComponent<engine::WeaponTrail>();
        Child(go, "ProjectileSpawnpoint", {0, 0.9f, 0.6f});
        go->AddComponent<TobbleCharacterAnimator>();
        go->AddComponent<TobbleCharacterAudio>();
    } else {
        engine::GameObject* root = Child(go, "Root");
        AddSkeleton(root, e.Height);
        // Half the height as half extent makes the body's bounds reach from the ground exactly to
        // e.Height, the same measure that places the bones.
        AddMesh(Child(go, "Body"), "Body", color, {0.35f, e.Height * 0.5f, 0.35f});
        // Only ranged characters have this child here, while a hero always has one; code that
        // looks it up by name must expect it to be absent on melee enemies.
        if (e.Ranged) Child(go, "ProjectileSpawnpoint", {0, e.Height * 0.7f, 0.5f});
        go->AddComponent<EnemyCharacterAnimator>();
    }
    return go;
}

// The part decides which object is shown, whether there is a trail and whether bone information is
// filled in; the Accessory component added at the end gathers the results. Weapons are plain
// meshes under an object named after a bone or "w_base", while the other parts are skinned meshes
// tied to bones by name.
engine::GameObject* MakeAccessory(const ViewTemplates::AccessoryEntry& e, engine::Transform* parent) {
    // Here the last slash counts, unlike the first one in MakeCharacter: "A/B/C" becomes "C". A
    // name without a slash is used whole by the same wrap to 0.
    engine::GameObject* go = engine::GameObject::Create(e.Name.substr(e.Name.rfind('/') + 1), parent);
    engine::GameObject* shown = nullptr;
    engine::WeaponTrail* trail = nullptr;
    AppPlayerView::Accessory::BoneInfo bones;
    if (e.Part == "Weapon") {
        const engine::Color steel{0.75f, 0.78f, 0.85f, 1};
        if (e.WeaponType == 3) { // knuckles: one in each hand
            AddMesh(Child(go, "L_weapon_10"), "Knuckle", steel, {0.1f, 0.1f, 0.1f});
            // Both knuckles get a mesh, but only the right one becomes the accessory's
            // RendererObject.
            shown = Child(go, "R_weapon_15");
            AddMesh(shown, "Knuckle", steel, {0.1f, 0.1f, 0.1f});
        } else if (e.WeaponType == 2) { // a great sword is held by its base
            shown = Child(go, "w_base");
            AddMesh(shown, "Blade", steel, {0.08f, 0.7f, 0.04f});
        } else {
            shown = Child(go, "R_weapon_15");
            AddMesh(shown, "Blade", steel, {0.05f, 0.45f, 0.03f});
        }
        // The trail object starts inactive, so it has to be activated before it can show; the
        // accessory keeps the component, through which the object can be reached.
        engine::GameObject* trailObject = Child(go, "Trail");
        trail = trailObject->AddComponent<engine::WeaponTrail>();
        trailObject->SetActive(false);
    } else if (e.Part == "Body") {
        // The same height as the armour's bounds, whose half extent of 0.7 spans 1.4. Change the
        // two together, or the bones no longer fit the mesh.
        const float height = 1.4f;
        Skeleton s = AddSkeleton(go, height);
        shown = Child(go, "Mesh");
        auto* skin =
            AddMesh<engine::SkinnedMeshRenderer>(shown, "Armor", {0.45f, 0.55f, 0.8f, 1}, {0.35f, 0.7f, 0.35f});
        // The skin is bound to the skeleton made just above, and the same bones are then listed by
        // name in the same order in the bone information. Keep both lists alike when a bone is
        // added or moved.
        skin->SetRootBone(s.hips->transform());
        skin->SetBones({s.hips->transform(), s.spine->transform(), s.neck->transform()});
        bones = {"Mesh", "hips_01", {"hips_01", "spine_02", "neck_04"}};
    } else {
        // Every part other than "Weapon" and "Body" ends up here, whatever its name. No skeleton
        // is made: the neck bone is given by name only, to be found on a skeleton that something
        // else provides.
        shown = Child(go, "Mesh");
        AddMesh<engine::SkinnedMeshRenderer>(shown, "Armor", {0.6f, 0.45f, 0.3f, 1}, {0.22f, 0.18f, 0.22f});
        bones = {"Mesh", "neck_04", {"neck_04"}};
    }
    auto* accessory = go->AddComponent<AppPlayerView::Accessory>();
    accessory->TemplateName = e.Name;
    accessory->RendererObject = shown;
    accessory->Trail = trail;
    // A weapon leaves the mesh name empty, so its BoneInfoList stays empty.
    if (!bones.MeshName.empty()) accessory->BoneInfoList.push_back(bones);
    return go;
}

// Seconds of emission and of a particle's life per effect; the trails and the whirlwind loop.
struct EffectLook {
    float duration;
    float lifetime;
    bool loop;
    const char* sound;
};
// Types without a case of their own take the short default burst: 0.15 seconds of emission plus
// 0.35 of life, so its last particle is gone after about half a second. For the teleport the sum
// is 0.2 + 0.5 = 0.7 seconds.
EffectLook LookOf(ParticleEffectType type) {
    switch (type) {
    case ParticleEffectType::beam_projectile:
    case ParticleEffectType::fire_projectile:
    case ParticleEffectType::skill_slashshot_projectile:
    case ParticleEffectType::skill_whirlwind:
    case ParticleEffectType::move_particle: return {0.5f, 0.3f, true, ""};
    case ParticleEffectType::goblin_death: return {0.3f, 0.6f, false, ""};
    case ParticleEffectType::teleport: return {0.2f, 0.5f, false, "33_step"};
    case ParticleEffectType::beam_charge: return {0.8f, 0.3f, false, ""};
    default: return {0.15f, 0.35f, false, ""};
    }
}

engine::GameObject* MakeEffect(ParticleEffectType type, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(std::string(NameOf(type)), parent);
    const EffectLook look = LookOf(type);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->SetDuration(look.duration);
    ps->SetStartLifetime(look.lifetime);
    ps->SetLoop(look.loop);
    // The test reads the first character, so a look without a sound must hold an empty string and
    // not a null pointer. Such a look gets no ParticleEffect component at all.
    if (look.sound[0]) go->AddComponent<ParticleEffect>()->list.push_back({true, look.sound, 0.0f, false});
    go->AddComponent<PoolableParticleEffectSystem>();
    return go;
}

engine::GameObject* MakeRoomCamera(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("RoomCamera", parent);
    // The placement relative to the hero: up and behind, looking down at it.
    go->transform()->SetPosition({0, 11, -10});
    // From 11 up and 10 back, a pitch of 45 degrees sends the view's centre line through a point 1
    // above the origin, so the camera aims at the hero's body rather than at its feet.
    go->transform()->SetRotation(engine::Quaternion::Euler(45, 0, 0));
    go->AddComponent<engine::Camera>();
    go->AddComponent<RoomCamera>();
    return go;
}

// Holds both states of a box as sibling children and hands them to the view, the intact one as
// InactiveRoot and the broken one as ActiveRoot. The broken look has half the colour's brightness
// and bounds 0.3 high instead of 0.9. Neither child is switched off here.
engine::GameObject* MakeBox(DungeonBoostTemplateType look, engine::Color color, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Box", parent);
    engine::GameObject* intact = Child(go, "Intact");
    AddMesh(intact, "Box", color, {0.45f, 0.45f, 0.45f});
    engine::GameObject* broken = Child(go, "Broken");
    AddMesh(broken, "BoxBroken", {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1}, {0.5f, 0.15f, 0.5f});
    auto* view = go->AddComponent<DungeonBoostView>();
    view->TemplateType = look;
    view->InactiveRoot = intact;
    view->ActiveRoot = broken;
    return go;
}

void RegisterBoxes() {
    struct Look {
        const char* category;
        const char* type;
        const char* name;
        DungeonBoostTemplateType look;
        engine::Color color;
    };
    // Category, type and name are joined into the template path, for example
    // "Templates/Dungeon/DungeonBoosts/Theme001/BuffBox/Barrel". The three categories are those of
    // BOX_CATEGORIES, and each of them has the same four types; a new category needs all its rows
    // here and an entry there.
    const Look looks[] = {
        {"Theme001", "BuffBox", "Barrel", DungeonBoostTemplateType::Barrel, {0.6f, 0.4f, 0.2f, 1}},
        {"Theme001", "ExplosiveBox", "Urn", DungeonBoostTemplateType::Urn, {0.8f, 0.3f, 0.2f, 1}},
        {"Theme001", "ResourceBox", "Cache", DungeonBoostTemplateType::Cache, {0.9f, 0.75f, 0.2f, 1}},
        {"Theme001", "EmptyBox", "Barrel", DungeonBoostTemplateType::Barrel, {0.6f, 0.4f, 0.2f, 1}},
        {"Halloween", "BuffBox", "HalloweenPumpkin", DungeonBoostTemplateType::HalloweenPumpkin, {1, 0.5f, 0.1f, 1}},
        {"Halloween",
         "ExplosiveBox",
         "HalloweenPumpkin",
         DungeonBoostTemplateType::HalloweenPumpkin,
         {0.9f, 0.4f, 0.1f, 1}},
        {"Halloween",
         "ResourceBox",
         "HalloweenPumpkin",
         DungeonBoostTemplateType::HalloweenPumpkin,
         {1, 0.6f, 0.2f, 1}},
        {"Halloween", "EmptyBox", "HalloweenPumpkin", DungeonBoostTemplateType::HalloweenPumpkin, {1, 0.5f, 0.1f, 1}},
        {"Christmas", "BuffBox", "ChristmasPresent", DungeonBoostTemplateType::ChristmasPresent, {0.8f, 0.1f, 0.2f, 1}},
        {"Christmas", "ExplosiveBox", "ChristmasTree", DungeonBoostTemplateType::ChristmasTree, {0.1f, 0.6f, 0.2f, 1}},
        {"Christmas",
         "ResourceBox",
         "ChristmasPresent",
         DungeonBoostTemplateType::ChristmasPresent,
         {0.2f, 0.3f, 0.9f, 1}},
        {"Christmas",
         "EmptyBox",
         "ChristmasPresent",
         DungeonBoostTemplateType::ChristmasPresent,
         {0.8f, 0.1f, 0.2f, 1}},
    };
    // The row is captured by value because the table is gone when this function returns, while the
    // factory lives on in the registry. The copied text pointers stay valid, since they point to
    // string literals.
    for (const Look& l : looks)
        engine::Templates::Register(
            std::string("Templates/Dungeon/DungeonBoosts/") + l.category + "/" + l.type + "/" + l.name,
            [l](engine::Transform* parent) { return MakeBox(l.look, l.color, parent); });
}

} // namespace

// Returns the whole catalogue, accessories included. It is empty until RegisterAll has read it
// successfully.
const ViewTemplates::Catalogue& ViewTemplates::Characters() { return CatalogueStore(); }

// The fixed templates come before the catalogue is read, so they exist even when this returns
// false. After a first failure the stored character list is still empty, the check at the top does
// not pass, and the next call tries everything again. The camera and the first character stand for
// the whole set in that check.
bool ViewTemplates::RegisterAll() {
    // The registry may have been emptied since (tests do): the registration is checked, not
    // remembered.
    if (engine::Templates::Has("Templates/RoomCamera") && !CatalogueStore().Characters.empty() &&
        engine::Templates::Has("Templates/Character/" + CatalogueStore().Characters.front().Key))
        return true;
    engine::Templates::Register("Templates/RoomCamera", MakeRoomCamera);
    // Starts at 1, so the first name in the table gets no template. The index is cast straight to
    // the enum, which requires the names to stand in the order of the enum's values.
    for (size_t i = 1; i < PARTICLE_EFFECT_TYPE_NAMES.size(); ++i) {
        const auto type = static_cast<ParticleEffectType>(i);
        engine::Templates::Register("Templates/ParticleEffects/" + std::string(NameOf(type)),
                                    [type](engine::Transform* parent) { return MakeEffect(type, parent); });
    }
    // The sprite's bounds are a unit square centred on the origin and almost flat in z, so scaling
    // the object by a number gives a shadow of that width.
    engine::Templates::Register("Templates/Common/Shadow", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("Shadow", parent);
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetColor({0, 0, 0, 1});
        sprite->SetLocalBounds({{-0.5f, -0.5f, -0.01f}, {0.5f, 0.5f, 0.01f}});
        return go;
    });
    engine::Templates::Register("Templates/Character/Skill/Hydrant", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("Hydrant", parent);
        AddMesh(go, "Hydrant", {0.85f, 0.2f, 0.2f, 1}, {0.15f, 0.3f, 0.15f});
        // The water starts at 0.6, the top of the hydrant's bounds (twice the half extent of 0.3),
        // and has its own animator, apart from the hydrant's mesh.
        engine::GameObject* water = Child(go, "Water", {0, 0.6f, 0.3f});
        AddAnimator(water, "Animations/Character/Skill/Hydrant");
        return go;
    });
    engine::Templates::Register("Templates/Character/Skill/Skill_Whetstone_Object", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("Skill_Whetstone_Object", parent);
        AddMesh(go, "Whetstone", {0.5f, 0.5f, 0.55f, 1}, {0.1f, 0.05f, 0.2f});
        return go;
    });
    RegisterBoxes();
    auto text = engine::Resources::LoadText("Templates/ViewTemplates");
    // Missing text and text that cannot be deserialized both end as an empty optional, so one
    // check covers the two failures.
    auto catalogue = text ? App::JsonUtils::Deserialize<Catalogue>(*text) : std::nullopt;
    if (!catalogue) {
        engine::Log::Error("Cannot read the view templates' catalogue 'Templates/ViewTemplates'");
        return false;
    }
    // Stored only after a successful read, so a failed one leaves the earlier catalogue in place.
    // The factories below copy their entry and do not depend on this object afterwards.
    CatalogueStore() = *catalogue;
    for (const CharacterEntry& e : CatalogueStore().Characters)
        engine::Templates::Register("Templates/Character/" + e.Key,
                                    [e](engine::Transform* parent) { return MakeCharacter(e, parent); });
    for (const AccessoryEntry& e : CatalogueStore().Accessories)
        engine::Templates::Register(std::string(AppPlayerView::AccessoryStorage::ACCESSORY_PATH_ROOT) + e.Name,
                                    [e](engine::Transform* parent) { return MakeAccessory(e, parent); });
    return true;
}

} // namespace PlayerView
