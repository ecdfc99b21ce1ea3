/*
 * Drives the parts of a User that change during play and checks each change through the getters,
 * the protobuf record or the stream that announces it. Streams differ in when they speak: some on
 * every write, others only when the value differs, and several tests write the same value twice to
 * tell them apart. Heard subscribes and stores what it is given, beginning with the value current
 * at that moment. Deadlines are measured against deviceClock, which a test moves to cross them.
 */
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::Booster;
using TestSupport::LogCapture;

namespace {

class UserStateTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        user = MakeUser();
    }

    PArenaUser ArenaUser(const std::string& id, int points)
    {
        PArenaUser arenaUser;
        arenaUser.set_id(id);
        arenaUser.set_points(points);
        return arenaUser;
    }

    // Calling mutable_arenaalert marks the empty sub-message as present, which makes this an arena
    // alert without any content.
    PUserAlert Alert(int id)
    {
        PUserAlert alert;
        alert.set_id(id);
        alert.mutable_arenaalert();
        return alert;
    }

    std::shared_ptr<Game::User> user;
};

// The callback captures this, so a Heard must stay where it was built and not be copied or moved.
template <class T>
struct Heard {
    // Declared before the subscription because values can arrive while that member is being
    // initialised.
    std::vector<T> values;
    Engine::Subscription subscription;
    explicit Heard(const Engine::IObservable<T>& source)
        : subscription(source.Subscribe([this](const T& value) { values.push_back(value); }))
    {
    }
};

} // namespace

TEST_F(UserStateTest, BoostersAndBoardChestsGoToTheirLists)
{
    std::vector<std::string> added;
    auto subscription = user->Events().SubscribeBoosterAdded(
        [&](const Game::UserEvents&, const Game::BoosterEventArgs& e) { added.push_back(e.Booster->Kind()); });
    auto pack = std::make_shared<Booster>(TestSupport::FixtureBoosterRecord("cb_basic", 5));
    auto chest = std::make_shared<Booster>(TestSupport::FixtureBoosterRecord("cb_chest", 3));
    user->AddBooster(pack);
    user->AddBooster(chest);
    EXPECT_EQ(user->Boosters(), std::vector<std::shared_ptr<Booster>>{pack});
    EXPECT_EQ(user->BoardChests(), std::vector<std::shared_ptr<Booster>>{chest});
    EXPECT_EQ(added, (std::vector<std::string>{"cb_basic", "cb_chest"}));
    EXPECT_EQ(user->GetBoosterAnyType("cb_chest"), chest);
    EXPECT_EQ(user->GetBoosterAnyType(&pack->ProtoData()), pack);
    EXPECT_TRUE(user->ContainsBooster(chest.get(), true));
    EXPECT_FALSE(user->ContainsBooster(chest.get(), false));
    EXPECT_EQ(user->GetFirstBoosterOrDefault(false), pack);
    // cb_basic is owned, but as a booster, so the board chest lookup misses it; the flag picks
    // null or an exception.
    EXPECT_EQ(user->GetBoardChest("cb_basic", true), nullptr);
    try {
        user->GetBoardChest("cb_basic", false);
        FAIL();
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "not found booster, kind='cb_basic', isBoardChest=True, canReturnNull=False");
    }
    EXPECT_THROW(user->GetBoosterAnyType("cb_none"), Game::KeyNotFoundException);
    // Allowing null covers a booster that is not found, not an empty kind.
    EXPECT_THROW(user->GetBoardChest("", true), Game::ArgumentNullException);
}

TEST_F(UserStateTest, RemovingABoosterTwiceLogsAndStillRebuildsTheList)
{
    auto pack = std::make_shared<Booster>(TestSupport::FixtureBoosterRecord("cb_basic", 5));
    user->AddBooster(pack);
    user->AddBooster(std::make_shared<Booster>(TestSupport::FixtureBoosterRecord("cb_basic", 2)));
    const auto second = user->Boosters()[1];
    int removed = 0;
    auto subscription = user->Events().SubscribeBoosterRemoved(
        [&](const Game::UserEvents&, const Game::BoosterEventArgs&) { ++removed; });
    EXPECT_TRUE(user->RemoveBooster(pack));
    EXPECT_EQ(user->ProtoData().boosters_size(), 1);
    LogCapture log;
    // The pack is already gone: the result is false, an error is logged and no second event is
    // raised.
    EXPECT_FALSE(user->RemoveBooster(pack));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not removed booster, cb_basic"));
    EXPECT_EQ(removed, 1);
    ASSERT_EQ(user->Boosters().size(), 1u);
    EXPECT_NE(user->Boosters()[0], second) << "a fresh object after every removal";
    EXPECT_EQ(&user->Boosters()[0]->ProtoData(), &second->ProtoData());
}

