#pragma once

#include <memory>
#include <string>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Modes/AbstractUIModeController.h"
#include "Game/UI/Framework/Modes/BattleUIMode.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Game {

class FlyingMessageSkin;
class FlyingMessageEmitterSettings;

struct DefaultModeActivationArgs {
    // Entered in a battle room: the HUD starts hidden.
    bool IsBattle = false;
};

// The room map's mode: the HUD over the rooms, hidden whenever the main UI is busy.
class DefaultUIModeController final : public AbstractUIModeController<DefaultModeActivationArgs> {
protected:
    void InternalActivate(const DefaultModeActivationArgs& args) override;
    void InternalDeactivate() override;

private:
    void RefreshHud();
};

// The global map's mode: its own UI with a HUD without the mini map.
class GlobalMapUIModeController final : public AbstractUIModeController<EmptyActivationArgs> {
protected:
    void InternalActivate(const EmptyActivationArgs& args) override;
    void InternalDeactivate() override;

private:
    void RefreshHud();
};

// The one current UI mode, or none.
class GlobalUIModeController final : public ObjectSingleton<GlobalUIModeController> {
public:
    void ActivateDefault(bool isBattle);
    // The installed battle mode made current for this performer; without one (null) the current mode stays.
    IBattleUIMode* ActivateBattle(Presentation::BattlePerformer& performer);
    void ActivateGlobalMap();
    void DeactivateCurrent();
    // A floating text above the element: from the point 0.75 of its height over its centre, as the main
    // canvas camera sees it, on the UI's tick group.
    void DisplayMessage(Engine::RectTransform& rt, std::string str, std::shared_ptr<const FlyingMessageSkin> skin,
                        std::shared_ptr<const FlyingMessageEmitterSettings> emitter);
    const IUIModeController* Current() const { return current; }

private:
    template <class TActivationArgs>
    void SetCurrentUIModeController(IUIModeControllerOf<TActivationArgs>* controller, const TActivationArgs& args)
    {
        if (current) current->Deactivate();
        current = controller;
        if (controller) controller->Activate(args);
    }

    DefaultUIModeController defaultUIModeController;
    GlobalMapUIModeController globalMapUIModeController;
    IUIModeController* current = nullptr;
};

} // namespace Game
