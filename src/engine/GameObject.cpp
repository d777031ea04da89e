/*
 * Creates scene objects, switches them on and off through the hierarchy, and destroys them. The
 * engine owns each object, and the object owns its components, with the transform first in the
 * list. An object's effective state is its own switch combined with its parent's state; a change
 * walks down the tree and runs the component hooks on the way. Destroy only queues the work for
 * the engine, while DestroyImmediate does it during the call. Destroyed objects and components
 * pass to the engine's graveyard, so pointers still in use on the call stack stay valid until it
 * is emptied.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject::GameObject(Token, std::string name, uint32_t engineId) : m_name(std::move(name)), m_engineId(engineId) {}
GameObject::~GameObject() = default;

// Looks the engine up by id, so an object that outlives its engine gets null and not a dangling
// pointer.
Engine* GameObject::OwnerEngine() const { return Engine::Find(m_engineId); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("GameObject::Create without an engine");
        return nullptr;
    }
    if (parent && parent->gameObject()->m_engineId != engine->Id()) {
        Log::Error("GameObject::Create: the parent belongs to another engine");
        return nullptr;
    }
    auto go = std::make_shared<GameObject>(Token{}, std::move(name), engine->Id());
    GameObject* raw = go.get();
    // The engine takes the owning pointer here; callers of Create only borrow the raw one.
    engine->RegisterObject(std::move(go));
    auto t = std::make_shared<Transform>();
    raw->m_transform = t.get();
    // The transform is wired by hand and does not go through Attach. Marking it awoken makes
    // RunAwake skip it, and m_isTransform keeps it out of the engine's behaviour and start lists.
    t->m_gameObject = raw;
    t->m_transform = t.get();
    t->m_isTransform = true;
    t->m_awoken = true;
    raw->m_components.push_back(std::move(t));
    if (parent) {
        raw->m_transform->SetParent(parent, false);
    }
    return raw;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be between 0 and 31: " + std::to_string(layer));
        return;
    }
    // An unchanged layer returns early and leaves the colliders alone.
    if (m_layer == layer) return;
    m_layer = layer;
    // Physics keeps each collider's layer with its filed shape.
    for (auto& c : m_components)
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->LayerChanged();
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    Component* c = component.get();
    c->m_gameObject = this;
    c->m_transform = m_transform;
    if (c->m_hooks & HookBits::TriggerHandler) ++m_triggerHandlers;
    m_components.push_back(std::move(component));
    // On an inactive object nothing runs yet; Awake waits until SetActiveInHierarchy switches the
    // object on. On an active one Awake runs even if the component is disabled, but Activate does
    // not.
    if (m_activeInHierarchy) {
        c->RunAwake();
        if (c->m_enabled && !c->IsDestroyed()) c->Activate();
    }
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* p = m_transform->parent();
    // An object switched on under an inactive parent stays inactive until the parent comes on.
    bool should = m_activeSelf && (!p || p->gameObject()->m_activeInHierarchy);
    if (should != m_activeInHierarchy) SetActiveInHierarchy(should);
}

namespace {

// Hooks may add or remove components and children while an object switches, so each level of
// the walk down the hierarchy runs over its own copy of the lists. The copies keep their
// storage, so switching pooled objects on and off allocates nothing in steady state.
struct ActivationLists {
    std::deque<std::vector<std::shared_ptr<Component>>> components; // a deque keeps outer levels in place
    std::deque<std::vector<Transform*>> children;
    size_t depth = 0;
};

// Claims one level of the lists for as long as it lives. Switching a root, its child and its
// grandchild nests levels 0, 1 and 2, and depth falls back to 0 as the calls return.
class ActivationLevel {
public:
    ActivationLevel() : m_lists(Lists()), m_level(m_lists.depth++) {
        if (m_lists.components.size() <= m_level) {
            m_lists.components.emplace_back();
            m_lists.children.emplace_back();
        }
    }
    ~ActivationLevel() {
        // Drops the shared ownership now; otherwise a destroyed component would stay alive until
        // this level was used again.
        components().clear();
        children().clear();
        --m_lists.depth;
    }
    ActivationLevel(const ActivationLevel&) = delete;
    ActivationLevel& operator=(const ActivationLevel&) = delete;
    std::vector<std::shared_ptr<Component>>& components() { return m_lists.components[m_level]; }
    std::vector<Transform*>& children() { return m_lists.children[m_level]; }

private:
    static ActivationLists& Lists() {
        thread_local ActivationLists lists;
        return lists;
    }
    ActivationLists& m_lists;
    size_t m_level;
};

} // namespace

void GameObject::SetActiveInHierarchy(bool active) {
    if (IsDestroyed()) return;
    // Set before any hook runs, so hooks see the new state: Awake can start a routine, and
    // OnDisable is refused one when the object goes inactive.
    m_activeInHierarchy = active;
    ActivationLevel level;
    std::vector<std::shared_ptr<Component>>& comps = level.components();
    comps.assign(m_components.begin(), m_components.end());
    for (auto& c : comps) {
        // An earlier hook in this loop may have destroyed a component that the copy still holds.
        if (c->IsDestroyed() || c->m_gameObject != this) continue;
        if (active) {
            c->RunAwake();
            // Awake may have switched the object off again, so its state is read afresh.
            if (c->m_enabled && m_activeInHierarchy && !c->IsDestroyed()) c->Activate();
        } else {
            c->Deactivate();
            // Deactivate alone leaves routines running, as when SetEnabled disables a single
            // component.
            c->StopAllRoutines();
        }
    }
    std::vector<Transform*>& children = level.children();
    children.assign(m_transform->children().begin(), m_transform->children().end());
    for (Transform* child : children) {
        GameObject* go = child->gameObject();
        // A child whose own switch is off stays off, and its subtree is not visited. The state
        // test skips children that a hook has already switched.
        if (go->m_activeSelf && go->m_activeInHierarchy != active && !go->IsDestroyed())
            go->SetActiveInHierarchy(active);
    }
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed() || object->m_destroyPending) return;
    // Keeps a second Destroy in the same frame from queueing the object twice.
    object->m_destroyPending = true;
    if (Engine* e = object->OwnerEngine()) e->QueueDestroy(object->shared_from_this());
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed apart from its object");
        return;
    }
    // A component has no pending flag and may be queued twice; the engine skips the second entry
    // because it is destroyed by then.
    if (Engine* e = component->OwnerEngine()) e->QueueDestroy(component->shared_from_this());
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object && !object->IsDestroyed()) object->DestroyNow();
}

void GameObject::DestroyImmediate(Component* component) {
    if (!component || component->IsDestroyed()) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed apart from its object");
        return;
    }
    GameObject* go = component->m_gameObject;
    component->RunDestroy();
    // Removed only after its hooks have run, so the component is still in the object's list during
    // OnDestroy.
    if (go) go->RemoveComponent(component);
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](auto& c) { return c.get() == component; });
    if (it == m_components.end()) return;
    // The graveyard takes a share before the erase, so a component destroyed from its own hook is
    // not freed while that hook runs.
    if (Engine* e = OwnerEngine()) e->Bury(*it);
    m_components.erase(it);
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* e = Engine::Current();
    if (!e || name.empty()) return nullptr;
    const size_t slash = name.find('/');
    // For "A/B/C" this is "A", and "B/C" is then looked up below it. Without a slash it is the
    // whole name, which may match an object at any depth.
    const std::string_view first = name.substr(0, slash);
    for (GameObject* go : e->AllObjects()) {
        if (!go->activeInHierarchy() || go->name() != first) continue;
        if (slash == std::string_view::npos) return go;
        // A path must start at a root object. If the rest is not found there, the search goes on
        // to the next root of that name.
        if (go->transform()->parent()) continue;
        Transform* t = go->transform()->Find(name.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The mark goes on the root, because DestroySceneObjects tests only root objects.
    object->m_transform->root()->gameObject()->m_persistent = true;
}

void GameObject::DestroyNow() {
    if (IsDestroyed()) return;
    // Must come before MarkDestroyed, since SetActiveInHierarchy does nothing on a destroyed
    // object and the OnDisable calls down the tree would be lost.
    if (m_activeInHierarchy) SetActiveInHierarchy(false);
    MarkDestroyed();
    // A copy, because each child detaches itself from this transform as it is destroyed.
    auto children = m_transform->children();
    for (Transform* child : children) child->gameObject()->DestroyNow();
    // Runs in reverse order of adding, so the transform, added first by Create, goes last.
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it) (*it)->RunDestroy();
    m_transform->DetachFromParent();
    if (Engine* e = OwnerEngine()) {
        for (auto& c : m_components) e->Bury(c);
        // Comes last, as it moves the engine's owning pointer to the graveyard; the object's
        // memory remains until that is cleared.
        e->UnregisterObject(this);
    }
}

} // namespace engine
