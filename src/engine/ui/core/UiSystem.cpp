/*
 * Keeps a flattened list of the active UI rectangles and brings it up to date on demand. RunPass()
 * goes through fixed stages, skipping those not needed: build the tree and canvas order, scale the
 * root canvases, run layouts, compute screen rectangles, rebuild meshes. Dirty flags set by
 * components decide which stages run. Raycasts and the draw list call RunPass() first, so they
 * read current results. Nodes, canvas infos and draw order refer to each other by index, and those
 * indices last until the next structure build.
 */
#include "engine/ui/core/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/RaycastResult.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutPass.h"
#include "engine/view/Camera.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Rectangles that do not overlap give a zero width or height, which Rect::Contains() then rejects
// for every point.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// For a unit quaternion, zero x, y and z leave w at 1 or -1, and both mean no rotation.
bool IsIdentity(const Quaternion& q) { return q.x == 0 && q.y == 0 && q.z == 0; }

// Absorbs rounding noise, so that UpdateScales() does not rewrite a transform that is already in
// place.
bool Near(Vector3 a, Vector3 b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) < 1e-5f; }

} // namespace

UiSystem::UiSystem(Engine& engine) : m_engine(engine) {}
UiSystem::~UiSystem() = default;

void UiSystem::BeginFrame() {
    m_input.BeginFrame();
    if (EventSystem* es = eventSystem(); es && es->IsActiveAndEnabled()) es->Process(m_input.events());
}

void UiSystem::AddCanvas(Canvas* c) {
    // Adding a canvas twice keeps one entry, but the tree and the scales are still refreshed.
    if (std::find(m_canvases.begin(), m_canvases.end(), c) == m_canvases.end()) m_canvases.push_back(c);
    m_structureDirty = true;
    m_scaleDirty = true;
}
void UiSystem::RemoveCanvas(Canvas* c) {
    std::erase(m_canvases, c);
    m_structureDirty = true;
}
void UiSystem::AddCamera(Camera* c) {
    if (std::find(m_cameras.begin(), m_cameras.end(), c) == m_cameras.end()) m_cameras.push_back(c);
    m_structureDirty = true;
}
void UiSystem::RemoveCamera(Camera* c) {
    std::erase(m_cameras, c);
    m_structureDirty = true;
}
void UiSystem::AddEventSystem(EventSystem* es) {
    // Adding one that is already listed moves it to the end.
    std::erase(m_eventSystems, es);
    m_eventSystems.push_back(es);
}
void UiSystem::RemoveEventSystem(EventSystem* es) { std::erase(m_eventSystems, es); }

bool UiSystem::AnythingDirty() const {
    return m_structureDirty || m_layoutDirty || m_rectsDirty || m_scaleDirty || m_dirtyMeshes > 0;
}

// A sibling moved, or a child came or went, without the tree hearing of it.
bool UiSystem::TreeChangedUnseen() const {
    for (const UiNode& n : m_nodes) {
        // A changed count shows a child added or removed, including one that has no rectangle or
        // is inactive.
        if (static_cast<int>(n.transform->children().size()) != n.childCount) return true;
        if (n.parent >= 0) {
            const auto& siblings = m_nodes[static_cast<size_t>(n.parent)].transform->children();
            // Catches reordering that keeps the count: if children 0 and 1 swap, the node recorded
            // as sibling 0 finds another transform in its slot. The bounds test comes first
            // because the list may have shrunk.
            if (static_cast<size_t>(n.sibling) >= siblings.size() ||
                siblings[static_cast<size_t>(n.sibling)] != n.transform)
                return true;
        }
    }
    return false;
}

