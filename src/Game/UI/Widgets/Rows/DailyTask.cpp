/*
 * Draws a daily task row in one of three states worked out from the task message, and runs the
 * animation for taking its reward. InternalRefresh shows the current model at once or, while the
 * row is disabled, leaves that to OnEnableInternal; both ways end in ShowState, which rests the
 * animator, switches the content roots and fills the labels. PlayTakeReward starts a coroutine
 * that waits for takeRewardCompleted, the flag set by the call that marks the animation's end.
 * FreeTakeReward clears that flag and cancels the wait, so a row has one current wait at a time.
 */
#include "Game/UI/Widgets/Rows/DailyTask.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/UI/Widgets/Common/AnimatorStates.h"
#include "Game/Utils/Logger.h"

namespace Game::Widgets {

using ViewParts::SetActive;
using ViewParts::SetText;

namespace {
Logger& logger = Logger::Create<DailyTask>();

} // namespace

DailyTask::State DailyTaskTypes::Model::State() const
{
    return DailyTask::CalcState(ProtoDailyTask);
}

// The full check comes first, so a task that passes both checks is Completed and does not offer
// its reward.
DailyTask::State DailyTask::CalcState(const PDailyTask& task)
{
    if (ProtoEntitiesExtensions::IsFullCompleted(task)) return State::Completed;
    if (ProtoEntitiesExtensions::IsCountCompleted(task)) return State::TakeReward;
    return State::InProgress;
}

float DailyTask::Fill(const PDailyTask& task)
{
    if (task.countrequired() <= 0) return 0.0f;
    const float share = static_cast<float>(task.countcurrent()) / static_cast<float>(task.countrequired());
    return std::clamp(share, 0.0f, 1.0f);
}

void DailyTask::Awake()
{
    // Registering again keeps the first registration, so every row may ask.
    Engine::Runtime::Current().Calls().For<DailyTask>().Add(takeRewardEnd, &DailyTask::Call_TakeRewardCompleted);
    AbstractView::Awake();
}

// The listeners hold a Ref and look the row up again on a click, so a click after the row is gone
// does nothing. wiring keeps the subscriptions until OnDestroyInternal disposes of them.
void DailyTask::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Ref<DailyTask> self(this);
    if (Engine::Button* take = takeButton_TakeReward.Get())
        wiring.Add(take->AddListener([self] {
            if (DailyTask* alive = self.Get()) alive->takeRewardClicked.Raise(EventArgs{alive});
        }));
    if (Engine::Button* panel = panelButton.Get())
        wiring.Add(panel->AddListener([self] {
            if (DailyTask* alive = self.Get()) alive->panelClicked.Raise(EventArgs{alive});
        }));
    // The wait in TakeRewardRoutine ends normally through the call named takeRewardEnd; a clip
    // without it would leave the caller waiting until a cancellation.
    if (Engine::Animator* clips = animator.Get())
        AnimatorStates::CheckEndEvent(logger, *clips, takeRewardState, takeRewardEnd, ToString());
}

// The button listeners in wiring stay in place and go on raising these two events for later
// subscribers.
void DailyTask::ClearEvents()
{
    takeRewardClicked.Clear();
    panelClicked.Clear();
}

void DailyTask::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    FreeTakeReward();
}

void DailyTask::OnEnableInternal()
{
    AbstractView::OnEnableInternal();
    isOnEnabled = true;
    // The exchange empties the member before the action runs, so the next enable does not repeat
    // it. isOnEnabled is already true here, so a refresh made meanwhile shows at once.
    if (auto pending = std::exchange(latePlayDefaultAction, nullptr)) pending();
}

void DailyTask::OnDisableInternal()
{
    AbstractView::OnDisableInternal();
    isOnEnabled = false;
    latePlayDefaultAction = nullptr;
}

// A later refresh replaces the pending action, and ShowState reads the model when it runs, so two
// refreshes while disabled lead to one display of the newest model.
void DailyTask::InternalRefresh()
{
    AbstractView::InternalRefresh();
    Engine::Ref<DailyTask> self(this);
    auto show = [self] {
        if (DailyTask* alive = self.Get()) alive->ShowState();
    };
    if (isOnEnabled) {
        latePlayDefaultAction = nullptr;
        show();
    } else {
        latePlayDefaultAction = std::move(show);
    }
}

