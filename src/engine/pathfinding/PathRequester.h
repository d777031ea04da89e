#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/pathfinding/GridTypes.h"
#include "engine/pathfinding/Path.h"

namespace engine {

class PathSmoother;

// Asks the active navigation graph for paths on behalf of its object. A request is answered
// from this component's update on a later frame, never inside the call: the path is computed,
// run through the PathSmoother on the same object (when there is an enabled one), and handed
// to the callback. One request is pending at a time; a new one cancels the old one. Disabling
// or destroying the requester cancels its pending request without calling back.
class PathRequester : public Component {
public:
    using Callback = std::function<void(const PathPtr&)>;

    // The node tags this requester may cross (bit t for tag t); all tags by default.
    void SetTraversableTags(uint32_t mask) { m_tags = mask; }
    uint32_t TraversableTags() const { return m_tags; }

    // Starts a path from start to end. On an inactive requester the path comes back cancelled
    // and the callback is never called.
    PathPtr StartPath(Vector3 start, Vector3 end, Callback onComplete);
    void CancelPending();
    // True when no request is pending.
    bool IsDone() const { return !m_pending; }
    const PathPtr& Pending() const { return m_pending; }

protected:
    void Update() override;
    void OnDisable() override { CancelPending(); }

private:
    // The object's smoother, looked up again only once the one found before is gone.
    PathSmoother* Smoother();
    // A path for a new request: the older of the last two made, when nobody else holds it any
    // more (its follower lets go once the next one arrives), else a new one.
    PathPtr NewPath(Vector3 start, Vector3 end);

    uint32_t m_tags = kAllTags;
    PathPtr m_pending;
    Callback m_callback;
    int64_t m_requestFrame = 0;
    Ref<PathSmoother> m_smoother;
    // The last two paths made, the older first.
    std::array<PathPtr, 2> m_recent;
};

} // namespace engine
