/*
 * Shows one quest and keeps its view in step with the model it is given. SetModel stores a new
 * model and runs Refresh, which looks up the quest's static info and current task through the
 * quests controller, fills the texts and icons, rebuilds the sub-task rows and then sets the
 * view's height. Start wires the buttons once; ShowPrize flips between the description with its
 * rows and the prize panel. Help requests from the view's own button and from the rows leave
 * through the same helpEvent.
 */
#include "Game/UI/Dialogs/Quests/QuestInfoView.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Cheats/AdminFinishQuestRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Quests/ReusedChildren.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/Utf16Text.h"

namespace Game::QuestViews {

namespace {

const Logger& logger = Logger::Create("QuestInfoView");

std::string T(const std::string& key, const Translator::Parameters& parameters = {})
{
    return Translator::Singleton().Translate(key, parameters);
}

// Eight upper-case hex digits RRGGBBAA.
std::string Hex(Engine::Color32 color)
{
    // The leading character of ToHex is dropped because the caller writes the # of the colour tag
    // itself.
    return Engine::Color::FromBytes(color.r, color.g, color.b, color.a).ToHex().substr(1);
}

template <class T>
void SetActive(const Engine::Ref<T>& component, bool active)
{
    if (auto* alive = component.Get()) alive->GetGameObject().SetActive(active);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* alive = object.Get()) alive->SetActive(active);
}

float HeightOf(const Engine::Ref<Engine::RectTransform>& rect)
{
    return rect ? rect->GetRect().height : 0.0f;
}

// Hides through a canvas group instead of switching the object off, so the object stays active and
// its rect can still be measured while unseen. The group is added on first use. Interaction and
// raycasts go with the alpha, else invisible buttons would still take presses.
void SetSeen(Engine::GameObject& object, bool seen)
{
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    if (!group) group = object.AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(seen ? 1.0f : 0.0f);
    group->SetInteractable(seen);
    group->SetBlocksRaycasts(seen);
}

} // namespace

int QuestInfoView::TitleNumber(std::int32_t hash)
{
    // Widened before taking the magnitude: -2147483648 has no positive counterpart in 32 bits.
    // Here it gives 2147483648, and so 3648.
    return static_cast<int>(std::llabs(static_cast<long long>(hash)) % 10000);
}

float QuestInfoView::RowsHeight(int rows, float height, float spacing)
{
    // Without this, zero rows would give minus one spacing. Three rows of 50 with a spacing of 10
    // give 150 + 20 = 170.
    if (rows <= 0) return 0.0f;
    return height * static_cast<float>(rows) + spacing * static_cast<float>(rows - 1);
}

std::string QuestInfoView::Title(const std::string& kind, const PQuestTask* task)
{
    std::string key = kind + "_desc";
    Translator::Parameters parameters;
    // A quest with its own translation uses it without parameters. Otherwise the first sub-task
    // alone picks the generated text, with a number derived from the kind, so the same kind keeps
    // the same number; 42 is passed as "0042". If no sub-task type matches, the key stays kind +
    // "_desc".
    if (!Translator::Singleton().ExistKey(key)) {
        parameters.emplace_back("__NUM__", fmt::format("{0:04}", TitleNumber(Utf16Text::StringHash32(kind))));
        if (task && task->subtasks_size() > 0) {
            const PTypeQuestSubTask& first = task->subtasks(0).typesubtask();
            if (first.has_windungeonsubtask())
                key = "WinDungeonGenerate";
            else if (first.has_cleanroomsubtask())
                key = "CleanRoomsGenerate";
            else if (first.has_getitemsubtask())
                key = "GetItemGenerate";
        }
    }
    return T(key, parameters);
}

void QuestInfoView::SetModel(std::shared_ptr<const Model> newModel)
{
    // Compares pointers, not contents: changing a model in place and setting it again refreshes
    // nothing, so callers pass a new object for new data.
    if (newModel == model) return;
    model = std::move(newModel);
    Refresh();
}

