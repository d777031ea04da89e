/*
 * Moves one transform over time through up to four channels: translation, anchored position,
 * rotation and scaling. The channels share a delay, a timer and an optional curve, while each has
 * its own target and easing. Setup methods fill the channels and refuse changes once the timer has
 * advanced. Calls to apply then count down the delay, read the start values, advance the timer and
 * write the eased result of each channel that is present. Resetting the timer makes the task
 * editable again and lets it run from wherever the object then is.
 */
#include "foundation/tweens_and_curves/TransformAnimationTask.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/tweens_and_curves/AnimationCurveExtensions.h"
#include "foundation/maths/MathUtil.h"
#include "foundation/scene/TransformExtensions.h"

namespace App {
namespace {

// Accepts null because the constructor calls it before anything has checked the transform.
engine::RectTransform* RectOf(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

// The transform is kept twice: as a plain pointer, which apply uses only when it equals a pointer
// the caller knows to be alive, and as a reference for the other cases. The RectTransform is
// looked up once here, so one added to the object later is not noticed by this task.
TransformAnimationTask::TransformAnimationTask(engine::Transform* transform, float duration, float delay,
                                               DeltaTimeType dtType)
    : m_duration(duration),
      m_delay(delay),
      m_dtType(dtType),
      m_transformPtr(transform),
      m_transform(transform),
      m_rectTransform(RectOf(transform)) {}

// Takes duration, delay and channels from the preset, but the transform and the delta time type
// from the arguments. The delay is what the preset has left, since apply counts it down in place.
// The timer is not taken over, so the new task begins unstarted even if the preset has been
// running.
TransformAnimationTask::TransformAnimationTask(engine::Transform* transform, const TransformAnimationTask& preset,
                                               DeltaTimeType dtType)
    : TransformAnimationTask(transform, preset.m_duration, preset.m_delay, dtType) {
    m_hasTranslation = preset.m_hasTranslation;
    m_hasAnchored = preset.m_hasAnchored;
    m_hasRotation = preset.m_hasRotation;
    m_hasScaling = preset.m_hasScaling;
    m_translation = preset.m_translation;
    m_translationAnchoredPosition = preset.m_translationAnchoredPosition;
    m_rotation = preset.m_rotation;
    m_scaling = preset.m_scaling;
    if (m_hasTranslation) CopyMask(m_translation.axis, preset.m_translation.axis);
    if (m_hasRotation) CopyMask(m_rotation.axis, preset.m_rotation.axis);
    if (m_hasScaling) CopyMask(m_scaling.axis, preset.m_scaling.axis);
    // The copied start values belong to the preset's object, so they are read again from this one.
    if (engine::Transform* tm = LiveTransform()) ReadStarts(tm);
}

// Makes a task whose progress is shaped by a curve instead of an easing function. The curve is
// edited in place, its first key set to 0 and its last to 1, so that the tween begins at the start
// value and ends at the target. Whoever shares the curve sees these edits.
std::shared_ptr<TransformAnimationTask> TransformAnimationTask::WithCurve(engine::Transform* transform,
                                                                          std::shared_ptr<engine::AnimationCurve> curve,
                                                                          float duration, float delay,
                                                                          DeltaTimeType dtType) {
    if (!curve) {
        engine::Log::Error("Animation was null!");
        return nullptr;
    }
    // A short curve is only logged here. Without keys, the snap below is refused and no task is
    // made; with a single key, that key is snapped to 0 and then to 1, and the task is still
    // returned.
    if (curve->length() < 2) engine::Log::Error("Animation had less than two keyframes!");
    if (!AnimationCurveExtensions::SnapKeyToValue(*curve, 0, 0)) return nullptr;
    AnimationCurveExtensions::SnapKeyToValue(*curve, AnimationCurveExtensions::LastIndex(*curve), 1);
    auto task = std::make_shared<TransformAnimationTask>(transform, duration, delay, dtType);
    task->m_animation = std::move(curve);
    return task;
}

// The timer stays at 0 during the delay, so a task that is queued or still waiting can be changed.
bool TransformAnimationTask::CanModify() const {
    if (m_timer > 0) {
        engine::Log::Error("Cannot modify task after it has been started!");
        return false;
    }
    return true;
}

// Shared by the translate methods. The three control points mean different things per algorithm:
// offsets for Catmull-Rom, positions for the Bezier curves. Those positions must be in the same
// space as the target, local or world, because ApplyTranslation mixes them directly with the start
// and target.
TransformAnimationTask& TransformAnimationTask::SetTranslation(TranslationAlgorithm algorithm, engine::Vector3 target,
                                                               bool locally, Easing::Function easing,
                                                               engine::Vector3 cp0, engine::Vector3 cp1,
                                                               engine::Vector3 cp2) {
    if (!CanModify()) return *this;
    Translation t;
    t.target = target;
    t.local = locally;
    t.easing = easing;
    t.algorithm = algorithm;
    t.cp0 = cp0;
    t.cp1 = cp1;
    t.cp2 = cp2;
    // A first reading only; apply reads the start again when the tween really begins.
    if (engine::Transform* tm = m_transform.Get()) t.start = locally ? tm->localPosition() : tm->position();
    m_translation = t;
    m_hasTranslation = true;
    return *this;
}

TransformAnimationTask& TransformAnimationTask::translate(engine::Vector3 target, bool locally,
                                                          Easing::Function easing) {
    return SetTranslation(TranslationAlgorithm::LINEAR, target, locally, easing);
}

TransformAnimationTask& TransformAnimationTask::translateWithCatmullRom(engine::Vector3 target, bool locally,
                                                                        engine::Vector3 p0Offset,
                                                                        engine::Vector3 p1Offset,
                                                                        Easing::Function easing) {
    // The first offset is added to the start and the second to the target, giving the two outer
    // points that shape the path's ends.
    return SetTranslation(TranslationAlgorithm::CATMULL_ROM, target, locally, easing, p0Offset, p1Offset);
}

TransformAnimationTask& TransformAnimationTask::translateWithQuadraticBezier(engine::Vector3 target, bool locally,
                                                                             engine::Vector3 cp1,
                                                                             Easing::Function easing) {
    // The stored points count from 0, so cp1 here lands in the field cp0; the cubic and quartic
    // versions shift their points in the same way.
    return SetTranslation(TranslationAlgorithm::QUADRATIC_BEZIER, target, locally, easing, cp1);
}

TransformAnimationTask& TransformAnimationTask::translateWithCubicBezier(engine::Vector3 target, bool locally,
                                                                         engine::Vector3 cp1, engine::Vector3 cp2,
                                                                         Easing::Function easing) {
    return SetTranslation(TranslationAlgorithm::CUBIC_BEZIER, target, locally, easing, cp1, cp2);
}

TransformAnimationTask& TransformAnimationTask::translateWithQuarticBezier(engine::Vector3 target, bool locally,
                                                                           engine::Vector3 cp1, engine::Vector3 cp2,
                                                                           engine::Vector3 cp3,
                                                                           Easing::Function easing) {
    return SetTranslation(TranslationAlgorithm::QUARTIC_BEZIER, target, locally, easing, cp1, cp2, cp3);
}

TransformAnimationTask& TransformAnimationTask::translateToAnchoredPos(engine::Vector2 target,
                                                                       Easing::Function easing) {
    if (!CanModify()) return *this;
    engine::RectTransform* rect = m_rectTransform.Get();
    // Without a RectTransform the channel stays unset, and the task still runs with its other
    // channels.
    if (!rect) {
        engine::Log::Error("No RectTransform specified before attempting to translate to anchored position!");
        return *this;
    }
    TranslationAnchoredPosition t;
    t.start = rect->anchoredPosition();
    t.target = target;
    t.easing = easing;
    m_translationAnchoredPosition = t;
    m_hasAnchored = true;
    return *this;
}

TransformAnimationTask& TransformAnimationTask::rotate(engine::Quaternion target, bool locally,
                                                       Easing::Function easing) {
    if (!CanModify()) return *this;
    Rotation r;
    r.target = target;
    r.local = locally;
    r.easing = easing;
    // Marks rotation towards a fixed target: ApplyRotation blends the two quaternions and does not
    // use rotateBy.
    r.lazy = true;
    if (engine::Transform* tm = m_transform.Get()) r.start = locally ? tm->localRotation() : tm->rotation();
    m_rotation = r;
    m_hasRotation = true;
    return *this;
}

TransformAnimationTask& TransformAnimationTask::rotate(engine::Vector3 rotateBy, bool locally,
                                                       Easing::Function easing) {
    if (!CanModify()) return *this;
    Rotation r;
    r.rotateBy = rotateBy;
    r.local = locally;
    r.easing = easing;
    // Marks rotation by an amount: ApplyRotation adds eased angles to the start angles, so turns
    // beyond a full circle are possible. A rotateBy of 720 on y has added 360 degrees at eased
    // progress 0.5.
    r.lazy = false;
    if (engine::Transform* tm = m_transform.Get()) r.start = locally ? tm->localRotation() : tm->rotation();
    m_rotation = r;
    m_hasRotation = true;
    return *this;
}

TransformAnimationTask& TransformAnimationTask::scale(engine::Vector3 target, bool locally, Easing::Function easing) {
    if (!CanModify()) return *this;
    Scaling s;
    s.target = target;
    s.local = locally;
    s.easing = easing;
    // Start and target must be in the same space, so a world scale tween starts from lossyScale.
    if (engine::Transform* tm = m_transform.Get()) s.start = locally ? tm->localScale() : tm->lossyScale();
    m_scaling = s;
    m_hasScaling = true;
    return *this;
}

namespace {
// A null mask stands for a channel that was not set up. Callers must therefore add the channel
// before they choose its axes.
void SetAxes(const char* channel, TransformAnimationTask::AxisMask* mask, bool x, bool y, bool z) {
    if (!mask) {
        engine::Log::Error(std::string("Cannot set the axes of a missing ") + channel + " channel");
        return;
    }
    mask->Set(TransformAnimationTask::Axis{x, y, z});
}
} // namespace

// Unlike the channel setup, the axis setters do not ask CanModify, so axes can be switched while
// the task runs.
void TransformAnimationTask::setTranslationAxises(bool x, bool y, bool z) {
    SetAxes("translation", m_hasTranslation ? &m_translation.axis : nullptr, x, y, z);
}
void TransformAnimationTask::setRotationAxises(bool x, bool y, bool z) {
    SetAxes("rotation", m_hasRotation ? &m_rotation.axis : nullptr, x, y, z);
}
void TransformAnimationTask::setScalingAxises(bool x, bool y, bool z) {
    SetAxes("scaling", m_hasScaling ? &m_scaling.axis : nullptr, x, y, z);
}

// With the timer at 0, the next apply past the delay reads the start values again, so the tween
// runs from the object's current state, not from its earlier start. A delay already counted down
// is not restored; the overload below sets a new one.
void TransformAnimationTask::reset() { m_timer = 0; }

void TransformAnimationTask::reset(float duration, float delay, Easing::Function easing) {
    m_timer = 0;
    m_duration = duration;
    m_delay = delay;
    // One easing replaces that of each channel present. It has no visible effect on a task with a
    // curve, because Eased then ignores the easing function.
    if (m_hasTranslation) m_translation.easing = easing;
    if (m_hasAnchored) m_translationAnchoredPosition.easing = easing;
    if (m_hasRotation) m_rotation.easing = easing;
    if (m_hasScaling) m_scaling.easing = easing;
}

namespace {
// Lets the target getters answer for an absent channel: the error is logged and a
// default-constructed value returned, so callers cannot tell it from a real target by the value
// alone.
template <class Target> Target TargetOf(bool present, const Target& target, const char* channel) {
    if (present) return target;
    engine::Log::Error(std::string("The task has no ") + channel + " channel");
    return Target{};
}
} // namespace

engine::Vector3 TransformAnimationTask::TargetPosition() const {
    return TargetOf(m_hasTranslation, m_translation.target, "translation");
}
engine::Vector2 TransformAnimationTask::TargetAnchoredPosition() const {
    return TargetOf(m_hasAnchored, m_translationAnchoredPosition.target, "anchored translation");
}
engine::Quaternion TransformAnimationTask::TargetRotation() const {
    return TargetOf(m_hasRotation, m_rotation.target, "rotation");
}
engine::Vector3 TransformAnimationTask::TargetScale() const {
    return TargetOf(m_hasScaling, m_scaling.target, "scaling");
}

// Reads each start in the space its channel will write to; mixing local and world values would
// make the object jump on the first step. If the RectTransform is gone, the earlier anchored start
// is kept.
void TransformAnimationTask::ReadStarts(engine::Transform* tm) {
    if (m_hasTranslation) m_translation.start = m_translation.local ? tm->localPosition() : tm->position();
    if (m_hasAnchored)
        if (engine::RectTransform* rect = m_rectTransform.Get())
            m_translationAnchoredPosition.start = rect->anchoredPosition();
    if (m_hasRotation) m_rotation.start = m_rotation.local ? tm->localRotation() : tm->rotation();
    if (m_hasScaling) m_scaling.start = m_scaling.local ? tm->localScale() : tm->lossyScale();
}

float TransformAnimationTask::Eased(float progress, Easing::Function easing) const {
    // The curve takes precedence over the easing of every channel. Progress is a fraction of the
    // curve's key time range, so a curve with keys from 0 to 5 seconds still plays within the
    // task's duration.
    if (m_animation) return AnimationCurveExtensions::GetValueAt(*m_animation, progress);
    return Easing::Apply(progress, easing);
}

// Advances the task by one step of its own delta time type. The caller may pass a transform it
// knows to be alive; if that is this task's transform, the lookup through the reference is
// skipped.
void TransformAnimationTask::apply(const engine::Transform* knownAlive) {
    const float dt = TimeUtil::GetDeltaTime(m_dtType);
    float extra = 0;
    if (m_delay > 0) {
        const float oldDelay = m_delay;
        m_delay -= dt;
        // While delay remains, neither timer nor transform changes, so the owner's tick does not
        // yet see the task as started.
        if (m_delay > 0) return;
        m_delay = 0;
        extra = dt - oldDelay;
    }
    engine::Transform* tm = m_transformPtr && m_transformPtr == knownAlive ? m_transformPtr : LiveTransform();
    // Must come before the timer advances, since 0 marks the first step. Reading this late lets a
    // queued tween begin where the previous one left the object.
    if (m_timer == 0 && tm) ReadStarts(tm);
    // The cap makes the timer land exactly on the duration, which TransformAnimation::tick
    // compares for equality to detect the end.
    m_timer = std::min(extra + dt + m_timer, m_duration);
    // A duration of 0 goes straight to full progress and avoids a division by zero.
    const float progress = m_duration > 0 ? std::clamp(m_timer / m_duration, 0.0f, 1.0f) : 1.0f;
    // Checked after the timer has advanced, so a task whose transform is gone still finishes and
    // does not block the queue behind it.
    if (!tm) return;
    if (m_hasTranslation) ApplyTranslation(tm, progress);
    if (m_hasAnchored) ApplyAnchoredTranslation(progress);
    if (m_hasRotation) ApplyRotation(tm, progress);
    if (m_hasScaling) ApplyScaling(tm, progress);
}

namespace {
// Axes the mask leaves alone keep the current value; the current value is read only then.
template <class Read>
engine::Vector3 Masked(engine::Vector3 v, const TransformAnimationTask::Axis& axis, Read current) {
    if (axis.All()) return v;
    const engine::Vector3 c = current();
    // With only y masked out, a result of (1, 2, 3) and a current value of (0, 5, 0) give (1, 5,
    // 3).
    if (!axis.x) v.x = c.x;
    if (!axis.y) v.y = c.y;
    if (!axis.z) v.z = c.z;
    return v;
}
} // namespace

void TransformAnimationTask::ApplyTranslation(engine::Transform* tm, float progress) {
    const Translation& t = m_translation;
    // Eased values can leave 0..1, as with OUT_BACK, and the linear path then runs past the target
    // and returns.
    const float e = Eased(progress, t.easing);
    const engine::Vector3 s = t.start, g = t.target;
    engine::Vector3 p;
    switch (t.algorithm) {
    case TranslationAlgorithm::LINEAR: p = s + (g - s) * e; break;
    case TranslationAlgorithm::CATMULL_ROM: p = MathUtil::CatmullRom(e, s + t.cp0, s, g, g + t.cp1); break;
    case TranslationAlgorithm::QUADRATIC_BEZIER: p = MathUtil::QuadraticBezier(e, s, t.cp0, g); break;
    case TranslationAlgorithm::CUBIC_BEZIER: p = MathUtil::CubicBezier(e, s, t.cp0, t.cp1, g); break;
    case TranslationAlgorithm::QUARTIC_BEZIER: p = MathUtil::QuarticBezier(e, s, t.cp0, t.cp1, t.cp2, g); break;
    }
    // Masked axes are read anew on every step, so other code can move the object along them while
    // the tween runs.
    p = Masked(p, t.axis.Get(), [&] { return t.local ? tm->localPosition() : tm->position(); });
    if (t.local)
        tm->SetLocalPosition(p);
    else
        tm->SetPosition(p);
}

void TransformAnimationTask::ApplyAnchoredTranslation(float progress) {
    engine::RectTransform* rect = m_rectTransform.Get();
    // The RectTransform may have been destroyed since the channel was set up; the step is then
    // skipped.
    if (!rect) return;
    const TranslationAnchoredPosition& t = m_translationAnchoredPosition;
    const float e = Eased(progress, t.easing);
    const engine::Vector2 p =
        t.algorithm == TranslationAlgorithm::LINEAR ? t.start + (t.target - t.start) * e : engine::Vector2{};
    rect->SetAnchoredPosition(p);
}

void TransformAnimationTask::ApplyRotation(engine::Transform* tm, float progress) {
    const Rotation& r = m_rotation;
    const float e = Eased(progress, r.easing);
    // The blend is clamped, so an overshooting easing stops at the target here. The angle version
    // does overshoot: from 10 degrees with rotateBy 360, an eased value of 0.25 gives 100 and 1.1
    // gives 406.
    engine::Quaternion q = r.lazy ? engine::Quaternion::Lerp(r.start, r.target, std::clamp(e, 0.0f, 1.0f))
                                  : engine::Quaternion::Euler(r.start.EulerAngles() + r.rotateBy * e);
    // With every axis free, taking q apart into angles and back would give q again.
    const Axis& axis = r.axis.Get();
    // The mask works on Euler angles, so both the new and the current rotation are taken apart,
    // mixed per axis and put together again.
    if (!axis.All())
        q = engine::Quaternion::Euler(Masked(
            q.EulerAngles(), axis, [&] { return (r.local ? tm->localRotation() : tm->rotation()).EulerAngles(); }));
    if (r.local)
        tm->SetLocalRotation(q);
    else
        tm->SetRotation(q);
}

void TransformAnimationTask::ApplyScaling(engine::Transform* tm, float progress) {
    const Scaling& s = m_scaling;
    const float e = Eased(progress, s.easing);
    // Linear between start and target before masking: from 1 to 3, an eased value of 0.5 gives 2.
    const engine::Vector3 v = Masked(s.start + (s.target - s.start) * e, s.axis.Get(),
                                     [&] { return s.local ? tm->localScale() : tm->lossyScale(); });
    // A local scale is set directly, while a world scale goes through the helper, in line with the
    // lossyScale the start was read from.
    if (s.local)
        tm->SetLocalScale(v);
    else
        TransformExtensions::SetWorldScale(tm, v);
}

} // namespace App
