/*
 * Builds a current player on a controlled clock and turns what its model announces into text
 * entries in EventJournal(). SetUp installs the clock, the design data and the recording
 * controllers, then InstallUser subscribes to a new player's streams and makes it current. Tests
 * pass event envelopes to Apply and compare the journal, the returned message or Problems()
 * afterwards. The clock and the task exception handler call back into the fixture, so TearDown
 * takes both out again.
 */
#include "Game/Net/Events/EventTestSupport.h"

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"
#include "Game/Net/Requests/ProtoTexts.h"

namespace TestSupport {

namespace {

// The names become part of the journal entries tests compare. Any value outside the four cases
// reads "Unset", so it still shows up in the entry.
std::string ActionName(Game::SomeActionType type)
{
    switch (type) {
    case Game::SomeActionType::Add:
        return "Add";
    case Game::SomeActionType::ChangeCards:
        return "ChangeCards";
    case Game::SomeActionType::Replace:
        return "Replace";
    case Game::SomeActionType::Remove:
        return "Remove";
    default:
        return "Unset";
    }
}

void Note(std::string entry)
{
    EventJournal().push_back(std::move(entry));
}

} // namespace

void ModelEventsTest::SetUp()
{
    NetTest::SetUp();
    // The callback reads the member on every call, so changing deviceClock is enough to move time.
    // The earlier clock is kept for TearDown.
    previousClock = Game::ModelTime::SetDeviceClock([this] { return deviceClock; });
    scheduler = std::make_unique<Game::TickableManager>();
    modelTimeGroup = &scheduler->GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime);
    Game::ModelTime::Singleton().SetTickableGroup(modelTimeGroup);
    Game::ModelTime::Singleton().Init(1000);
    // Loaded before the player is built, because a User refuses kinds the design data does not
    // know.
    Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(FixtureDesignData()));
    Game::GameControllers::SetQuests(quests);
    Game::GameControllers::SetRooms(rooms);
    Game::GameControllers::SetDungeons(dungeons);
    Game::GameControllers::SetPatrols(patrols);
    Game::GameControllers::SetTutorial(tutorial);
    Game::GameControllers::SetBattleResultDialog(resultDialog);
    Engine::UnobservedTaskExceptions::SetHandler([this](const std::exception_ptr& e) { unobserved.push_back(e); });
    // Record() is virtual and called here, not in a constructor, so a derived fixture's override
    // is used.
    InstallUser(Record());
    // Drops what was logged during setup, so Problems() reports only what the test itself causes.
    logs.records.clear();
}

void ModelEventsTest::TearDown()
{
    // The handler captures this fixture, so it is removed before the rest is taken down.
    Engine::UnobservedTaskExceptions::SetHandler(nullptr);
    subscriptions.clear();
    NetTest::TearDown();
    scheduler.reset();
    Game::ModelTime::SetDeviceClock(previousClock);
}

PUser ModelEventsTest::Record()
{
    PUser user = FixtureUserRecord();
    *user.add_pets() = FixturePetRecord("un_cat");
    *user.add_pets() = FixturePetRecord("un_dog");
    *user.add_skills() = FixtureSkillRecord("oc_fire", 1, 0, 60);
    *user.add_boosters() = FixtureBoosterRecord("cb_basic", 5);
    *user.add_boardchests() = FixtureBoosterRecord("cb_chest", 3);
    user.add_battlepets("un_cat");
    // Three supplies of the same kind and count, the first one purchased; the other two differ
    // only by position.
    for (bool purchased : {true, false, false}) {
        auto* supply = user.add_supplies();
        supply->set_kind("elixir_small");
        supply->set_count(1);
        supply->set_ispurchased(purchased);
    }
    // Calling mutable_dailychest() makes the sub-message present even though false is the default
    // value.
    user.mutable_dailychest()->set_istaken(false);
    for (int id : {1, 2}) {
        auto* alert = user.add_alerts();
        alert->set_id(id);
        // The id doubles as the points, so alert 2 carries 2 and a mix-up of the two alerts is
        // visible.
        alert->mutable_arenaalert()->mutable_defense()->set_earnedpoints(id);
    }
    auto* giver = user.add_questgivers();
    giver->set_kind("ch_old");
    giver->set_roomkind("room_a");
    (*user.mutable_currentroom())["map_city"] = "room_a";
    return user;
}