void UiSystem::RunPass() {
    // Layouts, scaling and mesh building can call back into the system; a nested call returns at
    // once and leaves the running pass to finish.
    if (m_inPass) return;
    if (!AnythingDirty()) {
        // A canvas seen through a camera follows the camera, which may have moved.
        if (m_hasCameraCanvas) {
            // Placing the canvas moves its transform, which can mark rectangles dirty; the check
            // below then decides whether a full pass follows.
            m_inPass = true;
            UpdateScales();
            m_inPass = false;
        }
        if (TreeChangedUnseen()) m_structureDirty = true;
        if (!AnythingDirty()) return;
    }
    m_inPass = true;
    ++m_stats.passes;
    // Remembered here because BuildStructure() clears the flag, while the later stages still need
    // to know.
    const bool rebuilt = m_structureDirty;
    if (m_structureDirty) BuildStructure();
    const bool scaled = UpdateScales();
    // Layouts depend on the tree and on canvas sizes, so a rebuild or a new scale runs them even
    // when no layout was marked.
    if (m_layoutDirty || rebuilt || scaled) {
        ++m_stats.layoutPasses;
        LayoutPass::Run(m_nodes);
    }
    // Runs after the layouts, which move and resize rectangles. It may also mark a graphic's
    // vertices dirty when its size changed, so meshes come last.
    if (m_rectsDirty || rebuilt || scaled || m_layoutDirty) ComputeRects();
    if (m_dirtyMeshes > 0 || rebuilt) RebuildMeshes();
    // Cleared at the end so that marks set by the pass's own writes do not start another pass.
    m_structureDirty = m_layoutDirty = m_rectsDirty = m_scaleDirty = false;
    m_dirtyMeshes = 0;
    m_inPass = false;
}

void UiSystem::ForcePass() {
    m_structureDirty = m_layoutDirty = m_rectsDirty = m_scaleDirty = true;
    // A non-zero count is enough to run the mesh step; the flags on the graphics decide which
    // meshes are rebuilt.
    m_dirtyMeshes = 1;
    for (const UiNode& n : m_nodes)
        if (n.graphic) n.graphic->m_meshDirty = true;
    RunPass();
}

void UiSystem::BuildStructure() {
    ++m_stats.structureBuilds;
    m_structureDirty = false;
    m_nodes.clear();
    // Only the count is reset. The entries stay in m_infos, so their graphics lists keep their
    // storage for the next build.
    m_infoCount = 0;
    for (Canvas* canvas : m_canvases) {
        // Nested canvases are skipped here, because AddSubtree() records them when it reaches them
        // below their root.
        if (canvas->IsDestroyed() || !canvas->gameObject()->activeInHierarchy() || !canvas->isRootCanvas()) continue;
        if (m_infoCount == static_cast<int>(m_infos.size())) m_infos.emplace_back();
        CanvasInfo& info = m_infos[static_cast<size_t>(m_infoCount)];
        info.canvas = canvas;
        info.raycaster = canvas->gameObject()->GetComponent<GraphicRaycaster>();
        info.root = m_infoCount;
        // The canvas object's own node is pushed first, so it takes the next free index. This
        // relies on that object having a RectTransform.
        info.node = static_cast<int>(m_nodes.size());
        info.graphics.clear();
        ++m_infoCount;
        // The info reference must not be used after this call: nested canvases can grow m_infos
        // and move its entries.
        AddSubtree(canvas->transform(), -1, 0, m_infoCount - 1);
    }
    SortCanvases();
    m_hasCameraCanvas = false;
    for (int i = 0; i < m_infoCount; ++i)
        if (m_infos[static_cast<size_t>(i)].canvas->renderMode() == RenderMode::ScreenSpaceCamera)
            m_hasCameraCanvas = true;
    // Joins the graphics of the canvases in sorted order, and within a canvas in tree order. A
    // later place in the list is drawn over an earlier one, and raycasts report that place as
    // depth.
    m_drawList.clear();
    for (int idx : m_order)
        for (int g : m_infos[static_cast<size_t>(idx)].graphics) {
            Graphic* graphic = m_nodes[static_cast<size_t>(g)].graphic;
            graphic->m_drawOrder = static_cast<int>(m_drawList.size());
            m_drawList.push_back(graphic);
        }
}

