#pragma once
#include "engine/Math.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace engine {

// A copy of the graphic's mesh drawn behind it, offset and in the effect colour (whose alpha
// is multiplied by the graphic's own when the graphic-alpha flag is on).
class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return m_color; }
    void SetEffectColor(Color c) {
        m_color = c;
        Refresh();
    }
    Vector2 effectDistance() const { return m_distance; }
    void SetEffectDistance(Vector2 d) {
        m_distance = d;
        Refresh();
    }
    bool useGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool v) {
        m_useGraphicAlpha = v;
        Refresh();
    }

    void ModifyMesh(std::vector<UIVertex>& vertices) override;

protected:
    // Appends a copy of vertices [0, count) offset by the distance, then moves the copy in
    // front of the originals, so that it is drawn first.
    void ApplyShadow(std::vector<UIVertex>& vertices, size_t count, Vector2 offset) const;

private:
    Color m_color{0, 0, 0, 0.5f};
    Vector2 m_distance{1, -1};
    bool m_useGraphicAlpha = true;
};

} // namespace engine
