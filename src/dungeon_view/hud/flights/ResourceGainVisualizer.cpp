/*
 * Runs the sprite flights from launch to landing. Animate takes a record from the pool, fills one
 * slot per sprite with an image, end points, offset and lifetime, and adds the record to the
 * active list. Update moves the slots, returns landed images, reports landings through the
 * callback and then gives the record back. Initialize has to run first, since Animate returns null
 * without the record pool.
 */
#include "dungeon_view/hud/flights/ResourceGainVisualizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/hud/flights/ResourceGainImage.h"
#include "dungeon_view/hud/pools/HudPools.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "foundation/maths/MathUtil.h"
#include "foundation/maths/Vector2Extensions.h"

namespace PlayerView {

// The points, offsets, lifetimes and elapsed times stay as they are, because Animate rewrites them
// for each slot it uses. Clearing the callback also releases what it captured.
void ResourceGainVisualizer::ResourceAnimation::cleanUpForReuse() {
    ResourceChunks.clear();
    ResourceChunkIndex = 0;
    NumSprites = 0;
    ImageTm.fill({});
    Image.fill(nullptr);
    CleanupFlag.fill(false);
    EndCallback = {};
}

void ResourceGainVisualizer::Initialize(engine::Camera* canvasCamera) {
    m_canvasCam = canvasCamera;
    m_rootTm = gameObject()->GetComponent<engine::RectTransform>();
    m_resourceAnimationPool = std::make_unique<ObjectPool<ResourceAnimation>>(
        std::make_shared<RecordProvider>(), MAX_CONCURRENT_ANIMATION_OBJECTS, ObjectPoolExpansionMethod::DOUBLE, true);
    m_activeResourceAnimations.reserve(MAX_CONCURRENT_ANIMATION_OBJECTS);
}

// Projects the screen point onto the root's rectangle through the canvas camera. With a null
// transform or a failed projection the position stays as it was.
void ResourceGainVisualizer::Place(engine::Transform* tm, engine::Vector2 screen) const {
    engine::Vector3 world;
    if (tm && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(m_rootTm.Get(), screen,
                                                                               m_canvasCam.Get(), world))
        tm->SetPosition(world);
}

void ResourceGainVisualizer::ReturnImage(ResourceGainImage* image) const {
    if (image && HudPools::ResourceGainImagePool) HudPools::ResourceGainImagePool->returnObject(image);
}

ResourceGainVisualizer::ResourceAnimation* ResourceGainVisualizer::Animate(
    const Sprites& sprites, engine::Vector2 sourceScreenPos, engine::Vector2 targetScreenPos, double resourceAmount,
    int numSprites, float minDuration, float maxDuration, float maxOffsetDistance, EndAction endCallback,
    float scaleRate, int siblingIndex) {
    if (!m_resourceAnimationPool) return nullptr;
    // Keeps the slot index inside the fixed arrays: a request for 60 sprites flies 48, and the
    // whole amount is split over those 48.
    const int n = std::clamp(numSprites, 0, MAX_SPRITES_PER_ANIMATION_OBJECT);
    std::shared_ptr<ResourceAnimation> record = m_resourceAnimationPool->getObject();
    if (!record) return nullptr;
    auto& random = PresentationRandom::Get();
    // Scales the swing-out with the screen: at a width of 621 the factor is 0.5, so a largest
    // offset of 100 becomes 50.
    const float widthScale = static_cast<float>(engine::Screen::width()) / REFERENCE_SCREEN_WIDTH_PIXELS;
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<ResourceGainImage> image =
            HudPools::ResourceGainImagePool ? HudPools::ResourceGainImagePool->getObject() : nullptr;
        // A slot without a pooled image still runs its time with null pointers: it shows nothing,
        // but its landing counts and credits a chunk.
        engine::Transform* tm = image ? image->transform() : nullptr;
        if (tm) {
            tm->SetParent(m_rootTm ? m_rootTm->transform() : transform(), false);
            if (siblingIndex == -1)
                tm->SetAsLastSibling();
            else
                tm->SetSiblingIndex(siblingIndex);
            if (image->Image) {
                if (!sprites.empty())
                    image->Image->SetSprite(
                        sprites[static_cast<size_t>(random.Range(0, static_cast<int>(sprites.size())))]);
                image->Image->SetNativeSize();
            }
            image->gameObject()->SetActive(true);
            tm->SetLocalScale(engine::Vector3{1, 1, 1} * scaleRate);
        }
        record->ImageTm[i] = tm;
        // The record does not own the image, so the image has to stay alive until ReturnImage
        // hands it back.
        record->Image[i] = image.get();
        record->SourceScreenPos[i] = sourceScreenPos;
        record->TargetScreenPos[i] = targetScreenPos;
        Place(tm, sourceScreenPos);
        // A lone sprite stays upright; several are each tilted by up to 10 degrees either way.
        if (tm)
            tm->SetRotation(n < 2 ? engine::Quaternion::Identity()
                                  : engine::Quaternion::AngleAxis(random.Range(-10.0f, 10.0f), {0, 0, 1}));
        // Builds a unit vector at right angles to the path, on a random side. If source and target
        // coincide the length is 0, so the division is skipped and there is no offset.
        engine::Vector2 d = sourceScreenPos - targetScreenPos;
        d = Vector2Extensions::Rotate(d, random.Range(0, 2) == 0 ? 90.0f : -90.0f);
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        if (len > 0) d = d * (1.0f / len);
        const engine::Vector2 o = d * random.Range(0.0f, widthScale * maxOffsetDistance);
        // Only the x part of the swing-out is used; y is drawn between x and -x.
        record->OffsetScreen[i] = {o.x, random.Range(o.x, -o.x)};
        // Each sprite draws its own lifetime, so sprites launched together can land in different
        // frames.
        record->Lifetime[i] = random.Range(minDuration, maxDuration);
        record->ElapsedTime[i] = 0;
        record->CleanupFlag[i] = false;
    }
    record->NumSprites = n;
    record->TranslationEasingFunction = Easing::Function::IN_CUBIC;
    record->EndCallback = std::move(endCallback);
    MathUtil::DistributeValuesIntoChunksDouble(resourceAmount, n, record->ResourceChunks);
    record->ResourceChunkIndex = 0;
    m_activeResourceAnimations.push_back(record);
    return record.get();
}

