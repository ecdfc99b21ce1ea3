#pragma once

#include <memory>

#include "Game/Tutorial/Lessons/TutorialFirstBattle.h"
#include "Game/Tutorial/Lessons/TutorialGlobalMap.h"
#include "Game/Tutorial/Lessons/TutorialGoToLocationFromQuest.h"
#include "Game/Tutorial/Lessons/TutorialGoToRoom.h"
#include "Game/Tutorial/Lessons/TutorialHealPet.h"
#include "Game/Tutorial/Lessons/TutorialIntro.h"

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

} // namespace Game::Tutorial
