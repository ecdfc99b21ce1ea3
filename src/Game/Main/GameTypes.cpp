/*
 * Passes one runtime on to the registration function of each game area, which takes the type
 * registry, the whole runtime or the scene manager as it needs.
 */
#include "Game/Main/GameTypes.h"

#include "Engine/Runtime/Runtime.h"
#include "Game/Camera/CameraComponentTypes.h"
#include "Game/Cutscenes/CutscenesTypes.h"
#include "Game/Main/DevScenes.h"
#include "Game/Main/MainScene.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/HUD/HudTypes.h"
#include "Game/UI/Tutorial/TutorialTypes.h"
#include "Game/UI/Widgets/WidgetTypes.h"

namespace Game::GameTypes {

void Register(Engine::Runtime& runtime)
{
    Elements::ElementTypes::Register(runtime.Types());
    Widgets::WidgetTypes::Register(runtime.Types());
    HUD::HudTypes::Register(runtime.Types());
    Tutorial::TutorialTypes::Register(runtime);
    Camera::CameraComponentTypes::Register(runtime.Types());
    Playables::RegisterPlayables(runtime);
    Presentation::PresentationTypes::Register(runtime);
    Rooms::RoomsTypes::Register(runtime);
    Cutscenes::RegisterCutscenes(runtime);
    // Scenes follow the type registrations, so these two calls make no scene loadable until the
    // calls above have returned and the names it may use are known.
    MainScene::Register(runtime.Scenes());
    DevScenes::Register(runtime.Scenes());
}

} // namespace Game::GameTypes
