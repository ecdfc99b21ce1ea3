#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Unit.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Modes/BattleUIMode.h"

namespace Game {

class IAbstractDialog;
class FlyingMessageSkin;
class FlyingMessageEmitterSettings;

// The floating texts over the screen, as the UI shows them above its elements.
class IFlyingMessages {
public:
    struct Message {
        int tickableGroupId = 0;
        // Messages of one target (and emitter) stack up.
        const void* target = nullptr;
        // The target's viewport point, asked while the text moves.
        std::function<Engine::Vector2()> targetPosition;
        std::function<bool()> isTargetAvailable;
        std::string text;
        std::shared_ptr<const FlyingMessageSkin> skin;
        std::shared_ptr<const FlyingMessageEmitterSettings> emitterSettings;
    };
    virtual ~IFlyingMessages() = default;
    virtual void DisplayMessage(Message message) = 0;
};

// Until the floating messages come: the messages asked for are only remembered.
class AbsentFlyingMessages final : public IFlyingMessages {
public:
    void DisplayMessage(Message message) override { messages.push_back(std::move(message)); }
    std::vector<Message> messages;
};

// The main-screen HUD as the UI modes switch it.
class IModeHud {
public:
    struct Model {
        bool ShowUserPanel = true;
        bool ShowMiniMap = true;
    };
    virtual ~IModeHud() = default;
    virtual void Display(const Model& model) = 0;
    virtual void Hide() = 0;
    // The HUD's view when it is one the dialog stack could know of.
    virtual const IAbstractDialog* AsDialog() const { return nullptr; }
};

// What the modes ask of subsystems that are not here yet: each answers "absent" until installed.
class IModeWorld {
public:
    virtual ~IModeWorld() = default;
    virtual bool IsCutsceneRunning() const = 0;
    virtual bool IsBattleOverlayActive() const = 0;
    // Raised each time the battle overlay is enabled.
    virtual Engine::Observable<Engine::Unit> BattleOverlayEnabled() const = 0;
    virtual bool IsQuestCompleteBubbleActive() const = 0;
    virtual void TryOpenUserBooster() = 0;
    virtual void DisplayGlobalMapUI() = 0;
    virtual void HideGlobalMapUI() = 0;
    virtual void RefreshGlobalMapQuestTasks() = 0;
};

class AbsentModeHud final : public IModeHud {
public:
    void Display(const Model& model) override
    {
        shown = true;
        last = model;
    }
    void Hide() override { shown = false; }
    bool IsShown() const { return shown; }
    const Model& Last() const { return last; }

private:
    bool shown = false;
    Model last;
};

// Until the subsystems come: nothing runs, and what was asked of them is only remembered.
class AbsentModeWorld final : public IModeWorld {
public:
    bool IsCutsceneRunning() const override { return false; }
    bool IsBattleOverlayActive() const override { return false; }
    Engine::Observable<Engine::Unit> BattleOverlayEnabled() const override { return {}; }
    bool IsQuestCompleteBubbleActive() const override { return false; }
    void TryOpenUserBooster() override { ++boosterOffers; }
    void DisplayGlobalMapUI() override { globalMapUIShown = true; }
    void HideGlobalMapUI() override { globalMapUIShown = false; }
    void RefreshGlobalMapQuestTasks() override { ++questTaskRefreshes; }

    int boosterOffers = 0;
    int questTaskRefreshes = 0;
    bool globalMapUIShown = false;
};

class UIModeHooks final : public ObjectSingleton<UIModeHooks> {
public:
    UIModeHooks()
        : hud(std::make_shared<AbsentModeHud>()), world(std::make_shared<AbsentModeWorld>()),
          flyingMessages(std::make_shared<AbsentFlyingMessages>())
    {
    }

    static IModeHud& Hud() { return *Singleton().hud; }
    static IFlyingMessages& FlyingMessages() { return *Singleton().flyingMessages; }
    static IModeWorld& World() { return *Singleton().world; }
    // Null puts the stand-in back; each returns the one replaced.
    static std::shared_ptr<IModeHud> SetHud(std::shared_ptr<IModeHud> value)
    {
        if (!value) value = std::make_shared<AbsentModeHud>();
        return std::exchange(Singleton().hud, std::move(value));
    }
    static std::shared_ptr<IModeWorld> SetWorld(std::shared_ptr<IModeWorld> value)
    {
        if (!value) value = std::make_shared<AbsentModeWorld>();
        return std::exchange(Singleton().world, std::move(value));
    }
    static std::shared_ptr<IFlyingMessages> SetFlyingMessages(std::shared_ptr<IFlyingMessages> value)
    {
        if (!value) value = std::make_shared<AbsentFlyingMessages>();
        return std::exchange(Singleton().flyingMessages, std::move(value));
    }
    // The battle's mode, null until the battle presentation installs it (null takes it away again).
    static const std::shared_ptr<IBattleUIMode>& BattleMode() { return Singleton().battleMode; }
    static std::shared_ptr<IBattleUIMode> SetBattleMode(std::shared_ptr<IBattleUIMode> value)
    {
        return std::exchange(Singleton().battleMode, std::move(value));
    }

private:
    std::shared_ptr<IModeHud> hud;
    std::shared_ptr<IModeWorld> world;
    std::shared_ptr<IFlyingMessages> flyingMessages;
    std::shared_ptr<IBattleUIMode> battleMode;
};

// Whether the main UI is busy: a dialog of the stack is visible, a cutscene runs, or the battle overlay is up.
class CommonChecker {
public:
    static bool IsBusyMainUI();
};

} // namespace Game
