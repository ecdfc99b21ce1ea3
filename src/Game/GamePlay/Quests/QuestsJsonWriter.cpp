/*
 * Turns a set of quest and giver definitions into indented JSON text and hands it to the file
 * writer, split by the file name that goes with each definition. The conversion is a group of free
 * functions, mostly overloads of Of, which build values bottom up: enemies go into battle infos,
 * those into sub-tasks, then tasks, then quests. They keep no state and leave the definitions
 * unchanged. The ordered JSON type keeps keys in insertion order, so the order of statements here
 * is the order of keys in the text.
 */
#include "Game/GamePlay/Quests/QuestsJsonWriter.h"

#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Utils/Exceptions.h"

namespace Game::Quests {

namespace {

using Json = nlohmann::ordered_json;
using namespace Tasks;

// A missing text becomes null while an empty one stays an empty string, so the key is present
// either way and the two cases remain distinct.
Json Text(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

Json Of(const Game::Position& position)
{
    // The JSON library makes an object of a braced list when all its elements are pairs led by a
    // string; one element of another shape would turn the whole value into an array.
    return Json{{"X", position.X}, {"Y", position.Y}};
}

Json Of(const BattleEnemyModel& enemy)
{
    Json json{{"Kind", enemy.Kind}, {"Level", enemy.Level}, {"Stars", enemy.Stars}};
    // An unset optional leaves its key out altogether, unlike a missing text, which is written as
    // null. With none of the four set, the enemy has just Kind, Level and Stars.
    if (enemy.Health) json["Health"] = *enemy.Health;
    if (enemy.AbilitiesLevels) json["AbilitiesLevels"] = *enemy.AbilitiesLevels;
    if (enemy.PassivesLevels) json["PassivesLevels"] = *enemy.PassivesLevels;
    if (enemy.HealthChangedTime) json["HealthChangedTime"] = *enemy.HealthChangedTime;
    return json;
}

Json Of(const std::vector<BattleEnemyModel>& enemies)
{
    // Starting from an explicit array makes an empty list come out as []; a default-constructed
    // value would be written as null.
    Json json = Json::array();
    for (const BattleEnemyModel& enemy : enemies) json.push_back(Of(enemy));
    return json;
}

Json Of(const QuestGiver& giver)
{
    return Json{
        {"Kind", Text(giver.Kind)},         {"Location", Text(giver.Location)}, {"PrefabKind", Text(giver.PrefabKind)},
        {"RoomKind", Text(giver.RoomKind)}, {"Position", Of(giver.Position)},   {"HotPos", Of(giver.HotPos)},
        {"RotationY", giver.RotationY},     {"IsFinisher", giver.IsFinisher}};
}

Json Of(const SubTaskBattleInfo& info)
{
    Json waves = Json::array();
    for (const WaveBattleInfo& wave : info.EnemyWaves)
        waves.push_back(Json{{"WaveId", wave.WaveId}, {"WaveEnemies", Of(wave.WaveEnemies)}});
    Json json{{"RoomKind", Text(info.roomKind)}, {"Chest", Text(info.chest)},      {"EnemyResp", info.enemyResp},
              {"EnemyTeam", Of(info.EnemyTeam)}, {"EnemyWaves", std::move(waves)}, {"CountWin", info.countWin}};
    // The key appears just when the value is set, so an unset damage stays distinct from a stored
    // zero.
    if (info.DamageForSimulate) json["DamageForSimulate"] = *info.DamageForSimulate;
    return json;
}

// Room names become the keys: room r1 with a true flag gives {"r1": true}, and no rooms give {}
// instead of null.
Json Flags(const RoomFlags& flags)
{
    Json json = Json::object();
    for (const auto& [room, flag] : flags) json[room] = flag;
    return json;
}

// Adds the keys that belong to one concrete sub-task type to an object that already holds the
// common ones. The first matching cast wins, so a type derived from another one listed here has to
// be tested before its base. A type that matches no branch keeps just the common keys.
void Fields(Json& json, const QuestSubTask& subTask)
{
    if (const auto* s = dynamic_cast<const KillEnemySubTask*>(&subTask)) {
        json["EnemyKind"] = Text(s->EnemyKind);
        json["NeedCount"] = s->NeedCount;
        json["CurrentCount"] = s->CurrentCount;
    } else if (const auto* s = dynamic_cast<const GetItemSubTask*>(&subTask)) {
        json["ItemKind"] = Text(s->ItemKind);
        json["NeedCount"] = s->NeedCount;
        json["FromEnemyKind"] = Text(s->FromEnemyKind);
        json["CurrentCount"] = s->CurrentCount;
        json["ProbabilityGet"] = s->ProbabilityGet;
    } else if (const auto* s = dynamic_cast<const TalkWithCharacterSubTask*>(&subTask)) {
        json["CharacterKind"] = Text(s->CharacterKind);
        json["IsTalk"] = s->IsTalk;
    } else if (const auto* s = dynamic_cast<const EnterToRoomSubTask*>(&subTask)) {
        json["IsEnter"] = Flags(s->IsEnter);
    } else if (const auto* s = dynamic_cast<const CleanRoomSubTask*>(&subTask)) {
        json["IsClean"] = Flags(s->IsClean);
    } else if (const auto* s = dynamic_cast<const GetQuestSubTask*>(&subTask)) {
        json["QuestName"] = Text(s->QuestName);
        json["QuestGiver"] = Text(s->QuestGiver);
        json["IsGetQuest"] = s->IsGetQuest;
    } else if (const auto* s = dynamic_cast<const GetLevelSubTask*>(&subTask)) {
        json["Level"] = s->Level;
    } else if (const auto* s = dynamic_cast<const EnterToDungeonSubTask*>(&subTask)) {
        json["DungeonKind"] = Text(s->DungeonKind);
        json["Count"] = s->Count;
        json["CurrentCount"] = s->CurrentCount;
    } else if (const auto* s = dynamic_cast<const WinDungeonSubTask*>(&subTask)) {
        json["DungeonKind"] = Text(s->DungeonKind);
        json["Count"] = s->Count;
        json["DungeonPrize"] = Text(s->DungeonPrize);
        json["AutoExit"] = s->AutoExit;
    } else if (const auto* s = dynamic_cast<const ShowConversationSubTask*>(&subTask)) {
        json["ConversationFile"] = Text(s->ConversationFile);
        json["ConversationName"] = Text(s->ConversationName);
    } else if (const auto* s = dynamic_cast<const PlayCutsceneSubTask*>(&subTask)) {
        json["CutsceneName"] = Text(s->CutsceneName);
    } else if (const auto* s = dynamic_cast<const PlayTutorialSubTask*>(&subTask)) {
        // The enum goes out as its number, so renumbering its values changes what files already
        // written mean.
        json["TutorialKind"] = static_cast<int>(s->TutorialKind);
    } else if (const auto* s = dynamic_cast<const ChangeBarkForQuestGiverSubTask*>(&subTask)) {
        json["QuestGiver"] = Text(s->QuestGiver);
        json["Barks"] = s->Barks;
    } else if (const auto* s = dynamic_cast<const ChangeQuestGiverSubTask*>(&subTask)) {
        json["QuestGiver"] = s->QuestGiver ? Of(*s->QuestGiver) : Json(nullptr);
    }
}

Json Of(const QuestSubTask& subTask)
{
    Json json{{"TypeSubTask", TypeSubTaskName(subTask.TypeSubTask())},
              {"RoomKinds", subTask.RoomKinds()},
              {"Location", Text(subTask.Location())}};
    // Battle infos hang on a base class of their own, so this test is separate from the concrete
    // type tested in Fields. A sub-task with that base gets the key even when its list is empty;
    // the others have no such key.
    if (const auto* battles = dynamic_cast<const SubTaskWithBattleInfo*>(&subTask)) {
        Json infos = Json::array();
        for (const SubTaskBattleInfo& info : battles->BattleInfo) infos.push_back(Of(info));
        json["BattleInfo"] = std::move(infos);
    }
    Fields(json, subTask);
    return json;
}

// The switch has no default, which lets a compiler warn when a new trigger is added without a
// name. A value outside the listed ones falls through to the last return and is written as
// OnStartQuest.
const char* TriggerName(Actions::TriggerAction trigger)
{
    switch (trigger) {
    case Actions::TriggerAction::OnStartQuest:
        return "OnStartQuest";
    case Actions::TriggerAction::OnFinishQuest:
        return "OnFinishQuest";
    case Actions::TriggerAction::OnStartDungeonClient:
        return "OnStartDungeonClient";
    }
    return "OnStartQuest";
}

// The type name comes from Type() while the remaining keys follow the object's real class, so the
// two have to agree. Any type other than GetItem is named ShowConversation, which a third action
// type would have to change.
Json Of(const Actions::BaseAction& action)
{
    Json json{{"TypeAction", action.Type() == Actions::TypeAction::GetItem ? "GetItem" : "ShowConversation"},
              {"TriggerAction", TriggerName(action.TriggerAction())}};
    if (const auto* a = dynamic_cast<const Actions::GetItemAction*>(&action)) {
        json["ItemKind"] = Text(a->ItemKind);
        json["Count"] = a->Count;
    } else if (const auto* a = dynamic_cast<const Actions::ShowConversationAction*>(&action)) {
        json["ConversationFile"] = Text(a->ConversationFile);
        json["ConversationName"] = Text(a->ConversationName);
    }
    return json;
}

// Sub-tasks and actions are held through pointers that are dereferenced unchecked, so neither list
// may contain a null. Tasks keep their queue order.
Json Of(const BaseQuest& quest)
{
    Json tasks = Json::array();
    for (const QuestTask& task : quest.TasksQueue) {
        Json subTasks = Json::array();
        for (const auto& subTask : task.SubTasks) subTasks.push_back(Of(*subTask));
        tasks.push_back(Json{{"SubTasks", std::move(subTasks)}, {"ShowChangeTask", task.ShowChangeTask}});
    }
    Json actions = Json::array();
    for (const auto& action : quest.Actions) actions.push_back(Of(*action));
    // Key spelling mixes lower and upper first letters, as in kind and State. JSON keys are
    // case-sensitive, so evening them out would change the file format.
    return Json{{"kind", Text(quest.kind)},
                {"location", Text(quest.location)},
                {"State", QuestStateName(quest.questState)},
                {"questGiver", Text(quest.questGiver)},
                {"questFinisher", Text(quest.questFinisher)},
                {"clientVersion", quest.clientVersion},
                {"chapter", quest.chapter},
                {"MainQuest", quest.mainQuest},
                {"ReqLevel", quest.reqLevel},
                {"Prize", Text(quest.prize)},
                {"Exp", quest.exp},
                {"BigIcon", Text(quest.bigIcon)},
                {"SmallIcon", Text(quest.smallIcon)},
                {"TasksQueue", std::move(tasks)},
                {"PrevQuests", quest.PrevQuests},
                {"Actions", std::move(actions)}};
}

} // namespace

// Both top-level keys are present even for an empty set, each with []. The dump throws when a text
// is not valid UTF-8.
std::string QuestsJsonWriter::ToJson(const QuestsJson& set)
{
    Json quests = Json::array();
    for (const BaseQuest& quest : set.Quests) quests.push_back(Of(quest));
    Json givers = Json::array();
    for (const QuestGiver& giver : set.QuestGivers) givers.push_back(Of(giver));
    return Json{{"Quests", std::move(quests)}, {"QuestGivers", std::move(givers)}}.dump(2);
}

void QuestsJsonWriter::SaveToJson(const QuestsJson& set, const std::string& fileName) const
{
    // The whole text is built before the writer is called, so a failed conversion leaves this file
    // untouched.
    files.Write(fileName, ToJson(set));
}

void QuestsJsonWriter::SaveToFiles(const QuestsJson& set) const
{
    // The map finds a file's group by name but sorts its keys, so the vector remembers the order
    // of first use. Quests for files b, a, b give the order b, a, with two quests in the group of
    // b.
    std::vector<std::string> order;
    std::map<std::string, QuestsJson> byFile;
    const auto group = [&](const std::string& name) -> QuestsJson& {
        // This test must come before the index operator, which inserts the missing group and would
        // make the name look known already.
        if (!byFile.contains(name)) order.push_back(name);
        return byFile[name];
    };
    for (const BaseQuest& quest : set.Quests) group(quest.FileName()).Quests.push_back(quest);
    for (const QuestGiver& giver : set.QuestGivers) {
        if (giver.FileName.empty())
            throw ArgumentException("Quest giver " + giver.Kind.value_or("") + " has no file name");
        group(giver.FileName).QuestGivers.push_back(giver);
    }
    // Writing starts after all grouping is done. Each text is made just before its own write, so
    // an error in a later file leaves the earlier ones written.
    for (const std::string& name : order) SaveToJson(byFile.at(name), name);
}

} // namespace Game::Quests
