#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace engine {

// A mesh bound to a skeleton: its root bone and its bones in the mesh's bone order. The
// handles read as gone once a bone is destroyed.
class SkinnedMeshRenderer final : public Renderer {
public:
    Transform* rootBone() const { return m_rootBone.Get(); }
    void SetRootBone(Transform* bone) { m_rootBone = bone; }
    // The bones still alive, in order (a destroyed bone reads as null in its place).
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    int boneCount() const { return static_cast<int>(m_bones.size()); }

private:
    Ref<Transform> m_rootBone;
    std::vector<Ref<Transform>> m_bones;
};

} // namespace engine
