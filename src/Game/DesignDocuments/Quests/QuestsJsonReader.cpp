/*
 * Turns the text of a quest file into quest definitions and quest givers, checking members and
 * filling defaults on the way. Control runs from the file down through quests, tasks and sub-tasks
 * to battle infos, waves and enemies, and each level passes on a label that says where an error
 * occurred. Sub-tasks and actions are polymorphic: their kind is read first and decides which
 * class is built and which members are read. Those two match member names exactly, while files,
 * quests, givers and battle infos are opened ignoring case. A failure is thrown, so one bad member
 * stops the reading of the whole file.
 */
#include "Game/DesignDocuments/Quests/QuestsJsonReader.h"

#include <array>

#include "Game/Utils/EnumText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game::Quests {

using Documents::Json;
using Documents::JsonObject;
using Documents::NameMatch;

namespace {

// Extends the label of the parent for error messages and counts from 1: parent "wave 2", word
// "enemy" and index 0 give "wave 2, enemy 1".
std::string Numbered(const std::string& parent, std::string_view word, std::size_t index)
{
    return parent + ", " + std::string(word) + " " + std::to_string(index + 1);
}

// A kind member written as a name or as a number (a JSON number, or a text of digits): the number, or nothing
// for a text that is no number. Anything else fails.
std::optional<std::int32_t> KindNumber(const JsonObject& jo, std::string_view name, const Json& value,
                                       std::string& text)
{
    // The text is filled for numbers as well, because the callers quote it in their error messages
    // and look it up as a name when no number comes back.
    if (value.is_number_integer()) {
        text = value.dump();
        return jo.AsInt(name, value);
    }
    if (!value.is_string()) jo.Fail("the member '" + std::string(name) + "' must be a name or a number");
    text = value.get<std::string>();
    return NumberText::TryParseInt32(text);
}

// Absent and null are treated alike here, so the returned reference is never a JSON null. The code
// after the check relies on Fail not returning.
const Json& RequiredMember(const JsonObject& jo, std::string_view name)
{
    const Json* value = jo.Find(name);
    if (!value || value->is_null()) jo.Fail("the member '" + std::string(name) + "' is missing");
    return *value;
}

// The index of the name is its number, so the order of the array is part of the meaning: in
// {"GetItem", "ShowConversation"} the second name gives 1. The comparison is case-sensitive.
template <std::size_t N>
std::optional<std::int32_t> ExactName(const std::array<const char*, N>& names, const std::string& text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

// The JSON values 3 and "3" and the name "EnterInRoom" all give kind 3, while "enterinroom" is
// refused. Numbers are checked against the range before the cast, because the converter chooses
// the class by this value.
Tasks::TypeSubTask ReadTypeSubTask(const JsonObject& jo)
{
    std::string text;
    if (auto number = KindNumber(jo, "TypeSubTask", RequiredMember(jo, "TypeSubTask"), text)) {
        if (*number < 0 || *number >= Tasks::TypeSubTaskCount)
            throw ArgumentException("Unknown type task :" + std::to_string(*number));
        return static_cast<Tasks::TypeSubTask>(*number);
    }
    // Names are looked up in the table that also produces them, so reading and printing can't
    // drift apart.
    for (std::int32_t i = 0; i < Tasks::TypeSubTaskCount; ++i)
        if (text == Tasks::TypeSubTaskName(static_cast<Tasks::TypeSubTask>(i)))
            return static_cast<Tasks::TypeSubTask>(i);
    jo.Fail("'" + text + "' is no sub-task kind (the names are matched exactly)");
}

::PTutorialKind ReadTutorialKind(const JsonObject& jo)
{
    const Json* value = jo.Find("TutorialKind");
    // Only an absent member gets the default. A JSON null goes on to KindNumber and fails there,
    // being neither a number nor a text.
    if (!value) return PTutorialKind_BattleDeck;
    // The positions are the protocol numbers the result is cast to, so "Shop" gives 1 and "Patrol"
    // 5. A new lesson must be added at the place of its number, which also widens the range check
    // below.
    static constexpr std::array<const char*, 6> names{"BattleDeck",   "Shop",  "CardOnyra",
                                                      "PoliceOrders", "Arena", "Patrol"};
    std::string text;
    auto number = KindNumber(jo, "TutorialKind", *value, text);
    if (!number) number = ExactName(names, text);
    // A kind no lesson has would leave the quest waiting for a tutorial that never ends.
    if (!number || *number < 0 || *number >= static_cast<std::int32_t>(names.size()))
        jo.Fail("'" + text + "' is no tutorial kind");
    return static_cast<::PTutorialKind>(*number);
}

Tasks::RoomFlags ReadRoomFlags(const JsonObject& jo, std::string_view name)
{
    Tasks::RoomFlags flags;
    const Json* value = jo.Find(name);
    // An absent member gives no flags, and the sub-task constructor then makes a false one for
    // each of its rooms. A null is no object and fails.
    if (!value) return flags;
    if (!value->is_object()) jo.Fail("the member '" + std::string(name) + "' must be an object of rooms");
    for (const auto& [room, flag] : value->items()) flags.emplace_back(room, jo.AsBool(name, flag));
    return flags;
}

// Needs a JSON array, which the callers get from Array or RequiredArray. The position of an enemy
// goes into its label, so an error names the enemy it concerns.
std::vector<BattleEnemyModel> ReadEnemies(const Json& array, const std::string& what)
{
    std::vector<BattleEnemyModel> enemies;
    for (std::size_t i = 0; i < array.size(); ++i)
        enemies.push_back(
            Documents::ReadBattleEnemyModel(JsonObject(array[i], Numbered(what, "enemy", i), NameMatch::IgnoreCase)));
    return enemies;
}

std::vector<SubTaskBattleInfo> ReadBattleInfos(const JsonObject& jo)
{
    std::vector<SubTaskBattleInfo> infos;
    if (const Json* array = jo.Array("BattleInfo", true))
        for (std::size_t i = 0; i < array->size(); ++i)
            infos.push_back(ReadSubTaskBattleInfo(
                JsonObject((*array)[i], Numbered(jo.What(), "battle info", i), NameMatch::IgnoreCase)));
    return infos;
}

// The SubTasks array must be there, while ShowChangeTask counts as true when it is absent or null.
// Each sub-task is opened with exact member names, so "needCount" isn't accepted for "NeedCount".
QuestTask ReadTask(const JsonObject& object)
{
    const Json& subTasks = object.RequiredArray("SubTasks");
    QuestTask task;
    for (std::size_t i = 0; i < subTasks.size(); ++i)
        task.SubTasks.push_back(QuestSubTaskConverter::ReadJson(
            JsonObject(subTasks[i], Numbered(object.What(), "sub-task", i), NameMatch::Exact)));
    task.ShowChangeTask = object.NullableBool("ShowChangeTask").value_or(true);
    return task;
}

QuestState ReadQuestState(const JsonObject& object)
{
    const Json* value = object.Find("State");
    // The default is for an absent member only; a null matches neither branch below, leaves the
    // state empty and fails.
    if (!value) return QuestState::NotStarted;
    static constexpr EnumMember members[] = {
        {"NotStarted", 0}, {"NeedGoToQuestGiver", 1}, {"Processed", 2}, {"ReturnToQuestGiver", 3}, {"Closed", 4}};
    std::optional<int> state;
    if (value->is_number_integer())
        state = ParseEnumText(members, value->dump());
    else if (value->is_string())
        state = ParseEnumText(members, value->get<std::string>());
    // The raw JSON is quoted, so the message can show a null, an object or a list as well as a
    // wrong name.
    if (!state) object.Fail("the member 'State' must name a quest state, not " + value->dump());
    return static_cast<QuestState>(*state);
}

BaseQuest ReadQuest(const Json& node, std::size_t index)
{
    // The kind names the quest in the errors of its other members.
    std::optional<std::string> kind;
    // Read through a temporary object because the real one needs the kind for its label. A node
    // that is no object skips this step, and its label is made from the index without a kind.
    if (node.is_object()) kind = JsonObject(node, "quest", NameMatch::IgnoreCase).Text("kind");
    const JsonObject object(node, Documents::Label("quest", kind, index), NameMatch::IgnoreCase);

    BaseQuest quest;
    quest.kind = std::move(kind);
    quest.location = object.Text("location");
    quest.questState = ReadQuestState(object);
    quest.questGiver = object.Text("questGiver");
    quest.questFinisher = object.Text("questFinisher");
    // Null, absent and "" all keep the "0" set by BaseQuest.
    if (auto version = object.Text("clientVersion"); version && !version->empty()) quest.clientVersion = *version;
    quest.chapter = object.NullableInt("chapter").value_or(1);
    quest.mainQuest = object.Bool("MainQuest", false);
    quest.reqLevel = object.Int("ReqLevel", 0);
    quest.prize = object.Text("Prize");
    quest.exp = object.Int("Exp", 0);
    quest.bigIcon = object.Text("BigIcon");
    quest.smallIcon = object.Text("SmallIcon");
    if (const Json* tasks = object.Array("TasksQueue", true))
        for (std::size_t i = 0; i < tasks->size(); ++i)
            quest.TasksQueue.push_back(ReadTask(object.Object("task " + std::to_string(i + 1), (*tasks)[i])));
    // PrevQuests is read as a required list, unlike TasksQueue and Actions, which stay empty when
    // Array returns no pointer.
    quest.PrevQuests = object.RequiredTexts("PrevQuests");
    if (const Json* actions = object.Array("Actions", true))
        for (std::size_t i = 0; i < actions->size(); ++i)
            quest.Actions.push_back(QuestActionConverter::ReadJson(
                JsonObject((*actions)[i], Numbered(object.What(), "action", i), NameMatch::Exact)));
    // fileName isn't part of the JSON and is still empty here, so until the caller sets it a side
    // quest reports "side_quests.json".
    return quest;
}

} // namespace

// Also used for the giver inside a ChangeQuestGiver sub-task, so a change here affects both
// places. As with quests, FileName isn't filled from the JSON.
QuestGiver ReadQuestGiver(const JsonObject& object)
{
    QuestGiver giver;
    giver.Kind = object.Text("Kind");
    giver.Location = object.Text("Location");
    giver.PrefabKind = object.Text("PrefabKind");
    giver.RoomKind = object.Text("RoomKind");
    // Both positions follow the same rule: absent or null keeps the default of the struct,
    // anything else must be readable as a position object. The pointers refer to the local giver,
    // so the loop writes straight into the result.
    for (auto [name, position] : {std::pair{"Position", &giver.Position}, std::pair{"HotPos", &giver.HotPos}})
        if (const Json* value = object.Find(name); value && !value->is_null())
            *position = Documents::ReadPosition(object.Object(name, *value));
    giver.RotationY = object.Float("RotationY", 0);
    giver.IsFinisher = object.NullableBool("IsFinisher").value_or(true);
    return giver;
}

// Enemies can be given as one team or as waves, and both forms end up in EnemyWaves. EnemyTeam is
// filled from its own member only, so a file with waves alone leaves it empty.
SubTaskBattleInfo ReadSubTaskBattleInfo(const JsonObject& object)
{
    SubTaskBattleInfo info;
    info.roomKind = object.Text("RoomKind");
    info.chest = object.Text("Chest");
    info.enemyResp = object.Bool("EnemyResp", false);
    if (const Json* team = object.Array("EnemyTeam", true)) info.EnemyTeam = ReadEnemies(*team, object.What());
    // Waves that are given win over the team. Their WaveId is taken as written, 0 when absent, and
    // isn't compared with the position or with the ids of other waves.
    if (const Json* waves = object.Array("EnemyWaves", true)) {
        for (std::size_t i = 0; i < waves->size(); ++i) {
            const JsonObject wave = object.Object("wave " + std::to_string(i + 1), (*waves)[i]);
            info.EnemyWaves.push_back(
                {wave.Int("WaveId", 0), ReadEnemies(wave.RequiredArray("WaveEnemies"), wave.What())});
        }
    } else if (object.Array("EnemyTeam", true)) {
        // A lone team becomes a single wave with id 1: two enemies in EnemyTeam give one wave
        // holding copies of both. With neither member the list of waves stays empty.
        info.EnemyWaves.push_back({1, info.EnemyTeam});
    }
    info.DamageForSimulate = object.NullableInt("DamageForSimulate");
    info.countWin = object.Int("CountWin", 0);
    return info;
}

// Reads what the kinds share, then the members of the one kind, and returns a new object owned by
// the caller. A new kind needs its enum value, its name in TypeSubTaskName and a case here, or it
// ends at the throw at the bottom.
std::unique_ptr<Tasks::QuestSubTask> QuestSubTaskConverter::ReadJson(const JsonObject& jo)
{
    using namespace Tasks;
    const TypeSubTask type = ReadTypeSubTask(jo);
    // Leaves before anything else is read, so rooms, location and battles written for this kind
    // have no effect.
    if (type == TypeSubTask::FakeCompleteQuest) return std::make_unique<CompleteQuestFakeSubTask>();

    const auto roomKind = jo.Text("RoomKind", std::string());
    std::vector<std::string> defaultRooms;
    // A single RoomKind is the short form of a list with one entry. An empty text must not become
    // an entry: it would restrict the sub-task to a room named "", whereas an empty list matches
    // every room.
    if (roomKind && !roomKind->empty()) defaultRooms.push_back(*roomKind);
    // RoomKinds wins when the key exists. With RoomKind "hall" and RoomKinds ["yard"] the result
    // is just "yard"; without RoomKinds it is "hall".
    auto rooms = ExistsKey(jo, "RoomKinds") ? jo.RequiredTexts("RoomKinds") : std::move(defaultRooms);
    const std::int32_t currentCount = jo.Int("CurrentCount", 0);
    auto location = jo.Text("Location", std::string());

    // The kind's own members first, in the order the kinds list them, then the battles.
    const auto common = [&] { return SubTaskCommon{ReadBattleInfos(jo), std::move(rooms), std::move(location)}; };
    // Gives "" for an absent member, for kinds whose texts are optional. Kinds that can't work
    // without a text use RequiredText instead.
    const auto text = [&](std::string_view name) { return jo.Text(name, std::string()); };
    switch (type) {
    case TypeSubTask::KillEnemy: {
        auto enemy = jo.RequiredText("EnemyKind");
        const auto needCount = jo.RequiredInt("NeedCount");
        return std::make_unique<KillEnemySubTask>(std::move(enemy), needCount, currentCount, common());
    }
    case TypeSubTask::GetItem: {
        auto item = jo.RequiredText("ItemKind");
        const auto needCount = jo.RequiredInt("NeedCount");
        auto fromEnemy = jo.RequiredText("FromEnemyKind");
        // An absent probability is 1, so the item isn't made rarer by leaving the member out.
        const float probability = jo.Float("ProbabilityGet", 1.0f);
        return std::make_unique<GetItemSubTask>(std::move(item), needCount, std::move(fromEnemy), currentCount,
                                                probability, common());
    }
    case TypeSubTask::TalkWithCharacter: {
        auto character = jo.RequiredText("CharacterKind");
        const bool isTalk = jo.Bool("IsTalk", false);
        return std::make_unique<TalkWithCharacterSubTask>(std::move(character), isTalk, common());
    }
    case TypeSubTask::EnterInRoom: {
        // The flags may come back empty; the constructor then derives them from the rooms in
        // common and refuses a room listed twice.
        auto flags = ReadRoomFlags(jo, "IsEnter");
        return std::make_unique<EnterToRoomSubTask>(std::move(flags), common());
    }
    case TypeSubTask::CleanRooms: {
        auto flags = ReadRoomFlags(jo, "IsClean");
        return std::make_unique<CleanRoomSubTask>(std::move(flags), common());
    }
    case TypeSubTask::GetQuest: {
        auto giver = text("QuestGiver");
        auto name = text("QuestName");
        const bool isGetQuest = jo.Bool("IsGetQuest", false);
        return std::make_unique<GetQuestSubTask>(std::move(name), std::move(giver), isGetQuest, common());
    }
    case TypeSubTask::GetLevel: {
        const auto level = jo.Int("Level", 0);
        return std::make_unique<GetLevelSubTask>(level, common());
    }
    case TypeSubTask::EnterToDungeon: {
        auto dungeon = text("DungeonKind");
        const auto count = jo.Int("Count", 0);
        return std::make_unique<EnterToDungeonSubTask>(std::move(dungeon), count, currentCount, common());
    }
    case TypeSubTask::WinDungeon: {
        auto dungeon = text("DungeonKind");
        const auto count = jo.Int("Count", 0);
        auto prize = text("DungeonPrize");
        // Unlike the other flags of the sub-tasks, this one is true when absent.
        const bool autoExit = jo.Bool("AutoExit", true);
        return std::make_unique<WinDungeonSubTask>(std::move(dungeon), count, std::move(prize), autoExit, currentCount,
                                                   common());
    }
    case TypeSubTask::ShowConversation: {
        auto file = text("ConversationFile");
        auto name = text("ConversationName");
        return std::make_unique<ShowConversationSubTask>(std::move(file), std::move(name), common());
    }
    case TypeSubTask::PlayCutscene:
        return std::make_unique<PlayCutsceneSubTask>(text("CutsceneName"), common());
    case TypeSubTask::PlayTutorial:
        return std::make_unique<PlayTutorialSubTask>(ReadTutorialKind(jo), common());
    case TypeSubTask::ChangeBark: {
        auto giver = text("QuestGiver");
        auto barks = jo.Texts("Barks");
        return std::make_unique<ChangeBarkForQuestGiverSubTask>(std::move(giver), std::move(barks), common());
    }
    case TypeSubTask::ChangeQuestGiver: {
        // Three outcomes: an absent member keeps the blank giver, a null gives no giver at all,
        // and an object is read as one. That object is opened ignoring case although the sub-task
        // around it is matched exactly.
        std::optional<QuestGiver> giver = QuestGiver::Default();
        if (const Json* value = jo.Find("QuestGiver"))
            giver = value->is_null() ? std::nullopt
                                     : std::optional(ReadQuestGiver(
                                           JsonObject(*value, jo.What() + ", QuestGiver", NameMatch::IgnoreCase)));
        return std::make_unique<ChangeQuestGiverSubTask>(std::move(giver), common());
    }
    // Listed so that the switch names every kind; the early return above has already dealt with
    // it.
    case TypeSubTask::FakeCompleteQuest:
        break;
    }
    throw ArgumentException("Unknown type task :" + std::to_string(static_cast<std::int32_t>(type)));
}

// Reads the type, then the trigger, then the members of the chosen action. Both selectors may be a
// number, a text of digits or an exact name, so 1, "1" and "ShowConversation" build the same
// class.
std::unique_ptr<Actions::BaseAction> QuestActionConverter::ReadJson(const JsonObject& jo)
{
    using namespace Actions;
    std::string text;
    auto type = KindNumber(jo, "TypeAction", RequiredMember(jo, "TypeAction"), text);
    if (!type) type = ExactName(std::array<const char*, 2>{"GetItem", "ShowConversation"}, text);
    if (!type) jo.Fail("'" + text + "' is no action type (the names are matched exactly)");
    // Checked after the name lookup, which can only give 0 or 1, so this catches numbers such as 2
    // that the file gives directly.
    if (*type != 0 && *type != 1) throw ArgumentException("Unknown type action :" + std::to_string(*type));

    const Json* triggerValue = jo.Find("TriggerAction");
    // Only an absent trigger ends here; a null passes this test and fails in KindNumber with the
    // message about a name or a number.
    if (!triggerValue) jo.Fail("the member 'TriggerAction' is missing");
    auto trigger = KindNumber(jo, "TriggerAction", *triggerValue, text);
    if (!trigger)
        trigger = ExactName(std::array<const char*, 3>{"OnStartQuest", "OnFinishQuest", "OnStartDungeonClient"}, text);
    if (!trigger) jo.Fail("'" + text + "' is no trigger (the names are matched exactly)");
    // The number isn't limited to the three names. A 7 is kept as it is and is refused only when
    // PTriggerAction converts the action into its message.
    const auto when = static_cast<Actions::TriggerAction>(*trigger);

    if (*type == 0)
        return std::make_unique<GetItemAction>(when, jo.Text("ItemKind", std::string()), jo.Int("Count", 0));
    return std::make_unique<ShowConversationAction>(when, jo.Text("ConversationFile", std::string()),
                                                    jo.Text("ConversationName", std::string()));
}

// Returns nothing when ParseDocument yields no document; a document of the wrong shape throws
// instead. Callers have to handle both.
std::optional<QuestsJson> ReadQuestsJson(std::string_view text)
{
    auto document = Documents::ParseDocument(text);
    if (!document) return std::nullopt;
    const JsonObject file(*document, "quest file", NameMatch::IgnoreCase);
    // Both arrays are fetched before any entry is read, so a file without QuestGivers fails at
    // once and not after its quests have been built.
    const Json& quests = file.RequiredArray("Quests");
    const Json& givers = file.RequiredArray("QuestGivers");

    QuestsJson result;
    for (std::size_t i = 0; i < quests.size(); ++i) result.Quests.push_back(ReadQuest(quests[i], i));
    for (std::size_t i = 0; i < givers.size(); ++i) {
        std::optional<std::string> kind;
        // The kind is read ahead for the label, as in ReadQuest, so errors in the other members
        // can name the giver.
        if (givers[i].is_object()) kind = JsonObject(givers[i], "quest giver", NameMatch::IgnoreCase).Text("Kind");
        result.QuestGivers.push_back(
            ReadQuestGiver(JsonObject(givers[i], Documents::Label("quest giver", kind, i), NameMatch::IgnoreCase)));
    }
    return result;
}

} // namespace Game::Quests