// Unlike RefreshState, this also switches the content roots, and it takes the state from the
// model.
void DailyTask::ShowState()
{
    Play(defaultState);
    const State state = CurState();
    SetActive(inProgressContent, state == State::InProgress);
    SetActive(takeRewardContent, state == State::TakeReward);
    SetActive(completedContent, state == State::Completed);
    RefreshState(state);
}

// The string_view compares the characters, not the pointers, so any string equal to defaultState
// counts as the resting state. Other clips leave the animator enabled so that they can run on.
void DailyTask::Play(const char* state)
{
    Engine::Animator* clips = animator.Get();
    if (!clips) return;
    // An earlier default pose may have left the animator disabled, so it is enabled before the
    // clip is started.
    clips->SetEnabled(true);
    AnimatorStates::PlayFromStart(*clips, state);
    // The resting pose stays frozen.
    clips->SetEnabled(std::string_view(state) != defaultState);
}

// Shared by the two states that show a reward. The icon pointer decides which request member loads
// the sprite, so the two icons never share one. A kind without an entry in the dictionary is
// requested with an empty name instead of failing.
void DailyTask::FillReward(Engine::Text* label, Engine::Image* icon, Engine::Text* count)
{
    const PResource& reward = CurrentModel().ProtoDailyTask.reward();
    if (label) label->SetTextFixed(Translator::Singleton().Translate("daily_tasks_dialog_reward_label"));
    if (count) count->SetTextFixed(std::to_string(reward.count()), false);
    const auto& icons = ProtoEntitiesExtensions::KindIconResourcesDict();
    const auto found = icons.find(reward.kind());
    const std::string sprite = found == icons.end() ? std::string() : found->second;
    (icon == rewardIcon_TakeReward.Get() ? takeRewardIcon : inProgressIcon)
        .Load(sprite, Engine::Ref<Engine::Image>(icon));
}

// The state is a parameter because TakeRewardRoutine asks for Completed whatever the model says at
// that moment. Only the labels of that state are written; the others keep their old content.
void DailyTask::RefreshState(State state)
{
    const PDailyTask& task = CurrentModel().ProtoDailyTask;
    const std::string title =
        Translator::Singleton().Translate(task.kind(), {{"__COUNT__", std::to_string(task.countrequired())}});
    switch (state) {
    case State::Completed:
        SetText(titleText_Completed, title, true);
        break;
    case State::TakeReward:
        SetText(titleText_TakeReward, title, true);
        FillReward(rewardLabelText_TakeReward.Get(), rewardIcon_TakeReward.Get(), rewardCountText_TakeReward.Get());
        SetText(takeButtonText_TakeReward, Translator::Singleton().Translate("daily_task_take_reward_btn"), true);
        break;
    case State::InProgress:
        SetText(titleText_InProgress, title, true);
        FillReward(rewardLabelText_InProgress.Get(), rewardIcon_InProgress.Get(), rewardCountText_InProgress.Get());
        // With 3 of 5 done the two labels read "3" and "/5", and the filler is set to 0.6.
        SetText(currentCountText_InProgress, std::to_string(task.countcurrent()));
        SetText(requiredCountText_InProgress, fmt::format("/{0}", task.countrequired()));
        if (Engine::Image* filler = currentCountFiller_InProgress.Get()) filler->SetFillAmount(Fill(task));
        break;
    default:
        logger.LogError(fmt::format("unexpected {0}={1}", "state", static_cast<int>(state)));
    }
}

Engine::Task<> DailyTask::PlayTakeReward()
{
    return TakeRewardRoutine(Engine::Ref<DailyTask>(this));
}

