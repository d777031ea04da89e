#pragma once
#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/json_and_resources/ObjectLayout.h"

namespace GameLogic {

// The layout of a room scene, on its spawn-point root: reads "RoomLayouts/" + Id and places the
// layout's objects with the object layout on the same scene object.
class RoomLayout final : public engine::Component {
public:
    static constexpr std::string_view RESOURCE_PATH = "RoomLayouts/";
    // Name of the child under which the layout's objects are placed, apart from the spawn markers.
    static constexpr std::string_view OBJECTS_ROOT = "RoomLayoutObjects";

    struct RoomLayoutData {
        App::ObjectLayout::Layout ObjectLayout;
        bool LockCameraRotation = false;
        bool RandomHeroSpawnpoint = true;
        engine::Color StageColor{0, 0, 0, 0};
        BOOST_DESCRIBE_CLASS(RoomLayoutData, (), (ObjectLayout, LockCameraRotation, RandomHeroSpawnpoint, StageColor),
                             (), ())
    };

    std::string Id;
    bool LockCameraRotation = false;
    bool RandomHeroSpawnpoint = true;
    engine::Color StageColor{0, 0, 0, 0};

    App::ObjectLayout* ObjectLayout() const { return m_objectLayout.Get(); }

    // Reads the layout of Id and places its objects (after removing the previous layout's).
    // A missing or unreadable layout is logged and leaves an empty layout with the defaults;
    // false then.
    bool load();

    // The record of a layout text; keys it does not know are logged and ignored. Nothing (and a
    // log line) for text that is not such a record.
    static std::optional<RoomLayoutData> ReadData(std::string_view text, std::string_view layoutId);

protected:
    void Awake() override;

private:
    void Apply(const RoomLayoutData& data);

    engine::Ref<App::ObjectLayout> m_objectLayout;
};

} // namespace GameLogic
