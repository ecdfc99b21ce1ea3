// 5v5 battles fought to their result on the virtual-time performer (10 ms steps, no journal): battles per
// second on one core, and the heap allocations one battle makes (counted by this program's operator new).
// The seed changes from battle to battle, so the figure is an average over different fights. The plain teams
// measure the engine; the enemy, toxic and boss teams add their abilities and the states those put on the
// player team (bleeding, poison, weakness, stun, sleep, vulnerability, falls, heal block, the boss's kill).
// The pet battles put pets with their basic attacks, ultimates and passives on both sides. A last benchmark
// casts every kind of special card of the player's deck in turn, its projectiles flown: casts per second.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <vector>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"

#include "CountingAllocator.h"

namespace {

using namespace Game::BattleLogic;

struct Setup {
    Setup()
    {
        std::ifstream in(TestSupport::ProjectResourcesDir() + "/fighters_positions.json");
        std::stringstream text;
        text << in.rdbuf();
        BattleSettings::Init(FightersPositions::Parse(text.str()));
    }
    TestSupport::BattleFixtures fixtures;
};

using Names = std::vector<const char*>;

const Names plainPlayers{"melee", "range", "melee", "range", "melee"};

BattleResult FightOnce(const TestSupport::BattleFixtures& fixtures, const Names& players, const Names& enemies,
                       int seed, bool& finished)
{
    TestSupport::BattleFixtures::Team player;
    int id = 1;
    for (const char* name : players) player.push_back(fixtures.Fighter(name, id++));
    TestSupport::BattleFixtures::Team enemy;
    id = 11;
    for (const char* name : enemies) enemy.push_back(fixtures.Fighter(name, id++));
    auto config = fixtures.Config(std::move(player), std::move(enemy), seed);
    config->ArrangeFighters();
    Battle battle(config);
    TestSupport::VirtualPerformer performer;
    performer.Recording = false;
    auto run = TestSupport::RunBattle(battle, performer);
    if (!run.Finished) TestSupport::StopBattle(battle, performer, run);
    finished = run.Finished && run.Result != BattleResult::None;
    battle.Dispose();
    return run.Result;
}

void RunBattles(benchmark::State& state, const Names& enemies, const Names& players = plainPlayers)
{
    static Setup setup;
    int seed = 1;
    long long wins = 0;
    long long unfinished = 0;
    const long long before = Bench::allocations.load();
    for (auto _ : state) {
        bool finished = false;
        const BattleResult result = FightOnce(setup.fixtures, players, enemies, seed++, finished);
        if (result == BattleResult::Win) ++wins;
        if (!finished) ++unfinished;
        benchmark::DoNotOptimize(result);
    }
    const double battles = static_cast<double>(state.iterations());
    state.counters["battles_per_s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["allocs_per_battle"] = static_cast<double>(Bench::allocations.load() - before) / battles;
    state.counters["win_share"] = static_cast<double>(wins) / battles;
    state.counters["unfinished"] = static_cast<double>(unfinished);
}

void BM_Battle_FiveAgainstFive(benchmark::State& state)
{
    RunBattles(state, {"enemy_melee", "enemy_melee", "enemy_range", "enemy_melee", "enemy_range"});
}
BENCHMARK(BM_Battle_FiveAgainstFive)->Unit(benchmark::kMillisecond);

void BM_Battle_Enemies(benchmark::State& state)
{
    RunBattles(state, {"bandit_melee", "bandit_bull", "robospider", "dron", "alien"});
}
BENCHMARK(BM_Battle_Enemies)->Unit(benchmark::kMillisecond);

void BM_Battle_EnemiesRobotsAndFloozy(benchmark::State& state)
{
    RunBattles(state, {"robodog", "bandit_range", "floozy", "robospider", "dron"});
}
BENCHMARK(BM_Battle_EnemiesRobotsAndFloozy)->Unit(benchmark::kMillisecond);

void BM_Battle_ToxicBandits(benchmark::State& state)
{
    RunBattles(state,
               {"bandit_melee_toxic", "bandit_bull_toxic", "bandit_range_toxic", "floozy_toxic", "bandit_melee_toxic"});
}
BENCHMARK(BM_Battle_ToxicBandits)->Unit(benchmark::kMillisecond);

void BM_Battle_ToxicBoss(benchmark::State& state)
{
    RunBattles(state,
               {"bandit_melee_toxic", "bandit_range_toxic", "boss_toxic", "bandit_range_toxic", "bandit_melee_toxic"});
}
BENCHMARK(BM_Battle_ToxicBoss)->Unit(benchmark::kMillisecond);

// Close-combat pets against pets with split blows, chains, the hammer and the whirlwind.
void BM_Battle_PetsCloseCombat(benchmark::State& state)
{
    RunBattles(state, {"pet_electro", "pet_pyro", "pet_wolf", "pet_dog", "pet_stingray"},
               {"pet_turtle", "pet_bear", "pet_boxer", "pet_razor", "pet_vampire"});
}
BENCHMARK(BM_Battle_PetsCloseCombat)->Unit(benchmark::kMillisecond);

// Shooting pets (bombs, bursts, the sniper) against poison, first aid, summons and a healer.
void BM_Battle_PetsRanged(benchmark::State& state)
{
    RunBattles(state, {"pet_naga", "pet_insectoid", "pet_medic", "pet_electro", "pet_boxer"},
               {"pet_boom", "pet_filin", "pet_gunner", "pet_blaster", "pet_sniper"});
}
BENCHMARK(BM_Battle_PetsRanged)->Unit(benchmark::kMillisecond);

// Every card kind of the fixture deck cast in turn on a battle whose fighters stand still and cannot fall;
// mana and charges are topped up before each cast, so every cast pays and plays (the resurrection card, with
// nobody fallen, answers "no_died_ally").
void BM_Cards_CastEveryKind(benchmark::State& state)
{
    static Setup setup;
    std::vector<std::shared_ptr<DOnyraCardData>> cards;
    for (const auto& card : setup.fixtures.Deck("every_card")->Cards()) {
        cards.push_back(std::make_shared<DOnyraCardData>(*card));
        cards.back()->energy = 1 << 30;
        cards.back()->maxCharges = 1 << 30;
        cards.back()->energyInCharge = 1;
    }
    const int count = static_cast<int>(cards.size());
    auto deck = std::make_shared<DOnyraData>(1, 1, 1000, std::move(cards));
    const auto stander = [&](int id, Game::Position hex) {
        auto data = setup.fixtures.Fighter("stander", id, hex);
        data->maxHealth = 1 << 28;
        data->health = 1 << 27;
        return data;
    };
    TestSupport::PreparedBattle b(setup.fixtures.Config({stander(1, {2, 1}), stander(2, {4, 1}), stander(3, {3, 2})},
                                                        {stander(11, {2, 5}), stander(12, {4, 5})}, 3, false, deck));
    b.Performer.Recording = false;
    b.StartLoops();
    Onyra& onyra = *b.Battle->GetOnyra();
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(Onyra::CreateObjectKey(i, onyra.Cards()[i]->Kind()));
    long long played = 0;
    int next = 0;
    const long long before = Bench::allocations.load();
    for (auto _ : state) {
        onyra.SetMana(1000);
        const auto result = TestSupport::CastCard(*b.Battle, b.Performer, keys[next], 1000);
        if (result.IsApplied()) ++played;
        next = (next + 1) % count;
        benchmark::DoNotOptimize(result);
    }
    const double casts = static_cast<double>(state.iterations());
    state.counters["casts_per_s"] = benchmark::Counter(casts, benchmark::Counter::kIsRate);
    state.counters["allocs_per_cast"] = static_cast<double>(Bench::allocations.load() - before) / casts;
    state.counters["played_share"] = static_cast<double>(played) / casts;
}
BENCHMARK(BM_Cards_CastEveryKind)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