// Static and given a Ref, so the coroutine does not depend on a this pointer that could die while
// it is suspended.
Engine::Task<> DailyTask::TakeRewardRoutine(Engine::Ref<DailyTask> self)
{
    DailyTask* row = self.Get();
    if (!row) co_return;
    // Cancels the wait of an earlier call and clears its flag; a flag left true would end the new
    // wait at once.
    row->FreeTakeReward();
    row->takeRewardCTS = std::make_unique<Engine::CancellationTokenSource>();
    const Engine::CancellationToken token = row->takeRewardCTS->Token();
    row->RefreshState(State::Completed);
    row->Play(takeRewardState);
    // The row's destruction stops its display work, which cancels this wait before the flag goes.
    const bool* completed = &row->takeRewardCompleted;
    co_await Engine::WaitUntil([completed] { return *completed; }, token);
    // The row is looked up again because the raw pointer from before the wait may no longer be
    // valid.
    if (DailyTask* alive = self.Get()) alive->takeRewardCTS.reset();
}

// The source is moved out before Cancel, so code that runs during the cancellation already finds
// takeRewardCTS empty. With no wait running, only the flag is reset.
void DailyTask::FreeTakeReward()
{
    takeRewardCompleted = false;
    if (auto source = std::move(takeRewardCTS)) source->Cancel();
}

// Copies the references to scene objects, but not the subscriptions, pending action, wait or icon
// requests, which start fresh in the copy. The references still point at the source's objects
// until RemapReferences translates them, so a new reference field belongs in both methods.
Engine::Component* DailyTask::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DailyTask>();
    copy->animator = animator;
    copy->panelButton = panelButton;
    copy->inProgressContent = inProgressContent;
    copy->titleText_InProgress = titleText_InProgress;
    copy->rewardLabelText_InProgress = rewardLabelText_InProgress;
    copy->rewardIcon_InProgress = rewardIcon_InProgress;
    copy->rewardCountText_InProgress = rewardCountText_InProgress;
    copy->currentCountText_InProgress = currentCountText_InProgress;
    copy->requiredCountText_InProgress = requiredCountText_InProgress;
    copy->currentCountFiller_InProgress = currentCountFiller_InProgress;
    copy->takeRewardContent = takeRewardContent;
    copy->titleText_TakeReward = titleText_TakeReward;
    copy->rewardLabelText_TakeReward = rewardLabelText_TakeReward;
    copy->rewardIcon_TakeReward = rewardIcon_TakeReward;
    copy->rewardCountText_TakeReward = rewardCountText_TakeReward;
    copy->takeButton_TakeReward = takeButton_TakeReward;
    copy->takeButtonText_TakeReward = takeButtonText_TakeReward;
    copy->completedContent = completedContent;
    copy->titleText_Completed = titleText_Completed;
    return copy;
}

void DailyTask::RemapReferences(const Engine::CloneMap& map)
{
    animator = map.Remap(animator);
    panelButton = map.Remap(panelButton);
    inProgressContent = map.Remap(inProgressContent);
    titleText_InProgress = map.Remap(titleText_InProgress);
    rewardLabelText_InProgress = map.Remap(rewardLabelText_InProgress);
    rewardIcon_InProgress = map.Remap(rewardIcon_InProgress);
    rewardCountText_InProgress = map.Remap(rewardCountText_InProgress);
    currentCountText_InProgress = map.Remap(currentCountText_InProgress);
    requiredCountText_InProgress = map.Remap(requiredCountText_InProgress);
    currentCountFiller_InProgress = map.Remap(currentCountFiller_InProgress);
    takeRewardContent = map.Remap(takeRewardContent);
    titleText_TakeReward = map.Remap(titleText_TakeReward);
    rewardLabelText_TakeReward = map.Remap(rewardLabelText_TakeReward);
    rewardIcon_TakeReward = map.Remap(rewardIcon_TakeReward);
    rewardCountText_TakeReward = map.Remap(rewardCountText_TakeReward);
    takeButton_TakeReward = map.Remap(takeButton_TakeReward);
    takeButtonText_TakeReward = map.Remap(takeButtonText_TakeReward);
    completedContent = map.Remap(completedContent);
    titleText_Completed = map.Remap(titleText_Completed);
}

} // namespace Game::Widgets