TEST_F(UserStateTest, BoosterByKindNeedsBoosterGeneration)
{
    LogCapture log;
    // Both calls run without a creator, one of them with an empty kind; neither adds a booster or
    // throws.
    user->AddBoosterByKind("", PBoosterSourceType_Quest);
    user->AddBoosterByKind("cb_basic", PBoosterSourceType_Quest);
    EXPECT_TRUE(user->Boosters().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no booster generation"));
    // The source is put on the record by the creator here, so the last check shows that
    // AddBoosterByKind passes it through.
    user->SetBoosterCreator([](const std::string& kind, PBoosterSourceType source) {
        PBooster record = TestSupport::FixtureBoosterRecord(kind, 1);
        record.set_sourcetype(source);
        return std::make_shared<Booster>(record);
    });
    user->AddBoosterByKind("cb_basic", PBoosterSourceType_Quest);
    ASSERT_EQ(user->Boosters().size(), 1u);
    EXPECT_EQ(user->ProtoData().boosters(0).sourcetype(), PBoosterSourceType_Quest);
}

TEST_F(UserStateTest, ArenaDivisionInfoIsAlwaysAnnouncedLeagueAndDivisionOnChange)
{
    Heard<std::shared_ptr<const PArenaDivisionInfo>> infos(user->ArenaDivisionInfoRP());
    Heard<int> leagues(user->ArenaLeagueRP());
    Heard<std::string> divisions(user->ArenaDivisionRP());
    auto info = std::make_shared<PArenaDivisionInfo>();
    info->set_league(2);
    info->set_divisionid("d7");
    *info->add_users() = ArenaUser("a", 10);
    *info->add_users() = ArenaUser("me", 25);
    user->SetArenaDivisionInfo(info);
    // The same info again separates the streams: infos has the starting value plus two writes, 3
    // in all, while league and division speak once after their starting values.
    user->SetArenaDivisionInfo(info);
    EXPECT_EQ(infos.values.size(), 3u);
    EXPECT_EQ(leagues.values, (std::vector<int>{0, 2}));
    EXPECT_EQ(divisions.values, (std::vector<std::string>{"", "d7"}));
    EXPECT_TRUE(user->HasArenaDivisionInfo());
    EXPECT_EQ(user->ArenaPoints(), 25);
    EXPECT_EQ(user->ArenaPosition(), 2);
    // The new day moves the user to d8, but the stored info is still that of d7 and no longer
    // counts.
    user->ArenaNewDayReceived(3, "d8");
    EXPECT_FALSE(user->HasArenaDivisionInfo()) << "the info belongs to another division";
    EXPECT_EQ(user->CalcCurrentLeague(3), 2);
    EXPECT_EQ(user->CalcCurrentLeague(std::nullopt), 3);
    EXPECT_EQ(user->ArenaNextLeague(), 4);
}

// Missing data comes in two stages, no division info at all and then an info without the user in
// it, and both give 0 instead of an exception.
TEST_F(UserStateTest, ArenaNumbersReportZeroWithoutData)
{
    LogCapture log;
    EXPECT_EQ(user->ArenaPoints(), 0);
    EXPECT_EQ(user->ArenaPosition(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ArenaPoints: failed, null ArenaDivisionInfo"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ArenaPosition: failed, null ArenaDivisionInfo"));
    auto info = std::make_shared<PArenaDivisionInfo>();
    *info->add_users() = ArenaUser("a", 10);
    user->SetArenaDivisionInfo(info);
    EXPECT_EQ(user->ArenaPoints(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ArenaPoints: failed, null myUserInDivision"));
    EXPECT_EQ(user->ArenaPosition(), 0);
}

TEST_F(UserStateTest, RemainingAttacksAreSigned)
{
    LogCapture log;
    // A value above the total is logged and kept. The total is 3 and the counter unsigned, so the
    // subtraction has to be done in signed numbers to give 3 - 5 = -2 and not wrap around.
    user->SetArenaPassedAttacks(5);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "value > ArenaTotalAttacks, value=5, ArenaTotalAttacks=3"));
    EXPECT_EQ(user->ArenaPassedAttacks(), 5u);
    EXPECT_EQ(user->ArenaRemainingAttacks(), -2);
    user->SetArenaPassedDefenses(2);
    user->SetArenaGlobalPoints(40);
    EXPECT_EQ(user->ArenaPassedDefensesRP().Value(), 2u);
    EXPECT_EQ(user->ArenaGlobalPointsRP().Value(), 40);
    EXPECT_EQ(user->ArenaUpdateOpponentsPrice().count(), 2);
}

TEST_F(UserStateTest, ArenaUsersAreFoundInTheDivisionThenAmongTheOpponents)
{
    auto container = std::make_shared<PArenaUsersContainer>();
    *container->add_users() = ArenaUser("b", 1);
    user->SetArenaOpponentsContainer(container);
    EXPECT_TRUE(user->HasArenaOpponentsContainer());
    EXPECT_EQ(user->GetArenaUser("b").points(), 1);
    try {
        // Neither the division, which was not set, nor the opponents hold the user's own id, so
        // the lookup throws.
        user->GetArenaUser("me");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "null arenaUser, isMyUser=True, userId=me");
    }
    EXPECT_THROW(user->GetArenaUser(""), Game::ArgumentNullException);
    user->SetStage(PStage_StartArena);
    EXPECT_TRUE(user->IsArenaTutorial());
    user->SetStage(PStage_FinishArena);
    EXPECT_FALSE(user->IsArenaTutorial());
}

