#pragma once
#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace App {

// Places template copies under its own object from a layout record: each a template id with
// a local position, rotation and scale. Loading a layout first destroys every child.
class ObjectLayout : public engine::Component {
public:
    struct LayoutObject {
        std::string TemplateId;
        engine::Vector3 Position;
        engine::Quaternion Rotation;
        engine::Vector3 Scale;
        BOOST_DESCRIBE_CLASS(LayoutObject, (), (TemplateId, Position, Rotation, Scale), (), ())
    };
    struct Layout {
        std::string Id;
        std::vector<LayoutObject> Objects;
        BOOST_DESCRIBE_CLASS(Layout, (), (Id, Objects), (), ())
    };

    std::string ResourcePath; // folder of the layout text assets
    std::string Id;
    engine::Transform* Tm = nullptr;

    // Destroys the current objects, then places the given layout, or (none given) the layout
    // read from the text asset ResourcePath + "/" + Id.
    void load(const Layout* layout = nullptr);
    void clear();
    const std::optional<Layout>& CurrentLayout() const { return m_layout; }

protected:
    void Awake() override;

private:
    bool deserialize(const std::string& id);
    void instantiateLayoutObjects();
    void destroyLayoutObjects();

    std::optional<Layout> m_layout;
};

} // namespace App
