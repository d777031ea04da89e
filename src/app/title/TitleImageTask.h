#pragma once
#include "app/title/ITitleTask.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/reactive/Disposable.h"

namespace App {

// A full-screen picture of the title (a splash logo, the notice) that stays for its wait time
// or until it is tapped, whichever comes first, then signals and removes its own object.
class TitleImageTask : public engine::Component, public ITitleTask {
public:
    // Set in the scene: the picture, with a button on its object for the tap.
    engine::Ref<engine::Image> _image;

    void Execute() override;
    Signal& GetSubject() override { return _subject; }
    bool IsCompleted() const { return m_completed; }

protected:
    TitleImageTask() = default;
    virtual float WaitSeconds() const = 0;

private:
    void Complete();

    Signal _subject;
    Reactive::Disposable m_timer;
    bool m_executed = false;
    bool m_completed = false;
};

} // namespace App
