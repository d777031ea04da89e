#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"

// Child lists, searches by name, tag or pattern, re-parenting, scaling and destroying
// children. Descendants are visited depth first, pre-order.
class TransformExtensions {
public:
    using Less = std::function<bool(const engine::Transform*, const engine::Transform*)>;

    static std::vector<engine::Transform*> GetChildren(const engine::Transform* self, bool recursive = false);
    static void AddChildrenToListRecursively(std::vector<engine::Transform*>& list, const engine::Transform* parent);
    // Sorted by the ordering, or by name (SortAlphabetically) without one.
    static std::vector<engine::Transform*> GetChildrenSorted(const engine::Transform* self, Less less = nullptr);
    // Culture-style name order: letters compare ignoring case first, then lower case first.
    static int SortAlphabetically(const engine::Transform* a, const engine::Transform* b);
    // The child at that position of the name-sorted children; null when out of range.
    static engine::Transform* GetChildByIndex(const engine::Transform* self, int index);
    static int GetRecursiveChildCount(const engine::Transform* self);
    static std::vector<engine::Transform*> GetSiblings(const engine::Transform* self);
    // Same parent; two objects at the scene root count as siblings.
    static bool IsSiblingOf(const engine::Transform* self, const engine::Transform* other);
    static void SetParentAndMaintainLocalTm(engine::Transform* self, engine::Transform* parent);
    // Local scale such that the world scale is the wanted one (a world component of 0 leaves
    // the wanted value undivided).
    static void SetWorldScale(engine::Transform* self, engine::Vector3 scale);
    // Self included.
    static engine::Transform* FindChildRecursively(engine::Transform* self, std::string_view name);
    static engine::Transform* FindChildWithTag(const engine::Transform* self, std::string_view tag);
    static engine::Transform* FindChildWithTagRecursively(engine::Transform* self, std::string_view tag);
    static std::vector<engine::Transform*> FindChildrenWithTagRecursively(engine::Transform* self,
                                                                          std::string_view tag);
    // The first child (or descendant) whose name matches the pattern anywhere; a pattern that
    // does not compile is logged and matches nothing.
    static engine::Transform* FindChildRegex(const engine::Transform* self, const std::string& pattern,
                                             bool recursive = false);
    // The patterns in order, for each the children in order; the first match wins.
    static engine::Transform* FindChildRegex(const engine::Transform* self, const std::vector<std::string>& patterns,
                                             bool recursive = false);
    static void CopyFrom(engine::Transform* self, const engine::Transform* other, bool localSpace);
    static void ScaleBy(engine::Transform* self, float x, float y, float z);
    static void ScaleBy(engine::Transform* self, engine::Vector3 factors) {
        ScaleBy(self, factors.x, factors.y, factors.z);
    }
    static void ScaleBy(engine::Transform* self, float factor) { ScaleBy(self, factor, factor, factor); }
    // Last child first: detached at once, destroyed at the end of the frame.
    static void DestroyChildren(engine::Transform* self);
    static void DestroyChildrenImmediate(engine::Transform* self);
    // Moves every child of from under to (last first, keeping local values), then detaches
    // from and destroys its object.
    static void MoveChildAll(engine::Transform* from, engine::Transform* to);
};
