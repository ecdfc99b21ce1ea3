// The quests controller's local rules and saves: one won battle's quest rules over 50 active quests, all of them
// or 5 fighting in the battle's room (the finish rule, then one kill per enemy of ten, each later rule starting
// from the copies the earlier ones changed, as the battle's answer runs them) and the whole answer of that battle; the
// start rules over 1,000 definitions, with one quest that may start (a chain of 1,000 with its first 500 closed) and
// with every one startable; five progress events through the controller, each of which writes the local save, beside
// five saves alone; the enemies of a room over 50 active quests.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Runtime/Runtime.h"
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Answers/Battle/BattleAnswers.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Battle/FinishBattleRequest.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Utils/Logger.h"

#include "ModelClock.h"
#include "PetDesignData.h"

namespace {

using namespace Game;
using Bench::PetKind;

// Times the quests controller against a World, which builds design data, a player and a local save
// and takes them down again. Definitions come first, from BattleQuest or ChainQuest; where quests
// are to be active, ActiveRecords turns the same definitions into the player's records, so the
// kinds agree on both sides. All of this setup stays outside the timed loops. The rule benchmarks
// compare what came out with a known count and report an error on a mismatch, so a rule that does
// nothing can't pass for a fast one.
constexpr int ActiveQuests = 50;
constexpr int Kills = 10;
constexpr int Definitions = 1000;
constexpr int ClosedOfTheChain = 500;
// Must not exceed ActiveQuests: the events take the player's quests 0 to ProgressEvents - 1 by
// index.
constexpr int ProgressEvents = 5;
constexpr int Pets = 5;
const std::string Room = "loc1room2";
const std::string Enemy = "en_wolf";

// Definitions, links to predecessors and closed kinds are joined by this name alone, so they all
// have to come from here. Kind(7) is "q_7".
std::string Kind(int i)
{
    return "q_" + std::to_string(i);
}

// Shaped as the shipped first quest: kill the wolves of the room (never enough), in a battle of two waves there.
PQuestInfo BattleQuest(int i, const std::string& room = Room)
{
    PQuestInfo info;
    info.set_kind(Kind(i));
    info.set_location("loc1");
    info.set_reqlevel(1);
    PQuestTask* task = info.add_tasksqueue();
    PQuestSubTask* kill = task->add_subtasks();
    kill->mutable_typesubtask()->mutable_killenemysubtask()->set_enemykind(Enemy);
    kill->mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(1'000'000);
    // The room is set on the sub-task and again on its battle. Both take the same argument, so a
    // quest built for another room moves there as a whole.
    kill->add_roomkinds(room);
    PSubTaskBattleInfo* battle = kill->add_battleinfo();
    battle->set_roomkind(room);
    // Wave ids start at 1. Each wave holds Kills enemies, so the quest has 20, while one beaten
    // battle here counts ten.
    for (int wave = 0; wave < 2; ++wave) {
        PWaveBattleInfo* enemies = battle->add_wavebattleinfo();
        enemies->set_waveid(wave + 1);
        for (int e = 0; e < Kills; ++e)
            *enemies->add_enemyteam() = ProtoEntitiesExtensions::PBattleEnemy(Enemy, 1, {}, 0);
    }
    return info;
}

// A quest of a map of its own, after the one before it in the chain (or after none).
PQuestInfo ChainQuest(int i, bool chained)
{
    PQuestInfo info = BattleQuest(i);
    info.set_location("loc" + std::to_string(i));
    // The first quest has no predecessor even when chained. With q_0 to q_499 closed, q_500 finds
    // its one predecessor closed and may start, while q_501 still waits for q_500, so a single
    // quest is open.
    if (chained && i > 0) info.add_prevquests(Kind(i - 1));
    return info;
}

PGameDictionary DesignData(const std::vector<PQuestInfo>& quests)
{
    PGameDictionary data;
    for (int i = 0; i < Pets; ++i) {
        auto* pet = data.add_petclassinfoitems();
        // The player's pets and the battle team use the same PetKind(i), so the kinds they name
        // have a definition here. The loops must keep the same bound, Pets.
        pet->set_kind(PetKind(i));
        pet->set_level(1);
        pet->set_health(1000);
    }
    Bench::AddPetSlotsAndRegeneration(data);
    auto* elixir = data.add_elixirinfoitems();
    elixir->set_level(1);
    elixir->set_capacity(1000);
    auto* crystal = data.add_energycrystalinfoitems();
    crystal->set_level(1);
    crystal->set_capacity(1000);
    auto* level = data.add_userpromotionlevelinfoitems();
    level->set_level(1);
    for (const PQuestInfo& quest : quests) *data.add_quests() = quest;
    return data;
}

// The definitions held, a player with five pets, the given records and closed kinds, the quests controller
// installed, local mode; the save goes to a folder of its own.
class World {
public:
    World(const std::vector<PQuestInfo>& definitions, const std::vector<PQuest>& records,
          const std::vector<std::string>& closed)
    {
        Logger::LogEnabled = false;
        Logger::WarningsEnabled = false;
        // Held before the pets are created: PetUtils::Create gets only a kind, so what belongs to
        // that kind has to be found elsewhere.
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(DesignData(definitions)));
        clock.emplace();
        PUser record;
        record.mutable_userbase()->set_id("me");
        record.mutable_userbase()->set_level(1);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        for (int i = 0; i < Pets; ++i) {
            *record.add_pets() = PetUtils::Create(1000, PetKind(i), false)->ProtoData();
            record.add_battlepets(PetKind(i));
        }
        for (const PQuest& quest : records) *record.add_quests() = quest;
        for (const std::string& kind : closed) record.add_closedquests(kind);
        // The record is moved away here, so it has to be complete by now; later changes go through
        // user.
        user = std::make_shared<User>(std::move(record));
        UserHolder::ReplaceUser(user);
        GameConfig::Singleton().isLocalMode_v1 = true;
        quests = Quests::QuestsController::Install();
        // The lambda captures a shared pointer of its own, so the user lives as long as the
        // callable does. The same callable serves for both arguments, so both lead to this one
        // user.
        const auto held = [held = user] { return GameLocalDataHelper::UserPair(held, nullptr); };
        GameLocalDataHelper::Singleton().LoadFromLocalData(held, held);
    }
    ~World()
    {
        // Members are destroyed only after this body, so the runtime still stands during these
        // steps. The controller is released before the singletons are cleared, the user and the
        // clock after them.
        quests.reset();
        ObjectSingletonsContainer::ClearAll();
        user.reset();
        clock.reset();
        // The overload with an error code reports a failed removal instead of throwing; an
        // exception leaving a destructor would end the process. Removing the folder keeps a save
        // from being left to the next World, which uses the same path.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Marks the records processed by hand, without the start rules, so nothing is filtered out:
    // record i belongs to definition i.
    static std::vector<PQuest> ActiveRecords(const std::vector<PQuestInfo>& definitions)
    {
        std::vector<PQuest> records;
        for (const PQuestInfo& info : definitions) {
            PQuest quest = ProtoEntitiesExtensions::Quest(info);
            quest.set_state(PQuestState_Processed);
            records.push_back(std::move(quest));
        }
        return records;
    }

    std::unique_ptr<LocalAnswerContext> Context() const
    {
        auto context = std::make_unique<LocalAnswerContext>(*user);
        // Only the kind and the source are set, so a handler that reads more of the booster finds
        // protobuf's defaults.
        context->SetBoosterMaker([](const LocalAnswerContext&, const std::string& kind, PBoosterSourceType source) {
            PBooster booster;
            booster.set_kind(kind);
            booster.set_sourcetype(source);
            return booster;
        });
        return context;
    }

    std::shared_ptr<User> user;
    std::shared_ptr<Quests::QuestsController> quests;

private:
    // Has to be declared before runtime: members are initialised in declaration order, and the
    // lambda that makes the runtime's settings reads folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "hm-bench-quests";
    Engine::Runtime runtime{[this] {
        Engine::RuntimeSettings settings;
        settings.dataPath = folder;
        return settings;
    }()};
    // Optional, so that the constructor can start it after the definitions are held and the
    // destructor can end it before the runtime goes.
    std::optional<Bench::ModelClock> clock;
};

// The first `inRoom` fight in the battle's room, the others in the next room.
std::vector<PQuestInfo> BattleQuests(int inRoom = ActiveQuests)
{
    std::vector<PQuestInfo> definitions;
    // With inRoom 5, q_0 to q_4 fight in loc1room2 and q_5 to q_49 in loc1room3; with 0 nobody
    // fights in the battle's room.
    for (int i = 0; i < ActiveQuests; ++i) definitions.push_back(BattleQuest(i, i < inRoom ? Room : "loc1room3"));
    return definitions;
}

std::vector<PBattlePetHP> BeatenEnemies()
{
    std::vector<PBattlePetHP> enemies;
    for (int e = 0; e < Kills; ++e) enemies.push_back(ProtoEntitiesExtensions::PBattlePetHP(Enemy, 1, 0));
    return enemies;
}

void BM_BattleFinishRules(benchmark::State& state)
{
    const int inRoom = static_cast<int>(state.range(0));
    const auto definitions = BattleQuests(inRoom);
    World world(definitions, World::ActiveRecords(definitions), {});
    const auto enemies = BeatenEnemies();
    std::size_t changedCount = 0;
    for (auto _ : state) {
        // Changed copies by kind, a later change in the place of the first.
        std::vector<PQuest> changed;
        // Maps a kind to its place in changed. emplace leaves an entry that exists alone, so the
        // first place stays and the newer copy overwrites what is there. The kind is copied into
        // the map before the quest is moved.
        std::map<std::string, std::size_t> index;
        const auto put = [&](PQuest&& quest) {
            const auto [found, added] = index.emplace(quest.kind(), changed.size());
            if (added)
                changed.push_back(std::move(quest));
            else
                changed[found->second] = std::move(quest);
        };
        for (PQuest& quest : world.quests->FinishBattle_Local(Room, true, enemies, 1)) put(std::move(quest));
        // Each call must see the results of the one before, so put runs between the calls and not
        // after them all. The temporary result lives through the inner loop because the loop binds
        // to its Quests member.
        for (const PBattlePetHP& enemy : enemies)
            for (PQuest& quest : world.quests->KillEnemy_Local(Room, enemy.petkind(), changed, 1).Quests)
                put(std::move(quest));
        changedCount = changed.size();
        benchmark::DoNotOptimize(changed);
    }
    // Fifty quests in the room must give 50 copies and five must give 5: one changed by several
    // kills counts once, and one of the other room must not appear. The count compared is the last
    // round's.
    if (changedCount != static_cast<std::size_t>(inRoom)) state.SkipWithError("not every quest of the room changed");
    state.counters["quests"] = ActiveQuests;
    state.counters["in the room"] = inRoom;
    state.counters["kills"] = Kills;
}
BENCHMARK(BM_BattleFinishRules)->Arg(ActiveQuests)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_BattleFinishAnswer(benchmark::State& state)
{
    const auto definitions = BattleQuests();
    World world(definitions, World::ActiveRecords(definitions), {});
    std::vector<PBattlePetHP> team;
    for (int i = 0; i < Pets; ++i) team.push_back(ProtoEntitiesExtensions::PBattlePetHP(PetKind(i), 1, 900));
    const FinishBattleRequest request(
        ProtoEntitiesExtensions::PBattleArgs(PBattleType_Quest, std::nullopt, false, Room), PBattleResult_Win, team,
        BeatenEnemies(), {}, 1, std::nullopt);
    for (auto _ : state) {
        // Made inside the loop, so the cost of a context is part of the answer's figure.
        const auto context = world.Context();
        const auto answer = HandleLocal(*context, request);
        if (answer->PResponse().has_error()) state.SkipWithError(answer->PResponse().error().text().c_str());
        benchmark::DoNotOptimize(answer);
    }
    state.counters["quests"] = ActiveQuests;
    state.counters["kills"] = Kills;
}
BENCHMARK(BM_BattleFinishAnswer)->Unit(benchmark::kMicrosecond);

void StartQuests(benchmark::State& state, bool chained)
{
    std::vector<PQuestInfo> definitions;
    for (int i = 0; i < Definitions; ++i) definitions.push_back(ChainQuest(i, chained));
    std::vector<std::string> closed;
    if (chained)
        for (int i = 0; i < ClosedOfTheChain; ++i) closed.push_back(Kind(i));
    World world(definitions, {}, closed);
    // The same number is expected in every round, 1 for the chain and 1000 without it, so
    // StartQuests_Local has to leave the player as it was.
    const std::size_t expected = chained ? 1 : Definitions;
    for (auto _ : state) {
        const auto started = world.quests->StartQuests_Local(1);
        if (started.size() != expected) state.SkipWithError("another number of quests started");
        benchmark::DoNotOptimize(started);
    }
    state.counters["definitions"] = Definitions;
    state.counters["started"] = static_cast<double>(expected);
}

void BM_StartQuests_Local_OneOpen(benchmark::State& state)
{
    StartQuests(state, true);
}
BENCHMARK(BM_StartQuests_Local_OneOpen)->Unit(benchmark::kMicrosecond);

void BM_StartQuests_Local_AllOpen(benchmark::State& state)
{
    StartQuests(state, false);
}
BENCHMARK(BM_StartQuests_Local_AllOpen)->Unit(benchmark::kMicrosecond);

void BM_FiveProgressEvents(benchmark::State& state)
{
    const auto definitions = BattleQuests();
    World world(definitions, World::ActiveRecords(definitions), {});
    for (auto _ : state) {
        for (int i = 0; i < ProgressEvents; ++i) {
            // A copy of the held record, with its count raised by one, so the five events of a
            // round change five different quests. Task 0 and sub-task 0 are the only ones
            // BattleQuest makes.
            PQuest quest = world.user->Quests().Get(i);
            auto* counter = quest.mutable_tasksprogress(0)->mutable_subtasksprogess(0)->mutable_progress();
            counter->mutable_progresscount()->set_count(counter->progresscount().count() + 1);
            // The result is taken with no frame run in between, so the whole event is paid for
            // inside the loop.
            world.quests->ChangeQuest(std::move(quest)).GetResult();
        }
    }
    state.counters["events"] = ProgressEvents;
    // Read while world still stands, since its destructor removes the folder. file_size throws
    // when there is no save.
    state.counters["save bytes"] = static_cast<double>(std::filesystem::file_size(GameLocalDataHelper::FilePath()));
}
BENCHMARK(BM_FiveProgressEvents)->Unit(benchmark::kMillisecond);

void BM_FiveSavesAlone(benchmark::State& state)
{
    const auto definitions = BattleQuests();
    World world(definitions, World::ActiveRecords(definitions), {});
    // Same data and same number of saves as in BM_FiveProgressEvents, so the difference between
    // the two times is what the controller adds to its saves.
    for (auto _ : state)
        for (int i = 0; i < ProgressEvents; ++i) LocalServerData::Save();
    state.counters["saves"] = ProgressEvents;
}
BENCHMARK(BM_FiveSavesAlone)->Unit(benchmark::kMillisecond);

} // namespace

// The enemies of a room entered with 50 active quests, the room's battle the last quest's (Arg 1) or nobody's
// (Arg 0): every quest is looked at, the first wave of ten is made once.
void BM_GetEnemiesOverFiftyActiveQuests(benchmark::State& state)
{
    const bool lastFights = state.range(0) != 0;
    std::vector<PQuestInfo> definitions = BattleQuests(0);
    // Built with the index it replaces, so the kind stays q_49 and none appears twice; only the
    // battle moves into Room.
    if (lastFights) definitions.back() = BattleQuest(ActiveQuests - 1);
    World world(definitions, World::ActiveRecords(definitions), {});
    world.user->SetMapLevel("loc1");
    std::size_t enemies = 0;
    for (auto _ : state) {
        const auto found = world.quests->GetEnemies(Room);
        enemies = found.EnemyTeam.size();
        benchmark::DoNotOptimize(found);
    }
    // Ten enemies are expected, not the 20 of both waves; with Arg 0 the list must be empty.
    if (enemies != (lastFights ? static_cast<std::size_t>(Kills) : 0u)) state.SkipWithError("unexpected enemies");
    state.counters["quests"] = ActiveQuests;
}
BENCHMARK(BM_GetEnemiesOverFiftyActiveQuests)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
