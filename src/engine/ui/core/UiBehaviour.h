#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace engine {

class UiSystem;

// The base of the components the UI pass keeps in its tree (rectangles, graphics, canvases,
// groups, masks, layouts). Being added or destroyed changes the tree; being enabled or
// disabled changes what is drawn. Subclasses that override these hooks call the base's.
class UiBehaviour : public Component {
public:
    enum Kind : uint16_t {
        kRect = 1,
        kGraphic = 2,
        kGroup = 4,
        kCanvas = 8,
        kMask = 16,
        kLayoutController = 32,
        kLayoutElement = 64,
        kMeshEffect = 128,
    };
    uint16_t uiKinds() const { return m_kinds; }

protected:
    explicit UiBehaviour(uint16_t kinds) : m_kinds(kinds) {}
    // The UI of this component's engine, or null once that engine is gone.
    UiSystem* ui() const;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint16_t m_kinds;
};

} // namespace engine
