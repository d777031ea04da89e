#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/pools/IInstanceProvider.h"
#include "foundation/scene/SceneObjectProvider.h"

namespace App {

// Instance provider of scene objects cloned in turn from every template directly inside a
// resource folder (listed once, in path order); clones are named "<folder>_<n>" and remember
// their template.
class SceneObjectDirectoryProvider : public IInstanceProvider<engine::GameObject> {
public:
    SceneObjectDirectoryProvider() = default;
    SceneObjectDirectoryProvider(std::string resourceRoot, engine::Transform* objectPoolParentTm, int layer);

    std::shared_ptr<engine::GameObject> instantiate() override;
    void onReset() override;
    void onReturn(engine::GameObject* object) override;
    void onDestroy(engine::GameObject* object) override;

private:
    struct Template {
        std::string path;
        SceneObjectProvider::Prototype prototype;
    };

    std::optional<std::vector<Template>> m_prototypes;
    std::string m_resourceRoot;
    int m_layer = -1;
    int m_runningNumber = 0;
    engine::Ref<engine::Transform> m_objectPoolParentTm;
    std::unordered_map<const engine::GameObject*, size_t> m_instanceToPrototypeMap;
};

} // namespace App