// Adds one object and its descendants depth first. An inactive object, or one without a rectangle,
// leaves out its whole subtree.
void UiSystem::AddSubtree(Transform* tm, int parent, int sibling, int canvasInfo) {
    GameObject* go = tm->gameObject();
    if (!go->activeInHierarchy()) return;
    UiNode node;
    node.transform = tm;
    node.parent = parent;
    node.sibling = sibling;
    // Effects are gathered aside because they may come before the graphic in the component list;
    // at most eight are kept.
    BaseMeshEffect* effects[8];
    int effectCount = 0;
    int element = 0;
    for (const auto& c : go->components()) {
        if (c->IsDestroyed()) continue;
        auto* ub = dynamic_cast<UiBehaviour*>(c.get());
        if (!ub) continue;
        const uint16_t kinds = ub->uiKinds();
        if (kinds & UiBehaviour::kRect) node.rect = static_cast<RectTransform*>(ub);
        // The first graphic on an object wins, whereas for a group or a mask the last one does.
        if ((kinds & UiBehaviour::kGraphic) && !node.graphic) node.graphic = static_cast<Graphic*>(ub);
        if (kinds & UiBehaviour::kGroup) node.group = static_cast<CanvasGroup*>(ub);
        if (kinds & UiBehaviour::kMask) node.mask = static_cast<RectMask2D*>(ub);
        if ((kinds & UiBehaviour::kCanvas) && parent >= 0) {
            // A nested canvas: the graphics below belong to it.
            if (m_infoCount == static_cast<int>(m_infos.size())) m_infos.emplace_back();
            CanvasInfo& info = m_infos[static_cast<size_t>(m_infoCount)];
            info.canvas = static_cast<Canvas*>(ub);
            info.raycaster = go->GetComponent<GraphicRaycaster>();
            // Taken from the enclosing canvas's info, so a canvas nested several levels deep still
            // points straight at the outermost one.
            info.root = m_infos[static_cast<size_t>(canvasInfo)].root;
            info.node = static_cast<int>(m_nodes.size());
            info.graphics.clear();
            // From here the object's own graphic and everything below it count as part of the
            // nested canvas.
            canvasInfo = m_infoCount++;
        }
        if (kinds & UiBehaviour::kLayoutController) {
            // The kind bit does not tell the two controller types apart, so the cast does.
            if (auto* lg = dynamic_cast<LayoutGroup*>(ub))
                node.layout = lg;
            else if (auto* f = dynamic_cast<ContentSizeFitter*>(ub))
                node.fitter = f;
        }
        if (kinds & UiBehaviour::kLayoutElement) {
            if (auto* le = dynamic_cast<LayoutElement*>(ub))
                node.layoutElement = le;
            else if (auto* e = dynamic_cast<ILayoutElement*>(ub); e && element < 2)
                node.elements[static_cast<size_t>(element++)] = e;
        }
        if ((kinds & UiBehaviour::kMeshEffect) && effectCount < 8)
            effects[effectCount++] = static_cast<BaseMeshEffect*>(ub);
    }
    if (!node.rect) return;
    node.canvas = canvasInfo;
    node.childCount = static_cast<int>(tm->children().size());
    // OnTransformChanged() compares against this to tell a new parent from a plain move.
    node.rect->m_seenParent = tm->parent();
    const int index = static_cast<int>(m_nodes.size());
    if (node.graphic) {
        Graphic* g = node.graphic;
        g->m_effects.clear();
        for (int i = 0; i < effectCount; ++i) g->m_effects.push_back(effects[i]);
        g->m_rect = node.rect;
        Canvas* canvas = m_infos[static_cast<size_t>(canvasInfo)].canvas;
        // The reference is replaced only when the canvas differs, so a rebuild of an unchanged
        // tree leaves it alone.
        if (g->m_canvas.Get() != canvas) g->m_canvas = Ref<Canvas>(canvas);
        m_infos[static_cast<size_t>(canvasInfo)].graphics.push_back(index);
    }
    m_nodes.push_back(node);
    // Counts skipped children too, because TreeChangedUnseen() uses the number as an index into
    // the transform's full child list.
    int s = 0;
    for (Transform* child : tm->children()) AddSubtree(child, index, s++, canvasInfo);
    // Reached by index, since the recursive calls may have reallocated m_nodes. A leaf at index 4
    // gets end = 5.
    m_nodes[static_cast<size_t>(index)].end = static_cast<int>(m_nodes.size());
}

