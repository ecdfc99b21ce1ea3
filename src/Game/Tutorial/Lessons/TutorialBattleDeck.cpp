/*
 * Runs the lesson as awaited steps in a fixed order, where most steps point the panel at one
 * control and suspend until the player taps it. Lookups, overlays and click subscriptions come
 * from the stage, so the code here holds the order of the steps and the `speaking` flag. The
 * server request is awaited between the tap on the candidate and the hint to close, so the close
 * panel is not pointed at until that request has completed.
 */
#include "Game/Tutorial/Lessons/TutorialBattleDeck.h"

#include <utility>

#include "Game/Tutorial/Lessons/LessonTargets.h"

namespace Game::Tutorial {

TutorialBattleDeck::TutorialBattleDeck(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialBattleDeck"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialBattleDeck::Steps()
{
    co_await ShowBattleButton();
    co_await ShowNewPet();
    co_await SendFinishTutorialRequest();
    co_await ShowExit();
    // A completed run cleans up the same way as one destroyed early.
    OnDestroy();
    co_return true;
}

void TutorialBattleDeck::OnDestroy()
{
    stage->HidePanel();
    HideSpeech();
}

void TutorialBattleDeck::HideSpeech()
{
    // ShowNewPet, ShowExit and OnDestroy all come here; the flag lets just the first call after
    // the bubble went up reach the stage.
    if (!speaking) return;
    speaking = false;
    stage->HideAvatarSpeech();
}

Engine::Task<void> TutorialBattleDeck::ShowBattleButton()
{
    // Blocked before the first suspension, so the player cannot act while the HUD is still
    // awaited.
    stage->BlockTouches();
    co_await WaitFrames(1);
    // Up before the HUD is ready, and until the battle button is tapped.
    speaking = true;
    stage->ShowAvatarSpeech(stage->Translate(NeedPetKey), 2.0f, std::nullopt);
    co_await WaitUntil([this] { return stage->IsHudShowed(); });
    // The panel gets an empty text because the avatar's bubble already carries the words.
    Engine::Transform& button = Required(stage->HudButton(HudButtonKind::Battle), "HUD battle button");
    stage->DisplayPanel(TutorialPanelModel("", false, TutorialTypeBlock::Selection, &button, TutorialAlignMessage::Top,
                                           200.0f, 45.0f, true));
    // The same tap opens the battle team dialog on its pets tab through the HUD's own handler.
    co_await WaitFor(
        [this](LessonHandler handler) { return stage->OnHudButtonClicked(HudButtonKind::Battle, std::move(handler)); });
}

Engine::Task<void> TutorialBattleDeck::ShowNewPet()
{
    stage->SetStage(PStage_TeamTutorialTeamButtonClick);
    HideSpeech();
    stage->BlockTouches();
    // The tap that ended the previous step is also what opens the dialog, so the card is looked up
    // after 400 ms, not at once.
    co_await Delay(400);
    Engine::Transform& candidate = Required(stage->Candidate(), "candidate card of the battle team dialog");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(AddPetKey), false, TutorialTypeBlock::Selection, &candidate,
                                           TutorialAlignMessage::Bottom, 0.0f, 45.0f, true));
    co_await WaitFor([this](LessonHandler handler) { return stage->OnCandidateClicked(std::move(handler)); });
}

Engine::Task<void> TutorialBattleDeck::SendFinishTutorialRequest()
{
    stage->SetStage(PStage_TeamTutorialPetClick);
    // The card stays lit while the server answers.
    co_await Cancellable(stage->FinishTutorialRequest(PTutorialKind_BattleDeck));
}

Engine::Task<void> TutorialBattleDeck::ShowExit()
{
    HideSpeech();
    co_await WaitFrames(1);
    Engine::Transform& close = Required(stage->TeamClosePanel(), "close panel of the battle team dialog");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(CloseKey), false, TutorialTypeBlock::Selection, &close,
                                           TutorialAlignMessage::Top, 280.0f, 45.0f, true));
    co_await WaitFor([this](LessonHandler handler) { return stage->OnTeamClosePanelClicked(std::move(handler)); });
}

} // namespace Game::Tutorial
