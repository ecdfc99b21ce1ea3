// The world map's patrols: generating one patrol of a 20-room level (start, twelve battle rooms of every kind, six
// supply rooms, the boss) from tables with variants and weighted prizes, the level's rooms given, as the local
// server does at each level-up and quest start. The global map's points: the visibility of 30 points looked at
// again, as at every change of the quests, with two active quests of two sub-tasks each. A frame of the global map
// scene with 30 points while the player turns the camera: every screen label follows its point.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Math/Random.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraRigBuild.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/GamePlay/Map/MapLevelsController.h"
#include "Game/Global/Translator.h"
#include "Game/GamePlay/Patrols/PatrolGenerate.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/QuietQuestsController.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"

namespace {

using Game::TypePatrolRoom;
using Game::Patrol::PatrolGenerator;
using Kind = Game::PatrolSupply::PatrolSupplyKind;

// The keys here must match the strings in Setting(): teams a to d, the prize tables prize and
// patrol, the supplies heal and charge. Renaming a key on one side leaves the other pointing at
// nothing.
Game::Patrol::PatrolTables Tables()
{
    Game::Patrol::PatrolTables tables;
    for (const char* team : {"a", "b", "c", "d"})
        tables.enemyTeams[team] = {{"en_melee", 1}, {"en_range", 2}, {"en_bull", 3}};
    // en_bull is in every team but has no entry here, so the tables cover enemies both with and
    // without variants.
    tables.enemyVariants = {{"en_melee", {"en_melee", "en_melee_toxic"}}, {"en_range", {"en_range", "en_range_toxic"}}};
    tables.prizes = {{"prize", {{"", 3}, {"cb_supply", 2}, {"cb_quest", 1}}}, {"patrol", {{"cb_patrol", 1}}}};
    tables.supplies = {{"heal", {{Kind::elixir, 30}, {Kind::elixir, 50}}}, {"charge", {{Kind::energy, 20}}}};
    return tables;
}

// Every enemy, prize and supply field is filled with keys of Tables(). The pattern name is not
// such a key: the rooms callback in GeneratePatrol ignores its argument and hands out the same
// twenty rooms for whatever name it gets.
Game::Patrol::PatrolSetting Setting()
{
    Game::Patrol::PatrolSetting setting;
    setting.kind = "bandits";
    setting.difficult = 2;
    setting.patrolPattern = std::vector<std::string>{"level"};
    const std::vector<std::string> teams{"a", "b", "c", "d"};
    setting.easyEnemies = setting.mediumEnemies = setting.hardEnemies = setting.hardBossEnemies = teams;
    setting.easyBossEnemies = setting.mediumBossEnemies = setting.patrolBossEnemies = teams;
    setting.easyPrize = setting.mediumPrize = setting.hardPrize = setting.hardBossPrize = std::string("prize");
    setting.easyBossPrize = setting.mediumBossPrize = setting.patrolBossBattlePrize = std::string("prize");
    setting.patrolBossPrize = std::string("patrol");
    setting.elixir = std::string("heal");
    setting.energy = std::string("charge");
    return setting;
}

// The count is 1 start + 12 battles + 6 supplies + 1 boss = 20, with the start first and the boss
// last.
std::vector<PatrolGenerator::LevelRoom> TwentyRooms()
{
    std::vector<PatrolGenerator::LevelRoom> rooms{{"r0", TypePatrolRoom::PatrolStartRoom}};
    const std::vector<TypePatrolRoom> battles{
        TypePatrolRoom::PatrolEasyBattle,     TypePatrolRoom::PatrolMediumBattle,
        TypePatrolRoom::PatrolHardBattle,     TypePatrolRoom::PatrolHardBossBattle,
        TypePatrolRoom::PatrolEasyBossBattle, TypePatrolRoom::PatrolMediumBossBattle};
    // i % 6 goes round the six battle kinds twice: b0 and b6 are both easy battles, b5 and b11
    // both medium boss battles.
    for (int i = 0; i < 12; ++i) rooms.push_back({fmt::format("b{0}", i), battles[static_cast<std::size_t>(i % 6)]});
    const std::vector<TypePatrolRoom> supplies{TypePatrolRoom::PatrolSupplyHealRoom,
                                               TypePatrolRoom::PatrolSupplyEnergyRoom,
                                               TypePatrolRoom::PatrolSupplyHealAndEnergyRoom};
    // Two rounds of the three supply kinds: s0 and s3 heal, s1 and s4 give energy, s2 and s5 both.
    for (int i = 0; i < 6; ++i) rooms.push_back({fmt::format("s{0}", i), supplies[static_cast<std::size_t>(i % 3)]});
    rooms.push_back({"boss", TypePatrolRoom::PatrolBoss});
    return rooms;
}

void GeneratePatrol(benchmark::State& state)
{
    const auto tables = Tables();
    const auto setting = Setting();
    const auto rooms = TwentyRooms();
    // The lambda holds rooms by reference, so rooms must outlive the generator. It returns by
    // value, so each call copies the twenty rooms, and that copy counts in the measured time.
    const PatrolGenerator generator(tables, [&rooms](const std::string&) { return rooms; });
    // Seeded once before the loop and not inside it: each run starts from the same state, while
    // later iterations carry on with the sequence instead of restarting it.
    Engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(generator.GeneratePatrol(setting));
}
BENCHMARK(GeneratePatrol)->Unit(benchmark::kMicrosecond);

// Two processed quests, each at a task of two sub-tasks in places of their own.
class TwoQuests final : public Game::QuietQuestsController {
public:
    // Both quests get the same places: loc_3 for the quest, loc_7 and loc_21 for its sub-tasks.
    // These are map kinds of points 3, 7 and 21 in RefreshThirtyPoints, so changing the names
    // there cuts the quests off from the points.
    TwoQuests()
    {
        for (const char* kind : {"q_first", "q_second"}) {
            PQuestInfo& info = infos[kind];
            info.set_kind(kind);
            info.set_location("loc_3");
            PQuestTask* task = info.add_tasksqueue();
            for (const char* place : {"loc_7", "loc_21"}) {
                PQuestSubTask* subTask = task->add_subtasks();
                subTask->set_location(place);
                // The returned pointer is not needed: the mutable_ call itself marks the field as
                // set, even with nothing filled in.
                subTask->mutable_typesubtask()->mutable_entertoroomsubtask();
            }
            // The reference is used only within this pass, since the next emplace_back may move
            // the vector's elements.
            PQuest& quest = active.emplace_back();
            quest.set_kind(kind);
            quest.set_state(PQuestState_Processed);
        }
    }
    // Returns by value, so each call copies both quests.
    std::vector<PQuest> ActiveQuests() override { return active; }
    // Gives null for an unknown kind. Otherwise the pointer leads into the map, which is not
    // changed after the constructor, so it stays valid as long as this object lives.
    const PQuestInfo* GetQuestInfo(const std::string& kind) override
    {
        const auto found = infos.find(kind);
        return found == infos.end() ? nullptr : &found->second;
    }
    // Takes the first task whatever the quest's state; the constructor gives each info exactly
    // one, so index 0 exists. An unknown kind gives an empty list.
    std::vector<PQuestSubTask> GetCurrentSubTasks(const PQuest& quest) override
    {
        const PQuestInfo* info = GetQuestInfo(quest.kind());
        if (!info) return {};
        return {info->tasksqueue(0).subtasks().begin(), info->tasksqueue(0).subtasks().end()};
    }

private:
    std::map<std::string, PQuestInfo> infos;
    std::vector<PQuest> active;
};

// Only Refresh is timed. The user and the quests go into shared holders before the controller is
// made, and are cleared at the end so that they do not leak into the next benchmark.
void RefreshThirtyPoints(benchmark::State& state)
{
    PUser record;
    record.mutable_userbase()->set_id("bench");
    record.mutable_userbase()->set_level(10);
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    Game::GameControllers::SetQuests(std::make_shared<TwoQuests>());
    auto controller = std::make_shared<Game::Map::MapLevelsController>();
    std::vector<std::shared_ptr<Game::Map::MapItem>> points;
    for (int i = 0; i < 30; ++i) {
        Game::Map::MapItemJson point;
        point.PointKind = fmt::format("point_{0}", i);
        point.MapKinds = {fmt::format("loc_{0}", i), fmt::format("loc_{0}b", i)};
        // Points 1, 6, 11, 16, 21 and 26 are dungeons, the other 24 locations.
        point.TypeItem = i % 5 == 1 ? Game::Map::TypeItem::Dungeon : Game::Map::TypeItem::Location;
        // Needed levels run from 0 to 14 against the user's level 10: points 11 to 14 and 26 to 29
        // ask for more than the user has, the other 22 do not.
        point.NeedLevelToSee = i % 15;
        // Every third point, ten in all. Of the quests' places, points 3 and 21 carry the flag and
        // point 7 does not.
        point.VisibleOnlyForActiveQuests = i % 3 == 0;
        points.push_back(std::make_shared<Game::Map::MapItem>(point));
    }
    controller->SetItems(points);
    for (auto _ : state) controller->Refresh();
    // The controller is a local and outlives the two clearing calls below, so it is emptied while
    // the user and the singletons are still there.
    controller->ClearItems();
    Game::UserHolder::ResetUser();
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(RefreshThirtyPoints)->Unit(benchmark::kMicrosecond);

// The shipped map scene's root with its four points and 26 more on a ring around them, each a location of its own.
nlohmann::json MapWithThirtyPoints()
{
    // A missing file or key throws a json exception here instead of giving an empty map.
    std::ifstream file(std::filesystem::path(HM_SHIPPED_RESOURCES_DIR) / "Scenes" / "GlobalMap.json");
    nlohmann::json root = nlohmann::json::parse(file).at("objects").at(0);
    for (nlohmann::json& child : root.at("children")) {
        if (child.at("name") != "Points") continue;
        // A copy, not a reference: the push_back below may reallocate this very array, and a
        // reference to its first element would then dangle.
        const nlohmann::json model = child.at("children").at(0);
        for (int i = 0; i < 26; ++i) {
            nlohmann::json point = model;
            const std::string kind = fmt::format("bench_loc{0}", i);
            // The 26 points split the circle evenly, about 13.8 degrees apart: i = 0 lands at x =
            // 7, z = 0 and i = 13 opposite it at x = -7.
            const double angle = i * 2.0 * 3.14159265358979 / 26.0;
            point["name"] = kind;
            point["position"] = {7.0 * std::cos(angle), 0.0, 7.0 * std::sin(angle)};
            for (nlohmann::json& component : point.at("components"))
                if (component.at("type") == "MapItem") {
                    // Without a new kind each copy would keep the model's, and the points would
                    // not be separate locations. The braces on the next line make a JSON array of
                    // one string, not a plain string.
                    component["settings"]["pointKind"] = kind;
                    component["settings"]["mapKinds"] = {kind};
                }
            child["children"].push_back(std::move(point));
        }
    }
    return root;
}

void MapFrameWithThirtyLabels(benchmark::State& state)
{
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-world-map-frame";
    // Held by pointer so that the runtime can be destroyed before the user and the singletons are
    // cleared, not at the end of the function.
    auto runtime = std::make_unique<Engine::Runtime>(settings);
    auto& backend = static_cast<Engine::HeadlessBackend&>(runtime->GetBackend());
    Game::Rooms::RoomsTypes::Register(*runtime);
    Game::Elements::ElementTypes::Register(runtime->Types());
    Game::Translator::Singleton().Init(std::string(Game::Translator::LangRU));
    // Initialization is asynchronous, so frames are stepped until its handle reports that it is
    // done.
    auto init = runtime->AssetsByAddress().InitializeAsync();
    while (!init.IsDone()) backend.Step(1.0f / 60.0f);
    PUser record;
    record.mutable_userbase()->set_id("bench");
    record.mutable_userbase()->set_level(10);
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    record.set_maplevel("city1_loc1");
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    Game::GameControllers::SetQuests(std::make_shared<Game::QuietQuestsController>());
    Game::Camera::CameraRigSettings rig;
    rig.states = std::make_shared<Game::Camera::CameraStateDataBank>(Game::Camera::CameraPose(50, {0, 24, -17}, 55),
                                                                     Game::Camera::CameraPose(48, {0, 9.5f, -5}, 48),
                                                                     Game::Camera::CameraPose(50, {0, 11, -11}, 45));
    Game::Camera::CameraController& camera = Game::Camera::BuildCameraRig(rig);
    Game::Rooms::GlobalMap::GlobalMapSceneSide::EnsureGlobalMapUI();
    Game::Map::MapLevelsController::Install({});
    // The map shows itself rather than travelling on to the player's location.
    Game::Rooms::GlobalParams::Singleton().SetNeedCheckMap(false);
    auto map =
        std::make_shared<Engine::ObjectTemplate>("bench", Engine::ObjectDescription::Parse(MapWithThirtyPoints()));
    map->Instantiate();
    // A few frames for the points to reach the controller before they are counted.
    for (int i = 0; i < 3; ++i) backend.Step(1.0f / 60.0f);
    const auto* points = dynamic_cast<Game::Map::MapLevelsController*>(&Game::GameControllers::MapLevels());
    // The 30 are the four shipped points plus the 26 added, so a change in the shipped map's count
    // skips the benchmark until the added number is adjusted. A controller of another type makes
    // the cast null and skips it too.
    if (!points || points->Items().size() != 30) {
        state.SkipWithError("the map's 30 points were not handed over");
        return;
    }
    float yaw = 0.0f;
    for (auto _ : state) {
        // The angle grows by 0.5 an iteration and is not wrapped, reaching 50 after 100
        // iterations, so no frame repeats the previous camera angle.
        yaw += 0.5f;
        camera.SetLocalAngles({0.0f, yaw, 0.0f});
        backend.Step(1.0f / 60.0f);
    }
    // The scene's objects go with the runtime, while the user and the singletons they may use
    // still exist.
    runtime.reset();
    Game::UserHolder::ResetUser();
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(MapFrameWithThirtyLabels)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
