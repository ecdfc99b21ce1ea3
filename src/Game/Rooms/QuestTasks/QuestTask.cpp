/*
 * Turns a quest into one drawn row: SetModel stores the quest and colour, and Refresh pushes them
 * into the icon, background and caption. The owner sets the model after cloning the row and
 * subscribes to OnHelp; a click then hands the stored model back through that event. Being static,
 * TaskText also lets the owner test a quest before it makes a row.
 */
#include "Game/Rooms/QuestTasks/QuestTask.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Net/Controllers/GameControllers.h"

namespace Game::Rooms::GlobalMap {

std::optional<std::string> QuestTask::TaskText(IQuestsController& quests, const PQuest& quest)
{
    const PQuestInfo* info = quests.GetQuestInfo(quest.kind());
    if (!info) return std::nullopt;
    const int index = quests.CurrentTaskIndex(quest);
    // The index must fit both the definition and the progress: with three tasks defined but two
    // progress entries, index 2 gives none.
    if (index < 0 || index >= info->tasksqueue_size() || index >= quest.tasksprogress_size()) return std::nullopt;
    const PQuestTask& task = info->tasksqueue(index);
    const PQuestTaskProgress& progress = quest.tasksprogress(index);
    // Extra progress entries are ignored, but too few would be read past their end in the loop
    // below.
    if (progress.subtasksprogess_size() < task.subtasks_size()) return std::nullopt;
    std::string text;
    for (int i = 0; i < task.subtasks_size(); ++i) {
        if (i > 0) text += SubTaskSeparator;
        text += quests.GetTextForSubTask(task.subtasks(i), progress.subtasksprogess(i), *info, true);
    }
    return text;
}

void QuestTask::SetModel(Model newModel)
{
    currentModel = std::move(newModel);
    Refresh();
}

void QuestTask::Refresh()
{
    if (!currentModel) return;
    IQuestsController& quests = GameControllers::Quests();
    // A quest without its small icon keeps the row's.
    if (std::string small = quests.SmallIconForQuest(currentModel->Quest); icon && !small.empty())
        iconRequest.Load(std::move(small), icon);
    if (bg) bg->SetColor(currentModel->BgColor);
    if (caption) caption->SetText(TaskText(quests, currentModel->Quest).value_or(std::string()));
}

void QuestTask::Help()
{
    if (currentModel) helpEvent.Raise(*currentModel);
}

void QuestTask::Start()
{
    button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (button) click = button->AddListener([this] { Help(); });
}

// The model and the click subscription stay behind: a clone waits for its own SetModel and Start.
Engine::Component* QuestTask::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<QuestTask>();
    copy->caption = caption;
    copy->bg = bg;
    copy->icon = icon;
    return copy;
}

void QuestTask::RemapReferences(const Engine::CloneMap& map)
{
    caption = map.Remap(caption);
    bg = map.Remap(bg);
    icon = map.Remap(icon);
}

} // namespace Game::Rooms::GlobalMap
