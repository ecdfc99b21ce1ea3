// The event classes beyond one row each: what they keep of the answer, what they log, the routines they start
// without waiting, the debug rewards dialog, a failing event inside a real answer, and the stand-in controllers.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Events/Battle/AdminWinBattleRewardsProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleAbortedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleFinishedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleStartedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleTeamChangedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/SkillChangedProtoEvent.h"
#include "Game/Net/Events/EventTestSupport.h"
#include "Game/Net/Events/Patrol/ApplySupplyPatrolProtoEvent.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserLevelChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResetedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserSavesReceivedProtoEvent.h"
#include "Game/Net/Events/Profile/UserStageChangedProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/ProgressQuestProtoEvent.h"
#include "Game/Net/Events/Quests/StartQuestProtoEvent.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Utils/Exceptions.h"

namespace TestSupport {
namespace {

using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Mapper = PProtoEventToIProtoEventMapper;

// Wraps a payload in an envelope through the case the event class itself declares, so a test names
// only the class and the envelope cannot end up with another case set.
template <class TEvent>
PProtoEventArgs Ev(typename TEvent::ProtoDataType payload)
{
    PProtoEvent envelope;
    TEvent::Case.Set(envelope, std::move(payload));
    return PProtoEventArgs(std::move(envelope));
}

PQuest Quest(const std::string& kind)
{
    PQuest quest;
    quest.set_kind(kind);
    quest.set_state(PQuestState_Processed);
    return quest;
}

// The level event doubles as a marker: its journal entry "level:2" shows that an answer was
// applied up to that point.
PProtoEventArgs LevelEvent(int level)
{
    return UserLevelChangedProtoEvent::Local_CreateProtoEvent(level);
}

// Builds an event that must fail when processed: the fixture's player has no "un_fox", so the
// handler finds no pet whose slot it could change.
PProtoEventArgs MissingPetSlotCards()
{
    PPetSlotCardsChangedProtoEvent payload;
    payload.set_petkind("un_fox");
    payload.set_slotid(1);
    payload.set_cards(2);
    return Ev<PetSlotCardsChangedProtoEvent>(payload);
}

// Returns an empty text for an empty list, because calling front() on an empty vector is undefined
// behaviour.
std::string MessageOfFirst(const std::vector<std::exception_ptr>& errors)
{
    return errors.empty() ? std::string() : MessageOf(errors.front());
}

using ModelEventsFlowTest = ModelEventsTest;

// The events are mapped and processed by hand instead of through Apply, since the test needs the
// event objects themselves: first to compare addresses with the model's records, then to destroy
// them while the model lives on.
TEST_F(ModelEventsFlowTest, WhatAnEventHandsTheModelIsTheModelsOwnAndOutlivesTheAnswer)
{
    PPetAddedProtoEvent added;
    *added.mutable_pet() = FixturePetRecord("un_dog");
    PUser record = Record();
    // The fixture's last pet is taken out first, so that "un_dog" really is added by the event
    // rather than being there already.
    record.mutable_pets()->RemoveLast();
    InstallUser(record);

    PPet changedCat = FixturePetRecord("un_cat");
    changedCat.set_level(2);
    auto pet = Mapper::Map(Ev<PetAddedProtoEvent>(added).PProtoEvent, nullptr);
    auto skill = Mapper::Map(
        SkillChangedProtoEvent::Local_CreateProtoEvent(FixtureSkillRecord("oc_fire", 2, 1, 60)).PProtoEvent, nullptr);
    auto booster = Mapper::Map(
        BoosterAddedProtoEvent::Local_CreateProtoEvent(FixtureBoosterRecord("cb_basic", 2)).PProtoEvent, nullptr);
    PResource gold;
    gold.set_kind("rs_gold");
    gold.set_count(70);
    auto resource = Mapper::Map(UserResourceChangedProtoEvent::Local_CreateProtoEvent(gold).PProtoEvent, nullptr);
    for (auto* event : {pet.get(), skill.get(), booster.get(), resource.get()}) event->Process();

    // This reference points into the event and may be used only before the event is reset below.
    const auto& petPayload = dynamic_cast<PetAddedProtoEvent&>(*pet).ProtoData().pet();
    // Different addresses prove that the model copied the record. Had it kept a reference into the
    // event, the reads after the resets would touch freed memory.
    EXPECT_NE(&User().GetPet("un_dog")->ProtoData(), &petPayload);
    EXPECT_NE(&User().GetSkill("oc_fire")->ProtoData(),
              &dynamic_cast<SkillChangedProtoEvent&>(*skill).ProtoData().skill());
    // The fixture's player already has one booster, so the added one sits at index 1.
    EXPECT_NE(&User().Boosters()[1]->ProtoData(),
              &dynamic_cast<BoosterAddedProtoEvent&>(*booster).ProtoData().booster());
    // The answer's events are dropped: everything the model holds stays whole.
    pet.reset();
    skill.reset();
    booster.reset();
    resource.reset();
    EXPECT_EQ(User().GetPet("un_dog")->ProtoData().kind(), "un_dog");
    // The raw user record has to follow the model as well: "un_cat" stays at index 0 and the new
    // pet is appended at index 1.
    EXPECT_EQ(User().ProtoData().pets(1).kind(), "un_dog");
    EXPECT_EQ(User().GetSkill("oc_fire")->Level(), 2);
    EXPECT_EQ(User().Boosters()[1]->Cards().size(), 2u);
    EXPECT_EQ(User().GetResourceCount("rs_gold"), 70);
}

TEST_F(ModelEventsFlowTest, TheTeamEventWritesOneLineWithTheListsAndThePatrolListsFallBackToTheBattleLists)
{
    PBattleTeamItems pets;
    pets.set_type(PBattleTeamItemsType_Pets);
    pets.add_values("un_cat");
    pets.add_values("un_dog");
    // This list has a type but no values. That lets the expected text below show the fallback:
    // PatrolPets prints "un_cat,un_dog", taken from the battle pets.
    PBattleTeamItems patrol;
    patrol.set_type(PBattleTeamItemsType_PatrolPets);
    // The type is left at its default, which the log reports as Unset.
    PBattleTeamItems unknown;
    const auto event = BattleTeamChangedProtoEvent::Local_CreateProtoEvent({pets, patrol, unknown});
    ASSERT_EQ(Apply(event), std::nullopt);

    const auto plain = logs.Messages(Engine::LogType::Log);
    // Three lists in one event still give a single log line, so the text has to be collected and
    // written at the end.
    ASSERT_EQ(plain.size(), 1u);
    // The event is mapped a second time only to get its text, which forms the tail of the logged
    // line.
    const std::string text = Mapper::Map(event.PProtoEvent, nullptr)->ToString();
    EXPECT_EQ(plain[0],
              "InternalProcess end, \n debugMsg:\nok changed Pets \nok changed PatrolPets \nok changed Unset \n"
              " \n BattlePets=un_cat,un_dog \n BattleSkills= \n ArenaAttackPets= \n ArenaDefensePets="
              " \n PatrolPets=un_cat,un_dog \n PAtrolSkills= \n " +
                  text);
    // Only the two lists with a known type notify listeners; the Unset one is mentioned in the log
    // but changes nothing. The patrol list notifies even though it came without values.
    EXPECT_THAT(EventJournal(), ElementsAre("battlePets", "patrolPets"));
}

TEST_F(ModelEventsFlowTest, EventsThatChangeNothingLeaveTheRecordAsItWas)
{
    PUserSavesReceivedProtoEvent saves;
    saves.add_usersaves("slot_1");
    PBattleFinishedProtoEvent finished;
    // The reward and the item give the finished event something that could alter the player, so an
    // unchanged record means that the handler does not apply them.
    finished.add_rewards()->set_kind("rs_gold");
    finished.add_qitems()->set_itemkind("it_key");
    // A copy, not a reference: a reference would follow the model's record, and the comparison
    // below would always succeed.
    const PUser before = User().ProtoData();
    ASSERT_EQ(Apply({Ev<UserSavesReceivedProtoEvent>(saves), BattleStartedProtoEvent::Local_CreateProtoEvent(),
                     Ev<BattleFinishedProtoEvent>(finished), BattleAbortedProtoEvent::Local_CreateProtoEvent(),
                     ApplySupplyPatrolProtoEvent::Local_CreateProtoEvent(PPatrolSupply())}),
              std::nullopt);
    EXPECT_TRUE(Protocol::Equals(User().ProtoData(), before));
    EXPECT_THAT(EventJournal(), IsEmpty());
    EXPECT_THAT(Problems(), IsEmpty());
}

PArenaDivisionInfo Division(const std::string& id)
{
    PArenaDivisionInfo division;
    division.set_league(2);
    division.set_divisionid(id);
    return division;
}

// Local data of the division event as the local server makes it: here it records what it was handed.
struct KeptDivisions final : ArenaDivisionInfoChangedProtoEvent::LocalData {
    using ArenaDivisionInfoChangedProtoEvent::LocalData::LocalData;
    // The overridden method is const, which is why the counter has to be mutable.
    void KeepDivisions() const override { ++kept; }
    mutable int kept = 0;
};

TEST_F(ModelEventsFlowTest, TheDivisionEventWithLocalDataAlsoHandsTheDivisionsToTheLocalServer)
{
    // With null local data the player's division is still set; the hand-over to the local server
    // is an optional extra step.
    ASSERT_EQ(Apply(ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(Division("div_a"), nullptr)),
              std::nullopt);
    EXPECT_EQ(User().ArenaDivision(), "div_a");

    // The local data names its own division "mine" while the event's payload says "div_b". The
    // different ids show which source feeds the player: the payload does.
    auto localData = std::make_shared<KeptDivisions>(
        Division("mine"), std::vector<PArenaDivisionInfo>{Division("other_1"), Division("other_2")});
    ASSERT_EQ(Apply(ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(Division("div_b"), localData)),
              std::nullopt);
    EXPECT_EQ(User().ArenaDivision(), "div_b");
    // One processed event calls the hook exactly once. The earlier event had no local data, so it
    // cannot have added to this.
    EXPECT_EQ(localData->kept, 1);
    EXPECT_EQ(localData->MyDivision.divisionid(), "mine");
    ASSERT_EQ(localData->OtherDivisions.size(), 2u);
    EXPECT_EQ(localData->OtherDivisions[1].divisionid(), "other_2");
    EXPECT_THAT(localData->ToString(), HasSubstr("OtherDivisions = [{"));

    try {
        KeptDivisions(Division("mine"), std::nullopt);
        ADD_FAILURE() << "missing divisions were taken";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "otherDivisions");
    }
    try {
        // Both arguments are missing here, and the exception names the first: myDivision is
        // checked before otherDivisions.
        KeptDivisions(std::nullopt, std::nullopt);
        ADD_FAILURE() << "a missing division was taken";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "myDivision");
    }
}

