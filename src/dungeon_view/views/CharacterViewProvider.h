/*
 * Declares the factory that a pool of character views uses to make, reset, return and destroy its
 * objects. The four operations share one map of providers, which instantiate fills on demand.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/DungeonBoostView.h"
#include "engine/Ref.h"
#include "foundation/pools/ITypedInstanceProvider.h"
#include "foundation/scene/SceneObjectDirectoryProvider.h"
#include "foundation/scene/SceneObjectProvider.h"

namespace PlayerView {

// Character views made from "Templates/Character/" + their resource key, with their animator
// and audio wired.
class CharacterViewProvider final : public ITypedInstanceProvider<CharacterView, std::string> {
public:
    CharacterViewProvider(int layer, engine::Transform* objectPoolParentTm)
        : m_layer(layer), m_objectPoolParentTm(objectPoolParentTm) {}
    std::shared_ptr<CharacterView> instantiate(const std::string& key) override;
    void reset() override;
    void onReturn(CharacterView* view) override;
    void onDestroy(CharacterView* view) override;

private:
    int m_layer;
    engine::Ref<engine::Transform> m_objectPoolParentTm;
    // An entry is made on the first request for its key and stays as long as this object, since
    // nothing erases it.
    std::map<std::string, std::unique_ptr<App::SceneObjectProvider>> m_gops;
};

} // namespace PlayerView