// Gives each canvas a key compared from left to right: overlay after camera, then camera depth,
// sorting order, root and tree position. Canvases that sort later are drawn on top.
void UiSystem::SortCanvases() {
    for (int i = 0; i < m_infoCount; ++i) {
        CanvasInfo& info = m_infos[static_cast<size_t>(i)];
        const Canvas* root = m_infos[static_cast<size_t>(info.root)].canvas;
        const Camera* cam = root->worldCamera();
        // A canvas whose root has no camera is sorted with the overlays, whatever its mode.
        const bool overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay || !cam;
        info.drawKey[0] = overlay ? 1 : 0;
        // Depth becomes an integer in thousandths: -1.5 gives -1500, and depths closer than that
        // can tie and fall through to the sorting order.
        info.drawKey[1] = overlay ? 0 : static_cast<int64_t>(std::lround(cam->depth() * 1000));
        info.drawKey[2] = info.canvas->effectiveSortingOrder();
        info.drawKey[3] = info.root;
        info.drawKey[4] = info.node;
    }
    m_order.clear();
    for (int i = 0; i < m_infoCount; ++i) m_order.push_back(i);
    // The node index ends every key, so the order is total and a plain sort allocates nothing.
    std::sort(m_order.begin(), m_order.end(), [this](int a, int b) {
        const auto& ka = m_infos[static_cast<size_t>(a)].drawKey;
        const auto& kb = m_infos[static_cast<size_t>(b)].drawKey;
        return std::lexicographical_compare(std::begin(ka), std::end(ka), std::begin(kb), std::end(kb));
    });
}

// Sizes and places every root screen canvas from its scaler and the screen (and, through a
// camera, in front of that camera). True when any of them changed.
bool UiSystem::UpdateScales() {
    bool changed = false;
    const Vector2 screen{static_cast<float>(m_screen.width), static_cast<float>(m_screen.height)};
    for (int i = 0; i < m_infoCount; ++i) {
        const CanvasInfo& info = m_infos[static_cast<size_t>(i)];
        // Nested canvases take their size and scale from their root, so only roots are handled.
        if (info.root != i) continue;
        Canvas* canvas = info.canvas;
        RectTransform* rect = m_nodes[static_cast<size_t>(info.node)].rect;
        Transform* tm = canvas->transform();
        // A world-space canvas keeps the transform and size it was given.
        if (canvas->renderMode() == RenderMode::WorldSpace) continue;
        // The scaler is asked only when scales are dirty; otherwise the canvas keeps its last
        // factor.
        if (m_scaleDirty) {
            if (auto* scaler = canvas->gameObject()->GetComponent<CanvasScaler>();
                scaler && scaler->IsActiveAndEnabled())
                canvas->m_scaleFactor = scaler->ScaleFor(screen);
        }
        const float sf = canvas->m_scaleFactor > 0 ? canvas->m_scaleFactor : 1;
        // The canvas size is in units, not pixels: a 1500 by 2668 screen with factor 2 gives 750
        // by 1334.
        const Vector2 size = screen / sf;
        // The anchors of a root must coincide so that its size delta is its whole size, which is
        // how ComputeRects() reads it.
        if (!(rect->sizeDelta() == size) || !(rect->anchorMin() == rect->anchorMax())) {
            if (!(rect->anchorMin() == rect->anchorMax())) rect->SetAnchorMax(rect->anchorMin());
            rect->SetSizeDelta(size);
            changed = true;
        }
        const Vector2 pivot = rect->pivot();
        Vector3 pos{pivot.x * screen.x, pivot.y * screen.y, 0};
        Vector3 scale{sf, sf, sf};
        Quaternion rot = Quaternion::Identity();
        const Camera* cam = canvas->worldCamera();
        if (canvas->renderMode() == RenderMode::ScreenSpaceCamera && cam) {
            const Transform* ct = cam->transform();
            const float d = canvas->planeDistance();
            // The height of the camera's view at the canvas plane, in world units. With a 90
            // degree field of view and distance 10 it is 2 * 10 * tan(45) = 20, so on a screen
            // 1000 pixels high one pixel is 0.02 units.
            const float height = cam->orthographic() ? cam->orthographicSize() * 2
                                                     : 2 * d * std::tan(cam->fieldOfView() * 0.5f * kDegToRad);
            const float unitsPerPixel = height / screen.y;
            rot = ct->rotation();
            // The position belongs to the pivot: a pivot of 0.5 sits on the camera's axis, and
            // another is shifted by its share of the screen.
            pos = ct->position() + ct->forward() * d + ct->right() * ((pivot.x - 0.5f) * screen.x * unitsPerPixel) +
                  ct->up() * ((pivot.y - 0.5f) * screen.y * unitsPerPixel);
            // One canvas unit covers sf pixels, so the world scale is that many pixel sizes.
            scale = Vector3{unitsPerPixel * sf, unitsPerPixel * sf, unitsPerPixel * sf};
        }
        if (!Near(tm->position(), pos)) tm->SetPosition(pos);
        if (!Near(tm->localScale(), scale)) tm->SetLocalScale(scale);
        const Quaternion q = tm->rotation();
        if (std::fabs(q.x - rot.x) + std::fabs(q.y - rot.y) + std::fabs(q.z - rot.z) + std::fabs(q.w - rot.w) > 1e-6f)
            tm->SetRotation(rot);
    }
    // Dirty scales count as a change even when the size came out the same, so layouts and
    // rectangles are still refreshed.
    return changed || m_scaleDirty;
}

