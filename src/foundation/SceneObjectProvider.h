#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/IInstanceProvider.h"

namespace App {

// Instance provider of scene objects cloned from one template, loaded by resource path on
// first use; clones are named "<resource>_<n>" and wait under the pool parent.
class SceneObjectProvider : public IInstanceProvider<engine::GameObject> {
public:
    SceneObjectProvider() = default;
    SceneObjectProvider(std::string resourceName, engine::Transform* objectPoolParentTm, int layer);

    std::shared_ptr<engine::GameObject> instantiate() override;
    void onReset() override;
    void onReturn(engine::GameObject* object) override;
    void onDestroy(engine::GameObject* object) override;

    const std::string& ResourceName() const { return m_resourceName; }

private:
    struct Prototype {
        bool measured = false;
        engine::Vector3 localScale = engine::Vector3::One();
        engine::Quaternion localRotation;
    };

    std::optional<Prototype> m_prototype;
    std::string m_resourceName;
    int m_layer = -1;
    int m_runningNumber = 0;
    engine::Ref<engine::Transform> m_objectPoolParentTm;
};

} // namespace App