// Null when the view has neither a button of its own nor a row, so callers must check.
Engine::Button* QuestInfoView::HelpButton() const
{
    if (auto* own = parts.helpButton.Get()) return own;
    if (auto* rows = parts.parentSubtask.Get())
        if (auto* row = rows->GetGameObject().GetComponentInChildren<SubTaskView>(true)) return row->HelpButton();
    return nullptr;
}

void QuestInfoView::Start()
{
    // The listeners hold a Ref and look it up at each call, so a press that arrives after the view
    // is gone does nothing. They stay registered until OnDestroy disposes them.
    Engine::Ref<QuestInfoView> self(this);
    if (auto* help = parts.helpButton.Get())
        disposables.Add(help->AddListener([self] {
            QuestInfoView* alive = self.Get();
            if (!alive || !alive->model || !alive->model->Quest) return;
            HelpRequest open;
            IQuestsController& quests = GameControllers::Quests();
            const PQuest& quest = *alive->model->Quest;
            const PQuestInfo* info = quests.GetQuestInfo(quest.kind());
            const int index = quests.CurrentTaskIndex(quest);
            // The index must fit both the static task queue and the player's progress, as the two
            // lists come from different messages and can differ in length.
            if (info && index >= 0 && index < info->tasksqueue_size() && index < quest.tasksprogress_size()) {
                const auto& subTasks = info->tasksqueue(index).subtasks();
                const auto& entries = quest.tasksprogress(index).subtasksprogess();
                // Stops at the first sub-task whose count is below its need: with 5/5, 2/3 and 0/1
                // the second is requested.
                for (int j = 0; j < subTasks.size() && j < entries.size() && !open; ++j)
                    if (quests.GetCurrentCountSubTaskProgress(entries.Get(j), subTasks.Get(j).typesubtask()) <
                        quests.GetNeedCountSubTaskProgress(subTasks.Get(j)))
                        open = subTasks.Get(j);
            }
            // Sent even when no open sub-task was found; subscribers then get an empty request.
            alive->helpEvent.OnNext(open);
        }));
    if (auto* prize = parts.prizeButton.Get())
        disposables.Add(prize->AddListener([self] {
            if (auto* alive = self.Get()) alive->ShowPrize(true);
        }));
    if (auto* panel = parts.prizePanel.Get())
        disposables.Add(panel->OnBackButton().Subscribe([self](const Engine::Unit&) {
            if (auto* alive = self.Get()) alive->ShowPrize(false);
        }));
    if (auto* debug = parts.debugCompleteQuest.Get())
        disposables.Add(debug->AddListener([self] {
            QuestInfoView* alive = self.Get();
            if (!alive || !alive->model || !alive->model->Quest) return;
            GameServer::Singleton()
                .SendRequest(std::make_shared<AdminFinishQuestRequest>(alive->model->Quest->kind()))
                .Forget();
            if (alive->onDebugComplete) alive->onDebugComplete();
        }));
    // Puts the view on its description side. The title is written from commonQuestTitleName, which
    // is empty until a Refresh has filled it.
    ShowPrize(false);
}

void QuestInfoView::ShowPrize(bool show)
{
    prizeShown = show;
    SetActive(parts.prizePanel, show);
    if (auto* desc = parts.descContainer.Get()) SetSeen(desc->GetGameObject(), !show);
    if (auto* rows = parts.parentSubtask.Get()) SetSeen(rows->GetGameObject(), !show);
    if (auto* title = parts.questTitle.Get()) title->SetText(show ? T("reward") : commonQuestTitleName);
}

