#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/DesignDocuments/Quests/Actions/BaseAction.h"
#include "Game/DesignDocuments/Quests/QuestGiver.h"
#include "Game/DesignDocuments/Quests/Tasks/QuestSubTask.h"

// The quest definitions of local mode as the quest files give them. They become the quest messages of the
// design data (ProtoEntitiesExtensions.Quests.h); from then on the game works on the messages only.
namespace Game::Quests {

// The same numbers as the protocol's quest states.
enum class QuestState : std::int32_t {
    NotStarted = 0,
    NeedGoToQuestGiver = 1,
    Processed = 2,
    ReturnToQuestGiver = 3,
    Closed = 4,
};
const char* QuestStateName(QuestState state);

// One task: all its sub-tasks must be done to finish it.
class QuestTask {
public:
    QuestTask() = default;
    QuestTask(std::vector<std::unique_ptr<Tasks::QuestSubTask>> subTasks, bool showChangeTask)
        : SubTasks(std::move(subTasks)), ShowChangeTask(showChangeTask)
    {
    }
    QuestTask(const QuestTask& other);
    QuestTask& operator=(const QuestTask& other);
    QuestTask(QuestTask&&) noexcept = default;
    QuestTask& operator=(QuestTask&&) noexcept = default;

    // "(" + the sub-tasks' texts joined by ", " + ")"
    std::string ToString() const;

    std::vector<std::unique_ptr<Tasks::QuestSubTask>> SubTasks;
    // Whether the quest's changes are shown while this task is the current one.
    bool ShowChangeTask = true;
};

// One quest. Texts read as JSON null (or missing) stay missing; the conversion writes "" for them, except the
// kind, which it refuses.
class BaseQuest {
public:
    BaseQuest() = default;
    BaseQuest(const BaseQuest& other);
    BaseQuest& operator=(const BaseQuest& other);
    BaseQuest(BaseQuest&&) noexcept = default;
    BaseQuest& operator=(BaseQuest&&) noexcept = default;

    const std::optional<std::string>& Kind() const { return kind; }
    // questFinisher, or questGiver when it is missing (only a missing one falls back; "" stays "").
    const std::optional<std::string>& QuestFinisher() const { return questFinisher ? questFinisher : questGiver; }
    // "main_quests.json" for a main quest; otherwise the file it was read from, "side_quests.json" without one.
    std::string FileName() const;
    // "[Kind = {0}; Location= {1}; State = {2}; Tasks = {3}; Prize = {4}]"
    std::string ToString() const;

    std::optional<std::string> kind;
    std::optional<std::string> location;
    QuestState questState = QuestState::NotStarted;
    std::optional<std::string> questGiver;
    std::optional<std::string> questFinisher;
    // "0" when the file gives none, null or "".
    std::string clientVersion = "0";
    // 1 when the file gives none or null.
    std::int32_t chapter = 1;
    bool mainQuest = false;
    std::int32_t reqLevel = 0;
    // A booster kind; missing or "": no prize.
    std::optional<std::string> prize;
    std::int32_t exp = 0;
    std::optional<std::string> bigIcon;
    std::optional<std::string> smallIcon;
    std::vector<QuestTask> TasksQueue;
    std::vector<std::string> PrevQuests;
    std::vector<std::unique_ptr<Actions::BaseAction>> Actions;
    // The resource the quest was read from (not part of the JSON).
    std::string fileName;
};

// One quest file, and the merged set of all of them.
struct QuestsJson {
    std::vector<BaseQuest> Quests;
    std::vector<QuestGiver> QuestGivers;

    // Appends the other set's quests and givers in their order; nothing is replaced, a repeated kind stays twice.
    void Merge(QuestsJson&& other);
};

} // namespace Game::Quests
