#include "Game/Tutorial/TutorialLessons.h"

#include "Game/Tutorial/Lessons/LessonStagesOnGame.h"

namespace Game::Tutorial {

Engine::Task<bool> PendingTutorial::Run()
{
    co_return false;
}

// One line a lesson: a lesson that is built replaces its `PendingTutorial` here.
TutorialLessons MakeTutorialLessons(ITutorialLessonHost& host)
{
    TutorialLessons lessons;
    lessons.tutorialIntro = std::make_unique<TutorialIntro>(MakeIntroStage(host));
    lessons.firstTutorial = std::make_unique<TutorialGoToRoom>(MakeGoToRoomStage(host));
    lessons.firstBattle = std::make_unique<TutorialFirstBattle>(MakeFirstBattleStage(host));
    lessons.firstGlobalMap = std::make_unique<TutorialGlobalMap>(MakeGlobalMapStage(host));
    lessons.firstHeal = std::make_unique<TutorialHealPet>(MakeHealPetStage(host));
    lessons.firstUpgrade = std::make_unique<PendingTutorial>();
    lessons.tutorialShop = std::make_unique<PendingTutorial>();
    lessons.tutorialBattleDeck = std::make_unique<PendingTutorial>();
    lessons.tutorialPoliceOrders = std::make_unique<PendingTutorial>();
    lessons.tutorialOnyraCard = std::make_unique<PendingTutorial>();
    lessons.tutorialGoToLocation = std::make_unique<TutorialGoToLocationFromQuest>(MakeGoToLocationStage(host));
    lessons.tutorialArena = std::make_unique<PendingTutorial>();
    lessons.tutorialPatrolStart = std::make_unique<PendingTutorial>();
    lessons.tutorialPatrolFirstSupply = std::make_unique<PendingTutorial>();
    lessons.tutorialPatrolBoss = std::make_unique<PendingTutorial>();
    return lessons;
}

} // namespace Game::Tutorial
