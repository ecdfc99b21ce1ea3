/*
 * Finds the enemies that wait for the player in a room by walking the active quests down to the
 * sub-tasks of their current task. GetEnemies chooses quest, task and location, and hands each
 * matching sub-task to EnemyTeamForSubtask together with its win count and kept health. That
 * method picks the wave and builds the team, from kept health where there is some and from the
 * quest definition otherwise. The first team that is not empty is the answer, so the order of
 * quests and sub-tasks decides between rivals.
 */
#include "Game/GamePlay/Quests/QuestEnemies.h"

#include <algorithm>
#include <vector>

#include "Game/GamePlay/Quests/QuestLocalRules.h"
#include "Game/GamePlay/Quests/QuestProgress.h"
#include "Game/GamePlay/Quests/QuestTables.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"

namespace Game::Quests {

namespace {

// Proto3 cannot tell a time never written from 0; the rooms take an absent time for "now".
std::optional<double> ChangedTime(double time)
{
    return time != 0.0 ? std::optional<double>(time) : std::nullopt;
}

// Health is a message field here, so an absent value can be told from 0; left unset, it means the
// definition gives none.
BattleEnemyModel Model(const PBattleEnemy& enemy)
{
    BattleEnemyModel model;
    model.Kind = enemy.kind();
    model.Level = enemy.level();
    if (enemy.has_health()) model.Health = enemy.health().value();
    model.HealthChangedTime = ChangedTime(enemy.healthchangedtime());
    return model;
}

// A kept enemy always carries its health, even 0, since that is what marks it as beaten.
BattleEnemyModel Model(const PBattlePetHP& kept)
{
    BattleEnemyModel model;
    model.Kind = kept.petkind();
    model.Level = kept.petlevel();
    model.Health = kept.pethealth();
    model.HealthChangedTime = ChangedTime(kept.pethealthchangedtime());
    return model;
}

} // namespace

QuestEnemies::Result QuestEnemies::EnemyTeamForSubtask(const std::string& roomKind, const PQuestSubTask& subTask,
                                                       const PQuestTaskHPEnemies* hpEnemies, int countWin)
{
    const auto& battles = subTask.battleinfo();
    const auto battle = std::find_if(battles.begin(), battles.end(),
                                     [&](const PSubTaskBattleInfo& info) { return info.roomkind() == roomKind; });
    if (battle == battles.end()) return {};
    // One win is enough to empty the room for this sub-task, unless the battle lets its enemies
    // return.
    if (countWin >= 1 && !battle->enemyresp()) return {};

    Result result;
    result.Chest = battle->chest();
    result.DamageForSimulate = battle->damageforsimulate();
    result.WavesCount = battle->wavebattleinfo_size();
    // The loop moves on only past a wave whose kept enemies are all beaten, so it ends at the
    // first wave without such a record. With two waves defined and both beaten, it stops at wave 2
    // with an empty team, though WaveId and the chest are set.
    for (int wave = 0;; ++wave) {
        result.WaveId = wave;
        const PQuestSubTaskBattleHPEnemies* kept = nullptr;
        if (hpEnemies)
            for (const PQuestSubTaskBattleHPEnemies& entry : hpEnemies->hpenemiessubtasks())
                if (entry.roomkind() == roomKind && entry.wave() == wave) {
                    kept = &entry;
                    break;
                }
        // A record that lists no enemies counts as none, and the wave then comes fresh from the
        // definition.
        if (kept && kept->enemieshp_size() > 0) {
            const auto& enemies = kept->enemieshp();
            // Every kept enemy beaten: that wave is over, the next one stands.
            if (std::all_of(enemies.begin(), enemies.end(), [](const PBattlePetHP& e) { return e.pethealth() < 1; }))
                continue;
            // Once one enemy of the wave still stands, the beaten ones are returned along with it,
            // with the health they were left with.
            for (const PBattlePetHP& enemy : enemies) result.EnemyTeam.push_back(Model(enemy));
            return result;
        }
        // A wave is its place in the list: designers number WaveId as they like.
        if (wave < battle->wavebattleinfo_size())
            for (const PBattleEnemy& enemy : battle->wavebattleinfo(wave).enemyteam())
                result.EnemyTeam.push_back(Model(enemy));
        return result;
    }
}

QuestEnemies::Result QuestEnemies::GetEnemies(const std::string& roomKind)
{
    const User* user = UserHolder::User();
    if (!user) return {};
    const std::string& mapLevel = user->MapLevel();
    const std::vector<PQuest> entered = rules.OnEnterRoom(mapLevel, roomKind);
    for (const PQuest* stored : tables.UserQuests()) {
        if (!QuestProgress::QuestIsActive(*stored)) continue;
        const auto copy = std::find_if(entered.begin(), entered.end(),
                                       [&](const PQuest& quest) { return quest.kind() == stored->kind(); });
        // The copy that entering the room produced takes precedence over the stored record. The
        // state is therefore tested again below, because the copy may no longer be in progress.
        const PQuest& quest = copy != entered.end() ? *copy : *stored;
        if (quest.state() != PQuestState_Processed) continue;
        const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
        if (!info) continue;
        const int task = QuestProgress::CurrentTaskIndex(quest, *info);
        // The index must fit both the definition and the quest's progress, as both are indexed
        // with it next.
        if (task < 0 || task >= info->tasksqueue_size() || task >= quest.tasksprogress_size()) continue;
        const auto& subTasks = info->tasksqueue(task).subtasks();
        const auto& progress = quest.tasksprogress(task).subtasksprogess();
        // Health kept for fewer tasks or sub-tasks than the definition has counts as none kept: a broken
        // record must not lock the room for good.
        const PQuestHPEnemy* keptTask = task < quest.enemieshp_size() ? &quest.enemieshp(task) : nullptr;
        // Starts with the quest's own location. If that is A and three sub-tasks name nothing, B
        // and nothing, they are looked for in A, B and B. The value has to be carried on before
        // the level is compared, or a skipped sub-task would lose its location for those after it.
        std::string location = info->location();
        for (int i = 0; i < subTasks.size(); ++i) {
            const PQuestSubTask& subTask = subTasks.Get(i);
            // A sub-task's own location holds for the sub-tasks after it that name none.
            if (!subTask.location().empty()) location = subTask.location();
            if (location != mapLevel) continue;
            const int countWin = i < progress.size() ? QuestProgress::CountWinForSubTask(progress.Get(i), roomKind) : 0;
            const PQuestTaskHPEnemies* hpEnemies =
                keptTask && i < keptTask->hpenemiestasks_size() ? &keptTask->hpenemiestasks(i) : nullptr;
            Result result = EnemyTeamForSubtask(roomKind, subTask, hpEnemies, countWin);
            // An empty team, for instance from a battle already won, lets the next sub-task or
            // quest have the room.
            if (!result.EnemyTeam.empty()) return result;
        }
    }
    return {};
}

} // namespace Game::Quests
