/*
 * Drives a booster card from the state kept in its model: a refresh resets the view, draws back
 * and front, then plays the timeline that belongs to that state. Stops of the waiting and opening
 * timelines come back through subscriptions and move the card on. The end of a wait runs the
 * action that Open left behind or plays the wait again, and the end of the opening makes the card
 * idle opened.
 */
#include "Game/UI/Dialogs/Boosters/BoosterCard.h"

#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& CardLogger()
{
    static const Logger& logger = Logger::Create("BoosterCard");
    return logger;
}

// The result tells whether the model is a TModel, not whether something was drawn: a match with no
// view still gives true, so RefreshFrontSide reports no unexpected type.
template <class TView, class TModel>
bool TryShowFront(const Engine::Ref<TView>& view,
                  const std::shared_ptr<const Elements::IBoosterCardFrontSideModel>& front)
{
    auto model = std::dynamic_pointer_cast<const TModel>(front);
    if (!model) return false;
    if (TView* shown = view.Get()) shown->Display(std::move(model));
    return true;
}

} // namespace

BoosterCardTypes::EventArgs::EventArgs(BoosterCard* sender,
                                       std::shared_ptr<Elements::BoosterActivationDialogTypes::BoosterCardModel> model)
    : Sender(sender), Model(std::move(model))
{
    if (!Sender) throw ArgumentNullException("sender");
    if (!Model) throw ArgumentNullException("model");
}

void BoosterCard::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // Dropping the earlier subscriptions keeps a repeated initialization from handling one stop or
    // tap twice. The idle timelines are not subscribed, as their stops change nothing.
    subscriptions.clear();
    for (Timeline timeline : {WaitingTimeline, OpeningTimeline}) {
        if (Engine::Director* director = TimelineDirector(timeline))
            subscriptions.push_back(
                director->Stopped().Subscribe([this, timeline](Engine::Director&) { OnTimelineStopped(timeline); }));
    }
    if (auto* button = parts.button.Get())
        subscriptions.push_back(button->AddListener([this] {
            const auto& model = CurrentModel();
            if (!model) return;
            clicked.Raise(*this, EventArgs(this, model));
        }));
}

Engine::Director* BoosterCard::TimelineDirector(Timeline timeline) const
{
    switch (timeline) {
    case IdleClosedTimeline:
        return parts.idleClosedPDH.Get();
    case WaitingTimeline:
        return parts.waitingPDH.Get();
    case OpeningTimeline:
        return parts.openingPDH.Get();
    case IdleOpenedTimeline:
        return parts.idleOpenedPDH.Get();
    }
    return nullptr;
}

BoosterCard::State BoosterCard::CurrentState() const
{
    const auto& model = CurrentModel();
    return model ? model->State : State::Unset;
}

void BoosterCard::InternalRefresh()
{
    AbstractView::InternalRefresh();
    ++generation;
    // A tap's wait belongs to the model it was made for: a new one drops it.
    waitingStoppedAction = {};
    if (auto* text = parts.debugText.Get()) text->GetGameObject().SetActive(false);
    StopAllTimelines();
    const auto& model = CurrentModel();
    if (!model) return;
    if (auto* back = parts.backSide.Get()) back->Display(model->BackSide);
    RefreshFrontSide(*model);
    PlayCurrentStateAnimation();
}

// Every front is hidden first, since the card is reused and the last reward may have been of
// another kind. The chain ends at the first matching model type, so at most one front is
// displayed.
void BoosterCard::RefreshFrontSide(const Model& model)
{
    if (auto* plain = parts.baseCardFrontSide.Get()) plain->SetActive(false);
    if (auto* view = parts.onyraSkill.Get()) view->Hide();
    if (auto* view = parts.petSkill.Get()) view->Hide();
    if (auto* view = parts.petStar.Get()) view->Hide();
    if (auto* view = parts.resource.Get()) view->Hide();
    const auto& front = model.FrontSide;
    if (!front) return;
    using namespace Elements;
    if (TryShowFront<OnyraSkillBoosterCardFrontSide, OnyraSkillBoosterCardFrontSideTypes::Model>(parts.onyraSkill,
                                                                                                 front) ||
        TryShowFront<PetSkillBoosterCardFrontSide, PetSkillBoosterCardFrontSideTypes::Model>(parts.petSkill, front) ||
        TryShowFront<PetStarBoosterCardFrontSide, PetStarBoosterCardFrontSideTypes::Model>(parts.petStar, front) ||
        TryShowFront<ResourceBoosterCardFrontSide, ResourceBoosterCardFrontSideTypes::Model>(parts.resource, front))
        return;
    const auto& shown = *front;
    CardLogger().LogError(fmt::format("unexpected CurrentModel.FrontSide={0}", typeid(shown).name()));
}

Engine::Component* BoosterCard::ShownFrontSide() const
{
    Engine::Component* views[] = {parts.onyraSkill.Get(), parts.petSkill.Get(), parts.petStar.Get(),
                                  parts.resource.Get()};
    for (Engine::Component* view : views)
        if (view && view->GetGameObject().ActiveSelf()) return view;
    return nullptr;
}

