// Every event class against a player model: (envelopes, player before) -> (player after, announcements and
// controller calls, error and warning records, the error that stops the answer).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Events/Alerts/UserAlertDeletedProtoEvent.h"
#include "Game/Net/Events/Alerts/UserAlertReceivedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaGlobalPointsChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaNewDayReceivedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaOpponentsInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaPassedAttacksChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaPassedDefensesChangedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleAbortedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleFinishedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleStartedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleTeamChangedProtoEvent.h"
#include "Game/Net/Events/Battle/CurrentBattleDataChangedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterCardOpenedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetChangedProtoEvent.h"
#include "Game/Net/Events/Collection/PetRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/RegenerableValueChangedProtoEvent.h"
#include "Game/Net/Events/Collection/SkillChangedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillAddedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillCardsChangedProtoEvent.h"
#include "Game/Net/Events/EventTestSupport.h"
#include "Game/Net/Events/Patrol/ApplySupplyPatrolProtoEvent.h"
#include "Game/Net/Events/Patrol/ChangePatrolPetsProtoEvent.h"
#include "Game/Net/Events/Patrol/FinishPatrolProtoEvent.h"
#include "Game/Net/Events/Patrol/StartPatrolProtoEvent.h"
#include "Game/Net/Events/Profile/ChangeUserParamsProtoEvent.h"
#include "Game/Net/Events/Profile/TimeableObjectTimeChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserLevelChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserNicknameChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserPlayerAvatarChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResetedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserSavesReceivedProtoEvent.h"
#include "Game/Net/Events/Profile/UserStageChangedProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/FinishDungeonProtoEvent.h"
#include "Game/Net/Events/Quests/ProgressQuestProtoEvent.h"
#include "Game/Net/Events/Quests/SetCurrentRoomProtoEvent.h"
#include "Game/Net/Events/Quests/StartDungeonProtoEvent.h"
#include "Game/Net/Events/Quests/StartQuestProtoEvent.h"
#include "Game/Net/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"
#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/Events/Shop/ConsumablePurchasesChangedProtoEvent.h"
#include "Game/Net/Events/Shop/ConsumablePurchasesClearedProtoEvent.h"
#include "Game/Net/Events/Shop/DailyChestTakenProtoEvent.h"
#include "Game/Net/Events/Shop/HUDNotificationsChangedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyChestReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyTasksReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewSuppliesReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/SupplyPurchasedProtoEvent.h"
#include "Game/Protocol/MessageEqual.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using namespace Game;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

using Events = std::vector<PProtoEventArgs>;

// An envelope of the class's case over the payload, for the classes whose builder only the local server uses.
template <class TEvent>
PProtoEventArgs Ev(typename TEvent::ProtoDataType payload)
{
    // The payload is taken by value, so the move hands it on without a second copy. Case.Set
    // decides which event the envelope stands for. Nothing here checks the payload, so a row can
    // send one with a negative count or a missing part and see how the event itself answers.
    PProtoEvent envelope;
    TEvent::Case.Set(envelope, std::move(payload));
    return PProtoEventArgs(std::move(envelope));
}

// Takes the count as it is given, negative ones included; the row with -1 depends on that to reach
// the event's own check.
PResource Resource(const std::string& kind, int count)
{
    PResource resource;
    resource.set_kind(kind);
    resource.set_count(count);
    return resource;
}

// The kind is fixed to rs_gold, of which the fixture's player holds 100. A row that sends -1 can
// therefore show the refusal by finding the amount still at 100.
PUserResourceChangedProtoEvent ResourcePayload(int count)
{
    PUserResourceChangedProtoEvent payload;
    *payload.mutable_resource() = Resource("rs_gold", count);
    return payload;
}

// The change time and the mode are the same for each row, so rows differ in the value alone.
PRegenerableValue Regen(int value)
{
    PRegenerableValue regen;
    regen.set_value(value);
    regen.set_valuechangedtime(1000);
    regen.set_valuemode(PRegenerableValueMode_Regen);
    return regen;
}

// The type and the value of 3 are fixed. The kind tells one reward from another, which shows
// whether a card kept its old reward, and the flag picks between the normal path and the one that
// corrects it.
PRewardCard Reward(const std::string& kind, bool collected)
{
    PRewardCard reward;
    reward.set_type(PRewardCard::Resource);
    reward.set_kind(kind);
    reward.set_value(3);
    reward.set_iscollected(collected);
    return reward;
}

// The kinds are a private copy, so each string can be moved into the message. An empty list gives
// an item that has a type and no values, which is how a row asks for an empty team list.
PBattleTeamItems TeamItem(PBattleTeamItemsType type, std::vector<std::string> kinds)
{
    PBattleTeamItems item;
    item.set_type(type);
    for (auto& kind : kinds) item.add_values(std::move(kind));
    return item;
}

using TestSupport::FixtureQuestRecord;

// Gives quest and dungeon rows a booster record in which the kind is the part that varies; the
// journal then names the prize by that kind.
PBooster Prize(const std::string& kind)
{
    return FixtureBoosterRecord(kind, 1);
}

// Copies the repeated field into a plain vector, so that the container matchers compare it with
// string literals and a mismatch prints as a list of strings. The copy no longer depends on the
// player's record.
std::vector<std::string> Strings(const google::protobuf::RepeatedPtrField<std::string>& values)
{
    return {values.begin(), values.end()};
}

// One row of a table. Rows are filled by position, so the order of the fields is part of the
// format: a new field in the middle would shift the values of the existing rows. An empty pair of
// braces means no change before, no check after, nothing heard, no problems, or no failure,
// depending on its place.
struct EventCase {
    std::string name;
    // Changes the player's record before the model is built over it (none: the fixture's player).
    std::function<void(PUser&)> before;
    // A function and not a ready list, because the tables are built at namespace scope before main
    // runs. The envelopes are made when the test calls it, once for each run of the row.
    std::function<Events()> events;
    // Expectations on the player after the answer.
    std::function<void(Game::User&)> after;
    // The announcements and controller calls, in order.
    std::vector<std::string> heard;
    // The error and warning records, in order (each a part of the record).
    std::vector<std::string> problems;
    // A part of the error that stops the answer; empty when the answer applies.
    std::string failure;
};

// Feeds the row's changes into the player before the model exists. The base fixture supplies the
// record, the model, the journal and the way to apply an answer; this class only adds the row's
// own changes to the record.
class EventTableTest : public ModelEventsTest, public testing::WithParamInterface<EventCase> {
protected:
    // Overrides the base's record, so what is returned here is what the model is built over. A
    // row's change must therefore be made on the message and cannot use the model.
    PUser Record() override
    {
        // Starts from the fixture's record, so a row states only how its player differs from the
        // usual one.
        PUser record = ModelEventsTest::Record();
        // Calling an empty std::function throws std::bad_function_call, and many rows leave this
        // field empty, hence the test first.
        if (GetParam().before) GetParam().before(record);
        return record;
    }
};

