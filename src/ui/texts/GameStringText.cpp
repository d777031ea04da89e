/*
 * Looks up the string for a key name and writes it into the text on this object, at once on
 * enabling and after each request end. OnEnable subscribes and OnDisable unsubscribes; the event
 * sets m_refreshPending, which LateUpdate uses up with a second refresh.
 */
#include "ui/texts/GameStringText.h"

#include <cctype>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "server/Binder.h"

namespace AppPlayerView {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: std::tolower is undefined for negative char values other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<GameLogic::GameString::Key> GameStringText::ParseKey(std::string_view name) {
    using Key = GameLogic::GameString::Key;
    // Walks the key values up from 0 until KeyName gives an empty name, so the keys must be
    // numbered without gaps; one after a gap would never be found.
    for (int32_t v = 0;; ++v) {
        const std::string_view member = GameLogic::GameString::KeyName(static_cast<Key>(v));
        if (member.empty()) return std::nullopt;
        if (EqualsIgnoringCase(member, name)) return static_cast<Key>(v);
    }
}

void GameStringText::Refresh() {
    if (!m_text) m_text = gameObject()->GetComponent<engine::Text>();
    const auto key = ParseKey(gamestringKey);
    if (!key) {
        // A bad key in a template would fail after every reply; it must not disturb the other
        // listeners of the request end.
        if (!m_reportedBadKey)
            engine::Log::Error("GameStringText: \"" + gamestringKey + "\" is no game-string key (" + name() + ")");
        m_reportedBadKey = true;
        return;
    }
    if (engine::Text* text = m_text.Get()) text->SetText(GameLogic::GameString::GetString(*key));
}

void GameStringText::OnEnable() {
    Refresh();
    if (Api::IEventBus* bus = Api::Binder::EventBus()) {
        engine::Ref<GameStringText> self(this);
        m_connectEnd = bus->OnConnectEnd().Subscribe([self](bool) {
            if (GameStringText* text = self.Get()) {
                text->Refresh();
                text->m_refreshPending = true;
            }
        });
    }
}

void GameStringText::OnDisable() {
    if (Api::IEventBus* bus = Api::Binder::EventBus()) bus->OnConnectEnd().Unsubscribe(m_connectEnd);
    m_connectEnd = 0;
    // Drops a refresh still waiting; the next OnEnable refreshes anyway.
    m_refreshPending = false;
}

void GameStringText::LateUpdate() {
    if (!m_refreshPending) return;
    // Several request ends before this point lead to just one late refresh.
    m_refreshPending = false;
    Refresh();
}

} // namespace AppPlayerView
