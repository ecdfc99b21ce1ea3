#pragma once

#include <memory>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Unit.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::HUD {

// The dialogs the HUD opens (the shop has its own opener in the main UI's services). Their owners install the
// real opener; until then a stand-in writes the warning "stop because no dialogs yet: <call>" and opens nothing.
class IHudDialogs {
public:
    virtual ~IHudDialogs() = default;
    // The player's profile, refreshed.
    virtual void DisplayUserInfo() = 0;
    // The collection on its pets tab.
    virtual void DisplayCardsCollection() = 0;
    // The battle team on its pets tab.
    virtual void DisplayBattleCards() = 0;
    virtual void DisplayQuests() = 0;
    virtual void DisplayDailyTasks() = 0;
};

// What the HUD asks of the global map and the device: the map's quest list and the local notification of a
// refilled elixir. The stand-in has no global map and schedules nothing ("stop because no global map yet: ...").
class IHudWorld {
public:
    virtual ~IHudWorld() = default;
    virtual bool IsGlobalMapLoaded() = 0;
    virtual bool IsQuestTasksActive() = 0;
    virtual void DisplayQuestTasks(bool withAnimation) = 0;
    virtual void HideQuestTasks(bool withAnimation) = 0;
    // Raised when the global map's quest list hides.
    virtual Engine::Observable<Engine::Unit> QuestTasksHidden() = 0;
    // The local notification "notify_recover_energy", in that many seconds.
    virtual void ScheduleRecoverEnergy(double timeRemain) = 0;
};

class HudServices final : public ObjectSingleton<HudServices> {
public:
    HudServices();
    static IHudDialogs& Dialogs() { return *Singleton().dialogs; }
    static IHudWorld& World() { return *Singleton().world; }
    // Null puts the stand-in back; each returns the one replaced.
    static std::shared_ptr<IHudDialogs> SetDialogs(std::shared_ptr<IHudDialogs> value);
    static std::shared_ptr<IHudWorld> SetWorld(std::shared_ptr<IHudWorld> value);

private:
    std::shared_ptr<IHudDialogs> dialogs;
    std::shared_ptr<IHudWorld> world;
};

} // namespace Game::HUD
