/*
 * Passes each entry on to ButtonUtility; the two overloads differ in whose destruction ends the
 * binding and whose sound is used.
 */
#include "ui/input/ButtonBinder.h"

#include "ui/input/ButtonUtility.h"

namespace AppPlayerView {

void ButtonBinder::MapBinding(const std::vector<Entry>& entries) {
    // The button is also passed as the destroy target, tying each binding to its own button.
    for (const Entry& e : entries) ButtonUtility::ApplyAttributeButton(e.Button, e.Action, e.Button, e.SE);
}

void ButtonBinder::MapBinding(engine::Component* destroyTarget, SoundResource::SE se,
                              const std::vector<Entry>& entries) {
    for (const Entry& e : entries) ButtonUtility::ApplyAttributeButton(e.Button, e.Action, destroyTarget, se);
}

} // namespace AppPlayerView
