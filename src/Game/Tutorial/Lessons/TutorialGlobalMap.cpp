/*
 * Leads the player through up to three taps in a fixed order: a HUD button, a quest row and a
 * point on the map. Each step shows a panel, subscribes to the tap and polls the shared `clicked`
 * flag, which is cleared beforehand so that an earlier tap does not count. OnDestroy serves both
 * the normal end and an early one, returning the floor layer and dropping the subscriptions.
 */
#include "Game/Tutorial/Lessons/TutorialGlobalMap.h"

#include "Game/Tutorial/Lessons/LessonTargets.h"

namespace Game::Tutorial {

TutorialGlobalMap::TutorialGlobalMap(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialGlobalMap"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialGlobalMap::Steps()
{
    co_await ShowQuestButton();
    co_await ShowTutorialPanel();
    co_await ShowSelectPoint();
    OnDestroy();
    co_return true;
}

void TutorialGlobalMap::OnDestroy()
{
    stage->HidePanel();
    // The layer is switched back on just when ShowTutorialPanel switched it off, and not a second
    // time on a repeated call.
    if (floorLayerOff) {
        floorLayerOff = false;
        stage->SetFloorLayerActive(true);
    }
    questButtonClick = {};
    disposables.clear();
}

Engine::Task<void> TutorialGlobalMap::ShowQuestButton()
{
    stage->BlockTouches();
    co_await WaitFrames(2);
    co_await WaitUntil([this] { return stage->IsHudShowed(); });
    // The HUD keeps the button disabled below the stage that unlocks it; the lesson needs it now.
    Engine::Transform& button = Required(stage->EnableQuestButton(), "HUD quests button");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(QuestButtonKey), false, TutorialTypeBlock::Selection,
                                           &button, TutorialAlignMessage::Top, 200.0f, 45.0f, true));
    clicked = false;
    questButtonClick = stage->OnQuestButtonClicked([this] {
        stage->SetStage(PStage_MapTutorialMissionsButtonClick);
        clicked = true;
        // Dropping the subscription in its own handler makes it fire once, so the progress stage
        // is not set again by a second click.
        questButtonClick = {};
    });
    co_await WaitUntil([this] { return clicked; });
}

Engine::Task<void> TutorialGlobalMap::ShowTutorialPanel()
{
    stage->BlockTouches();
    // The layer stays off through the next step as well; OnDestroy brings it back.
    floorLayerOff = true;
    stage->SetFloorLayerActive(false);
    co_await WaitFrames(2);
    co_await Delay(300);
    clicked = false;
    Engine::Transform* row = stage->QuestTaskRow(0);
    // An empty list has nothing to point at: straight on to the location, the overlay still blocking.
    if (!row) co_return;
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(SelectTaskKey), false, TutorialTypeBlock::Selection, row,
                                           TutorialAlignMessage::Top, 200.0f, 45.0f, true));
    disposables.push_back(stage->OnQuestTap([this] { clicked = true; }));
    co_await WaitUntil([this] { return clicked; });
}

Engine::Task<void> TutorialGlobalMap::ShowSelectPoint()
{
    // Reached without a tap too, when the quest list was empty, so the progress stage is set
    // either way.
    stage->SetStage(PStage_MapTutorialMissionsListClick);
    // The old panel is down for 200 ms before the map point is looked up and shown.
    stage->HidePanel();
    co_await Delay(200);
    clicked = false;
    Engine::Transform& target = PointTarget(*stage, PointKind, PointKind);
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(TouchLabelKey), false,
                                           TutorialTypeBlock::SelectionInWorldCanvas, &target,
                                           TutorialAlignMessage::Bottom, 200.0f, -135.0f, true));
    disposables.push_back(stage->OnSelectMap(PointKind, [this] { clicked = true; }));
    co_await WaitUntil([this] { return clicked; });
}

} // namespace Game::Tutorial