// Applies all events of the row as one answer, then compares four things in turn: the error that
// stopped it, the player's state, the announcements and the logged problems. The last three are
// checked for stopped answers too, since events before the failing one have already had their
// effect.
TEST_P(EventTableTest, AppliesTheAnswerAsItsRowSays)
{
    const EventCase& row = GetParam();
    // The result is an optional text: no value means that the whole answer was applied, otherwise
    // it holds the error that stopped it.
    const auto failure = Apply(row.events());
    if (row.failure.empty()) {
        EXPECT_EQ(failure, std::nullopt);
    } else {
        // This must be an ASSERT, because the next line dereferences the optional and that is
        // undefined when it holds nothing.
        ASSERT_TRUE(failure.has_value()) << "the answer should stop";
        EXPECT_THAT(*failure, HasSubstr(row.failure));
    }
    // Runs for failing rows as well, which lets them show what stayed unchanged or what was
    // applied before the stop. An ASSERT inside such a function returns from that function only,
    // so the journal and the problems are still compared afterwards.
    if (row.after) row.after(User());
    // Compares the full list, with order and count. A row with an empty list thus claims that
    // nothing was announced and no controller was called, so an extra announcement fails the row.
    EXPECT_THAT(EventJournal(), ElementsAreArray(row.heard));
    const auto problems = Problems();
    // The sizes must match before the loop below indexes both lists with the same counter; going
    // on with fewer expected entries would read past their end. The records are printed because
    // the sizes alone would not show which one was unexpected.
    ASSERT_EQ(problems.size(), row.problems.size()) << testing::PrintToString(problems);
    // Only a part of each record is compared, so a row need not repeat the whole log text, but the
    // order of the records does count.
    for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_THAT(problems[i], HasSubstr(row.problems[i]));
}

// Relies on the dog being the last pet of the fixture's record, after the cat. A pet added behind
// it there would make this remove the wrong one, and the record must hold at least one pet when
// this is called.
void RemoveDog(PUser& user)
{
    user.mutable_pets()->RemoveLast();
}

// Rows on the player's own values: timers, experience, level, resources, name, parameters and
// stage. Several of them check a plain getter together with its RP counterpart, because an event
// has to bring both to the new value.
const EventCase profileCases[] = {
    {"a timer's end time",
     {},
     [] {
         return Events{
             TimeableObjectTimeChangedProtoEvent::Local_CreateProtoEvent(PTimeableObjectType_ShopPrices, 5000)};
     },
     [](Game::User& user) {
         // The plain value and the RP value are read separately; an update that reached only one
         // of them would fail here.
         EXPECT_EQ(user.ShopPricesEndTime(), 5000);
         EXPECT_EQ(user.ShopPricesEndTimeRP().Value(), 5000);
     },
     {},
     {},
     {}},
    {"a timer type outside the list changes nothing",
     {},
     [] {
         // The cast makes an enum value that no named timer uses. The event has to notice this by
         // itself: it logs the number and goes on, so the row expects a warning and no failure.
         return Events{
             TimeableObjectTimeChangedProtoEvent::Local_CreateProtoEvent(static_cast<PTimeableObjectType>(9), 5000)};
     },
     [](Game::User& user) {
         // All three timers are read, so a bad type that fell through to one of them as a default
         // would show up as 5000 instead of 0.
         EXPECT_EQ(user.DailyChestEndTime(), 0);
         EXPECT_EQ(user.ShopPricesEndTime(), 0);
         EXPECT_EQ(user.DailyTasksEndTime(), 0);
     },
     {},
     {"unexpected type=9"},
     {}},
    {"experience is the new total",
     {},
     [] {
         // The payload carries the total, 45, which becomes the player's experience as it stands.
         // The announcement carries a different number, 15, so listeners must not take the
         // announced value for the total.
         return Events{Ev<UserExpChangedProtoEvent>([] {
             PUserExpChangedProtoEvent payload;
             payload.set_exp(45);
             return payload;
         }())};
     },
     [](Game::User& user) { EXPECT_EQ(user.Exp(), 45); },
     {"exp:15"},
     {},
     {}},
    {"level",
     {},
     [] { return Events{UserLevelChangedProtoEvent::Local_CreateProtoEvent(2)}; },
     [](Game::User& user) { EXPECT_EQ(user.Level(), 2); },
     {"level:2"},
     {},
     {}},
    {"a resource at its current amount adds 0 and is announced",
     {},
     [] { return Events{UserResourceChangedProtoEvent::Local_CreateProtoEvent(Resource("rs_gold", 100))}; },
     [](Game::User& user) { EXPECT_EQ(user.GetResourceCount("rs_gold"), 100); },
     {"resource:rs_gold:100->100"},
     {},
     {}},
    {"a resource below its amount is spent",
     {},
     [] { return Events{UserResourceChangedProtoEvent::Local_CreateProtoEvent(Resource("rs_gold", 40))}; },
     [](Game::User& user) {
         // Going from 100 to 40 goes through the same event as a gain; the sent count is the new
         // amount and not a difference. CoinsRP has to follow the rs_gold resource.
         EXPECT_EQ(user.GetResourceCount("rs_gold"), 40);
         EXPECT_EQ(user.CoinsRP().Value(), 40);
     },
     {"resource:rs_gold:100->40"},
     {},
     {}},
    {"a negative resource count stops the answer",
     {},
     [] { return Events{Ev<UserResourceChangedProtoEvent>(ResourcePayload(-1))}; },
     [](Game::User& user) { EXPECT_EQ(user.GetResourceCount("rs_gold"), 100); },
     {},
     {},
     "Invalid amount:-1"},
    {"a missing resource stops the answer",
     {},
     [] { return Events{Ev<UserResourceChangedProtoEvent>(PUserResourceChangedProtoEvent())}; },
     {},
     {},
     {},
     "newResource"},
    {"avatar and nickname",
     {},
     [] {
         // Two events in one answer. Neither is heard in the journal, so the getters and RP values
         // below are the only sign that both were applied.
         return Events{PProtoEventArgs(UserPlayerAvatarChangedProtoEvent::Local_CreateProtoEvent("avatar_7")),
                       PProtoEventArgs(UserNicknameChangedProtoEvent::Local_CreateProtoEvent("Zed"))};
     },
     [](Game::User& user) {
         EXPECT_EQ(user.PlayerAvatar(), "avatar_7");
         EXPECT_EQ(user.PlayerAvatarRP().Value(), "avatar_7");
         EXPECT_EQ(user.Nickname(), "Zed");
         EXPECT_EQ(user.NicknameRP().Value(), "Zed");
     },
     {},
     {},
     {}},
    {"parameters are refilled from the sent pairs",
     [](PUser& user) { (*user.mutable_params())["old"] = "1"; },
     [] {
         // Only the new pair is sent, while the record starts with an old one. Merging the two
         // would leave two entries, so the row tells a refill from a merge.
         return Events{ChangeUserParamsProtoEvent::Local_CreateProtoEvent({{"new", "2"}})};
     },
     [](Game::User& user) {
         // The whole map is compared, which proves that the old key is gone as well as that the
         // new one is there.
         EXPECT_EQ(user.UserParams(), (std::map<std::string, std::string>{{"new", "2"}}));
         // The record underneath must be refilled too; a stale pair left there would make the size
         // 2.
         EXPECT_EQ(user.ProtoData().params().size(), 1u);
     },
     {},
     {},
     {}},
    {"stage 180 rises and starts the go-to-location tutorial",
     {},
     [] { return Events{UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_StartGoToLocationFromQuest)}; },
     [](Game::User& user) { EXPECT_EQ(user.Stage(), PStage_StartGoToLocationFromQuest); },
     {"tutorial.RunGoToLocationFormQuest", "tutorial.RunGoToLocationFormQuest:done"},
     {},
     {}},
    {"stage 190 starts the go-to-location tutorial",
     {},
     [] { return Events{UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_FirstContainerOpen)}; },
     [](Game::User& user) { EXPECT_EQ(user.Stage(), PStage_FirstContainerOpen); },
     {"tutorial.RunGoToLocationFormQuest", "tutorial.RunGoToLocationFormQuest:done"},
     {},
     {}},
    {"a lower stage 570 leaves the stage yet starts the shop tutorial",
     [](PUser& user) { user.set_stage(PStage_FinishShopTutorial); },
     [] { return Events{UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_ShopTutorial)}; },
     [](Game::User& user) { EXPECT_EQ(user.Stage(), PStage_FinishShopTutorial); },
     {"tutorial.RunShopTutorial", "tutorial.RunShopTutorial:done"},
     {},
     {}},
    {"another stage starts no tutorial",
     {},
     [] { return Events{UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_TutorialMoveEnd)}; },
     [](Game::User& user) { EXPECT_EQ(user.Stage(), PStage_TutorialMoveEnd); },
     {},
     {},
     {}},
};

