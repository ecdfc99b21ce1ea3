#include "Game/Tutorial/Lessons/TutorialPoliceOrders.h"

#include <utility>

#include "Game/Tutorial/Lessons/LessonTargets.h"

namespace Game::Tutorial {

TutorialPoliceOrders::TutorialPoliceOrders(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialPoliceOrders"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialPoliceOrders::Steps()
{
    co_await ShowQuestsButton();
    co_await ShowButton();
    co_await ShowPoliceOrders();
    co_await ShowExit();
    co_await SendFinishTutorialRequest();
    co_await FinishTutorial();
    co_return true;
}

void TutorialPoliceOrders::Highlight(Engine::Transform& target, const char* key)
{
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(key), false, TutorialTypeBlock::Selection, &target,
                                           TutorialAlignMessage::Top, 200.0f, 45.0f, true));
}

Engine::Task<void> TutorialPoliceOrders::ShowQuestsButton()
{
    stage->BlockTouches();
    co_await WaitFrames(1);
    co_await WaitUntil([this] { return stage->IsHudShowed(); });
    Highlight(Required(stage->HudButton(HudButtonKind::Quests), "HUD quests button"), ShowKey);
    // On the room map the same tap opens the quests dialog; on the global map it shows or hides the quest list.
    co_await WaitFor(
        [this](LessonHandler handler) { return stage->OnHudButtonClicked(HudButtonKind::Quests, std::move(handler)); });
}

Engine::Task<void> TutorialPoliceOrders::ShowButton()
{
    if (!stage->IsGlobalMapLoaded()) co_return;
    stage->HidePanel();
    stage->BlockTouches();
    co_await Delay(200);
    // A tap that hid a list already up leaves no more button to point at: the quests button brings it back.
    while (!stage->IsQuestTasksShown()) {
        Highlight(Required(stage->HudButton(HudButtonKind::Quests), "HUD quests button"), ShowKey);
        co_await WaitFor([this](LessonHandler handler) {
            return stage->OnHudButtonClicked(HudButtonKind::Quests, std::move(handler));
        });
        stage->HidePanel();
        stage->BlockTouches();
        co_await Delay(200);
    }
    Highlight(Required(stage->MoreButton(), "more button of the global map's quest list"), ShowKey);
    // The list's own handler hides it and opens the quests dialog.
    co_await WaitFor([this](LessonHandler handler) { return stage->OnMoreButtonClicked(std::move(handler)); });
}

Engine::Task<void> TutorialPoliceOrders::ShowPoliceOrders()
{
    stage->BlockTouches();
    stage->FadeInCommonQuests();
    co_await Delay(1000);
}

Engine::Task<void> TutorialPoliceOrders::ShowExit()
{
    co_await WaitFrames(1);
    Highlight(Required(stage->QuestsClosePanel(), "close panel of the quests dialog"), CloseKey);
    co_await WaitFor([this](LessonHandler handler) { return stage->OnQuestsClosePanelClicked(std::move(handler)); });
}

Engine::Task<void> TutorialPoliceOrders::SendFinishTutorialRequest()
{
    stage->HidePanel();
    co_await Cancellable(stage->FinishTutorialRequest(PTutorialKind_PoliceOrders));
}

Engine::Task<void> TutorialPoliceOrders::FinishTutorial()
{
    // Before the dispatcher raises the stage past the threshold that decides what they include.
    co_await Cancellable(stage->RunDownloadsAfterIntro());
    stage->HidePanel();
}

} // namespace Game::Tutorial
