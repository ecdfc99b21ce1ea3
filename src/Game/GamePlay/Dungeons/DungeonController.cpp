/*
 * Holds at most one dungeon run, in currentDungeon, and carries it from start to reward.
 * SetCurrentDungeon stores the run and counts the visit, WinBattle advances a room's waves,
 * TryFinishDungeon sends the finish request once no room has enemies left, and FinishDungeon hands
 * out the prizes, drops the run and starts the booster dialogs. Requests go through scene.send,
 * which falls back to the game server. Which enemies remain is asked of the quests controller, not
 * read from the run's own waves.
 */
#include "Game/GamePlay/Dungeons/DungeonController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Net/Requests/Dungeons/FinishDungeonRequest.h"
#include "Game/Net/Requests/Dungeons/OpenDungeonChestRequest.h"
#include "Game/Net/Requests/Dungeons/StartDungeonRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dungeons {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("DungeonController");
    return instance;
}

User& TheUser()
{
    User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("No player for the dungeon");
    return *user;
}

// The win-dungeon sub-task of that dungeon, or null.
const PWinDungeonSubTask* WinDungeon(const PQuestSubTask& subTask, const std::string& dungeonKind)
{
    if (subTask.typesubtask().Data_case() != PTypeQuestSubTask::kWinDungeonSubTask) return nullptr;
    const PWinDungeonSubTask& task = subTask.typesubtask().windungeonsubtask();
    // The pointer leads into the sub-task, so it is valid only as long as that message lives.
    return task.dungeonkind() == dungeonKind ? &task : nullptr;
}

} // namespace

DungeonController::DungeonController() : DungeonController(SceneSide{}) {}

DungeonController::DungeonController(SceneSide scene) : scene(std::move(scene))
{
    // The parameter hides the member and has been moved from, hence this->scene. A sender given by
    // the caller is kept.
    if (!this->scene.send)
        this->scene.send = [](std::shared_ptr<IRequest> request) {
            return GameServer::Singleton().SendRequest(std::move(request));
        };
}

std::shared_ptr<DungeonController> DungeonController::Install(SceneSide scene)
{
    // The controller has to be owned by a shared_ptr, since its request methods call
    // shared_from_this.
    auto controller = std::make_shared<DungeonController>(std::move(scene));
    GameControllers::SetDungeons(controller);
    return controller;
}

PDungeon& DungeonController::Run()
{
    if (!currentDungeon) throw InvalidOperationException("No dungeon run is active");
    return *currentDungeon;
}

// Goes through Run, so a missing run is reported before a missing room. The reference leads into
// currentDungeon and must not be kept once the run is replaced or reset.
PDungeonRoom& DungeonController::Room(const std::string& roomKind)
{
    PDungeon& run = Run();
    for (PDungeonRoom& room : *run.mutable_rooms())
        if (room.roomkind() == roomKind) return room;
    throw KeyNotFoundException("The dungeon run '" + run.kind() + "' has no room '" + roomKind + "'");
}

// ---- The run ----

void DungeonController::SetCurrentDungeon(PDungeon dungeon)
{
    User& user = TheUser();
    // The old counters are needed because the visit is built as a new message: the visit count
    // goes up by one and the prize count is carried over, or it would fall back to zero.
    const PDungeonVisitsInfo old = user.GetDungeonVisitInfo(dungeon.kind(), dungeon.difficult());
    PDungeonVisit visit;
    visit.set_difficult(dungeon.difficult());
    PDungeonVisitsInfo& info = *visit.mutable_visitinfo();
    info.set_lasttimeenter(ModelTime::CalcNowUnixTime());
    info.set_currentcountvisit(old.currentcountvisit() + 1);
    info.set_local_countgetprize(old.local_countgetprize());
    user.SetDungeonInfo(dungeon.kind(), dungeon.difficult(), visit);
    // Moved last, as the lines above still read the kind and difficulty from the parameter.
    currentDungeon = std::move(dungeon);
}

void DungeonController::FinishDungeon(bool isWin, std::vector<PBooster> prizes)
{
    // The prizes of a lost run are ignored, but the run still ends and boosters the player already
    // has are still offered.
    if (isWin) {
        User& user = TheUser();
        for (PBooster& prize : prizes) user.AddBooster(std::make_shared<Booster>(std::move(prize)));
    }
    // The run is dropped before the dialogs start, so whatever they call already finds no active
    // run.
    currentDungeon.reset();
    OpenAllCubes();
}

std::string DungeonController::DungeonPrize()
{
    return Run().prize();
}

std::string DungeonController::DungeonLocation()
{
    return Run().location();
}

