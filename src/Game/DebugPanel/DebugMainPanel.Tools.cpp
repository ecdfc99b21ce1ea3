/*
 * Carries out the panel's commands that act on the loaded scene, from cutscenes, the hex grid and
 * the camera to the console, the ultimate close-up and the room map's tuning. Targets are looked
 * up when a command runs, through the helpers below or a singleton, so nothing has to be wired
 * when the panel is built. A missing required target ends in an exception for the caller, while a
 * missing message manager only drops the floating text. Coroutines that are started and forgotten
 * catch and log their own failures, since nobody awaits them. The close-up commands share one
 * subscription kept in the panel: the run fills it and the stop empties it.
 */
#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Debug/DebugConsole.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tween/Ease.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Cutscenes/Abstract/Cutscene.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/CloseUp/BattleUltimateSceneEffect.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/Framework/Blocking/GlobalBlockingOverlay.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel {

namespace {

using Presentation::Messages::FlyingMessagesManager;

Engine::SceneManager& Scenes()
{
    return Engine::Runtime::Current().Scenes();
}

// The scene's camera rig; a scene without one is named in the error.
Camera::CameraController& SceneCamera()
{
    // The scene is searched only when no rig is registered yet, and the search counts rigs on
    // disabled objects. Component() is therefore reached only when a rig is registered or present,
    // and otherwise the error says what is missing.
    if (!Camera::CameraControllerSingleton::HasComponent() &&
        Scenes().FindObjectsOfTypeIncludingDisabled<Camera::CameraControllerSingleton>().empty())
        throw InvalidOperationException("DebugMainPanel: no camera rig (CameraController) in the scene");
    return Camera::CameraControllerSingleton::Component();
}

// Uses the same two-step check as SceneCamera, so the setters at the end can call the map without
// a null check.
Rooms::Map::MainMap& SceneMainMap()
{
    if (!Rooms::Map::MainMapSingleton::HasComponent() &&
        Scenes().FindObjectsOfTypeIncludingDisabled<Rooms::Map::MainMapSingleton>().empty())
        throw InvalidOperationException("DebugMainPanel: no room map (MainMap) in the scene");
    return Rooms::Map::MainMapSingleton::Component();
}

// The manager of floating texts, when the scene has one whose settings were taken.
FlyingMessagesManager* SceneFlyingMessages()
{
    // Unlike the camera and map helpers, this one returns null instead of throwing: a floating
    // text is only feedback, and a command has to work in a scene that cannot show it.
    if (!FlyingMessagesManager::HasSingleton() &&
        Scenes().FindObjectsOfTypeIncludingDisabled<FlyingMessagesManager>().empty())
        return nullptr;
    FlyingMessagesManager& manager = FlyingMessagesManager::Singleton();
    return manager.Settings() ? &manager : nullptr;
}

// The text is silently dropped when there is no usable manager, so callers put anything that must
// be recorded into the log as well.
void SimpleFlyingMessage(const std::string& text, const void* target)
{
    if (FlyingMessagesManager* manager = SceneFlyingMessages()) manager->DisplaySimpleFlyingMessage(text, target);
}

} // namespace

void DebugMainPanel::StopAllCutscenes()
{
    logger().Log("StopAllCutscenes started");
    // Cutscenes on disabled objects are included, so one that is currently hidden is stopped too.
    for (Cutscenes::CutsceneBase* cutscene : Scenes().FindObjectsOfTypeIncludingDisabled<Cutscenes::CutsceneBase>()) {
        logger().Log(fmt::format("Stop cutscene:{0}", cutscene->GetGameObject().Name()));
        cutscene->Stop();
    }
}

void DebugMainPanel::RunCutscene()
{
    // Read before the coroutine starts, so a failure of the input row reaches the caller and no
    // cutscene is begun.
    const std::string name = Input().GetStringFromInputField(false);
    logger().Log("Debug -> RunCutscene started");
    // The lambda captures nothing and takes the name as a parameter. Parameters are moved into the
    // coroutine's frame and live as long as it does, while a capture would die with this temporary
    // lambda at the end of the statement, possibly before the cutscene ends.
    [](std::string cutscene) -> Engine::Task<void> {
        try {
            co_await Quests::CutscenesController::Singleton().Run(std::move(cutscene), {});
        } catch (...) {
            logger().LogException(std::current_exception());
        }
    }(name)
                                    .Forget();
}

