/*
 * Shows the curtain with the player's current place and, inside it, one item for the location's
 * quest and one for the running patrol. Display stores the model, lets each item show or hide
 * itself, refreshes the label and plays the animator's show state. Besides the animator there is a
 * programmed slide, which moves the curtain's y through a tween on the UI tick group; slide and
 * slideStop hold the running one, and each new slide first stops the last. The height helpers
 * depend on which items are active, so they give the right figure only after Display has run.
 */
#include "Game/UI/HUD/NotificationCurtain.h"

#include <chrono>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/ComponentCast.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Subsystems/AnimeTickable/Anime.h"
#include "Game/Subsystems/AnimeTickable/Easing.h"
#include "Game/Subsystems/AnimeTickable/Translators.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/UI/HUD/AnimatorEndEvents.h"
#include "Game/UI/HUD/HudProgress.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"

namespace Game::HUD {

namespace {

constexpr std::string_view ShowState = "show";
constexpr std::string_view CloseState = "close";

std::string Translate(std::string_view key)
{
    return Translator::Singleton().Translate(key);
}

} // namespace

// The quest is wrapped in a new model on each call, so the refresh that follows reads this quest
// and not the one shown before.
void NotificationQuestInfo::Display(const std::optional<PQuest>& quest)
{
    if (!quest) {
        Hide();
        return;
    }
    modelContainer.emplace(Model{quest});
    AbstractViewBase::Display(true);
}

void NotificationQuestInfo::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (!model.Quest) {
        Hide();
        return;
    }
    IQuestsController& quests = GameControllers::Quests();
    const PQuestInfo* info = quests.GetQuestInfo(model.Quest->kind());
    // Loaded before the check for info, so the icon follows the quest even when the controller has
    // no description for it.
    iconRequest.Load(quests.SmallIconForQuest(*model.Quest), Engine::Ref<Engine::Image>(parts.subTaskIcon.Get()));
    if (!info) return;
    // With every step done the texts keep what they showed.
    const std::optional<QuestStep> step = FirstUnfinishedSubTask(quests, *model.Quest, *info);
    if (!step) return;
    if (Engine::Text* desc = parts.questDescLabel.Get()) {
        desc->SetText(quests.GetTextForSubTask(*step->SubTask, *step->Progress, *info, false));
    }
    if (Engine::Text* count = parts.questProgressLabel.Get()) {
        // With 2 done out of 5 needed the label reads "2/5".
        count->SetText(fmt::format("{0}/{1}",
                                   quests.GetCurrentCountSubTaskProgress(*step->Progress, step->SubTask->typesubtask()),
                                   quests.GetNeedCountSubTaskProgress(*step->SubTask)));
    }
    // A step's own location wins; an empty one falls back to the quest's. With the step's empty
    // and the quest's "forest", the sprite asked for is "forest.location_icons.ui".
    const std::string& own = step->SubTask->location();
    const std::string& location = own.empty() ? info->location() : own;
    locationRequest.Load(location + ".location_icons.ui", Engine::Ref<Engine::Image>(parts.locationImage.Get()));
}

Engine::Component* NotificationQuestInfo::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<NotificationQuestInfo>();
    copy->parts = parts;
    return copy;
}

void NotificationQuestInfo::RemapReferences(const Engine::CloneMap& map)
{
    parts.subTaskIcon = map.Remap(parts.subTaskIcon);
    parts.questDescLabel = map.Remap(parts.questDescLabel);
    parts.questProgressLabel = map.Remap(parts.questProgressLabel);
    parts.locationImage = map.Remap(parts.locationImage);
}

