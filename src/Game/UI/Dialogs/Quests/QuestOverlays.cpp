/*
 * Runs two timed overlays, the experience panel and the quest bubble, on the clock of the UI tick
 * group. Both follow one path: Display stores a model and shows the view, InternalRefresh joins
 * the group and starts the opening tween, Tick watches for finishShow, and Close plays the closing
 * tween whose end hides the view. Each owns an OverlayTimeline, which holds its tick item and
 * tweens and has to be cleared before a new phase starts.
 */
#include "Game/UI/Dialogs/Quests/QuestOverlays.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/Utils/Logger.h"

namespace Game::QuestViews {

namespace {

const Logger& logger = Logger::Create("NewExpPanel");

// An axis passed as nullopt is not given a value, which lets a tween drive one axis alone.
void SetScale(Engine::RectTransform* rect, std::optional<float> x, std::optional<float> y)
{
    if (rect) TransformExtension::SetLocalScale(rect->GetGameObject().GetTransform(), x, y);
}

} // namespace

TickableManager::Group& OverlayTimeline::Group()
{
    if (!group) group = &TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI);
    return *group;
}

void OverlayTimeline::Join(ITickableItem& tickable)
{
    // Tweens parked by an earlier Clear are let go here and in Animate, once their end callbacks
    // are over.
    ended.clear();
    item = TickableManagerSingleton::Component().Add(static_cast<int>(GlobalTickableGroupIds::UI), tickable);
}

void OverlayTimeline::Animate(float from, float to, float seconds, Widgets::GroupTween::Write write,
                              std::function<void()> onEnd)
{
    ended.clear();
    // No time to take: the end applies now, instead of a tween of unbounded speed.
    if (!(seconds > 0.0f) || from == to) {
        // A NaN duration also lands here, since it fails the comparison. The end callback then
        // runs before Animate returns, so callers should start it as their last step.
        if (write) write(to);
        if (onEnd) onEnd();
        return;
    }
    // The tween takes a speed, not a duration: going from 1 to 0 in 0.2 seconds is 5 units per
    // second. The distance is absolute, so the speed is positive in both directions.
    tweens.push_back(Widgets::GroupTween::Start(GlobalTickableGroupIds::UI, from, to, std::fabs(to - from) / seconds,
                                                std::move(write), std::move(onEnd)));
}

void OverlayTimeline::Clear()
{
    item.reset();
    // Clear can be reached from a tween's own end callback, as when Close ends in Hide. Destroying
    // that tween here would destroy the callback while it runs, so finished tweens are parked in
    // ended and only the running ones are destroyed.
    for (auto& tween : tweens)
        if (tween && tween->IsDone()) ended.push_back(std::move(tween));
    tweens.clear();
}

// ---- NewExpPanel ----

void NewExpPanel::Init()
{
    if (isInitCalled) {
        logger.LogWarning(fmt::format("stop because already {0}={1}", "isInitCalled", "True"));
        return;
    }
    isInitCalled = true;
    User* user = UserHolder::User();
    if (!user) return;
    Engine::Ref<NewExpPanel> self(this);
    // The player is looked up again at each event, and the progress is read at that moment, so the
    // panel shows the gain beside the totals current when the event arrives.
    expChanges = user->Events().ExpChanged().Subscribe([self](const int& gained) {
        NewExpPanel* alive = self.Get();
        const User* player = UserHolder::User();
        if (!alive || !player) return;
        const CurMaxProgress progress = player->CalcRelativeExpProgress();
        alive->Display(gained, progress.Cur(), progress.Max());
    });
}

void NewExpPanel::Display(int newExp, int currentExp, int nextLevelExp)
{
    // The model has to be in place before the base shows the view: InternalRefresh reads it, and
    // this view supports no default model.
    modelContainer.emplace([=] { return Model{newExp, currentExp, nextLevelExp}; });
    AbstractViewBase::Display(true);
}

std::string NewExpPanel::DebugInfo() const
{
    return TransformExtension::GetHierarchyString(GetGameObject().GetTransform());
}

void NewExpPanel::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    timeline.Clear();
}

void NewExpPanel::ScaleY(float value)
{
    SetScale(content.Get(), std::nullopt, value);
}

void NewExpPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (auto* label = newExpLabel.Get()) label->SetText(std::to_string(model.NewExp));
    if (auto* label = ProgressExpLabel.Get())
        label->SetText(fmt::format("{0}/{1}", model.CurrentExp, model.NextLevelExp));
    // Flattened before the tween starts, so the panel doesn't appear at full height first.
    if (auto* rect = content.Get())
        TransformExtension::SetLocalScale(rect->GetGameObject().GetTransform(), 1.0f, 0.0f, 1.0f);
    // Clear also drops the tick item, so Join must come after it, or Tick would never be called. A
    // gain during an earlier showing restarts the opening here.
    timeline.Clear();
    timeline.Join(*this);
    Engine::Ref<NewExpPanel> self(this);
    timeline.Animate(0.0f, 1.0f, showTime, [self](float y) {
        if (auto* alive = self.Get()) alive->ScaleY(y);
    });
}