TEST_F(ModelEventsFlowTest, AResetLeavesNoPlayerAndStopsModelTimeSoLaterEventsFailWithoutCrashing)
{
    // Read before the reset, because the clock must stand still from then on: advancing by 5 below
    // has to leave this value as it is.
    const double before = ModelTime::Singleton().Now().Value();
    ASSERT_EQ(Apply(PProtoEventArgs(UserResetedProtoEvent::Local_CreateProtoEvent())), std::nullopt);
    EXPECT_EQ(UserHolder::User(), nullptr);
    AdvanceModelTime(5);
    EXPECT_EQ(ModelTime::Singleton().Now().Value(), before) << "the clock no longer runs";

    // Apply gives back the failure's text, or nothing on success. The missing player is reported
    // with the name of the event class, so a handler has to check for it before it touches the
    // model.
    const auto failure = Apply(LevelEvent(2));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "No current user for UserLevelChangedProtoEvent");
}

TEST_F(ModelEventsFlowTest, RoutinesStartedWithoutWaitingRunOnAfterTheAnswerAndTheirFailuresAreReported)
{
    // Completion sources without a result hold both routines at their first wait, which lets the
    // test look at the state while they are still running.
    quests->startQuest.wait = std::make_shared<Engine::TaskCompletionSource<>>();
    quests->changeQuest.wait = std::make_shared<Engine::TaskCompletionSource<>>();
    ASSERT_EQ(Apply({StartQuestProtoEvent::Local_CreateProtoEvent(Quest("q1")),
                     ProgressQuestProtoEvent::Local_CreateProtoEvent(Quest("q2")), LevelEvent(2)}),
              std::nullopt);
    // Both routines wait; the rest of the answer has been applied.
    EXPECT_THAT(EventJournal(), ElementsAre("quests.StartQuest:q1", "quests.ChangeQuest:q2:2", "level:2"));

    // The routine resumes inside this call, so its "done" entry is in the journal by the next line
    // with no need to advance anything.
    quests->startQuest.wait->TrySetResult();
    EXPECT_EQ(EventJournal().back(), "quests.StartQuest:done");
    EXPECT_THAT(unobserved, IsEmpty());
    // Nobody waits for the routine, so its exception has no caller to go to and arrives in the
    // unobserved list. By now the answer has long been applied.
    quests->changeQuest.wait->TrySetException(std::make_exception_ptr(std::runtime_error("quest view missing")));
    ASSERT_EQ(unobserved.size(), 1u);
    EXPECT_EQ(MessageOfFirst(unobserved), "quest view missing");
}

