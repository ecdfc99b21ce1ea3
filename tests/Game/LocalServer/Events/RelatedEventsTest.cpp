/*
 * Checks the lists of events that the local server's builders return for one action: the event
 * itself plus the events that follow from it, in the order the client is to receive them. The
 * builders share the fixture's context, which holds the running values of the answer being built,
 * such as experience, level, card counts and bottles, so a later builder sees what an earlier one
 * changed. The player model stays as it was. Fakes for quests, patrols and boosters record their
 * calls and let a test choose what a quest step returns.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Events/Alerts/UserAlertDeletedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillAddedProtoEvent.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/StartQuestProtoEvent.h"
#include "Game/Net/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"
#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyChestReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyTasksReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewSuppliesReceivedProtoEvent.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "Game/LocalServer/Events/AlertRelatedEvents.h"
#include "Game/LocalServer/Events/CollectionRelatedEvents.h"
#include "Game/LocalServer/Events/ProfileRelatedEvents.h"
#include "Game/LocalServer/Events/QuestRelatedEvents.h"
#include "Game/LocalServer/Events/ShopRelatedEvents.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;
using TestSupport::FixtureQuestRecord;

// Sets up a level table with three levels whose rewards differ, so the event lists show which
// level gave what. Tests that need another player call InstallPlayer again after this setup.
class RelatedEventsTest : public TestSupport::LocalAnswerTest {
protected:
    // Level table: 1 at 0, 2 at 100 (chest cb_basic), 3 at 250 (no chest, pet un_dog); bottles of level 3 too.
    void SetUp() override
    {
        LocalAnswerTest::SetUp();
        PGameDictionary data = designData;
        // The rows are indexed from 0, so index 1 is level 2 and index 2 is level 3.
        data.mutable_userpromotionlevelinfoitems(1)->set_chest("cb_basic");
        data.mutable_userpromotionlevelinfoitems(2)->set_pet("un_dog");
        // Level 3 needs rows for both bottles, because reaching a level refills each bottle to
        // that level's capacity.
        auto* elixir = data.add_elixirinfoitems();
        elixir->set_level(3);
        elixir->set_capacity(400);
        auto* energy = data.add_energycrystalinfoitems();
        energy->set_level(3);
        energy->set_capacity(200);
        InstallDesignData(data);
        // Comes after the design data is installed, so that the player is set up with the changed
        // tables in place.
        InstallPlayer(TestSupport::FixtureUserRecord()); // level 1, exp 30
    }
};

TEST_F(RelatedEventsTest, ExperienceAcrossTwoLevelsComesOutLevelByLevelThenQuestsThenBothRefills)
{
    PPatrol patrol;
    patrol.set_kind("patrol_1");
    patrols->patrol = patrol;
    quests->Define("q_level", "", "", 0);
    // The fake hands back a closed quest, so the level-up has to produce both a progress event and
    // a closing for q_level.
    quests->levelUp = [](int) { return std::vector<PQuest>{FixtureQuestRecord("q_level", PQuestState_Closed)}; };
    quests->startEvents = [](int) {
        return std::vector<PProtoEventArgs>{
            StartQuestProtoEvent::Local_CreateProtoEvent(FixtureQuestRecord("q_new", PQuestState_NeedGoToQuestGiver))};
    };
    TestSupport::LogCapture logs;

    // 30 + 300 = 330 passes the thresholds of both level 2 (100) and level 3 (250), so a single
    // gain raises the player two levels.
    const auto events = RelatedEvents<UserExpChangedProtoEvent>::Local_CreateWithRelatedEvents(*context, 300);

    // Level 2 gives the patrol and the booster, level 3 gives the pet with its two collection
    // marks. Quest events and bottle refills wait until the final level is reached, so they come
    // once and not per level.
    EXPECT_THAT(CaseNames(events),
                ElementsAre("UserExpChangedProtoEvent", "UserLevelChangedProtoEvent", "StartPatrolProtoEvent",
                            "BoosterAddedProtoEvent", "UserLevelChangedProtoEvent", "PetAddedProtoEvent",
                            "HUDNotificationsChangedProtoEvent", "HUDNotificationsChangedProtoEvent",
                            "ProgressQuestProtoEvent", "CloseQuestProtoEvent", "StartQuestProtoEvent",
                            "BottleChangedProtoEvent", "BottleChangedProtoEvent"));
    // The event carries the new total and not the amount gained.
    EXPECT_EQ(events[0].PProtoEvent.userexpchangedprotoevent().exp(), 330);
    EXPECT_EQ(events[1].PProtoEvent.userlevelchangedprotoevent().level(), 2);
    EXPECT_EQ(events[4].PProtoEvent.userlevelchangedprotoevent().level(), 3);
    EXPECT_EQ(events[5].PProtoEvent.petaddedprotoevent().pet().kind(), "un_dog");
    EXPECT_THAT(boosters, ElementsAre("cb_basic"));
    // Events 11 and 12 are the refills, elixir first. They use the capacities of level 3, 400 and
    // 200, and skip those of level 2.
    EXPECT_EQ(events[11].PProtoEvent.bottlechangedprotoevent().bottle().type(), PBottleType_Elixir);
    EXPECT_EQ(events[11].PProtoEvent.bottlechangedprotoevent().bottle().currentvalue(), 400);
    EXPECT_EQ(events[12].PProtoEvent.bottlechangedprotoevent().bottle().currentvalue(), 200);
    // The quests are asked once each, with the final level 3; the level 2 passed on the way is not
    // reported to them.
    EXPECT_THAT(quests->calls, ElementsAre("LevelUp_Local:3", "GetStartQuestsEvents:3"));
    // Level 3 has no chest. That is logged as an error, yet the pet and the rest of the list still
    // follow.
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "No chestKind kind for add booster"));
    EXPECT_EQ(patrols->created, 2) << "asked at every level, started once";
    EXPECT_EQ(context->Level(), 3);
    // Only the context has moved to level 3. The model changes when the events are applied, so a
    // builder that read the model would work from old values.
    EXPECT_EQ(user->Level(), 1) << "the model is not touched";
}

TEST_F(RelatedEventsTest, TwoQuestsClosingInOneAnswerAddTheirExperienceOnceEachAndLevelUpOnce)
{
    // 30 + 80 = 110 reaches level 2 at 100; 110 + 80 = 190 stays below the 250 of level 3.
    quests->Define("q_a", "", "", 80);
    quests->Define("q_b", "", "", 80);
    auto events = RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(*context, "q_a");
    // Uses the same context as the first closing, which is what makes this a second step of one
    // answer. Starting again from the model's 30 would give 110 twice and a second rise to level
    // 2.
    const auto second = RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(*context, "q_b");
    events.insert(events.end(), second.begin(), second.end());

    std::vector<int> exps;
    std::vector<int> levels;
    int bottles = 0;
    for (const auto& event : events) {
        // Only the events that carry experience, a level or a bottle are collected; the closings
        // between them do not matter here.
        if (event.PProtoEvent.has_userexpchangedprotoevent())
            exps.push_back(event.PProtoEvent.userexpchangedprotoevent().exp());
        if (event.PProtoEvent.has_userlevelchangedprotoevent())
            levels.push_back(event.PProtoEvent.userlevelchangedprotoevent().level());
        bottles += event.PProtoEvent.has_bottlechangedprotoevent() ? 1 : 0;
    }
    EXPECT_THAT(exps, ElementsAre(110, 190));
    EXPECT_THAT(levels, ElementsAre(2));
    EXPECT_EQ(bottles, 2) << "one refill of each bottle, for the one level-up";
}

TEST_F(RelatedEventsTest, ExperienceAtTheLastLevelGivesNoLevelAndNoRefill)
{
    PUser record = TestSupport::FixtureUserRecord();
    // Level 3 is the last row of the fixture's table, so there is no further threshold to pass.
    record.mutable_userbase()->set_level(3);
    record.mutable_userbase()->set_exp(300);
    InstallPlayer(record);
    const auto events = RelatedEvents<UserExpChangedProtoEvent>::Local_CreateWithRelatedEvents(*context, 1000);
    // Experience keeps growing at the last level, 300 + 1000 = 1300, but brings no level event, no
    // quests and no refill.
    EXPECT_THAT(CaseNames(events), ElementsAre("UserExpChangedProtoEvent"));
    EXPECT_EQ(events[0].PProtoEvent.userexpchangedprotoevent().exp(), 1300);
    // The total is kept as a 32-bit int, whose largest value is 2^31 - 1. The gain must be refused
    // with an exception instead of wrapping to a negative total. The shift is done on a 64-bit
    // value, so the argument itself is exact.
    EXPECT_THROW(
        RelatedEvents<UserExpChangedProtoEvent>::Local_CreateWithRelatedEvents(*context, std::int64_t{1} << 31),
        OverflowException);
}

TEST_F(RelatedEventsTest, ClosingAQuestGivesItsPrizeItsExperienceAndTheShopStageAfterItsQuest)
{
    // This quest has a prize but no experience, so its list has a stage change and no experience
    // event.
    quests->Define("QCity1_Q3shop", "giver", "cb_basic", 0);
    EXPECT_THAT(
        CaseNames(RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(*context, "QCity1_Q3shop")),
        ElementsAre("CloseQuestProtoEvent", "UserStageChangedProtoEvent"));
    // The prize is created through the booster fake, which records the kind it was asked for.
    EXPECT_THAT(boosters, ElementsAre("cb_basic"));

    // The opposite case: no prize, and 10 experience, which takes the player from 30 to 40 and so
    // below the next level.
    quests->Define("q_plain", "giver", "", 10);
    const auto plain = RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(*context, "q_plain");
    EXPECT_THAT(CaseNames(plain), ElementsAre("CloseQuestProtoEvent", "UserExpChangedProtoEvent"));
    // An empty prize kind must leave the field unset, not send an empty booster.
    EXPECT_FALSE(plain[0].PProtoEvent.closequestprotoevent().has_prize());
    EXPECT_THROW(RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(*context, "q_unknown"),
                 KeyNotFoundException);
}

TEST_F(RelatedEventsTest, ATalkThatMovesNothingAnswersTheTalkAloneWithTheGiversFirstQuest)
{
    quests->Define("q_other", "someone");
    quests->Define("q_mine", "giver");
    quests->Define("q_mine2", "giver");
    // The first quest in the player's list belongs to another giver and has to be passed over; of
    // the two that match, the earlier one is named.
    quests->userQuests = {FixtureQuestRecord("q_other", PQuestState_Processed),
                          FixtureQuestRecord("q_mine", PQuestState_Processed),
                          FixtureQuestRecord("q_mine2", PQuestState_Processed)};
    const auto events =
        RelatedEvents<TalkWithQuestGiverCompleteProtoEvent>::Local_CreateWithRelatedEvents(*context, "giver");
    ASSERT_THAT(CaseNames(events), ElementsAre("TalkWithQuestGiverCompleteProtoEvent"));
    EXPECT_EQ(events[0].PProtoEvent.talkwithquestgivercompleteprotoevent().questkind(), "q_mine");

    // With no quest for the giver the talk is still answered, with an empty quest kind.
    quests->userQuests.clear();
    const auto none =
        RelatedEvents<TalkWithQuestGiverCompleteProtoEvent>::Local_CreateWithRelatedEvents(*context, "giver");
    EXPECT_EQ(none[0].PProtoEvent.talkwithquestgivercompleteprotoevent().questkind(), "");
}

TEST_F(RelatedEventsTest, ATalkThatTakesAndFinishesQuestsGivesTheirProgressThenTheirClosings)
{
    quests->Define("q_take", "giver");
    quests->Define("q_done", "giver", "", 5);
    quests->Define("q_needs_take", "else");
    // The finished quest stands before the one to be taken, and the progress events below keep
    // this order.
    quests->userQuests = {FixtureQuestRecord("q_done", PQuestState_ReturnToQuestGiver),
                          FixtureQuestRecord("q_take", PQuestState_NeedGoToQuestGiver)};
    // The fake moves each quest one step: a finished quest is closed, the other becomes processed.
    // Returning true reports that the quest was changed.
    quests->talk = [](PQuest& quest, const std::string&) {
        quest.set_state(quest.state() == PQuestState_ReturnToQuestGiver ? PQuestState_Closed : PQuestState_Processed);
        return true;
    };
    // Called for the quest that was taken and not for the one handed in, which the check on its
    // second argument confirms. It returns another quest whose progress depends on taking q_take.
    quests->openSubTasks = [](const std::string&, const std::string& taken) {
        EXPECT_EQ(taken, "q_take");
        return std::vector<PQuest>{FixtureQuestRecord("q_needs_take", PQuestState_Processed)};
    };
    const auto events =
        RelatedEvents<TalkWithQuestGiverCompleteProtoEvent>::Local_CreateWithRelatedEvents(*context, "giver");
    // All progress comes first, then the closing of q_done with its 5 experience. The dependent
    // quest q_needs_take follows the two that the talk moved itself.
    EXPECT_THAT(CaseNames(events),
                ElementsAre("ProgressQuestProtoEvent", "ProgressQuestProtoEvent", "ProgressQuestProtoEvent",
                            "CloseQuestProtoEvent", "UserExpChangedProtoEvent"));
    EXPECT_EQ(events[0].PProtoEvent.progressquestprotoevent().changedquest().kind(), "q_done");
    EXPECT_EQ(events[1].PProtoEvent.progressquestprotoevent().changedquest().kind(), "q_take");
    EXPECT_EQ(events[2].PProtoEvent.progressquestprotoevent().changedquest().kind(), "q_needs_take");
}

TEST_F(RelatedEventsTest, ATalkGivesOneProgressPerKindCarryingEveryChangeAndOneClosing)
{
    // Taking q_take completes q_waits, which the same talk then hands in: one progress, its final copy, one closing.
    quests->Define("q_take", "giver");
    quests->Define("q_waits", "else", "", 5);
    // At the start q_waits is only being processed, so the talk can hand it in only after taking
    // q_take has moved it on. Its place after q_take in the list lets one pass do both.
    quests->userQuests = {FixtureQuestRecord("q_take", PQuestState_NeedGoToQuestGiver),
                          FixtureQuestRecord("q_waits", PQuestState_Processed)};
    quests->talk = [](PQuest& quest, const std::string&) {
        if (quest.kind() == "q_take") {
            quest.set_state(PQuestState_Processed);
            return true;
        }
        // Only a copy the get-quest completion moved to its finisher is handed in.
        if (quest.state() != PQuestState_ReturnToQuestGiver) return false;
        quest.set_state(PQuestState_Closed);
        return true;
    };
    // Stands for the quest that was waiting for q_take: it comes back ready to be returned, and
    // the talk has to go on with this copy instead of the one in the player's list.
    quests->openSubTasks = [](const std::string&, const std::string&) {
        return std::vector<PQuest>{FixtureQuestRecord("q_waits", PQuestState_ReturnToQuestGiver)};
    };
    const auto events =
        RelatedEvents<TalkWithQuestGiverCompleteProtoEvent>::Local_CreateWithRelatedEvents(*context, "giver");
    // Although q_waits changes twice, first to ready and then to closed, it gets a single progress
    // event.
    EXPECT_THAT(CaseNames(events), ElementsAre("ProgressQuestProtoEvent", "ProgressQuestProtoEvent",
                                               "CloseQuestProtoEvent", "UserExpChangedProtoEvent"));
    EXPECT_EQ(events[1].PProtoEvent.progressquestprotoevent().changedquest().kind(), "q_waits");
    // The one progress event must carry the last state; the intermediate copy would leave the
    // client with a quest that is still to be handed in.
    EXPECT_EQ(events[1].PProtoEvent.progressquestprotoevent().changedquest().state(), PQuestState_Closed);
}

TEST_F(RelatedEventsTest, CollectionBuildersMarkNewCardsAndKeepTheRunningCounts)
{
    PUser record = TestSupport::FixtureUserRecord();
    PPet catRecord = TestSupport::FixturePetRecord("un_cat");
    for (auto& slot : *catRecord.mutable_slots())
        if (slot.type() == PBaseCardType_Ability) slot.set_level(0);
    *record.add_pets() = catRecord;
    InstallPlayer(record);
    const auto cat = user->GetPet("un_cat");
    // A locked ability slot getting cards marks the collection; the same slot at 0 cards does not.
    const auto ability = cat->AbilitySlots().front();
    // The first check below depends on the slot being locked, so a change in the fixture should
    // stop the test here.
    ASSERT_TRUE(ability->IsLocked());
    // Cards for a locked slot are something new to unlock, hence the mark on the collection button
    // after the change itself.
    EXPECT_THAT(CaseNames(RelatedEvents<PetSlotCardsChangedProtoEvent>::Local_CreateWithRelatedEvents(
                    *context, "un_cat", ability->Id(), 3)),
                ElementsAre("PetSlotCardsChangedProtoEvent", "HUDNotificationsChangedProtoEvent"));
    // The count given is stored in the context as the slot's new total, so later steps of the same
    // answer read 3.
    EXPECT_EQ(context->PetSlotCards("un_cat", ability->Id()), 3);
    EXPECT_THAT(CaseNames(RelatedEvents<PetSlotCardsChangedProtoEvent>::Local_CreateWithRelatedEvents(
                    *context, "un_cat", ability->Id(), 0)),
                ElementsAre("PetSlotCardsChangedProtoEvent"));
    // Star cards do not bring the mark, even with 4 of them.
    EXPECT_THAT(CaseNames(RelatedEvents<PetSlotCardsChangedProtoEvent>::Local_CreateWithRelatedEvents(
                    *context, "un_cat", cat->StarsSlot()->Id(), 4)),
                ElementsAre("PetSlotCardsChangedProtoEvent"));
    // The player has no un_dog yet. This must stay before the pet is added below, because the
    // context would know the pet from then on.
    EXPECT_THROW(RelatedEvents<PetSlotCardsChangedProtoEvent>::Local_CreateWithRelatedEvents(*context, "un_dog", 1, 1),
                 KeyNotFoundException);

    const auto pet = RelatedEvents<PetAddedProtoEvent>::Local_CreateWithRelatedEvents(
        *context, TestSupport::FixturePetRecord("un_dog"));
    EXPECT_THAT(CaseNames(pet), ElementsAre("PetAddedProtoEvent", "HUDNotificationsChangedProtoEvent",
                                            "HUDNotificationsChangedProtoEvent"));
    // A new pet marks two buttons, the collection first and the battle cards second.
    EXPECT_EQ(pet[1].PProtoEvent.hudnotificationschangedprotoevent().buttontype(), PHUDButtonType_CardsCollection);
    EXPECT_EQ(pet[2].PProtoEvent.hudnotificationschangedprotoevent().buttontype(), PHUDButtonType_BattleCards);
    // The added pet is known to the context at once, before any event has been applied to the
    // model.
    EXPECT_TRUE(context->HasPet("un_dog"));

    const auto skill = RelatedEvents<UserSkillAddedProtoEvent>::Local_CreateWithRelatedEvents(
        *context, TestSupport::FixtureSkillRecord("oc_fire", 1, 2, 5));
    // A new skill also gives three events, one more than a card change that brings a mark.
    EXPECT_EQ(CaseNames(skill).size(), 3u);
    // The third argument of the skill record is its card count, which the context has to take
    // over.
    EXPECT_EQ(context->SkillCards("oc_fire"), 2);

    // An ordinary booster is removed unopened.
    EXPECT_THAT(CaseNames(RelatedEvents<BoosterRemovedProtoEvent>::Local_CreateWithRelatedEvents(*context, "cb_basic")),
                ElementsAre("BoosterRemovedProtoEvent"));
}

TEST_F(RelatedEventsTest, ShopAndQuestGiverBuildersGiveTheirEventWithTheShopMarkWhereItBelongs)
{
    // An empty list is passed on purpose: the shop mark depends on new supplies arriving, not on
    // what they contain.
    EXPECT_THAT(CaseNames(RelatedEvents<NewSuppliesReceivedProtoEvent>::Local_CreateWithRelatedEvents(*context, {})),
                ElementsAre("NewSuppliesReceivedProtoEvent", "HUDNotificationsChangedProtoEvent"));
    EXPECT_THAT(CaseNames(RelatedEvents<NewDailyChestReceivedProtoEvent>::Local_CreateWithRelatedEvents(*context,
                                                                                                        PDailyChest{})),
                ElementsAre("NewDailyChestReceivedProtoEvent", "HUDNotificationsChangedProtoEvent"));
    // Daily tasks are the exception among these shop events: they come without the mark.
    EXPECT_THAT(CaseNames(RelatedEvents<NewDailyTasksReceivedProtoEvent>::Local_CreateWithRelatedEvents(*context, {})),
                ElementsAre("NewDailyTasksReceivedProtoEvent"));
    EXPECT_THAT(
        CaseNames(RelatedEvents<ChangeBarksProtoEvent>::Local_CreateWithRelatedEvents(*context, "giver", {"b1"})),
        ElementsAre("ChangeBarksProtoEvent"));
    EXPECT_THAT(
        CaseNames(RelatedEvents<ChangeQuestGiverProtoEvent>::Local_CreateWithRelatedEvents(*context, PQuestGiver{})),
        ElementsAre("ChangeQuestGiverProtoEvent"));
}

TEST_F(RelatedEventsTest, ABottleKeepsItsRunningRecoveryAndAFullOneHasNone)
{
    // The last two arguments are the new value and the current time. At 200 the level 1 elixir is
    // full and has nothing to recover.
    const auto full =
        RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(*context, PBottleType_Elixir, 200, 5000);
    EXPECT_FALSE(full[0].PProtoEvent.bottlechangedprotoevent().bottle().has_recoveryendtime());
    const auto low =
        RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(*context, PBottleType_Elixir, 10, 5000);
    // Falling below the capacity at time 5000 starts a recovery that ends 600 later, at 5600.
    EXPECT_DOUBLE_EQ(low[0].PProtoEvent.bottlechangedprotoevent().bottle().recoveryendtime().value(), 5600);
    // The recovery the answer started keeps running.
    const auto lower =
        RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(*context, PBottleType_Elixir, 5, 7000);
    // Drinking again at 7000 must not restart the recovery: the end stays at 5600 and does not
    // become 7600.
    EXPECT_DOUBLE_EQ(lower[0].PProtoEvent.bottlechangedprotoevent().bottle().recoveryendtime().value(), 5600);
    // The value does follow each change, so only the recovery end is carried over from the earlier
    // step.
    EXPECT_EQ(context->BottleValue(PBottleType_Elixir), 5);
}

TEST_F(RelatedEventsTest, DeletingAnArenaRewardAlertSaysItsRewardIsNotGrantedAndStillDeletesIt)
{
    PUser record = TestSupport::FixtureUserRecord();
    auto* reward = record.add_alerts();
    reward->set_id(7);
    // In protobuf, calling the mutable accessor is enough to select this case of the alert, even
    // though no field in it is filled.
    reward->mutable_arenaalert()->mutable_dailyreward();
    auto* defense = record.add_alerts();
    defense->set_id(8);
    defense->mutable_arenaalert()->mutable_defense();
    InstallPlayer(record);
    TestSupport::LogCapture logs;
    EXPECT_THAT(CaseNames(RelatedEvents<UserAlertDeletedProtoEvent>::Local_CreateWithRelatedEvents(*context, 7)),
                ElementsAre("UserAlertDeletedProtoEvent"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "not implemented arenaAlert.DataCase=DailyReward"));
    // Removes the error of the first alert, which would otherwise be found by the check after the
    // second one.
    logs.records.clear();
    // A defense alert carries no reward, so it is deleted without the error message.
    RelatedEvents<UserAlertDeletedProtoEvent>::Local_CreateWithRelatedEvents(*context, 8);
    EXPECT_FALSE(logs.Contains(Engine::LogType::Error, "not implemented"));
    // Neither alert has the id 9, and an unknown id is refused with an exception instead of giving
    // an empty list.
    EXPECT_THROW(RelatedEvents<UserAlertDeletedProtoEvent>::Local_CreateWithRelatedEvents(*context, 9),
                 KeyNotFoundException);
}

} // namespace