// A patrol that is already won is treated like none at all: the item hides, and Hide also stops
// the timer.
void NotificationPatrolInfo::Display(const std::optional<PPatrol>& patrol)
{
    if (!patrol || GameControllers::Patrols().IsWinPatrol(*patrol)) {
        Hide();
        return;
    }
    // Displaying again while shown would otherwise leave the earlier timer running beside the new
    // one.
    StopTimer();
    Engine::Ref<NotificationPatrolInfo> self(this);
    // Refreshes twice a second so that the bar and the remaining time keep moving without a new
    // Display. The callback holds a Ref, not a bare this, and does nothing once the view is gone.
    timer = TickableManagerSingleton::Component()
                .GetOrCreateGroup(GlobalTickableGroupIds::UI)
                .SchedulePeriodic(std::chrono::milliseconds(500), [self] {
                    if (NotificationPatrolInfo* alive = self.Get()) alive->Refresh();
                });
    modelContainer.emplace(Model{patrol});
    AbstractViewBase::Display(true);
}

void NotificationPatrolInfo::Hide()
{
    AbstractView::Hide();
    StopTimer();
}

void NotificationPatrolInfo::StopTimer()
{
    // The member is cleared before Dispose runs, so a second call finds nothing to dispose of.
    if (timer) std::exchange(timer, nullptr)->Dispose();
}

void NotificationPatrolInfo::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (!model.Patrol) return;
    if (Elements::SimpleProgressbarView* bar = parts.progressbar.Get()) {
        // The progress is the controller's own figure, while the kind and the finish time below
        // come from the patrol stored in the model.
        bar->Refresh(Elements::SimpleProgressbarView::Model(GameControllers::Patrols().GetProgress(), false, {}));
    }
    if (Engine::Text* kind = parts.patrolKind.Get()) kind->SetText(Translate(model.Patrol->kind()));
    if (Engine::Text* time = parts.timeLabel.Get()) {
        // Finish time minus the model clock: 1000 against 940 leaves 60 to format.
        const double left = model.Patrol->finihedtime() - ModelTime::Singleton().Now().Value();
        time->SetText(Translate("to_end") + " " + GlobalUIConstants::GetFormattedTime3(left));
    }
}

Engine::Component* NotificationPatrolInfo::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<NotificationPatrolInfo>();
    copy->parts = parts;
    return copy;
}

void NotificationPatrolInfo::RemapReferences(const Engine::CloneMap& map)
{
    parts.patrolKind = map.Remap(parts.patrolKind);
    parts.timeLabel = map.Remap(parts.timeLabel);
    parts.progressbar = map.Remap(parts.progressbar);
}

void NotificationCurtain::Awake()
{
    AbstractView::Awake();
    // Registering again keeps the first registration, so every curtain may ask.
    Engine::Runtime::Current().Calls().For<NotificationCurtain>().Add("FinishCloseAnimation",
                                                                      &NotificationCurtain::FinishCloseAnimation);
}

void NotificationCurtain::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // The method name here must match the one registered in Awake, and the state must be the one
    // that Hide plays.
    CheckEndEvent(parts.animator.Get(), "NotificationCurtain", CloseState, "FinishCloseAnimation");
}

// An empty location kind means the global map, and its own translation key is used instead. The
// colour tag covers only the caption, so the place name keeps the label's colour.
std::string NotificationCurtain::PlaceLine(const std::string& locationKind)
{
    const std::string key = locationKind.empty() ? std::string("on_global_map") : locationKind;
    return "<color=#64B6AF>" + Translate("current_place") + "</color> " + Translate(key);
}

void NotificationCurtain::Display(const std::string& locationKind)
{
    // The lambda captures the string by value, so the model does not depend on the caller's string
    // staying alive.
    modelContainer.emplace([locationKind] { return Model{locationKind}; });
    if (NotificationQuestInfo* quest = parts.questInfo.Get()) {
        quest->Display(GameControllers::Quests().GetQuestByLocation(locationKind));
    }
    if (NotificationPatrolInfo* patrol = parts.patrolInfo.Get()) {
        const User* user = UserHolder::User();
        const PPatrol* current = user ? user->CurrentPatrol() : nullptr;
        const bool roomMap = GameControllers::Rooms().IsRoomMapActive();
        // The patrol is offered only away from a room map. It is copied into the optional, so the
        // item keeps no pointer into the user's data; an empty optional makes it hide.
        patrol->Display(current && !roomMap ? std::optional<PPatrol>(*current) : std::nullopt);
    }
    // The refresh comes before the animation, so the curtain opens with its new text.
    AbstractViewBase::Display(true);
    ShowAnimation();
}