TEST_F(ModelEventsFlowTest, ARoutineThatFailsAtOnceIsReportedAndTheAnswerGoesOn)
{
    // Makes the routine fail during the call itself, before any wait. Such a failure could escape
    // straight into the event's handler, so it has to be turned into an unobserved one too.
    tutorial->shop.throwAtCall = true;
    ASSERT_EQ(Apply({UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_ShopTutorial), LevelEvent(2)}),
              std::nullopt);
    // The stage change holds although the tutorial it starts has failed.
    EXPECT_EQ(User().Stage(), PStage_ShopTutorial);
    // The journal notes the call before it throws, and "level:2" after it shows that the next
    // event still ran.
    EXPECT_THAT(EventJournal(), ElementsAre("tutorial.RunShopTutorial", "level:2"));
    ASSERT_EQ(unobserved.size(), 1u);
    EXPECT_EQ(MessageOfFirst(unobserved), "tutorial.RunShopTutorial failed at once");
}

TEST_F(ModelEventsFlowTest, WithoutAHandlerARoutinesFailureReachesTheLog)
{
    // Has to happen before the event is applied, since the routine fails during that call. With no
    // handler set, the log is the only place where the failure can still appear.
    Engine::UnobservedTaskExceptions::SetHandler(nullptr);
    tutorial->goToLocation.throwAtCall = true;
    ASSERT_EQ(Apply(UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_FirstContainerOpen)), std::nullopt);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Exception, "tutorial.RunGoToLocationFormQuest failed at once"));
}