void UiSystem::ComputeRects() {
    ++m_stats.rectPasses;
    const float sw = static_cast<float>(m_screen.width), sh = static_cast<float>(m_screen.height);
    // A single forward loop is enough because parents stand before their children in the list, so
    // the parent's size, matrix, alpha and clip are ready.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        UiNode& n = m_nodes[i];
        const RectTransform& r = *n.rect;
        const bool root = n.parent < 0;
        const UiNode* p = root ? nullptr : &m_nodes[static_cast<size_t>(n.parent)];
        if (root) {
            n.size = r.sizeDelta();
            const Canvas* canvas = m_infos[static_cast<size_t>(n.canvas)].canvas;
            const float sf = canvas->m_scaleFactor > 0 ? canvas->m_scaleFactor : 1;
            // A root maps its units straight to pixels by its factor, without reading its
            // transform; that is also how a camera canvas gets pixel coordinates.
            n.a = n.d = sf;
            n.b = n.c = 0;
            n.tx = r.pivot().x * sw;
            n.ty = r.pivot().y * sh;
        } else {
            const Vector2 span = r.anchorMax() - r.anchorMin();
            n.size = {p->size.x * span.x + r.sizeDelta().x, p->size.y * span.y + r.sizeDelta().y};
            const Vector3 lp = n.transform->localPosition();
            const Vector3 ls = n.transform->localScale();
            const Quaternion lq = n.transform->localRotation();
            // The local scale and rotation as a 2 by 2 matrix, with (la, lb) the image of the x
            // axis and (lc, ld) that of the y axis.
            float la = ls.x, lb = 0, lc = 0, ld = ls.y;
            if (!IsIdentity(lq)) {
                // Keeps the x and y of the turned axes, so tilt out of the plane shows as
                // foreshortening. A quarter turn about z at scale 1 gives la = 0, lb = 1, lc = -1,
                // ld = 0.
                const Vector3 ex = lq * Vector3{ls.x, 0, 0};
                const Vector3 ey = lq * Vector3{0, ls.y, 0};
                la = ex.x;
                lb = ex.y;
                lc = ey.x;
                ld = ey.y;
            }
            // Parent matrix times local matrix. Under an unrotated parent with a = 2, a child of
            // scale 0.5 gets a = 1, and its local x of 10 adds 20 pixels to the parent's tx.
            n.a = p->a * la + p->c * lb;
            n.b = p->b * la + p->d * lb;
            n.c = p->a * lc + p->c * ld;
            n.d = p->b * lc + p->d * ld;
            n.tx = p->a * lp.x + p->c * lp.y + p->tx;
            n.ty = p->b * lp.x + p->d * lp.y + p->ty;
        }
        const float x0 = -r.pivot().x * n.size.x, y0 = -r.pivot().y * n.size.y;
        const float x1 = x0 + n.size.x, y1 = y0 + n.size.y;
        const Canvas* rootCanvas = m_infos[static_cast<size_t>(m_infos[static_cast<size_t>(n.canvas)].root)].canvas;
        if (rootCanvas->renderMode() == RenderMode::WorldSpace) {
            // Seen through a camera: the box around the projected corners.
            const Camera* cam = rootCanvas->worldCamera();
            // A world canvas without its own camera is seen through the main one; if that is
            // missing too, world x and y are taken as pixels.
            if (!cam) cam = Camera::main();
            float minX = 0, minY = 0, maxX = 0, maxY = 0;
            const Vector3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
            for (int k = 0; k < 4; ++k) {
                const Vector3 world = n.transform->TransformPoint(corners[k]);
                const Vector3 s = cam ? cam->WorldToScreenPoint(world) : world;
                if (k == 0) {
                    minX = maxX = s.x;
                    minY = maxY = s.y;
                } else {
                    minX = std::min(minX, s.x);
                    maxX = std::max(maxX, s.x);
                    minY = std::min(minY, s.y);
                    maxY = std::max(maxY, s.y);
                }
            }
            n.screen = Rect(minX, minY, maxX - minX, maxY - minY);
        } else if (n.b == 0 && n.c == 0) {
            // Without rotation or skew two opposite corners give the box; a negative scale turns
            // them round, so they are put back in order.
            float ax = n.a * x0 + n.tx, bx = n.a * x1 + n.tx;
            float ay = n.d * y0 + n.ty, by = n.d * y1 + n.ty;
            if (ax > bx) std::swap(ax, bx);
            if (ay > by) std::swap(ay, by);
            n.screen = Rect(ax, ay, bx - ax, by - ay);
        } else {
            // A turned rectangle needs all four corners, and the result is their upright bounding
            // box: a square of 100 turned by 45 degrees gives about 141 by 141.
            const float xs[4] = {x0, x0, x1, x1}, ys[4] = {y0, y1, y1, y0};
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            for (int k = 0; k < 4; ++k) {
                const float px = n.a * xs[k] + n.c * ys[k] + n.tx, py = n.b * xs[k] + n.d * ys[k] + n.ty;
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
            n.screen = Rect(minX, minY, maxX - minX, maxY - minY);
        }
        n.alpha = p ? p->alpha : 1;
        n.blocksRaycasts = p ? p->blocksRaycasts : true;
        if (n.group && n.group->enabled()) {
            // Such a group starts afresh from its own values. Otherwise alphas multiply, so 0.5
            // inside 0.5 gives 0.25, and one group that does not block raycasts switches off
            // blocking below it.
            if (n.group->ignoreParentGroups()) {
                n.alpha = n.group->alpha();
                n.blocksRaycasts = n.group->blocksRaycasts();
            } else {
                n.alpha *= n.group->alpha();
                n.blocksRaycasts = n.blocksRaycasts && n.group->blocksRaycasts();
            }
        }
        n.clipped = p ? p->clipped : false;
        n.clip = p ? p->clip : Rect{};
        if (n.mask && n.mask->enabled()) {
            // Nested masks narrow the inherited clip. The mask applies to its own node as well as
            // to those below, and it clips to the bounding box even when rotated.
            n.clip = n.clipped ? Intersect(n.clip, n.screen) : n.screen;
            n.clipped = true;
        }
        n.rect->m_screenRect = n.screen;
        n.rect->CatchUp();
        if (Graphic* g = n.graphic) {
            g->m_screenRect = n.screen;
            g->m_clipped = n.clipped;
            g->m_clipRect = n.clip;
            g->m_inheritedAlpha = n.alpha;
            // Meshes are built in local space, so a graphic that only moved keeps its mesh and one
            // that changed size is marked for rebuilding.
            if (!(g->m_meshSize == n.size)) g->SetVerticesDirty();
        }
    }
}

