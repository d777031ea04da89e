#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/IInstanceProvider.h"

namespace App {

// Instance provider of scene objects cloned in turn from every template of a resource folder
// (loaded once); clones are named "<folder>_<n>" and remember their template.
class SceneObjectDirectoryProvider : public IInstanceProvider<engine::GameObject> {
public:
    // Lists the template paths directly inside a folder, in the resource loader's order.
    using TemplateLister = std::function<std::vector<std::string>(std::string_view folder)>;

    SceneObjectDirectoryProvider() = default;
    SceneObjectDirectoryProvider(std::string resourceRoot, engine::Transform* objectPoolParentTm, int layer);

    std::shared_ptr<engine::GameObject> instantiate() override;
    void onReset() override;
    void onReturn(engine::GameObject* object) override;
    void onDestroy(engine::GameObject* object) override;

    // The default lists the folder's data assets (sorted) that are registered as templates;
    // an empty function restores it.
    static void SetTemplateLister(TemplateLister lister);
    static std::vector<std::string> ListTemplates(std::string_view folder);

private:
    struct Prototype {
        std::string path;
        bool measured = false;
        engine::Vector3 localScale = engine::Vector3::One();
        engine::Quaternion localRotation;
    };

    std::optional<std::vector<Prototype>> m_prototypes;
    std::string m_resourceRoot;
    int m_layer = -1;
    int m_runningNumber = 0;
    engine::Ref<engine::Transform> m_objectPoolParentTm;
    std::unordered_map<const engine::GameObject*, size_t> m_instanceToPrototypeMap;
};

} // namespace App
