#include "Engine/UI/UiSystem.h"

#include <algorithm>

#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

void UiSystem::Register(Canvas& canvas)
{
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas)
{
    std::erase(canvases, &canvas);
}

void UiSystem::UpdateCanvases()
{
    // Copies: a canvas update may enable or disable canvases.
    const std::vector<Canvas*> current = canvases;
    for (Canvas* canvas : current) {
        if (std::find(canvases.begin(), canvases.end(), canvas) != canvases.end() && canvas->IsRootCanvas())
            canvas->UpdateRootRect();
    }
}

UiSystem& UiSystem::Of(Runtime& runtime)
{
    return runtime.Ui();
}

} // namespace Engine
