#pragma once
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

// Raises onClick when a person clicks it while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return m_onClick; }
    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> m_onClick;
};

} // namespace engine
