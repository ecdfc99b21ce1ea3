/*
 * Pins down how quest files are read and turned into protocol messages. ReadQuestsJson parses the
 * text into quests and givers and refuses many errors at once; PE::QuestInfo then converts a quest
 * and refuses what the reader let through, and PE::Quest makes a fresh progress record from the
 * result. The helpers below wrap a fragment of JSON in the smallest valid file, so a test states
 * just the members it is about. Which stage reports an error is part of what is tested, hence the
 * separate load and convert checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/DesignDocuments/Quests/QuestsJsonReader.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

using Game::ArgumentException;
using Game::Quests::QuestsJson;
using Game::Quests::ReadQuestsJson;
using TestSupport::ErrorText;
namespace PE = Game::ProtoEntitiesExtensions;

namespace {

// Reads a file that is expected to have content. A skipped text raises a plain runtime_error, not
// the ArgumentException the tests look for, so it cannot pass for a refused file.
QuestsJson Read(const std::string& text)
{
    auto file = ReadQuestsJson(text);
    if (!file) throw std::runtime_error("the text was skipped");
    return std::move(*file);
}

// A file of one quest with the given members (after "kind" and "PrevQuests").
std::string OneQuest(const std::string& members)
{
    // The comma is added only when members follow, because a trailing one would be malformed JSON:
    // with "exp": 5 the quest ends in [], "exp": 5} and without members in []}.
    return R"({"Quests": [{"kind": "q1", "PrevQuests": [])" + (members.empty() ? "" : ", " + members) +
           R"(}], "QuestGivers": []})";
}

// Runs both stages on the first quest, so an error from either escapes; tests that must tell them
// apart call the stages separately.
PQuestInfo Converted(const std::string& members)
{
    return PE::QuestInfo(Read(OneQuest(members)).Quests.at(0));
}

// A quest whose one task holds one sub-task, converted.
PQuestSubTask SubTask(const std::string& subTask)
{
    // Returned by value, since the converted quest is a temporary and a reference into it would
    // dangle after this statement.
    return Converted(R"("TasksQueue": [{"SubTasks": [)" + subTask + "]}]").tasksqueue(0).subtasks(0);
}

} // namespace

// Fixes the values a quest gets when its optional members are omitted, and for some of them when
// they are null or empty.
TEST(QuestsJsonReaderTest, AQuestWithOnlyItsKindAndPreviousQuestsTakesTheDefaults)
{
    const auto info = Converted("");
    EXPECT_EQ(info.kind(), "q1");
    EXPECT_EQ(info.chapter(), 1);
    EXPECT_EQ(info.clientversion(), "0");
    EXPECT_EQ(info.reqlevel(), 0);
    EXPECT_FALSE(info.mainquest());
    EXPECT_EQ(info.tasksqueue_size(), 0);
    EXPECT_EQ(info.actions_size(), 0);
    for (const auto& text :
         {info.location(), info.questgiver(), info.questfinisher(), info.prize(), info.bigicon(), info.smallicon()})
        EXPECT_EQ(text, "");

    // For the client version an empty text counts as missing, just like null, and both give "0".
    EXPECT_EQ(Converted(R"("clientVersion": "", "chapter": null)").clientversion(), "0");
    EXPECT_EQ(Converted(R"("clientVersion": null, "chapter": null)").chapter(), 1);
    EXPECT_EQ(Converted(R"("clientVersion": "1.2", "chapter": 3)").clientversion(), "1.2");
}

// Members of quests and givers are matched without regard to letter case, unlike sub-task members,
// which a later test shows to be exact.
TEST(QuestsJsonReaderTest, QuestMembersMatchInAnyCaseAndAnExactMatchWins)
{
    auto info = Converted(R"("REQLEVEL": 4, "prize": "cb_a", "Location": "loc", "mainquest": true)");
    EXPECT_EQ(info.reqlevel(), 4);
    EXPECT_EQ(info.prize(), "cb_a");
    EXPECT_EQ(info.location(), "loc");
    EXPECT_TRUE(info.mainquest());
    // Both spellings: the exact one, wherever it stands.
    info = Converted(R"("exp": 5, "Exp": 7, "EXP": 9)");
    // The exact "Exp" stands between the other two spellings, so 7 rules out both first-wins and
    // last-wins.
    EXPECT_EQ(info.exp(), 7);

    // The top-level arrays and the position's coordinates are also matched in any case.
    const auto givers = Read(R"({"questgivers": [{"kind": "ch_a", "PrefabKind": "p", "ROOMKIND": "r",
                                   "position": {"x": 2, "Y": 3}, "isfinisher": false}, {"Kind": "ch_b"}],
                                 "quests": []})")
                            .QuestGivers;
    ASSERT_EQ(givers.size(), 2u);
    EXPECT_EQ(givers[0].RoomKind, "r");
    EXPECT_EQ(givers[0].Position, Game::Position(2, 3));
    EXPECT_FALSE(givers[0].IsFinisher);
    // A giver who says nothing about finishing is a finisher, and its hot position falls back to
    // the origin.
    EXPECT_TRUE(givers[1].IsFinisher);
    EXPECT_EQ(givers[1].HotPos, Game::Position(0, 0));
}

// Null counts as missing and takes the giver, whereas an empty text is a deliberate "no finisher"
// and is kept.
TEST(QuestsJsonReaderTest, TheFinisherFallsBackToTheGiverOnlyWhenMissing)
{
    EXPECT_EQ(Converted(R"("questGiver": "ch_a")").questfinisher(), "ch_a");
    EXPECT_EQ(Converted(R"("questGiver": "ch_a", "questFinisher": null)").questfinisher(), "ch_a");
    EXPECT_EQ(Converted(R"("questGiver": "ch_a", "questFinisher": "")").questfinisher(), "");
    EXPECT_EQ(Converted(R"("questGiver": "ch_a", "questFinisher": "ch_b")").questfinisher(), "ch_b");
    EXPECT_EQ(Converted("").questgiver(), "");
}

TEST(QuestsJsonReaderTest, TasksShowTheirChangesUnlessTheySayOtherwise)
{
    // Three tasks, with the flag omitted, null and false: the first two default to true, so false
    // has to be stated explicitly.
    const auto info = Converted(R"("TasksQueue": [{"SubTasks": []}, {"SubTasks": [], "ShowChangeTask": null},
                                                 {"subtasks": [], "showchangetask": false}])");
    ASSERT_EQ(info.tasksqueue_size(), 3);
    EXPECT_TRUE(info.tasksqueue(0).showchangetask());
    EXPECT_TRUE(info.tasksqueue(1).showchangetask());
    EXPECT_FALSE(info.tasksqueue(2).showchangetask());
}

// EnemyWaves has priority whenever it is present, and EnemyTeam serves as the fallback.
TEST(QuestsJsonReaderTest, WavesComeFromEnemyWavesEvenEmptyElseFromTheSingleTeam)
{
    // Converts a sub-task with one battle info. The deduced return type is a value, so the result
    // is a copy that survives the temporary message.
    const auto battle = [](const std::string& info) {
        return SubTask(R"({"TypeSubTask": "CleanRooms", "RoomKinds": ["r1"], "BattleInfo": [)" + info + "]}")
            .battleinfo(0);
    };
    const auto single = battle(R"({"RoomKind": "r1", "EnemyTeam": [{"Kind": "en_a", "Level": 2},
                                                                    {"kind": "en_b", "level": 3, "health": 40}]})");
    ASSERT_EQ(single.wavebattleinfo_size(), 1);
    // A lone team becomes a single wave, numbered 1.
    EXPECT_EQ(single.wavebattleinfo(0).waveid(), 1);
    ASSERT_EQ(single.wavebattleinfo(0).enemyteam_size(), 2);
    EXPECT_EQ(single.wavebattleinfo(0).enemyteam(1).kind(), "en_b");
    EXPECT_EQ(single.wavebattleinfo(0).enemyteam(1).level(), 3);
    EXPECT_FALSE(single.wavebattleinfo(0).enemyteam(0).has_health());
    EXPECT_EQ(single.wavebattleinfo(0).enemyteam(1).health().value(), 40);
    EXPECT_EQ(single.chest(), "");
    EXPECT_EQ(single.damageforsimulate(), 0);

    // An empty EnemyWaves still counts as given: the battle gets no waves even though a team is
    // listed.
    EXPECT_EQ(battle(R"({"RoomKind": "r1", "EnemyTeam": [{"Kind": "en_a"}], "EnemyWaves": []})").wavebattleinfo_size(),
              0);
    EXPECT_EQ(battle(R"({"RoomKind": "r1"})").wavebattleinfo_size(), 0);
    const auto waves = battle(R"({"RoomKind": "r1", "Chest": "cb_c", "EnemyResp": true, "DamageForSimulate": 9,
                                  "EnemyTeam": [{"Kind": "en_a"}],
                                  "EnemyWaves": [{"WaveId": 4, "WaveEnemies": [{"Kind": "en_w", "Level": 1}]}]})");
    // With both members given, the team is ignored and the wave keeps its own number, 4.
    ASSERT_EQ(waves.wavebattleinfo_size(), 1);
    EXPECT_EQ(waves.wavebattleinfo(0).waveid(), 4);
    EXPECT_EQ(waves.wavebattleinfo(0).enemyteam(0).kind(), "en_w");
    EXPECT_EQ(waves.chest(), "cb_c");
    EXPECT_TRUE(waves.enemyresp());
    // The 9 from the file does not reach the message, so the field keeps its default of 0.
    EXPECT_EQ(waves.damageforsimulate(), 0);
}

// Goes through the sub-task kinds, checking for each which message is chosen and what its omitted
// members become.
TEST(QuestsJsonReaderTest, SubTasksReadTheirKindAndCommonMembers)
{
    const auto kill = SubTask(R"({"TypeSubTask": "KillEnemy", "EnemyKind": "", "NeedCount": 3, "CurrentCount": 2})");
    ASSERT_TRUE(kill.typesubtask().has_killenemysubtask());
    EXPECT_EQ(kill.typesubtask().killenemysubtask().needcount(), 3);
    // An empty enemy kind is accepted and kept; null is refused at conversion, as a later test
    // shows.
    EXPECT_EQ(kill.typesubtask().killenemysubtask().enemykind(), "");
    EXPECT_EQ(kill.roomkinds_size(), 0);
    EXPECT_EQ(kill.location(), "");
    EXPECT_EQ(kill.battleinfo_size(), 0);

    const auto oneRoom = SubTask(R"({"TypeSubTask": "EnterInRoom", "RoomKind": "r1", "Location": "loc"})");
    // A single RoomKind is turned into a list of one, so readers of the message deal with the list
    // alone.
    ASSERT_EQ(oneRoom.roomkinds_size(), 1);
    EXPECT_EQ(oneRoom.roomkinds(0), "r1");
    EXPECT_EQ(oneRoom.location(), "loc");
    EXPECT_TRUE(oneRoom.typesubtask().has_entertoroomsubtask());
    // An explicit RoomKinds wins over RoomKind even when empty, the same rule as for enemy waves.
    EXPECT_EQ(SubTask(R"({"TypeSubTask": "EnterInRoom", "RoomKind": "r1", "RoomKinds": []})").roomkinds_size(), 0);

    // The kind by number, as a JSON number or a text of digits.
    EXPECT_TRUE(SubTask(R"({"TypeSubTask": 7})").typesubtask().has_entertodungeonsubtask());
    EXPECT_TRUE(SubTask(R"({"TypeSubTask": "7", "DungeonKind": "d"})").typesubtask().has_entertodungeonsubtask());

    const auto item = SubTask(R"({"TypeSubTask": "GetItem", "ItemKind": "i", "NeedCount": 1, "FromEnemyKind": ""})");
    // The chance to get the item defaults to certainty.
    EXPECT_EQ(item.typesubtask().getitemsubtask().probabilityget(), 1.0f);
    const auto win = SubTask(R"({"TypeSubTask": "WinDungeon", "DungeonKind": "d", "Count": 2})").typesubtask();
    // Leaving the dungeon automatically is the default; the prize, also omitted, becomes an empty
    // text.
    EXPECT_TRUE(win.windungeonsubtask().autoexit());
    EXPECT_EQ(win.windungeonsubtask().dungeonprize(), "");
    EXPECT_EQ(SubTask(R"({"TypeSubTask": "PlayTutorial", "TutorialKind": "Patrol"})")
                  .typesubtask()
                  .playtutorial()
                  .tutorialkind(),
              PTutorialKind_Patrol);
    // The tutorial kind may be given by name or by number; 5 and "Patrol" mean the same.
    EXPECT_EQ(
        SubTask(R"({"TypeSubTask": "PlayTutorial", "TutorialKind": 5})").typesubtask().playtutorial().tutorialkind(),
        PTutorialKind_Patrol);
    EXPECT_TRUE(SubTask(R"({"TypeSubTask": "PlayTutorial"})").typesubtask().has_playtutorial());
    // An omitted tutorial kind still produces the message, with BattleDeck as its value.
    EXPECT_EQ(SubTask(R"({"TypeSubTask": "PlayTutorial"})").typesubtask().playtutorial().tutorialkind(),
              PTutorialKind_BattleDeck);

    // With no giver members at all the new giver consists of empty texts and zeros, and conversion
    // succeeds. An explicit null giver is refused instead.
    const auto blank =
        SubTask(R"({"TypeSubTask": "ChangeQuestGiver"})").typesubtask().changequestgiver().newquestgiver();
    EXPECT_EQ(blank.kind(), "");
    EXPECT_EQ(blank.roomkind(), "");
    EXPECT_EQ(blank.position().x(), 0);
    EXPECT_EQ(blank.rotationy(), 0.0f);
    const auto barks = SubTask(R"({"TypeSubTask": "ChangeBark", "QuestGiver": "ch_a", "Barks": ["b1", "b2"]})");
    ASSERT_EQ(barks.typesubtask().changebarks().barks_size(), 2);
    EXPECT_EQ(barks.typesubtask().changebarks().questgiver(), "ch_a");
    EXPECT_EQ(SubTask(R"({"TypeSubTask": "PlayCutscene", "CutsceneName": "intro"})")
                  .typesubtask()
                  .playcutscenesubtask()
                  .cutsenename(),
              "intro");
}

// Without IsEnter the flags are built from the rooms, all false. A given map is taken as it is, so
// r1 is absent in the second case and not filled in.
TEST(QuestsJsonReaderTest, RoomFlagsComeFromTheRoomsOnlyWhenTheFileGivesNone)
{
    using Game::Quests::Tasks::EnterToRoomSubTask;
    // Looks at the structure the reader built, without converting it. The flags are returned as a
    // copy, because the file is local to the call.
    const auto read = [](const std::string& subTask) {
        auto file = Read(OneQuest(R"("TasksQueue": [{"SubTasks": [)" + subTask + "]}]"));
        // A cast to a reference throws if the sub-task has another type, so a wrongly chosen class
        // fails the test instead of being read.
        return dynamic_cast<const EnterToRoomSubTask&>(*file.Quests[0].TasksQueue[0].SubTasks[0]).IsEnter;
    };
    EXPECT_EQ(read(R"({"TypeSubTask": "EnterInRoom", "RoomKinds": ["r1", "r2"]})"),
              (Game::Quests::Tasks::RoomFlags{{"r1", false}, {"r2", false}}));
    EXPECT_EQ(read(R"({"TypeSubTask": "EnterInRoom", "RoomKinds": ["r1", "r2"], "IsEnter": {"r2": true}})"),
              (Game::Quests::Tasks::RoomFlags{{"r2", true}}));
    // The flags are keyed by room, so naming a room twice is refused.
    EXPECT_NE(ErrorText<ArgumentException>([&] { read(R"({"TypeSubTask": "EnterInRoom", "RoomKinds": ["r", "r"]})"); }),
              "(no error)");
}

// These errors must appear while reading, before any conversion, so the helper calls the reader
// alone.
TEST(QuestsJsonReaderTest, BadSubTasksFailToLoad)
{
    const auto loadError = [](const std::string& subTask) {
        return ErrorText<ArgumentException>(
            [&] { Read(OneQuest(R"("TasksQueue": [{"SubTasks": [)" + subTask + "]}]")); });
    };
    EXPECT_EQ(loadError(R"({"TypeSubTask": 15})"), "Unknown type task :15");
    // A text of digits, sign included, is taken as a number first; the refusal is for the unknown
    // number -1 and not for an unknown name.
    EXPECT_EQ(loadError(R"({"TypeSubTask": "-1"})"), "Unknown type task :-1");
    // The wording of the class is not a kind, and kinds match in their exact case.
    EXPECT_NE(loadError(R"({"TypeSubTask": "EnterToRoom"})").find("'EnterToRoom' is no sub-task kind"),
              std::string::npos);
    // Correct members are supplied, which leaves the letter case of the kind as the one thing to
    // refuse.
    EXPECT_NE(loadError(R"({"TypeSubTask": "killenemy", "EnemyKind": "e", "NeedCount": 1})"), "(no error)");
    EXPECT_NE(loadError(R"({"RoomKind": "r1"})"), "(no error)");
    // Sub-task members match exactly, so a lower-case name is a missing one.
    EXPECT_EQ(loadError(R"({"TypeSubTask": "KillEnemy", "enemyKind": "e", "NeedCount": 1})"),
              "quest 'q1', task 1, sub-task 1: the member 'EnemyKind' is missing");
    // The item sub-task converted earlier had an empty FromEnemyKind. Here it is omitted, and that
    // is an error: empty is a value, missing is not.
    EXPECT_NE(loadError(R"({"TypeSubTask": "GetItem", "ItemKind": "i", "NeedCount": 1})"), "(no error)");
    EXPECT_NE(loadError(R"({"TypeSubTask": "TalkWithCharacter"})"), "(no error)");
    EXPECT_NE(loadError(R"({"TypeSubTask": "CleanRooms", "RoomKinds": null})"), "(no error)");
    EXPECT_NE(loadError(R"({"TypeSubTask": "ChangeBark", "Barks": null})"), "(no error)");
    // Null is refused for Level, though omitting Level loads without trouble, as the next test
    // relies on.
    EXPECT_NE(loadError(R"({"TypeSubTask": "GetLevel", "Level": null})"), "(no error)");
    EXPECT_NE(loadError(R"({"TypeSubTask": "PlayTutorial", "TutorialKind": 9})"), "(no error)");
    // Digits in quotes are accepted for the sub-task kind but not for ordinary numbers such as
    // this one.
    EXPECT_EQ(loadError(R"({"TypeSubTask": "GetLevel", "Level": "3"})"),
              "quest 'q1', task 1, sub-task 1: the member 'Level' must be a 32-bit integer, not \"3\"");
}

// Covers definitions that the reader accepts and the conversion refuses, mostly texts that are
// null or were never given.
TEST(QuestsJsonReaderTest, SomeDefinitionsLoadButDoNotConvert)
{
    // Reading stands outside ErrorText, so a failure to load breaks the test instead of being
    // taken for a conversion error.
    const auto convertError = [](const std::string& members) {
        const auto file = Read(OneQuest(members));
        return ErrorText<ArgumentException>([&] { PE::QuestInfo(file.Quests.at(0)); });
    };
    // The marker kind ignores everything else and has no case in the protocol.
    EXPECT_EQ(convertError(R"("TasksQueue": [{"SubTasks": [{"TypeSubTask": "FakeCompleteQuest", "RoomKinds": ["r"],
                                                            "Location": null, "BattleInfo": 5}]}])"),
              "Unknown subtask: CompleteQuestFakeSubTask ");
    EXPECT_EQ(convertError(R"("TasksQueue": [{"SubTasks": [{"TypeSubTask": "KillEnemy", "EnemyKind": null,
                                                            "NeedCount": 1}]}])"),
              "Value cannot be null. (Parameter 'EnemyKind')");
    EXPECT_EQ(convertError(R"("TasksQueue": [{"SubTasks": [{"TypeSubTask": "GetLevel", "Location": null}]}])"),
              "Value cannot be null. (Parameter 'location')");
    EXPECT_EQ(
        convertError(R"("TasksQueue": [{"SubTasks": [{"TypeSubTask": "ChangeQuestGiver", "QuestGiver": null}]}])"),
        "Value cannot be null. (Parameter 'QuestGiver')");
    // A battle info with no members loads; its missing room is noticed during conversion.
    EXPECT_EQ(convertError(R"("TasksQueue": [{"SubTasks": [{"TypeSubTask": "CleanRooms", "BattleInfo": [{}]}]}])"),
              "Value cannot be null. (Parameter 'roomKind')");

    // A quest without a kind loads too, so code that handles read quests cannot assume that a kind
    // is there.
    const auto file = Read(R"({"Quests": [{"PrevQuests": []}],
                               "QuestGivers": [{"Kind": "ch_a", "RoomKind": "r"}]})");
    EXPECT_EQ(ErrorText<ArgumentException>([&] { PE::QuestInfo(file.Quests[0]); }),
              "Value cannot be null. (Parameter 'kind')");
    const auto& giver = file.QuestGivers[0];
    EXPECT_EQ(ErrorText<ArgumentException>([&] {
                  // Passes the giver's members one by one to the conversion. Kind and RoomKind
                  // were given, so the missing PrefabKind is the one reported.
                  PE::PQuestGiver(giver.Kind, giver.Location, giver.PrefabKind, giver.RoomKind, giver.RotationY,
                                  giver.Position, giver.HotPos);
              }),
              "Value cannot be null. (Parameter 'prefabKind')");
}

// The type and the trigger accept a name, a number or digits in a text; names must match in their
// exact letter case.
TEST(QuestsJsonReaderTest, ActionsReadTheirTypeAndTriggerExactly)
{
    // The first action uses names and omits its conversation members; the second uses the number 0
    // for the item action and the text "2" for its trigger.
    const auto show = Converted(R"("Actions": [{"TypeAction": "ShowConversation", "TriggerAction": "OnFinishQuest"},
                                               {"TypeAction": 0, "TriggerAction": "2", "ItemKind": "key", "Count": 2}])");
    ASSERT_EQ(show.actions_size(), 2);
    ASSERT_TRUE(show.actions(0).typeaction().has_showconversatoinaction());
    // Omitted conversation texts become empty and do not stop the conversion.
    EXPECT_EQ(show.actions(0).typeaction().showconversatoinaction().conversationfile(), "");
    EXPECT_EQ(show.actions(0).typeaction().showconversatoinaction().conversationname(), "");
    EXPECT_EQ(show.actions(0).triggeraction(), PTriggerAction_OnFinishQuest);
    EXPECT_EQ(show.actions(1).typeaction().getitemaction().itemkind(), "key");
    EXPECT_EQ(show.actions(1).typeaction().getitemaction().count(), 2);
    EXPECT_EQ(show.actions(1).triggeraction(), PTriggerAction_OnStartDungeonClient);

    const auto loadError = [](const std::string& action) {
        return ErrorText<ArgumentException>([&] { Read(OneQuest(R"("Actions": [)" + action + "]")); });
    };
    EXPECT_NE(loadError(R"({"TypeAction": "showconversation", "TriggerAction": "OnFinishQuest"})"), "(no error)");
    // The digits are read as the number 2, which is no action type; the message therefore shows 2
    // as a number would be shown.
    EXPECT_EQ(loadError(R"({"TypeAction": "2", "TriggerAction": "OnFinishQuest"})"), "Unknown type action :2");
    EXPECT_NE(loadError(R"({"TypeAction": "GetItem"})"), "(no error)");
    // An empty trigger is refused like an omitted one, with no default in its place.
    EXPECT_NE(loadError(R"({"TypeAction": "GetItem", "TriggerAction": ""})"), "(no error)");

    // A trigger number the protocol does not have loads and is refused when converted.
    const auto file = Read(OneQuest(R"("Actions": [{"TypeAction": "GetItem", "TriggerAction": 3}])"));
    EXPECT_EQ(ErrorText<ArgumentException>([&] { PE::QuestInfo(file.Quests[0]); }), "Unknown tirgger action: 3");
    // Built directly in code: the class exists, but the conversion has no case for it, so the
    // message falls back to the action's own description.
    const Game::Quests::Actions::OpenLocationAction open(Game::Quests::Actions::TriggerAction::OnStartQuest, "loc");
    EXPECT_EQ(ErrorText<ArgumentException>([&] { PE::PQuestAction(open); }),
              "Unknown action: [OpenLocationAction: Location=loc, TriggerAction=OnStartQuest]");
}

// Separates texts that are skipped, files that combine, and files that are refused with the place
// of the error.
TEST(QuestsJsonReaderTest, FilesAreSkippedMergedOrRefused)
{
    // These give an empty result and not an error, so a caller has to check for it before using
    // the file.
    EXPECT_FALSE(ReadQuestsJson("null").has_value());
    EXPECT_FALSE(ReadQuestsJson("").has_value());
    EXPECT_FALSE(ReadQuestsJson(" \n\t").has_value());

    auto merged = Read(R"({"Quests": [{"kind": "a", "PrevQuests": []}, {"kind": "b", "PrevQuests": ["a"]}],
                           "QuestGivers": [{"Kind": "ch_1"}]})");
    merged.Merge(Read(R"({"Quests": [{"kind": "a", "PrevQuests": []}], "QuestGivers": [{"Kind": "ch_2"}]})"));
    // Merging appends and does not remove duplicates: two quests plus one make three, and "a"
    // stands both first and last.
    ASSERT_EQ(merged.Quests.size(), 3u);
    EXPECT_EQ(merged.Quests[1].Kind(), "b");
    EXPECT_EQ(merged.Quests[2].Kind(), "a");
    EXPECT_EQ(merged.QuestGivers[1].Kind, "ch_2");
    EXPECT_EQ(PE::QuestInfo(merged.Quests[1]).prevquests(0), "a");

    const auto error = [](const std::string& text) { return ErrorText<ArgumentException>([&] { Read(text); }); };
    EXPECT_EQ(error(R"({"Quests": []})"), "quest file: the member 'QuestGivers' is missing");
    // PrevQuests must be written even when empty; null is no substitute for an empty array, as the
    // next check shows.
    EXPECT_EQ(error(R"({"Quests": [{"kind": "q"}], "QuestGivers": []})"),
              "quest 'q': the member 'PrevQuests' is missing");
    EXPECT_EQ(error(R"({"Quests": [{"kind": "q", "PrevQuests": null}], "QuestGivers": []})"),
              "quest 'q': the member 'PrevQuests' must be an array, not null");
    EXPECT_EQ(error(R"({"Quests": [{"kind": "q", "PrevQuests": [], "TasksQueue": [{}]}], "QuestGivers": []})"),
              "quest 'q', task 1: the member 'SubTasks' is missing");
    // The place in the message grows with the nesting, and each step counts from 1, so the first
    // wave of the first battle info is found directly.
    EXPECT_EQ(error(OneQuest(R"("TasksQueue": [{"SubTasks": [{"TypeSubTask": "CleanRooms", "BattleInfo": [
                                  {"RoomKind": "r", "EnemyWaves": [{"WaveId": 1}]}]}]}])")),
              "quest 'q1', task 1, sub-task 1, battle info 1, wave 1: the member 'WaveEnemies' is missing");
    EXPECT_NE(error(R"({"Quests": [}, "QuestGivers": []})").find("Malformed JSON"), std::string::npos);
    // A repeated key is refused; neither the first nor the last value wins.
    EXPECT_EQ(error(R"({"Quests": [], "QuestGivers": [], "Quests": []})"),
              "An item with the same key has already been added. Key: Quests");
    EXPECT_EQ(error("[1]"), "quest file: must be an object, not [1]");
}

// Converts a quest and derives its starting record: a progress entry for each sub-task, with
// counters at zero and flags at false.
TEST(QuestsJsonReaderTest, ANewQuestRecordHasOneEmptyProgressPerTaskAndSubTask)
{
    const auto record = [](const std::string& members) { return PE::Quest(Converted(members)); };
    const auto empty = record(R"("questGiver": "ch_a")");
    EXPECT_EQ(empty.kind(), "q1");
    // A quest with a giver begins by sending the player there. The quest below has no giver and
    // starts as Processed.
    EXPECT_EQ(empty.state(), PQuestState_NeedGoToQuestGiver);
    EXPECT_EQ(empty.tasksprogress_size(), 0);
    EXPECT_EQ(empty.enemieshp_size(), 0);
    EXPECT_EQ(empty.visitedrooms_size(), 0);

    // One sub-task with two battles, one that needs two rooms, and a second task that is empty, so
    // that the record's shape can be compared at each level.
    const auto quest = record(R"("TasksQueue": [{"SubTasks": [
        {"TypeSubTask": "KillEnemy", "EnemyKind": "e", "NeedCount": 2,
         "BattleInfo": [{"RoomKind": "r1"}, {"RoomKind": "r2"}]},
        {"TypeSubTask": "EnterInRoom", "RoomKinds": ["r1", "r2"]}]}, {"SubTasks": []}])");
    EXPECT_EQ(quest.state(), PQuestState_Processed);
    ASSERT_EQ(quest.tasksprogress_size(), 2);
    ASSERT_EQ(quest.visitedrooms_size(), 2);
    // There is one visited-rooms entry per task, even for the empty second task, and each carries
    // its task's index.
    EXPECT_EQ(quest.visitedrooms(1).taskindex(), 1);
    EXPECT_TRUE(quest.visitedrooms(1).visitedrooms().empty());
    const auto& kill = quest.tasksprogress(0).subtasksprogess(0);
    EXPECT_TRUE(kill.progress().has_progresscount());
    EXPECT_EQ(kill.progress().progresscount().count(), 0);
    // Wins are counted by the rooms of the battle infos, so both rooms are present from the start
    // with 0 and can be looked up without a check.
    EXPECT_EQ(kill.countwin().size(), 2u);
    EXPECT_EQ(kill.countwin().at("r2"), 0);
    const auto& enter = quest.tasksprogress(0).subtasksprogess(1);
    ASSERT_TRUE(enter.progress().has_boolmap());
    // This sub-task tracks a flag per room, taken from its RoomKinds.
    EXPECT_EQ(enter.progress().boolmap().boolmap().size(), 2u);
    EXPECT_FALSE(enter.progress().boolmap().boolmap().at("r1"));
    const auto& hp = quest.enemieshp(0).hpenemiestasks(0);
    // One entry per battle info, in file order, starting at wave 0 with no enemy health stored
    // yet.
    ASSERT_EQ(hp.hpenemiessubtasks_size(), 2);
    EXPECT_EQ(hp.hpenemiessubtasks(1).roomkind(), "r2");
    EXPECT_EQ(hp.hpenemiessubtasks(1).wave(), 0);
    EXPECT_EQ(hp.hpenemiessubtasks(1).enemieshp_size(), 0);
    EXPECT_EQ(quest.enemieshp(0).hpenemiestasks(1).hpenemiessubtasks_size(), 0);

    // The win counter is keyed by room, so two battles in the same room cannot both have an entry.
    // The quest converts, but creating its record is refused with a message naming the room and
    // the quest.
    EXPECT_EQ(ErrorText<ArgumentException>([&] {
                  record(R"("TasksQueue": [{"SubTasks": [{"TypeSubTask": "GetLevel",
                                            "BattleInfo": [{"RoomKind": "r1"}, {"RoomKind": "r1"}]}]}])");
              }),
              "Can't add count win to room='r1' in quest q1");
}
