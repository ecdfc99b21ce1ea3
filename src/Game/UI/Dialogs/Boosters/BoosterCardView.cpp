/*
 * Draws a booster card, closed or opened, and runs its sequences. A refresh stops whatever is
 * running, hides the optional parts, then starts the closed, opening or opened sequence and shows
 * the parts its content needs. The end of the opening starts the opened sequence, unless the view
 * stopped it itself. A tap plays an animator state and returns to the fitting sequence afterwards.
 * StopAll is the common way out: it also cancels the tap's wait and the delayed progress update.
 */
#include "Game/UI/Dialogs/Boosters/BoosterCardView.h"

#include <chrono>
#include <utility>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& CardViewLogger()
{
    static const Logger& logger = Logger::Create("BoosterCardView");
    return logger;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* alive = object.Get()) alive->SetActive(active);
}

template <class T>
void SetActiveOf(const Engine::Ref<T>& component, bool active)
{
    if (auto* alive = component.Get()) alive->GetGameObject().SetActive(active);
}

void Stop(const Engine::Ref<Engine::Director>& sequence)
{
    if (auto* alive = sequence.Get()) alive->Stop();
}

} // namespace

// A failed condition is only logged; the caller carries on.
void BoosterCardView::AssertIsTrue(bool condition, const std::string& message)
{
    if (!condition) CardViewLogger().LogError(message);
}

void BoosterCardView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    wiring.clear();
    if (auto* button = parts.button.Get())
        wiring.push_back(button->AddListener([this] { clicked.Raise({CurrentModel()}); }));
    if (auto* opening = parts.openingSequence.Get())
        wiring.push_back(opening->Stopped().Subscribe([this](Engine::Director&) {
            // Stopped by the view itself, the opening leads nowhere.
            if (!isStopping) RunActionsSequence(parts.openedSequence);
        }));
}

void BoosterCardView::Open(Model newModel)
{
    // Set before Display, because the refresh it leads to uses the flag up in RefreshOpened.
    needOpening = true;
    Display(std::move(newModel));
}

void BoosterCardView::RunActionsSequence(const Engine::Ref<Engine::Director>& sequence)
{
    if (auto* alive = sequence.Get()) alive->Play();
}

void BoosterCardView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    StopAll();
    const Model& model = CurrentModel();
    SetActive(parts.contentRoot, true);
    SetActive(parts.callCardContainer, false);
    SetActive(parts.petRelatedContainer, false);
    SetActive(parts.resourceContainer, false);
    SetActiveOf(parts.newText, false);
    SetActiveOf(parts.descriptionText, false);
    // The default colour is put back here, before RefreshContent, which may replace it with the
    // call card's colour. Without this a reused view would keep that colour for other content.
    if (!model.Closed && model.Content)
        if (auto* count = parts.cardsCountText.Get()) {
            count->SetTextFixed(GlobalUIConstants::FormatAmountX(model.Content->PackSize), false);
            count->SetColor(parts.cardsCountDefaultColor);
        }
    if (model.Closed) {
        RunActionsSequence(parts.closedSequence);
        RefreshBack();
        return;
    }
    RefreshOpened();
}

// Also runs for opened cards. The sprite is loaded into whichever of the two backgrounds was just
// made visible; an empty name leaves that image as it was.
void BoosterCardView::RefreshBack()
{
    const Model& model = CurrentModel();
    SetActiveOf(parts.backSideBackground, !model.IsPetBackSideBackground);
    SetActive(parts.petBackSideContainer, model.IsPetBackSideBackground);
    if (!model.BackSideBackground.empty())
        backSprite.Load(model.BackSideBackground,
                        model.IsPetBackSideBackground ? parts.petBackSideBackground : parts.backSideBackground);
}

void BoosterCardView::RefreshOpened()
{
    const Model& model = CurrentModel();
    // Opened once through `Open`; every later refresh shows the card as it stays.
    RunActionsSequence(std::exchange(needOpening, false) ? parts.openingSequence : parts.openedSequence);
    RefreshBack();
    if (model.FrontSideBackground) frontSprite.Load(*model.FrontSideBackground, parts.frontSideBackground);
    if (model.Content) {
        try {
            RefreshContent(*model.Content);
        } catch (const std::exception& error) {
            // The rest of the card stays drawn.
            CardViewLogger().LogError(error.what());
        }
    }
    SetDescriptionActive(false);
}

