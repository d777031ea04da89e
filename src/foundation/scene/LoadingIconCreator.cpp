/*
 * Gives an image a single tagged spinner and sizes it later. AttachLoadingUI returns the spinner
 * found by SearchLoadingUI if there is one, so repeated calls do not stack them; otherwise it
 * clones the template, parents and tags it, and adds a LoadingIconFitter. That component resizes
 * the spinner in its first Update and then removes only itself.
 */
#include "foundation/scene/LoadingIconCreator.h"

#include <algorithm>

#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/scene/TransformExtensions.h"

namespace {

// Fits the spinner to its image in its first update, which comes in the frame after it was
// attached, then removes itself.
class LoadingIconFitter : public engine::Component {
public:
    explicit LoadingIconFitter(engine::Component* image) : m_image(image) {}

protected:
    void Update() override {
        if (m_done) return;
        // Destroy works at the end of the frame, so the flag keeps any further Update from fitting
        // again.
        m_done = true;
        // The image may have been destroyed since the spinner was attached; the Ref then gives
        // null and only the removal is left.
        engine::Component* image = m_image.Get();
        if (image) {
            auto* imageRect = image->gameObject()->GetComponent<engine::RectTransform>();
            auto* spinnerRect = gameObject()->GetComponent<engine::RectTransform>();
            if (imageRect && spinnerRect) {
                const engine::Vector2 size = RectTransformExtensions::GetSize(imageRect);
                // An image of 120 by 80 gets a spinner of 80 by 80.
                const float side = std::min(size.x, size.y);
                RectTransformExtensions::SetSize(spinnerRect, side, side);
            }
        }
        engine::GameObject::Destroy(this);
    }

private:
    engine::Ref<engine::Component> m_image;
    bool m_done = false;
};

} // namespace

engine::GameObject* LoadingIconCreator::SearchLoadingUI(const engine::Component* image) {
    if (!image || !image->transform()) return nullptr;
    engine::Transform* found = TransformExtensions::FindChildWithTag(image->transform(), TAG);
    return found ? found->gameObject() : nullptr;
}

engine::GameObject* LoadingIconCreator::AttachLoadingUI(engine::Component* image) {
    if (!image || !image->transform()) return nullptr;
    if (engine::GameObject* existing = SearchLoadingUI(image)) return existing;
    engine::GameObject* spinner = engine::Templates::Instantiate(TEMPLATE_PATH, nullptr);
    if (!spinner) return nullptr;
    spinner->transform()->SetParent(image->transform(), false);
    spinner->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    // SearchLoadingUI finds the spinner by this tag alone.
    spinner->SetTag(TAG);
    spinner->AddComponent<LoadingIconFitter>(image);
    return spinner;
}
