/*
 * Keeps a fixed set of copies of the target graphic and runs one routine for each while the
 * component is enabled. Awake builds the copies, and Play or OnEnable marks one as Enabled; its
 * routine notices the flag by polling, refreshes the copy from the target, then scales it up and
 * fades it out. The Enabled flag is the only link between Play and the routines: it stays set
 * through the pulse and the pause after it, so a busy copy is not picked twice.
 */
#include "ui/hud_widgets/PulsatingGraphic.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/graphics/Shadow.h"
#include "foundation/state_and_time/ManualTimer.h"

namespace PlayerView {

using DT = TimeUtil::DeltaTimeType;

engine::Graphic* PulsatingGraphic::GraphicOf(const Duplicate& d) const {
    if (engine::Image* image = d.Image.Get()) return image;
    return d.Text.Get();
}

void PulsatingGraphic::Awake() {
    // Replaces the fixed seed of the member, so that different instances poll at different random
    // intervals.
    m_random.Seed(InstanceId());
    engine::Graphic* target = TargetImage ? static_cast<engine::Graphic*>(TargetImage.Get()) : TargetText.Get();
    // Without a target no copies are made, and Play, OnEnable and OnDisable then loop over an
    // empty list.
    if (!target) return;
    m_targetRectTm = target->rectTransform();
    for (int i = 0; i < MAX_NUM_SIMULTANEOUS_PULSES; ++i) MakeDuplicate();
}

void PulsatingGraphic::MakeDuplicate() {
    engine::RectTransform* targetTm = m_targetRectTm.Get();
    // The image wins when both targets are set, as in Awake; m_targetRectTm therefore belongs to
    // the same graphic that is copied here.
    engine::Graphic* target = TargetImage ? static_cast<engine::Graphic*>(TargetImage.Get()) : TargetText.Get();
    if (!targetTm || !target) return;
    Duplicate d;
    engine::GameObject* go = engine::GameObject::Create(target->gameObject()->name() + "-duplicate");
    go->SetLayer(UI_LAYER);
    auto* tm = go->AddComponent<engine::RectTransform>();
    if (TargetImage) {
        auto* image = go->AddComponent<engine::Image>();
        image->SetEnabled(false);
        d.Image = image;
    } else {
        auto* text = go->AddComponent<engine::Text>();
        text->SetEnabled(false);
        d.Text = text;
        // The shadow is copied once, here. Refresh does not touch it, so later changes to the
        // target's shadow do not reach the copies.
        if (auto* shadow = target->gameObject()->GetComponent<engine::Shadow>()) {
            auto* copy = go->AddComponent<engine::Shadow>();
            copy->SetEffectColor(shadow->effectColor());
            copy->SetEffectDistance(shadow->effectDistance());
            copy->SetUseGraphicAlpha(shadow->useGraphicAlpha());
        }
    }
    auto* ta = go->AddComponent<App::TransformAnimation>();
    // One task is made per copy and used for every pulse; AnimationRoutine resets it before adding
    // it again. MAX_SCALE, EASING and the duration are therefore fixed for the scaling when the
    // copy is made.
    d.TaTask = std::make_shared<App::TransformAnimationTask>(go->transform(), ANIMATION_DURATION, 0.0f,
                                                             DT::UNSCALED_DELTA_TIME);
    d.TaTask->scale({MAX_SCALE, MAX_SCALE, MAX_SCALE}, true, EASING);
    auto* cg = go->AddComponent<engine::CanvasGroup>();
    // The copy lies over the same area as the target, so it must not take pointer input meant for
    // the controls there.
    cg->SetInteractable(false);
    cg->SetBlocksRaycasts(false);
    // Under the target at its size, then beside it just before it: drawn right behind it.
    tm->SetAnchorMin(targetTm->anchorMin());
    tm->SetAnchorMax(targetTm->anchorMax());
    go->transform()->SetParent(targetTm->transform(), false);
    tm->SetSizeDelta(targetTm->rect().size());
    tm->SetAnchoredPosition({0, 0});
    // Keeps the world placement just set up under the target while moving the copy to the target's
    // parent. As a sibling it does not inherit the target's own scale afterwards.
    go->transform()->SetParent(targetTm->transform()->parent(), true);
    // Taking the target's index moves the target one place on: with the target at 2, the copy gets
    // 2 and the target becomes 3.
    go->transform()->SetSiblingIndex(targetTm->transform()->GetSiblingIndex());
    go->SetActive(false);
    d.Go = go;
    d.Tm = tm;
    d.Ta = ta;
    d.Cg = cg;
    Refresh(d);
    m_duplicates.push_back(std::move(d));
}

// Runs when a copy is made and at the start of each pulse, so a change to the target's look or
// position shows from the next pulse on. An echo under way does not follow a moving target.
void PulsatingGraphic::Refresh(Duplicate& d) const {
    if (engine::Image* copy = d.Image.Get())
        if (engine::Image* target = TargetImage.Get()) {
            copy->SetSprite(target->sprite());
            copy->SetColor(target->color());
            copy->SetMaterial(target->material());
            copy->SetPreserveAspect(target->preserveAspect());
        }
    if (engine::Text* copy = d.Text.Get())
        if (engine::Text* target = TargetText.Get()) {
            copy->SetText(target->text());
            copy->SetColor(target->color());
            copy->SetFont(target->font());
            copy->SetFontStyle(target->fontStyle());
            copy->SetFontSize(target->fontSize());
            copy->SetLineSpacing(target->lineSpacing());
            copy->SetSupportRichText(target->supportRichText());
            copy->SetAlignment(target->alignment());
            copy->SetHorizontalOverflow(target->horizontalOverflow());
            copy->SetVerticalOverflow(target->verticalOverflow());
            copy->SetResizeTextForBestFit(target->resizeTextForBestFit());
            copy->SetMaterial(target->material());
        }
    if (engine::RectTransform* targetTm = m_targetRectTm.Get())
        if (engine::GameObject* go = d.Go.Get()) go->transform()->SetPosition(targetTm->transform()->position());
}

void PulsatingGraphic::OnEnable() {
    for (size_t i = 0; i < m_duplicates.size(); ++i) {
        m_duplicates[i].Enabled = false;
        m_duplicates[i].AnimationRoutine = StartRoutine(AnimationRoutine(i));
    }
    // Applies on every enable, not just the first, and starts a single copy; the others wait for
    // Play.
    if (PLAY_ON_AWAKE && !m_duplicates.empty()) {
        if (engine::GameObject* go = m_duplicates[0].Go.Get()) go->SetActive(true);
        m_duplicates[0].Enabled = true;
    }
}

void PulsatingGraphic::OnDisable() {
    for (Duplicate& d : m_duplicates) {
        StopRoutine(d.AnimationRoutine);
        d.AnimationRoutine.Clear();
        d.Enabled = false;
        if (engine::Graphic* g = GraphicOf(d)) g->SetEnabled(false);
        if (engine::GameObject* go = d.Go.Get()) go->SetActive(false);
    }
}

void PulsatingGraphic::Play() {
    for (Duplicate& d : m_duplicates) {
        if (d.Enabled) continue;
        if (engine::GameObject* go = d.Go.Get()) go->SetActive(true);
        d.Enabled = true;
        return;
    }
}

void PulsatingGraphic::UpdateImageSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* target = TargetImage.Get()) target->SetSprite(sprite);
    // Reaches echoes under way too, which would otherwise keep the old sprite until their next
    // Refresh.
    for (Duplicate& d : m_duplicates)
        if (engine::Image* copy = d.Image.Get()) copy->SetSprite(sprite);
}

