/*
 * Turns the first touch, or the left mouse button when touch is not supported, into Began, Moved
 * and Ended calls on a list of recognisers. GestureService::Update does this each time it runs,
 * using m_down to remember a press between frames. Each recogniser measures against the point or
 * time it stored in Began, and reports through its callbacks, if set.
 */
#include "engine/input/GestureService.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {

float GestureRecognizer::CmToPixels(float cm) {
    const float dpi = Screen::dpi() > 0 ? Screen::dpi() : 72.0f;
    // At 72 dpi, 0.2 cm is 0.2 / 2.54 * 72, about 5.7 pixels.
    return cm / 2.54f * dpi;
}

void SwipeRecognizer::Began(Vector2 p, double t) {
    startPoint = endPoint = p;
    m_startTime = t;
}
void SwipeRecognizer::Ended(Vector2 p, double t) {
    endPoint = p;
    if (t - m_startTime <= maximumDurationSeconds &&
        Vector2::Distance(startPoint, p) >= CmToPixels(minimumDistanceCm) && onRecognized)
        onRecognized(*this);
}

void PanRecognizer::Began(Vector2 p, double) {
    m_start = m_last = p;
    m_recognized = false;
    deltaTranslation = {};
}
void PanRecognizer::Moved(Vector2 p, double) {
    deltaTranslation = p - m_last;
    m_last = p;
    // Measured from the start, not the last step, so a slow drag adds up; the flag keeps
    // onRecognized to one call per touch.
    if (!m_recognized && Vector2::Distance(m_start, p) >= CmToPixels(minimumPanDistanceCm)) {
        m_recognized = true;
        if (onRecognized) onRecognized(*this);
    }
}
void PanRecognizer::Ended(Vector2 p, double t) {
    // The release point counts as a last move, so a pan can be recognised and completed in this
    // one call.
    Moved(p, t);
    if (m_recognized && onCompleted) onCompleted(*this);
    m_recognized = false;
}

void TapRecognizer::Began(Vector2 p, double t) {
    m_start = p;
    m_startTime = t;
    m_failed = false;
}
void TapRecognizer::Moved(Vector2 p, double) {
    // Failure sticks until the next Began: moving too far and coming back is still no tap.
    if (Vector2::Distance(m_start, p) > CmToPixels(maxDeltaMovementCm)) m_failed = true;
}
void TapRecognizer::Ended(Vector2 p, double t) {
    Moved(p, t);
    if (!m_failed && t - m_startTime <= maxDurationSeconds && onRecognized) onRecognized(*this);
}

void GestureService::AddRecognizer(std::shared_ptr<GestureRecognizer> r) {
    if (r) m_recognizers.push_back(std::move(r));
}

void GestureService::RemoveRecognizer(const GestureRecognizer* r) {
    std::erase_if(m_recognizers, [r](const auto& p) { return p.get() == r; });
}

void GestureService::Update() {
    if (maxTouchesToProcess < 1 || m_recognizers.empty()) return;
    const double now = Time::realtimeSinceStartup();
    bool began = false, held = false, ended = false;
    Vector2 position;
    if (Input::touchSupported()) {
        if (Input::touchCount() > 0) {
            const Touch t = Input::GetTouch(0);
            position = t.position;
            began = t.began;
            ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            held = !ended;
        }
    } else {
        position = Input::mousePosition();
        began = Input::GetMouseButtonDown(0);
        held = Input::GetMouseButton(0);
        ended = Input::GetMouseButtonUp(0);
    }
    // A copy: a callback may add or remove recognisers.
    const auto recognizers = m_recognizers;
    if (began && !m_down) {
        m_down = true;
        // The copied pointers also keep a recogniser alive if a callback removes it, and it still
        // gets this call.
        for (const auto& r : recognizers) r->Began(position, now);
    }
    // A hold or release whose press this service did not see is dropped.
    if (!m_down) return;
    // Not an alternative to the press above: a press and release in the same frame gives Began,
    // then Ended.
    if (ended) {
        m_down = false;
        for (const auto& r : recognizers) r->Ended(position, now);
    } else if (held) {
        for (const auto& r : recognizers) r->Moved(position, now);
    }
}

} // namespace engine
