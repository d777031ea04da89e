#pragma once
#include "engine/ui/core/UiBehaviour.h"

namespace engine {

// Fades, disables or lets touches through everything below it. The effective alpha is the
// product of the groups up the tree, up to one that ignores its parents.
class CanvasGroup final : public UiBehaviour {
public:
    CanvasGroup() : UiBehaviour(kGroup) {}

    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    // False: the graphics below are not hit, so touches reach what lies under them.
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
