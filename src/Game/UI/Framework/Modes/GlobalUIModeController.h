#pragma once

#include <memory>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Modes/AbstractUIModeController.h"

namespace Game {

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

// The one current UI mode, or none. The battle's mode joins with the battle presentation.
class GlobalUIModeController final : public ObjectSingleton<GlobalUIModeController> {
public:
    void ActivateDefault(bool isBattle);
    void ActivateGlobalMap();
    void DeactivateCurrent();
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
