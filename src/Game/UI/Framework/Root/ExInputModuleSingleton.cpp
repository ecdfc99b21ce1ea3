/*
 * Checks the scene when the input module's holder is set up, and gives the game a switch that
 * forces the module active. It also holds the cloning of that holder and of the component that
 * fires calls on start.
 */
#include "Game/UI/Framework/Root/ExInputModuleSingleton.h"

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

void ExInputModuleSingleton::Init(Engine::InputModule& component)
{
    ComponentMonoSingleton::Init(component);
    const auto systems = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Engine::EventSystem>();
    // The search includes disabled objects, so a disabled event system also passes.
    if (systems.empty()) throw IndexOutOfRangeException("no event system in the scene");
    Logger::Create<ExInputModuleSingleton>().Log("ExInputModuleSingleton.Init end");
}

void ExInputModuleSingleton::ForceInit()
{
    Component().SetForceModuleActive(true);
}

Engine::Component* ExInputModuleSingleton::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<ExInputModuleSingleton>();
}

Engine::Component* StartEventInvoker::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<StartEventInvoker>();
    // The call list is taken over here because AddComponent creates the copy with an empty one.
    copy->onStart = onStart;
    return copy;
}

} // namespace Game
