/*
 * Keeps the tree of transforms and works out world placement only when it is read. A read fills
 * the world values from the parent chain, sets their bits in m_cached and flags the ancestors, so
 * that a later change knows whether it has to walk down. Setters store the local value first, then
 * call Changed, which drops what went stale and tells the watchers. The watcher counts have to
 * match along the whole parent chain, since notifying skips every subtree whose count is zero.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

// The walk starts at this transform, so it counts as its own child, which is how SetParent refuses
// the transform itself as well as its descendants.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!m_parent) return;
    // What this subtree kept was worked out under the old parent.
    ForgetPlacement();
    // Taken off while m_parent still leads to the old ancestors; SetParent adds the same count
    // along the new chain.
    AddWatchedAbove(-m_watchedInSubtree);
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return true;
    if (parent && parent->IsChildOf(this)) return false;
    if (parent && parent->gameObject()->m_engineId != gameObject()->m_engineId) {
        Log::Error("A transform cannot move under an object of another engine");
        return false;
    }
    // Read before detaching, while the old parent still takes part in the result.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(this);
        AddWatchedAbove(m_watchedInSubtree);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale is a product axis by axis, so dividing undoes it: 6 under a parent of 2
        // becomes 3. Under a parent of 0 no local value could give 6, and 6 itself is stored.
        Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        UpdatePlain();
    }
    // Even with the local values untouched, the world ones now hang on other ancestors. This also
    // covers the scale, written above without a notice.
    Changed();
    gameObject()->RefreshActiveInHierarchy();
    return true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the index counts among the other siblings: of three children,
    // SetAsLastSibling asks for 3 and gets 2, the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

// Takes the first child of each name and never goes back to try a later one of the same name. An
// empty path finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->m_children)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

void Transform::SetPositionFully(Vector3 world) {
    m_localPosition = m_parent->InverseTransformPointFully(world);
    Changed(kMovedSelf, kMovedBelow);
    // Has to follow Changed, which would clear the position bit this may set.
    KeepPositionUnderPlainRoot();
}

// Goes into the parent's space and back to take on the same rounding and losses as a real set:
// under an unrotated root at x 1 with x scale 0, asking for 5 gives 1.
Vector3 Transform::PositionSetToFully(Vector3 world) const {
    if (!m_parent) return world;
    return m_parent->TransformPoint(m_parent->InverseTransformPointFully(world));
}

void Transform::SetRotation(Quaternion world) {
    if (m_parent) {
        // The inverse of an identity rotation, (-0, -0, -0, 1), gives back a rotation with no
        // infinite, NaN or negative zero part bit for bit: each product with a zero is a zero
        // that the sums drop.
        const Quaternion& parent = m_parent->WorldRotation();
        const bool unturned = IsIdentity(parent);
        m_localRotation = (unturned && PassesUnrotated(world) ? world : parent.Inverse() * world).Normalized();
        UpdatePlain();
        Changed(kTurnedSelf, kTurnedBelow);
        // The world rotation the next read would work out is then the local one: it is kept.
        // (Watchers only take note, so the local rotation is still the one just set.)
        if (unturned && PassesUnrotated(m_localRotation)) {
            m_worldRotation = m_localRotation;
            m_cached |= kCachedRotation;
            MarkCachedAbove();
        }
    } else {
        // A root stores the rotation as given, without normalizing it.
        m_localRotation = world;
        UpdatePlain();
        Changed(kTurnedSelf, kTurnedBelow);
    }
}

void Transform::CachePosition() const {
    m_worldPosition = m_parent->TransformPoint(m_localPosition);
    m_cached |= kCachedPosition;
    MarkCachedAbove();
}

void Transform::CacheRotation() const {
    // The identity times a rotation with no infinite, NaN or negative zero part gives it back
    // bit for bit: each product with a zero is a zero the sums drop.
    const Quaternion parent = m_parent->rotation();
    m_worldRotation =
        IsIdentity(parent) && PassesUnrotated(m_localRotation) ? m_localRotation : parent * m_localRotation;
    m_cached |= kCachedRotation;
    MarkCachedAbove();
}

void Transform::CacheScale() const {
    m_worldScale = Vector3::Scale(m_parent->lossyScale(), m_localScale);
    m_cached |= kCachedScale;
    MarkCachedAbove();
}

// Stopping at the first flagged ancestor works because a set flag means all those above are set
// too. DetachFromParent keeps this true by clearing the subtree before it can join another chain.
void Transform::MarkCachedAbove() const {
    for (Transform* t = m_parent; t && !t->m_cachedBelow; t = t->m_parent) t->m_cachedBelow = true;
}

// Children get the below mask for both arguments, since a turn here leaves this position alone but
// moves everything under it. The flag is then worked out anew: after a move, a child that still
// keeps its rotation holds it set.
void Transform::ForgetPlacement(uint8_t self, uint8_t below) {
    m_cached &= static_cast<uint8_t>(~self);
    if (!m_cachedBelow) return;
    bool kept = false;
    for (Transform* child : m_children) {
        if (!child->m_cached && !child->m_cachedBelow) continue;
        child->ForgetPlacement(below, below);
        kept = kept || child->m_cached || child->m_cachedBelow;
    }
    m_cachedBelow = kept;
}

// Undoes IntoParent in reverse order: shift, turn, then scale, after the ancestors have done the
// same from the root down. An axis scaled by 0 gives 0 instead of an infinity.
Vector3 Transform::InverseTransformPointFully(Vector3 world) const {
    Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    const Vector3 offset = inParent - m_localPosition;
    if (Plain() && PassesUnrotated(offset)) return offset;
    Vector3 v = m_localRotation.Inverse() * offset;
    // A division by 1 gives back what the rotation made, so it is saved.
    auto div = [](float a, float b) { return b == 1.0f ? a : b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, m_localScale.x), div(v.y, m_localScale.y), div(v.z, m_localScale.z)};
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 e, bool worldSpace) {
    Quaternion q = Quaternion::Euler(e);
    // Multiplying on the left turns about the world axes, on the right about the transform's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation((m_localRotation * q).Normalized());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    // The limit is on the squared length, so a target within about 1e-6 units leaves the rotation
    // as it is.
    if (d.SqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::AddWatcher(ITransformWatcher* watcher) {
    if (!watcher || std::find(m_watchers.begin(), m_watchers.end(), watcher) != m_watchers.end()) return;
    m_watchers.push_back(watcher);
    // A note left from earlier would otherwise keep the first change here from being heard.
    watcher->m_told = false;
    ++m_watchedInSubtree;
    AddWatchedAbove(1);
}

void Transform::RemoveWatcher(ITransformWatcher* watcher) {
    auto it = std::find(m_watchers.begin(), m_watchers.end(), watcher);
    if (it == m_watchers.end()) return;
    m_watchers.erase(it);
    --m_watchedInSubtree;
    AddWatchedAbove(-1);
}

void Transform::AddWatchedAbove(int delta) {
    if (delta == 0) return;
    for (Transform* t = m_parent; t; t = t->m_parent) t->m_watchedInSubtree += delta;
}

// Tells this transform's watchers before those below. OnTransformChanged must not add or remove
// watchers on a transform being walked, as that would invalidate the loop.
void Transform::NotifyWatchers() {
    for (ITransformWatcher* w : m_watchers) {
        if (w->m_told) continue;
        w->m_told = w->m_holdNotes;
        w->OnTransformChanged();
    }
    for (Transform* child : m_children)
        if (child->m_watchedInSubtree) child->NotifyWatchers();
}

} // namespace engine