bool DungeonController::AutoExit()
{
    return Run().autoexit();
}

// The first active quest with a matching current sub-task decides the prize, location, exit and
// rooms; later matches are not looked at. The run is only returned, not made the current one.
std::optional<PDungeon> DungeonController::CreateDungeon_Local(const std::string& dungeonKind,
                                                               PDungeonDifficult difficult)
{
    IQuestsController& quests = GameControllers::Quests();
    for (const PQuest& quest : quests.ActiveQuests()) {
        if (!quests.GetQuestInfo(quest.kind())) continue;
        for (const PQuestSubTask& subTask : quests.GetCurrentSubTasks(quest)) {
            const PWinDungeonSubTask* task = WinDungeon(subTask, dungeonKind);
            if (!task) continue;
            PDungeon run;
            run.set_kind(dungeonKind);
            run.set_difficult(difficult);
            run.set_prize(task->dungeonprize());
            run.set_location(subTask.location());
            run.set_autoexit(task->autoexit());
            for (const PSubTaskBattleInfo& battle : subTask.battleinfo()) {
                // One room per battle entry, with a closed chest. The wave number is not set and
                // so starts at 0, which WinBattle counts up from.
                PDungeonRoom& room = *run.add_rooms();
                room.set_roomkind(battle.roomkind());
                room.mutable_chest()->set_chestkind(battle.chest());
                room.mutable_chest()->set_isopen(false);
                *room.mutable_enemywaves() = battle.wavebattleinfo();
            }
            return run;
        }
    }
    // Without a quest that sends the player there the run has nothing to give: the start is refused.
    return std::nullopt;
}

// ---- Rooms and waves ----

const PDungeonRoom* DungeonController::GetDungeonRoom(const std::string& roomKind)
{
    // Unlike Room, this answers null for a missing run or room instead of throwing. The pointer
    // leads into the current run and ends with it.
    if (!currentDungeon) return nullptr;
    for (const PDungeonRoom& room : currentDungeon->rooms())
        if (room.roomkind() == roomKind) return &room;
    return nullptr;
}

IDungeonController::RoomEnemies DungeonController::GetDangeonEnemies(const std::string& roomKind)
{
    if (!currentDungeon) return {std::nullopt, 0, 0};
    auto quest = GameControllers::Quests().GetEnemies(roomKind);
    RoomEnemies result;
    // An empty team becomes no value, so callers see one form of "no enemies" here.
    if (!quest.EnemyTeam.empty()) result.Enemies = std::move(quest.EnemyTeam);
    result.WaveId = quest.WaveId;
    result.WavesCount = quest.WavesCount;
    return result;
}

void DungeonController::WinBattle(const std::string& roomKind)
{
    PDungeonRoom& room = Room(roomKind);
    room.set_currentwavenumber(room.currentwavenumber() + 1);
    // The wave number counts the waves won. With two waves, the first win gives 1 and leaves the
    // battle open, the second gives 2 and closes it; a room without waves is closed by its first
    // win.
    room.set_wasbattle(room.currentwavenumber() >= room.enemywaves_size());
}

bool DungeonController::WinAllRooms()
{
    std::vector<std::string> kinds;
    // The kinds are copied out first, so no iterator into the run is held while the quests
    // controller is asked. A run without rooms counts as won, and no run at all throws in Run.
    for (const PDungeonRoom& room : Run().rooms()) kinds.push_back(room.roomkind());
    return std::all_of(kinds.begin(), kinds.end(), [this](const std::string& kind) {
        const auto enemies = GetDangeonEnemies(kind).Enemies;
        return !enemies || enemies->empty();
    });
}

// ---- Requests ----

Engine::Task<void> DungeonController::StartDungeonRequest(std::string dungeonKind, PDungeonDifficult difficult)
{
    // Keeps the controller alive while the coroutine is suspended. The arguments are taken by
    // value for the same reason: the caller's strings may be gone by then.
    auto self = shared_from_this();
    // The namespace is spelled out because the method of the same name hides the request class.
    co_await scene.send(std::make_shared<Game::StartDungeonRequest>(std::move(dungeonKind), difficult));
}

Engine::Task<void> DungeonController::OpenChestRequest(std::string roomKind)
{
    auto self = shared_from_this();
    // A room the run lacks is refused before anything is sent.
    Room(roomKind);
    co_await scene.send(std::make_shared<OpenDungeonChestRequest>(roomKind));
    // The run may have ended or been replaced during the wait, so the room is searched again
    // rather than held by reference. If it is gone, nothing is marked and nothing is thrown.
    if (!currentDungeon) co_return;
    for (PDungeonRoom& room : *currentDungeon->mutable_rooms())
        if (room.roomkind() == roomKind && room.has_chest()) {
            room.mutable_chest()->set_isopen(true);
            break;
        }
}

