/*
 * Converts quest definitions into protobuf messages and derives a quest's starting progress from
 * the converted form. QuestInfo works down through tasks, subtasks, their battles and the actions,
 * while Quest starts from a finished PQuestInfo and needs no definition. Texts a message cannot do
 * without go through Present, which throws; the others go through OrEmpty. Any exception ends the
 * whole conversion, so no partly filled message is returned.
 */
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"

#include "Game/DesignDocuments/EnemyMessages.h"
#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

using namespace Quests;
using namespace Quests::Tasks;

const std::string& Present(const std::optional<std::string>& text, const char* name)
{
    // The name given here is all that tells the caller which text was absent. An empty text counts
    // as present.
    if (!text) throw ArgumentNullException(name);
    return *text;
}

// A protobuf string field cannot hold null, so absent and empty texts become the same. Quest
// builds on this when it takes an empty quest giver to mean none.
std::string OrEmpty(const std::optional<std::string>& text)
{
    return text.value_or(std::string());
}

::PPosition ToPosition(Position position)
{
    ::PPosition message;
    message.set_x(position.X);
    message.set_y(position.Y);
    return message;
}

// Picks the message case from the subtask's reported type and then casts without a check, so each
// subtask class must report its own type; a wrong one would make the static_cast undefined
// behaviour.
void FillCase(const QuestSubTask& subTask, ::PTypeQuestSubTask& type)
{
    switch (subTask.TypeSubTask()) {
    case TypeSubTask::CleanRooms:
        // The call is made for its side effect: it selects this case although there is nothing to
        // fill in. Without it Data_case would not report the kind, and Quest would give the
        // subtask a counter instead of room flags.
        type.mutable_cleanroomsubtask();
        return;
    case TypeSubTask::EnterToDungeon: {
        const auto& s = static_cast<const EnterToDungeonSubTask&>(subTask);
        auto& m = *type.mutable_entertodungeonsubtask();
        m.set_dungeonkind(Present(s.DungeonKind, "DungeonKind"));
        m.set_count(s.Count);
        return;
    }
    case TypeSubTask::EnterInRoom:
        // Selects the case only, as for CleanRooms; the rooms themselves are added by
        // PQuestSubTask.
        type.mutable_entertoroomsubtask();
        return;
    case TypeSubTask::GetItem: {
        const auto& s = static_cast<const GetItemSubTask&>(subTask);
        auto& m = *type.mutable_getitemsubtask();
        m.set_itemkind(Present(s.ItemKind, "ItemKind"));
        m.set_needcount(s.NeedCount);
        // Needed as well: an absent enemy kind is refused, though an empty one passes.
        m.set_fromenemykind(Present(s.FromEnemyKind, "FromEnemyKind"));
        m.set_probabilityget(s.ProbabilityGet);
        return;
    }
    case TypeSubTask::GetLevel:
        type.mutable_getlevelsubtask()->set_level(static_cast<const GetLevelSubTask&>(subTask).Level);
        return;
    case TypeSubTask::KillEnemy: {
        const auto& s = static_cast<const KillEnemySubTask&>(subTask);
        auto& m = *type.mutable_killenemysubtask();
        m.set_enemykind(Present(s.EnemyKind, "EnemyKind"));
        m.set_needcount(s.NeedCount);
        return;
    }
    case TypeSubTask::TalkWithCharacter:
        type.mutable_talkwithcharactersubtask()->set_characterkind(
            Present(static_cast<const TalkWithCharacterSubTask&>(subTask).CharacterKind, "CharacterKind"));
        return;
    case TypeSubTask::GetQuest: {
        const auto& s = static_cast<const GetQuestSubTask&>(subTask);
        auto& m = *type.mutable_getquestsubtask();
        m.set_questname(Present(s.QuestName, "QuestName"));
        m.set_questgiver(Present(s.QuestGiver, "QuestGiver"));
        return;
    }
    case TypeSubTask::WinDungeon: {
        const auto& s = static_cast<const WinDungeonSubTask&>(subTask);
        auto& m = *type.mutable_windungeonsubtask();
        m.set_dungeonkind(Present(s.DungeonKind, "DungeonKind"));
        m.set_dungeonprize(Present(s.DungeonPrize, "DungeonPrize"));
        m.set_count(s.Count);
        m.set_autoexit(s.AutoExit);
        return;
    }
    case TypeSubTask::ShowConversation: {
        const auto& s = static_cast<const ShowConversationSubTask&>(subTask);
        auto& m = *type.mutable_showconversationsubtask();
        m.set_conversationfile(Present(s.ConversationFile, "ConversationFile"));
        m.set_conversationname(Present(s.ConversationName, "ConversationName"));
        return;
    }
    case TypeSubTask::PlayCutscene:
        type.mutable_playcutscenesubtask()->set_cutsenename(
            Present(static_cast<const PlayCutsceneSubTask&>(subTask).CutsceneName, "CutsceneName"));
        return;
    case TypeSubTask::PlayTutorial:
        type.mutable_playtutorial()->set_tutorialkind(static_cast<const PlayTutorialSubTask&>(subTask).TutorialKind);
        return;
    case TypeSubTask::ChangeBark: {
        const auto& s = static_cast<const ChangeBarkForQuestGiverSubTask&>(subTask);
        auto& m = *type.mutable_changebarks();
        m.set_questgiver(Present(s.QuestGiver, "QuestGiver"));
        for (const auto& bark : s.Barks) m.add_barks(bark);
        return;
    }
    case TypeSubTask::ChangeQuestGiver: {
        const auto& s = static_cast<const ChangeQuestGiverSubTask&>(subTask);
        // The giver as a whole may be absent, so this comes before the dereference. Its own texts
        // are checked in PQuestGiver.
        if (!s.QuestGiver) throw ArgumentNullException("QuestGiver");
        const auto& g = *s.QuestGiver;
        *type.mutable_changequestgiver()->mutable_newquestgiver() =
            PQuestGiver(g.Kind, g.Location, g.PrefabKind, g.RoomKind, g.RotationY, g.Position, g.HotPos);
        return;
    }
    case TypeSubTask::FakeCompleteQuest:
        // Leaves the switch and so reaches the throw below, since this kind has no message case.
        break;
    }
    // Every case with a message returns, so only FakeCompleteQuest and values outside the
    // enumeration get here.
    throw ArgumentException("Unknown subtask: " + subTask.ToString());
}

} // namespace

