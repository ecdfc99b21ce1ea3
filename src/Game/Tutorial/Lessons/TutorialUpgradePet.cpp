/*
 * Leads the player to a pet upgrade by lighting one button after another, each step suspending
 * until its button is tapped. Every step after the collection button first calls SetStage for the
 * tap the previous step waited for, so the stages follow the order of the taps, and a lesson cut
 * short has set only those already passed. Highlight builds the panel for all four buttons.
 */
#include "Game/Tutorial/Lessons/TutorialUpgradePet.h"

#include <utility>

#include "Game/Tutorial/Lessons/LessonTargets.h"

namespace Game::Tutorial {

TutorialUpgradePet::TutorialUpgradePet(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialUpgradePet"), stage(std::move(stage))
{
}

Engine::Task<bool> TutorialUpgradePet::Steps()
{
    co_await ShowConversation(*stage, DialogFile, DialogKind);
    co_await ShowCollectionButton();
    co_await ShowPet();
    co_await ShowUpgradeStars();
    co_await ShowUpgradeButton();
    // The upgrade-star tap sets no stage here; only its highlight is taken down before success is
    // reported.
    stage->HidePanel();
    co_return true;
}

// A null key gives an empty text without calling Translate; the collection and upgrade-star
// buttons are lit this way, without a message.
void TutorialUpgradePet::Highlight(Engine::Transform& target, const char* key, float angle, TutorialAlignMessage align)
{
    stage->DisplayPanel(TutorialPanelModel(key ? stage->Translate(key) : std::string(), false,
                                           TutorialTypeBlock::Selection, &target, align, 200.0f, angle, true));
}

Engine::Task<void> TutorialUpgradePet::ShowCollectionButton()
{
    stage->BlockTouches();
    co_await WaitFrames(1);
    co_await WaitUntil([this] { return stage->IsHudShowed(); });
    Highlight(Required(stage->HudButton(HudButtonKind::Collection), "HUD collection button"), nullptr, 45.0f,
              TutorialAlignMessage::Top);
    // The same tap opens the collection through the HUD's own handler.
    co_await WaitFor([this](LessonHandler handler) {
        return stage->OnHudButtonClicked(HudButtonKind::Collection, std::move(handler));
    });
}

Engine::Task<void> TutorialUpgradePet::ShowPet()
{
    stage->SetStage(PStage_UpgradeTutorialCollectionButtonClick);
    stage->HidePanel();
    // Covers the pause after the tap that opens the collection; the card is looked up only once
    // the pause is over.
    stage->BlockTouches();
    co_await Delay(400);
    Highlight(Required(stage->FirstPetCard(), "unlocked pet card of the collection"), SelectPetKey, -135.0f,
              TutorialAlignMessage::Bottom);
    co_await WaitFor([this](LessonHandler handler) { return stage->OnFirstPetCardClicked(std::move(handler)); });
}

Engine::Task<void> TutorialUpgradePet::ShowUpgradeStars()
{
    stage->SetStage(PStage_UpgradeTutorialPetClick);
    // Unlike the steps before and after, this one does not hide the panel first, so the pet card's
    // highlight is left up during this frame until the next one is displayed.
    co_await WaitFrames(1);
    Highlight(Required(stage->EnhanceButton(), "enhance button of the pet dialog"), UpgradeStarsKey, 45.0f,
              TutorialAlignMessage::Top);
    co_await WaitFor([this](LessonHandler handler) { return stage->OnEnhanceClicked(std::move(handler)); });
}

Engine::Task<void> TutorialUpgradePet::ShowUpgradeButton()
{
    stage->SetStage(PStage_UpgradeTutorialCharacteristicButtonClick);
    stage->HidePanel();
    co_await WaitFrames(1);
    co_await Delay(500);
    Highlight(Required(stage->UpgradeStarButton(), "upgrade-star button of the pet dialog"), nullptr, 45.0f,
              TutorialAlignMessage::Top);
    co_await WaitFor([this](LessonHandler handler) { return stage->OnUpgradeStarClicked(std::move(handler)); });
}

} // namespace Game::Tutorial