void UiSystem::RebuildMeshes() {
    for (UiNode& n : m_nodes) {
        Graphic* g = n.graphic;
        if (!g || !g->m_meshDirty) continue;
        const Vector2 pivot = n.rect->pivot();
        // The same rectangle as RectTransform::rect(), but made from the size already computed,
        // without climbing the parents again.
        g->RebuildMeshFor(Rect(Vector2{-pivot.x * n.size.x, -pivot.y * n.size.y}, n.size));
        ++m_stats.meshesBuilt;
    }
}

bool UiSystem::CanvasLive(const CanvasInfo& info) const {
    if (!info.canvas->IsActiveAndEnabled()) return false;
    const Canvas* root = m_infos[static_cast<size_t>(info.root)].canvas;
    // A nested canvas also needs its root to be active and enabled.
    if (root != info.canvas && !root->IsActiveAndEnabled()) return false;
    // For the other modes a disabled camera takes the canvas out of raycasts, while having no
    // camera at all does not.
    if (root->renderMode() != RenderMode::ScreenSpaceOverlay)
        if (const Camera* cam = root->worldCamera(); cam && !cam->IsActiveAndEnabled()) return false;
    return true;
}

// Calls hit for the graphics under the point, topmost first, until it returns false. Canvases and
// their graphics are walked backwards because the draw order runs from back to front.
template <class F> void UiSystem::RaycastIn(Vector2 p, F&& hit) {
    RunPass();
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const CanvasInfo& info = m_infos[static_cast<size_t>(*it)];
        // A canvas takes hits through a raycaster on its own object; a nested canvas does not
        // borrow its parent's.
        if (!info.raycaster || !info.raycaster->IsActiveAndEnabled() || !CanvasLive(info)) continue;
        for (auto g = info.graphics.rbegin(); g != info.graphics.rend(); ++g) {
            const UiNode& n = m_nodes[static_cast<size_t>(*g)];
            // The node's own rect first: most candidates miss, and their graphics stay untouched.
            if (!n.screen.Contains(p) || !n.blocksRaycasts) continue;
            const Graphic* graphic = n.graphic;
            if (!graphic->m_raycastTarget) continue;
            if (n.clipped && !n.clip.Contains(p)) continue;
            // The virtual or costlier checks come after the rectangle, target flag and clip have
            // let the point through.
            if (!graphic->IsActiveAndEnabled() || !graphic->RaycastHit(p)) continue;
            if (!hit(info, n)) return;
        }
    }
}

