/*
 * Forwards a new drag target to the engine's input module and logs an error when the module
 * reports failure.
 */
#include "Game/UI/Framework/Root/ExInputModule.h"

#include "Engine/UI/InputModule.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<ExInputModule>();
}

void ExInputModule::ReplaceCurrentDraggableObject(Engine::GameObject* newObj) const
{
    if (!module->ReplaceDragTarget(newObj)) logger.LogError("No draggablePointers, stop");
}

} // namespace Game