::PQuestInfo QuestInfo(const BaseQuest& quest)
{
    ::PQuestInfo info;
    // Of the quest's own texts only the kind is demanded; location, giver, finisher, prize and
    // icons may be absent and become empty.
    info.set_kind(Present(quest.Kind(), "kind"));
    info.set_mainquest(quest.mainQuest);
    for (const auto& previous : quest.PrevQuests) info.add_prevquests(previous);
    info.set_reqlevel(quest.reqLevel);
    info.set_location(OrEmpty(quest.location));
    info.set_questgiver(OrEmpty(quest.questGiver));
    info.set_questfinisher(OrEmpty(quest.QuestFinisher()));
    for (const auto& task : quest.TasksQueue) *info.add_tasksqueue() = PQuestTask(task);
    for (const auto& action : quest.Actions) *info.add_actions() = PQuestAction(*action);
    info.set_prize(OrEmpty(quest.prize));
    info.set_exp(quest.exp);
    info.set_bigicon(OrEmpty(quest.bigIcon));
    info.set_smallicon(OrEmpty(quest.smallIcon));
    // An empty version is sent as "0"; any other text goes out unchanged.
    info.set_clientversion(quest.clientVersion.empty() ? "0" : quest.clientVersion);
    info.set_chapter(quest.chapter);
    return info;
}

::PQuestTask PQuestTask(const QuestTask& questTask)
{
    ::PQuestTask task;
    // The order is kept, and Quest depends on it: its progress entries match tasks and subtasks by
    // position.
    for (const auto& subTask : questTask.SubTasks) *task.add_subtasks() = PQuestSubTask(*subTask);
    task.set_showchangetask(questTask.ShowChangeTask);
    return task;
}

::PQuestSubTask PQuestSubTask(const QuestSubTask& questSubTask)
{
    ::PQuestSubTask subTask;
    // The kind first: a kind without a case fails with its own words, whatever else it lacks.
    FillCase(questSubTask, *subTask.mutable_typesubtask());
    // Demanded here, although the quest's own location may be absent.
    subTask.set_location(Present(questSubTask.Location(), "location"));
    for (const auto& room : questSubTask.RoomKinds()) subTask.add_roomkinds(room);
    // The cast gives null for a subtask class without battles, and the battle list then stays
    // empty.
    if (const auto* withBattles = dynamic_cast<const SubTaskWithBattleInfo*>(&questSubTask))
        for (const auto& info : withBattles->BattleInfo) *subTask.add_battleinfo() = PSubTaskBattleInfo(info);
    return subTask;
}

::PSubTaskBattleInfo PSubTaskBattleInfo(const SubTaskBattleInfo& battleInfo)
{
    ::PSubTaskBattleInfo info;
    info.set_chest(OrEmpty(battleInfo.chest));
    // Quest later uses this as the key of a win counter. Two battles of one subtask in the same
    // room therefore convert here but are refused there.
    info.set_roomkind(Present(battleInfo.roomKind, "roomKind"));
    info.set_enemyresp(battleInfo.enemyResp);
    for (const auto& wave : battleInfo.EnemyWaves) {
        auto& message = *info.add_wavebattleinfo();
        // The number is copied as given; neither its range nor its uniqueness is checked.
        message.set_waveid(wave.WaveId);
        for (const auto& enemy : wave.WaveEnemies) *message.add_enemyteam() = Documents::BattleEnemyMessage(enemy);
    }
    return info;
}

