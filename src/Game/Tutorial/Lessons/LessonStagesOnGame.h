#pragma once

#include <memory>

#include "Game/Tutorial/Lessons/TutorialArena.h"
#include "Game/Tutorial/Lessons/TutorialBattleDeck.h"
#include "Game/Tutorial/Lessons/TutorialFirstBattle.h"
#include "Game/Tutorial/Lessons/TutorialGlobalMap.h"
#include "Game/Tutorial/Lessons/TutorialGoToLocationFromQuest.h"
#include "Game/Tutorial/Lessons/TutorialGoToRoom.h"
#include "Game/Tutorial/Lessons/TutorialHealPet.h"
#include "Game/Tutorial/Lessons/TutorialIntro.h"
#include "Game/Tutorial/Lessons/TutorialOnyraCard.h"
#include "Game/Tutorial/Lessons/TutorialPatrolLessons.h"
#include "Game/Tutorial/Lessons/TutorialPoliceOrders.h"
#include "Game/Tutorial/Lessons/TutorialShop.h"
#include "Game/Tutorial/Lessons/TutorialUpgradePet.h"

namespace Game::Tutorial {

class ITutorialLessonHost;

// The lessons' stages over the game: the tutorial controller for the stages and the lessons' characters, the
// overlay, the room map with its avatar, rooms, floor and camera, the HUD, the global map, the quests dialog and
// the battle team dialog. What the scene lacks reads as absent (no HUD, no car, no point), which the lessons
// turn into an error naming it; calls on what is gone do nothing.
std::shared_ptr<TutorialIntro::Stage> MakeIntroStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialGoToRoom::Stage> MakeGoToRoomStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialFirstBattle::Stage> MakeFirstBattleStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialGlobalMap::Stage> MakeGlobalMapStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialGoToLocationFromQuest::Stage> MakeGoToLocationStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialHealPet::Stage> MakeHealPetStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialUpgradePet::Stage> MakeUpgradePetStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialBattleDeck::Stage> MakeBattleDeckStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialPoliceOrders::Stage> MakePoliceOrdersStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialShop::Stage> MakeShopStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialOnyraCard::Stage> MakeOnyraCardStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialArena::Stage> MakeArenaStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialPatrolStart::Stage> MakePatrolStartStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialPatrolFirstSupply::Stage> MakePatrolSupplyStage(ITutorialLessonHost& host);
std::shared_ptr<TutorialPatrolFirstBoss::Stage> MakePatrolBossStage(ITutorialLessonHost& host);

} // namespace Game::Tutorial
