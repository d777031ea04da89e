/*
 * Drives the look of one boost box: it switches between two child roots, places the box at a
 * random yaw and changes its size with an eased tween. Awake collects the renderers, the tween
 * component and the template's own rotation once, and the other methods work from these. Calling
 * initialize again readies the same view for another box.
 */
#include "dungeon_view/views/DungeonBoostView.h"

#include <string>

#include "dungeon_view/PresentationRandom.h"
#include "engine/GameObject.h"
#include "simulation/boosts/DungeonBoost.h"

namespace PlayerView {

namespace {
const char* BoostTypeName(GameLogic::DungeonBoostType type) {
    switch (type) {
    case GameLogic::DungeonBoostType::EmptyBox: return "EmptyBox";
    case GameLogic::DungeonBoostType::BuffBox: return "BuffBox";
    case GameLogic::DungeonBoostType::ExplosiveBox: return "ExplosiveBox";
    case GameLogic::DungeonBoostType::ResourceBox: return "ResourceBox";
    default: return "None";
    }
}
const char* TemplateTypeName(DungeonBoostTemplateType type) {
    // Indexed by the enum's number, so the order must follow the enum's; a value outside 0 to 6
    // gives "None".
    static const char* names[] = {"None",         "Barrel", "Cache", "Urn", "HalloweenPumpkin", "ChristmasPresent",
                                  "ChristmasTree"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 7 ? names[i] : "None";
}
} // namespace

void DungeonBoostView::Awake() {
    // Both roots are switched on before the renderers are gathered, because that search leaves out
    // inactive objects and would miss a hidden root's meshes.
    if (engine::GameObject* a = ActiveRoot.Get()) a->SetActive(true);
    if (engine::GameObject* i = InactiveRoot.Get()) i->SetActive(true);
    m_transformAnimation = gameObject()->GetComponent<App::TransformAnimation>();
    if (!m_transformAnimation) m_transformAnimation = gameObject()->AddComponent<App::TransformAnimation>();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        m_renderers.emplace_back(r);
    m_originalLocalRotation = transform()->localRotation();
}

void DungeonBoostView::initialize(GameLogic::DungeonBoost& boost) {
    gameObject()->SetName(std::string("DungeonBoost_") + BoostTypeName(Type) + "_" + TemplateTypeName(TemplateType));
    transform()->SetPosition(boost.Transform()->position());
    const float angle = PresentationRandom::Range(0.0f, 360.0f);
    // The turn is applied to the rotation saved in Awake, not to the current one, so turns do not
    // add up over reuses.
    transform()->SetLocalRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) *
                                  m_originalLocalRotation);
    setActive(false);
}

void DungeonBoostView::setActive(bool state) {
    m_broken = state;
    if (engine::GameObject* a = ActiveRoot.Get()) a->SetActive(state);
    if (engine::GameObject* i = InactiveRoot.Get()) i->SetActive(!state);
}

bool DungeonBoostView::isOnscreen() const {
    for (const auto& ref : m_renderers)
        if (engine::Renderer* r = ref.Get(); r && r->isVisible()) return true;
    return false;
}

void DungeonBoostView::scale(float target, float duration) {
    const engine::Vector3 goal = engine::Vector3::One() * target;
    const engine::Vector3 now = transform()->localScale();
    if (now.x == goal.x && now.y == goal.y && now.z == goal.z) return;
    App::TransformAnimation* queue = m_transformAnimation.Get();
    // Without a positive duration or a tween component the size is set at once: scale(1, 0) jumps
    // straight to (1, 1, 1).
    if (duration > 0 && queue) {
        // Unscaled time keeps the tween running at its own pace when the game's time is slowed.
        auto task = std::make_shared<App::TransformAnimationTask>(
            transform(), duration, 0.0f, App::TransformAnimationTask::DeltaTimeType::UNSCALED_DELTA_TIME);
        task->scale(goal, true, Easing::Function::OUT_BACK);
        queue->addTask(task);
    } else {
        transform()->SetLocalScale(goal);
    }
}

} // namespace PlayerView