// Relies on the containers having been hidden by InternalRefresh, and shows only what the type
// needs. The casts are unchecked, so Type() must match the real class of the content.
void BoosterCardView::RefreshContent(const BoosterCardViewTypes::AbstractContent& content)
{
    using namespace BoosterCardViewTypes;
    switch (content.Type()) {
    case ContentType::CallCard:
        SetActive(parts.callCardContainer, true);
        if (auto* count = parts.cardsCountText.Get()) count->SetColor(parts.cardsCountCallCardColor);
        SetActiveOf(parts.newText, true);
        return;
    case ContentType::PetRelated: {
        const auto& pet = static_cast<const PetRelatedContent&>(content);
        SetActive(parts.petRelatedContainer, true);
        const bool ability = pet.SubType == PetRelatedContentSubType::Ability;
        SetActiveOf(parts.abilityIcon, ability);
        SetActive(parts.petAvatarContainer, !ability);
        if (!pet.Icon.empty()) contentSprite.Load(pet.Icon, ability ? parts.abilityIcon : parts.petAvatar);
        SetActiveOf(parts.newText, pet.IsNew);
        SetActive(parts.levelContainer, !pet.IsNew);
        SetActiveOf(parts.progressPanel, !pet.IsNew);
        if (pet.IsNew) return;
        if (auto* level = parts.levelText.Get()) level->SetTextFixed(std::to_string(pet.Level));
        if (auto* progress = parts.progressPanel.Get()) progress->Display(pet.PrevProgressPanel);
        // The bar starts at the previous progress and gets the current one after a delay. With no
        // tickable manager, not even a disabled one in the scenes, there is nothing to schedule
        // on, so the current progress is shown at once.
        if (!TickableManagerSingleton::HasSingleton() &&
            Engine::Runtime::Current()
                .Scenes()
                .FindObjectsOfTypeIncludingDisabled<TickableManagerSingleton>()
                .empty()) {
            if (auto* progress = parts.progressPanel.Get()) progress->Display(pet.CurProgressPanel);
            return;
        }
        auto& group = TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI);
        // The delay is in seconds: 0.5 becomes 500 ms.
        const auto delay = std::chrono::duration_cast<Engine::TimeSpan>(
            std::chrono::duration<double>(static_cast<double>(parts.petRelatedProgressRefreshDelay)));
        Engine::Ref<Elements::SimpleProgressbarView> panel = parts.progressPanel;
        // The callback holds copies of the panel reference and the progress, not the view. The
        // handle is kept so that StopAll can drop the update before another card is drawn.
        progressRefresh = group.ScheduleWithTimeDisposable(delay, [panel, next = pet.CurProgressPanel] {
            if (auto* progress = panel.Get()) progress->Display(next);
        });
        return;
    }
    case ContentType::Resource: {
        const auto& resource = static_cast<const ResourceContent&>(content);
        SetActive(parts.resourceContainer, true);
        if (!resource.Icon.empty()) contentSprite.Load(resource.Icon, parts.resourceIcon);
        if (auto* amount = parts.resourceAmountText.Get()) {
            amount->SetTextFixed(GlobalUIConstants::FormatAmountX(resource.Amount), false);
            amount->SetColor(resource.Color);
        }
        return;
    }
    }
    throw ArgumentException("Unexpected contentType:" + std::to_string(static_cast<int>(content.Type())));
}

// RefreshOpened hides the description again, so it has to be switched on after the refresh.
void BoosterCardView::SetDescriptionActive(bool active)
{
    Engine::Text* text = parts.descriptionText.Get();
    if (!text) return;
    text->GetGameObject().SetActive(active);
    if (active)
        text->SetTextFixed("kind:" + CurrentModel().Kind + " desc:" + CurrentModel().Description.value_or(""), false);
}

void BoosterCardView::PlayTap()
{
    StopAll();
    // Read now and handed to the wait, so that the tap state and the sequence following it agree.
    const bool closed = CurrentModel().Closed;
    if (auto* animator = parts.animator.Get()) animator->Play(closed ? tapState : tapOpenedState, 0, 0.0f);
    tapWait = std::make_unique<Engine::CancellationTokenSource>();
    WaitTapEnd(this, closed, tapWait->Token()).Forget();
}

// Uses self as a raw pointer across its awaits, so the wait must not outlive the view: StopAll
// cancels the token on disable and on destruction.
Engine::Task<> BoosterCardView::WaitTapEnd(BoosterCardView* self, bool closed, Engine::CancellationToken token)
{
    auto inTap = [self] {
        const Engine::Animator* animator = self->parts.animator.Get();
        if (!animator) return true;
        const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        return info.name == tapState || info.name == tapOpenedState;
    };
    auto ended = [self] {
        const Engine::Animator* animator = self->parts.animator.Get();
        return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
    };
    try {
        // The animator may still report the state it was in before Play. If that state stood at a
        // normalized time of 3.2, the second condition alone would hold at once and cut the tap
        // off. A missing animator satisfies both conditions.
        co_await Engine::WaitUntil(inTap, token);
        co_await Engine::WaitUntil(ended, token);
    } catch (const Engine::OperationCanceledException&) {
        // Leaves tapWait alone: StopAll has already emptied it, and it may now hold a newer tap's
        // source.
        co_return;
    }
    self->tapWait.reset();
    self->RunActionsSequence(closed ? self->parts.closedSequence : self->parts.openedSequence);
}

void BoosterCardView::StopAll()
{
    // The member is emptied before Cancel, so code that runs during the cancellation no longer
    // finds the old source.
    if (tapWait) std::exchange(tapWait, nullptr)->Cancel();
    if (progressRefresh) std::exchange(progressRefresh, nullptr)->Dispose();
    isStopping = true;
    Stop(parts.closedSequence);
    Stop(parts.openingSequence);
    Stop(parts.openedSequence);
    isStopping = false;
}

void BoosterCardView::OnDisableInternal()
{
    AbstractView::OnDisableInternal();
    StopAll();
}

void BoosterCardView::OnDestroyInternal()
{
    // Ends the wait and the scheduled update first, then releases the callbacks that capture this,
    // while the base class is still intact.
    StopAll();
    wiring.clear();
    clicked.Clear();
    AbstractView::OnDestroyInternal();
}

} // namespace Game::Dialogs
