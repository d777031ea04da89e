#pragma once
#include "engine/Ref.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click raises onTap, then flips it (within a group that does not allow
// switching off, a click on the toggle that is on keeps it on). Its graphic (the check) is
// enabled exactly when it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    UiEvent<bool>& onValueChanged() { return m_onValueChanged; }
    UiEvent<>& onTap() { return m_onTap; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();
    bool m_isOn = true;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
    UiEvent<bool> m_onValueChanged;
    UiEvent<> m_onTap;
};

} // namespace engine