void BoosterCard::StopAllTimelines()
{
    // OnTimelineStopped reads this flag when Stop raises its event, so it has to cover all the
    // stops. Without it, a refresh late in a wait could pass for the wait's end and run the
    // pending opening.
    stoppingOwnTimelines = true;
    for (Timeline timeline : {IdleClosedTimeline, IdleOpenedTimeline, WaitingTimeline, OpeningTimeline})
        if (Engine::Director* director = TimelineDirector(timeline)) director->Stop();
    stoppingOwnTimelines = false;
}

void BoosterCard::PlayCurrentStateAnimation()
{
    StopAllTimelines();
    const State state = CurrentState();
    Timeline timeline = IdleClosedTimeline;
    switch (state) {
    case State::IdleClosed:
        timeline = IdleClosedTimeline;
        break;
    case State::Waiting:
        timeline = WaitingTimeline;
        break;
    case State::Opening:
        timeline = OpeningTimeline;
        break;
    case State::IdleOpened:
        timeline = IdleOpenedTimeline;
        break;
    // State::Unset, which CurrentState gives without a model, ends here with the timelines stopped
    // and none played.
    default:
        CardLogger().LogError(fmt::format("unexpected CurrentModel.State={0}", static_cast<int>(state)));
        return;
    }
    if (Engine::Director* director = TimelineDirector(timeline)) {
        // Recorded before Play, so that a stop raised from within Play is measured against this
        // run and not the previous one.
        playedAt[static_cast<std::size_t>(timeline)] = Engine::Time::SinceStart();
        director->Play();
    }
}

bool BoosterCard::HasRunItsLength(Timeline timeline) const
{
    const Engine::Director* director = TimelineDirector(timeline);
    if (!director) return false;
    // The director also moved on in the frame it was played in.
    const double run = Engine::Time::SinceStart() - playedAt[static_cast<std::size_t>(timeline)] +
                       static_cast<double>(Engine::Time::DeltaTime());
    return run + 1e-6 >= director->Duration();
}

// Writes into the shared model, so other holders of it see the new state. Without isPlayAnimation
// the timeline running now simply goes on.
void BoosterCard::SetState(State state, bool isPlayAnimation)
{
    const auto& model = CurrentModel();
    if (!model) return;
    model->State = state;
    if (isPlayAnimation) PlayCurrentStateAnimation();
}

void BoosterCard::OnTimelineStopped(Timeline timeline)
{
    const bool completed = !stoppingOwnTimelines && HasRunItsLength(timeline);
    if (timeline == WaitingTimeline) {
        // Its own stops (a refresh, a change of state) are not the wait's end.
        if (!completed) return;
        if (waitingStoppedAction) {
            // Moved out before the call, because the action displays a new model and the refresh
            // clears the member, which would destroy the function while it runs.
            auto action = std::exchange(waitingStoppedAction, {});
            action();
            return;
        }
        // Still waiting: again, from the next frame, so that a timeline of no length does not spin in place.
        ReplayOnNextFrame();
        return;
    }
    if (!completed) {
        CardLogger().LogWarning("stop because not completed OpeningPDH");
        return;
    }
    SetState(State::IdleOpened, true);
}

void BoosterCard::ReplayOnNextFrame()
{
    ReplayLater(Engine::Ref<BoosterCard>(this), generation).Forget();
}

// Takes a Ref and a copied number instead of using this, as the card may be gone after the await.
// Queued at generation 7, a replay does nothing if a refresh has made it 8.
Engine::Task<void> BoosterCard::ReplayLater(Engine::Ref<BoosterCard> self, std::uint64_t generation)
{
    co_await Engine::NextFrame();
    BoosterCard* alive = self.Get();
    if (!alive || alive->generation != generation || !alive->IsActiveInHierarchy()) co_return;
    alive->PlayCurrentStateAnimation();
}

// During a wait the action is only stored, so a second call before the wait ends replaces the
// first one's model.
void BoosterCard::Open(std::shared_ptr<Model> newModel)
{
    if (!newModel) throw ArgumentNullException("newModel");
    Engine::Ref<BoosterCard> self(this);
    auto action = [self, newModel] {
        BoosterCard* alive = self.Get();
        if (!alive) return;
        // Set before Display, so that the refresh picks the opening timeline.
        newModel->State = State::Opening;
        alive->Display(newModel);
    };
    if (CurrentState() == State::Waiting) {
        waitingStoppedAction = std::move(action);
        return;
    }
    CardLogger().LogWarning("immediate callback because bad state");
    action();
}

// A refresh hides the text again, so call this after Display. Kind "a" with no description reads
// "kind:a desc:".
void BoosterCard::SetActiveForDebugText(bool active)
{
    Engine::Text* text = parts.debugText.Get();
    if (!text) return;
    text->GetGameObject().SetActive(active);
    const auto& model = CurrentModel();
    text->SetText(model ? "kind:" + model->Kind + " desc:" + model->Description.value_or("") : std::string());
}

void BoosterCard::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    ++generation;
}

void BoosterCard::OnDisableInternal()
{
    ++generation;
    waitingStoppedAction = {};
    AbstractView::OnDisableInternal();
}

void BoosterCard::OnDestroyInternal()
{
    // The callbacks capture this, so they are released before the base class tears the view down.
    subscriptions.clear();
    AbstractView::OnDestroyInternal();
}

} // namespace Game::Dialogs