void ModelEventsTest::InstallUser(PUser record)
{
    // Ends the journalling of the previous player. GlobalEvents is shared by all players, so old
    // subscriptions kept there would write every entry twice.
    subscriptions.clear();
    auto user = std::make_shared<Game::User>(std::move(record));
    // This reference stays valid after the final move, which hands over ownership of the same User
    // object.
    auto& events = user->Events();
    subscriptions.push_back(events.PetsChanged().Subscribe(
        [](const Game::SomeEventArgs& e) { Note("pets:" + e.Kind + ":" + ActionName(e.ActionType)); }));
    subscriptions.push_back(events.SkillsChanged().Subscribe(
        [](const Game::SomeEventArgs& e) { Note("skills:" + e.Kind + ":" + ActionName(e.ActionType)); }));
    subscriptions.push_back(events.BattlePetsChanged().Subscribe([](const Engine::Unit&) { Note("battlePets"); }));
    subscriptions.push_back(events.BattleSkillsChanged().Subscribe([](const Engine::Unit&) { Note("battleSkills"); }));
    subscriptions.push_back(events.PatrolPetsChanged().Subscribe([](const Engine::Unit&) { Note("patrolPets"); }));
    subscriptions.push_back(events.PatrolSkillsChanged().Subscribe([](const Engine::Unit&) { Note("patrolSkills"); }));
    subscriptions.push_back(events.LevelChanged().Subscribe([](int level) { Note("level:" + std::to_string(level)); }));
    // Carries the difference, unlike the level entry above: going from 30 to 45 gives "exp:15".
    subscriptions.push_back(events.ExpChanged().Subscribe([](int delta) { Note("exp:" + std::to_string(delta)); }));
    subscriptions.push_back(events.SuppliesChanged().Subscribe([](const Engine::Unit&) { Note("supplies"); }));
    subscriptions.push_back(events.DailyTasksChanged().Subscribe([](const Engine::Unit&) { Note("dailyTasks"); }));
    subscriptions.push_back(events.DailyChestChanged().Subscribe([](const Engine::Unit&) { Note("dailyChest"); }));
    subscriptions.push_back(
        events.ConsumablePurchasesCleared().Subscribe([](const Engine::Unit&) { Note("consumablesCleared"); }));
    subscriptions.push_back(events.AlertAdded().Subscribe(
        [](const PUserAlert& alert) { Note("alertAdded:" + std::to_string(alert.id())); }));
    subscriptions.push_back(events.AlertDeleted().Subscribe(
        [](const PUserAlert& alert) { Note("alertDeleted:" + std::to_string(alert.id())); }));
    subscriptions.push_back(events.SubscribeResourceChanged([](const Game::UserEvents&, const auto& e) {
        Note("resource:" + e.Kind + ":" + std::to_string(e.PrevAmount) + "->" + std::to_string(e.NewAmount));
    }));
    subscriptions.push_back(events.SubscribeBoosterAdded(
        [](const Game::UserEvents&, const Game::BoosterEventArgs& e) { Note("boosterAdded:" + e.Booster->Kind()); }));
    subscriptions.push_back(events.SubscribeBoosterRemoved(
        [](const Game::UserEvents&, const Game::BoosterEventArgs& e) { Note("boosterRemoved:" + e.Booster->Kind()); }));
    auto& global = Game::GlobalEvents::Singleton();
    subscriptions.push_back(global.PetHealthChanged().Subscribe([](const Game::PetHealthChangedEventArgs& e) {
        Note("petHealth:" + e.Pet->Kind() + ":" + std::to_string(e.DeltaHealth));
    }));
    subscriptions.push_back(global.SkillEnergyChanged().Subscribe([](const Game::SkillEnergyChangedEventArgs& e) {
        Note("skillEnergy:" + e.Skill->Kind() + ":" + std::to_string(e.DeltaEnergy));
    }));
    // Made current last, so anything the model announces from this point on is already journalled.
    // Announcements made while it was being constructed are not.
    Game::UserHolder::ReplaceUser(std::move(user));
}

std::optional<std::string> ModelEventsTest::Apply(const std::vector<Game::PProtoEventArgs>& events)
{
    std::vector<std::unique_ptr<Game::IProtoEvent>> mapped;
    // All envelopes are mapped before the first is processed. An exception from mapping therefore
    // leaves Apply as an exception, with no event processed, and is not returned as a message.
    for (const auto& event : events)
        mapped.push_back(Game::PProtoEventToIProtoEventMapper::Map(event.PProtoEvent, event.ProtoEventLocalData));
    for (const auto& event : mapped) {
        try {
            event->Process();
        } catch (const std::exception& e) {
            // Earlier steps keep their effect: if the second of three events throws, the first
            // stays applied and the third does not run. An empty result means all of them ran.
            return std::string(e.what());
        }
    }
    return std::nullopt;
}

void ModelEventsTest::AdvanceModelTime(double seconds)
{
    // The clock moves before the tick, so code run by the tick reads the new time. A long span is
    // one large tick: 3600 seconds is not split up.
    deviceClock += seconds;
    modelTimeGroup->Tick(static_cast<float>(seconds));
}

std::vector<std::string> ModelEventsTest::Problems() const
{
    std::vector<std::string> out;
    // Other record types are left out, so an empty list does not mean that nothing was logged.
    for (const auto& record : logs.records)
        if (record.type == Engine::LogType::Error || record.type == Engine::LogType::Warning)
            out.push_back(record.message);
    return out;
}

} // namespace TestSupport
