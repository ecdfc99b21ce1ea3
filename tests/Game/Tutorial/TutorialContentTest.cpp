/*
 * Checks the shipped resources against what the lessons name, which the tests with fakes cannot
 * notice: there any key translates and any conversation can show. The fixture points the resources
 * at the shipped set and registers the types that the templates use. Each test then follows a
 * chain of names, from a lesson's constant or a level file to a template, timeline, dialogue or
 * text, and checks that the last link is there. Apart from the comic, which is played to its end,
 * objects are only made and looked at.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Game/Cutscenes/CutscenesTypes.h"
#include "Game/DesignDocuments/Quests/QuestsJsonReader.h"
#include "Game/DesignDocuments/Quests/Tasks/QuestSubTask.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/Rooms/Views/RoomAddresses.h"
#include "Game/Tutorial/Lessons/TutorialArena.h"
#include "Game/Tutorial/Lessons/TutorialBattleDeck.h"
#include "Game/Tutorial/Lessons/TutorialFirstBattle.h"
#include "Game/Tutorial/Lessons/TutorialGlobalMap.h"
#include "Game/Tutorial/Lessons/TutorialGoToLocationFromQuest.h"
#include "Game/Tutorial/Lessons/TutorialGoToRoom.h"
#include "Game/Tutorial/Lessons/TutorialHealPet.h"
#include "Game/Tutorial/Lessons/TutorialIntro.h"
#include "Game/Tutorial/Lessons/TutorialOnyraCard.h"
#include "Game/Tutorial/Lessons/TutorialPatrolLessons.h"
#include "Game/Tutorial/Lessons/TutorialPoliceOrders.h"
#include "Game/Tutorial/Lessons/TutorialShop.h"
#include "Game/Tutorial/Lessons/TutorialUpgradePet.h"
#include "Game/UI/Tutorial/Comics.h"
#include "Game/UI/Tutorial/TutorialTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TutorialTest {
namespace {

using namespace Game::Tutorial;

// What the first location's lessons name must ship: the rooms, cutscenes, conversation, points and texts.
class TutorialContentTest : public TestSupport::RuntimeTest {
protected:
    // Registration comes before any template is made, because the tests ask the made objects for
    // components of these types. The comic's types are registered only by the test that plays it.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Rooms::RoomsTypes::Register(*runtime);
        Game::Cutscenes::RegisterCutscenes(*runtime);
        Game::Playables::RegisterPlayables(*runtime);
    }
    // A missing file is reported with its path and gives a null value. The test goes on from
    // there, but reading a member of that null with "at" or "value" throws, so it still ends as
    // failed. Text that is not valid JSON throws from parse.
    static nlohmann::json Json(const std::string& path)
    {
        const auto text = Engine::Resources::LoadText(path);
        EXPECT_TRUE(text.has_value()) << path;
        return text ? nlohmann::json::parse(*text) : nlohmann::json{};
    }
    // Null stands for a template that could not be loaded, so callers check the result before
    // asking it for components.
    static Engine::GameObject* Make(const std::string& path)
    {
        const auto made = Engine::ObjectTemplate::Load(path);
        return made ? &made->Instantiate() : nullptr;
    }

    // A member, so it is in place before SetUp runs and lasts until the fixture is destroyed.
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
};

TEST_F(TutorialContentTest, TheIntroRoomHasTheTableToTouchAndOneObjectMore)
{
    const nlohmann::json level = Json("Levels/intro_location");
    // The count is checked before the indexing below, because reading past the end of a constant
    // JSON array is not checked by the library.
    ASSERT_EQ(level.at("Rooms").size(), 1u);
    const std::string prefab = level.at("Rooms")[0].at("LocationPrefab");
    Engine::GameObject* room = Make("Locations/intro_location/" + prefab);
    ASSERT_NE(room, nullptr);
    const auto& objects = room->GetComponent<Game::Rooms::LocationConstructor::Location>()->QuestTouchObjects();
    // Order matters as well as number: the table has to come first, since it is the one that must
    // be touched, and the other object is optional.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->Kind(), TutorialIntro::TableKind);
    EXPECT_TRUE(objects[0]->MustTouch());
    EXPECT_FALSE(objects[1]->MustTouch());
}

// The table plays a cutscene whose comic swaps in the story character's view; the comic holds at each of its
// pauses until its own control is tapped, then ends and goes.
TEST_F(TutorialContentTest, TheTablesCutsceneShowsAComicThatHoldsAtEachPauseUntilTapped)
{
    Game::Tutorial::TutorialTypes::Register(*runtime);
    const nlohmann::json level = Json("Levels/intro_location");
    Engine::GameObject* room =
        Make("Locations/intro_location/" + level.at("Rooms")[0].at("LocationPrefab").get<std::string>());
    ASSERT_NE(room, nullptr);
    const Game::Rooms::QuestTouchObject& table =
        *room->GetComponent<Game::Rooms::LocationConstructor::Location>()->QuestTouchObjects().at(0);
    ASSERT_EQ(table.ActionType(), Game::Rooms::QuestTouchObject::TypeAction::PlayCutscene);
    // The table's action kind is used twice, as the name of the cutscene's template here and of
    // its timeline below.
    ASSERT_NE(Make("Cutscenes/" + table.ActionKind()), nullptr);

    // Collects the comic's name from each clip whose start calls the method that shows a comic;
    // the name is that call's first parameter. Clips without a start call are passed over.
    std::vector<std::string> comics;
    const nlohmann::json timeline = Json("Timelines/Cutscenes/" + table.ActionKind());
    for (const auto& track : timeline.at("tracks"))
        for (const auto& clip : track.at("clips"))
            if (clip.at("asset").contains("onStarted") &&
                clip.at("asset").at("onStarted").at("methodName") == "Pause_ShowComics_WaitClose_Resume")
                comics.push_back(clip.at("asset").at("onStarted").at("methodParameters")[0].at("customValue"));
    // Exactly one, as the rest of the test plays the first and would say nothing about a second.
    ASSERT_EQ(comics.size(), 1u);

    bool completed = false;
    Game::Tutorial::Comics& comic = Game::Tutorial::Comics::RunNew(comics[0], [&] { completed = true; });
    // The comic removes itself at its end, so this reference is asked before the plain one is
    // used; it turns false once the object is gone.
    const Engine::Ref<Game::Tutorial::Comics> alive(&comic);
    Engine::Button* next = comic.GetGameObject().GetComponentInChildren<Engine::Button>(true);
    ASSERT_NE(next, nullptr);
    std::vector<int> pauses;
    // The limit of 1000 frames lets a comic that never ends fail the checks below instead of
    // hanging the run.
    for (int frame = 0; frame < 1000 && alive; ++frame) {
        Frame();
        // A speed of exactly zero marks a pause. The comic may have gone during the frame just
        // run, so that is asked first.
        if (!alive || comic.animator->Speed() != 0.0f) continue;
        pauses.push_back(comic.StateOnPause());
        // Twenty frames without a tap: a pause that ended by itself would show a speed other than
        // zero afterwards.
        for (int held = 0; held < 20; ++held) Frame();
        EXPECT_EQ(comic.animator->Speed(), 0.0f) << "a pause holds until the tap";
        next->Click();
    }
    // Each pause is written down once for each time it is met, so a tap that failed to move the
    // comic on would repeat a number and break the match, as a skipped pause would.
    EXPECT_EQ(pauses, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(alive) << "the comic goes at its end";
}

// The bandit lesson runs in the room the player walks into from the first location's start room, and points at
// that room's car.
TEST_F(TutorialContentTest, TheRoomAfterTheFirstLocationsStartRoomHasACar)
{
    const nlohmann::json level = Json("Levels/city1_loc1");
    // The name of the room behind the start room's first door. Rooms without the flag count as
    // ordinary ones.
    std::string next;
    for (const auto& room : level.at("Rooms"))
        if (room.value("isStartRoom", false)) next = room.at("Doors")[0].at("Room");
    for (const auto& room : level.at("Rooms")) {
        if (room.at("Kind") != next) continue;
        Engine::GameObject* made = Make("Locations/city1_loc1/" + room.at("LocationPrefab").get<std::string>());
        ASSERT_NE(made, nullptr) << next;
        EXPECT_NE(made->GetComponent<Game::Rooms::LocationConstructor::Location>()->GetCarController(), nullptr)
            << next;
        // Leaves at the first match, so the failure below is reached only when no room has the
        // door's name.
        return;
    }
    FAIL() << "no room behind the start room";
}

TEST_F(TutorialContentTest, TheBarkLocationHasItsFourRoomsInARow)
{
    // The row is the order in the file: index 0 has to be loc3_1room1 and index 3 loc3_1room4, and
    // each room's template has to be makeable.
    const nlohmann::json level = Json("Levels/city1_loc3_1");
    ASSERT_EQ(level.at("Rooms").size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const nlohmann::json& room = level.at("Rooms")[static_cast<std::size_t>(i)];
        EXPECT_EQ(room.at("Kind"), "loc3_1room" + std::to_string(i + 1));
        EXPECT_NE(Make("Locations/city1_loc3_1/" + room.at("LocationPrefab").get<std::string>()), nullptr);
    }
}

TEST_F(TutorialContentTest, TheLessonsCutscenesAreCutscenes)
{
    // These names are the constants the lessons play, so renaming a cutscene on one side only
    // fails here.
    for (const char* name :
         {TutorialIntro::EnterCutscene, TutorialIntro::FinalCutscene, TutorialFirstBattle::CutsceneName}) {
        SCOPED_TRACE(name);
        Engine::GameObject* made = Make(std::string("Cutscenes/") + name);
        ASSERT_NE(made, nullptr);
        // A template that loads is not enough: without this component it would be an ordinary
        // object and not a cutscene.
        EXPECT_NE(made->GetComponent<Game::Cutscenes::SimpleCutsceneLogic::SimpleCutscene>(), nullptr);
    }
}

TEST_F(TutorialContentTest, TheConversationPointsAndTextsAreThere)
{
    bool entry = false;
    const nlohmann::json dialogue = Json(std::string("Quests/Dialogs/") + TutorialGoToRoom::DialogFile);
    // Once the entry is found the flag stays true, and the ids of later entries are no longer
    // read.
    for (const auto& e : dialogue.at("entries")) entry = entry || e.at("id") == TutorialGoToRoom::DialogKind;
    EXPECT_TRUE(entry);

    std::vector<std::string> points;
    const nlohmann::json items = Json("map_items");
    for (const auto& item : items) points.push_back(item.at("PointKind"));
    // The points are strings, so the search compares the text and not the pointer of the lesson's
    // constant.
    for (const char* kind : {TutorialGlobalMap::PointKind, TutorialGoToLocationFromQuest::PointKind})
        EXPECT_NE(std::find(points.begin(), points.end(), kind), points.end()) << kind;

    // Only the presence of the key is checked, in this one language; an empty text would pass.
    const nlohmann::json texts = Json("Localization/LangRU");
    for (const char* key : {TutorialIntro::LoopBarkKey, TutorialGoToRoom::MessageKey, TutorialFirstBattle::MyCarKey,
                            TutorialFirstBattle::FasterKey, TutorialGlobalMap::QuestButtonKey,
                            TutorialGlobalMap::SelectTaskKey, TutorialGlobalMap::TouchLabelKey,
                            TutorialHealPet::NeedHealKey, TutorialHealPet::HealNowKey, TutorialHealPet::ReturnKey})
        EXPECT_TRUE(texts.contains(key)) << key;
}

TEST_F(TutorialContentTest, TheLaterLessonsConversationsPointsAndTextsAreThere)
{
    struct Conversation {
        const char* file;
        const char* entry;
    };
    for (const Conversation& c : {Conversation{TutorialUpgradePet::DialogFile, TutorialUpgradePet::DialogKind},
                                  Conversation{TutorialArena::DialogFile, TutorialArena::DialogKind},
                                  Conversation{TutorialPatrolStart::DialogFile, TutorialPatrolStart::DialogKind}}) {
        // Declared inside the loop, so that an entry found for one conversation cannot hide a
        // missing one in the next.
        bool entry = false;
        const nlohmann::json dialogue = Json(std::string("Quests/Dialogs/") + c.file);
        // A file without entries is read as an empty list, so the check below fails with the file
        // and entry in its message instead of an exception.
        for (const auto& e : dialogue.value("entries", nlohmann::json::array())) entry = entry || e.at("id") == c.entry;
        EXPECT_TRUE(entry) << c.file << "/" << c.entry;
    }

    std::vector<std::string> points;
    // The loop keeps the returned document alive until it ends, so no named copy is needed.
    for (const auto& item : Json("map_items")) points.push_back(item.at("PointKind"));
    for (const char* kind : {TutorialArena::PointKind, TutorialPatrolStart::PointKind})
        EXPECT_NE(std::find(points.begin(), points.end(), kind), points.end()) << kind;

    const nlohmann::json texts = Json("Localization/LangRU");
    // The arena texts are written out by hand and match the keys in the panels that the arena
    // lesson's test expects. A new message in that lesson needs its key here too.
    for (const char* key : {TutorialUpgradePet::SelectPetKey, TutorialUpgradePet::UpgradeStarsKey,
                            TutorialBattleDeck::NeedPetKey,   TutorialBattleDeck::AddPetKey,
                            TutorialBattleDeck::CloseKey,     TutorialPoliceOrders::ShowKey,
                            TutorialPoliceOrders::CloseKey,   TutorialShop::GetDailyKey,
                            TutorialShop::TabContainerKey,    TutorialShop::FirstContainerBuyKey,
                            TutorialOnyraCard::EnergyKey,     TutorialOnyraCard::UseKey,
                            TutorialOnyraCard::LastKey,       "tutorial_arena_show",
                            "tutorial_arena_rating_msg1",     "tutorial_arena_rating_msg2",
                            "tutorial_arena_info_tab",        "tutorial_arena_info_msg1",
                            "tutorial_arena_info_msg2",       "tutorial_arena_team_tab",
                            "tutorial_arena_select_team",     "tutorial_arena_attack_tab",
                            "tutorial_arena_attack_msg",      "tutorial_arena_enemy_select",
                            "tutorial_arena_enemy_select2",   "tutorial_arena_last_msg",
                            TutorialPatrolStart::ShowKey,     "tutorial_patrol_supply_msg1",
                            "tutorial_patrol_supply_msg2",    "tutorial_patrol_supply_msg3",
                            "tutorial_patrol_supply_msg4",    TutorialPatrolFirstBoss::MessageKey,
                            "loading_screen_try_again_btn",   "arena_tutorial_user_name"})
        EXPECT_TRUE(texts.contains(key)) << key;
}

// The patrol lessons run in the patrol's rooms and the arena lesson's battle in the arena's: every room of the
// levels the global map's patrol and arena points open is found at the address the room views ask for, in the
// shipped catalogue, and is made from its template.
TEST_F(TutorialContentTest, ThePatrolsAndTheArenasRoomsAreWhereTheRoomViewsLookForThem)
{
    // Maps each address to the path of its template. Entries without a path are left out, so a
    // room listed that way counts as not found.
    std::map<std::string, std::string> paths;
    const nlohmann::json catalog = Json("AssetCatalog");
    for (const auto& bundle : catalog.at("bundles"))
        for (const auto& entry : bundle.at("entries"))
            if (entry.contains("path")) paths[entry.at("address")] = entry.at("path");
    std::vector<std::string> maps;
    for (const char* point : {TutorialPatrolStart::PointKind, TutorialArena::PointKind}) {
        const std::size_t before = maps.size();
        for (const auto& item : Json("map_items"))
            if (item.at("PointKind") == point)
                for (const auto& map : item.at("MapKinds")) maps.push_back(map);
        // Each point has to add at least one map. If the first gave two and the second none, the
        // size would stay at 2 and fail here under the second point's name, where the loop below
        // would quietly check too little.
        ASSERT_GT(maps.size(), before) << point;
    }
    for (const std::string& map : maps) {
        const nlohmann::json level = Json("Levels/" + map);
        // A level without rooms would pass the inner loop unchecked, so it is refused first.
        ASSERT_FALSE(level.value("Rooms", nlohmann::json::array()).empty()) << map;
        for (const auto& room : level.at("Rooms")) {
            // Built by the function the game itself offers for room addresses, so a change of its
            // scheme is followed here and shows up as rooms missing from the catalogue.
            const std::string address =
                Game::Rooms::Views::RoomAddresses::NotBaked(map, room.at("LocationPrefab").get<std::string>());
            SCOPED_TRACE(address);
            const auto found = paths.find(address);
            // Stops before the iterator is used: the template is made from the path found, not
            // from the address.
            ASSERT_NE(found, paths.end());
            EXPECT_NE(Make(found->second), nullptr);
        }
    }
}

TEST_F(TutorialContentTest, TheTutorialQuestsReadAndPlayEveryLessonAQuestStarts)
{
    // Read through the game's own quest reader rather than as plain JSON, so the file also has to
    // be acceptable to that reader.
    const auto text = Engine::Resources::LoadText("Quests/Local/city1_tutorial");
    ASSERT_TRUE(text.has_value());
    const std::optional<Game::Quests::QuestsJson> quests = Game::Quests::ReadQuestsJson(*text);
    ASSERT_TRUE(quests.has_value());
    // Sets, so a lesson started by several subtasks counts once and the order of the quests does
    // not matter.
    std::set<std::string> kinds;
    std::set<PTutorialKind> lessons;
    for (const auto& quest : quests->Quests) {
        // A quest without a kind adds an empty name, which none of the checks below looks for.
        kinds.insert(quest.Kind().value_or(""));
        for (const auto& task : quest.TasksQueue)
            for (const auto& subTask : task.SubTasks)
                if (const auto* play = dynamic_cast<const Game::Quests::Tasks::PlayTutorialSubTask*>(subTask.get()))
                    lessons.insert(play->TutorialKind);
    }
    // Quests beyond these four are allowed, so new ones can be added without touching this list.
    for (const char* kind : {"QCity1_Q1_3", "QCity1_Q3", "QCity1_Q3shop", "QCity1_Q5onyracards"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    // Lessons, by contrast, have to match exactly: a quest that starts another lesson fails here
    // until its kind is added, and so does one that stops starting any of these four.
    EXPECT_EQ(lessons, (std::set<PTutorialKind>{PTutorialKind_BattleDeck, PTutorialKind_PoliceOrders,
                                                PTutorialKind_Arena, PTutorialKind_Patrol}));
}

} // namespace
} // namespace TutorialTest
