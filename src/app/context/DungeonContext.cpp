/*
 * Runs the life cycle of one dungeon run. StartGame creates two root objects, publishes them in
 * Binder, then builds and initializes the run contexts in factory order; FinishGame takes these
 * down again. The game-specific steps go through m_steps, which may be null, in which case only
 * the roots and contexts are handled.
 */
#include "app/context/DungeonContext.h"

#include "app/context/Binder.h"
#include "dungeon_view/Binder.h"
#include "engine/GameObject.h"

namespace App {
namespace {

engine::GameObject* CreateRoot(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(go);
    return go;
}

} // namespace

// Replaces both the factories and the steps; StartGame uses whatever was set last.
void DungeonContext::Configure(std::vector<RunContextFactory> runContexts, std::shared_ptr<IDungeonRunSteps> steps) {
    m_factories = std::move(runContexts);
    m_steps = std::move(steps);
}

engine::Routine DungeonContext::StartGame() {
    if (m_steps) m_steps->EnableAdsDrop();
    co_await ContextRoutine();
}

engine::Routine DungeonContext::ContextRoutine() {
    engine::GameObject* persistent = CreateRoot("PersistentObjectRoot");
    engine::GameObject* dynamic = CreateRoot("DynamicObjectRoot");
    m_persistentRoot = engine::Ref<engine::GameObject>(persistent);
    m_dynamicRoot = engine::Ref<engine::GameObject>(dynamic);
    // Published before any factory runs, so contexts can find the roots while they are created and
    // mapped.
    Binder::SetPersistentObjectRootTm(persistent->transform());
    Binder::SetDynamicObjectRootTm(dynamic->transform());

    // An empty factory, or one that returns null, adds no context.
    for (auto& factory : m_factories)
        if (Context* context = factory ? factory() : nullptr) m_battleContextRoots.emplace_back(context);

    // Each context is fully up before the next one is touched.
    for (size_t i = 0; i < m_battleContextRoots.size(); ++i) {
        // Read through the reference at its turn, since earlier contexts take several frames and
        // this one may be gone by then.
        Context* context = m_battleContextRoots[i].Get();
        if (!context) continue;
        context->gameObject()->SetActive(true);
        co_await context->initialize(true);
    }

    if (m_steps) {
        co_await m_steps->InitializeGameState();
        // Subscribed last, once the contexts are up and the game state is set.
        m_steps->SubscribeSkillEvents(*this);
    }
}

engine::Routine DungeonContext::FinishGame() {
    if (m_steps) {
        m_steps->DisableAdsDrop();
        m_steps->ClearTimePauseSources();
        co_await m_steps->EndGameplay();
    }

    // The references are checked because a root may already have been destroyed during the run.
    if (auto* go = m_persistentRoot.Get()) engine::GameObject::Destroy(go);
    if (auto* go = m_dynamicRoot.Get()) engine::GameObject::Destroy(go);
    m_persistentRoot.Reset();
    m_dynamicRoot.Reset();
    Binder::SetPersistentObjectRootTm(nullptr);
    Binder::SetDynamicObjectRootTm(nullptr);

    // The contexts stay up for this frame, while Binder no longer offers the roots.
    co_await engine::NextFrame{};

    for (auto& slot : m_battleContextRoots) {
        if (Context* context = slot.Get()) {
            context->deactivateChildren();
            // Cleanup comes before the object is destroyed, as onCleanup leaves the context's own
            // object to its owner.
            context->onCleanup();
            engine::GameObject::Destroy(context->gameObject());
        }
        slot.Reset();
    }
    m_battleContextRoots.clear();
    // Nothing of this run's view is reached from the next run, whatever the view's cleanup did.
    PlayerView::Binder::ClearRun();

    // Until here the two handlers below can still be called, even during the waits above; they use
    // m_steps and no context.
    if (m_steps) m_steps->UnsubscribeSkillEvents(*this);
}

void DungeonContext::OnUnlockActiveSkill(int unitId, int activeSkillId) {
    if (!m_steps) return;
    auto hero = m_steps->PrimaryHeroUnitId();
    // Events for another unit, or raised while there is no primary hero, change nothing.
    if (hero && *hero == unitId) m_steps->AssignActiveSkill(activeSkillId);
}

void DungeonContext::OnResetActiveSkillAll(int unitId) {
    if (!m_steps) return;
    auto hero = m_steps->PrimaryHeroUnitId();
    if (hero && *hero == unitId) m_steps->ResetAssignedSkill();
}

} // namespace App