// Rows on pets, skills and boosters. The fixture's player owns the pets un_cat and un_dog in that
// order, the skill oc_fire, one booster cb_basic and one board chest cb_chest; other kinds in
// these rows stand for things the player lacks. In general, adding what is owned or removing a pet
// that is missing only logs, while changing something missing stops the answer.
const EventCase collectionCases[] = {
    {"skill cards announce a skill change",
     {},
     [] { return Events{UserSkillCardsChangedProtoEvent::Local_CreateProtoEvent("oc_fire", 7)}; },
     [](Game::User& user) { EXPECT_EQ(user.GetSkill("oc_fire")->Cards(), 7); },
     {"skills:oc_fire:ChangeCards"},
     {},
     {}},
    {"skill cards of a skill the player lacks stop the answer",
     {},
     [] { return Events{UserSkillCardsChangedProtoEvent::Local_CreateProtoEvent("oc_ice", 7)}; },
     {},
     {},
     {},
     "Not found skill, kind='oc_ice'"},
    {"a new pet is added and marked new",
     RemoveDog,
     [] {
         // The dog was taken out of the record beforehand, so the same kind counts as new here.
         // With the dog still there this event would only log.
         PPetAddedProtoEvent payload;
         *payload.mutable_pet() = FixturePetRecord("un_dog");
         return Events{Ev<PetAddedProtoEvent>(payload)};
     },
     [](Game::User& user) {
         // The size is asserted first because the next lines index the second pet. That the dog is
         // at index 1 shows that a new pet goes to the end of the list.
         ASSERT_EQ(user.Pets().size(), 2u);
         EXPECT_EQ(user.Pets()[1]->Kind(), "un_dog");
         EXPECT_TRUE(user.Pets()[1]->IsNew());
     },
     {"pets:un_dog:Add"},
     {},
     {}},
    {"adding a pet the player owns only logs",
     {},
     [] {
         PPetAddedProtoEvent payload;
         *payload.mutable_pet() = FixturePetRecord("un_cat");
         // The level differs from the owned cat's level of 1, so the check below can tell whether
         // the sent record was wrongly taken over.
         payload.mutable_pet()->set_level(3);
         return Events{Ev<PetAddedProtoEvent>(payload)};
     },
     [](Game::User& user) {
         EXPECT_EQ(user.Pets().size(), 2u);
         EXPECT_EQ(user.GetPet("un_cat")->Level(), 1);
     },
     {},
     {"Cannot AddPet, stop, because user already has pet with kind:un_cat"},
     {}},
    {"a changed pet replaces its record and ignores the slot id",
     {},
     [] {
         // The sent cat is at level 3 and the owned one at level 1, so the replacement is visible.
         // The 5 passed along with it is the slot id that the event must ignore.
         PPet cat = FixturePetRecord("un_cat");
         cat.set_level(3);
         return Events{PetChangedProtoEvent::Local_CreateProtoEvent(cat, 5)};
     },
     [](Game::User& user) {
         EXPECT_EQ(user.GetPet("un_cat")->Level(), 3);
         // The cat is still first, so the record is replaced in its place; removing it and adding
         // it again would have put it behind the dog.
         EXPECT_EQ(user.Pets()[0]->Kind(), "un_cat");
     },
     {"pets:un_cat:Replace"},
     {},
     {}},
    {"changing a pet the player lacks stops the answer",
     RemoveDog,
     [] { return Events{PetChangedProtoEvent::Local_CreateProtoEvent(FixturePetRecord("un_dog"), 0)}; },
     [](Game::User& user) { EXPECT_EQ(user.Pets().size(), 1u); },
     {},
     {},
     "Cannot find pet un_dog"},
    {"a removed pet leaves the battle team too",
     {},
     [] { return Events{PProtoEventArgs(PetRemovedProtoEvent::Local_CreateProtoEvent("un_cat"))}; },
     [](Game::User& user) {
         // The fixture's battle team holds only the cat, so removing the cat has to leave the team
         // empty. Without that step the team would name a pet that the player no longer has.
         EXPECT_EQ(user.GetPet("un_cat"), nullptr);
         EXPECT_THAT(Strings(user.BattlePets()), IsEmpty());
     },
     {"pets:un_cat:Remove"},
     {},
     {}},
    {"removing a pet the player lacks only logs",
     {},
     [] { return Events{PProtoEventArgs(PetRemovedProtoEvent::Local_CreateProtoEvent("un_fox"))}; },
     [](Game::User& user) { EXPECT_EQ(user.Pets().size(), 2u); },
     {},
     {"Cannot RemovePet, stop, because user has no pet with kind:un_fox"},
     {}},
    {"slot cards announce a pet change, not a skill change",
     {},
     [] {
         // The cat has a slot 2 whose card is of kind ab_fireball. The journal entry therefore
         // carries the card's kind and not the pet's, which a listener waiting for un_cat would
         // miss.
         PPetSlotCardsChangedProtoEvent payload;
         payload.set_petkind("un_cat");
         payload.set_slotid(2);
         payload.set_cards(3);
         return Events{Ev<PetSlotCardsChangedProtoEvent>(payload)};
     },
     [](Game::User& user) { EXPECT_EQ(user.GetPet("un_cat")->GetSlot(2)->Cards(), 3); },
     // The slot card's own kind.
     {"pets:ab_fireball:ChangeCards"},
     {},
     {}},
    {"slot cards of a slot the pet lacks stop the answer",
     {},
     [] {
         // The pet exists and only the slot is missing, so the error names both: the pet's kind
         // and slot 9.
         PPetSlotCardsChangedProtoEvent payload;
         payload.set_petkind("un_cat");
         payload.set_slotid(9);
         payload.set_cards(3);
         return Events{Ev<PetSlotCardsChangedProtoEvent>(payload)};
     },
     {},
     {},
     {},
     "Not found slot, petKind='un_cat', slotId=9"},
    {"slot cards of a pet the player lacks stop the answer",
     {},
     [] {
         // No slot id is set, and the error still speaks of the pet alone, because the pet is
         // looked up before its slot.
         PPetSlotCardsChangedProtoEvent payload;
         payload.set_petkind("un_fox");
         payload.set_cards(3);
         return Events{Ev<PetSlotCardsChangedProtoEvent>(payload)};
     },
     {},
     {},
     {},
     "Not found pet, kind='un_fox'"},
    {"a pet's health and a skill's energy",
     {},
     [] {
         // The same event class serves pets and skills, and the object type picks where the kind
         // is looked up. The announcements carry the change and not the new value: health 40 is
         // heard as -60 and energy 70 as 10, which means starting values of 100 and 60.
         return Events{RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(PRegenerableObjectType_Pet_Health,
                                                                                 "un_cat", Regen(40)),
                       RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(PRegenerableObjectType_Skill_Energy,
                                                                                 "oc_fire", Regen(70))};
     },
     [](Game::User& user) {
         EXPECT_EQ(user.GetPet("un_cat")->Health(), 40);
         EXPECT_EQ(user.GetSkill("oc_fire")->Energy(), 70);
     },
     {"petHealth:un_cat:-60", "skillEnergy:oc_fire:10"},
     {},
     {}},
    {"a regenerating value of an unexpected object stops the answer",
     {},
     [] {
         // The kind belongs to a real pet, so the type alone causes the stop; the event must not
         // fall back to guessing by kind.
         return Events{RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(PRegenerableObjectType_Unset, "un_cat",
                                                                                 Regen(40))};
     },
     {},
     {},
     {},
     "unexpected objType=Unset"},
    {"a new skill and a changed skill",
     {},
     [] {
         // An addition and a replacement in one answer, heard in the order they were sent.
         PUserSkillAddedProtoEvent added;
         *added.mutable_skill() = FixtureSkillRecord("oc_ice", 1, 0, 10);
         return Events{Ev<UserSkillAddedProtoEvent>(added),
                       SkillChangedProtoEvent::Local_CreateProtoEvent(FixtureSkillRecord("oc_fire", 2, 1, 60))};
     },
     [](Game::User& user) {
         // One owned skill plus the added one gives 2; the replacement of oc_fire must not raise
         // the count.
         EXPECT_EQ(user.Skills().size(), 2u);
         EXPECT_EQ(user.GetSkill("oc_fire")->Level(), 2);
     },
     {"skills:oc_ice:Add", "skills:oc_fire:Replace"},
     {},
     {}},
    {"adding a skill the player owns only logs; changing one it lacks stops",
     {},
     [] {
         // The first event only logs, so the second is still reached and is the one that stops the
         // answer. The row thus expects a problem record and a failure together, and the owned
         // skill keeps level 1 instead of taking the sent 3.
         PUserSkillAddedProtoEvent added;
         *added.mutable_skill() = FixtureSkillRecord("oc_fire", 3, 0, 10);
         return Events{Ev<UserSkillAddedProtoEvent>(added),
                       SkillChangedProtoEvent::Local_CreateProtoEvent(FixtureSkillRecord("oc_ice", 2, 1, 60))};
     },
     [](Game::User& user) { EXPECT_EQ(user.GetSkill("oc_fire")->Level(), 1); },
     {},
     {"Cannot AddSkill, stop, because user already has skill with kind:oc_fire"},
     "Cannot find skill oc_ice"},
    {"a booster joins the boosters, a board chest the board chests",
     {},
     [] {
         // The two calls differ only in the kind, yet each record has to end up in a different
         // list.
         return Events{BoosterAddedProtoEvent::Local_CreateProtoEvent(FixtureBoosterRecord("cb_basic", 2)),
                       BoosterAddedProtoEvent::Local_CreateProtoEvent(FixtureBoosterRecord("cb_chest", 2))};
     },
     [](Game::User& user) {
         // Each list starts with one entry, so both must show 2. If both boosters went to the same
         // list, the sizes would be 3 and 1.
         EXPECT_EQ(user.Boosters().size(), 2u);
         EXPECT_EQ(user.BoardChests().size(), 2u);
     },
     {"boosterAdded:cb_basic", "boosterAdded:cb_chest"},
     {},
     {}},
    {"an opened card's reward not marked collected is stored marked",
     {},
     [] {
         // The reward arrives with its collected flag off. The event turns it on and logs that it
         // did, since a reward stored unmarked would disagree with a card that is open.
         return Events{BoosterCardOpenedProtoEvent::Local_CreateProtoEvent("cb_basic", 1, Reward("rs_gold", false))};
     },
     [](Game::User& user) {
         const auto& card = user.Boosters()[0]->Cards()[1];
         // Asserted because the following lines go through this pointer, and a card without a
         // reward has none.
         ASSERT_NE(card->RewardCard(), nullptr);
         EXPECT_TRUE(card->RewardCard()->iscollected());
         EXPECT_EQ(card->RewardCard()->kind(), "rs_gold");
         // The same flag is read from the player's record, so the correction has to reach the
         // stored data and not only the card object.
         EXPECT_TRUE(user.ProtoData().boosters(0).cards(1).rewardcard().iscollected());
     },
     {},
     {"force set flag for RewardCard="},
     {}},
    {"an already collected card keeps its reward",
     [](PUser& user) { *user.mutable_boosters(0)->mutable_cards(0)->mutable_rewardcard() = Reward("rs_gold", true); },
     [] {
         // The record already holds an rs_gold reward on card 0, and this one is rs_crystal. The
         // difference in kind shows that the second opening is dropped; it is logged and does not
         // stop the answer.
         return Events{BoosterCardOpenedProtoEvent::Local_CreateProtoEvent("cb_basic", 0, Reward("rs_crystal", true))};
     },
     [](Game::User& user) { EXPECT_EQ(user.Boosters()[0]->Cards()[0]->RewardCard()->kind(), "rs_gold"); },
     {},
     {"Fail Open BoosterCard, stop, because already opened, Kind:bc_common"},
     {}},
    {"a board chest's card is found among the board chests",
     {},
     [] { return Events{BoosterCardOpenedProtoEvent::Local_CreateProtoEvent("cb_chest", 2, Reward("rs_gold", true))}; },
     [](Game::User& user) { EXPECT_TRUE(user.BoardChests()[0]->Cards()[2]->IsOpened()); },
     {},
     {},
     {}},
    {"a card of a booster the player lacks stops the answer",
     {},
     [] { return Events{BoosterCardOpenedProtoEvent::Local_CreateProtoEvent("cb_none", 0, Reward("rs_gold", true))}; },
     {},
     {},
     {},
     "not found booster, kind='cb_none'"},
    {"a card position outside the booster stops the answer",
     {},
     [] { return Events{BoosterCardOpenedProtoEvent::Local_CreateProtoEvent("cb_basic", 5, Reward("rs_gold", true))}; },
     [](Game::User& user) { EXPECT_EQ(user.Boosters()[0]->OpenedCardsCount(), 0); },
     {},
     {},
     "Invalid card index 5 of booster 'cb_basic' with 5 cards"},
    {"a removed booster and a removed board chest",
     {},
     [] {
         // One event class removes from either list, so the booster and the board chest are sent
         // with the same payload type and differ only by kind.
         PBoosterRemovedProtoEvent booster;
         booster.set_kind("cb_basic");
         PBoosterRemovedProtoEvent chest;
         chest.set_kind("cb_chest");
         return Events{Ev<BoosterRemovedProtoEvent>(booster), Ev<BoosterRemovedProtoEvent>(chest)};
     },
     [](Game::User& user) {
         // Each list held a single entry, so both have to be empty afterwards.
         EXPECT_THAT(user.Boosters(), IsEmpty());
         EXPECT_THAT(user.BoardChests(), IsEmpty());
     },
     {"boosterRemoved:cb_basic", "boosterRemoved:cb_chest"},
     {},
     {}},
    {"removing a booster the player lacks stops the answer",
     {},
     [] {
         // Unlike the removal of a missing pet, which only logs, removing a missing booster is an
         // error that stops the answer.
         PBoosterRemovedProtoEvent booster;
         booster.set_kind("cb_none");
         return Events{Ev<BoosterRemovedProtoEvent>(booster)};
     },
     {},
     {},
     {},
     "not found booster, kind='cb_none'"},
};

