#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A gesture recogniser fed one touch (or the mouse) at a time; distances in centimetres are
// turned into pixels by the screen's dpi (72 when the screen reports none).
class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;
    virtual void Began(Vector2 position, double time) = 0;
    virtual void Moved(Vector2 position, double time) = 0;
    virtual void Ended(Vector2 position, double time) = 0;

    static float CmToPixels(float cm);
};

// A quick stroke of at least the minimum distance, within the maximum duration.
class SwipeRecognizer final : public GestureRecognizer {
public:
    float minimumDistanceCm = 0.2f;
    float maximumDurationSeconds = 0.5f;
    std::function<void(SwipeRecognizer&)> onRecognized;
    Vector2 startPoint, endPoint;

    void Began(Vector2 position, double time) override;
    void Moved(Vector2, double) override {}
    void Ended(Vector2 position, double time) override;

private:
    double m_startTime = 0;
};

// A touch that moved the minimum distance: recognised then, completed when it lifts.
class PanRecognizer final : public GestureRecognizer {
public:
    float minimumPanDistanceCm = 0.05f;
    std::function<void(PanRecognizer&)> onRecognized;
    std::function<void(PanRecognizer&)> onCompleted;
    Vector2 deltaTranslation;
    bool recognized() const { return m_recognized; }

    void Began(Vector2 position, double time) override;
    void Moved(Vector2 position, double time) override;
    void Ended(Vector2 position, double time) override;

private:
    Vector2 m_start, m_last;
    bool m_recognized = false;
};

// A touch lifted within the maximum duration, having moved at most the maximum distance.
class TapRecognizer final : public GestureRecognizer {
public:
    float maxDurationSeconds = 0.4f;
    float maxDeltaMovementCm = 0.5f;
    std::function<void(TapRecognizer&)> onRecognized;

    void Began(Vector2 position, double time) override;
    void Moved(Vector2 position, double time) override;
    void Ended(Vector2 position, double time) override;

private:
    Vector2 m_start;
    double m_startTime = 0;
    bool m_failed = false;
};

// Reads the first touch (or the mouse without touch) every frame and feeds its recognisers.
class GestureService final : public Component {
public:
    void AddRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void RemoveRecognizer(const GestureRecognizer* recognizer);
    void RemoveAllRecognizers() { m_recognizers.clear(); }
    int maxTouchesToProcess = 1;

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<GestureRecognizer>> m_recognizers;
    bool m_down = false;
};

} // namespace engine
