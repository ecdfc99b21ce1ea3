#pragma once

#include <memory>

#include "Game/Tutorial/ITutorial.h"

namespace Game::Tutorial {

class ITutorialLessonHost;

// The fifteen lessons the controller owns, by the controller's field names. `Init` makes them in this order.
struct TutorialLessons {
    std::unique_ptr<ITutorial> tutorialIntro;
    std::unique_ptr<ITutorial> firstTutorial; // go to the room
    std::unique_ptr<ITutorial> firstBattle;
    std::unique_ptr<ITutorial> firstGlobalMap;
    std::unique_ptr<ITutorial> firstHeal;
    std::unique_ptr<ITutorial> firstUpgrade;
    std::unique_ptr<ITutorial> tutorialShop;
    std::unique_ptr<ITutorial> tutorialBattleDeck;
    std::unique_ptr<ITutorial> tutorialPoliceOrders;
    std::unique_ptr<ITutorial> tutorialOnyraCard;
    std::unique_ptr<ITutorial> tutorialGoToLocation;
    std::unique_ptr<ITutorial> tutorialArena;
    std::unique_ptr<ITutorial> tutorialPatrolStart;
    std::unique_ptr<ITutorial> tutorialPatrolFirstSupply;
    std::unique_ptr<ITutorial> tutorialPatrolBoss;
};

// The game's lessons over the given host; a lesson not built yet is a `PendingTutorial`, which runs nothing.
TutorialLessons MakeTutorialLessons(ITutorialLessonHost& host);

// Stands for a lesson still to come: its run returns false at once, so its row of the dispatcher runs nothing.
class PendingTutorial final : public ITutorial {
public:
    Engine::Task<bool> Run() override;
    void Destroy() override {}
};

} // namespace Game::Tutorial
