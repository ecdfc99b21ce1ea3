/*
 * Builds the row list from the active quests and runs the panel's show and hide animation. Refresh
 * throws the old rows away and clones new ones from two templates, so row pointers taken earlier
 * must not be kept across a quest change. Start only subscribes and calls no Refresh itself. A
 * row's click travels from its OnHelp event to Help, which records the selection, raises the tap
 * event and hides the panel. Display and Hide both go through Animate or Place, and each stops the
 * running tweens before it begins.
 */
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"

#include <algorithm>
#include <cmath>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::GlobalMap {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("QuestTasksContoller");
    return log;
}

Engine::Vector2 Lerp(Engine::Vector2 from, Engine::Vector2 to, float t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

} // namespace

void QuestTasksContoller::Start()
{
    // The subscription ends with the panel, so a change after its end rebuilds nothing.
    questsChanged = GameControllers::Quests().OnQuestsChanged().Subscribe([this](const Engine::Unit&) { Refresh(); });
    if (btMore) moreClicks = btMore->AddListener([this] { More(); });
}

// The panel hides even when there is no dialog to open.
void QuestTasksContoller::More()
{
    Hide(true);
    if (!IsInScenes<QuestViews::QuestsDialogSingleton>()) {
        Log().LogWarning("stop because no quests dialog in the scenes");
        return;
    }
    QuestViews::QuestsDialogSingleton::Component().Display();
}

void QuestTasksContoller::OnDestroy()
{
    questsChanged.Dispose();
    StopAnimations();
    Clear();
    moreClicks.Dispose();
    if (btMore) btMore->RemoveAllListeners();
}

// The help subscriptions go before the rows they listen to. A row already destroyed elsewhere
// leaves an empty reference, which is skipped.
void QuestTasksContoller::Clear()
{
    disposables.Clear();
    for (Engine::Ref<QuestTask>& row : questTasks)
        if (row) Engine::Object::Destroy(&row->GetGameObject());
    questTasks.clear();
}

void QuestTasksContoller::Refresh()
{
    Clear();
    IQuestsController& quests = GameControllers::Quests();
    // A list of its own, so that its quests can be moved into the rows below.
    std::vector<PQuest> list = quests.ActiveQuests();
    const auto main = std::find_if(list.begin(), list.end(), [&](const PQuest& quest) {
        const PQuestInfo* info = quests.GetQuestInfo(quest.kind());
        return info && info->mainquest();
    });
    // Moves the main quest to the front and keeps the others in order: A, B, Main, C becomes Main,
    // A, B, C.
    if (main != list.end()) std::rotate(list.begin(), main, main + 1);
    const Engine::Color colors[] = {firstColor, secondColor, thirdColor};
    // Counts the rows made, not the quests seen, so a skipped quest leaves no gap in the colours
    // or sibling positions. The fourth row has i = 3 and takes the first colour again.
    std::size_t i = 0;
    for (PQuest& quest : list) {
        if (quests.IsFakeQuest(quest)) continue;
        // A quest that cannot be drawn takes no row and no colour.
        if (!QuestTask::TaskText(quests, quest)) {
            Log().LogWarning("The quest " + quest.kind() + " has no definition or no progress for its current task");
            continue;
        }
        const std::shared_ptr<const Engine::ObjectTemplate>& made = i == 0 ? firstQuestTask : simpleQuestTask;
        if (!made) continue;
        Engine::GameObject& object = made->Instantiate(parentTasks.Get());
        auto* row = object.GetComponent<QuestTask>();
        // A template without a QuestTask gives no usable row; the clone is removed at once, or it
        // would stay under the parent untracked.
        if (!row) {
            Engine::Object::Destroy(&object);
            continue;
        }
        row->SetModel({std::move(quest), colors[i % 3]});
        object.GetTransform().SetSiblingIndex(i);
        questTasks.emplace_back(row);
        Engine::Ref<QuestTask> held(row);
        disposables.Add(row->OnHelp().Subscribe([this, held](const QuestTask::Model& model) {
            if (held) Help(*held, model);
        }));
        ++i;
    }
}

// An empty list gives null for whatever index, even -1. With three rows, 0 to 2 are valid and 3
// throws.
QuestTask* QuestTasksContoller::GetTask(int i) const
{
    if (questTasks.empty()) return nullptr;
    if (i < 0 || i >= TaskCount())
        throw ArgumentOutOfRangeException("i",
                                          "No quest task " + std::to_string(i) + " of " + std::to_string(TaskCount()));
    return questTasks[static_cast<std::size_t>(i)].Get();
}