// Rows on team lists, arena values and the battle in progress. In the team rows the battle and
// patrol lists are announced, while the arena lists, like the other arena values and the battle
// data, change without a journal entry.
const EventCase battleCases[] = {
    {"team lists in order: battle pets then patrol pets are announced, arena lists are not",
     {},
     [] {
         // One event carries several lists, and they are applied in the order sent. The player has
         // no un_fox, so that name is expected in the log.
         return Events{BattleTeamChangedProtoEvent::Local_CreateProtoEvent(
             {TeamItem(PBattleTeamItemsType_ArenaAttackPets, {"un_cat"}),
              TeamItem(PBattleTeamItemsType_Pets, {"un_dog", "un_fox"}),
              TeamItem(PBattleTeamItemsType_PatrolPets, {"un_cat"})})};
     },
     [](Game::User& user) {
         EXPECT_THAT(Strings(user.ArenaAttackPets()), ElementsAre("un_cat"));
         // The unknown un_fox stays in the list in its place; the check for ownership warns and
         // does not filter.
         EXPECT_THAT(Strings(user.BattlePets()), ElementsAre("un_dog", "un_fox"));
         EXPECT_THAT(Strings(user.PatrolPets()), ElementsAre("un_cat"));
     },
     {"battlePets", "patrolPets"},
     {"Not found 'un_fox' in user pets"},
     {}},
    {"a team item of an unexpected type is logged and the rest applied",
     {},
     [] {
         // The item of type Unset names the dog, while the battle team holds the cat, so a wrong
         // fallback to the battle pets would be seen. The items after it must still be applied.
         // The last item has no kinds and must leave its list empty.
         return Events{BattleTeamChangedProtoEvent::Local_CreateProtoEvent(
             {TeamItem(PBattleTeamItemsType_Unset, {"un_dog"}), TeamItem(PBattleTeamItemsType_Skills, {"oc_fire"}),
              TeamItem(PBattleTeamItemsType_PatrolSkills, {"oc_ice"}),
              TeamItem(PBattleTeamItemsType_ArenaDefensePets, {})})};
     },
     [](Game::User& user) {
         EXPECT_THAT(Strings(user.BattlePets()), ElementsAre("un_cat"));
         EXPECT_THAT(Strings(user.BattleSkills()), ElementsAre("oc_fire"));
         EXPECT_THAT(Strings(user.PatrolSkills()), ElementsAre("oc_ice"));
         EXPECT_THAT(Strings(user.ArenaDefensePets()), IsEmpty());
     },
     {"battleSkills", "patrolSkills"},
     {"Unexpected Unset", "Not found 'oc_ice' in user skills"},
     {}},
    {"arena day, attacks above the allowance, defences, global points",
     {},
     [] {
         // Four events in one answer. The attack count of 5 exceeds the total of 3, which is
         // logged, and the events behind it still apply.
         return Events{ArenaNewDayReceivedProtoEvent::Local_CreateProtoEvent(2, "d7"),
                       ArenaPassedAttacksChangedProtoEvent::Local_CreateProtoEvent(5),
                       ArenaPassedDefensesChangedProtoEvent::Local_CreateProtoEvent(4),
                       ArenaGlobalPointsChangedProtoEvent::Local_CreateProtoEvent(1234)};
     },
     [](Game::User& user) {
         EXPECT_EQ(user.ArenaLeague(), 2);
         EXPECT_EQ(user.ArenaDivisionRP().Value(), "d7");
         // The value is kept at 5 and not cut down to the total of 3, in both the plain getter and
         // the RP value. Code that subtracts it from the total must be ready for a negative
         // result.
         EXPECT_EQ(user.ArenaPassedAttacks(), 5u);
         EXPECT_EQ(user.ArenaPassedAttacksRP().Value(), 5u);
         EXPECT_EQ(user.ArenaPassedDefenses(), 4u);
         EXPECT_EQ(user.ArenaGlobalPoints(), 1234);
     },
     {},
     {"value > ArenaTotalAttacks, value=5, ArenaTotalAttacks=3"},
     {}},
    {"the division info sets league and division; the opponents stay out of the record",
     {},
     [] {
         // League and division come in only through this info, so finding 3 and div_9 in the
         // player's own values shows that the event copies them out of it besides keeping the info
         // itself.
         PArenaDivisionInfo info;
         info.set_league(3);
         info.set_divisionid("div_9");
         info.add_users()->set_id("me");
         PArenaUsersContainer opponents;
         opponents.add_users()->set_id("rival");
         return Events{ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(info, nullptr),
                       ArenaOpponentsInfoChangedProtoEvent::Local_CreateProtoEvent(opponents)};
     },
     [](Game::User& user) {
         EXPECT_EQ(user.ArenaLeague(), 3);
         EXPECT_EQ(user.ArenaDivision(), "div_9");
         // Checked before use, since the info is held by pointer and may be absent; the same goes
         // for the opponents below.
         ASSERT_NE(user.ArenaDivisionInfo(), nullptr);
         EXPECT_EQ(user.ArenaDivisionInfo()->users(0).id(), "me");
         ASSERT_NE(user.ArenaOpponentsContainer(), nullptr);
         EXPECT_EQ(user.ArenaOpponentsContainer()->users(0).id(), "rival");
     },
     {},
     {},
     {}},
    {"the battle in progress, then none",
     {},
     [] {
         // The battle data is what puts the player in battle; the start event that follows must
         // leave that data as it was.
         PCurrentBattleData battle;
         battle.set_starttime(1200);
         return Events{CurrentBattleDataChangedProtoEvent::Local_CreateProtoEvent(battle),
                       BattleStartedProtoEvent::Local_CreateProtoEvent()};
     },
     [](Game::User& user) {
         // Asserted first, because the battle data read on the next line is reached through a
         // pointer that only makes sense during a battle.
         ASSERT_TRUE(user.IsInBattle());
         EXPECT_EQ(user.CurrentBattleData()->starttime(), 1200);
     },
     {},
     {},
     {}},
    {"no battle data ends the battle",
     [](PUser& user) { user.mutable_currentbattledata(); },
     [] {
         // The record starts with an empty battle message, and its mere presence counts as a
         // battle, so sending no data has to remove it. The finished event names a gold reward and
         // a booster, yet the row expects no announcement: neither is handed to the player by this
         // event.
         return Events{CurrentBattleDataChangedProtoEvent::Local_CreateProtoEvent(std::nullopt),
                       BattleFinishedProtoEvent::Local_CreateProtoEvent({}, {Reward("rs_gold", true)}, {"cb_basic"}),
                       BattleAbortedProtoEvent::Local_CreateProtoEvent()};
     },
     [](Game::User& user) { EXPECT_FALSE(user.IsInBattle()); },
     {},
     {},
     {}},
};

