#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ITransformWatcher.h"
#include "engine/Math.h"

namespace engine {

// Placement of a scene object in its parent's space, and the ordered children. Every scene
// object has exactly one, as its first component.
class Transform final : public Component {
public:
    Transform() = default;

    Transform* parent() const { return m_parent; }
    // Moves this object under a new parent (null: the scene root). With worldPositionStays the
    // world placement is kept, else the local values are kept. Parenting under a descendant
    // (or itself) is refused.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name path ("Body/Head"); null when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) {
        m_localPosition = p;
        Changed(kMovedSelf, kMovedBelow);
        if (m_parent) KeepPositionUnderPlainRoot();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) {
        m_localRotation = q;
        UpdatePlain();
        Changed(kTurnedSelf, kTurnedBelow);
    }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) {
        m_localScale = s;
        UpdatePlain();
        Changed(kScaledSelf, kScaledBelow);
    }
    Vector3 localEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const {
        if (!m_parent) return m_localPosition;
        if (!(m_cached & kCachedPosition)) CachePosition();
        return m_worldPosition;
    }
    // Inline for the common cases, a root's move and a move under a plain root (a room): a caller
    // that asks where a set would leave the object and then sets it works out the offset once.
    void SetPosition(Vector3 world) {
        const Transform* parent = m_parent;
        if (!parent) {
            m_localPosition = world;
            Changed(kMovedSelf, kMovedBelow);
            return;
        }
        // Under a plain root the offset is the local position and gives back the world position
        // KeepPositionUnderPlainRoot keeps, with one test of the offset for both ways.
        if (!parent->m_parent && parent->Plain()) {
            const Vector3 offset = world - parent->m_localPosition;
            if (PassesUnrotated(offset)) {
                m_localPosition = offset;
                Changed(kMovedSelf, kMovedBelow);
                m_worldPosition = parent->m_localPosition + offset;
                m_cached |= kCachedPosition;
                parent->m_cachedBelow = true;
                return;
            }
        }
        SetPositionFully(world);
    }
    // The world position SetPosition(world) would leave, as the next read gives it back.
    Vector3 PositionSetTo(Vector3 world) const {
        if (const Transform* parent = m_parent; parent && !parent->m_parent && parent->Plain()) {
            const Vector3 offset = world - parent->m_localPosition;
            if (PassesUnrotated(offset)) return parent->m_localPosition + offset;
        }
        return PositionSetToFully(world);
    }
    Quaternion rotation() const { return WorldRotation(); }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        if (!m_parent) return m_localScale;
        if (!(m_cached & kCachedScale)) CacheScale();
        return m_worldScale;
    }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    // Inlined at every call, so that the point stays in registers: out of line, GCC hands a
    // returned vector back through the stack in pieces the processor cannot forward, and waits.
    Vector3 TransformPoint(Vector3 local) const {
        for (const Transform* t = this; t; t = t->m_parent) local = t->IntoParent(local);
        return local;
    }
    // A point brought under a root that neither turns nor scales (a room) is the common case.
    Vector3 InverseTransformPoint(Vector3 world) const {
        if (!m_parent && Plain()) {
            const Vector3 offset = world - m_localPosition;
            if (PassesUnrotated(offset)) return offset;
        }
        return InverseTransformPointFully(world);
    }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());
    void LookAt(const Transform& target, Vector3 up = Vector3::Up()) { LookAt(target.position(), up); }

    // Watchers hear of every change to this transform's world placement, or of the first since
    // they caught up when they hold their notes (see ITransformWatcher).
    // A watcher removes itself before it goes away.
    void AddWatcher(ITransformWatcher* watcher);
    void RemoveWatcher(ITransformWatcher* watcher);

