/*
 * Gives the quest definitions the behaviour that goes beyond plain data: readable texts, room
 * checks, deep copies and the joining of quest files. The texts are built bottom up, so a quest
 * prints its tasks, a task its sub-tasks, and each level joins the texts of the one below.
 * Sub-tasks and actions are held by unique_ptr, so copying a task or quest has to clone them one
 * by one. The sub-task names kept here also serve the reader, which matches the kinds in the quest
 * files against them.
 */
#include "Game/DesignDocuments/Quests/QuestsJson.h"

#include <algorithm>
#include <iterator>

#include "Game/Utils/Exceptions.h"

namespace Game::Quests {

namespace {

// A missing text prints like an empty one, so the ToString results can't tell JSON null from "".
std::string Or(const std::optional<std::string>& text)
{
    return text.value_or(std::string());
}

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

// The separator goes before each item but the first, so the rooms "a" and "b" with "; " give "a;
// b", and an empty list gives "". The callback turns one item into its text, which lets the same
// loop serve rooms, flags, sub-tasks and tasks.
template <class T>
std::string Join(const std::vector<T>& items, std::string_view separator, auto&& text)
{
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += separator;
        joined += text(items[i]);
    }
    return joined;
}

std::string FlagsText(const Tasks::RoomFlags& flags)
{
    return Join(flags, "; ", [](const auto& flag) { return flag.first + ":" + Bool(flag.second); });
}

// Flags that were given win and are returned untouched, without a comparison with the rooms.
// Otherwise every room starts as false: the rooms "hall" and "yard" become hall:False and
// yard:False.
Tasks::RoomFlags FlagsOrRooms(Tasks::RoomFlags given, const std::vector<std::string>& rooms)
{
    if (!given.empty()) return given;
    Tasks::RoomFlags flags;
    for (const auto& room : rooms) {
        // The flags are a list of pairs that would accept a repeated room, so the uniqueness of
        // the keys has to be checked by hand before each insertion.
        if (std::ranges::any_of(flags, [&](const auto& flag) { return flag.first == room; }))
            throw ArgumentException("An item with the same key has already been added. Key: " + room);
        flags.emplace_back(room, false);
    }
    return flags;
}

std::int32_t CountTrue(const Tasks::RoomFlags& flags)
{
    return static_cast<std::int32_t>(std::ranges::count_if(flags, [](const auto& flag) { return flag.second; }));
}

} // namespace

const char* QuestStateName(QuestState state)
{
    switch (state) {
    case QuestState::NotStarted:
        return "NotStarted";
    case QuestState::NeedGoToQuestGiver:
        return "NeedGoToQuestGiver";
    case QuestState::Processed:
        return "Processed";
    case QuestState::ReturnToQuestGiver:
        return "ReturnToQuestGiver";
    case QuestState::Closed:
        return "Closed";
    }
    // Reached only by a number cast to the enum that matches none of the five states.
    return "?";
}

QuestGiver QuestGiver::Default()
{
    QuestGiver giver;
    giver.Kind = "";
    giver.Location = "";
    giver.PrefabKind = "";
    giver.RoomKind = "";
    return giver;
}

std::string QuestGiver::ToString() const
{
    return "[QuestGiver: Kind=" + Or(Kind) + ", Location=" + Or(Location) + ", Room=" + Or(RoomKind) +
           ", Position=" + Position.ToString() + "]";
}

namespace Actions {

namespace {
std::string TriggerText(Actions::TriggerAction trigger)
{
    switch (trigger) {
    case TriggerAction::OnStartQuest:
        return "OnStartQuest";
    case TriggerAction::OnFinishQuest:
        return "OnFinishQuest";
    case TriggerAction::OnStartDungeonClient:
        return "OnStartDungeonClient";
    }
    // The action reader casts trigger numbers without a range check, so a value such as 7 can
    // arrive here and is printed as "7".
    return std::to_string(static_cast<std::int32_t>(trigger));
}
} // namespace

std::string GetItemAction::ToString() const
{
    return "[GetItemAction: ItemKind=" + Or(ItemKind) + ", Count=" + std::to_string(Count) +
           ", TriggerAction=" + TriggerText(TriggerAction()) + "]";
}

std::string ShowConversationAction::ToString() const
{
    return "[ShowConversationAction: ConversationFile=" + Or(ConversationFile) +
           ", ConversationName=" + Or(ConversationName) + ", TriggerAction=" + TriggerText(TriggerAction()) + "]";
}

std::string OpenLocationAction::ToString() const
{
    return "[OpenLocationAction: Location=" + Or(Location) + ", TriggerAction=" + TriggerText(TriggerAction()) + "]";
}

} // namespace Actions

