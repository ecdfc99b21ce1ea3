/*
 * Works out how a player's actions change quest records, which quests may start, and whether
 * stored records still fit their definitions. Action rules share one path: `ActiveSources` pairs
 * each active record with its definition, `CountingWalk` applies the rule to the sub-tasks of the
 * current task on a copy, and the copies that matched are returned. Stored records are not
 * written; `Talk` alone changes a record, the one it is handed. Where one answer takes several
 * steps, the results of the earlier step go in as `changedQuests`, so that the next step counts on
 * top of them.
 */
#include "Game/GamePlay/Quests/QuestLocalRules.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Quests/QuestProgress.h"
#include "Game/GamePlay/Quests/QuestTables.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Quests {

namespace {

bool Contains(const google::protobuf::RepeatedPtrField<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool Contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The mutable accessors create the missing parts of the entry on the way, so an entry that has no
// counter yet needs no setup.
void SetCounter(PQuestSubTaskProgess& progress, int count)
{
    progress.mutable_progress()->mutable_progresscount()->set_count(count);
}

// An unset counter reads as 0 through the protobuf defaults, so reading creates nothing, and a
// sub-task not yet begun can be compared or added to directly.
int Counter(const PQuestSubTaskProgess& progress)
{
    return progress.progress().progresscount().count();
}

// Rooms are map keys, so entering the same room twice leaves one flag, not two.
void SetFlag(PQuestSubTaskProgess& progress, const std::string& room)
{
    (*progress.mutable_progress()->mutable_boolmap()->mutable_boolmap())[room] = true;
}

// The progress entry of sub-task `subTask` of the current task `task`; a place the record lacks is the index
// error, never a read past its end.
PQuestSubTaskProgess& Entry(PQuest& quest, const PQuestInfo& info, int task, int subTask)
{
    // `subTask` is not tested for being below zero: callers pass 0 or a loop index. A negative
    // `task` does throw, and callers use that to report a quest that has no current task.
    if (task < 0 || task >= quest.tasksprogress_size() || subTask >= quest.tasksprogress(task).subtasksprogess_size())
        throw IndexOutOfRangeException(fmt::format("Not found quest task  by index={0} for quest= {1}; qinfo = {2} ",
                                                   task, ProtoTexts::ToMaskedString(quest),
                                                   ProtoTexts::ToMaskedString(info)));
    return *quest.mutable_tasksprogress(task)->mutable_subtasksprogess(subTask);
}

// With two records of one kind the first one is taken. Null means that the kind is not in the
// list.
const PQuest* FindKind(const std::vector<PQuest>& quests, const std::string& kind)
{
    for (const PQuest& quest : quests)
        if (quest.kind() == kind) return &quest;
    return nullptr;
}

} // namespace

// The activity test is made on the earlier copy when there is one, so a quest closed by an earlier
// step is left out even if its stored record is still active. Just stored kinds are walked; a new
// quest found only in `changedQuests` does not appear. The result points into the tables and into
// `changedQuests`, so both must stay unchanged while it is used.
std::vector<QuestLocalRules::Source> QuestLocalRules::ActiveSources(const std::vector<PQuest>& changedQuests)
{
    std::vector<Source> sources;
    for (const PQuest* stored : tables.UserQuests()) {
        const PQuest* earlier = FindKind(changedQuests, stored->kind());
        const PQuest& source = earlier ? *earlier : *stored;
        if (!QuestProgress::QuestIsActive(source)) continue;
        sources.push_back({&source, tables.GetQuestInfo(source.kind())});
    }
    return sources;
}

// Gives owned records in place of pointers, for a caller that changes them or adds records of its
// own to the list.
std::vector<QuestLocalRules::Working> QuestLocalRules::ActiveCopies(const std::vector<PQuest>& changedQuests)
{
    std::vector<Working> copies;
    for (const Source& source : ActiveSources(changedQuests)) copies.push_back({*source.quest, source.info});
    return copies;
}

namespace {

// Whether a change whose sub-tasks all fail `relevant` can be skipped without a copy: the current task is in
// range and every sub-task has its entry (a broken record takes the copying path, which reports it).
template <class TRelevant>
bool CannotChange(const PQuest& quest, const PQuestInfo& info, int task, TRelevant relevant)
{
    if (task < 0 || task >= info.tasksqueue_size() || task >= quest.tasksprogress_size()) return false;
    const auto& subTasks = info.tasksqueue(task).subtasks();
    if (subTasks.size() > quest.tasksprogress(task).subtasksprogess_size()) return false;
    // `none_of` holds for an empty range, so a task without sub-tasks is skipped as well.
    return std::none_of(subTasks.begin(), subTasks.end(), relevant);
}

} // namespace

// `change` gets a sub-task, its entry, the copied quest and both indexes, and returns whether it
// matched. `relevant` must hold for every sub-task that `change` could match, since a quest it
// rejects is dropped before `change` runs. It may be too generous: the cost is then a copy that is
// thrown away.
template <class TChange, class TRelevant>
std::vector<PQuest> QuestLocalRules::CountingWalk(TChange change, const std::vector<PQuest>& changedQuests,
                                                  TRelevant relevant)
{
    std::vector<PQuest> changed;
    for (const Source& source : ActiveSources(changedQuests)) {
        const PQuestInfo& info = *source.info;
        const int task = QuestProgress::CurrentTaskIndex(*source.quest, info);
        // Most rules touch few quests: the others are not copied.
        if (CannotChange(*source.quest, info, task, relevant)) continue;
        PQuest copy = *source.quest;
        // `Entry` throws for the negative index, so the walk ends with an error that shows the
        // quest before `tasksqueue(task)` is read.
        if (task < 0) Entry(copy, info, task, 0);
        const auto& subTasks = info.tasksqueue(task).subtasks();
        bool matched = false;
        // The call to `change` stands left of `|| matched` so that it runs for each sub-task; with
        // the operands swapped, the first match would keep the later sub-tasks from being counted.
        for (int i = 0; i < subTasks.size(); ++i)
            matched = change(subTasks.Get(i), Entry(copy, info, task, i), copy, task, i) || matched;
        // Runs after the whole loop, so that a task whose last two open sub-tasks are met by one
        // action is judged with both counted.
        QuestProgress::CheckFinishQuest(copy, info);
        if (matched) changed.push_back(std::move(copy));
    }
    return changed;
}

// Entering a room whose flag is already set still counts as a match, so the quest is returned
// again with the same content.
std::vector<PQuest> QuestLocalRules::OnEnterRoom(const std::string& mapKind, const std::string& roomKind)
{
    return CountingWalk(
        [&](const PQuestSubTask& subTask, PQuestSubTaskProgess& progress, const PQuest& copy, int, int) {
            if (!subTask.typesubtask().has_entertoroomsubtask() || !Contains(subTask.roomkinds(), roomKind))
                return false;
            // The location of the quest stands in when the sub-task names none: an empty one in a
            // quest set in "forest" matches the map "forest". Both branches are references, so no
            // string is copied.
            const std::string& location =
                subTask.location().empty() ? tables.GetQuestInfo(copy.kind())->location() : subTask.location();
            if (location != mapKind) return false;
            SetFlag(progress, roomKind);
            return true;
        });
}

namespace {

// A dungeon sub-task (the one `kindOf` finds, none: another kind) of that dungeon, or of any, counts one more.
template <class TKindOf>
auto CountsDungeon(const std::string& dungeonKind, TKindOf kindOf)
{
    // `dungeonKind` is captured by reference, so the returned rule must be used while the caller's
    // string lives, as both callers do by passing it straight into the walk.
    return
        [&dungeonKind, kindOf](const PQuestSubTask& subTask, PQuestSubTaskProgess& progress, const PQuest&, int, int) {
            const std::string* kind = kindOf(subTask.typesubtask());
            // An empty kind accepts any dungeon. With the counter at 2 and the kind empty, a visit
            // to any dungeon makes it 3; with the kind "crypt", a visit to "mine" leaves it at 2.
            if (!kind || (!kind->empty() && *kind != dungeonKind)) return false;
            SetCounter(progress, Counter(progress) + 1);
            return true;
        };
}

} // namespace

std::vector<PQuest> QuestLocalRules::EnterInDungeon(const std::string& dungeonKind)
{
    return CountingWalk(CountsDungeon(dungeonKind, [](const PTypeQuestSubTask& type) {
        // The pointer leads into the definition, so no string is copied, and null can stand for
        // another sub-task type while an empty string still means any dungeon.
        return type.has_entertodungeonsubtask() ? &type.entertodungeonsubtask().dungeonkind() : nullptr;
    }));
}

std::vector<PQuest> QuestLocalRules::WinDungeon(const std::string& dungeonKind)
{
    return CountingWalk(CountsDungeon(dungeonKind, [](const PTypeQuestSubTask& type) {
        return type.has_windungeonsubtask() ? &type.windungeonsubtask().dungeonkind() : nullptr;
    }));
}

// The counter holds the level reached, not the number of level-ups. From 4, a new level of 6
// stores 6; a second call with 6, or one with 5, changes nothing and does not return the quest.
std::vector<PQuest> QuestLocalRules::LevelUp(int newLevel)
{
    return CountingWalk([&](const PQuestSubTask& subTask, PQuestSubTaskProgess& progress, const PQuest&, int, int) {
        if (!subTask.typesubtask().has_getlevelsubtask() || Counter(progress) >= newLevel) return false;
        SetCounter(progress, newLevel);
        return true;
    });
}

namespace {

// A client action completes when `matches` holds for its sub-task.
template <class TMatch>
auto Completes(TMatch matches)
{
    return [matches](const PQuestSubTask& subTask, PQuestSubTaskProgess& progress, const PQuest&, int, int) {
        if (!matches(subTask.typesubtask())) return false;
        // Set to 1, not added to: repeating the action leaves the counter at 1, though the quest
        // is still returned as changed.
        SetCounter(progress, 1);
        return true;
    };
}

} // namespace

// An empty name in the definition is no wildcard here, unlike an empty dungeon or enemy kind: it
// matches just an empty argument.
std::vector<PQuest> QuestLocalRules::FinishCutscene(const std::string& cutscene)
{
    return CountingWalk(Completes([&](const PTypeQuestSubTask& type) {
        return type.has_playcutscenesubtask() && type.playcutscenesubtask().cutsenename() == cutscene;
    }));
}

std::vector<PQuest> QuestLocalRules::FinishTutorial(PTutorialKind tutorialKind)
{
    return CountingWalk(Completes([&](const PTypeQuestSubTask& type) {
        return type.has_playtutorial() && type.playtutorial().tutorialkind() == tutorialKind;
    }));
}

std::vector<PQuest> QuestLocalRules::FinishConversation(const std::string& conversationFile,
                                                        const std::string& conversationName)
{
    return CountingWalk(Completes([&](const PTypeQuestSubTask& type) {
        return type.has_showconversationsubtask() &&
               type.showconversationsubtask().conversationfile() == conversationFile &&
               type.showconversationsubtask().conversationname() == conversationName;
    }));
}

std::vector<PQuest> QuestLocalRules::ChangeBarks(const std::string& questGiver)
{
    return CountingWalk(Completes([&](const PTypeQuestSubTask& type) {
        return type.has_changebarks() && type.changebarks().questgiver() == questGiver;
    }));
}

// Givers are compared by kind alone; the other fields of `questGiver` play no part.
std::vector<PQuest> QuestLocalRules::ChangeQuestGiver(const PQuestGiver& questGiver)
{
    return CountingWalk(Completes([&](const PTypeQuestSubTask& type) {
        return type.has_changequestgiver() && type.changequestgiver().newquestgiver().kind() == questGiver.kind();
    }));
}

// One call stands for `count` enemies of one kind killed in one room. It fills two results in a
// single walk: the changed quests and the items won. Items are drawn at random here, so a second
// call for the same kills would count them again and draw anew.
IQuestsController::KillEnemyResult QuestLocalRules::KillEnemy(const std::string& roomKind, const std::string& kind,
                                                              const std::vector<PQuest>& changedQuests, int count)
{
    IQuestsController::KillEnemyResult result;
    // Without this a count of -2 would lower the kill counter, and 0 would return quests as
    // changed without a kill.
    if (count <= 0) return result;
    result.Quests = CountingWalk(
        [&](const PQuestSubTask& subTask, PQuestSubTaskProgess& progress, const PQuest&, int, int) {
            if (subTask.roomkinds_size() > 0 && !Contains(subTask.roomkinds(), roomKind)) return false;
            const PTypeQuestSubTask& type = subTask.typesubtask();
            if (type.has_killenemysubtask()) {
                const std::string& enemy = type.killenemysubtask().enemykind();
                if (!enemy.empty() && enemy != kind) return false;
                SetCounter(progress, Counter(progress) + count);
                return true;
            }
            if (type.has_getitemsubtask()) {
                const PGetItemSubTask& item = type.getitemsubtask();
                if (!item.fromenemykind().empty() && item.fromenemykind() != kind) return false;
                int won = 0;
                // Each enemy gets its own draw. With a count of 3, a chance of 0.5 and draws of
                // 0.2, 0.7 and 0.4, `won` is 2.
                for (int draw = 0; draw < count; ++draw)
                    if (Engine::Random::Value() < item.probabilityget()) ++won;
                // With no item won the sub-task does not match, so an unlucky fight alone does not
                // return the quest.
                if (won == 0) return false;
                SetCounter(progress, Counter(progress) + won);
                // Each winning sub-task adds its own entry: two sub-tasks that win the same item
                // kind give two entries, and a reader of the list has to sum them.
                PQuestItem& found = result.QuestItems.emplace_back();
                found.set_itemkind(item.itemkind());
                found.set_count(won);
                return true;
            }
            return false;
        },
        changedQuests,
        [&roomKind](const PQuestSubTask& subTask) {
            // Looks at the type and the room but not at the enemy kind, so it lets through all
            // that the rule above can match. A new sub-task type in that rule must be added here
            // too, or its quests are skipped.
            const PTypeQuestSubTask& type = subTask.typesubtask();
            return (type.has_killenemysubtask() || type.has_getitemsubtask()) &&
                   (subTask.roomkinds_size() == 0 || Contains(subTask.roomkinds(), roomKind));
        });
    return result;
}

// A lost battle also returns the quests that have a battle in this room, since the health of the
// enemies is recorded either way. Wins are counted just after the last wave.
std::vector<PQuest> QuestLocalRules::FinishBattle(const std::string& roomKind, bool isWin,
                                                  const std::vector<PBattlePetHP>& enemiesHP, int waveId,
                                                  const std::vector<PQuest>& changedQuests)
{
    return CountingWalk(
        [&](const PQuestSubTask& subTask, PQuestSubTaskProgess& progress, PQuest& copy, int task, int index) {
            const auto& battles = subTask.battleinfo();
            const auto battle = std::find_if(battles.begin(), battles.end(), [&](const PSubTaskBattleInfo& info) {
                return info.roomkind() == roomKind;
            });
            if (battle == battles.end()) return false;

            // The kept health has one entry per task and sub-task, as a new record has; a broken record fails here.
            if (task >= copy.enemieshp_size() || index >= copy.enemieshp(task).hpenemiestasks_size())
                throw IndexOutOfRangeException(
                    fmt::format("Not found enemies health by index={0}/{1} for quest= {2}", task, index, copy.kind()));
            auto& kept = *copy.mutable_enemieshp(task)->mutable_hpenemiestasks(index)->mutable_hpenemiessubtasks();
            auto entry = std::find_if(kept.begin(), kept.end(), [&](const PQuestSubTaskBattleHPEnemies& e) {
                return e.roomkind() == battle->roomkind() && e.wave() == waveId;
            });
            PQuestSubTaskBattleHPEnemies* target = entry != kept.end() ? &*entry : kept.Add();
            if (entry == kept.end()) {
                target->set_roomkind(battle->roomkind());
                target->set_wave(waveId);
            }
            target->clear_enemieshp();
            for (const PBattlePetHP& enemy : enemiesHP) {
                PBattlePetHP* health = target->add_enemieshp();
                health->set_petkind(enemy.petkind());
                health->set_petlevel(enemy.petlevel());
                // A win stores 0 whatever health the caller sends; after a loss the health passed
                // in is kept.
                health->set_pethealth(isWin ? 0 : enemy.pethealth());
            }

            // Waves count from 0: of 3 waves, `waveId` 2 is the last, and waves 0 and 1 add no
            // win. A battle that lists no waves counts as won at wave 0.
            if (isWin && waveId >= battle->wavebattleinfo_size() - 1) {
                (*progress.mutable_countwin())[roomKind] = QuestProgress::CountWinForSubTask(progress, roomKind) + 1;
                // A clean-room sub-task keeps its progress as room flags, so the win count alone
                // would not mark the room; the room must also be among those the sub-task lists.
                if (subTask.typesubtask().has_cleanroomsubtask() && Contains(subTask.roomkinds(), roomKind))
                    SetFlag(progress, roomKind);
            }
            return true;
        },
        changedQuests,
        [&roomKind](const PQuestSubTask& subTask) {
            // The same room test as the rule makes first, so a quest without a battle in this room
            // is not copied.
            const auto& battles = subTask.battleinfo();
            return std::any_of(battles.begin(), battles.end(),
                               [&roomKind](const PSubTaskBattleInfo& info) { return info.roomkind() == roomKind; });
        });
}

// Changes `quest` in place and returns whether it did. An active quest is either closed by its
// finisher or has its open talks counted; one that is not active can just be taken up from its
// giver. A kind without a definition throws before anything is changed.
bool QuestLocalRules::Talk(PQuest& quest, const std::string& questGiver)
{
    const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
    if (!info) throw KeyNotFoundException("Not found questInfo, kind='" + quest.kind() + "'");
    if (QuestProgress::QuestIsActive(quest)) {
        // Comes before the sub-tasks and returns at once, so the talk that closes a quest is not
        // counted for a task as well. With any other character the code goes on to the sub-tasks.
        if (quest.state() == PQuestState_ReturnToQuestGiver && info->questfinisher() == questGiver) {
            quest.set_state(PQuestState_Closed);
            return true;
        }
        const int task = QuestProgress::CurrentTaskIndex(quest, *info);
        if (task < 0) Entry(quest, *info, task, 0);
        const auto& subTasks = info->tasksqueue(task).subtasks();
        bool talked = false;
        for (int i = 0; i < subTasks.size(); ++i) {
            const PTypeQuestSubTask& type = subTasks.Get(i).typesubtask();
            if (!type.has_talkwithcharactersubtask()) continue;
            PQuestSubTaskProgess& progress = Entry(quest, *info, task, i);
            const std::string& character = type.talkwithcharactersubtask().characterkind();
            // A talk already counted is passed over, so speaking to the same character again
            // returns false. An empty character kind accepts whoever is spoken to.
            if (Counter(progress) != 0 || (!character.empty() && character != questGiver)) continue;
            SetCounter(progress, 1);
            talked = true;
        }
        // Called just after a counted talk, so a talk that fits nothing leaves the state of the
        // quest as it was.
        if (talked) QuestProgress::CheckFinishQuest(quest, *info);
        return talked;
    }
    if (quest.state() == PQuestState_NeedGoToQuestGiver && info->questgiver() == questGiver) {
        quest.set_state(PQuestState_Processed);
        return true;
    }
    return false;
}

// Counts the taking of quest `questName` from `questGiver` for the sub-tasks of other active
// quests that wait for it. New quests are added by hand because `ActiveCopies` walks stored kinds
// only.
std::vector<PQuest> QuestLocalRules::OpenQuestSubTasks(const std::string& questGiver, const std::string& questName,
                                                       const std::vector<PQuest>& newQuests)
{
    // The stored records (or the answer's copies of them), then the new quests the answer has not stored yet.
    std::vector<Working> candidates = ActiveCopies(newQuests);
    std::vector<std::string> seen;
    for (const PQuest& quest : newQuests) {
        // A stored kind is already among the candidates, and a kind repeated in `newQuests` counts
        // once, with its first record. Otherwise one quest could be returned twice with separate
        // progress.
        if (tables.GetQuest(quest.kind()) || Contains(seen, quest.kind())) continue;
        seen.push_back(quest.kind());
        const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
        if (!info) throw KeyNotFoundException("Not found questInfo, kind='" + quest.kind() + "'");
        if (QuestProgress::QuestIsActive(quest)) candidates.push_back({quest, info});
    }
    std::vector<PQuest> changed;
    for (Working& working : candidates) {
        PQuest& copy = working.copy;
        // A quest does not fulfil its own sub-task by being taken.
        if (copy.kind() == questName) continue;
        const PQuestInfo& info = *working.info;
        const int task = QuestProgress::CurrentTaskIndex(copy, info);
        if (task < 0) Entry(copy, info, task, 0);
        const auto& subTasks = info.tasksqueue(task).subtasks();
        bool matched = false;
        for (int i = 0; i < subTasks.size(); ++i) {
            const PTypeQuestSubTask& type = subTasks.Get(i).typesubtask();
            if (!type.has_getquestsubtask()) continue;
            PQuestSubTaskProgess& progress = Entry(copy, info, task, i);
            if (Counter(progress) != 0) continue;
            const PGetQuestSubTask& wanted = type.getquestsubtask();
            // A wanted name decides alone, and the giver is then ignored. Without a name the giver
            // decides: a sub-task with just the giver "smith" accepts any quest taken from
            // "smith". With both empty, any quest will do.
            const bool match = !wanted.questname().empty()
                                   ? wanted.questname() == questName
                                   : wanted.questgiver().empty() || wanted.questgiver() == questGiver;
            if (!match) continue;
            SetCounter(progress, 1);
            matched = true;
        }
        QuestProgress::CheckFinishQuest(copy, info);
        if (matched) changed.push_back(std::move(copy));
    }
    return changed;
}

// A talk happens where its character is, so a location set on the talk sub-task itself is not
// read. The result may be empty when neither sub-task nor quest names a place.
std::string QuestLocalRules::LocationOf(const PQuestSubTask& subTask, const PQuestInfo& questInfo)
{
    if (subTask.typesubtask().has_talkwithcharactersubtask()) {
        const std::string& character = subTask.typesubtask().talkwithcharactersubtask().characterkind();
        const PQuestGiver* giver = tables.GetGiver(character);
        if (!giver)
            throw KeyNotFoundException("Not found quest giver '" + character + "' of the talk in quest " +
                                       questInfo.kind());
        return giver->location();
    }
    return subTask.location().empty() ? questInfo.location() : subTask.location();
}

// Covers all tasks, not just the current one, so a quest claims its later places from the start.
// Places come once each, in the order they first appear, and empty ones are dropped.
std::vector<std::string> QuestLocalRules::LocationsOf(const PQuestInfo& questInfo)
{
    std::vector<std::string> locations;
    for (const PQuestTask& task : questInfo.tasksqueue()) {
        for (const PQuestSubTask& subTask : task.subtasks()) {
            std::string location = LocationOf(subTask, questInfo);
            if (!location.empty() && !Contains(locations, location)) locations.push_back(std::move(location));
        }
    }
    return locations;
}

std::vector<std::string> QuestLocalRules::GetCurrentLocations()
{
    std::vector<std::string> locations;
    for (const PQuest* quest : tables.UserQuests()) {
        if (!QuestProgress::QuestIsActive(*quest)) continue;
        // The returned list lives until the loop ends and belongs to no one else, so its strings
        // can be moved out.
        for (std::string& location : LocationsOf(*tables.GetQuestInfo(quest->kind())))
            if (!Contains(locations, location)) locations.push_back(std::move(location));
    }
    return locations;
}

// `locations` goes in as the places already taken and comes out with those of this quest added,
// but just on success. Calls for several quests therefore depend on their order: if two need
// "harbor", the first to pass takes it and the second gets false.
bool QuestLocalRules::CheckRequirement(const PQuestInfo& questInfo, std::optional<int> userLevel,
                                       std::vector<std::string>& locations)
{
    const User* user = UserHolder::User();
    // A level passed in wins over the level of the user. With neither, the level is 0, which no
    // quest with a positive required level passes.
    const int level = userLevel ? *userLevel : (user ? user->Level() : 0);
    if (tables.QuestIsClosed(questInfo.kind()) || level < questInfo.reqlevel()) return false;
    for (const std::string& previous : questInfo.prevquests())
        if (!tables.QuestIsClosed(previous)) return false;
    const std::vector<std::string> own = LocationsOf(questInfo);
    for (const std::string& location : own)
        if (Contains(locations, location)) return false;
    // A loop of its own after the test, so that a clash at the second place does not leave the
    // first one claimed.
    for (const std::string& location : own) locations.push_back(location);
    return true;
}

// Tests just that the quest is neither held nor closed. Level, earlier quests and places are the
// matter of `CheckRequirement`, which a caller has to ask first.
std::optional<PQuest> QuestLocalRules::StartQuest(const PQuestInfo& questInfo)
{
    if (tables.GetQuest(questInfo.kind()) || tables.QuestIsClosed(questInfo.kind())) return std::nullopt;
    return ProtoEntitiesExtensions::Quest(questInfo);
}

std::vector<PQuest> QuestLocalRules::StartQuests(std::optional<int> userLevel)
{
    // The rules of `CheckRequirement` and `StartQuest`, with the closed and held kinds and the locations in use
    // gathered once: every definition asks them, and a walk of the lists for each would grow with their square.
    const User* user = UserHolder::User();
    const int level = userLevel ? *userLevel : (user ? user->Level() : 0);
    // The views point into the strings of the user and of the records, so neither may change while
    // these sets are in use.
    std::unordered_set<std::string_view> closed;
    std::unordered_set<std::string_view> held;
    if (user)
        for (const std::string& kind : user->ClosedQuests()) closed.insert(kind);
    for (const PQuest* quest : tables.UserQuests()) {
        held.insert(quest->kind());
        if (quest->state() == PQuestState_Closed) closed.insert(quest->kind());
    }
    const std::vector<std::string> current = GetCurrentLocations();
    std::unordered_set<std::string> inUse(current.begin(), current.end());

    std::vector<PQuest> started;
    // The order of the definitions settles a contested place: the earlier one claims it. Quests
    // started here do not enter `closed`, so a quest that follows one of them has to wait for a
    // later call.
    for (const PQuestInfo* info : tables.AllQuests()) {
        if (closed.contains(info->kind()) || level < info->reqlevel()) continue;
        const auto& previous = info->prevquests();
        if (!std::all_of(previous.begin(), previous.end(),
                         [&closed](const std::string& kind) { return closed.contains(kind); }))
            continue;
        // Worked out after the cheaper tests. A talk with an unknown giver throws from here, and
        // then the whole call returns no quests.
        std::vector<std::string> own = LocationsOf(*info);
        // An active quest finds its own places in `inUse` and stops here; one that claims no place
        // goes on to the test of held kinds.
        if (std::any_of(own.begin(), own.end(),
                        [&inUse](const std::string& location) { return inUse.contains(location); }))
            continue;
        // The locations grow also when the record is held already: a quest waiting for its giver keeps them.
        for (std::string& location : own) inUse.insert(std::move(location));
        if (held.contains(info->kind())) continue;
        started.push_back(ProtoEntitiesExtensions::Quest(*info));
    }
    return started;
}

namespace {

// Room sub-tasks keep flags and the other types keep a counter. A sub-task whose definition
// changed from a kill to a room visit thus no longer fits its stored counter. A definition without
// a type accepts any entry.
bool HolderFits(const PQuestSubTask& subTask, const PQuestSubTaskProgess& progress)
{
    switch (subTask.typesubtask().Data_case()) {
    case PTypeQuestSubTask::DATA_NOT_SET:
        return true;
    case PTypeQuestSubTask::kCleanRoomSubTask:
    case PTypeQuestSubTask::kEnterToRoomSubTask:
        return progress.progress().has_boolmap();
    default:
        return progress.progress().has_progresscount();
    }
}

// Compares structure only: a definition with tasks of 2 and 1 sub-tasks fits a record with 2 and 1
// entries, not one with 2 and 2. A changed enemy kind or target does not show here.
bool ShapeFits(const PQuest& quest, const PQuestInfo& info)
{
    // Must come first: equal sizes make the index `t` valid for both lists in the loop.
    if (quest.tasksprogress_size() != info.tasksqueue_size()) return false;
    for (int t = 0; t < info.tasksqueue_size(); ++t) {
        const auto& subTasks = info.tasksqueue(t).subtasks();
        const auto& entries = quest.tasksprogress(t).subtasksprogess();
        if (subTasks.size() != entries.size()) return false;
        for (int i = 0; i < subTasks.size(); ++i)
            if (!HolderFits(subTasks.Get(i), entries.Get(i))) return false;
    }
    return true;
}

} // namespace

// Returns one record for each stored quest, in the stored order, and leaves `user` unchanged. The
// definitions come from the `dictionary` passed in, not from `tables`.
std::vector<PQuest> QuestLocalRules::CheckQuests(const User& user, const GameDictionary& dictionary)
{
    std::unordered_map<std::string, const PQuestInfo*> definitions;
    // `emplace` keeps the first definition when a kind appears twice.
    for (const PQuestInfo& info : dictionary.QuestInfos()) definitions.emplace(info.kind(), &info);
    std::vector<PQuest> checked;
    checked.reserve(static_cast<std::size_t>(user.Quests().size()));
    for (const PQuest& quest : user.Quests()) {
        const auto found = definitions.find(quest.kind());
        // A stored quest without definition is kept as stored: no rule sees it, and a later data may bring it back.
        if (found == definitions.end() || ShapeFits(quest, *found->second)) {
            checked.push_back(quest);
        } else {
            // A record that does not fit is built anew from its definition, so the progress it
            // held is given up.
            checked.push_back(ProtoEntitiesExtensions::Quest(*found->second));
        }
    }
    return checked;
}

} // namespace Game::Quests
