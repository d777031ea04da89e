/*
 * Declares the factory behind the pool of boost box views. Layer, parent and category are fixed at
 * construction and shared by the providers of the box types, so another category needs a new
 * factory.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "dungeon_view/views/DungeonBoostView.h"
#include "engine/Ref.h"
#include "foundation/pools/ITypedInstanceProvider.h"
#include "foundation/scene/SceneObjectDirectoryProvider.h"

namespace PlayerView {

// Box views from the folder of the run's box looks, the folder's templates used in turn.
class DungeonBoostViewProvider final : public ITypedInstanceProvider<DungeonBoostView, GameLogic::DungeonBoostType> {
public:
    DungeonBoostViewProvider(int layer, engine::Transform* objectPoolParentTm, std::string categoryId)
        : m_layer(layer), m_objectPoolParentTm(objectPoolParentTm), m_categoryId(std::move(categoryId)) {}
    std::shared_ptr<DungeonBoostView> instantiate(const GameLogic::DungeonBoostType& type) override;
    void reset() override;
    void onReturn(DungeonBoostView* view) override;
    void onDestroy(DungeonBoostView* view) override;

private:
    int m_layer;
    engine::Ref<engine::Transform> m_objectPoolParentTm;
    // Filled by instantiate on the first request for a type; the other methods use the entries
    // already there.
    std::map<GameLogic::DungeonBoostType, std::unique_ptr<App::SceneObjectDirectoryProvider>> m_gops;
    std::string m_categoryId;
};

} // namespace PlayerView