// Rows on quests, givers, rooms and dungeons. Much of the work here is passed on to a controller,
// so several rows leave out the check of the player and rely on the recorded calls and their
// order.
const EventCase questCases[] = {
    {"a quest start and a progress hand the quest to the controller",
     {},
     [] {
         // The journal shows StartQuest finished before ChangeQuest begins. The second event
         // concerns the same quest, so it must wait until the controller is done with the first.
         return Events{
             StartQuestProtoEvent::Local_CreateProtoEvent(FixtureQuestRecord("q1", PQuestState_Processed)),
             ProgressQuestProtoEvent::Local_CreateProtoEvent(FixtureQuestRecord("q1", PQuestState_ReturnToQuestGiver))};
     },
     {},
     {"quests.StartQuest:q1", "quests.StartQuest:done", "quests.ChangeQuest:q1:3", "quests.ChangeQuest:done"},
     {},
     {}},
    {"a closed quest with its prize",
     {},
     [] {
         // The order of the two journal entries matters: the rooms are told that the quest is
         // finished before the quest controller closes it with the prize.
         PCloseQuestProtoEvent payload;
         payload.set_closedquest("q1");
         *payload.mutable_prize() = Prize("cb_basic");
         return Events{Ev<CloseQuestProtoEvent>(payload)};
     },
     {},
     {"rooms.questIsFinish=true", "quests.CloseQuest:q1:cb_basic"},
     {},
     {}},
    {"a closed quest without a prize builds no booster",
     {},
     [] {
         // The prize is left unset, and the controller must be told that there is none; a default
         // message turned into a booster would give it an empty prize.
         PCloseQuestProtoEvent payload;
         payload.set_closedquest("q1");
         return Events{Ev<CloseQuestProtoEvent>(payload)};
     },
     {},
     {"rooms.questIsFinish=true", "quests.CloseQuest:q1:none"},
     {},
     {}},
    {"a talk shows the giver's bark",
     {},
     [] {
         // Both a quest and a giver are sent, but the recorded call names only the giver.
         PTalkWithQuestGiverCompleteProtoEvent payload;
         payload.set_questkind("q1");
         payload.set_questgiverkind("ch_old");
         return Events{Ev<TalkWithQuestGiverCompleteProtoEvent>(payload)};
     },
     {},
     {"quests.TryShowBarkForQuestGiver:ch_old"},
     {},
     {}},
    {"barks of a giver without an entry are appended",
     {},
     [] {
         // The player has no entry for this giver, so the event has to create one instead of
         // extending an existing one.
         PChangeBarksProtoEvent payload;
         payload.set_questgiver("ch_old");
         payload.add_barks("bark_1");
         return Events{Ev<ChangeBarksProtoEvent>(payload)};
     },
     [](Game::User& user) {
         // A size of exactly 1 shows that one entry was created, and it makes the access to the
         // first entry valid.
         ASSERT_EQ(user.QuestBarks().size(), 1u);
         EXPECT_EQ(user.QuestBarks()[0].questgiverkind(), "ch_old");
         EXPECT_THAT(Strings(user.QuestBarks()[0].barkkinds()), ElementsAre("bark_1"));
     },
     {},
     {},
     {}},
    {"a changed giver of a known kind leaves one giver of it, last, and drops the cached givers",
     [](PUser& user) { user.add_questgivers()->set_kind("ch_smith"); },
     [] {
         // The fixture already has a giver ch_old, and the row adds ch_smith behind it. The
         // changed ch_old comes with room_b, so the new record can be told from the old one.
         PChangeQuestGiverProtoEvent payload;
         payload.mutable_newquestgiver()->set_kind("ch_old");
         payload.mutable_newquestgiver()->set_roomkind("room_b");
         return Events{Ev<ChangeQuestGiverProtoEvent>(payload)};
     },
     [](Game::User& user) {
         // The old ch_old is dropped and the new one appended, so the order turns from old, smith
         // into smith, old. A plain append would give three givers, and a replacement in place
         // would keep ch_old first. Code must not rely on a giver's position.
         const auto givers = user.QuestGivers();
         ASSERT_EQ(givers.size(), 2u);
         EXPECT_EQ(givers[0].kind(), "ch_smith");
         EXPECT_EQ(givers[1].kind(), "ch_old");
         EXPECT_EQ(givers[1].roomkind(), "room_b");
     },
     {"quests.CancelAllGivers"},
     {},
     {}},
    {"the current room of a map",
     {},
     [] { return Events{SetCurrentRoomProtoEvent::Local_CreateProtoEvent("map_city", "room_b")}; },
     [](Game::User& user) { EXPECT_EQ(user.GetRoom("map_city"), "room_b"); },
     {},
     {},
     {}},
    {"a dungeon run starts and ends",
     {},
     [] {
         // The dungeon is passed to the controller when the run starts. At the end the outcome and
         // the prizes go there as well, in the order sent, and no booster is announced as added to
         // the player.
         PDungeon dungeon;
         dungeon.set_kind("dg_cave");
         return Events{StartDungeonProtoEvent::Local_CreateProtoEvent(dungeon),
                       FinishDungeonProtoEvent::Local_CreateProtoEvent(true, {Prize("cb_basic"), Prize("cb_chest")})};
     },
     {},
     {"dungeons.SetCurrentDungeon:dg_cave", "dungeons.FinishDungeon:win:cb_basic:cb_chest"},
     {},
     {}},
};

