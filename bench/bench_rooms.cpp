// The room map: a room view built from the first location's template with four sides and two quest givers
// while its assets are held; the lightmaps of 25 room views merged into the scene's list and pointed at; a tap
// on the floor turned into its hex; the global map's task list rebuilt for ten quests; the rooms controller's start
// of a visit to a level of 100 rooms, and the enemies of five of its rooms, each the battle of an active quest; the
// longest frame of an entry into the first location's next room through its door and back; a 5v5 battle of a room
// computed headless at once (the preset `Unset`) from its start to its aftermath.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/ShapeRenderer.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Lighting/PrefabLightmapData.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/RoomMapStage.h"
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/Net/Controllers/QuietQuestsController.h"
#include "Engine/Debug/Debug.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

#include "ModelClock.h"

namespace {

using Game::Direction;

// Measures the room map from single parts up to whole entries and a battle. The scene benchmarks
// make a headless runtime with MakeRuntime, under a folder name of their own, and move it on with
// Step. Frames run only when Step is called, so asynchronous work is brought to its end by
// stepping until its task is done, and the frame after a rebuild is run with the clock paused. The
// user, the controllers and the hex board are reached through shared holders, so they are set
// before the measured object is made. The room battle does without a runtime and has to finish
// inside one call.
std::unique_ptr<Engine::Runtime> MakeRuntime(const char* name)
{
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / name;
    auto runtime = std::make_unique<Engine::Runtime>(settings);
    Game::Rooms::RoomsTypes::Register(*runtime);
    return runtime;
}

void Step(Engine::Runtime& runtime)
{
    // The cast is unchecked, so the runtime must be running on the headless backend. One call is
    // one frame of a sixtieth of a second.
    static_cast<Engine::HeadlessBackend&>(runtime.GetBackend()).Step(1.0f / 60.0f);
}

// A room model with fixed answers, whose givers and supplies are filled in through the public
// fields. The getters return references to those fields, so the room has to outlive their use; the
// benchmark holds it in a shared pointer.
class BenchRoom final : public Game::IRoomModel {
public:
    const std::string& RoomKind() const override { return kind; }
    std::string TemplateName() override { return "city1_loc1_room1"; }
    std::optional<DoorLock> DoorOn(Direction direction) const override
    {
        // DoorLock{} means a door with default lock values, nullopt no door on that side. South
        // and west get nullopt, so one view is built with both kinds of side.
        if (direction == Direction::North || direction == Direction::East) return DoorLock{};
        return std::nullopt;
    }
    const std::vector<PQuestGiver>& QuestGivers() const override { return givers; }
    const std::vector<PPatrolSupply>& PatrolSupplies() const override { return supplies; }

