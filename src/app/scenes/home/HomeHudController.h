#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Api {
class DungeonApiResponse;
}

namespace App {

// The home screen until its own is built: the dungeon list of the "Dungeon" reply with a
// challenge button per dungeon, and a row of the account's loadouts to enter with (the main one
// unless another is pressed); a successful challenge loads the battle scene.
class HomeHudController final : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "HomeHudController";

    struct DungeonButton {
        int32_t DungeonId = 0;
        std::string Name;
        engine::Ref<engine::Button> Button;
    };

    // Builds the list from the reply's dungeons (the master table's when the reply has none).
    void InitializeDungeonSelect(const std::shared_ptr<Api::DungeonApiResponse>& response);

    struct MysetButton {
        int32_t MysetId = 0;
        engine::Ref<engine::Button> Button;
    };

    const std::vector<DungeonButton>& DungeonButtons() const { return m_buttons; }
    engine::Button* ButtonFor(int32_t dungeonId) const;
    const std::vector<MysetButton>& MysetButtons() const { return m_mysetButtons; }
    engine::Button* MysetButtonFor(int32_t mysetId) const;
    // The loadout the next challenge enters with; 0 is the main one.
    int32_t ChosenMysetId() const { return m_chosenMysetId; }
    // A challenge was sent and has not been answered yet.
    bool IsChallenging() const { return m_challengingDungeonId != 0; }
    engine::Text* StatusText() const { return m_status.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildMysetRow(float top);
    void ChooseMyset(int32_t mysetId);
    void Challenge(int32_t dungeonId);
    void OnChallengeDungeon(int errorCode);

    engine::Ref<engine::GameObject> m_screen;
    engine::Ref<engine::Text> m_status;
    std::vector<DungeonButton> m_buttons;
    std::vector<MysetButton> m_mysetButtons;
    int32_t m_chosenMysetId = 0;
    int32_t m_challengingDungeonId = 0;
    bool m_subscribed = false;
};

} // namespace App