void NotificationCurtain::InternalRefresh()
{
    AbstractView::InternalRefresh();
    if (Engine::Text* label = parts.locationLabel.Get()) label->SetText(PlaceLine(CurrentModel().LocationKind));
}

// Hides at once when no animation is wanted, when there is no animator, or when the curtain is not
// active in the hierarchy. Otherwise it only starts the close state and returns with the curtain
// still shown, so callers must not take it as hidden yet.
void NotificationCurtain::Hide(bool withAnim)
{
    Engine::Animator* animator = parts.animator.Get();
    if (!withAnim || !animator || !GetGameObject().ActiveInHierarchy()) {
        AbstractView::Hide();
        return;
    }
    animator->Play(CloseState, 0, 0.0f);
}

void NotificationCurtain::ShowAnimation()
{
    if (Engine::Animator* animator = parts.animator.Get()) animator->Play(ShowState, 0, 0.0f);
}

// With withInit the curtain first jumps to a y equal to its own height, then slides to showPosY: a
// height of 700 runs from 700 to 30 with the default. Without it the slide starts from the current
// y, so a curtain stopped midway carries on from there.
void NotificationCurtain::ShowProgramAnimation(bool withInit)
{
    StopSlide();
    auto* rect = Engine::FirstComponentOf<Engine::RectTransform>(GetGameObject());
    if (!rect) return;
    if (withInit) rect->SetAnchoredPosition({rect->AnchoredPosition().x, rect->GetRect().height});
    Slide(showPosY, true, {});
}

// Slides to the same y from which ShowProgramAnimation starts with withInit. The slide only moves
// the curtain and does not deactivate it; whatever should follow belongs in onComplete. Without a
// RectTransform nothing slides and onComplete is not called.
void NotificationCurtain::HideProgramAnimation(std::function<void()> onComplete)
{
    StopSlide();
    const auto* rect = Engine::FirstComponentOf<Engine::RectTransform>(GetGameObject());
    if (!rect) return;
    Slide(rect->GetRect().height, false, std::move(onComplete));
}

// Both callers have stopped the previous slide and made sure that a RectTransform exists; the
// direct use of rect further down relies on that.
void NotificationCurtain::Slide(float to, bool overshootAtEnd, std::function<void()> onComplete)
{
    Engine::Ref<Engine::RectTransform> rect(Engine::FirstComponentOf<Engine::RectTransform>(GetGameObject()));
    // Keeps x and changes only y. The tween may still tick after the object is destroyed, hence
    // the Ref and the test.
    auto setY = [rect](float y) {
        if (Engine::RectTransform* alive = rect.Get()) alive->SetAnchoredPosition({alive->AnchoredPosition().x, y});
    };
    // The tween refuses a length that is not positive; such a slide is a jump.
    if (!(durationAnimation > 0.0f) || !std::isfinite(durationAnimation)) {
        // The negated comparison also catches NaN, and isfinite catches infinity. On this path
        // onComplete runs before Slide returns, not on a later tick.
        setY(to);
        if (onComplete) onComplete();
        return;
    }
    using namespace AnimeTickable;
    const float from = rect->AnchoredPosition().y;
    // OutBack overshoots the target and then settles, which suits arriving; InBack first pulls
    // back a little and then leaves.
    auto animator = overshootAtEnd ? Easing::Create<OutBack>(from, to, durationAnimation)
                                   : Easing::Create<InBack>(from, to, durationAnimation);
    slideStop = std::make_unique<Engine::CancellationTokenSource>();
    slide = Anime::CreatePlayer(std::move(animator), TranslateTo::Action<float>(std::move(setY)), slideStop->Token());
    // The coroutine gets its own copy of the player pointer, which keeps the player alive and lets
    // it tell later whether this slide is still the current one.
    RunSlide(Engine::Ref<NotificationCurtain>(this), slide,
             slide->Play(TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI)),
             std::move(onComplete))
        .Forget();
}

