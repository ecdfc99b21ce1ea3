/*
 * Builds the full set of tutorial lessons over one host. For each lesson a stage made from the
 * host is handed to the lesson's constructor, and the result is kept as an owning `ITutorial`
 * pointer, so the holder of the set can run and destroy lessons without knowing their concrete
 * types. The placeholder's `Run` is defined here too, as a coroutine that finishes without waiting
 * on anything.
 */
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
    // The pointers start out null, so a field added to the struct stays null until it gets its own
    // line below. The stages are built from `host` by reference.
    TutorialLessons lessons;
    lessons.tutorialIntro = std::make_unique<TutorialIntro>(MakeIntroStage(host));
    lessons.firstTutorial = std::make_unique<TutorialGoToRoom>(MakeGoToRoomStage(host));
    lessons.firstBattle = std::make_unique<TutorialFirstBattle>(MakeFirstBattleStage(host));
    lessons.firstGlobalMap = std::make_unique<TutorialGlobalMap>(MakeGlobalMapStage(host));
    lessons.firstHeal = std::make_unique<TutorialHealPet>(MakeHealPetStage(host));
    lessons.firstUpgrade = std::make_unique<TutorialUpgradePet>(MakeUpgradePetStage(host));
    lessons.tutorialShop = std::make_unique<TutorialShop>(MakeShopStage(host));
    lessons.tutorialBattleDeck = std::make_unique<TutorialBattleDeck>(MakeBattleDeckStage(host));
    lessons.tutorialPoliceOrders = std::make_unique<TutorialPoliceOrders>(MakePoliceOrdersStage(host));
    lessons.tutorialOnyraCard = std::make_unique<TutorialOnyraCard>(MakeOnyraCardStage(host));
    lessons.tutorialGoToLocation = std::make_unique<TutorialGoToLocationFromQuest>(MakeGoToLocationStage(host));
    lessons.tutorialArena = std::make_unique<TutorialArena>(MakeArenaStage(host));
    lessons.tutorialPatrolStart = std::make_unique<TutorialPatrolStart>(MakePatrolStartStage(host));
    lessons.tutorialPatrolFirstSupply = std::make_unique<TutorialPatrolFirstSupply>(MakePatrolSupplyStage(host));
    lessons.tutorialPatrolBoss = std::make_unique<TutorialPatrolFirstBoss>(MakePatrolBossStage(host));
    return lessons;
}

} // namespace Game::Tutorial
