/*
 * Shows a picture and ends the step at a tap or when the timer runs out. Execute arms both, and
 * both lead to Complete, whose flag lets one signal through.
 */
#include "app/title/TitleImageTask.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/reactive/Timers.h"

namespace App {

void TitleImageTask::Execute() {
    if (m_executed) return;
    m_executed = true;
    engine::Image* image = _image.Get();
    if (image) {
        image->gameObject()->SetActive(true);
        image->SetEnabled(true);
        if (auto* button = image->gameObject()->GetComponent<engine::Button>())
            button->onClick().AddListener([this] { Complete(); }, this);
    } else {
        engine::Log::Error("TitleImageTask: no picture set on " + gameObject()->name() + "; it waits its time unseen");
    }
    m_timer = Reactive::Timers::After(WaitSeconds(), gameObject(), [this] { Complete(); });
}

void TitleImageTask::Complete() {
    // The timer and a tap may both land in one frame.
    if (m_completed) return;
    // Set before the signal, so a listener that leads back here finds the step already done.
    m_completed = true;
    m_timer.Dispose();
    _subject.OnNext(Reactive::Unit{});
    // Comes last because the signal is a member of a component on this object.
    engine::GameObject::Destroy(gameObject());
}

} // namespace App