::PQuestAction PQuestAction(const Actions::BaseAction& action)
{
    ::PQuestAction message;
    // Converted first, so an unknown trigger is reported before anything about the action itself.
    message.set_triggeraction(PTriggerAction(action.TriggerAction()));
    // The class decides here, not Type(): OpenLocationAction also reports GetItem, and going by
    // the type would treat it as an item action.
    if (const auto* getItem = dynamic_cast<const Actions::GetItemAction*>(&action)) {
        auto& m = *message.mutable_typeaction()->mutable_getitemaction();
        m.set_itemkind(Present(getItem->ItemKind, "ItemKind"));
        m.set_count(getItem->Count);
    } else if (const auto* show = dynamic_cast<const Actions::ShowConversationAction*>(&action)) {
        auto& m = *message.mutable_typeaction()->mutable_showconversatoinaction();
        m.set_conversationfile(Present(show->ConversationFile, "ConversationFile"));
        m.set_conversationname(Present(show->ConversationName, "ConversationName"));
    } else {
        // OpenLocationAction ends here, as does any other class with no branch above.
        throw ArgumentException("Unknown action: " + action.ToString());
    }
    return message;
}

// kept-name: the message "Unknown tirgger action: ", spelled so on purpose.
::PTriggerAction PTriggerAction(Actions::TriggerAction triggerAction)
{
    const auto value = static_cast<std::int32_t>(triggerAction);
    // The cast is meaningful only while both enumerations share the numbers 0 to 2, so a new
    // trigger needs this bound raised too.
    if (value < 0 || value > 2) throw ArgumentException("Unknown tirgger action: " + std::to_string(value));
    return static_cast<::PTriggerAction>(value);
}

::PQuestGiver PQuestGiver(const std::optional<std::string>& kind, const std::optional<std::string>& location,
                          const std::optional<std::string>& prefabKind, const std::optional<std::string>& roomKind,
                          float rotationY, Position position, Position hotPosition)
{
    ::PQuestGiver giver;
    giver.set_kind(Present(kind, "kind"));
    // The one text of the giver that may be absent; the other three throw.
    giver.set_location(OrEmpty(location));
    giver.set_prefabkind(Present(prefabKind, "prefabKind"));
    giver.set_roomkind(Present(roomKind, "roomKind"));
    giver.set_rotationy(rotationY);
    *giver.mutable_position() = ToPosition(position);
    *giver.mutable_hotpos() = ToPosition(hotPosition);
    return giver;
}

::PQuest Quest(const ::PQuestInfo& questInfo)
{
    ::PQuest quest;
    quest.set_kind(questInfo.kind());
    // With a giver the player has to go there first; a quest without one starts out as processed.
    quest.set_state(questInfo.questgiver().empty() ? PQuestState_Processed : PQuestState_NeedGoToQuestGiver);
    // Each pass adds one entry to tasksprogress, enemieshp and visitedrooms, so entry t of each of
    // these lists belongs to task t.
    for (int t = 0; t < questInfo.tasksqueue_size(); ++t) {
        const auto& task = questInfo.tasksqueue(t);
        auto& progress = *quest.add_tasksprogress();
        auto& enemiesHp = *quest.add_enemieshp();
        for (const auto& subTask : task.subtasks()) {
            auto& subProgress = *progress.add_subtasksprogess();
            auto& data = *subProgress.mutable_progress();
            const auto kind = subTask.typesubtask().Data_case();
            // Subtasks about entering or cleaning rooms keep one flag per room; the other kinds
            // share a plain counter.
            if (kind == ::PTypeQuestSubTask::kEnterToRoomSubTask || kind == ::PTypeQuestSubTask::kCleanRoomSubTask) {
                // The flags start as false. Insert reports a key that is already there, so the
                // rooms a, b, a throw at the second a instead of quietly merging.
                auto& flags = *data.mutable_boolmap()->mutable_boolmap();
                for (const auto& room : subTask.roomkinds())
                    if (!flags.insert({room, false}).second)
                        throw ArgumentException("An item with the same key has already been added. Key: " + room);
            } else {
                // Zero is the default anyway; the mutable call matters, because it makes the
                // counter present in the message.
                data.mutable_progresscount()->set_count(0);
            }
            // Added even for a subtask without battles, so that the entries stay in step with the
            // subtasks.
            auto& taskHp = *enemiesHp.add_hpenemiestasks();
            for (const auto& battle : subTask.battleinfo()) {
                // Each battle room starts with 0 wins. The map is keyed by room kind, so a room
                // listed twice within one subtask is refused.
                if (!subProgress.mutable_countwin()->insert({battle.roomkind(), 0}).second)
                    throw ArgumentException("Can't add count win to room='" + battle.roomkind() + "' in quest " +
                                            questInfo.kind());
                auto& battleHp = *taskHp.add_hpenemiessubtasks();
                battleHp.set_roomkind(battle.roomkind());
                // Only the room and the starting wave are set; no enemy health is written here.
                battleHp.set_wave(0);
            }
        }
        auto& visited = *quest.add_visitedrooms();
        // Counts from 0, like the position in the list. No visited room is entered yet.
        visited.set_taskindex(t);
    }
    return quest;
}

} // namespace Game::ProtoEntitiesExtensions