Camera::HexGrid& DebugMainPanel::SceneHexGrid()
{
    // An empty reference, on first use or once the grid is gone, leads to a new search by name.
    // Both the object and its HexGrid component must exist; a failed search stores nothing, so the
    // next call tries again.
    if (Camera::HexGrid* kept = hexGrid.Get()) return *kept;
    Engine::GameObject* object = Engine::GameObject::Find("HexGrid");
    Camera::HexGrid* found = object ? object->GetComponent<Camera::HexGrid>() : nullptr;
    if (!found) throw InvalidOperationException("DebugMainPanel: no hex grid (the object \"HexGrid\") in the scene");
    hexGrid = Engine::Ref<Camera::HexGrid>(found);
    return *found;
}

void DebugMainPanel::HideGridPanel()
{
    Engine::GameObject& object = SceneHexGrid().GetGameObject();
    // Flips the object's own active flag, so calling the command twice restores the grid.
    object.SetActive(!object.ActiveSelf());
}

void DebugMainPanel::ToggleConsoleEnabled()
{
    // The panel's flag decides, not the console: it starts as true, so the first call switches
    // off, and it flips even when no console is supplied.
    consoleEnabled = !consoleEnabled;
    if (Engine::DebugConsole* console = services.console ? services.console() : nullptr)
        console->SetEnabled(consoleEnabled);
    logger().Log(fmt::format("console enabled: {0}", consoleEnabled));
    FlyingMessagesManager* manager = SceneFlyingMessages();
    if (!manager) return;
    // SceneFlyingMessages returns a manager only when its settings exist, which is why Settings()
    // is used here without a check.
    manager->DisplayMessage(
        static_cast<int>(GlobalTickableGroupIds::UI), this,
        [] {
            return Engine::Vector2{0.5f, 0.95f};
        },
        [] { return true; }, fmt::format("console enabled: {0}", consoleEnabled),
        manager->Settings()->SkinsBank().DamageSkin(), manager->Settings()->EmitterSettingsBank().Damage());
}

void DebugMainPanel::ToggleLoggerLogEnabled()
{
    // The flag is a static member of Logger, so the switch reaches beyond this panel's own logger.
    Logger::LogEnabled = !Logger::LogEnabled;
    // A warning, so that the line is seen while ordinary records are switched off.
    logger().LogWarning(fmt::format("Logger.LogEnabled:{0}", Logger::LogEnabled));
    SimpleFlyingMessage(fmt::format("Logger.LogEnabled:{0}", Logger::LogEnabled), this);
}

void DebugMainPanel::ToggleCameraBloomEnabled()
{
    Camera::DistortionAndBloom* bloom = SceneCamera().GetDistortionAndBloom();
    if (!bloom) throw InvalidOperationException("DebugMainPanel: the camera rig has no distortion-and-bloom effect");
    // The message below reads the state back from the effect after the change, so it shows what
    // the effect reports and not what was asked for.
    bloom->SetEnabled(!bloom->Enabled());
    SimpleFlyingMessage(fmt::format("bloom effectComponent.enabled:{0}", bloom->Enabled()), this);
}

void DebugMainPanel::Camera_PopAndApplyState()
{
    logger().Log("Camera_PopAndApplyState");
    SceneCamera().StatesController().PopAndApplyState(this, 1.0f, Engine::Ease::Linear, std::nullopt, false, {});
}

void DebugMainPanel::Camera_PopAndApplyNotDefaultStates()
{
    logger().Log("Camera_PopAndApplyNotDefaultStates");
    SceneCamera().StatesController().PopAndApplyNotDefaultStates(this, 1.0f, Engine::Ease::Linear, false, {});
}

void DebugMainPanel::ToggleCameraAudioEnabled()
{
    Camera::CameraController& camera = SceneCamera();
    camera.SetAudioListenerEnabled(!camera.AudioListenerEnabled());
    logger().Log(fmt::format("ToggleCameraAudioEnabled end, CameraController.AudioListenerEnabled={0}",
                             camera.AudioListenerEnabled()));
}

