/*
 * Plays one held quest from start to close by sending the requests a player's actions would send,
 * and reports each step through the print callback. Run picks the quest, stores its kind in
 * questKind, gathers its rooms and battles, and then goes through Talk, Enter and WinWave in turn.
 * Those methods and Expect read questKind for their lines, so it must be set before any of them is
 * called. Progress is never tracked here: after each request the quest is looked up again among
 * the player's records. A helper that fails prints the reason itself, and Run then just returns
 * false.
 */
#include "QuestChain.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Tasks/FrameQueue.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Battle/FinishBattleRequest.h"
#include "Game/Net/Requests/Battle/StartBattleRequest.h"
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"

namespace Client {

namespace {

namespace Ext = Game::ProtoEntitiesExtensions;

// The frames the chain gives the quests the closing starts: the client asks for them without waiting, and a
// local answer comes within a frame or two.
constexpr int StartFrames = 120;

// Returns a pointer into the player's own list, or null when the quest is not held. Callers look
// it up again after a request instead of keeping it, because an answer may change or remove the
// record.
const PQuest* Held(const std::string& kind)
{
    const Game::User* user = Game::UserHolder::User();
    if (!user) return nullptr;
    for (const PQuest& quest : user->Quests())
        if (quest.kind() == kind) return &quest;
    return nullptr;
}

// Closed quests are kept only as kinds in a separate list, so a quest missing from the held ones
// may be either closed or never started.
bool IsClosed(const std::string& kind)
{
    const Game::User* user = Game::UserHolder::User();
    if (!user) return false;
    const auto& closed = user->ClosedQuests();
    return std::find(closed.begin(), closed.end(), kind) != closed.end();
}

// Returns copies, so a list taken before the quest is played can be compared with a later one.
std::vector<std::string> HeldKinds()
{
    std::vector<std::string> kinds;
    if (const Game::User* user = Game::UserHolder::User())
        for (const PQuest& quest : user->Quests()) kinds.push_back(quest.kind());
    return kinds;
}

// The counts of the current task's sub-tasks, "<count>/<needed>" each; the last task once every task is done.
std::string Counts(const PQuest& quest, const PQuestInfo& info)
{
    auto& quests = Game::GameControllers::Quests();
    if (info.tasksqueue_size() == 0) return "no tasks";
    // CurrentTaskIndex can point past the end once all tasks are done. With 3 tasks an index of 3
    // is clamped to 2, which keeps the access below in range.
    const int task = std::clamp(quests.CurrentTaskIndex(quest), 0, info.tasksqueue_size() - 1);
    std::string text;
    const auto& subTasks = info.tasksqueue(task).subtasks();
    for (int i = 0; i < subTasks.size(); ++i) {
        // The progress record may hold fewer tasks or sub-tasks than the definition. Both sizes
        // are checked, and a missing entry is counted from a default progress message.
        const bool held = task < quest.tasksprogress_size() && i < quest.tasksprogress(task).subtasksprogess_size();
        const PQuestSubTaskProgess progress =
            held ? quest.tasksprogress(task).subtasksprogess(i) : PQuestSubTaskProgess();
        const PQuestSubTask& subTask = subTasks.Get(i);
        text += fmt::format("{}{}/{}", text.empty() ? "" : " ",
                            quests.GetCurrentCountSubTaskProgress(progress, subTask.typesubtask()),
                            quests.GetNeedCountSubTaskProgress(subTask));
    }
    return text;
}

// The enemies of one wave as the room's battle has them, all beaten.
std::vector<PBattlePetHP> Beaten(const PWaveBattleInfo& wave)
{
    std::vector<PBattlePetHP> beaten;
    for (const PBattleEnemy& enemy : wave.enemyteam())
        beaten.push_back(Ext::PBattlePetHP(enemy.kind(), enemy.level(), 0));
    return beaten;
}

// Fills two lists in one pass: `team` gets the kinds for the start request, and the returned list
// gets the health for the finish request. A kind for which the player has no pet goes into `team`
// only.
std::vector<PBattlePetHP> TeamHealth(const Game::User& user, std::vector<std::string>& team)
{
    std::vector<PBattlePetHP> health;
    for (const std::string& kind : user.BattlePets()) {
        team.push_back(kind);
        // A pet without a stored health value is taken to be at full health.
        if (const auto pet = user.GetPet(kind))
            health.push_back(Ext::PBattlePetHP(kind, pet->Level(), pet->Health().value_or(pet->MaxHealth())));
    }
    return health;
}

// Gives the number of events in the answer, or nullopt with the reason in `failure`. Zero events
// is still a success, so callers must test the optional and not the number. `failure` is a
// reference into the caller, which has to await this task while that text is alive.
template <class TRequest>
Engine::Task<std::optional<int>> Send(std::shared_ptr<TRequest> request, std::string& failure)
{
    try {
        const PResponse answer = co_await Game::GameServer::Singleton().SendRequest(std::move(request));
        co_return answer.protoevents_size();
    } catch (const std::exception& e) {
        failure = e.what();
        co_return std::nullopt;
    }
}

} // namespace

// Builds the state text that ends most of the chain's lines, such as "<kind>: <state>, 1/3 0/1",
// with the character to visit added when the quest waits for one. It also copes with a quest that
// is closed, not held or without a definition, so it can be called at any point of the chain.
std::string QuestChain::QuestLine(const std::string& questKind)
{
    const PQuest* quest = Held(questKind);
    if (!quest) return questKind + (IsClosed(questKind) ? ": closed" : ": not held");
    const PQuestInfo* info = Game::GameControllers::Quests().GetQuestInfo(questKind);
    if (!info) return questKind + ": " + Ext::EnumName(quest->state()) + ", no definition";
    std::string line = questKind + ": " + Ext::EnumName(quest->state()) + ", " + Counts(*quest, *info);
    if (quest->state() == PQuestState_NeedGoToQuestGiver) line += ", waits for " + info->questgiver();
    if (quest->state() == PQuestState_ReturnToQuestGiver) line += ", back to " + info->questfinisher();
    return line;
}

// Works on the lists it is given and not on the current player, so it can also describe a player
// loaded from a file.
std::string QuestChain::RecordsLine(const google::protobuf::RepeatedPtrField<PQuest>& quests,
                                    const google::protobuf::RepeatedPtrField<std::string>& closed)
{
    std::string held;
    for (const PQuest& quest : quests)
        held += fmt::format("{}{} {}", held.empty() ? "" : ", ", quest.kind(), Ext::EnumName(quest.state()));
    std::string done;
    for (const std::string& kind : closed) done += (done.empty() ? "" : ", ") + kind;
    return fmt::format("quests {}; closed {}", held.empty() ? "none" : held, done.empty() ? "none" : done);
}

Engine::Task<bool> QuestChain::Run()
{
    const Game::User* user = Game::UserHolder::User();
    if (!user) co_return false;
    auto& quests = Game::GameControllers::Quests();
    const PQuestInfo* info = nullptr;
    for (const PQuest& quest : user->Quests()) {
        // Only a quest that waits for its giver or is under way can be played from here; one that
        // is already due back at its finisher is passed over.
        if (quest.state() != PQuestState_NeedGoToQuestGiver && quest.state() != PQuestState_Processed) continue;
        // The assignment is intended: a quest without a definition leaves `info` null and the
        // search goes on, so after the loop null means that nothing playable was found.
        if ((info = quests.GetQuestInfo(quest.kind()))) break;
    }
    // Having nothing to play counts as success, so the caller can go on with its other steps.
    if (!info) {
        print("quests: no quest waits to be played");
        co_return true;
    }
    // The definition stays with the held dictionary while the chain runs; the kinds are kept as texts.
    questKind = info->kind();
    const std::string giver = info->questgiver();
    const std::string finisher = info->questfinisher();
    std::vector<std::pair<std::string, std::string>> rooms;
    std::vector<PSubTaskBattleInfo> battles;
    // A sub-task that is neither rooms to enter nor battles to win (a level to reach, a lesson to play).
    bool notPlayed = false;
    // Sorts the work of all tasks into two lists, so every room is entered before the first battle
    // starts. A room is stored with its map, which is the sub-task's own location or, if that is
    // empty, the quest's.
    for (const PQuestTask& task : info->tasksqueue())
        for (const PQuestSubTask& subTask : task.subtasks()) {
            const bool entered = subTask.typesubtask().has_entertoroomsubtask();
            if (entered)
                for (const std::string& room : subTask.roomkinds())
                    rooms.emplace_back(subTask.location().empty() ? info->location() : subTask.location(), room);
            for (const PSubTaskBattleInfo& battle : subTask.battleinfo()) battles.push_back(battle);
            if (!entered && subTask.battleinfo_size() == 0) notPlayed = true;
        }
    print("quests: " + QuestLine(questKind));

    // A quest without a giver is played from its start.
    if (Held(questKind)->state() == PQuestState_NeedGoToQuestGiver) {
        const bool talked = co_await Talk(giver);
        if (!talked || !Expect(PQuestState_Processed)) co_return false;
    }
    // Taken after the talk with the giver, so the differences printed at the end come from the
    // rooms, the battles and the closing. A quest that the first talk started is already in
    // `heldBefore` and is not reported as new.
    const int expBefore = user->Exp();
    const int levelBefore = user->Level();
    const std::vector<std::string> heldBefore = HeldKinds();
    for (const auto& [map, room] : rooms) {
        const bool entered = co_await Enter(map, room);
        if (!entered) co_return false;
    }
    // Each wave is a battle of its own with a start and a finish request, so a battle with 3 waves
    // sends 6 requests.
    for (const PSubTaskBattleInfo& battle : battles)
        for (int wave = 0; wave < battle.wavebattleinfo_size(); ++wave) {
            const bool won = co_await WinWave(battle, wave);
            if (!won) co_return false;
        }
    // The quest stays under way on what the chain cannot do itself; the game plays it on, which is no failure.
    if (notPlayed && Held(questKind) && Held(questKind)->state() == PQuestState_Processed) {
        print("quests: " + questKind + " waits for what the chain does not play: " + QuestLine(questKind));
        co_return true;
    }
    // Without a finisher the last task closes the quest.
    if (!finisher.empty()) {
        // The rooms and battles must have brought the quest to this state; talking to the finisher
        // any earlier would not show that the tasks were counted.
        if (!Expect(PQuestState_ReturnToQuestGiver)) co_return false;
        const bool closedByTalk = co_await Talk(finisher);
        if (!closedByTalk) co_return false;
    }
    // Both records must agree: the kind is in the closed list and the quest is gone from the held
    // ones.
    if (!IsClosed(questKind) || Held(questKind)) {
        print("quests: " + questKind + " was not closed: " + QuestLine(questKind));
        co_return false;
    }
    // The prize is only reported. One that is missing shows up in the line but does not make the
    // chain fail.
    const std::string prize = quests.GetQuestInfo(questKind) ? quests.GetQuestInfo(questKind)->prize() : "";
    print(fmt::format("quests: {} closed: prize {} ({}), exp {} -> {}, level {} -> {}", questKind,
                      prize.empty() ? "none" : prize,
                      prize.empty() || user->GetBoosterAnyType(prize) ? "held" : "missing", expBefore, user->Exp(),
                      levelBefore, user->Level()));

    // The closing asks for the quests that open now; their records come with that answer.
    int frames = 0;
    std::function<bool()> started = [&] {
        // Checked before the conversation test, so the wait ends on the 121st call even if a
        // conversation stays open or no quest ever starts.
        if (++frames > StartFrames) return true;
        // The closing conversation shows before the chain goes on: a session that went on to its end without a
        // frame between left it waiting, unseen.
        auto* conversations = Game::Quests::QuestsDialogsController::TryGetSinglton();
        if (conversations && conversations->IsActive()) return false;
        for (const std::string& kind : HeldKinds())
            if (std::find(heldBefore.begin(), heldBefore.end(), kind) == heldBefore.end()) return true;
        return false;
    };
    co_await Engine::WaitUntil(std::move(started));
    bool any = false;
    // The wait can end with or without a new quest, so the kinds are compared with `heldBefore`
    // once more, this time to print each one that is new.
    for (const std::string& kind : HeldKinds()) {
        if (std::find(heldBefore.begin(), heldBefore.end(), kind) != heldBefore.end()) continue;
        print("quests: started " + QuestLine(kind));
        any = true;
    }
    if (!any) print("quests: no quest started after " + questKind);
    co_return true;
}

// Talks through the quest controller and not through Send, so it has to catch the exception itself
// to turn a failed talk into a printed line and a false result.
Engine::Task<bool> QuestChain::Talk(const std::string& character)
{
    std::string failure;
    try {
        co_await Game::GameControllers::Quests().TalkRequest(character);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        print("quests: the talk with " + character + " failed: " + failure);
        co_return false;
    }
    print("quests: talk with " + character + ": " + QuestLine(questKind));
    co_return true;
}

Engine::Task<bool> QuestChain::Enter(const std::string& map, const std::string& room)
{
    std::string failure;
    const auto entered = co_await Send(std::make_shared<Game::SetCurrentRoomRequest>(map, room), failure);
    if (!entered) {
        print("quests: entering " + room + " in " + map + " failed: " + failure);
        co_return false;
    }
    print(fmt::format("quests: entered {} in {} ({} events): {}", room, map, *entered, QuestLine(questKind)));
    co_return true;
}

// Wins one wave without playing it: the battle is started with the wave's enemies and then
// reported as won, with those enemies at health 0 and the team at the health it had before the
// start. The battle therefore reports no loss of health for the player's pets.
Engine::Task<bool> QuestChain::WinWave(const PSubTaskBattleInfo& battle, int wave)
{
    const Game::User* user = Game::UserHolder::User();
    if (!user) co_return false;
    const PBattleArgs args = Ext::PBattleArgs(PBattleType_Quest, std::nullopt, false, battle.roomkind());
    const PWaveBattleInfo& enemies = battle.wavebattleinfo(wave);
    std::vector<std::string> team;
    // Must come before the start request, because it fills `team`, which is moved into that
    // request.
    std::vector<PBattlePetHP> teamHealth = TeamHealth(*user, team);
    std::string failure;
    const auto started = co_await Send(
        std::make_shared<Game::StartBattleRequest>(
            args, std::move(team), std::vector<PBattleEnemy>(enemies.enemyteam().begin(), enemies.enemyteam().end()),
            std::vector<std::string>{}),
        failure);
    std::optional<int> finished;
    // The finish is sent only if the start went through. Otherwise `finished` stays empty and
    // `failure` still holds the reason from the start, so the one check below covers both
    // requests.
    if (started)
        finished = co_await Send(
            std::make_shared<Game::FinishBattleRequest>(args, PBattleResult_Win, std::move(teamHealth), Beaten(enemies),
                                                        std::vector<PBattleOnyraCard>{}, wave, std::nullopt),
            failure);
    // `wave` counts from 0 in the requests and from 1 in the text: wave 0 of 3 is printed as "wave
    // 1/3".
    const std::string what = fmt::format("wave {}/{} in {}", wave + 1, battle.wavebattleinfo_size(), battle.roomkind());
    if (!finished) {
        print("quests: the battle of " + what + " failed: " + failure);
        co_return false;
    }
    print(fmt::format("quests: won {} ({} events): {}", what, *finished, QuestLine(questKind)));
    co_return true;
}

// Prints the mismatch itself, with the wanted state and the present one, so the caller only has to
// stop. A quest that is no longer held fails any expected state.
bool QuestChain::Expect(PQuestState state)
{
    const PQuest* quest = Held(questKind);
    if (quest && quest->state() == state) return true;
    print(fmt::format("quests: {} should be {}: {}", questKind, Ext::EnumName(state), QuestLine(questKind)));
    return false;
}

} // namespace Client