// Rows on supplies, the daily chest and tasks, purchase counts, bottles and the marks on buttons.
// The fixture has exactly two unpurchased supplies of kind elixir_small, at positions 1 and 2,
// which the first two rows depend on.
const EventCase shopCases[] = {
    {"each purchase marks the first unpurchased supply of the kind",
     {},
     [] {
         // The event carries only a kind, so the same purchase is sent twice. The second has to
         // skip the supply that the first one marked and take the next.
         return Events{SupplyPurchasedProtoEvent::Local_CreateProtoEvent("elixir_small"),
                       SupplyPurchasedProtoEvent::Local_CreateProtoEvent("elixir_small")};
     },
     [](Game::User& user) {
         EXPECT_TRUE(user.ProtoData().supplies(1).ispurchased());
         EXPECT_TRUE(user.ProtoData().supplies(2).ispurchased());
     },
     {},
     {},
     {}},
    {"a purchase with none left stops the answer",
     {},
     [] {
         // Two supplies are available for three purchases, so the third finds none and stops the
         // answer. The check that position 2 is purchased shows that the earlier events keep their
         // effect; nothing is rolled back.
         return Events{SupplyPurchasedProtoEvent::Local_CreateProtoEvent("elixir_small"),
                       SupplyPurchasedProtoEvent::Local_CreateProtoEvent("elixir_small"),
                       SupplyPurchasedProtoEvent::Local_CreateProtoEvent("elixir_small")};
     },
     [](Game::User& user) { EXPECT_TRUE(user.ProtoData().supplies(2).ispurchased()); },
     {},
     {},
     "Not found supply, kind='elixir_small', isPurchased=False"},
    {"new supplies, daily chest and daily tasks replace the old",
     {},
     [] {
         // The three events each replace what was there. The two tasks are left empty because only
         // their number is checked.
         PNewSuppliesReceivedProtoEvent supplies;
         supplies.add_newsupplies()->set_kind("energy_small");
         PNewDailyChestReceivedProtoEvent chest;
         chest.mutable_newdailychest()->set_istaken(true);
         PNewDailyTasksReceivedProtoEvent tasks;
         tasks.add_newdailytasks();
         tasks.add_newdailytasks();
         return Events{Ev<NewSuppliesReceivedProtoEvent>(supplies), Ev<NewDailyChestReceivedProtoEvent>(chest),
                       Ev<NewDailyTasksReceivedProtoEvent>(tasks)};
     },
     [](Game::User& user) {
         // One supply is left where the fixture had several, so the list is replaced and not
         // extended. The size is asserted before the first entry is read.
         ASSERT_EQ(user.ProtoData().supplies_size(), 1);
         EXPECT_EQ(user.ProtoData().supplies(0).kind(), "energy_small");
         EXPECT_TRUE(user.DailyChest()->istaken());
         EXPECT_EQ(user.DailyTasks().size(), 2);
     },
     {"supplies", "dailyChest", "dailyTasks"},
     {},
     {}},
    {"consumable counts: a new kind is added, a known one overwritten, then all cleared",
     [](PUser& user) { (*user.mutable_consumablepurchases())["energy_small"] = 1; },
     [] {
         // The count is the new total and not an increase: energy_small goes from 1 to 4, where
         // adding would give 5. The kind elixir_small has no entry yet and must get one.
         return Events{ConsumablePurchasesChangedProtoEvent::Local_CreateProtoEvent("elixir_small", 2),
                       ConsumablePurchasesChangedProtoEvent::Local_CreateProtoEvent("energy_small", 4)};
     },
     [](Game::User& user) {
         EXPECT_EQ(user.GetConsumablePurchasesCount("elixir_small"), 2);
         EXPECT_EQ(user.GetConsumablePurchasesCount("energy_small"), 4);
     },
     {},
     {},
     {}},
    {"clearing the consumable counts and taking the daily chest",
     [](PUser& user) { (*user.mutable_consumablepurchases())["energy_small"] = 1; },
     [] {
         // The record starts with one count, so an empty map afterwards shows a real clearing.
         // Only the clearing is announced; the chest changes without a journal entry.
         return Events{ConsumablePurchasesClearedProtoEvent::Local_CreateProtoEvent(),
                       DailyChestTakenProtoEvent::Local_CreateProtoEvent()};
     },
     [](Game::User& user) {
         EXPECT_TRUE(user.ProtoData().consumablepurchases().empty());
         EXPECT_TRUE(user.DailyChest()->istaken());
     },
     {"consumablesCleared"},
     {},
     {}},
    {"a bottle takes the sent record",
     {},
     [] {
         // The type selects which of the player's bottles takes the record, so it has to be set
         // along with the values.
         PBottleChangedProtoEvent payload;
         payload.mutable_bottle()->set_type(PBottleType_Elixir);
         payload.mutable_bottle()->set_currentvalue(120);
         payload.mutable_bottle()->mutable_recoveryendtime()->set_value(7000);
         return Events{Ev<BottleChangedProtoEvent>(payload)};
     },
     [](Game::User& user) {
         // The value is read from the bottle and from its RP counterpart, since both must follow
         // the sent record.
         EXPECT_EQ(user.ElixirBottle().CurrentValue(), 120);
         EXPECT_EQ(user.ElixirBottle().RecoveryEndTime(), 7000);
         EXPECT_EQ(user.ElixirBottle().CurrentValueRP().Value(), 120);
     },
     {},
     {},
     {}},
    {"a bottle of another type stops the answer",
     {},
     [] {
         // No type is set, so the field keeps its default, Unset. The event must stop here and not
         // pick some bottle for the value of 120.
         PBottleChangedProtoEvent payload;
         payload.mutable_bottle()->set_currentvalue(120);
         return Events{Ev<BottleChangedProtoEvent>(payload)};
     },
     {},
     {},
     {},
     "unexpected bottleType=Unset"},
    {"a button mark; type 0 is logged and changes no flag",
     {},
     [] {
         // The first event is valid and the second has no matching button. The second only logs,
         // so the answer does not stop.
         return Events{HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_Shop, true),
                       HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_Unset, true)};
     },
     [](Game::User& user) {
         EXPECT_TRUE(user.HasNewInShop());
         EXPECT_TRUE(user.HasNewInShopRP().Value());
         // The other flags are read as well, so a mark of type Unset that landed on one of them
         // would be caught.
         EXPECT_FALSE(user.HasNewInQuests());
         EXPECT_FALSE(user.HasNewInCardsCollection());
         EXPECT_FALSE(user.HasNewInBattleCards());
     },
     {},
     {"Fail get value from HasNewDict, buttonType=Unset, hasNew=True"},
     {}},
};

