/*
 * Doubles the mesh it is given: 6 vertices become 12, the recoloured copy first, with positions
 * shifted and UVs kept.
 */
#include "engine/ui/graphics/Shadow.h"

#include <algorithm>

namespace engine {

void Shadow::ModifyMesh(std::vector<UIVertex>& vertices) { ApplyShadow(vertices, vertices.size(), m_distance); }

void Shadow::ApplyShadow(std::vector<UIVertex>& vertices, size_t count, Vector2 offset) const {
    count = std::min(count, vertices.size());
    const size_t start = vertices.size();
    const Color32 c = Color32::From(m_color);
    for (size_t i = 0; i < count; ++i) {
        UIVertex v = vertices[i];
        v.position.x += offset.x;
        v.position.y += offset.y;
        // An effect alpha of 128 over a vertex alpha of 128 gives 128 * 128 / 255 = 64.
        const uint8_t a = m_useGraphicAlpha ? static_cast<uint8_t>(c.a * v.color.a / 255) : c.a;
        v.color = {c.r, c.g, c.b, a};
        vertices.push_back(v);
    }
    std::rotate(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(start), vertices.end());
}

} // namespace engine
