/*
 * Sends start, abort and finish requests for battles through HandleLocal and checks the events or
 * the refusal text that come back. The fixture gives the player two pets and one card, and a
 * booster maker with known contents, so that prizes can be counted. Quests and dungeons are
 * scripted per test through controller objects that the answers call. In these tests
 * CurrentBattleDataChangedProtoEvent comes right before the event that names the battle's start,
 * abort or finish, with regeneration or arena counters in front and prizes, quests or alerts
 * behind.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Requests/Battle/AbortBattleRequest.h"
#include "Game/Net/Requests/Battle/FinishBattleRequest.h"
#include "Game/Net/Requests/Battle/StartBattleRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/LocalServer/LocalAnswers.h"
#include "Game/Protocol/MessageEqual.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;

// The last argument is for the arena: true means that the enemy attacked and the player defended,
// which changes how the result is read.
PBattleArgs Args(PBattleType type, const std::string& room = "room1", const std::string& enemy = "enemy",
                 bool enemyAttacks = false)
{
    PBattleArgs args;
    args.set_battletype(type);
    args.set_roomkind(room);
    args.set_enemyuserid(enemy);
    args.set_isenemyuserattacker(enemyAttacks);
    return args;
}

PBattlePetHP Hp(const std::string& kind, int health)
{
    PBattlePetHP hp;
    hp.set_petkind(kind);
    hp.set_pethealth(health);
    return hp;
}

// The progress is just a number of empty task entries. It marks which version of a quest got
// through, since a test can read it back with tasksprogress_size.
PQuest Quest(const std::string& kind, PQuestState state, int progress = 0)
{
    PQuest quest;
    quest.set_kind(kind);
    quest.set_state(state);
    for (int i = 0; i < progress; ++i) quest.add_tasksprogress();
    return quest;
}

PQuestItem Item(const std::string& kind, int count)
{
    PQuestItem item;
    item.set_itemkind(kind);
    item.set_count(count);
    return item;
}

// A player with un_cat and un_dog and the card oc_fire.
class BattleAnswersTest : public TestSupport::LocalAnswerTest {
protected:
    void SetUp() override
    {
        LocalAnswerTest::SetUp();
        PUser record = TestSupport::FixtureUserRecord();
        *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
        *record.add_pets() = TestSupport::FixturePetRecord("un_dog");
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 3);
        Install(std::move(record));
    }

    // Tests that change the player go through here instead of calling InstallPlayer themselves, so
    // that the booster maker with two gold cards is in place after the change.
    void Install(PUser record)
    {
        InstallPlayer(std::move(record));
        // A prize booster of two cards, each with 10 gold.
        context->SetBoosterMaker([this](const LocalAnswerContext&, const std::string& kind, PBoosterSourceType source) {
            // Notes each kind in the order the boosters are made, which lets a test tell an opened
            // prize from one that was never made.
            boosters.push_back(kind);
            PBooster booster;
            booster.set_kind(kind);
            booster.set_sourcetype(source);
            // An opened booster therefore gives two rewards of 10 gold, and a test sees two
            // resource events.
            for (int i = 0; i < 2; ++i) {
                auto* card = booster.add_cards();
                card->set_id(i);
                card->mutable_rewardcard()->set_type(PRewardCard::Resource);
                card->mutable_rewardcard()->set_kind("rs_gold");
                card->mutable_rewardcard()->set_value(10);
            }
            return booster;
        });
    }

    template <class TRequest>
    std::vector<PProtoEventArgs> Events(TRequest& request)
    {
        answer = HandleLocal(*context, request);
        // A failed check here does not stop the test; the events are created all the same and the
        // caller compares them.
        EXPECT_FALSE(answer->PResponse().has_error()) << answer->PResponse().error().text();
        return answer->CreateProtoEvents(request);
    }

    template <class TRequest>
    std::string Error(TRequest& request)
    {
        answer = HandleLocal(*context, request);
        // Holds the rule for refusals: an error comes alone, without events that would change the
        // player. If the request is accepted, the returned text is empty and the caller's
        // comparison fails.
        EXPECT_EQ(answer->PResponse().protoevents_size(), 0);
        return answer->PResponse().error().text();
    }

    // Shorthand for the common case without cards or statistics; tests that need those call the
    // constructor themselves.
    static FinishBattleRequest Finish(PBattleArgs args, PBattleResult result, std::vector<PBattlePetHP> mine = {},
                                      std::vector<PBattlePetHP> enemies = {})
    {
        return FinishBattleRequest(std::move(args), result, std::move(mine), std::move(enemies), {}, 0, std::nullopt);
    }

    // Keeps the last response until the next request replaces it.
    std::shared_ptr<const LocalResponse> answer;
};

// A start sends one regeneration event per pet in the team and per named card. Pets that stay
// behind get none.
TEST_F(BattleAnswersTest, AStartFreezesTheTeamsHealthAndTheCardsEnergyOnlyWhenCardsAreNamed)
{
    // Moves the clock on before the battle, so that the time and health of the freeze have to be
    // worked out for now and not taken from the stored record.
    Advance(30);
    StartBattleRequest withoutCards(Args(PBattleType_Quest), {"un_dog"}, {}, {});
    auto events = Events(withoutCards);
    ASSERT_THAT(CaseNames(events), ElementsAre("RegenerableValueChangedProtoEvent",
                                               "CurrentBattleDataChangedProtoEvent", "BattleStartedProtoEvent"));
    const auto& frozen = events[0].PProtoEvent.regenerablevaluechangedprotoevent();
    EXPECT_EQ(frozen.objectkind(), "un_dog");
    // Default is the mode in which a value stands still; after an abort or a finish the tests
    // expect Regen instead.
    EXPECT_EQ(frozen.value().valuemode(), PRegenerableValueMode_Default);
    EXPECT_DOUBLE_EQ(frozen.value().valuechangedtime(), Now());
    // The frozen number is the health as regenerated up to this moment. Freezing the stored value
    // would lose what the pet gained since it was last written.
    EXPECT_EQ(frozen.value().value(), user->GetPet("un_dog")->ExtrapolatedHealth());
    EXPECT_TRUE(events[1].PProtoEvent.currentbattledatachangedprotoevent().has_currentbattledata());

    StartBattleRequest withCards(Args(PBattleType_Quest), {"un_cat", "un_dog"}, {}, {"oc_fire"});
    // Two pets and one card make three regeneration events.
    EXPECT_THAT(CaseNames(Events(withCards)),
                ElementsAre("RegenerableValueChangedProtoEvent", "RegenerableValueChangedProtoEvent",
                            "RegenerableValueChangedProtoEvent", "CurrentBattleDataChangedProtoEvent",
                            "BattleStartedProtoEvent"));

    // The arena enemy has the player's own id "me", which is refused before any event is made.
    StartBattleRequest againstMyself(Args(PBattleType_ArenaPVP, "room1", "me"), {"un_cat"}, {}, {});
    EXPECT_EQ(Error(againstMyself), "equal ids, myUser.Id=me");
}

// An abort takes no list of pets or cards, so regeneration restarts for all that the player owns.
TEST_F(BattleAnswersTest, AnAbortOutsideABattleIsRefusedAndInsideRestartsEveryRegeneration)
{
    AbortBattleRequest outside;
    EXPECT_EQ(Error(outside), "cannot abort the battle because the user is not in battle");

    PUser record = user->ProtoData();
    // Calling the mutable accessor is enough: it creates an empty message, and its presence alone
    // marks the player as in battle.
    record.mutable_currentbattledata();
    Install(std::move(record));
    AbortBattleRequest inside;
    const auto events = Events(inside);
    // The three regeneration events are un_cat, un_dog and then the energy of oc_fire: pets in the
    // player's order first, cards after them.
    ASSERT_THAT(CaseNames(events), ElementsAre("RegenerableValueChangedProtoEvent", "RegenerableValueChangedProtoEvent",
                                               "RegenerableValueChangedProtoEvent",
                                               "CurrentBattleDataChangedProtoEvent", "BattleAbortedProtoEvent"));
    EXPECT_EQ(events[0].PProtoEvent.regenerablevaluechangedprotoevent().objectkind(), "un_cat");
    EXPECT_EQ(events[2].PProtoEvent.regenerablevaluechangedprotoevent().objecttype(),
              PRegenerableObjectType_Skill_Energy);
    EXPECT_EQ(events[2].PProtoEvent.regenerablevaluechangedprotoevent().value().valuemode(),
              PRegenerableValueMode_Regen);
    // The event arrives without battle data, which is how the end of the battle is told.
    EXPECT_FALSE(events[3].PProtoEvent.currentbattledatachangedprotoevent().has_currentbattledata());
}

// The attack being finished is counted before the check, so the error names the new number and not
// the stored one.
TEST_F(BattleAnswersTest, TheDailyAttackLimitRefusesTheAttackOneAboveIt)
{
    // Three attacks a day in the fixture.
    struct Case {
        std::uint32_t passed;
        std::string error;
    };
    // With 2 passed attacks the new count is 3 and still allowed; with 3 it would be 4 and the
    // whole finish is refused.
    for (const Case& c : {Case{2, ""}, Case{3, "bad newPassedAttacks=4 for arena"}}) {
        PUser record = user->ProtoData();
        record.set_arenapassedattacks(c.passed);
        Install(std::move(record));
        // A draw brings no prizes, yet it still uses up one of the day's attacks.
        auto finish = Finish(Args(PBattleType_ArenaPVP), PBattleResult_Draw);
        if (!c.error.empty()) {
            EXPECT_EQ(Error(finish), c.error);
            continue;
        }
        const auto events = Events(finish);
        ASSERT_THAT(CaseNames(events), ElementsAre("ArenaPassedAttacksChangedProtoEvent",
                                                   "CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent"));
        EXPECT_EQ(events[0].PProtoEvent.arenapassedattackschangedprotoevent().arenapassedattacks(), 3u);
    }
}

// Only what the request names is written: un_dog is not in the list, so it gets no event.
TEST_F(BattleAnswersTest, HealthAndEnergyRegenerateFromWhatTheBattleLeftExceptOnPatrol)
{
    // The lambda is called on the spot to build the one card inside the argument list; it comes
    // back from the battle with 2 energy.
    auto quest = FinishBattleRequest(Args(PBattleType_Quest), PBattleResult_Lose, {Hp("un_cat", 7)}, {}, {[] {
                                         PBattleOnyraCard card;
                                         card.set_kind("oc_fire");
                                         card.set_energy(2);
                                         return card;
                                     }()},
                                     0, std::nullopt);
    const auto events = Events(quest);
    ASSERT_THAT(CaseNames(events), ElementsAre("RegenerableValueChangedProtoEvent", "RegenerableValueChangedProtoEvent",
                                               "CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent"));
    const auto& health = events[0].PProtoEvent.regenerablevaluechangedprotoevent();
    // The value is the health reported by the battle, not the one held before it, and it
    // regenerates from now on.
    EXPECT_EQ(health.value().value(), 7);
    EXPECT_EQ(health.value().valuemode(), PRegenerableValueMode_Regen);
    EXPECT_DOUBLE_EQ(health.value().valuechangedtime(), Now());
    EXPECT_EQ(events[1].PProtoEvent.regenerablevaluechangedprotoevent().value().value(), 2);

    // The same pet and health as above, but on patrol no regeneration event is sent at all.
    auto patrol = Finish(Args(PBattleType_Patrol), PBattleResult_Lose, {Hp("un_cat", 7)});
    EXPECT_THAT(CaseNames(Events(patrol)),
                ElementsAre("CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent"));
}

TEST_F(BattleAnswersTest, TheFinishedEventCarriesTheBattlesStatisticsForTheResultDialog)
{
    PBattleStats stats;
    auto* damage = stats.add_applieddamage();
    damage->set_kind("un_cat");
    damage->set_value(42);
    auto* heal = stats.add_appliedheal();
    heal->set_kind("un_dog");
    heal->set_value(7);
    auto finish = FinishBattleRequest(Args(PBattleType_Quest), PBattleResult_Win, {Hp("un_cat", 7)}, {}, {}, 0, stats);
    const auto events = Events(finish);
    // Searched by case instead of by index, as the number of events in front of it depends on the
    // pets and the battle type.
    const auto finished = std::ranges::find_if(events, [](const PProtoEventArgs& event) {
        return event.PProtoEvent.Data_case() == PProtoEvent::kBattleFinishedProtoEvent;
    });
    // Has to be fatal, because the next line dereferences the iterator.
    ASSERT_NE(finished, events.end());
    EXPECT_TRUE(Game::Protocol::Equals(finished->PProtoEvent.battlefinishedprotoevent().stats(), stats));
}

// Quest changes come from two sources, the finish step and one step per killed enemy. They are
// merged by kind: the latest version wins, but it stays where the quest first appeared.
TEST_F(BattleAnswersTest, QuestChangesKeepTheirFirstPlaceAndItemsOfOneKindAreSummed)
{
    quests->Define("q_a");
    quests->Define("q_b");
    // The finish step reports q_a and then q_b, which fixes their places before the kills change
    // them.
    quests->finishBattle = [](const std::string&, bool) {
        return std::vector<PQuest>{Quest("q_a", PQuestState_Processed, 1), Quest("q_b", PQuestState_Processed, 1)};
    };
    // Each wolf kill moves q_a again and finds a fang; the second also closes q_b.
    int kills = 0;
    quests->killEnemy = [&kills](const std::string&, const std::string& kind) {
        ++kills;
        IQuestsController::KillEnemyResult result;
        // Each kill reports a longer q_a, 2 entries after the first and 3 after the second, so the
        // surviving version can be told apart.
        result.Quests.push_back(Quest("q_a", PQuestState_Processed, 1 + kills));
        if (kills == 2) result.Quests.push_back(Quest("q_b", PQuestState_Closed, 9));
        result.QuestItems.push_back(Item("fang", 1));
        if (kind == "en_boss") result.QuestItems.push_back(Item("crown", 1));
        return result;
    };
    // Both enemies are of the same kind with no health left; each must still count as a kill of
    // its own.
    auto finish = Finish(Args(PBattleType_Quest), PBattleResult_Win, {}, {Hp("en_wolf", 0), Hp("en_wolf", 0)});
    const auto events = Events(finish);
    // Although q_a is reported three times and q_b twice, there is one progress event for each.
    // The closed q_b gets a close event in addition, after the progress events.
    ASSERT_THAT(CaseNames(events),
                ElementsAre("CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent", "ProgressQuestProtoEvent",
                            "ProgressQuestProtoEvent", "CloseQuestProtoEvent"));
    EXPECT_EQ(kills, 2) << "one kill step per enemy";
    const auto& finished = events[1].PProtoEvent.battlefinishedprotoevent();
    ASSERT_EQ(finished.qitems_size(), 1);
    EXPECT_EQ(finished.qitems(0).itemkind(), "fang");
    // One fang from each kill, 1 + 1, in a single entry.
    EXPECT_EQ(finished.qitems(0).count(), 2);
    EXPECT_EQ(events[2].PProtoEvent.progressquestprotoevent().changedquest().kind(), "q_a");
    // Three entries come from the second kill; the versions with 1 and 2 were replaced, not added
    // up.
    EXPECT_EQ(events[2].PProtoEvent.progressquestprotoevent().changedquest().tasksprogress_size(), 3);
    EXPECT_EQ(events[3].PProtoEvent.progressquestprotoevent().changedquest().state(), PQuestState_Closed);
    EXPECT_EQ(events[4].PProtoEvent.closequestprotoevent().closedquest(), "q_b");
}

// For a quest both "None" and an empty name mean no prize. An arena win opens nothing even though
// the quest controller offers a chest.
TEST_F(BattleAnswersTest, PrizesByBattleType)
{
    // The quest room's prize is a booster opened at once: its rewards, with running totals, never the booster.
    struct Case {
        PBattleType type;
        std::string questPrize;
        std::vector<std::string> events;
        int rewards;
    };
    const std::vector<Case> cases{
        {PBattleType_Quest,
         "cb_basic",
         {"CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent", "UserResourceChangedProtoEvent",
          "UserResourceChangedProtoEvent"},
         2},
        {PBattleType_Quest, "None", {"CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent"}, 0},
        {PBattleType_Quest, "", {"CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent"}, 0},
        {PBattleType_ArenaPVP,
         "cb_basic",
         {"ArenaPassedAttacksChangedProtoEvent", "CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent"},
         0},
    };
    for (const Case& c : cases) {
        quests->enemies = [&c](const std::string&) {
            IQuestsController::QuestBattleEnemies enemies;
            enemies.Chest = c.questPrize;
            return enemies;
        };
        // The list grows with each booster made, so it is emptied to hold only those of the
        // current case.
        boosters.clear();
        auto finish = Finish(Args(c.type), PBattleResult_Win);
        const auto events = Events(finish);
        EXPECT_EQ(CaseNames(events), c.events) << c.questPrize;
        // In the arena the count of passed attacks comes first and moves the finished event from
        // index 1 to 2.
        const auto& finished = events[c.type == PBattleType_ArenaPVP ? 2 : 1].PProtoEvent.battlefinishedprotoevent();
        EXPECT_EQ(finished.rewards_size(), c.rewards);
        if (c.rewards == 2) {
            // The events carry new totals, not amounts: the player holds 100 gold, so the first
            // card gives 110 and the second 120. Were both worked out from the stored 100, the
            // second would say 110 again.
            EXPECT_EQ(events[2].PProtoEvent.userresourcechangedprotoevent().resource().count(), 110);
            EXPECT_EQ(events[3].PProtoEvent.userresourcechangedprotoevent().resource().count(), 120);
            EXPECT_THAT(boosters, ElementsAre("cb_basic"));
        }
    }
    auto unset = Finish(Args(PBattleType_Unset), PBattleResult_Win);
    // An unset battle type is treated as a programming error: it throws instead of giving a
    // response with an error text.
    EXPECT_THROW(HandleLocal(*context, unset), ArgumentException);
}

// Two prizes meet in the boss room and are handled differently: the patrol's own prize is handed
// over unopened, while the room's prize is opened into its rewards at once.
TEST_F(BattleAnswersTest, APatrolBossRoomFirstAddsThePatrolPrizeBooster)
{
    PUser record = user->ProtoData();
    auto* patrol = record.mutable_currentpatrol();
    patrol->set_prize("cb_chest");
    auto* boss = patrol->add_rooms();
    boss->set_kind("boss_room");
    boss->set_typeroom(PPatrolRoomType_Boss);
    boss->set_prize("cb_basic");
    // This room gets no prize, which is the case where a won patrol battle sends just the two
    // closing events.
    auto* plain = patrol->add_rooms();
    plain->set_kind("plain_room");
    plain->set_typeroom(PPatrolRoomType_EasyBattle);
    Install(std::move(record));

    auto atBoss = Finish(Args(PBattleType_Patrol, "boss_room"), PBattleResult_Win);
    const auto events = Events(atBoss);
    ASSERT_THAT(CaseNames(events),
                ElementsAre("CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent", "BoosterAddedProtoEvent",
                            "UserResourceChangedProtoEvent", "UserResourceChangedProtoEvent"));
    EXPECT_EQ(events[2].PProtoEvent.boosteraddedprotoevent().booster().kind(), "cb_chest");
    EXPECT_EQ(events[2].PProtoEvent.boosteraddedprotoevent().booster().sourcetype(), PBoosterSourceType_Patrol);
    // Both boosters are made by the same maker, the patrol's first and the room's after it.
    EXPECT_THAT(boosters, ElementsAre("cb_chest", "cb_basic"));

    auto withoutPrize = Finish(Args(PBattleType_Patrol, "plain_room"), PBattleResult_Win);
    EXPECT_THAT(CaseNames(Events(withoutPrize)),
                ElementsAre("CurrentBattleDataChangedProtoEvent", "BattleFinishedProtoEvent"));

    // A room that the patrol does not contain is an error, so a wrong room kind is not mistaken
    // for a room without a prize.
    auto elsewhere = Finish(Args(PBattleType_Patrol, "no_room"), PBattleResult_Win);
    EXPECT_EQ(Error(elsewhere), "no patrol room 'no_room' in the current patrol");
    // No dungeon is running in this test, and a dungeon battle without one is refused.
    auto inDungeon = Finish(Args(PBattleType_Dungeon, "d_room"), PBattleResult_Win);
    EXPECT_EQ(Error(inDungeon), "no current dungeon for the battle in room 'd_room'");
}

TEST_F(BattleAnswersTest, AWonDungeonBattleOpensTheRoomsChestAndARoomWithoutOneGivesNothing)
{
    auto dungeons = std::make_shared<TestSupport::ScriptedDungeons>();
    GameControllers::SetDungeons(dungeons);
    PDungeon dungeon;
    dungeon.set_kind("d_cave");
    auto* withChest = dungeon.add_rooms();
    withChest->set_roomkind("d_chest");
    withChest->mutable_chest()->set_chestkind("cb_basic");
    // A room without a chest is valid and differs from an unknown room, which is refused at the
    // end of this test.
    dungeon.add_rooms()->set_roomkind("d_empty");
    dungeons->current = dungeon;

    auto chest = Finish(Args(PBattleType_Dungeon, "d_chest"), PBattleResult_Win);
    const auto events = Events(chest);
    // The battle data, the finished event and one resource event for each of the two cards.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].PProtoEvent.battlefinishedprotoevent().rewards_size(), 2);
    EXPECT_THAT(boosters, ElementsAre("cb_basic"));
    auto empty = Finish(Args(PBattleType_Dungeon, "d_empty"), PBattleResult_Win);
    EXPECT_EQ(Events(empty)[1].PProtoEvent.battlefinishedprotoevent().rewards_size(), 0);
    // The same room as in the first finish, so only the lost result can explain the missing
    // rewards.
    auto lost = Finish(Args(PBattleType_Dungeon, "d_chest"), PBattleResult_Lose);
    EXPECT_EQ(Events(lost)[1].PProtoEvent.battlefinishedprotoevent().rewards_size(), 0);
    auto elsewhere = Finish(Args(PBattleType_Dungeon, "d_other"), PBattleResult_Win);
    EXPECT_EQ(Error(elsewhere), "no room 'd_other' in the current dungeon 'd_cave'");
}

// The request gives the result from the attacker's side. When the enemy attacks and loses, the
// player has won the defence, so the alert counts a win.
TEST_F(BattleAnswersTest, ADefenceCountsIntoTheAlertAndALostDefenceMakesThePlayerTheWinner)
{
    PGameDictionary data = designData;
    // The two point values differ on purpose of the check: 4 earned points can only come from the
    // defence setting, while 10 would mean the one for a won attack.
    data.mutable_referencesinfo()->set_arenabattlepointsforwin(10);
    data.mutable_referencesinfo()->set_arenabattlepointsfordefence(4);
    // Only one defence a day earns points, so the second finish below is already past the limit.
    data.mutable_referencesinfo()->set_arenadefenciescount(1);
    InstallDesignData(data);
    Install(user->ProtoData());

    // The attacker lost: a win of the player's defence, with the defence points.
    auto lostAttack = Finish(Args(PBattleType_ArenaPVP, "arena", "enemy", true), PBattleResult_Lose);
    const auto events = Events(lostAttack);
    ASSERT_THAT(CaseNames(events),
                ElementsAre("ArenaPassedDefensesChangedProtoEvent", "CurrentBattleDataChangedProtoEvent",
                            "BattleFinishedProtoEvent", "UserAlertReceivedProtoEvent"));
    EXPECT_EQ(events[0].PProtoEvent.arenapasseddefenseschangedprotoevent().arenapasseddefenses(), 1u);
    const auto& defense = events[3].PProtoEvent.useralertreceivedprotoevent().alert().arenaalert().defense();
    EXPECT_EQ(defense.passedmywins(), 1);
    EXPECT_EQ(defense.passedmylosses(), 0);
    EXPECT_EQ(defense.earnedpoints(), 4);

    // A second defence of the day is beyond ArenaDefenciesCount: no points; the held alert counts it in place.
    PUser record = user->ProtoData();
    // Sets the state after the first finish by hand: one defence counted and its alert held by the
    // player.
    record.set_arenapasseddefenses(1);
    *record.add_alerts() = events[3].PProtoEvent.useralertreceivedprotoevent().alert();
    Install(std::move(record));
    auto again = Finish(Args(PBattleType_ArenaPVP, "arena", "enemy", true), PBattleResult_Lose);
    // No UserAlertReceivedProtoEvent this time, because the alert already held takes the new
    // numbers.
    EXPECT_THAT(CaseNames(Events(again)),
                ElementsAre("ArenaPassedDefensesChangedProtoEvent", "CurrentBattleDataChangedProtoEvent",
                            "BattleFinishedProtoEvent"));
    // Read from the player, as no event carries the change: wins go from 1 to 2, while the points
    // stay at 4 because this defence earned none.
    const auto& held = user->Alerts()[0].arenaalert().defense();
    EXPECT_EQ(held.passedmywins(), 2);
    EXPECT_EQ(held.earnedpoints(), 4);
}

} // namespace
