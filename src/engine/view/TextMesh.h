#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A text drawn in the world (combat texts): the string, its colour and font size. Its
// visibility is that of the renderer on the same object.
class TextMesh final : public Component {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size < 0 ? 0 : size; }
    float characterSize() const { return m_characterSize; }
    void SetCharacterSize(float size) { m_characterSize = size; }

private:
    std::string m_text;
    Color m_color = Color::White();
    int m_fontSize = 0; // 0: the font's own size
    float m_characterSize = 1;
};

} // namespace engine
