/*
 * Reads, searches and edits transform hierarchies through static helpers that keep no state
 * between calls. List queries collect direct children or a depth-first walk into a vector, which
 * is then sorted, filtered, matched or counted; the searches for one name or tag walk the tree
 * directly and stop at the first hit. Edits that empty a parent run from the last child to the
 * first, because each re-parenting shortens the list being walked. A null self gives an empty,
 * null, zero or false result or changes nothing, while SortAlphabetically needs two valid
 * transforms.
 */
#include "foundation/scene/TransformExtensions.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

// Each child is pushed before its own subtree, so children A (holding B and C) and D come out as
// A, B, C, D. The starting transform is not added.
void Descendants(const engine::Transform* t, std::vector<engine::Transform*>& out) {
    for (engine::Transform* c : t->children()) {
        out.push_back(c);
        Descendants(c, out);
    }
}

// The result is a separate list of pointers, so later re-parenting does not change which entries
// it holds.
std::vector<engine::Transform*> Candidates(const engine::Transform* self, bool recursive) {
    std::vector<engine::Transform*> out;
    if (!self) return out;
    if (recursive)
        Descendants(self, out);
    else
        out = self->children();
    return out;
}

// The std::regex constructor throws on a malformed pattern; catching it here turns that into an
// empty optional, which lets a list of patterns go on to its next entry.
std::optional<std::regex> Compile(const std::string& pattern) {
    try {
        return std::regex(pattern);
    } catch (const std::regex_error& e) {
        engine::Log::Error("TransformExtensions.FindChildRegex: bad pattern '" + pattern + "': " + e.what());
        return std::nullopt;
    }
}

// regex_search accepts a partial match: "Door" also hits "FrontDoor1", while "^Door$" demands the
// whole name.
engine::Transform* FirstMatch(const std::vector<engine::Transform*>& candidates, const std::regex& re) {
    for (engine::Transform* t : candidates)
        if (std::regex_search(t->gameObject()->name(), re)) return t;
    return nullptr;
}

} // namespace

std::vector<engine::Transform*> TransformExtensions::GetChildren(const engine::Transform* self, bool recursive) {
    return Candidates(self, recursive);
}

void TransformExtensions::AddChildrenToListRecursively(std::vector<engine::Transform*>& list,
                                                       const engine::Transform* parent) {
    // Appends to what the list already holds; nothing is cleared first.
    if (parent) Descendants(parent, list);
}

std::vector<engine::Transform*> TransformExtensions::GetChildrenSorted(const engine::Transform* self, Less less) {
    std::vector<engine::Transform*> out = GetChildren(self);
    // Calling an empty std::function would throw, so the name order is filled in before sorting.
    if (!less)
        less = [](const engine::Transform* a, const engine::Transform* b) { return SortAlphabetically(a, b) < 0; };
    // A stable sort keeps children with equal names in their child order, so repeated calls agree.
    // A supplied ordering must be strict: it returns false for equal elements.
    std::stable_sort(out.begin(), out.end(), less);
    return out;
}

// Three passes decide: folded letters, then length, then case. "apple" against "Banana" gives -1
// at the first letter, "Door" against "door2" gives -1 by length, and "Door" against "door" gives
// 1 because the lower case name goes first.
int TransformExtensions::SortAlphabetically(const engine::Transform* a, const engine::Transform* b) {
    const std::string& x = a->gameObject()->name();
    const std::string& y = b->gameObject()->name();
    // The inner cast matters for bytes above 127: std::tolower is undefined for negative values
    // other than EOF.
    auto fold = [](char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); };
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i)
        if (fold(x[i]) != fold(y[i])) return fold(x[i]) < fold(y[i]) ? -1 : 1;
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    // Both names have the same length here, so n covers them entirely.
    for (size_t i = 0; i < n; ++i) {
        if (x[i] == y[i]) continue;
        // The same letter in different case: lower case first.
        return std::islower(static_cast<unsigned char>(x[i])) ? -1 : 1;
    }
    return 0;
}

engine::Transform* TransformExtensions::GetChildByIndex(const engine::Transform* self, int index) {
    // The sort runs on every call; to visit many positions, take one GetChildrenSorted result and
    // index that.
    const auto sorted = GetChildrenSorted(self);
    if (index < 0 || index >= static_cast<int>(sorted.size())) return nullptr;
    return sorted[static_cast<size_t>(index)];
}

int TransformExtensions::GetRecursiveChildCount(const engine::Transform* self) {
    return static_cast<int>(GetChildren(self, true).size());
}

std::vector<engine::Transform*> TransformExtensions::GetSiblings(const engine::Transform* self) {
    std::vector<engine::Transform*> out;
    // A root transform has no parent to list from and gets an empty result, although IsSiblingOf
    // does pair two roots.
    if (!self || !self->parent()) return out;
    for (engine::Transform* c : self->parent()->children())
        if (c != self) out.push_back(c);
    return out;
}

bool TransformExtensions::IsSiblingOf(const engine::Transform* self, const engine::Transform* other) {
    // A transform compared with itself also yields true.
    return self && other && self->parent() == other->parent();
}

void TransformExtensions::SetParentAndMaintainLocalTm(engine::Transform* self, engine::Transform* parent) {
    if (!self) return;
    // The local values are read before SetParent, which may rewrite them while it preserves the
    // world placement, and are put back afterwards.
    const engine::Vector3 p = self->localPosition(), s = self->localScale();
    const engine::Quaternion r = self->localRotation();
    self->SetParent(parent, true);
    self->SetLocalPosition(p);
    self->SetLocalRotation(r);
    self->SetLocalScale(s);
}