void ResourceGainVisualizer::EmptyAllActiveAnimationResourceChunks() {
    // Overwrites the values but keeps the list's size and the chunk index, so later landings go
    // through the usual steps and read 0.
    for (auto& flight : m_activeResourceAnimations)
        std::fill(flight->ResourceChunks.begin(), flight->ResourceChunks.end(), 0.0);
}

void ResourceGainVisualizer::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // Going backwards, an erase does not shift the flights still to be visited, and a flight
    // started from a callback is appended and waits for the next frame. The shared pointer copy
    // keeps the record valid if the list changes meanwhile.
    for (int k = static_cast<int>(m_activeResourceAnimations.size()) - 1; k >= 0; --k) {
        std::shared_ptr<ResourceAnimation> flight = m_activeResourceAnimations[static_cast<size_t>(k)];
        int landed = 0;
        double credited = 0;
        bool allLanded = true;
        for (int i = 0; i < flight->NumSprites; ++i) {
            if (flight->CleanupFlag[i]) continue;
            flight->ElapsedTime[i] += dt;
            const float life = flight->Lifetime[i];
            // A lifetime of 0 or less places the sprite at its target and avoids the division.
            const float t = life > 0 ? std::clamp(flight->ElapsedTime[i] / life, 0.0f, 1.0f) : 1.0f;
            const float e = Easing::Apply(t, flight->TranslationEasingFunction);
            const engine::Vector2 from = flight->SourceScreenPos[i], to = flight->TargetScreenPos[i];
            // The sine is 0 at both ends and 1 halfway, so the offset bends the path without
            // moving its end points. With a cubic ease-in, t = 0.5 gives e = 0.125: on an 800
            // pixel path the sprite has covered 100, plus the full offset.
            const engine::Vector2 p =
                from + (to - from) * e + flight->OffsetScreen[i] * std::sin(t * std::numbers::pi_v<float>);
            Place(flight->ImageTm[i].Get(), p);
            // Compares the unclamped time, so a sprite with a lifetime of 0.5 s lands on the third
            // frame of 0.2 s. The flag then keeps it from landing twice.
            if (flight->ElapsedTime[i] > life) {
                flight->CleanupFlag[i] = true;
                ReturnImage(flight->Image[i]);
                flight->Image[i] = nullptr;
                // Chunks are paid in landing order, not slot order: the first sprite down takes
                // chunk 0 whichever slot it has.
                if (flight->ResourceChunkIndex < static_cast<int>(flight->ResourceChunks.size()))
                    credited += flight->ResourceChunks[static_cast<size_t>(flight->ResourceChunkIndex)];
                ++flight->ResourceChunkIndex;
                ++landed;
            } else {
                allLanded = false;
            }
        }
        // Called at most once per flight and frame, with that frame's landings summed. A flight of
        // zero sprites ends without a call.
        if (landed > 0 && flight->EndCallback) flight->EndCallback(landed, flight->NumSprites, credited);
        // The record goes back last, because the callback and counts above are read from it.
        if (allLanded) {
            auto it = std::find(m_activeResourceAnimations.begin(), m_activeResourceAnimations.end(), flight);
            if (it != m_activeResourceAnimations.end()) m_activeResourceAnimations.erase(it);
            if (m_resourceAnimationPool) m_resourceAnimationPool->returnObject(flight.get());
        }
    }
}

} // namespace PlayerView
