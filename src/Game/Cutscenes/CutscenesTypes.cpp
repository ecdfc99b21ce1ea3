#include "Game/Cutscenes/CutscenesTypes.h"

#include "Engine/Runtime/Runtime.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"

namespace Game::Cutscenes {

void RegisterCutscenes(Engine::Runtime& runtime)
{
    SimpleCutsceneLogic::SimpleCutscene::RegisterCalls(runtime.Calls());
}

} // namespace Game::Cutscenes
