/*
 * Switches between the UI modes and keeps the HUD in line with what else is on screen. Each switch
 * goes through SetCurrentUIModeController, which deactivates the old mode before it activates the
 * new one. A mode reaches the HUD and the world through UIModeHooks and refreshes the HUD on
 * events it subscribes to. Those subscriptions go into disposables, which Deactivate clears before
 * InternalDeactivate runs, so they last for one activation.
 */
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

bool CommonChecker::IsBusyMainUI()
{
    if (DialogsManager::Singleton().HasDisplayedDialogs()) return true;
    const IModeWorld& world = UIModeHooks::World();
    return world.IsCutsceneRunning() || world.IsBattleOverlayActive();
}

void DefaultUIModeController::InternalActivate(const DefaultModeActivationArgs& args)
{
    // A HUD that is no dialog answers null and skips the check. The throw comes before the
    // subscriptions, so a refused activation adds none.
    const IAbstractDialog* hud = UIModeHooks::Hud().AsDialog();
    if (hud && DialogsManager::Singleton().HasInRegisteredDialogs(hud))
        throw InvalidOperationException("Invalid case: HUD in registered dialogs");
    disposables.Add(
        UIModeHooks::World().BattleOverlayEnabled().Subscribe([this](const Engine::Unit&) { RefreshHud(); }));
    disposables.Add(
        DialogsManager::Singleton().DialogsRefreshed().Subscribe([this](const Engine::Unit&) { RefreshHud(); }));
    // IsBattle decides only the opening state and is not stored: a later event goes through
    // RefreshHud, which looks at the busy check alone.
    if (args.IsBattle)
        UIModeHooks::Hud().Hide();
    else
        RefreshHud();
}

void DefaultUIModeController::RefreshHud()
{
    if (CommonChecker::IsBusyMainUI()) {
        UIModeHooks::Hud().Hide();
        return;
    }
    UIModeHooks::Hud().Display({});
    // Reached on every refresh that finds the UI free, not just on entry, so the world must cope
    // with repeated offers.
    if (!UIModeHooks::World().IsQuestCompleteBubbleActive()) UIModeHooks::World().TryOpenUserBooster();
}

// Also runs ahead of each activation, the first included, so the HUD may already be hidden here.
void DefaultUIModeController::InternalDeactivate()
{
    UIModeHooks::Hud().Hide();
}

void GlobalMapUIModeController::InternalActivate(const EmptyActivationArgs&)
{
    UIModeHooks::World().DisplayGlobalMapUI();
    UIModeHooks::Hud().Display({true, false});
    UIModeHooks::World().RefreshGlobalMapQuestTasks();
    disposables.Add(
        DialogsManager::Singleton().DialogsRefreshed().Subscribe([this](const Engine::Unit&) { RefreshHud(); }));
}

void GlobalMapUIModeController::RefreshHud()
{
    if (CommonChecker::IsBusyMainUI())
        UIModeHooks::Hud().Hide();
    else
        UIModeHooks::Hud().Display({true, false});
}

void GlobalMapUIModeController::InternalDeactivate()
{
    UIModeHooks::Hud().Hide();
    UIModeHooks::World().HideGlobalMapUI();
}

void GlobalUIModeController::ActivateDefault(bool isBattle)
{
    SetCurrentUIModeController<DefaultModeActivationArgs>(&defaultUIModeController, {isBattle});
}

IBattleUIMode* GlobalUIModeController::ActivateBattle(Presentation::BattlePerformer& performer)
{
    // This copy keeps the mode alive during the call even if the hook is replaced meanwhile.
    // Afterwards current and the returned pointer own nothing, so the mode must be kept alive
    // elsewhere while it is current.
    const std::shared_ptr<IBattleUIMode> battleMode = UIModeHooks::BattleMode();
    if (!battleMode) return nullptr;
    SetCurrentUIModeController<BattleModeActivationArgs>(battleMode.get(), {&performer});
    return battleMode.get();
}

void GlobalUIModeController::ActivateGlobalMap()
{
    SetCurrentUIModeController<EmptyActivationArgs>(&globalMapUIModeController, {});
}

void GlobalUIModeController::DeactivateCurrent()
{
    // A null pointer names no argument type, so EmptyActivationArgs is there just to pick the
    // template; the arguments go unused.
    SetCurrentUIModeController<EmptyActivationArgs>(nullptr, {});
}

void GlobalUIModeController::DisplayMessage(Engine::RectTransform& rt, std::string str,
                                            std::shared_ptr<const FlyingMessageSkin> skin,
                                            std::shared_ptr<const FlyingMessageEmitterSettings> emitter)
{
    const Engine::Rect rect = rt.GetRect();
    const Engine::Vector2 centre = rect.Center();
    // With a height of 40 and a centre at 0 the local point is 0.75 * 40 = 30, which is 10 above
    // the top edge at 20.
    const Engine::Vector3 world = rt.GetTransform().TransformPoint({centre.x, centre.y + 0.75f * rect.height, 0.0f});
    const Engine::Camera* camera = MainUISingleton::Component().GetParts().mainCanvasCamera.Get();
    if (!camera) throw InvalidOperationException("DisplayMessage: the main UI has no mainCanvasCamera");
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    const Engine::Vector2 point{viewport.x, viewport.y};
    // The point is worked out once and captured by value, so the text does not follow an element
    // that moves later.
    UIModeHooks::FlyingMessages().DisplayMessage({.tickableGroupId = static_cast<int>(GlobalTickableGroupIds::UI),
                                                  .target = &rt,
                                                  .targetPosition = [point] { return point; },
                                                  .isTargetAvailable = [] { return true; },
                                                  .text = std::move(str),
                                                  .skin = std::move(skin),
                                                  .emitterSettings = std::move(emitter)});
}

} // namespace Game