void NewExpPanel::Start()
{
    // Taken from the group's clock, the same one Tick compares with: started at 10 with a duration
    // of 2, the panel closes on the first tick past 12.
    finishShow = timeline.Group().Now() + durationShow;
}

void NewExpPanel::Tick(float)
{
    // An inactive panel lets its time go by.
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (timeline.Group().Now() > finishShow) Close();
}

void NewExpPanel::Close()
{
    // Takes the item off the group as well, so Tick can't start the closing again while the tween
    // runs.
    timeline.Clear();
    Engine::Ref<NewExpPanel> self(this);
    timeline.Animate(
        1.0f, 0.0f, closeTime,
        [self](float y) {
            if (auto* alive = self.Get()) alive->ScaleY(y);
        },
        [self] {
            if (auto* alive = self.Get()) alive->Hide();
        });
}

void NewExpPanel::Hide()
{
    // Stops the animations however the view gets hidden, not just at the end of Close.
    timeline.Clear();
    AbstractView::Hide();
}

void NewExpPanel::OnDestroyInternal()
{
    AbstractView::OnDestroyInternal();
    timeline.Clear();
    expChanges.Dispose();
}

// ---- QuestCompleteBubble ----

std::string_view QuestCompleteBubble::BubbleName(TypeBubble type)
{
    // These names are part of the translation keys: Display turns ChangeTask into
    // "ChangeTask_bubble", so changing one needs a matching key.
    switch (type) {
    case TypeBubble::StartQuest:
        return "StartQuest";
    case TypeBubble::ChangeTask:
        return "ChangeTask";
    case TypeBubble::FinishQuest:
        return "FinishQuest";
    }
    return "Unknown";
}

void QuestCompleteBubble::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Ref<QuestCompleteBubble> self(this);
    if (auto* button = closeButton.Get())
        closeListener = button->AddListener([self] {
            if (auto* alive = self.Get()) alive->Close();
        });
}

void QuestCompleteBubble::Display(TypeBubble typeBubble)
{
    modelContainer.emplace([typeBubble] { return Model{typeBubble}; });
    // The caption is set here and not in InternalRefresh, so a refresh alone leaves it as it is.
    if (auto* caption = Caption.Get())
        caption->SetText(Translator::Singleton().Translate(std::string(BubbleName(typeBubble)) + "_bubble"));
    AbstractViewBase::Display(true);
    isClosing = false;
}

std::string QuestCompleteBubble::DebugInfo() const
{
    return TransformExtension::GetHierarchyString(GetGameObject().GetTransform());
}

void QuestCompleteBubble::InternalRefresh()
{
    AbstractView::InternalRefresh();
    timeline.Clear();
    Engine::RectTransform* rect = content.Get();
    // Position and scale are reset because the previous Close left the content at its final place,
    // shrunk to nothing.
    if (rect) {
        rect->SetAnchoredPosition(contentInitPos);
        TransformExtension::SetLocalScale(rect->GetGameObject().GetTransform(), 0.0f, 1.0f, 1.0f);
    }
    timeline.Join(*this);
    Engine::Ref<Engine::RectTransform> body = content;
    timeline.Animate(0.0f, 1.0f, showTime, [body](float x) { SetScale(body.Get(), x, std::nullopt); });
}

void QuestCompleteBubble::Start()
{
    finishShow = timeline.Group().Now() + durationShow;
}

void QuestCompleteBubble::Tick(float)
{
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (timeline.Group().Now() > finishShow) Close();
}

void QuestCompleteBubble::Close()
{
    timeline.Clear();
    Engine::Ref<Engine::RectTransform> body = content;
    // Closing starts from full size at the initial position, even when the button is pressed
    // before the opening has finished.
    if (auto* rect = body.Get()) {
        rect->SetAnchoredPosition(contentInitPos);
        TransformExtension::SetLocalScale(rect->GetGameObject().GetTransform(), 1.0f, 1.0f, std::nullopt);
    }
    timeline.Animate(1.0f, 0.0f, closeTime, [body](float s) { SetScale(body.Get(), s, s); });
    // Shrinking and sliding are separate tweens of equal length; only the slide carries the end
    // callback, so HideCurrent runs once. Halfway, k = 0.5 puts the content at (182, -337) with
    // the default positions.
    const Engine::Vector2 from = contentInitPos;
    const Engine::Vector2 to = contentFinishPos;
    Engine::Ref<QuestCompleteBubble> self(this);
    timeline.Animate(
        0.0f, 1.0f, closeTime,
        [body, from, to](float k) {
            if (auto* rect = body.Get()) rect->SetAnchoredPosition(from + (to - from) * k);
        },
        [self] {
            if (auto* alive = self.Get()) alive->HideCurrent();
        });
}

void QuestCompleteBubble::HideCurrent()
{
    // IsActive stays true through the closing animation and turns false here. The booster is
    // offered last, after the bubble has been hidden.
    isClosing = true;
    timeline.Clear();
    Hide();
    UIModeHooks::World().TryOpenUserBooster();
}

void QuestCompleteBubble::OnDestroyInternal()
{
    AbstractView::OnDestroyInternal();
    timeline.Clear();
    // The button's listener was added in OnInitialization and lasts across showings, so it is
    // released here and not in Clear.
    closeListener.Dispose();
}

} // namespace Game::QuestViews
