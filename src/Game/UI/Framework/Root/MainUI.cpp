/*
 * Runs the start-up step of the main UI and supports cloning of its root component. Start-up
 * forces the input module active, runs the extra checks and then sets the two debug labels by the
 * game's mode. Cloning first copies the references as they are and then remaps them one by one.
 */
#include "Game/UI/Framework/Root/MainUI.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Canvas.h"
#include "Game/Global/ExtraChecker.h"
#include "Game/Global/GameConfig.h"
#include "Game/UI/Framework/Root/ExInputModuleSingleton.h"
#include "Game/UI/Framework/Root/LoadingView.h"
#include "Game/Utils/Logger.h"

namespace Game {

void MainUI::Init()
{
    if (isInitCalled) Logger::Create<MainUI>().LogError("MainUI.Init: already init called");
    isInitCalled = true;
    // The input module's holder must be reachable by now, since ForceInit goes through its
    // component.
    ExInputModuleSingleton::ForceInit();
    // The pre-UI camera and the floating messages belong to the camera controller and the battle
    // presentation, which set themselves up when they come.
    ExtraChecker::CheckExtra();
    if (auto* label = parts.debugLocalModeLabel.Get()) label->SetActive(GameConfig::IsLocalMode());
    // A remote build that is not for production shows this label; local mode or a production build
    // hides it.
    if (auto* label = parts.debugDazadurorModeLabel.Get())
        label->SetActive(GameConfig::IsRemoteMode() && !GameConfig::IsProductionBuild());
}

Engine::Component* MainUI::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<MainUI>();
    // The init flag is not copied, so a clone's first Init does not count as a repeat.
    copy->parts = parts;
    return copy;
}

void MainUI::RemapReferences(const Engine::CloneMap& map)
{
    // Each reference is remapped by hand: a field added to Parts needs its own line here, or the
    // clone keeps the source's reference.
    parts.mainCanvas = map.Remap(parts.mainCanvas);
    parts.dialogs = map.Remap(parts.dialogs);
    parts.overlayDialogs = map.Remap(parts.overlayDialogs);
    parts.topCanvas = map.Remap(parts.topCanvas);
    parts.loadingView = map.Remap(parts.loadingView);
    parts.mainCanvasCamera = map.Remap(parts.mainCanvasCamera);
    parts.debugLocalModeLabel = map.Remap(parts.debugLocalModeLabel);
    parts.debugDazadurorModeLabel = map.Remap(parts.debugDazadurorModeLabel);
    parts.comicsContainer = map.Remap(parts.comicsContainer);
    parts.debugMainPanel = map.Remap(parts.debugMainPanel);
}

} // namespace Game
