/*
 * Settles the four colours once in Awake, then recolours label and outline each time the toggle
 * changes. The colours must be resolved before the first Apply, which reads the resolved fields.
 */
#include "ui/widgets/ToggleHelper.h"

#include "engine/GameObject.h"
#include "ui/input/ButtonUtility.h"
#include "ui/texts/ColorDefinition.h"

namespace AppPlayerView {
namespace {

void Resolve(ToggleHelper::UseColor use, engine::Color& color) {
    // A value outside 0 to 4 yields nothing, so the colour passed in stays as it was.
    if (auto c = ColorDefinition::ByIndex(static_cast<int>(use))) color = *c;
}

} // namespace

void ToggleHelper::Awake() {
    m_toggle = gameObject()->GetComponent<engine::Toggle>();
    Resolve(m_activeTextUseColor, m_activeTextColor);
    Resolve(m_activeOutlineUseColor, m_activeOutlineColor);
    Resolve(m_inactiveTextUseColor, m_inactiveTextColor);
    Resolve(m_inactiveOutlineUseColor, m_inactiveOutlineColor);
    engine::Toggle* t = m_toggle.Get();
    if (!t) return;
    // Shows the present state at once, without waiting for the first change.
    Apply(t->isOn());
    engine::Ref<ToggleHelper> self(this);
    t->onValueChanged().AddListener(
        [self](bool on) {
            if (ToggleHelper* helper = self.Get()) helper->Apply(on);
        },
        this);
    // Hangs on the tap, apart from the value change, which only recolours.
    t->onTap().AddListener([] { ButtonUtility::PlaySe(SoundResource::SE::No_18_Switch); }, this);
}

void ToggleHelper::Apply(bool on) {
    if (engine::Text* text = m_toggleText.Get()) text->SetColor(on ? m_activeTextColor : m_inactiveTextColor);
    if (Utility::CircleOutline* outline = m_toggleTextOutline.Get())
        outline->SetColor(on ? m_activeOutlineColor : m_inactiveOutlineColor);
}

} // namespace AppPlayerView