namespace Tasks {

// The position in the table is the number of the kind, so the order must follow the enum: 0 is
// "KillEnemy", 12 is "ChangeBark". ReadTypeSubTask compares file texts with these names, so
// changing one changes which quest files can be read. A table with fewer names than
// TypeSubTaskCount would still compile and end in null pointers.
const char* TypeSubTaskName(Tasks::TypeSubTask type)
{
    static constexpr const char* names[TypeSubTaskCount] = {
        "KillEnemy",    "GetItem",      "TalkWithCharacter", "EnterInRoom",      "CleanRooms",
        "GetQuest",     "GetLevel",     "EnterToDungeon",    "WinDungeon",       "ShowConversation",
        "PlayCutscene", "PlayTutorial", "ChangeBark",        "ChangeQuestGiver", "FakeCompleteQuest",
    };
    const auto index = static_cast<std::int32_t>(type);
    // Both bounds are tested because any int32 can be cast to the enum; -1 or 15 gives "?" instead
    // of a read outside the table.
    return index >= 0 && index < TypeSubTaskCount ? names[index] : "?";
}

// An empty room list means no restriction, so every room matches. Code that fills roomKinds must
// keep this in mind: adding the first room narrows the sub-task from all rooms to that one.
bool QuestSubTask::ExistRoom(const std::string& roomKind) const
{
    return roomKinds.empty() || std::ranges::find(roomKinds, roomKind) != roomKinds.end();
}

std::string QuestSubTask::RoomsText() const
{
    return Join(roomKinds, "; ", [](const std::string& room) { return room; });
}

// The base is initialised before IsEnter, so RoomKinds() already returns the rooms moved in with
// common. Reading them from common instead would find an object that has been moved from.
EnterToRoomSubTask::EnterToRoomSubTask(RoomFlags isEnter, SubTaskCommon common)
    : SubTaskOf(std::move(common)), IsEnter(FlagsOrRooms(std::move(isEnter), RoomKinds()))
{
}

// Counts the rooms whose flag is true, so hall:True and yard:False give 1. The total to compare it
// with is the size of IsEnter.
std::int32_t EnterToRoomSubTask::CountEnter() const
{
    return CountTrue(IsEnter);
}

// Same order as in EnterToRoomSubTask: the rooms reach the base first and then supply the default
// flags, all false.
CleanRoomSubTask::CleanRoomSubTask(RoomFlags isClean, SubTaskCommon common)
    : SubTaskOf(std::move(common)), IsClean(FlagsOrRooms(std::move(isClean), RoomKinds()))
{
}

std::int32_t CleanRoomSubTask::CountClean() const
{
    return CountTrue(IsClean);
}

// kept-name: the text "KIllEnemy", spelled so on purpose.
std::string KillEnemySubTask::ToString() const
{
    return "KIllEnemy : " + Or(EnemyKind) + " - " + std::to_string(CurrentCount) + " / " + std::to_string(NeedCount);
}

std::string GetItemSubTask::ToString() const
{
    return "GetItem " + Or(ItemKind) + " from " + Or(FromEnemyKind) + " - " + std::to_string(CurrentCount) + " / " +
           std::to_string(NeedCount);
}

std::string TalkWithCharacterSubTask::ToString() const
{
    return "TalkWithCharacter " + Or(CharacterKind) + " : isTalk = " + Bool(IsTalk) + "; rooms = " + RoomsText() +
           "; location = " + Or(Location());
}

std::string EnterToRoomSubTask::ToString() const
{
    return "EnterToRoom " + RoomsText() + " : isEnter = " + FlagsText(IsEnter);
}

std::string CleanRoomSubTask::ToString() const
{
    return "CleanRoomSubTask " + RoomsText() + " : isClean = " + FlagsText(IsClean);
}

std::string GetQuestSubTask::ToString() const
{
    return "GetQuest " + Or(QuestName) + " on " + Or(QuestGiver);
}

std::string GetLevelSubTask::ToString() const
{
    return "GetLevelSub " + std::to_string(Level);
}

std::string EnterToDungeonSubTask::ToString() const
{
    return "EnterToDungeon " + Or(DungeonKind);
}

std::string WinDungeonSubTask::ToString() const
{
    return "WinDungeon " + Or(DungeonKind);
}

std::string ShowConversationSubTask::ToString() const
{
    return "ShowConversationSubTask " + Or(ConversationFile) + ":" + Or(ConversationName);
}

std::string PlayCutsceneSubTask::ToString() const
{
    return "PlayCutsceneSubTask " + Or(CutsceneName);
}

std::string PlayTutorialSubTask::ToString() const
{
    // The name comes from the protobuf descriptor, so new enum values print without a change here.
    // A number the enum lacks has no descriptor entry and is printed as digits.
    const auto* described = ::PTutorialKind_descriptor()->FindValueByNumber(TutorialKind);
    std::string name = described ? described->name() : std::to_string(static_cast<int>(TutorialKind));
    // The prefix is cut only when present, so "PTutorialKind_Shop" becomes "Shop" while a plain
    // number stays whole.
    if (name.starts_with("PTutorialKind_")) name.erase(0, std::string_view("PTutorialKind_").size());
    return "PlayTutorialSubTask " + name;
}

// kept-name: the text "ChangeBarkForQuestGiverSubTaskk", spelled so on purpose.
std::string ChangeBarkForQuestGiverSubTask::ToString() const
{
    return "ChangeBarkForQuestGiverSubTaskk " + Or(QuestGiver) + " barks= (" +
           Join(Barks, "; ", [](const std::string& bark) { return bark; }) + ")";
}

std::string ChangeQuestGiverSubTask::ToString() const
{
    // The giver is optional; without one the text ends after the two spaces.
    return "ChangeQuestGiver  " + (QuestGiver ? QuestGiver->ToString() : std::string());
}

std::string CompleteQuestFakeSubTask::ToString() const
{
    return "CompleteQuestFakeSubTask " + RoomsText();
}

} // namespace Tasks

