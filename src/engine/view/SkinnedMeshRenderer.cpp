#include "engine/view/SkinnedMeshRenderer.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(m_bones.size());
    for (const auto& b : m_bones) out.push_back(b.Get());
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    m_bones.clear();
    m_bones.reserve(bones.size());
    for (Transform* b : bones) m_bones.emplace_back(b);
}

} // namespace engine
