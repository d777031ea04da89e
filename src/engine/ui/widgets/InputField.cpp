/*
 * Typing, Backspace, a new limit and the setters all end in Set, which cuts the text, ignores a
 * result equal to the current text, refreshes the graphics and then notifies. Focus gates the
 * keyboard input, and OnDeselect closes the edit.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/TextMeasurer.h"

namespace engine {
namespace {

// The text cut to `limit` code points (0: no limit).
std::string_view Limited(std::string_view text, int limit) {
    if (limit <= 0) return text;
    // Steps by whole code points so the cut can't split one: with a limit of 2 and code points of
    // 2, 1 and 1 bytes, 3 bytes are kept.
    size_t i = 0;
    for (int n = 0; n < limit && i < text.size(); ++n) {
        char32_t cp;
        i = TextMeasurer::Next(text, i, cp);
    }
    return text.substr(0, i);
}

} // namespace

Text* InputField::textComponent() const { return m_textComponent.Get(); }
Graphic* InputField::placeholder() const { return m_placeholder.Get(); }

void InputField::SetTextComponent(Text* text) {
    m_textComponent = Ref<Text>(text);
    Show();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    m_placeholder = Ref<Graphic>(graphic);
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    Set(m_text, true);
}

void InputField::Set(std::string_view text, bool notify) {
    const std::string_view limited = Limited(text, m_characterLimit);
    // Compared after the cut, so typing "d" onto "abc" with a limit of 3 raises no event.
    if (limited == m_text) return;
    m_text.assign(limited);
    Show();
    if (notify) m_onValueChanged.Invoke(m_text);
}

void InputField::Show() {
    if (Text* t = m_textComponent.Get()) t->SetText(m_text);
    if (Graphic* p = m_placeholder.Get()) p->SetEnabled(m_text.empty());
}

void InputField::OnSelect() {
    if (IsActiveAndEnabled() && IsInteractable()) m_focused = true;
}

void InputField::OnDeselect() {
    if (!m_focused) return;
    // Cleared before the event, so a callback that deselects again returns early.
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnTextInput(std::string_view text) {
    if (!m_focused) return;
    // Built as a copy and set once, so a chunk of several characters raises one event.
    std::string next = m_text;
    for (char c : text)
        if (c != '\n' && c != '\r') next += c;
    Set(next, true);
}

void InputField::OnKeyDown(KeyCode key) {
    if (!m_focused) return;
    if (key == KeyCode::Backspace && !m_text.empty()) {
        // Next only steps forward, so the walk starts at the beginning and leaves last at the
        // start of the final code point.
        size_t last = 0;
        for (size_t i = 0; i < m_text.size();) {
            last = i;
            char32_t cp;
            i = TextMeasurer::Next(m_text, i, cp);
        }
        Set(std::string_view(m_text).substr(0, last), true);
    } else if (key == KeyCode::Return) {
        // If the event system has this object selected, the selection is dropped there; otherwise
        // the edit is ended directly.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
        else
            OnDeselect();
    }
}

} // namespace engine
