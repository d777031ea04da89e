/*
 * Builds an outline by repeating the mesh inside its own vertex list. ModifyMesh calls ApplyShadow
 * once per copy, and each pass recolours the newest block and appends an untouched one for the
 * next.
 */
#include "ui/widgets/CircleOutline.h"

#include <cmath>
#include <numbers>

namespace Utility {

void CircleOutline::SetColor(engine::Color color) {
    m_EffectColor = color;
    SetEnabled(false);
    SetEnabled(true);
}

void CircleOutline::SetEffectDistance(float distance) {
    m_EffectDistance = distance;
    Refresh();
}

void CircleOutline::SetEffectNumber(int copies) {
    m_nEffectNumber = copies;
    Refresh();
}

void CircleOutline::SetUseGraphicAlpha(bool use) {
    m_UseGraphicAlpha = use;
    Refresh();
}

void CircleOutline::ApplyShadow(std::vector<engine::UIVertex>& vertices, size_t start, size_t end,
                                engine::Vector2 offset) const {
    const engine::Color32 c = engine::Color32::From(m_EffectColor);
    for (size_t i = start; i < end; ++i) {
        vertices.push_back(vertices[i]);
        // Taken only after push_back, which could move the storage and leave an earlier reference
        // dangling.
        engine::UIVertex& v = vertices[i];
        v.position.x += offset.x;
        v.position.y += offset.y;
        // Colour alpha 128 with vertex alpha 128 gives 128 * 128 / 255 = 64.
        const uint8_t a = m_UseGraphicAlpha ? static_cast<uint8_t>(c.a * v.color.a / 255) : c.a;
        v.color = {c.r, c.g, c.b, a};
    }
}

void CircleOutline::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    const int copies = m_nEffectNumber;
    if (copies <= 0 || vertices.empty()) return;
    vertices.reserve(vertices.size() * (static_cast<size_t>(copies) + 1));
    size_t start = 0;
    size_t end = vertices.size();
    for (int i = 0; i < copies; ++i) {
        const double angle = i * 2 * std::numbers::pi / copies;
        const engine::Vector2 offset{static_cast<float>(m_EffectDistance * std::cos(angle)),
                                     static_cast<float>(m_EffectDistance * std::sin(angle))};
        ApplyShadow(vertices, start, end, offset);
        // With 6 vertices and 2 copies, the first pass moves 0 to 5 and appends 6 to 11; the
        // second moves 6 to 11 and appends 12 to 17. That last block is the unchanged graphic,
        // drawn on top.
        start = end;
        end = vertices.size();
    }
}

} // namespace Utility