private:
    friend class GameObject;
    void DetachFromParent();
    // SetPosition under a parent, and PositionSetTo, but the way under a plain root.
    void SetPositionFully(Vector3 world);
    Vector3 PositionSetToFully(Vector3 world) const;
    // self: the kept world values of this transform the change reaches; below: those of its
    // descendants (a move leaves every rotation and scale alone, a turn every scale, and a
    // change here never reaches this transform's own world position but through a parent).
    void Changed(uint8_t self = kCachedAll, uint8_t below = kCachedAll) {
        if (m_cachedBelow)
            ForgetPlacement(self, below);
        else
            m_cached &= static_cast<uint8_t>(~self);
        if (m_watchedInSubtree && !OnlyWatcherTold()) NotifyWatchers();
    }
    // The subtree's one watcher is this transform's own and has heard since it last caught up:
    // the common case of a moving character, whose collider holds its notes, settled inline.
    bool OnlyWatcherTold() const {
        return m_watchedInSubtree == 1 && m_watchers.size() == 1 && m_watchers.front()->m_told;
    }
    void NotifyWatchers();
    // Under a root that neither turns nor scales (a room), the world position the next read
    // would work out is the root's position plus the local one, as long as that passes
    // unrotated: it is kept at once, since a moved object is soon asked where it is.
    void KeepPositionUnderPlainRoot() {
        const Transform& parent = *m_parent;
        if (parent.m_parent || !parent.Plain() || !PassesUnrotated(m_localPosition)) return;
        m_worldPosition = parent.m_localPosition + m_localPosition;
        m_cached |= kCachedPosition;
        parent.m_cachedBelow = true;
    }
    Vector3 InverseTransformPointFully(Vector3 world) const;
    // Most parents (rooms, layout roots) neither turn nor scale. The identity rotation then
    // gives back exactly the vector it was given as long as that has no infinite or NaN part
    // (which spreads through the cross products) and no negative zero (which the sums turn
    // positive), so such points skip the rotation and come out bit for bit the same.
    Vector3 IntoParent(Vector3 p) const {
        return Plain() && PassesUnrotated(p) ? m_localPosition + p
                                             : m_localPosition + m_localRotation * Vector3::Scale(m_localScale, p);
    }
    bool Plain() const { return m_plain; }
    // Worked out when the local rotation or scale is set: the identity and one, bit for bit (a
    // negative zero in the rotation only sends points the long way).
    void UpdatePlain() { m_plain = IsIdentity(m_localRotation) && SameBits(m_localScale, Vector3::One()); }
    static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    static bool SameBits(Vector3 a, Vector3 b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
    }
    static bool IsIdentity(const Quaternion& q) {
        return SameBits(q.x, 0.0f) && SameBits(q.y, 0.0f) && SameBits(q.z, 0.0f) && SameBits(q.w, 1.0f);
    }
    // Finite and not a negative zero: what the identity rotation gives back as it is.
    static bool PassesUnrotated(float v) { return std::isfinite(v) && !SameBits(v, -0.0f); }
    static bool PassesUnrotated(Vector3 v) {
        return PassesUnrotated(v.x) && PassesUnrotated(v.y) && PassesUnrotated(v.z);
    }
    static bool PassesUnrotated(const Quaternion& q) {
        return PassesUnrotated(q.x) && PassesUnrotated(q.y) && PassesUnrotated(q.z) && PassesUnrotated(q.w);
    }
    void AddWatchedAbove(int delta);
    // The world placement is worked out from the parents only when asked for and kept until a
    // local value here or above changes, with the same arithmetic as working it out each time.
    // Only objects under a parent keep one: a root's placement is its local values.
    void CachePosition() const;
    void CacheRotation() const;
    // The world rotation where it is kept, worked out first if need be.
    const Quaternion& WorldRotation() const {
        if (!m_parent) return m_localRotation;
        if (!(m_cached & kCachedRotation)) CacheRotation();
        return m_worldRotation;
    }
    void CacheScale() const;
    void MarkCachedAbove() const;
    // Drops the kept world values in self of this transform and those in below of every
    // descendant that keeps some.
    void ForgetPlacement(uint8_t self = kCachedAll, uint8_t below = kCachedAll);

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    bool m_plain = true; // the local rotation is the identity and the scale one, bit for bit
    std::vector<ITransformWatcher*> m_watchers;
    int m_watchedInSubtree = 0; // watchers on this transform and its descendants
    static constexpr uint8_t kCachedPosition = 1, kCachedRotation = 2, kCachedScale = 4;
    static constexpr uint8_t kCachedAll = kCachedPosition | kCachedRotation | kCachedScale;
    static constexpr uint8_t kMovedSelf = kCachedPosition, kMovedBelow = kCachedPosition;
    static constexpr uint8_t kTurnedSelf = kCachedRotation, kTurnedBelow = kCachedPosition | kCachedRotation;
    static constexpr uint8_t kScaledSelf = kCachedScale, kScaledBelow = kCachedPosition | kCachedScale;
    mutable uint8_t m_cached = 0; // which of the world values below are current
    // Some descendant keeps a world value (then so do all ancestors' flags say).
    mutable bool m_cachedBelow = false;
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_worldScale;
};

} // namespace engine