// Rows on patrols, which are passed to the patrol controller, and on alerts, which the player
// keeps.
const EventCase patrolAndAlertCases[] = {
    {"a new patrol goes to the patrol controller",
     {},
     [] {
         // The kind is enough to recognise the patrol in the recorded call.
         PPatrol patrol;
         patrol.set_kind("pt_forest");
         return Events{StartPatrolProtoEvent::Local_CreateProtoEvent(patrol)};
     },
     {},
     {"patrols.SetNewPatrol:pt_forest"},
     {},
     {}},
    {"patrol healths then energies, each in order; a supply changes nothing",
     {},
     [] {
         // The healths are applied before the energies, each group in the order sent. The dog's
         // health of 0 must be passed on like any other value; treating 0 as nothing to do would
         // lose it. The supply at the end leaves no trace in the journal.
         PPatrolPetHealth cat;
         cat.set_kind("un_cat");
         cat.set_health(30);
         PPatrolPetHealth dog;
         dog.set_kind("un_dog");
         dog.set_health(0);
         PPatrolSpellEnergy fire;
         fire.set_kind("oc_fire");
         fire.set_energy(12);
         PPatrolSupply supply;
         supply.set_value(5);
         return Events{ChangePatrolPetsProtoEvent::Local_CreateProtoEvent({cat, dog}, {fire}),
                       ApplySupplyPatrolProtoEvent::Local_CreateProtoEvent(supply)};
     },
     {},
     {"patrols.ApplyPetHP:un_cat:30", "patrols.ApplyPetHP:un_dog:0", "patrols.ApplySpellEnergy:oc_fire:12"},
     {},
     {}},
    {"the end of a patrol warns and the rest of the answer applies",
     {},
     [] {
         // Calling the mutable accessor is enough to select the event in the envelope, even though
         // its message stays empty.
         PProtoEvent end;
         end.mutable_finishpatrolprotoevent();
         // The level change behind it proves that the warning does not stop the answer.
         return Events{PProtoEventArgs(end), UserLevelChangedProtoEvent::Local_CreateProtoEvent(2)};
     },
     [](Game::User& user) { EXPECT_EQ(user.Level(), 2); },
     {"level:2"},
     {"stop because the client applies nothing for the end of a patrol"},
     {}},
    {"alerts are added and deleted by id",
     {},
     [] {
         // The fixture's alerts have the ids 1 and 2. Adding 3 and then deleting 1 leaves 2 and 3,
         // so the deletion goes by id and the remaining alerts move up.
         PUserAlert alert;
         alert.set_id(3);
         alert.mutable_arenaalert()->mutable_defense()->set_earnedpoints(7);
         PUserAlertDeletedProtoEvent deleted;
         deleted.set_alertid(1);
         return Events{UserAlertReceivedProtoEvent::Local_CreateProtoEvent(alert),
                       Ev<UserAlertDeletedProtoEvent>(deleted)};
     },
     [](Game::User& user) {
         // The size is asserted because the next two lines index the list; the order of the
         // remaining alerts is kept.
         ASSERT_EQ(user.Alerts().size(), 2);
         EXPECT_EQ(user.Alerts()[0].id(), 2);
         EXPECT_EQ(user.Alerts()[1].id(), 3);
     },
     {"alertAdded:3", "alertDeleted:1"},
     {},
     {}},
};

// Each table needs its own line here; rows of a table without one are never run, while a new row
// in an existing table is picked up by itself. The last argument makes the name of each case, and
// googletest requires these names to be unique within one instantiation.
INSTANTIATE_TEST_SUITE_P(Profile, EventTableTest, testing::ValuesIn(profileCases), NamedCase());
INSTANTIATE_TEST_SUITE_P(Collection, EventTableTest, testing::ValuesIn(collectionCases), NamedCase());
INSTANTIATE_TEST_SUITE_P(Battle, EventTableTest, testing::ValuesIn(battleCases), NamedCase());
INSTANTIATE_TEST_SUITE_P(Quests, EventTableTest, testing::ValuesIn(questCases), NamedCase());
INSTANTIATE_TEST_SUITE_P(Shop, EventTableTest, testing::ValuesIn(shopCases), NamedCase());
INSTANTIATE_TEST_SUITE_P(PatrolAndAlerts, EventTableTest, testing::ValuesIn(patrolAndAlertCases), NamedCase());

} // namespace
} // namespace TestSupport