    std::string kind = "loc1room1";
    std::vector<PQuestGiver> givers;
    std::vector<PPatrolSupply> supplies;
};

// Names a room behind whatever side it is asked about, so the doors of BenchRoom lead somewhere.
// The other calls do nothing, which lets a view be built with no level loaded.
class RoomsBehind final : public Game::IRoomsController {
public:
    void SetRoom(const std::string&, const std::string&) override {}
    bool QuestIsFinish() const override { return false; }
    void SetQuestIsFinish(bool) override {}
    void TouchQuestGiver(const PQuestGiver&) override {}
    std::optional<std::string> GetRoomByDirection(const std::string&, Direction) override { return "next"; }
};

// Ten processed quests, each with one task of two talks; the fifth is the main one.
class TenQuests final : public Game::QuietQuestsController {
public:
    TenQuests()
    {
        for (int i = 0; i < 10; ++i) {
            const std::string kind = fmt::format("q{0}", i);
            // The reference stays good while further quests are added, because the nodes of a
            // std::map don't move. GetQuestInfo relies on the same rule when it hands out pointers
            // into infos.
            PQuestInfo& info = infos[kind];
            info.set_kind(kind);
            info.set_mainquest(i == 4);
            PQuestTask* task = info.add_tasksqueue();
            PQuest quest;
            quest.set_kind(kind);
            quest.set_state(PQuestState_Processed);
            PQuestTaskProgress* progress = quest.add_tasksprogress();
            // One pass adds a sub-task and its progress entry together, so the two lists keep the
            // same length and order and can be matched by index.
            for (const char* talk : {"jess", "police"}) {
                task->add_subtasks()->mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind(
                    talk);
                progress->add_subtasksprogess();
            }
            active.push_back(quest);
        }
    }
    std::vector<PQuest> ActiveQuests() override { return active; }
    const PQuestInfo* GetQuestInfo(const std::string& kind) override
    {
        // find and not infos[kind], which would add an empty definition for an unknown kind; such
        // a kind gives null here.
        const auto found = infos.find(kind);
        return found == infos.end() ? nullptr : &found->second;
    }
    std::string GetTextForSubTask(const PQuestSubTask& subTask, const PQuestSubTaskProgess&, const PQuestInfo&,
                                  bool) override
    {
        return "Talk to " + subTask.typesubtask().talkwithcharactersubtask().characterkind();
    }

private:
    std::map<std::string, PQuestInfo> infos;
    std::vector<PQuest> active;
};

// The room map's scene: the types the room views use, the asset catalogue, a main camera and a 7x7 room board.
void RoomScene(Engine::Runtime& runtime)
{
    // Registered ahead of the catalogue and the scene, so that templates loaded later find the
    // component types they name.
    Game::Playables::RegisterPlayables(runtime);
    Game::Presentation::PresentationTypes::Register(runtime);
    Game::Elements::ElementTypes::Register(runtime.Types());
    Game::Presentation::StatusTypes::Register(runtime.Types());
    // Initialisation needs frames to move on, so they are run until it reports that it is done;
    // the benchmarks load by address only after that.
    auto init = runtime.AssetsByAddress().InitializeAsync();
    while (!init.IsDone()) Step(runtime);
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->SetMainCamera(true);
    auto* grid = Engine::GameObject::Create("Board")->AddComponent<Game::Camera::HexGrid>();
    grid->SetHexGridSettings({0.86f, Game::Camera::HexGridKind::Flat, 3});
    grid->SetRows(7);
    grid->SetColumns(7);
    // Published only after its layout and size are set, so whoever asks the singleton for the
    // board gets the finished 7 by 7 grid.
    Game::Camera::HexGridSingleton::SetBoard(grid);
}

void Player()
{
    PUser record;
    record.mutable_userbase()->set_id("bench");
    record.mutable_userbase()->set_level(4);
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    // The same location that the entry benchmark opens and that BenchRoom's template belongs to;
    // they have to be changed together.
    record.set_maplevel("city1_loc1");
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
}

PQuestGiver Giver(const std::string& kind, const std::string& prefabKind, int x)
{
    PQuestGiver giver;
    giver.set_kind(kind);
    giver.set_prefabkind(prefabKind);
    giver.mutable_position()->set_x(x);
    // The row is fixed and only x varies, so two givers need different x values to stand apart:
    // here 2 and 4.
    giver.mutable_position()->set_y(2);
    return giver;
}

// A view of the first room is kept standing, so its template and the givers' characters stay loaded: each round
// builds another view of the room (template, sides, container, givers) and lets it go.
void BM_RoomViewBuildWithFourSidesAndTwoGivers(benchmark::State& state)
{
    auto runtime = MakeRuntime("hm-bench-rooms-view");
    RoomScene(*runtime);
    Player();
    Game::GameControllers::SetRooms(std::make_shared<RoomsBehind>());
    auto room = std::make_shared<BenchRoom>();
    room->givers = {Giver("jess", "ch_jess", 2), Giver("police", "ch_police", 4)};
    // SetViewModel returns a task that needs frames, so build steps until the task is done and
    // only then takes its result. The figure therefore covers whole frames of the runtime and not
    // the view's own code alone.
    auto build = [&] {
        auto* view = Engine::GameObject::Create("loc1room1")->AddComponent<Game::Rooms::Views::RoomView>();
        Engine::Task<void> task = view->SetViewModel(room, false);
        while (!task.IsCompleted()) Step(*runtime);
        task.GetResult();
        return view;
    };
    // Built before the loop, so the cost of the first load stays out of the figure.
    Game::Rooms::Views::RoomView* held = build();
    double givers = 0;
    for (auto _ : state) {
        Game::Rooms::Views::RoomView* view = build();
        benchmark::DoNotOptimize(view->GetLocation());
        givers += static_cast<double>(view->QuestGiverViews().size());
        state.PauseTiming();
        // Destroyed at once and followed by a frame, both off the clock, so the next round starts
        // with just the held view standing.
        Engine::Object::DestroyImmediate(&view->GetGameObject());
        Step(*runtime);
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the number of rounds, so a view that finds both of its
    // givers shows as 2.
    state.counters["givers"] = benchmark::Counter(givers, benchmark::Counter::kAvgIterations);
    // The held view goes first, while the user and the singletons it was built with are still
    // there.
    Engine::Object::DestroyImmediate(&held->GetGameObject());
    Game::UserHolder::ResetUser();
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_RoomViewBuildWithFourSidesAndTwoGivers)->Unit(benchmark::kMillisecond);

// 25 locations of 8 renderers each, every location with two lightmaps of its own: the scene's list is made of
// all of them and each location's renderers pointed at its part of it.
void BM_LightmapMergingOverTwentyFiveViews(benchmark::State& state)
{
    auto runtime = MakeRuntime("hm-bench-rooms-lightmaps");
    // The manager is a borrowed pointer to a component in the scene; the lightmaps are the
    // location's own list of two.
    struct Held {
        Game::Rooms::PrefabLightmapManager* manager;
        std::vector<Engine::LightmapData> lightmaps;
    };
    std::vector<Held> views;
    for (int v = 0; v < 25; ++v) {
        Engine::GameObject* root = Engine::GameObject::Create("Location" + std::to_string(v));
        auto* manager = root->AddComponent<Game::Rooms::PrefabLightmapManager>();
        for (int r = 0; r < 8; ++r) {
            Engine::GameObject* part = Engine::GameObject::Create("Part", root->GetTransform());
            part->AddComponent<Engine::ShapeRenderer>();
            // The index counts within the location, 0 and 1 by turns, so four of its eight
            // renderers use each lightmap.
            part->AddComponent<Game::Rooms::PrefabLightmapData>()->LightingMapIndex = r % 2;
        }
        views.push_back({manager, {Engine::LightmapData{}, Engine::LightmapData{}}});
    }
    for (auto _ : state) {
        std::vector<Engine::LightmapData> merged;
        std::vector<int> starts;
        for (const Held& view : views) {
            // The start is the list's size before this location's maps go in: 0, 2, 4 and so on up
            // to 48, with 50 entries in all. In the fourth location, which starts at 6, local
            // index 1 therefore belongs to entry 7.
            starts.push_back(static_cast<int>(merged.size()));
            merged.insert(merged.end(), view.lightmaps.begin(), view.lightmaps.end());
        }
        // Installed before the managers get their starts, since a start is a place in this very
        // list. The move uses merged up, so it is built anew each round and that work is part of
        // the figure.
        Engine::LightmapSettings::SetLightmaps(std::move(merged));
        for (std::size_t i = 0; i < views.size(); ++i) views[i].manager->Load(starts[i]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LightmapMergingOverTwentyFiveViews)->Unit(benchmark::kMicrosecond);

// A camera straight above the room board's floor: a press and a release a few pixels apart become a hex.
void BM_TapToItsHex(benchmark::State& state)
{
    auto runtime = MakeRuntime("hm-bench-rooms-tap");
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->GetTransform().SetPosition({0, 10, 0});
    eye->GetTransform().SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    eye->AddComponent<Engine::Camera>()->SetMainCamera(true);
    Engine::GameObject* floorObject = Engine::GameObject::Create("Floor");
    floorObject->SetLayer(9);
    floorObject->AddComponent<Engine::BoxCollider>()->SetSize({200, 0.01f, 200});
    auto* surface = floorObject->AddComponent<Game::Camera::TapSurface>();
    auto* grid = Engine::GameObject::Create("Board")->AddComponent<Game::Camera::HexGrid>();
    grid->SetHexGridSettings({0.86f, Game::Camera::HexGridKind::Flat, 3});
    grid->SetRows(7);
    grid->SetColumns(7);
    Game::Camera::HexGridSingleton::SetBoard(grid);
    // Lets the new components go through a frame before the first tap is sent.
    Step(*runtime);
    auto& floor = Game::Rooms::FloorTouchController::Singleton();
    // Ties the controller to this surface. A tap then goes from the surface to the controller,
    // which turns it into a hex and reports it through OnHexTap, where it is counted.
    floor.Init(*surface);
    int taps = 0;
    auto counted = floor.OnHexTap().Subscribe([&](Game::Position) { ++taps; });
    Engine::PointerEventData data;
    for (auto _ : state) {
        // The release lies 4 and 3 pixels away from the press, 5 in a straight line, and the pair
        // still has to count as a tap. The assignment yields a named object; a temporary could not
        // be bound to a non-const reference.
        surface->OnPointerDown(data = Engine::PointerEventData({400, 300}));
        surface->OnPointerUp(data = Engine::PointerEventData({404, 303}));
    }
    // Shows 1 when each press and release gave one hex; a lower value means that taps were lost
    // and the time is not that of the whole road.
    state.counters["taps"] = benchmark::Counter(taps, benchmark::Counter::kAvgIterations);
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_TapToItsHex)->Unit(benchmark::kMicrosecond);

// The rows of ten quests made again from the shipped row templates, the main quest first.
void BM_TaskListOfTenQuestsRebuilt(benchmark::State& state)
{
    auto runtime = MakeRuntime("hm-bench-rooms-tasks");
    Game::GameControllers::SetQuests(std::make_shared<TenQuests>());
    Engine::GameObject* object = Engine::GameObject::Create("Tasks");
    object->AddComponent<Engine::RectTransform>();
    auto* panel = object->AddComponent<Game::Rooms::GlobalMap::QuestTasksContoller>();
    // The templates and the parent are filled in by hand before the first frame, because Refresh
    // makes its rows from them.
    panel->firstQuestTask = Engine::ObjectTemplate::Load("UI/GlobalMap/QuestTaskFirst");
    panel->simpleQuestTask = Engine::ObjectTemplate::Load("UI/GlobalMap/QuestTask");
    panel->parentTasks = &Engine::GameObject::Create("Rows", object->GetTransform())->GetTransform();
    Step(*runtime);
    double rows = 0;
    for (auto _ : state) {
        panel->Refresh();
        rows += panel->TaskCount();
        // The frame after a rebuild runs off the clock, so only Refresh and the reading of the
        // count are timed.
        state.PauseTiming();
        Step(*runtime);
        state.ResumeTiming();
    }
    state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_TaskListOfTenQuestsRebuilt)->Unit(benchmark::kMicrosecond);

constexpr int GridSide = 10;
constexpr int FightingRooms = 5;

// The level, the targets of its doors and the quest battles name rooms by this form, so all of
// them have to use it. GridRoom(3, 0) is "r3_0".
std::string GridRoom(int x, int y)
{
    return fmt::format("r{0}_{1}", x, y);
}

// A 10 by 10 grid of rooms, each with a door east and north where a room lies there.
std::string HundredRooms()
{
    std::string rooms;
    for (int y = 0; y < GridSide; ++y)
        for (int x = 0; x < GridSide; ++x) {
            std::string doors;
            // A door is written only towards a higher column or row, so rooms on those edges get
            // fewer: r0_0 leads to r1_0 and r0_1, r9_0 only north to r9_1, r9_9 nowhere. That
            // makes 90 doors east and 90 north. Doubled braces in the format strings come out as
            // single ones.
            if (x + 1 < GridSide) doors += fmt::format(R"({{"Room": "{0}", "Direction": "East"}})", GridRoom(x + 1, y));
            // The comma depends on whether an east door was written: r9_0 has none, so its list
            // starts with the north door and the JSON stays valid.
            if (y + 1 < GridSide)
                doors += fmt::format(R"({0}{{"Room": "{1}", "Direction": "North"}})", doors.empty() ? "" : ", ",
                                     GridRoom(x, y + 1));
            // A comma goes before an entry, except the first, so none is left at the end. Only
            // r0_0 is a start room; r9_9 gets an empty list of doors.
            rooms += fmt::format(R"({0}{{"Kind": "{1}", "isStartRoom": {2}, "Doors": [{3}]}})",
                                 rooms.empty() ? "" : ", ", GridRoom(x, y), x == 0 && y == 0 ? "true" : "false", doors);
        }
    return R"({"Rooms": [)" + rooms + R"(], "BakedIsWholly": false, "ToAsset": false})";
}

// The player in "city" with five active quests, the i-th fighting two wolves in room (i, 0), the quests
// controller installed over the design data, the rooms controller visiting the level.
class QuestRooms {
public:
    QuestRooms() : runtime(MakeRuntime("hm-bench-rooms-controller"))
    {
        Game::Logger::LogEnabled = false;
        Game::Logger::WarningsEnabled = false;
        PGameDictionary data;
        PCharacterData* wolf = data.add_monsters();
        wolf->set_kind("en_wolf");
        wolf->set_level(1);
        wolf->set_health(100);
        PUser record;
        record.mutable_userbase()->set_id("me");
        record.mutable_userbase()->set_level(1);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        record.set_maplevel("city");
        // Rooms r0_0 to r4_0 get one quest each, with a single wave of two wolves, so a room whose
        // battle is found yields two monsters. The check in BM_RoomsControllerGetEnemiesOfFive
        // counts on this number.
        for (int i = 0; i < FightingRooms; ++i) {
            PQuestInfo* info = data.add_quests();
            info->set_kind(fmt::format("q{0}", i));
            info->set_location("city");
            PQuestSubTask* kill = info->add_tasksqueue()->add_subtasks();
            kill->mutable_typesubtask()->mutable_killenemysubtask()->set_enemykind("en_wolf");
            kill->mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(2);
            PSubTaskBattleInfo* battle = kill->add_battleinfo();
            battle->set_roomkind(GridRoom(i, 0));
            PWaveBattleInfo* wave = battle->add_wavebattleinfo();
            for (int e = 0; e < 2; ++e)
                *wave->add_enemyteam() = Game::ProtoEntitiesExtensions::PBattleEnemy("en_wolf", 1, {}, 0);
            // Made once the definition is complete, since later changes to info would not reach
            // the record.
            PQuest quest = Game::ProtoEntitiesExtensions::Quest(*info);
            quest.set_state(PQuestState_Processed);
            *record.add_quests() = quest;
        }
        // The dictionary and the user are in place before the quests controller is installed. The
        // rooms controller starts its visit last, when there are quests whose battles it can look
        // up.
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(data));
        user = std::make_shared<Game::User>(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        quests = Game::Quests::QuestsController::Install();
        controller = std::make_shared<Game::Rooms::RoomsController>();
        // Kept in a member, so that further visits can be started without parsing the JSON again.
        level = Game::Rooms::JsonLoader::Read(HundredRooms());
        controller->Init(*level, "city");
    }
    ~QuestRooms()
    {
        // The map is cleaned while the controllers and the user still stand; then they are let go
        // from the top down, the rooms controller before the quests controller, and the user after
        // the singletons.
        controller->CleanMap();
        controller.reset();
        quests.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::UserHolder::ResetUser();
    }

    // Declared first, so it is made first and destroyed last, after the clock and the holders
    // below it.
    std::unique_ptr<Engine::Runtime> runtime;
    Bench::ModelClock clock;
    std::shared_ptr<Game::User> user;
    std::shared_ptr<Game::Quests::QuestsController> quests;
    std::shared_ptr<Game::Rooms::RoomsController> controller;
    std::unique_ptr<Game::Rooms::Level> level;
};

void BM_RoomsControllerInitOfAHundredRooms(benchmark::State& state)
{
    QuestRooms world;
    for (auto _ : state) {
        // The constructor of QuestRooms has begun a visit already, so each timed Init replaces one
        // of a hundred rooms and none starts from an empty controller.
        world.controller->Init(*world.level, "city");
        benchmark::DoNotOptimize(world.controller->Rooms().size());
    }
    // Exactly 100 after many rounds shows as well that the rooms of earlier visits don't pile up.
    if (world.controller->Rooms().size() != GridSide * GridSide) state.SkipWithError("not every room was read");
    state.counters["rooms"] = static_cast<double>(world.controller->Rooms().size());
}
BENCHMARK(BM_RoomsControllerInitOfAHundredRooms)->Unit(benchmark::kMillisecond);

void BM_RoomsControllerGetEnemiesOfFive(benchmark::State& state)
{
    QuestRooms world;
    std::vector<std::shared_ptr<Game::Rooms::Room>> rooms;
    // Looked up once before the loop, so that finding the rooms by name stays out of the figure.
    for (int i = 0; i < FightingRooms; ++i) rooms.push_back(world.controller->GetRoom(GridRoom(i, 0)));
    std::size_t monsters = 0;
    for (auto _ : state) {
        // Set to zero each round, so the check after the loop sees one round's count: five rooms
        // of two wolves make 10. A result without a list counts as no monsters, which the check
        // then reports.
        monsters = 0;
        for (const auto& room : rooms) {
            const Game::Rooms::RoomEnemies enemies = world.controller->GetEnemies(*room);
            monsters += enemies.Enemies ? enemies.Enemies->size() : 0;
        }
        benchmark::DoNotOptimize(monsters);
    }
    if (monsters != 2u * FightingRooms) state.SkipWithError("a room lost its quest battle");
    state.counters["monsters"] = static_cast<double>(monsters);
}
BENCHMARK(BM_RoomsControllerGetEnemiesOfFive)->Unit(benchmark::kMicrosecond);

// The room map of the first location on its stage over the shipped content, the avatar in its start room; each
// iteration enters the next room through the east door and comes back, and the longest frame of the two entries is
// the figure (the frames are timed one by one; the benchmark's own time is the whole round).
void BM_RoomEntryLongestFrame(benchmark::State& state)
{
    auto runtime = MakeRuntime("hm-bench-rooms-entry");
    Game::Logger::LogEnabled = false;
    Game::Logger::WarningsEnabled = false;
    RoomScene(*runtime);
    Player();
    Game::GameControllers::SetQuests(std::make_shared<Game::QuietQuestsController>());
    Game::Rooms::RoomsController::WorldFlow flow;
    // Requests are dropped and nobody answers them, so the map has to open and change rooms
    // without a reply.
    flow.send = [](std::shared_ptr<Game::IRequest>) {};
    Game::GameControllers::SetRooms(std::make_shared<Game::Rooms::RoomsController>(std::move(flow)));
    Game::Rooms::Map::MainMap& map = Game::Rooms::Map::RoomMapStage::Build();
    // Times the frames one by one and keeps the longest. It goes on until i has passed 60, at
    // least 62 frames even if the task ends sooner, so work that follows an entry is caught too.
    // After 600 frames, ten seconds of game time, it stops and an unfinished task gives false.
    const auto settle = [&](Engine::Task<void> task, double& longest) {
        for (int i = 0; i < 600; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Step(*runtime);
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (task.IsCompleted() && i > 60) break;
        }
        if (!task.IsCompleted()) return false;
        task.GetResult();
        return true;
    };
    // Takes the longest frame of the opening, which must not count as an entry. If the opening
    // fails, SkipWithError keeps the loop below from running.
    double ignored = 0;
    if (!settle(map.LoadMap("city1_loc1", ""), ignored) || map.CurrentRoom() != "loc1room1")
        state.SkipWithError("the location did not open");
    // Not set back between rounds, so the figure is the maximum over all rounds and both ways.
    double longest = 0;
    for (auto _ : state) {
        // A finished task is not enough: the current room must also be the one asked for. The way
        // back ends in loc1room1, where the next round has to start.
        const bool there = settle(map.GoToRoom("loc1room2", false, Direction::West, true), longest) &&
                           map.CurrentRoom() == "loc1room2";
        const bool back = settle(map.GoToRoom("loc1room1", false, Direction::East, true), longest) &&
                          map.CurrentRoom() == "loc1room1";
        if (!there || !back) {
            state.SkipWithError("an entry did not end in its room");
            break;
        }
    }
    state.counters["longest frame ms"] = longest;
    Game::ObjectSingletonsContainer::ClearAll();
    Game::UserHolder::ResetUser();
}
// The number of rounds is fixed and not left to the library. With two entries a round and at least
// 62 frames each, five full rounds put at least 620 frames into the maximum.
BENCHMARK(BM_RoomEntryLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The battle's warnings about the missing scene stay out of the figures.
class QuietLog final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, std::string_view) override {}
    void LogException(const std::exception_ptr&) override {}
};

void BM_PresetUnsetRoomBattleFiveAgainstFive(benchmark::State& state)
{
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    QuietLog quiet;
    // The handler is a local object, so the previous one is kept and put back at the end, before
    // quiet goes out of scope. The break in the loop leads there too.
    Engine::ILogHandler* previous = Engine::Debug::SetHandler(&quiet);
    Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
    // Loaded only when none are held yet: the library may call this function several times to
    // settle the number of rounds, and later calls use what is there.
    if (!Game::BattleLogic::BattleSettings::FightersPositions()) Game::BattleLogic::BattleSettings::InitFromResources();
    PUser record;
    record.mutable_userbase()->set_id("bench");
    record.mutable_userbase()->set_level(10);
    record.set_stage(static_cast<PStage>(100));
    record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    Game::Rooms::RoomsController::WorldFlow flow;
    Game::Rooms::RoomsController::BattleFlow battle;
    flow.send = [](std::shared_ptr<Game::IRequest>) {};
    // Both reports end at once without a server, the finish report with no response. The lambdas
    // capture nothing, so their coroutines don't depend on lambda objects that have been moved
    // into the controller.
    battle.startReport = [](PBattleArgs, std::vector<std::string>, std::vector<PBattleEnemy>,
                            std::vector<std::string>) -> Engine::Task<void> { co_return; };
    battle.finishReport = [](PBattleArgs, PBattleResult, std::vector<PBattlePetHP>, std::vector<PBattlePetHP>,
                             std::vector<PBattleOnyraCard>, int,
                             PBattleStats) -> Engine::Task<std::optional<PResponse>> { co_return std::nullopt; };
    auto controller = std::make_shared<Game::Rooms::RoomsController>(std::move(flow), std::move(battle));
    controller->Init(*Game::Rooms::JsonLoader::Read(R"({"Rooms": [{"Kind": "arena", "Doors": []}]})"), "bench");
    controller->SetCurrentRoom("arena");
    const std::vector<std::string> petKinds{"un_bear", "un_sniper", "un_wolf", "un_pyromancer", "un_dog"};
    // Read once, so the pets of all rounds are created with the same time.
    const double now = Game::ModelTime::Singleton().Now().Value();
    for (auto _ : state) {
        // Fighters are made and placed off the clock, new ones for each round, so no battle starts
        // with characters that another has used.
        state.PauseTiming();
        const auto room = controller->GetRoom("arena");
        std::vector<std::shared_ptr<Game::Pet>> team;
        std::vector<std::shared_ptr<Game::Character>> enemies;
        // These hold the same objects as team and enemies, seen through the fighter interface.
        // What ArrangeTeams does to them therefore holds for the characters that enter the room
        // and the battle.
        std::vector<std::shared_ptr<Game::BattleLogic::IFighterData>> players;
        std::vector<std::shared_ptr<Game::BattleLogic::IFighterData>> foes;
        for (const std::string& kind : petKinds) {
            team.push_back(Game::PetUtils::Create(now, kind, false));
            players.push_back(team.back());
        }
        for (int i = 0; i < 5; ++i) {
            enemies.push_back(Game::Monster::Create("en_bandit_melee", 1));
            foes.push_back(enemies.back());
        }
        Game::BattleLogic::BattleSettings::FightersPositions()->ArrangeTeams(players, foes);
        // The flag tells the sides apart, false for the player's pets and true for the enemies;
        // both teams have been arranged before they enter.
        for (const auto& pet : team) room->AddCharacter(pet, false);
        for (const auto& enemy : enemies) room->AddCharacter(enemy, true);
        state.ResumeTiming();
        auto battle = controller->StartBattle(PBattleType_Quest, team, enemies, 0, std::vector<std::string>{},
                                              PBattleResult_Unset, std::nullopt);
        // Nothing here runs frames, so a battle that is still open when its call returns would
        // stay open. The result may be taken only after this check.
        if (!battle.IsCompleted()) {
            state.SkipWithError("the preset battle did not end in its call");
            break;
        }
        benchmark::DoNotOptimize(battle.GetResult());
    }
    Engine::Debug::SetHandler(previous);
    Game::UserHolder::ResetUser();
}
BENCHMARK(BM_PresetUnsetRoomBattleFiveAgainstFive)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
