/*
 * Reads decoration data files and registers, for each, a factory that builds the decoration's
 * object tree. RegisterAll walks every theme and category folder and passes each listed path to
 * Register, which parses the file once and keeps the result inside the factory. The path is also
 * the template's key, and its last part names the created object.
 */
#include "simulation/room/DungeonDecoTemplates.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <optional>

#include "app/config/ConfigDungeons.h"
#include "app/config/Layers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/run/DungeonDecoCategoryType.h"
#include "gamedata/run/DungeonThemeType.h"
#include "simulation/room/DungeonDeco.h"

namespace GameLogic {

namespace {

struct DecoTemplateData {
    // In whole degrees, passed unchanged to DungeonDeco, which does the checking of negative
    // values.
    int RandomRotationGranularity = 0;
    // A zero size means the decoration does not block.
    engine::Vector3 ColliderSize;
    // Relative to the decoration, since it becomes the local position of the collider's child
    // object.
    engine::Vector3 ColliderCenter;
    // A looping effect below the decoration (a flame, dust), its duration in seconds; 0 for none.
    float ParticleDuration = 0;
    // Boost.Describe sees only the members listed here, so a new field must be added to this list
    // as well.
    BOOST_DESCRIBE_CLASS(DecoTemplateData, (),
                         (RandomRotationGranularity, ColliderSize, ColliderCenter, ParticleDuration), (), ())
};

// The part after the last slash: "a/b/pillar" gives "pillar", and a path without a slash is
// returned whole.
std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool DungeonDecoTemplates::Register(const std::string& path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    // A missing file and a file that cannot be parsed both end as an empty optional, so one check
    // below covers the two.
    std::optional<DecoTemplateData> data = text ? App::JsonUtils::Deserialize<DecoTemplateData>(*text) : std::nullopt;
    if (!data) {
        engine::Log::Error("Decoration template cannot be read: " + path);
        return false;
    }
    if (data->ColliderSize.x < 0 || data->ColliderSize.y < 0 || data->ColliderSize.z < 0) {
        engine::Log::Error("Decoration template with a negative collider size left without a collider: " + path);
        // Only the collider is given up; the decoration is still registered and counts as a
        // success.
        data->ColliderSize = {};
    }
    // Path and data are captured by value, because the factory runs after this call has returned.
    engine::Templates::Register(path, [path, d = *data](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(NameOf(path));
        if (parent) go->transform()->SetParent(parent, false);
        // All three sides must be above zero: a size of (2, 0, 1) gives no collider.
        if (d.ColliderSize.x > 0 && d.ColliderSize.y > 0 && d.ColliderSize.z > 0) {
            // The collider sits on a child, so the obstacle layer and the centre offset apply to
            // it and not to the decoration's own object.
            engine::GameObject* blocker = engine::GameObject::Create("Collider");
            blocker->SetLayer(App::Layers::OBSTACLES);
            blocker->transform()->SetParent(go->transform(), false);
            blocker->transform()->SetLocalPosition(d.ColliderCenter);
            blocker->AddComponent<engine::BoxCollider>()->SetSize(d.ColliderSize);
        }
        go->AddComponent<engine::Renderer>(); // the decoration's own art
        if (d.ParticleDuration > 0) {
            engine::GameObject* effect = engine::GameObject::Create("Particles");
            effect->transform()->SetParent(go->transform(), false);
            effect->AddComponent<engine::ParticleSystem>()->SetDuration(d.ParticleDuration);
        }
        // Added last: creating the component runs refresh, which has to find the renderer and the
        // particle system already in place. The step can be set afterwards because refresh does
        // not read it.
        go->AddComponent<DungeonDeco>()->RandomRotationGranularity = d.RandomRotationGranularity;
        return go;
    });
    return true;
}

int DungeonDecoTemplates::RegisterAll() {
    int count = 0;
    for (DungeonThemeType theme : App::ConfigDungeons::DUNGEON_THEME_TYPES) {
        const char* themeName = boost::describe::enum_to_string(theme, nullptr);
        // A value without a described name gives null, which must not reach the string
        // concatenation below.
        if (!themeName) continue;
        for (DungeonDecoCategoryType category : App::ConfigDungeons::DUNGEON_DECO_CATEGORY_TYPES) {
            const char* categoryName = boost::describe::enum_to_string(category, nullptr);
            if (!categoryName) continue;
            // Folder names are the enumerator names themselves, so renaming an enumerator also
            // changes the folder searched.
            const std::string folder =
                std::string(App::ConfigDungeons::DUNGEON_DECO_RESOURCE_PATH) + "/" + themeName + "/" + categoryName;
            for (const std::string& path : engine::Resources::List(folder))
                if (Register(path)) ++count;
        }
    }
    return count;
}

} // namespace GameLogic
