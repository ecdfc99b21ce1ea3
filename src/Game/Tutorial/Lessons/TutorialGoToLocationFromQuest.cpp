/*
 * Walks the player from one location to another by way of the quests dialog and the global map.
 * Steps that wait for a tap raise and poll the shared `clicked` flag, while the loading steps poll
 * the stage until the map or the room is there. Cleanup runs through OnDestroy at the normal end
 * as well as at an early one.
 */
#include "Game/Tutorial/Lessons/TutorialGoToLocationFromQuest.h"

#include "Game/Tutorial/Lessons/LessonTargets.h"

namespace Game::Tutorial {

TutorialGoToLocationFromQuest::TutorialGoToLocationFromQuest(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialGoToLocationFromQuest"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialGoToLocationFromQuest::Steps()
{
    // The walk makes sense only from this location. On another map the lesson goes straight to
    // Finish and still returns true, as after a full run.
    if (stage->CurrentMap() == LocationKind) {
        co_await ShowQuestButton();
        co_await ShowHelpButton();
        co_await AwaitLoadGlobalMap();
        co_await ShowSelectPoint();
        co_await AwaitLoadLocation();
    }
    co_await Finish();
    co_return true;
}

void TutorialGoToLocationFromQuest::OnDestroy()
{
    stage->HidePanel();
    buttonClick = {};
    disposables.clear();
}

// Callers must clear `clicked` before they subscribe: it is still true from the quests button when
// ShowHelpButton starts, and a stale true would end the next wait at once.
Engine::Task<void> TutorialGoToLocationFromQuest::WaitClicked()
{
    co_await WaitUntil([this] { return clicked; });
}

Engine::Task<void> TutorialGoToLocationFromQuest::ShowQuestButton()
{
    stage->BlockTouches();
    co_await WaitFrames(2);
    co_await WaitUntil([this] { return stage->IsHudShowed(); });
    Engine::Transform& button = Required(stage->EnableQuestButton(), "HUD quests button");
    stage->DisplayPanel(TutorialPanelModel("", false, TutorialTypeBlock::Selection, &button, TutorialAlignMessage::Top,
                                           500.0f, 45.0f, true));
    clicked = false;
    // The same click opens the quests dialog through the HUD's own handler.
    buttonClick = stage->OnQuestButtonClicked([this] {
        clicked = true;
        // One click is enough, and `buttonClick` is free again for the help button in the next
        // step.
        buttonClick = {};
    });
    co_await WaitClicked();
}

Engine::Task<void> TutorialGoToLocationFromQuest::ShowHelpButton()
{
    stage->SetStage(PStage_FirstQuestListOpen);
    // Gives the dialog opened by the click 500 ms before its help button is looked up.
    co_await Delay(500);
    Engine::Transform& help = Required(stage->MainQuestHelpButton(), "help button of the main quest");
    stage->DisplayPanel(TutorialPanelModel("", false, TutorialTypeBlock::Selection, &help, TutorialAlignMessage::Top,
                                           500.0f, 45.0f, true));
    clicked = false;
    buttonClick = stage->OnMainQuestHelpClicked([this] {
        clicked = true;
        buttonClick = {};
    });
    co_await WaitClicked();
}

Engine::Task<void> TutorialGoToLocationFromQuest::AwaitLoadGlobalMap()
{
    stage->SetStage(PStage_FirstHelpButtonQuestListClick);
    // No tap is expected until the map has loaded, so touches are blocked for the whole wait.
    stage->BlockTouches();
    co_await WaitUntil([this] { return stage->IsGlobalMapLoaded(); });
}

Engine::Task<void> TutorialGoToLocationFromQuest::ShowSelectPoint()
{
    // The block from the loading step is kept for one more second, as the panel is hidden only
    // after this delay.
    co_await Delay(1000);
    stage->HidePanel();
    clicked = false;
    // The panel points at an element named apart from its point, while the subscription below
    // listens for the point itself.
    Engine::Transform& target = PointTarget(*stage, PointKind, ElementKind, true);
    stage->DisplayPanel(TutorialPanelModel("", false, TutorialTypeBlock::SelectionInWorldCanvas, &target,
                                           TutorialAlignMessage::Top, 450.0f, 45.0f, true));
    disposables.push_back(stage->OnSelectMap(PointKind, [this] { clicked = true; }));
    co_await WaitClicked();
}

Engine::Task<void> TutorialGoToLocationFromQuest::AwaitLoadLocation()
{
    stage->SetStage(PStage_MapEastYardClick);
    stage->BlockTouches();
    co_await WaitUntil([this] { return stage->IsRoomMapActive(); });
}

Engine::Task<void> TutorialGoToLocationFromQuest::Finish()
{
    // Also runs when the walk was skipped; the subscriptions are then empty and clearing them does
    // nothing.
    OnDestroy();
    co_await Delay(0);
}

} // namespace Game::Tutorial
