#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::HUD {

// The dialogs the HUD opens. Their owners install the real opener; until then a stand-in writes the warning
// "stop because no dialogs yet: <call>" and opens nothing.
class IHudDialogs {
public:
    virtual ~IHudDialogs() = default;
    // The player's profile, refreshed.
    virtual void DisplayUserInfo() = 0;
    // The shop on a tab kind, or on its default tab.
    virtual void DisplayShop(const std::optional<std::string>& tabKind) = 0;
    // The collection on its pets tab.
    virtual void DisplayCardsCollection() = 0;
    // The battle team on its pets tab.
    virtual void DisplayBattleCards() = 0;
    virtual void DisplayQuests() = 0;
    virtual void DisplayDailyTasks() = 0;
};

class HudDialogs final : public ObjectSingleton<HudDialogs> {
public:
    HudDialogs();
    static IHudDialogs& Opener() { return *Singleton().opener; }
    // Null puts the stand-in back; returns the one replaced.
    static std::shared_ptr<IHudDialogs> SetOpener(std::shared_ptr<IHudDialogs> value);

private:
    std::shared_ptr<IHudDialogs> opener;
};

} // namespace Game::HUD