// Returns the topmost hit, or null with the result left untouched when the point hits nothing.
GameObject* UiSystem::RaycastFirst(Vector2 p, RaycastResult* result) {
    GameObject* found = nullptr;
    RaycastIn(p, [&](const CanvasInfo& info, const UiNode& n) {
        found = n.graphic->gameObject();
        if (result) {
            *result = RaycastResult{};
            result->gameObject = found;
            result->graphic = n.graphic;
            result->canvas = info.canvas;
            result->sortingOrder = info.canvas->effectiveSortingOrder();
            result->depth = n.graphic->m_drawOrder;
            result->screenPosition = p;
        }
        // Ends the walk at the first hit.
        return false;
    });
    return found;
}

void UiSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& results) {
    RaycastIn(p, [&](const CanvasInfo& info, const UiNode& n) {
        RaycastResult r;
        r.gameObject = n.graphic->gameObject();
        r.graphic = n.graphic;
        r.canvas = info.canvas;
        r.sortingOrder = info.canvas->effectiveSortingOrder();
        r.depth = n.graphic->m_drawOrder;
        r.screenPosition = p;
        // Results are appended without clearing the list, so the index counts entries that were
        // there before.
        r.index = static_cast<int>(results.size());
        results.push_back(r);
        return true;
    });
}

// The returned list belongs to the system and is refilled by the next structure build, so its
// graphics should not be kept beyond that.
const std::vector<Graphic*>& UiSystem::DrawList() {
    RunPass();
    return m_drawList;
}

} // namespace engine
