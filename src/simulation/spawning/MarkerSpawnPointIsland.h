#pragma once
#include "engine/Ref.h"
#include "foundation/json_and_resources/ObjectLayout.h"
#include "foundation/scene/AbstractMarker.h"

namespace GameLogic {

// The centre of one area of the level, below "LayoutRoot": boost boxes and decorations belong to
// their nearest island. It carries an object layout of its own, which the run does not load.
class MarkerSpawnPointIsland final : public App::AbstractMarker {
public:
    App::ObjectLayout* ObjectLayout() const { return m_objectLayout.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<App::ObjectLayout> m_objectLayout;
};

} // namespace GameLogic
