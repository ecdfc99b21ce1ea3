/*
 * Puts the canvas of its object into overlay mode at the highest sorting order when it awakes;
 * without a canvas it does nothing.
 */
#include "Game/UI/Framework/Blocking/TopCanvas.h"

#include "Engine/UI/Canvas.h"

namespace Game {

void TopCanvas::Awake()
{
    if (auto* canvas = GetComponent<Engine::Canvas>()) {
        canvas->SetRenderMode(Engine::Canvas::RenderMode::Overlay);
        canvas->SetSortingOrder(MaxSortingOrder);
    }
}

Engine::Component* TopCanvas::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<TopCanvas>();
}

} // namespace Game
