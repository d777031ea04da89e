#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/context/MulticastEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "gamedata/master/GameString.h"

namespace AppPlayerView {

// A text showing a server-editable game string, refreshed after every server reply while the
// text is enabled.
class GameStringText : public engine::Component {
public:
    // Set in the template: the name of a game-string key, in any letter case.
    std::string gamestringKey;

    // The master row's text of the key, else the built-in one. A name that is no key leaves the
    // text as it is (reported once per text).
    void Refresh();

    // The key a name stands for, ignoring case.
    static std::optional<GameLogic::GameString::Key> ParseKey(std::string_view name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The request-end event comes before the reply's rows are imported: the text is refreshed
    // again once the frame's replies are in, so that a reply bringing its row shows at once.
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> m_text;
    uint64_t m_connectEnd = 0;
    bool m_refreshPending = false;
    bool m_reportedBadKey = false;
};

} // namespace AppPlayerView
