#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/pools/IInstanceProvider.h"

namespace App {

// Instance provider of scene objects cloned from one template, loaded by resource path on
// first use; clones are named "<resource>_<n>" and wait under the pool parent.
class SceneObjectProvider : public IInstanceProvider<engine::GameObject> {
public:
    // The placement a template's clones are given back when they return to the pool.
    struct Prototype {
        bool measured = false;
        engine::Vector3 localScale = engine::Vector3::One();
        engine::Quaternion localRotation;
        // Takes the placement from the template's first clone (a factory's fresh output).
        void Measure(const engine::GameObject* clone);
    };

    SceneObjectProvider() = default;
    SceneObjectProvider(std::string resourceName, engine::Transform* objectPoolParentTm, int layer);

    std::shared_ptr<engine::GameObject> instantiate() override;
    void onReset() override;
    void onReturn(engine::GameObject* object) override;
    void onDestroy(engine::GameObject* object) override;

    const std::string& ResourceName() const { return m_resourceName; }

    // The steps both scene-object providers share: a new clone (or an empty object) goes
    // under the pool parent, gets the layer unless it is -1 and the name "<stem>_<n>"; a
    // returned object goes back under the pool parent at local zero with its template's
    // scale and rotation (one and identity without one), untagged and inactive.
    static std::shared_ptr<engine::GameObject> Place(engine::GameObject* clone, engine::Transform* poolParent,
                                                     int layer, const std::string& stem, int& runningNumber);
    static void Restore(engine::GameObject* object, engine::Transform* poolParent, const Prototype* prototype);

private:
    std::optional<Prototype> m_prototype;
    std::string m_resourceName;
    int m_layer = -1;
    int m_runningNumber = 0;
    engine::Ref<engine::Transform> m_objectPoolParentTm;
};

} // namespace App
