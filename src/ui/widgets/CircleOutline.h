#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Utility {

// An outline for texts and images: m_nEffectNumber copies of the graphic's mesh in the effect
// colour, set around it on a circle of m_EffectDistance (the first to the right, then
// counter-clockwise), drawn behind the graphic itself. The mesh grows to (copies + 1) times its
// size, so it is meant for short labels.
class CircleOutline : public engine::BaseMeshEffect {
public:
    engine::Color m_EffectColor{1, 1, 1, 1};
    float m_EffectDistance = 2.0f;
    int m_nEffectNumber = 16;
    // Multiplies the outline's alpha by each vertex's own.
    bool m_UseGraphicAlpha = false;

    // Switches the effect off and on again, so that the graphic is rebuilt in the new colour.
    void SetColor(engine::Color color);
    // Settings changed after the graphic was built take effect with a rebuild.
    void SetEffectDistance(float distance);
    void SetEffectNumber(int copies);
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;

private:
    // Moves the vertices of [start, end) by the offset in the effect colour, each leaving an
    // unchanged copy at the end of the list.
    void ApplyShadow(std::vector<engine::UIVertex>& vertices, size_t start, size_t end, engine::Vector2 offset) const;
};

} // namespace Utility