Engine::Task<> NotificationCurtain::RunSlide(Engine::Ref<NotificationCurtain> self,
                                             std::shared_ptr<AnimeTickable::IPlayer> player,
                                             Engine::Awaitable<bool> playing, std::function<void()> onComplete)
{
    const bool finished = co_await std::move(playing);
    NotificationCurtain* curtain = self.Get();
    // Cleared only when no newer slide has taken the member over, and before onComplete, which may
    // therefore start a new slide.
    if (curtain && curtain->slide == player) curtain->slide.reset();
    // A slide stopped by another or by destruction leaves the curtain to whoever stopped it.
    if (finished && onComplete) onComplete();
}

void NotificationCurtain::StopSlide()
{
    // The slide member is emptied before the cancel, so a RunSlide resumed by it no longer finds
    // its own player there and leaves the members alone.
    auto stopping = std::move(slideStop);
    slide.reset();
    if (stopping) stopping->Cancel();
}

bool NotificationCurtain::IsQuestItemActive() const
{
    const NotificationQuestInfo* quest = parts.questInfo.Get();
    // ActiveSelf looks at the item's own flag, so the answer does not change when the curtain
    // around it is hidden.
    return quest && quest->GetGameObject().ActiveSelf();
}

bool NotificationCurtain::IsPatrolItemActive() const
{
    const NotificationPatrolInfo* patrol = parts.patrolInfo.Get();
    return patrol && patrol->GetGameObject().ActiveSelf();
}

float NotificationCurtain::AddHeight() const
{
    // Quest and patrol give 870, a quest alone 700, a patrol alone 610, and neither 440.
    return (IsQuestItemActive() ? 700.0f : 440.0f) + (IsPatrolItemActive() ? 170.0f : 0.0f);
}

float NotificationCurtain::AddHeightShort() const
{
    // Differs from AddHeight only when no quest is shown: 460 instead of 440, or 630 instead of
    // 610 with a patrol.
    return (IsQuestItemActive() ? 700.0f : 460.0f) + (IsPatrolItemActive() ? 170.0f : 0.0f);
}

Engine::Vector2 NotificationCurtain::SizeDelta() const
{
    const auto* rect = Engine::FirstComponentOf<Engine::RectTransform>(GetGameObject());
    // Without a RectTransform the size is zero, and SetSizeDelta does nothing.
    return rect ? rect->SizeDelta() : Engine::Vector2{};
}

void NotificationCurtain::SetSizeDelta(Engine::Vector2 value)
{
    if (auto* rect = Engine::FirstComponentOf<Engine::RectTransform>(GetGameObject())) rect->SetSizeDelta(value);
}

Engine::Component* NotificationCurtain::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<NotificationCurtain>();
    // The references still point at the original's children until RemapReferences runs. The slide
    // settings are copied beside them, while a running slide stays with the original.
    copy->parts = parts;
    copy->durationAnimation = durationAnimation;
    copy->showPosY = showPosY;
    return copy;
}

void NotificationCurtain::RemapReferences(const Engine::CloneMap& map)
{
    parts.locationLabel = map.Remap(parts.locationLabel);
    parts.questInfo = map.Remap(parts.questInfo);
    parts.patrolInfo = map.Remap(parts.patrolInfo);
    parts.animator = map.Remap(parts.animator);
}

} // namespace Game::HUD