// Works in three stages: pick the character, check everything the close-up needs, then subscribe
// and run. Keep new checks in the middle stage, before the old subscription is disposed.
void DebugMainPanel::RunBattleUltimateSceneEffect()
{
    const std::vector<Playables::ObjectAnimations*> all =
        Scenes().FindObjectsOfTypeIncludingDisabled<Playables::ObjectAnimations>();
    if (all.empty()) throw InvalidOperationException("empty objectAnimationsArr");
    Playables::ObjectAnimations* playing = nullptr;
    for (Playables::ObjectAnimations* each : all) {
        // Takes the first match in search order. Both conditions count: the current item is handed
        // to the close-up below, and the animation must be playing for its stop to end the
        // close-up.
        if (each->CurrentAnimationTickableItem() && each->IsPlayed()) {
            playing = each;
            break;
        }
    }
    if (!playing) throw InvalidOperationException("not found objectAnimations");

    // The character's own collider wins; its children are searched only when it has none.
    auto* collider = playing->GetComponent<Engine::BoxCollider>();
    if (!collider) collider = playing->GetComponentInChildren<Engine::BoxCollider>(true);
    // What the close-up needs is checked before anything is subscribed: a refused run leaves nothing behind.
    if (!collider) {
        throw InvalidOperationException(
            fmt::format("DebugMainPanel: the character '{0}' has no collider", playing->GetGameObject().Name()));
    }
    (void)SceneCamera();
    // Copied into a string because the callbacks below may run later, when the character can no
    // longer be asked for its name.
    const std::string name(playing->GetGameObject().Name());
    // One stop subscription whatever the number of runs; it ends with the panel.
    ultimateStopped.Dispose();
    // The handler holds a reference that can turn empty instead of a raw pointer, so an animation
    // that stops after the panel is gone does nothing.
    const Engine::Ref<DebugMainPanel> self(this);
    ultimateStopped = playing->AnimationStopped().Subscribe([self](Playables::ObjectAnimations&, const auto&) {
        if (DebugMainPanel* live = self.Get()) live->StopBattleUltimateSceneEffect();
    });
    // Started after the subscription is in place, so an animation that stops during this call is
    // already noticed.
    Presentation::CloseUp::BattleUltimateSceneEffect::Singleton().Run(
        &playing->GetTransform(), collider, playing->CurrentAnimationTickableItem(),
        [name] { logger().Log(fmt::format("onRunCallback {0}", name)); },
        [name] { logger().Log(fmt::format("onStopCallback {0}", name)); });
    Hide();
}

void DebugMainPanel::StopBattleUltimateSceneEffect()
{
    // Taken out first: the stop may come from inside the subscription's own handler.
    Engine::Subscription ended = std::move(ultimateStopped);
    // Disposed before the effect is stopped, so an animation stop caused by Stop() cannot call
    // this method a second time.
    ended.Dispose();
    Presentation::CloseUp::BattleUltimateSceneEffect::Singleton().Stop();
    Hide();
}

void DebugMainPanel::ActivateGlobalBlockingUIOnSomeTime(int variant)
{
    // Hidden before the search, so the panel is closed even when no overlay is found and the
    // exception is thrown.
    Hide();
    const std::vector<GlobalBlockingOverlay*> overlays =
        Scenes().FindObjectsOfTypeIncludingDisabled<GlobalBlockingOverlay>();
    if (overlays.empty()) throw InvalidOperationException("DebugMainPanel: no global blocking overlay in the scene");
    overlays.front()->Debug_ActivateOnSomeTime(variant);
}

void DebugMainPanel::TestTutorial()
{
    Tutorial::TutorialController& tutorial = Tutorial::TutorialController::Singleton();
    // Init runs here and its exceptions reach the caller; only failures of Run, awaited in the
    // coroutine, are logged below.
    tutorial.Init();
    // The coroutine's frame keeps just a reference, so it relies on the singleton controller
    // outliving the whole run.
    [](Tutorial::TutorialController& running) -> Engine::Task<void> {
        try {
            co_await running.Run();
        } catch (...) {
            logger().LogException(std::current_exception());
        }
    }(tutorial)
                                                     .Forget();
}

void DebugMainPanel::SetSwipeK()
{
    // The number is read before the map is looked up, so a failed read leaves the map untouched.
    // The setters below keep this order and use the same input row, each passing on its value as
    // read.
    const float value = Input().GetFloatFromInputField();
    SceneMainMap().SetSwipeK(value);
}

void DebugMainPanel::SetMinX()
{
    const float value = Input().GetFloatFromInputField();
    SceneMainMap().SetMinX(value);
}

void DebugMainPanel::SetMaxX()
{
    const float value = Input().GetFloatFromInputField();
    SceneMainMap().SetMaxX(value);
}

void DebugMainPanel::SetMinZ()
{
    const float value = Input().GetFloatFromInputField();
    SceneMainMap().SetMinZ(value);
}

void DebugMainPanel::SetMaxZ()
{
    const float value = Input().GetFloatFromInputField();
    SceneMainMap().SetMaxZ(value);
}

void DebugMainPanel::SetGoToNextRoomDiff()
{
    const float value = Input().GetFloatFromInputField();
    SceneMainMap().SetGoToNextRoomDiff(value);
}

void DebugMainPanel::SetTimeGoToNextRoom()
{
    const float value = Input().GetFloatFromInputField();
    SceneMainMap().SetTimeGoToNextRoom(value);
}

void DebugMainPanel::RunAltarPetSummoningCutscene()
{
    throw NotSupportedException("RunAltarPetSummoningCutscene");
}

} // namespace Game::DebugPanel