TEST_F(UserStateTest, AlertsAreNumberedAddedAndDeletedById)
{
    EXPECT_EQ(user->GetNewAlertId(), 0);
    Heard<PUserAlert> added(user->Events().AlertAdded());
    Heard<PUserAlert> deleted(user->Events().AlertDeleted());
    user->AddAlert(Alert(4));
    user->AddAlert(Alert(9));
    // The next id is the highest in use plus one, 9 + 1, and not the number of alerts; an empty
    // list gives 0.
    EXPECT_EQ(user->GetNewAlertId(), 10);
    EXPECT_EQ(added.values.size(), 2u);
    EXPECT_EQ(user->GetArenaAlerts().size(), 2u);
    EXPECT_EQ(user->GetAlertOrDefault(4)->id(), 4);
    user->DeleteAlert(9);
    // An unknown id is ignored without an event, so the count stays at 1.
    user->DeleteAlert(77);
    EXPECT_EQ(deleted.values.size(), 1u);
    EXPECT_EQ(user->GetAlertOrDefault(9), nullptr);
}

TEST_F(UserStateTest, EndTimesAreAnnouncedOnEveryWrite)
{
    Heard<double> chest(user->DailyChestEndTimeRP());
    user->SetTimeableObjectTime(PTimeableObjectType_DailyChest, 5000);
    user->SetTimeableObjectTime(PTimeableObjectType_DailyChest, 5000);
    EXPECT_EQ(chest.values, (std::vector<double>{0, 5000, 5000}));
    EXPECT_EQ(user->DailyChestEndTime(), 5000);
    // Each type gets its own enum number as its time, so a write that landed in the wrong field
    // would show: ShopPrices is 2 and DailyTasks 6.
    for (auto type : {PTimeableObjectType_ShopPrices, PTimeableObjectType_ShopSupplies, PTimeableObjectType_ArenaDay,
                      PTimeableObjectType_ArenaCompetition, PTimeableObjectType_DailyTasks})
        user->SetTimeableObjectTime(type, static_cast<double>(type));
    EXPECT_EQ(user->ShopPricesEndTime(), 2);
    EXPECT_EQ(user->DailyTasksEndTimeRP().Value(), 6);

    LogCapture log;
    Heard<double> patrol(user->PatrolEndTimeRP());
    user->SetTimeableObjectTime(PTimeableObjectType_Unset, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "unexpected type=Unset"));
    // With no patrol there is nothing to hold an end time, so the write is dropped and the getter
    // keeps returning the largest double.
    user->SetTimeableObjectTime(PTimeableObjectType_PatrolEnd, 1);
    EXPECT_FALSE(user->CurrentPatrol()) << "no patrol record is made up";
    EXPECT_EQ(user->PatrolEndTime(), std::numeric_limits<double>::max());
    EXPECT_EQ(patrol.values.size(), 1u);

    PPatrol current;
    current.set_finihedtime(9000);
    // Setting a patrol announces its own end, 9000; the next write changes that end and announces
    // 9500.
    user->SetCurrentPatrol(current);
    user->SetTimeableObjectTime(PTimeableObjectType_PatrolEnd, 9500);
    EXPECT_EQ(user->PatrolEndTime(), 9500);
    EXPECT_EQ(patrol.values, (std::vector<double>{std::numeric_limits<double>::max(), 9000, 9500}));
    user->SetCurrentPatrol(std::nullopt);
    EXPECT_EQ(patrol.values.back(), 9500) << "clearing the patrol leaves the end as it was";
}

