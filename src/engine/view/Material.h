#pragma once
#include <map>
#include <string>

#include "engine/Math.h"

namespace engine {

// A material as the presentation reads it: a name and colour properties by name ("_Color",
// "_BaseColor"). Copied by value where a copy is made.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    bool HasProperty(const std::string& property) const { return m_colors.count(property) > 0; }
    // Opaque white for a property never set.
    Color GetColor(const std::string& property) const {
        auto it = m_colors.find(property);
        return it == m_colors.end() ? Color::White() : it->second;
    }
    void SetColor(const std::string& property, Color color) { m_colors[property] = color; }
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }

private:
    std::string m_name;
    std::map<std::string, Color> m_colors;
};

} // namespace engine
