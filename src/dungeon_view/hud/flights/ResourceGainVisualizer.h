/*
 * Declares the visualizer and the record it keeps for each flight. A record holds parallel arrays
 * in which one index stands for one sprite, and the first NumSprites slots are the ones in use.
 * Records move from the pool to the active list in Animate and back when Update finds that all
 * their sprites have landed.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Sprite.h"
#include "engine/view/Camera.h"
#include "foundation/pools/IInstanceProvider.h"
#include "foundation/pools/IPoolable.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/tweens_and_curves/Easing.h"

namespace PlayerView {

class ResourceGainImage;

// Flies small sprites from a screen point to a HUD counter on curved paths, crediting the
// amount piece by piece as they land. Runs on real time, so flights go on while paused.
class ResourceGainVisualizer : public engine::Component {
public:
    // Sets the length of the record's arrays, so Animate clamps the sprite count to it.
    static constexpr int MAX_SPRITES_PER_ANIMATION_OBJECT = 48;
    // A starting size for the pool and the active list, not a limit that Animate checks; the pool
    // is set up to grow by doubling.
    static constexpr int MAX_CONCURRENT_ANIMATION_OBJECTS = 16;
    static constexpr float REFERENCE_SCREEN_WIDTH_PIXELS = 1242.0f;

    // (sprites landed this frame, sprite count, amount landed this frame)
    using EndAction = std::function<void(int, int, double)>;
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    // One flight: a fixed-size record reused through the visualizer's pool.
    class ResourceAnimation : public IPoolable {
    public:
        int NumSprites = 0;
        std::vector<double> ResourceChunks;
        // The next chunk to credit. It advances once per landing and is unrelated to the slot
        // index.
        int ResourceChunkIndex = 0;
        std::array<engine::Ref<engine::Transform>, MAX_SPRITES_PER_ANIMATION_OBJECT> ImageTm{};
        // Not owned. Null where no image was available and after the image has gone back to its
        // pool.
        std::array<ResourceGainImage*, MAX_SPRITES_PER_ANIMATION_OBJECT> Image{};
        std::array<engine::Vector2, MAX_SPRITES_PER_ANIMATION_OBJECT> SourceScreenPos{};
        std::array<engine::Vector2, MAX_SPRITES_PER_ANIMATION_OBJECT> TargetScreenPos{};
        // The sideways shift in screen pixels at the middle of the flight, where it is largest.
        std::array<engine::Vector2, MAX_SPRITES_PER_ANIMATION_OBJECT> OffsetScreen{};
        // True once the sprite has landed; Update skips the slot from then on.
        std::array<bool, MAX_SPRITES_PER_ANIMATION_OBJECT> CleanupFlag{};
        std::array<float, MAX_SPRITES_PER_ANIMATION_OBJECT> Lifetime{};
        // Seconds of unscaled time since launch, which may run past the lifetime in the landing
        // frame.
        std::array<float, MAX_SPRITES_PER_ANIMATION_OBJECT> ElapsedTime{};
        Easing::Function TranslationEasingFunction = Easing::Function::IN_CUBIC;
        EndAction EndCallback;

        // Makes room for one chunk per sprite at the largest count.
        ResourceAnimation() { ResourceChunks.reserve(MAX_SPRITES_PER_ANIMATION_OBJECT); }
        void cleanUpForReuse() override;
    };

    engine::RectTransform* RootTm() const { return m_rootTm.Get(); }
    bool HasActiveAnimations() const { return !m_activeResourceAnimations.empty(); }
    int NumActiveAnimations() const { return static_cast<int>(m_activeResourceAnimations.size()); }

    void Initialize(engine::Camera* canvasCamera);
    // Returns null before Initialize or when the pool yields no record. The record belongs to the
    // visualizer and is reused after its last landing, so the pointer should not be kept beyond
    // that. Durations are in seconds, and a siblingIndex of -1 puts the sprites after their
    // siblings.
    ResourceAnimation* Animate(const Sprites& sprites, engine::Vector2 sourceScreenPos, engine::Vector2 targetScreenPos,
                               double resourceAmount, int numSprites, float minDuration, float maxDuration,
                               float maxOffsetDistance, EndAction endCallback, float scaleRate, int siblingIndex);
    // Sprites still in the air land and call back, but credit nothing.
    void EmptyAllActiveAnimationResourceChunks();

protected:
    void Update() override;

private:
    // The hooks are empty because a record resets itself in cleanUpForReuse.
    class RecordProvider final : public IInstanceProvider<ResourceAnimation> {
    public:
        std::shared_ptr<ResourceAnimation> instantiate() override { return std::make_shared<ResourceAnimation>(); }
        void onReset() override {}
        void onReturn(ResourceAnimation*) override {}
        void onDestroy(ResourceAnimation*) override {}
    };

    void Place(engine::Transform* tm, engine::Vector2 screen) const;
    void ReturnImage(ResourceGainImage* image) const;

    engine::Ref<engine::Camera> m_canvasCam;
    engine::Ref<engine::RectTransform> m_rootTm;
    std::unique_ptr<ObjectPool<ResourceAnimation>> m_resourceAnimationPool;
    // Flights in progress, in the order they were started.
    std::vector<std::shared_ptr<ResourceAnimation>> m_activeResourceAnimations;
};

} // namespace PlayerView
