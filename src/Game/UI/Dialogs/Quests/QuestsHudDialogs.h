#pragma once

#include <memory>

#include "Game/UI/HUD/HudServices.h"

namespace Game::QuestViews {

// The HUD's quests button opens the scene's quests dialog; every other dialog the HUD opens is left to the
// opener installed before.
class QuestsHudDialogs final : public HUD::IHudDialogs {
public:
    explicit QuestsHudDialogs(std::shared_ptr<HUD::IHudDialogs> others) : others(std::move(others)) {}

    // Puts itself over the HUD's current opener, once: a second call changes nothing.
    static void Install();

    void DisplayUserInfo() override { others->DisplayUserInfo(); }
    void DisplayCardsCollection() override { others->DisplayCardsCollection(); }
    void DisplayBattleCards() override { others->DisplayBattleCards(); }
    void DisplayQuests() override;
    void DisplayDailyTasks() override { others->DisplayDailyTasks(); }

private:
    std::shared_ptr<HUD::IHudDialogs> others;
};

} // namespace Game::QuestViews