Engine::Task<void> DungeonController::TryFinishDungeon()
{
    auto self = shared_from_this();
    // While enemies remain this completes without sending anything.
    if (WinAllRooms()) co_await FinishDungeonRequest(true);
}

Engine::Task<void> DungeonController::FinishDungeonRequest(bool isWin)
{
    auto self = shared_from_this();
    co_await scene.send(std::make_shared<Game::FinishDungeonRequest>(Run().kind(), isWin));
}

void DungeonController::OpenAllCubes()
{
    // The dialog hides once per booster: a second call while waiting would open the next one twice.
    if (waitingForDialog) return;
    if (!scene.tryOpenUserBooster || !scene.dialogHidden) {
        logger().LogWarning("stop because no booster dialog yet: TryOpenUserBooster");
        return;
    }
    // A refusal ends the chain, as no wait is started and nothing calls this again by itself.
    if (!scene.tryOpenUserBooster()) return;
    waitingForDialog = true;
    hiddenWait = scene.dialogHidden().Subscribe([this](Engine::Unit) {
        // The list of handlers keeps this one alive while it runs, so it may end its own subscription here.
        const Engine::Subscription finished = std::move(hiddenWait);
        // Cleared before the next call, which would otherwise return at its first check and leave
        // the remaining boosters unopened.
        waitingForDialog = false;
        OpenAllCubes();
    });
}

// ---- Definitions and visits ----

std::optional<PDungeonInfo> DungeonController::GetDungeonInfo(const std::string& dungeonKind)
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("No design data for the dungeons");
    for (const PDungeonInfo& dungeon : dictionary->DungeonInfos())
        if (dungeon.kind() == dungeonKind) return dungeon;
    return std::nullopt;
}

// More than a look-up: it also gives back the visits whose cooldown has passed and stores the
// result with the player. An unknown difficulty returns early, without touching the player or
// needing one.
std::optional<PDungeonDifficultInfo> DungeonController::GetDungeonDifficultInfo(const PDungeonInfo& dungeon,
                                                                                PDungeonDifficult difficult)
{
    const auto& difficulties = dungeon.difficultes();
    const auto found = std::find_if(difficulties.begin(), difficulties.end(),
                                    [difficult](const PDungeonDifficultInfo& d) { return d.difficult() == difficult; });
    if (found == difficulties.end()) return std::nullopt;
    User& user = TheUser();
    const PDungeonVisitsInfo old = user.GetDungeonVisitInfo(dungeon.kind(), difficult);
    PDungeonVisit visit;
    visit.set_difficult(difficult);
    PDungeonVisitsInfo& info = *visit.mutable_visitinfo();
    info.set_local_countgetprize(old.local_countgetprize());
    const float cooldown = found->visitscooldown();
    // Written as a negation so that a NaN cooldown lands here too, along with zero and negative
    // ones.
    if (!(cooldown > 0)) {
        // Server data without a cooldown: nothing to count by, so nothing stays used.
        logger().LogError(fmt::format("The dungeon '{0}' ({1}) has the visits cooldown {2}: every visit is given back",
                                      dungeon.kind(), ProtoEntitiesExtensions::EnumName(difficult), cooldown));
        info.set_currentcountvisit(0);
        info.set_lasttimeenter(old.lasttimeenter());
    } else {
        const double elapsed = ModelTime::CalcNowUnixTime() - old.lasttimeenter();
        // A clock set back gives nothing back rather than taking visits away.
        const double periods = std::max(0.0, std::trunc(elapsed / static_cast<double>(cooldown)));
        // Capped below the largest int, since converting a larger double would be undefined;
        // 3,000,000,000 periods become 2,000,000,000.
        const int k = static_cast<int>(std::min(periods, 2'000'000'000.0));
        info.set_currentcountvisit(std::max(0, old.currentcountvisit() - k));
        // The time moves on by whole periods only, so a started one is not lost. With a cooldown
        // of 100, 250 elapsed and 3 visits used, k is 2: one visit stays used, the time advances
        // by 200 and the remaining 50 count towards the next.
        info.set_lasttimeenter(old.lasttimeenter() + static_cast<double>(static_cast<float>(k) * cooldown));
    }
    user.SetDungeonInfo(dungeon.kind(), difficult, visit);
    return *found;
}

} // namespace Game::Dungeons