void QuestInfoView::Refresh()
{
    // A null model leaves everything as last shown, while a model without a quest hides the view.
    if (!model) return;
    if (!model->Quest) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    IQuestsController& quests = GameControllers::Quests();
    if (auto* prize = parts.prizeButton.Get())
        if (auto* caption = prize->GetGameObject().GetComponentInChildren<Engine::Text>(true))
            caption->SetText(T("reward"));
    const PQuest& quest = *model->Quest;
    if (auto* name = parts.questName.Get()) name->SetText(quest.kind());
    if (auto* desc = parts.questDesc.Get()) desc->SetText(T(quest.kind() + "_desc"));

    const PQuestInfo* found = quests.GetQuestInfo(quest.kind());
    // An unknown kind gets an empty info, so its task list is empty, task below is null and no
    // rows are made. This is a local copy: task points into it and must not outlive this call.
    const PQuestInfo info = found ? *found : PQuestInfo();
    const int index = quests.CurrentTaskIndex(quest);
    const PQuestTask* task = index >= 0 && index < info.tasksqueue_size() ? &info.tasksqueue(index) : nullptr;
    const PQuestTaskProgress* progress =
        index >= 0 && index < quest.tasksprogress_size() ? &quest.tasksprogress(index) : nullptr;

    if (!parts.isMain)
        if (auto* icon = parts.questIcon.Get())
            questIconRequest.Load(quests.SmallIconForQuest(quest), Engine::Ref<Engine::Image>(icon));

    const bool showDebug = DebugConfig::Singleton().IsShowDebugInDialogs();
    if (auto* debug = parts.debugText.Get()) {
        if (showDebug) debug->SetTextFixed("q kind: " + quest.kind());
        debug->GetGameObject().SetActive(showDebug);
    } else {
        // A missing debug label is only logged; the refresh goes on.
        logger.LogError("null debugText, " + TransformExtension::GetHierarchyString(GetGameObject().GetTransform()));
    }
    SetActive(parts.debugCompleteQuest, showDebug);

    if (auto* title = parts.questTitle.Get()) {
        commonQuestTitleName = Title(quest.kind(), task);
        title->SetText(commonQuestTitleName);
    }

    // The place: that of the first open sub-task which has one, else the quest's.
    std::string location;
    // Sub-task and progress entries are paired by position, up to the shorter list. Finished
    // sub-tasks are skipped, and an open one with an empty location lets the search go on to the
    // next.
    if (task && progress)
        for (int j = 0; j < task->subtasks_size() && j < progress->subtasksprogess_size() && location.empty(); ++j) {
            const PQuestSubTask& subTask = task->subtasks(j);
            if (quests.GetCurrentCountSubTaskProgress(progress->subtasksprogess(j), subTask.typesubtask()) >=
                quests.GetNeedCountSubTaskProgress(subTask))
                continue;
            // A talk sub-task takes place where its character is, so the location comes from the
            // giver; an unknown giver counts as no location.
            if (subTask.typesubtask().has_talkwithcharactersubtask()) {
                const auto giver = quests.GetGiver(subTask.typesubtask().talkwithcharactersubtask().characterkind());
                location = giver ? giver->location() : std::string();
            } else {
                location = subTask.location();
            }
        }
    if (location.empty()) location = info.location();
    if (auto* icon = parts.questLocationIcon.Get(); icon && !location.empty())
        locationIconRequest.Load(location + ".location_icons.ui", Engine::Ref<Engine::Image>(icon));
    // These two exclude each other: on the quest's own map the marker shows, elsewhere the help
    // button does.
    SetActive(parts.locationIcon, model->CurrentMap == location);
    SetActive(parts.helpButton, model->CurrentMap != location);

    if (!parts.isMain)
        if (auto* background = parts.background.Get()) {
            const std::string* sprites[] = {&parts.commonQuestBg1, &parts.commonQuestBg2, &parts.commonQuestBg3};
            // The second modulo keeps the subscript within 0 to 2 for negative indexes too: 4
            // gives 1, and -1 gives -1 + 3 = 2.
            const std::string& sprite = *sprites[((model->Index % 3) + 3) % 3];
            if (!sprite.empty()) backgroundRequest.Load(sprite, Engine::Ref<Engine::Image>(background));
        }

    if (parts.isMain) {
        if (auto* caption = parts.chapterCaption.Get())
            caption->SetText(fmt::format("{0}: {1}", T("chapter"), info.chapter()));
        if (auto* chapter = parts.chapterProgress.Get())
            chapter->SetText(fmt::format("{0}: {1}%", T("progress"), quests.GetChapterProgress(info.chapter())));
    }

    const std::vector<std::string> newLocations = NewLocationsOf(quest.kind());
    if (auto* panel = parts.prizePanel.Get()) {
        panel->Display(info, newLocations);
        // Displaying shows the panel; it stays as the player last left it.
        panel->GetGameObject().SetActive(prizeShown);
    }

    // The rows of the current task. Only the last one has a prize panel, so a row is kept for a place of its kind.
    rowSubscriptions.Clear();
    int rows = 0;
    std::string progressText;
    if (auto* container = parts.parentSubtask.Get()) {
        Engine::Transform& parent = container->GetGameObject().GetTransform();
        // Zero when the task or its progress is missing, and never past the end of either list, so
        // the indexing below stays in range.
        const int count = task && progress ? std::min(task->subtasks_size(), progress->subtasksprogess_size()) : 0;
        const auto isLast = [count](std::size_t index) { return static_cast<int>(index) == count - 1; };
        // A row is matched on whether it has a prize panel. With three sub-tasks, places 0 and 1
        // need rows without one and place 2 a row with one, so when the count changes, a former
        // last row doesn't fit a middle place.
        const std::vector<SubTaskView*> views = ReusedChildren<SubTaskView>::Take(
            parent, static_cast<std::size_t>(count),
            [&isLast](const SubTaskView& row, std::size_t index) { return row.HasPrizePanel() == isLast(index); },
            [this, &isLast](Engine::Transform& at, std::size_t index) -> SubTaskView* {
                return parts.subTask ? parts.subTask(at, isLast(index)) : nullptr;
            });
        for (int j = 0; j < count; ++j) {
            const PQuestSubTask& subTask = task->subtasks(j);
            const PQuestSubTaskProgess& entry = progress->subtasksprogess(j);
            const int current = quests.GetCurrentCountSubTaskProgress(entry, subTask.typesubtask());
            const int need = quests.GetNeedCountSubTaskProgress(subTask);
            // Each counter goes in front of the earlier ones, so the text runs from the last
            // sub-task to the first: 1/2 then 3/3 reads "3/3 1/2 ". The colour changes once the
            // need is met.
            progressText =
                fmt::format("<color=#{0}>{1}/{2}</color> ",
                            Hex(current < need ? GlobalConst::WhiteColor : GlobalConst::YellowColor), current, need) +
                progressText;
        }
        for (std::size_t j = 0; j < views.size(); ++j) {
            SubTaskView* row = views[j];
            // The factory may be unset or return null. Such a place adds nothing to the height,
            // though its counter is already in the text.
            if (!row) continue;
            ++rows;
            // A reused row may still be flipped to its prize from the previous quest.
            row->HidePrize();
            row->SetModel(SubTaskView::Model{task->subtasks(static_cast<int>(j)), quest.state(),
                                             progress->subtasksprogess(static_cast<int>(j)), info, false, isLast(j),
                                             model->CurrentMap});
            rowSubscriptions.Add(
                row->OnHelp().Subscribe([this](const HelpRequest& request) { helpEvent.OnNext(request); }));
        }
    }
    if (auto* label = parts.progressText.Get()) label->SetText(progressText);

    // Worked out from the row count and the sizes in Parts rather than measured from the rows.
    const float rowsHeight = RowsHeight(rows, parts.subTaskHeight, parts.subTaskSpacing);
    if (auto* container = parts.parentSubtask.Get())
        container->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, rowsHeight);
    // The minimum wins for short content: a common view with 100 of rows, 65 of bottom and 70 for
    // the two containers comes to 235 and gets 263; with 200 of rows it gets 335.
    if (auto* own = GetGameObject().GetComponent<Engine::RectTransform>())
        own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                       std::max(MinSize(), rowsHeight + BottomSize() + HeightOf(parts.topContainer) +
                                                               HeightOf(parts.descContainer)));
}

} // namespace Game::QuestViews
