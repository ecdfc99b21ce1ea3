/*
 * Hands out and takes back status panels through an inner pool that is built, together with its
 * world-space canvas, on first use. Get, Release and the counts share that step, so even asking
 * for a count sets the canvas up.
 */
#include "Game/Presentation/Status/WorldCanvasCharacterStatusPool.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"

namespace Game::Presentation {

Subsystems::Pools::ComponentInternalPool<WorldCanvasCharacterStatus>& WorldCanvasCharacterStatusPool::Pool()
{
    if (!pool) {
        auto* canvas = GetGameObject().GetOrAddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::Canvas::RenderMode::World);
        canvas->SetEnabled(true);
        // Taps reach the panels' graphics only through a raycaster: without one a giver's quest icon took none.
        GetGameObject().GetOrAddComponent<Engine::CanvasRaycaster>();
        pool = std::make_unique<Subsystems::Pools::ComponentInternalPool<WorldCanvasCharacterStatus>>(PrefabName,
                                                                                                      &GetTransform());
    }
    return *pool;
}

Engine::Ref<WorldCanvasCharacterStatus> WorldCanvasCharacterStatusPool::Get()
{
    return Pool().Get();
}

void WorldCanvasCharacterStatusPool::Release(const Engine::Ref<WorldCanvasCharacterStatus>& status)
{
    Pool().Release(status);
}

// Switches the canvas component and leaves the panels' own active states alone. The first Pool()
// call enables the canvas, whatever was set here before.
void WorldCanvasCharacterStatusPool::SetEnabledForContainerCanvas(bool enabled)
{
    GetGameObject().GetOrAddComponent<Engine::Canvas>()->SetEnabled(enabled);
}

void WorldCanvasCharacterStatusPool::OnDestroy()
{
    // Tests the pointer directly, since Pool() would build a pool just to clear it.
    if (pool) pool->Clear();
    pool.reset();
}

Engine::Component* WorldCanvasCharacterStatusPool::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<WorldCanvasCharacterStatusPool>();
}

} // namespace Game::Presentation
