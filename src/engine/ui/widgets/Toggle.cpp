#include "engine/ui/widgets/Toggle.h"

#include <algorithm>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

Graphic* Toggle::graphic() const { return m_graphic.Get(); }
ToggleGroup* Toggle::group() const { return m_group.Get(); }

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = Ref<Graphic>(graphic);
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(this);
    m_group = Ref<ToggleGroup>(group);
    if (group) {
        group->RegisterToggle(this);
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    ToggleGroup* g = m_group.Get();
    // The group's one toggle that is on stays on, unless the group allows none.
    if (!on && g && !g->allowSwitchOff() && IsActiveAndEnabled()) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    m_isOn = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    ShowState();
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowState() {
    if (Graphic* g = m_graphic.Get()) g->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_onTap.Invoke();
    SetIsOn(!m_isOn);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const Ref<Toggle>& t : m_toggles)
        if (t.Get() == toggle) return;
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (Toggle* p = t.Get()) out.push_back(p);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : toggles()) {
        if (t == toggle || !t->m_isOn) continue;
        t->m_isOn = false;
        t->ShowState();
        if (sendCallback) t->m_onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : toggles()) {
        if (!t->m_isOn) continue;
        t->m_isOn = false;
        t->ShowState();
        if (sendCallback) t->m_onValueChanged.Invoke(false);
    }
}

} // namespace engine
