#pragma once
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class Text;
class Graphic;

// An editable text. A press selects it and starts editing; typed text (the window's text
// events, or a script's) is appended up to the character limit (code points, 0 for none);
// Backspace removes the last code point; Return, or a press elsewhere, ends the edit. Setting
// `text` from code applies the limit and raises onValueChanged.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler, public ITextInputHandler {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    Text* textComponent() const;
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* graphic);
    bool isFocused() const { return m_focused; }

    UiEvent<const std::string&>& onValueChanged() { return m_onValueChanged; }
    UiEvent<const std::string&>& onEndEdit() { return m_onEndEdit; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view text) override;
    void OnKeyDown(KeyCode key) override;

private:
    void Set(std::string_view text, bool notify);
    void Show();
    std::string m_text;
    int m_characterLimit = 0;
    bool m_focused = false;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    UiEvent<const std::string&> m_onValueChanged;
    UiEvent<const std::string&> m_onEndEdit;
};

} // namespace engine
