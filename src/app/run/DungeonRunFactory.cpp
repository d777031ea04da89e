/*
 * Assembles a run as an ordered list of context factories plus a steps object, and hands both to a
 * DungeonContext; no run context is created here.
 */
#include "app/run/DungeonRunFactory.h"

#include <memory>
#include <vector>

#include "app/run/DungeonRunSteps.h"
#include "dungeon_view/hud/context/PlayerViewContext.h"
#include "engine/GameObject.h"
#include "foundation/scene/EngineUtils.h"
#include "gameplay/GameLogicContext.h"
#include "simulation/ai/AiViewContext.h"

namespace App {

DungeonContext::RunContextFactory DungeonRunFactory::PlayerViewContextFactory() {
    return DungeonContext::ContextFactory<PlayerView::PlayerViewContext>();
}

DungeonContext* DungeonRunFactory::CreateDungeonContext(DungeonContext::RunContextFactory viewContext) {
    engine::GameObject* go = engine::GameObject::Create("DungeonContext");
    engine::GameObject::DontDestroyOnLoad(go);
    DungeonContext* context = go->AddComponent<DungeonContext>();
    // The component exists before it is configured, so StartGame has to wait until this is done.
    Configure(*context, std::move(viewContext));
    return context;
}

void DungeonRunFactory::Configure(DungeonContext& context, DungeonContext::RunContextFactory viewContext) {
    std::vector<DungeonContext::RunContextFactory> contexts{
        DungeonContext::ContextFactory<GameLogic::GameLogicContext>()};
    // An empty factory is left out because calling an empty std::function throws; the list is then
    // logic, AI.
    if (viewContext) contexts.push_back(std::move(viewContext));
    contexts.push_back(DungeonContext::ContextFactory<AiView::AiViewContext>());
    context.Configure(std::move(contexts), std::make_shared<DungeonRunSteps>());
}

} // namespace App