// Deep copy: each sub-task is cloned through its virtual type, so the two tasks share no sub-task
// and progress written to one doesn't show in the other. The loop dereferences every pointer, so
// SubTasks must hold no null.
QuestTask::QuestTask(const QuestTask& other) : ShowChangeTask(other.ShowChangeTask)
{
    SubTasks.reserve(other.SubTasks.size());
    for (const auto& subTask : other.SubTasks) SubTasks.push_back(subTask->Clone());
}

QuestTask& QuestTask::operator=(const QuestTask& other)
{
    // The copy is built in full as a temporary and then moved in, so a clone that throws leaves
    // this task as it was. The temporary selects the move assignment, which is why this line
    // doesn't call itself again.
    if (this != &other) *this = QuestTask(other);
    return *this;
}

std::string QuestTask::ToString() const
{
    return "(" + Join(SubTasks, ", ", [](const auto& subTask) { return subTask->ToString(); }) + ")";
}

// Written by hand because Actions holds unique_ptrs. A field added to BaseQuest must be added to
// this list too, or copies silently get its default value; moves are defaulted and need no such
// care.
BaseQuest::BaseQuest(const BaseQuest& other)
    : kind(other.kind), location(other.location), questState(other.questState), questGiver(other.questGiver),
      questFinisher(other.questFinisher), clientVersion(other.clientVersion), chapter(other.chapter),
      mainQuest(other.mainQuest), reqLevel(other.reqLevel), prize(other.prize), exp(other.exp), bigIcon(other.bigIcon),
      smallIcon(other.smallIcon), TasksQueue(other.TasksQueue), PrevQuests(other.PrevQuests), fileName(other.fileName)
{
    // Actions are cloned like the sub-tasks of a task, so none of the pointers may be null.
    Actions.reserve(other.Actions.size());
    for (const auto& action : other.Actions) Actions.push_back(action->Clone());
}

BaseQuest& BaseQuest::operator=(const BaseQuest& other)
{
    // Copy first, then move, as in QuestTask: a failure while copying doesn't touch the target.
    if (this != &other) *this = BaseQuest(other);
    return *this;
}

std::string BaseQuest::FileName() const
{
    // The main quest flag is tested first, so a main quest reports "main_quests.json" even when
    // fileName holds another name.
    if (mainQuest) return "main_quests.json";
    return fileName.empty() ? "side_quests.json" : fileName;
}

std::string BaseQuest::ToString() const
{
    return "[Kind = " + Or(kind) + "; Location= " + Or(location) + "; State = " + QuestStateName(questState) +
           "; Tasks = " + Join(TasksQueue, ", ", [](const QuestTask& task) { return task.ToString(); }) +
           "; Prize = " + Or(prize) + "]";
}

// Takes the elements by move, so the other set keeps its element counts but its quests and givers
// are left moved from and shouldn't be read afterwards. With quests A, B here and B, C there, the
// result is A, B, B, C, so a search that takes the first match finds the one merged earlier.
void QuestsJson::Merge(QuestsJson&& other)
{
    Quests.insert(Quests.end(), std::make_move_iterator(other.Quests.begin()),
                  std::make_move_iterator(other.Quests.end()));
    QuestGivers.insert(QuestGivers.end(), std::make_move_iterator(other.QuestGivers.begin()),
                       std::make_move_iterator(other.QuestGivers.end()));
}

} // namespace Game::Quests
