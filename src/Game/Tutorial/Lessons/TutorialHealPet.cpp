/*
 * Leads the player through three clicks in a row: the HUD's battle button, heal-all and the
 * dialog's close panel. The steps share one subscription and one clicked flag, so they must run
 * one after another, each clearing the flag before it waits. The heal step drops out when no
 * member is hurt. Speech and panel outlive the step that opened them and are taken down by the
 * next step or by OnDestroy.
 */
#include "Game/Tutorial/Lessons/TutorialHealPet.h"

#include <algorithm>

#include "Game/Tutorial/Lessons/LessonTargets.h"

namespace Game::Tutorial {

// For example, 40 of 100 counts as hurt, while 100 of 100, an empty place and an empty list do
// not.
bool TutorialHealPet::AnyMemberHurt(const std::vector<std::optional<TeamMember>>& members)
{
    return std::any_of(members.begin(), members.end(), [](const std::optional<TeamMember>& member) {
        return member && member->cur && member->max && *member->cur < *member->max;
    });
}

TutorialHealPet::TutorialHealPet(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialHealPet"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialHealPet::Steps()
{
    co_await ShowTeamButton();
    co_await ShowHealButton();
    co_await ShowExit();
    OnDestroy();
    co_return true;
}

void TutorialHealPet::OnDestroy()
{
    stage->HidePanel();
    HideSpeech();
    buttonClick = {};
}

void TutorialHealPet::HideSpeech()
{
    // Several steps and OnDestroy call this; the flag lets only the first call after a speech
    // reach the stage.
    if (!speaking) return;
    speaking = false;
    stage->HideAvatarSpeech();
}

// Expects the caller to have cleared the flag and subscribed a handler that sets it; a flag left
// over from an earlier click would end the wait at once.
Engine::Task<void> TutorialHealPet::WaitClicked()
{
    co_await WaitUntil([this] { return clicked; });
}

Engine::Task<void> TutorialHealPet::ShowTeamButton()
{
    stage->BlockTouches();
    stage->PlaceAvatar(AvatarHex);
    co_await WaitFrames(1);
    stage->AvatarLookTo(LookHex, true);
    speaking = true;
    stage->ShowAvatarSpeech(stage->Translate(NeedHealKey), 2.0f, std::nullopt);
    co_await WaitUntil([this] { return stage->IsHudShowed(); });
    clicked = false;
    // Looked up only after the HUD shows, since the highlight needs a button to point at.
    Engine::Transform& button = Required(stage->BattleButton(), "HUD battle button");
    stage->DisplayPanel(TutorialPanelModel("", false, TutorialTypeBlock::Selection, &button, TutorialAlignMessage::Top,
                                           200.0f, 45.0f, true));
    // The same click opens the battle team dialog through the HUD's own handler.
    buttonClick = stage->OnBattleButtonClicked([this] {
        clicked = true;
        buttonClick = {};
    });
    co_await WaitClicked();
}

Engine::Task<void> TutorialHealPet::ShowHealButton()
{
    stage->SetStage(PStage_HealingTutorialTeamButtonClick);
    HideSpeech();
    stage->HidePanel();
    // Decided before the waits: a pet that regains its health meanwhile still gets the highlight.
    const bool hurt = AnyMemberHurt(stage->TeamMembers());
    co_await WaitFrames(1);
    co_await Delay(300);
    // With nobody hurt there is no heal click to wait for, so the lesson goes straight on to the
    // exit; the panel is already hidden at this point.
    if (!hurt) co_return;
    Engine::Transform& healAll = Required(stage->HealAllButton(), "heal-all button of the battle team dialog");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(HealNowKey), false, TutorialTypeBlock::Selection, &healAll,
                                           TutorialAlignMessage::Top, 250.0f, 45.0f, true));
    clicked = false;
    buttonClick = stage->OnHealAllClicked([this] {
        clicked = true;
        buttonClick = {};
    });
    co_await WaitClicked();
}

Engine::Task<void> TutorialHealPet::ShowExit()
{
    HideSpeech();
    // Still true from the previous click, whether on the battle button or on heal-all; without
    // this reset the exit step would finish before the player closes the dialog.
    clicked = false;
    co_await WaitFrames(1);
    Engine::Transform& close = Required(stage->ClosePanel(), "close panel of the battle team dialog");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(ReturnKey), false, TutorialTypeBlock::Selection, &close,
                                           TutorialAlignMessage::Top, 280.0f, 45.0f, true));
    buttonClick = stage->OnClosePanelClicked([this] {
        buttonClick = {};
        clicked = true;
    });
    co_await WaitClicked();
}

} // namespace Game::Tutorial
