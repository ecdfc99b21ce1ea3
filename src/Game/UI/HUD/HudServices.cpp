#include "Game/UI/HUD/HudServices.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game::HUD {

namespace {

void Stop(std::string_view what, std::string_view call)
{
    static const Logger& logger = Logger::Create("HudServices");
    logger.LogWarning(fmt::format("stop because no {0} yet: {1}", what, call));
}

class AbsentHudDialogs final : public IHudDialogs {
public:
    void DisplayUserInfo() override { Stop("dialogs", "DisplayUserInfo"); }
    void DisplayCardsCollection() override { Stop("dialogs", "DisplayCardsCollection"); }
    void DisplayBattleCards() override { Stop("dialogs", "DisplayBattleCards"); }
    void DisplayQuests() override { Stop("dialogs", "DisplayQuests"); }
    void DisplayDailyTasks() override { Stop("dialogs", "DisplayDailyTasks"); }
};

// Quiet where the HUD asks every refresh or every second; loud where a player's tap or a real effect is lost.
class AbsentHudWorld final : public IHudWorld {
public:
    bool IsGlobalMapLoaded() override { return false; }
    bool IsQuestTasksActive() override { return false; }
    void DisplayQuestTasks(bool withAnimation) override
    {
        // The argument goes into the message so that the log tells which request was lost: true
        // gives "DisplayQuestTasks(withAnimation=true)".
        Stop("global map", fmt::format("DisplayQuestTasks(withAnimation={0})", withAnimation));
    }
    void HideQuestTasks(bool withAnimation) override
    {
        Stop("global map", fmt::format("HideQuestTasks(withAnimation={0})", withAnimation));
    }
    Engine::Observable<Engine::Unit> QuestTasksHidden() override { return {}; }
    void ScheduleRecoverEnergy(double timeRemain) override
    {
        Stop("push notifications", fmt::format("ScheduleRecoverEnergy(timeRemain={0})", timeRemain));
    }
};

} // namespace

HudServices::HudServices() : dialogs(std::make_shared<AbsentHudDialogs>()), world(std::make_shared<AbsentHudWorld>()) {}

std::shared_ptr<IHudDialogs> HudServices::SetDialogs(std::shared_ptr<IHudDialogs> value)
{
    if (!value) value = std::make_shared<AbsentHudDialogs>();
    // The old pointer goes back to the caller, who can keep it and install it again later. A
    // reference taken earlier from Dialogs() stays valid only while somebody still owns that
    // object.
    return std::exchange(Singleton().dialogs, std::move(value));
}

std::shared_ptr<IHudWorld> HudServices::SetWorld(std::shared_ptr<IHudWorld> value)
{
    if (!value) value = std::make_shared<AbsentHudWorld>();
    return std::exchange(Singleton().world, std::move(value));
}

} // namespace Game::HUD