engine::Routine PulsatingGraphic::AnimationRoutine(size_t index) {
    // OnEnable raises the first copy's flag after starting the routines; waiting a frame lets the
    // first check already see it instead of sleeping through a poll.
    co_await engine::NextFrame{};
    ManualTimer timer;
    for (;;) {
        while (!m_duplicates[index].Enabled) co_await engine::WaitSeconds{m_random.Range(0.05f, 0.1f)};
        Duplicate& d = m_duplicates[index];
        engine::Graphic* graphic = GraphicOf(d);
        engine::CanvasGroup* cg = d.Cg.Get();
        App::TransformAnimation* ta = d.Ta.Get();
        engine::GameObject* go = d.Go.Get();
        if (!graphic || !cg || !ta || !go) co_return; // the copy was destroyed from outside
        graphic->SetEnabled(true);
        Refresh(d);
        cg->SetAlpha(1);
        go->transform()->SetLocalScale({1, 1, 1});
        // The task has run to its end in the previous pulse and must be rewound before it can
        // scale the copy again.
        d.TaTask->reset();
        ta->addTask(d.TaTask);
        timer.set(ANIMATION_DURATION);
        // Waits for both the scaling and the fade, since each keeps its own time.
        while (ta->HasTasks() || !timer.Idle()) {
            // With OUT_CUBIC, half the time gives an eased 0.875 and so an alpha of 0.125: most of
            // the fading happens early. The clamp covers easings that leave the range 0 to 1.
            cg->SetAlpha(std::clamp(1.0f - Easing::Apply(timer.normalizedProgress(), EASING), 0.0f, 1.0f));
            timer.tick(engine::Time::unscaledDeltaTime());
            co_await engine::NextFrame{};
        }
        cg->SetAlpha(0);
        co_await engine::WaitRealSeconds{WAIT_BETWEEN_CYCLES};
        // Hands the copy back to Play only after the pause. The object itself stays active with
        // its graphic off; OnDisable is what deactivates it.
        if (!LOOPING) {
            m_duplicates[index].Enabled = false;
            if (engine::Graphic* g = GraphicOf(m_duplicates[index])) g->SetEnabled(false);
        }
    }
}

} // namespace PlayerView