TEST_F(ModelEventsFlowTest, TheDebugRewardsDialogShowsTheBattleTeamAsCardsAndADeadPetBlackedOut)
{
    PUser record = Record();
    // Together with the cat already in the battle team this makes three kinds: "un_cat" and
    // "un_dog", which the player owns, and "un_fox", which the player does not.
    record.add_battlepets("un_dog");
    record.add_battlepets("un_fox");
    // Health 0 marks the dog as dead, while the cat gets 35 so that its progress bar shows a value
    // that is neither empty nor full.
    record.mutable_pets(1)->mutable_health()->set_value(0);
    record.mutable_pets(0)->mutable_health()->set_value(35);
    record.mutable_pets(0)->mutable_slots(0)->set_level(2);
    InstallUser(record);
    PAdminWinBattleRewardsProtoEvent payload;
    payload.add_rewards()->set_kind("rs_gold");
    payload.add_rewards()->set_kind("oc_fire");
    // The call takes a list of rewards, which is built here from the payload's repeated field by
    // its iterator range.
    ASSERT_EQ(Apply(AdminWinBattleRewardsProtoEvent::Local_CreateProtoEvent(
                  {payload.rewards().begin(), payload.rewards().end()})),
              std::nullopt);

    ASSERT_EQ(resultDialog->shown.size(), 1u);
    const auto& shown = resultDialog->shown[0];
    EXPECT_EQ(shown.battleType, PBattleType_Quest);
    EXPECT_TRUE(shown.isWin);
    // The dialog is opened without a battle behind it, so the duration is zero, and the statistics
    // and arena data are absent rather than filled with defaults.
    EXPECT_EQ(shown.durationSeconds, 0.0f);
    EXPECT_FALSE(shown.stats.has_value());
    EXPECT_FALSE(shown.arenaData.has_value());
    ASSERT_EQ(shown.rewards.size(), 2u);
    // The second reward's kind is a skill, so it is resolved to a card. The dialog then receives
    // the card object and an empty chest name.
    EXPECT_EQ(shown.rewards[1].RewardType, Reward::Model::RewardTypee::RewardCard);
    ASSERT_NE(shown.rewards[1].RewardCard, nullptr);
    EXPECT_EQ(shown.rewards[1].RewardCard->ProtoData().kind(), "oc_fire");
    EXPECT_EQ(shown.rewards[1].Chest, "");

    // The kind the player lacks is left out, with a warning.
    ASSERT_EQ(shown.pets.size(), 2u);
    const auto& cat = shown.pets[0];
    EXPECT_EQ(cat.CardType, PBaseCardType_Star);
    EXPECT_EQ(cat.CharacterKind, "un_cat");
    EXPECT_EQ(cat.Kind, "un_cat");
    EXPECT_EQ(cat.SlotId, std::nullopt);
    EXPECT_EQ(cat.Icon, "un_cat.avatars.ui");
    EXPECT_EQ(cat.Level->Value(), 1);
    EXPECT_EQ(cat.Stars->Value(), 2);
    EXPECT_EQ(cat.Notifications, nullptr);
    EXPECT_FALSE(cat.LockedState.has_value());
    ASSERT_TRUE(cat.Progress.has_value());
    // The bar shows health, not collected cards: 35 of 100 for the cat as set above.
    EXPECT_EQ(cat.Progress->Progress.Cur(), 35);
    EXPECT_EQ(cat.Progress->Progress.Max(), 100);
    EXPECT_FALSE(cat.ProgressbarDelimiters.has_value());
    EXPECT_TRUE(cat.DisplayProgressCardsIcon);
    EXPECT_FALSE(cat.IsHealButtonSupported);
    EXPECT_FALSE(cat.OverrideHealButtonIcon.has_value());
    EXPECT_FALSE(cat.CalcTimeToFullProgress);
    EXPECT_FALSE(cat.CalcUpgradeResult);
    EXPECT_FALSE(cat.IsShowIconBlackout);
    EXPECT_EQ(shown.pets[1].Icon, "un_dog.avatars.ui");
    // The blackout follows from health: the dog at 0 is darkened, the cat at 35 is not.
    EXPECT_TRUE(shown.pets[1].IsShowIconBlackout);
    // Three team kinds give two cards and one warning; the unknown kind neither fails the event
    // nor leaves an empty card.
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("stop because a battle team kind names no pet of the player")));

    // The level stays readable after the pet has left the player's list.
    const auto level = cat.Level;
    // Installing a new player drops the old model's pets. The card must therefore hold on to the
    // level's object itself and not reach it through the pet.
    InstallUser(Record());
    EXPECT_EQ(level->Value(), 1);
}

