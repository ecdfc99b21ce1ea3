#include "Game/Tutorial/TutorialLessons.h"

namespace Game::Tutorial {

Engine::Task<bool> PendingTutorial::Run()
{
    co_return false;
}

// One line a lesson: a lesson that is built replaces its `PendingTutorial` here.
TutorialLessons MakeTutorialLessons(ITutorialLessonHost& host)
{
    (void)host;
    TutorialLessons lessons;
    lessons.tutorialIntro = std::make_unique<PendingTutorial>();
    lessons.firstTutorial = std::make_unique<PendingTutorial>();
    lessons.firstBattle = std::make_unique<PendingTutorial>();
    lessons.firstGlobalMap = std::make_unique<PendingTutorial>();
    lessons.firstHeal = std::make_unique<PendingTutorial>();
    lessons.firstUpgrade = std::make_unique<PendingTutorial>();
    lessons.tutorialShop = std::make_unique<PendingTutorial>();
    lessons.tutorialBattleDeck = std::make_unique<PendingTutorial>();
    lessons.tutorialPoliceOrders = std::make_unique<PendingTutorial>();
    lessons.tutorialOnyraCard = std::make_unique<PendingTutorial>();
    lessons.tutorialGoToLocation = std::make_unique<PendingTutorial>();
    lessons.tutorialArena = std::make_unique<PendingTutorial>();
    lessons.tutorialPatrolStart = std::make_unique<PendingTutorial>();
    lessons.tutorialPatrolFirstSupply = std::make_unique<PendingTutorial>();
    lessons.tutorialPatrolBoss = std::make_unique<PendingTutorial>();
    return lessons;
}

} // namespace Game::Tutorial