void TransformExtensions::SetWorldScale(engine::Transform* self, engine::Vector3 scale) {
    if (!self) return;
    // With a local scale of one, lossyScale shows what the parents alone contribute. Under parents
    // scaled by 2, a wanted 6 becomes a local scale of 6 / 2 = 3.
    self->SetLocalScale(engine::Vector3::One());
    const engine::Vector3 world = self->lossyScale();
    self->SetLocalScale({world.x != 0 ? scale.x / world.x : scale.x, world.y != 0 ? scale.y / world.y : scale.y,
                         world.z != 0 ? scale.z / world.z : scale.z});
}

// The name must match exactly, including case. The walk finishes one child's subtree before the
// next child, so a deep match under the first child beats a direct second child.
engine::Transform* TransformExtensions::FindChildRecursively(engine::Transform* self, std::string_view name) {
    if (!self) return nullptr;
    if (self->gameObject()->name() == name) return self;
    for (engine::Transform* c : self->children())
        if (engine::Transform* found = FindChildRecursively(c, name)) return found;
    return nullptr;
}

engine::Transform* TransformExtensions::FindChildWithTag(const engine::Transform* self, std::string_view tag) {
    if (!self) return nullptr;
    // Only direct children are tested, neither self nor anything deeper.
    for (engine::Transform* c : self->children())
        if (c->gameObject()->CompareTag(tag)) return c;
    return nullptr;
}

engine::Transform* TransformExtensions::FindChildWithTagRecursively(engine::Transform* self, std::string_view tag) {
    if (!self) return nullptr;
    if (self->gameObject()->CompareTag(tag)) return self;
    for (engine::Transform* c : self->children())
        if (engine::Transform* found = FindChildWithTagRecursively(c, tag)) return found;
    return nullptr;
}

std::vector<engine::Transform*> TransformExtensions::FindChildrenWithTagRecursively(engine::Transform* self,
                                                                                    std::string_view tag) {
    std::vector<engine::Transform*> out;
    if (!self) return out;
    // Self is tested separately because GetChildren leaves it out; it therefore comes first in the
    // result.
    if (self->gameObject()->CompareTag(tag)) out.push_back(self);
    for (engine::Transform* d : GetChildren(self, true))
        if (d->gameObject()->CompareTag(tag)) out.push_back(d);
    return out;
}

engine::Transform* TransformExtensions::FindChildRegex(const engine::Transform* self, const std::string& pattern,
                                                       bool recursive) {
    const auto re = Compile(pattern);
    return re ? FirstMatch(Candidates(self, recursive), *re) : nullptr;
}

engine::Transform* TransformExtensions::FindChildRegex(const engine::Transform* self,
                                                       const std::vector<std::string>& patterns, bool recursive) {
    // The candidates are gathered once and reused for each pattern. Pattern order outranks child
    // order: with children A, B and patterns "B", "A" the result is B.
    const auto candidates = Candidates(self, recursive);
    for (const std::string& pattern : patterns)
        if (const auto re = Compile(pattern))
            if (engine::Transform* found = FirstMatch(candidates, *re)) return found;
    return nullptr;
}

void TransformExtensions::CopyFrom(engine::Transform* self, const engine::Transform* other, bool localSpace) {
    if (!self || !other) return;
    if (localSpace) {
        self->SetLocalPosition(other->localPosition());
        self->SetLocalRotation(other->localRotation());
        self->SetLocalScale(other->localScale());
    } else {
        self->SetPosition(other->position());
        self->SetRotation(other->rotation());
        // The world scale goes through SetWorldScale, which divides out the scale of self's own
        // parents.
        SetWorldScale(self, other->lossyScale());
    }
}

void TransformExtensions::ScaleBy(engine::Transform* self, float x, float y, float z) {
    if (!self) return;
    const engine::Vector3 s = self->localScale();
    self->SetLocalScale({s.x * x, s.y * y, s.z * z});
}

namespace {
template <class Destroy> void DetachAndDestroyChildren(engine::Transform* self, Destroy destroy) {
    if (!self) return;
    // Counting down keeps the remaining indices valid as children leave; counting up would skip
    // the child that moves into the freed slot.
    for (int i = self->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = self->GetChild(i);
        // Detaching first makes the child count drop right away, even when the destruction itself
        // comes later.
        child->SetParent(nullptr, true);
        destroy(child->gameObject());
    }
}
} // namespace

void TransformExtensions::DestroyChildren(engine::Transform* self) {
    DetachAndDestroyChildren(self, [](engine::GameObject* go) { engine::GameObject::Destroy(go); });
}

void TransformExtensions::DestroyChildrenImmediate(engine::Transform* self) {
    DetachAndDestroyChildren(self, [](engine::GameObject* go) { engine::GameObject::DestroyImmediate(go); });
}

void TransformExtensions::MoveChildAll(engine::Transform* from, engine::Transform* to) {
    // Without the from == to check, the object meant to receive the children would itself be
    // destroyed.
    if (!from || from == to) return;
    // The children leave before from is destroyed, so they are no longer under it when it goes.
    for (int i = from->childCount() - 1; i >= 0; --i) from->GetChild(i)->SetParent(to, false);
    from->SetParent(nullptr, true);
    engine::GameObject::Destroy(from->gameObject());
}