TEST_F(ModelEventsFlowTest, ABadEventInsideARealAnswerStopsItThereAndKeepsWhatCameBefore)
{
    // Goes through the server's request path instead of Apply, so error handling and the error
    // window take part. The answer holds a good event, a bad one and another good one, in that
    // order.
    auto request = std::make_shared<TestRequest>("Ann", [](const TestRequest&) {
        return PResponseUtils::Create(
            std::vector<PProtoEventArgs>{LevelEvent(2), MissingPetSlotCards(), Ev<UserExpChangedProtoEvent>([] {
                                             // The lambda, called on the spot, builds the payload
                                             // inside the initializer list, because its field can
                                             // only be filled through a setter.
                                             PUserExpChangedProtoEvent exp;
                                             exp.set_exp(99);
                                             return exp;
                                         }())});
    });
    auto outcome = Start(Server().SendRequest(request));
    ASSERT_TRUE(outcome->completed);
    EXPECT_TRUE(outcome->error);
    // There is no rollback: the level from the first event stays at 2 after the second one has
    // failed.
    EXPECT_EQ(User().Level(), 2);
    // 30 is the fixture's own value. The 99 of the third event never arrives, since processing
    // stops at the failure.
    EXPECT_EQ(User().Exp(), 30);
    EXPECT_EQ(User().Pets().size(), 2u);
    EXPECT_THAT(EventJournal(), ElementsAre("level:2"));
    // One failed request opens one window, and its message carries the text of the exception
    // thrown by the event.
    ASSERT_EQ(window->models.size(), 1u);
    EXPECT_THAT(window->Last().Message, HasSubstr("Not found pet, kind='un_fox'"));
}