void QuestTasksContoller::Help(QuestTask& questTask, const QuestTask::Model& model)
{
    // Set before the tap is raised, so a listener that asks for CurrentSelection gets the tapped
    // row.
    currentSelecion = Engine::Ref<QuestTask>(&questTask);
    QuestTap(model);
    Hide(true);
}

void QuestTasksContoller::Display(bool withAnim)
{
    GetGameObject().SetActive(true);
    StopAnimations();
    if (withAnim)
        Animate(AnimationType::Display, {});
    else
        Place(1.0f, displayPos);
}

void QuestTasksContoller::Hide(bool withAnim)
{
    hideEvent.Raise();
    GetGameObject().SetActive(true);
    StopAnimations();
    if (withAnim) {
        Engine::Ref<QuestTasksContoller> self(this);
        // The callback runs after this call has returned, so it holds a reference it can test
        // instead of a bare pointer.
        Animate(AnimationType::Hide, [self] {
            if (self) self->GetGameObject().SetActive(false);
        });
    } else {
        GetGameObject().SetActive(false);
        Place(0.0f, hidePos);
    }
}

void QuestTasksContoller::StopAnimations()
{
    animDisposibleScale.reset();
    animDisposibleMove.reset();
}

void QuestTasksContoller::Place(float scaleY, Engine::Vector2 position)
{
    // A zero height is not written: an instant hide moves the panel but leaves its last scale, and
    // both ways of displaying set the scale again.
    if (scaleY > 0.0f) GetTransform().SetLocalScale({1.0f, scaleY, 1.0f});
    if (auto* rect = GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(position);
}

void QuestTasksContoller::Animate(AnimationType type, std::function<void()> onFinish)
{
    StopAnimations();
    const bool display = type == AnimationType::Display;
    const Engine::Vector2 from = display ? hidePos : displayPos;
    const Engine::Vector2 to = display ? displayPos : hidePos;
    // Display grows from 0 to 1 and hide runs the same fraction backwards: at t = 0.25 the height
    // is 0.25 or 0.75.
    auto scaleAt = [display](float t) { return display ? t : 1.0f - t; };
    // Written as a negation so that a NaN duration also lands here, and the division below never
    // sees zero.
    if (!(duration > 0.0f)) {
        // No time to take: the end at once.
        GetTransform().SetLocalScale({1.0f, scaleAt(1.0f), 1.0f});
        if (auto* rect = GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(to);
        if (onFinish) onFinish();
        return;
    }
    // Both run over the same fraction of their way at one pace, so they end together after `duration`.
    const float speed = 1.0f / duration;
    Engine::Ref<Engine::Transform> own(&GetTransform());
    Engine::Ref<Engine::RectTransform> rect(GetComponent<Engine::RectTransform>());
    // The start state is set by hand, so the panel does not depend on the first tick to leave its
    // old place. With the default positions, a display is halfway at (240.5, 229).
    own->SetLocalScale({1.0f, scaleAt(0.0f), 1.0f});
    if (rect) rect->SetAnchoredPosition(from);
    animDisposibleMove =
        Widgets::GroupTween::Start(GlobalTickableGroupIds::UI, 0.0f, 1.0f, speed, [rect, from, to](float t) {
            if (rect) rect->SetAnchoredPosition(Lerp(from, to, t));
        });
    // Only this tween carries the finish callback, so it runs once per animation.
    animDisposibleScale = Widgets::GroupTween::Start(
        GlobalTickableGroupIds::UI, 0.0f, 1.0f, speed,
        [own, scaleAt](float t) {
            if (own) own->SetLocalScale({1.0f, scaleAt(t), 1.0f});
        },
        std::move(onFinish));
}

// Copies the set-up only. Rows, selection, subscriptions and running tweens belong to the source;
// the clone subscribes in its own Start.
Engine::Component* QuestTasksContoller::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<QuestTasksContoller>();
    copy->firstQuestTask = firstQuestTask;
    copy->simpleQuestTask = simpleQuestTask;
    copy->parentTasks = parentTasks;
    copy->firstColor = firstColor;
    copy->secondColor = secondColor;
    copy->thirdColor = thirdColor;
    copy->btMore = btMore;
    copy->duration = duration;
    copy->displayPos = displayPos;
    copy->hidePos = hidePos;
    return copy;
}

// The row templates need no mapping, since source and clone share them; the parent and the button
// are objects of the scene.
void QuestTasksContoller::RemapReferences(const Engine::CloneMap& map)
{
    parentTasks = map.Remap(parentTasks);
    btMore = map.Remap(btMore);
}

} // namespace Game::Rooms::GlobalMap