TEST_F(UserStateTest, BottlesFollowTheirRecords)
{
    Heard<int> value(user->GetBottleCurrentValueRP(PBottleType_Elixir));
    Heard<std::optional<double>> end(user->GetBottleRecoveryEndTimeRP(PBottleType_Elixir));
    // A copy of the stored bottle, so the value stays 50 and only the recovery end differs.
    PBottle bottle = user->ProtoData().elixirbottle();
    bottle.mutable_recoveryendtime()->set_value(2000);
    user->SetBottle(&bottle);
    user->SetBottle(&bottle);
    EXPECT_EQ(value.values, std::vector<int>{50}) << "an unchanged value is not announced";
    EXPECT_EQ(end.values, (std::vector<std::optional<double>>{std::nullopt, 2000, 2000}));
    EXPECT_EQ(user->ProtoData().elixirbottle().recoveryendtime().value(), 2000);

    const auto progress = user->CalcBottleProgress(PBottleType_Elixir);
    EXPECT_EQ(progress.Cur(), 50);
    EXPECT_EQ(progress.Max(), 200);
    // The second argument chooses another row, here one with capacity 300, and the third replaces
    // the current value. A row that does not exist gives a maximum of 0 and an error line.
    EXPECT_EQ(user->CalcBottleProgress(PBottleType_Elixir, 2).Max(), 300);
    EXPECT_EQ(user->CalcBottleProgress(PBottleType_EnergyCrystal, std::nullopt, 7).Cur(), 7);
    LogCapture log;
    EXPECT_EQ(user->CalcBottleProgress(PBottleType_Elixir, 9).Max(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no bottle info"));

    int current = 0;
    int delta = 0;
    int total = 0;
    // A quarter of the capacity 200 is 50, which with the 50 already held makes 100.
    user->Get_ShopItem_Info(PBottleType_Elixir, 0.25f, current, delta, total);
    EXPECT_EQ(delta, 50);
    EXPECT_EQ(total, 100);
    auto data = designData;
    // An odd capacity makes the fraction visible: half of 7 is 3.5, which becomes 3.
    data.mutable_elixirinfoitems(0)->set_capacity(7);
    InstallDesignData(data);
    user->Get_ShopItem_Info(PBottleType_Elixir, 0.5f, current, delta, total);
    EXPECT_EQ(delta, 3) << "truncated, not rounded";

    PBottle odd;
    odd.set_type(PBottleType_Unset);
    try {
        user->SetBottle(&odd);
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "unexpected bottleType=Unset");
    }
    EXPECT_THROW(user->SetBottle(nullptr), Game::ArgumentNullException);
}

TEST_F(UserStateTest, DailyContentAndSupplies)
{
    int chestEvents = 0;
    auto chest = user->Events().DailyChestChanged().Subscribe([&](const Engine::Unit&) { ++chestEvents; });
    PDailyChest daily;
    daily.mutable_info()->set_kind("dc_1");
    user->SetNewDailyChest(daily);
    user->SetDailyChestTaken();
    EXPECT_EQ(chestEvents, 1);
    EXPECT_TRUE(user->DailyChest()->istaken());

    // Both supplies share a kind and only the first is purchased, so the lookup has to match the
    // purchase state too and return the second.
    std::vector<PSupply> supplies(2);
    supplies[0].set_kind("s");
    supplies[0].set_ispurchased(true);
    supplies[1].set_kind("s");
    user->SetNewSupplies(supplies);
    EXPECT_EQ(user->GetSupply("s", false, false), &user->ProtoData().supplies(1));
    EXPECT_EQ(user->ReadyToBuySupplies().size(), 1u);
    user->SetSupplyPurchased("s");
    EXPECT_TRUE(user->ReadyToBuySupplies().empty());
    try {
        // Both are purchased by now, so there is no open supply of this kind left to mark.
        user->SetSupplyPurchased("s");
        FAIL();
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Not found supply, kind='s', isPurchased=False");
    }
    EXPECT_THROW(user->GetSupply("", false, true), Game::ArgumentNullException);

    user->SetConsumablePurchasesCount("elixir_1", 2);
    EXPECT_EQ(user->GetConsumablePurchasesCount("elixir_1"), 2);
    EXPECT_EQ(user->GetConsumablePurchasesCount("other"), 0);
    user->ClearConsumablePurchasesCount();
    EXPECT_EQ(user->GetConsumablePurchasesCount("elixir_1"), 0);

    // The flag decides whether the fraction is kept: 2.9 is cut to 2 without it and returned as
    // 2.9 with it.
    EXPECT_EQ(user->Get_ShopItem_CountValue(false, 2.9f), 2);
    EXPECT_EQ(user->Get_ShopItem_CountFactor(true, 2.9f), 2.9f);
    // 1e20 is beyond int, and a plain cast of such a float is undefined, so the conversion has to
    // clamp.
    EXPECT_EQ(user->Get_ShopItem_CountValue(false, 1e20f), std::numeric_limits<int>::max()) << "saturates";
    EXPECT_TRUE(user->IsDailyTasksLocked());
    user->SetLevel(4);
    EXPECT_FALSE(user->IsDailyTasksLocked());
}

TEST_F(UserStateTest, QuestsGiversAndBarks)
{
    PQuest a;
    a.set_kind("q_a");
    PQuest b;
    b.set_kind("q_b");
    user->SetQuests({a, b});
    PQuest changed = a;
    changed.set_state(PQuestState_Processed);
    // Quests are matched by kind, not content. The old q_a is taken out and the new one appended,
    // giving q_b, q_a.
    user->ReplaceQuest(changed);
    EXPECT_EQ(user->Quests().Get(1).state(), PQuestState_Processed) << "a replaced quest moves to the end";
    PQuest c;
    c.set_kind("q_c");
    // No quest of this kind exists, so replacing amounts to adding: q_b, q_a, q_c, and q_a is
    // first once q_b is removed.
    user->ReplaceQuest(c);
    EXPECT_EQ(user->Quests().size(), 3);
    user->RemoveQuest(b);
    EXPECT_EQ(user->Quests().Get(0).kind(), "q_a");
    user->AddToCloseQuest("q_a");
    // A kind closed twice is stored twice.
    user->AddToCloseQuest("q_a");
    EXPECT_EQ(user->ClosedQuests().size(), 2);

    EXPECT_EQ(user->GetBarkForQuestGiver("ch_bob"), "ch_bob_quest_bark");
    // An empty list falls back to the same default as no list: the giver's kind followed by
    // _quest_bark.
    user->SetBarksForQuestGiver("ch_bob", {});
    EXPECT_EQ(user->GetBarkForQuestGiver("ch_bob"), "ch_bob_quest_bark");
    user->SetBarksForQuestGiver("ch_bob", {"b1", "b2", "b3"});
    int next = 0;
    // A counter taken modulo max stays in range for any positive bound; the set then has to hold
    // three different barks after three calls.
    user->SetRandomRange([&](int, int max) { return next++ % max; });
    std::set<std::string> barks;
    for (int i = 0; i < 3; ++i) barks.insert(user->GetBarkForQuestGiver("ch_bob"));
    EXPECT_EQ(barks, (std::set<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(user->QuestBarks().size(), 1u);

    PQuestGiver bob;
    bob.set_kind("ch_bob");
    PQuestGiver ann;
    ann.set_kind("ch_ann");
    user->SetQuestGivers({bob, ann});
    bob.set_location("park");
    // Matching is by kind again: bob is taken out and put at the end, so ann stays and the count
    // remains 2.
    user->SetQuestGiver(bob);
    EXPECT_EQ(user->QuestGivers().back().location(), "park");
    EXPECT_EQ(user->QuestGivers().size(), 2u);
    EXPECT_EQ(user->GetQuestGiver("ch_ann")->kind(), "ch_ann");
    EXPECT_EQ(user->GetQuestGiver("ch_none"), nullptr);
}

TEST_F(UserStateTest, QuestLocationsComeFromTheMapUntilTheMapControllerSetsThem)
{
    EXPECT_TRUE(user->QuestLocations().empty()) << "no map items yet";
    auto other = MakeUser();
    other->SetQuestPointsProvider([] { return std::vector<Game::QuestPointForLocation>{{"p1", 1, "", false, {}, 0}}; });
    EXPECT_EQ(other->QuestLocations().size(), 1u);
    // These two points take over from the single one of the provider, and from here on the list is
    // fixed.
    other->InitLocation({{"p2", 1, "", false, {}, 0}, {"p3", 2, "q", true, {"city"}, 1}});
    EXPECT_EQ(other->QuestLocations().size(), 2u);
    other->InitLocation({});
    EXPECT_EQ(other->QuestLocations().size(), 2u) << "later calls change nothing";
}

TEST_F(UserStateTest, MapDungeonsPatrolAndParameters)
{
    EXPECT_EQ(user->GetRoom("city"), "");
    user->SetRoom("city", "hall");
    EXPECT_EQ(user->GetRoom("city"), "hall");
    EXPECT_FALSE(user->IsInBattle());
    // Presence alone decides: an empty battle record already counts as being in battle.
    user->SetCurrentBattleData(PCurrentBattleData());
    EXPECT_TRUE(user->IsInBattle());
    user->SetCurrentBattleData(std::nullopt);
    EXPECT_FALSE(user->IsInBattle());

    // The first request creates the visit, and the reference leads into the stored data, so the 3
    // written through it is found by the next call.
    auto& visit = user->GetDungeonVisitInfo("dg", PDungeonDifficult_Hard);
    visit.set_currentcountvisit(3);
    EXPECT_EQ(user->GetDungeonVisitInfo("dg", PDungeonDifficult_Hard).currentcountvisit(), 3) << "the same visit";
    user->GetDungeonVisitInfo("dg", PDungeonDifficult_Easy);
    // Starting stamps the time of entry but leaves the visit count alone.
    user->StartDungeon("dg", PDungeonDifficult_Hard);
    const auto& visits = user->DungeonsVisitInfo().at("dg").dungeonvisit();
    EXPECT_EQ(visits.size(), 2);
    EXPECT_EQ(user->GetDungeonVisitInfo("dg", PDungeonDifficult_Hard).lasttimeenter(), deviceClock);
    EXPECT_EQ(user->GetDungeonVisitInfo("dg", PDungeonDifficult_Hard).currentcountvisit(), 3);

    // With no patrol the time counts as over, but that is not a win.
    EXPECT_TRUE(user->PatrolTimeIsFinihed());
    EXPECT_FALSE(user->WinInPatrol());
    PPatrol patrol;
    patrol.set_finihedtime(deviceClock + 10);
    user->SetCurrentPatrol(patrol);
    EXPECT_FALSE(user->WinInPatrol()) << "a patrol without a boss room is not won";
    auto* boss = patrol.add_rooms();
    boss->set_typeroom(PPatrolRoomType_Boss);
    // Health 0 is a defeated enemy. The second one, added below with health 1, shows that the
    // whole boss room has to be beaten.
    boss->add_enemies()->set_health(0);
    user->SetCurrentPatrol(patrol);
    EXPECT_FALSE(user->PatrolTimeIsFinihed());
    EXPECT_TRUE(user->WinInPatrol());
    patrol.mutable_rooms(0)->add_enemies()->set_health(1);
    user->SetCurrentPatrol(patrol);
    EXPECT_FALSE(user->WinInPatrol());
    // The clock now equals the end time exactly, which already counts as finished.
    deviceClock += 10;
    EXPECT_TRUE(user->PatrolTimeIsFinihed());

    user->RefillParams({{"hint", "YES"}, {"other", "on"}});
    EXPECT_TRUE(user->GetParamBool("hint", false));
    // The default true is not used here: it stands in for a missing name, whereas the text "on" is
    // not recognised and reads as false.
    EXPECT_FALSE(user->GetParamBool("other", true));
    EXPECT_TRUE(user->GetParamBool("missing", true));
    user->SetParamBool("flag", true);
    EXPECT_EQ(user->GetParamString("flag", ""), "True");
    EXPECT_EQ(user->ProtoData().params().at("flag"), "True");
    // Refilling replaces the whole set, so the flag written before is gone as well.
    user->RefillParams({{"fresh", "1"}});
    EXPECT_EQ(user->GetParamString("flag", "none"), "none") << "the cache is dropped";
    EXPECT_TRUE(user->GetParamBool("fresh", false));
}