TEST_F(ModelEventsFlowTest, WithoutTheirSubsystemsTheControllersOnlyWarnAndTheAnswerIsApplied)
{
    GameControllers::SetQuests(nullptr);
    GameControllers::SetRooms(nullptr);
    GameControllers::SetTutorial(nullptr);
    PCloseQuestProtoEvent close;
    close.set_closedquest("q1");
    *close.mutable_prize() = FixtureBoosterRecord("cb_basic", 1);
    ASSERT_EQ(Apply({StartQuestProtoEvent::Local_CreateProtoEvent(Quest("q1")), Ev<CloseQuestProtoEvent>(close),
                     UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_ShopTutorial), LevelEvent(2)}),
              std::nullopt);
    EXPECT_EQ(User().Level(), 2);
    EXPECT_EQ(User().Boosters().size(), 1u) << "the stand-in adds no prize";
    EXPECT_TRUE(GameControllers::Rooms().QuestIsFinish());
    // The warnings come in the order of the events. The level event needs no controller and adds
    // none, which leaves three for four events.
    EXPECT_THAT(Problems(),
                ElementsAre(HasSubstr("stop because no quests controller yet: StartQuest(quest={\"Kind\":\"q1\""),
                            HasSubstr("stop because no quests controller yet: CloseQuest(questKind='q1', "
                                      "prize='cb_basic')\nCloseQuest (at "),
                            HasSubstr("stop because no tutorial controller yet: RunShopTutorial")));
    EXPECT_THAT(unobserved, IsEmpty());

    // The soft restart brings the stand-ins back in place of installed controllers.
    GameControllers::SetQuests(quests);
    ObjectSingletonsContainer::ClearAll();
    // Drops the warnings from the first half, so that the final check sees only what the call
    // after the restart writes.
    logs.records.clear();
    GameControllers::Quests().CancelAllGivers();
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("stop because no quests controller yet: CancelAllGivers")));
}

TEST_F(ModelEventsFlowTest, TheDungeonAndPatrolStandInsWarnAtEveryChangeAndSendNothing)
{
    GameControllers::SetDungeons(nullptr);
    GameControllers::SetPatrols(nullptr);
    // Fetched only after the setters above have removed the installed controllers; a reference
    // taken earlier would still name the old one.
    IDungeonController& dungeons = GameControllers::Dungeons();
    dungeons.StartDungeonRequest("crypt", PDungeonDifficult_Easy).GetResult();
    dungeons.OpenChestRequest("hall").GetResult();
    dungeons.FinishDungeonRequest(true).GetResult();
    dungeons.WinBattle("hall");
    IPatrolController& patrols = GameControllers::Patrols();
    // The three empty collections appear in the warning as counts of 0, not as their contents.
    patrols.FinishBattle("r1", {}, {}, {});
    patrols.AddPetHP("un_cat", 5);
    patrols.AddSpellEnergy("oc_fire", 2);
    patrols.ApplySupplyRequest(PPatrolSupplyKind_Energy).GetResult();
    const std::string dungeon = "stop because no dungeon controller yet: ";
    const std::string patrol = "stop because no patrol controller yet: ";
    // ElementsAre demands an exact match in order: eight calls, eight warnings and no other
    // problem in between.
    EXPECT_THAT(Problems(),
                ElementsAre(HasSubstr(dungeon + "StartDungeonRequest(dungeonKind='crypt', difficult=Easy)"),
                            HasSubstr(dungeon + "OpenChestRequest(roomKind='hall')"),
                            HasSubstr(dungeon + "FinishDungeonRequest(isWin=true)"),
                            HasSubstr(dungeon + "WinBattle(roomKind='hall')"),
                            HasSubstr(patrol + "FinishBattle(roomKind='r1', playerHP=0, enemiesHP=0, cards=0)"),
                            HasSubstr(patrol + "AddPetHP(kind='un_cat', health=5)"),
                            HasSubstr(patrol + "AddSpellEnergy(kind='oc_fire', energy=2)"),
                            HasSubstr(patrol + "ApplySupplyRequest(supplyKind=Energy)")));
}

} // namespace
} // namespace TestSupport
