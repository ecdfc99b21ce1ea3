/*
 * Checks how health moves between the elixir bottle and pets: single pours, a spread over the
 * team, switching regeneration, collecting what regenerated, and filling the bottle. A test first
 * installs a player through Player, then builds a request and passes it to Answer. The events that
 * come back are flattened by Values into short texts such as "un_cat 100", so one comparison
 * covers the objects, the amounts and the order. The player, the context and the clock are shared
 * fixture state, which is why some tests renew the context between two calculations.
 */
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/Characters/PetUtils.h"
#include "Game/LocalServer/Answers/AnswerTableSupport.h"
#include "Game/Net/Requests/Regeneration/FillBottleRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueForAllObjectsRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"
#include "Game/Net/Requests/Regeneration/TryRegenObjectsValueRequest.h"
#include "Game/Net/Requests/Regeneration/UseObjectsValueRegenRequest.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"

// Pouring the bottles into pets and special cards, switching regeneration and fixing what regenerated.

namespace {

using namespace Game;
using TestSupport::Kinds;

// A pet's health as stored, its maximum and its mode.
struct PetState {
    std::string kind;
    int health;
    // The defaults let a row such as {"un_cat", 90} mean 90 of 100 health with regeneration off.
    int maxHealth = 100;
    PRegenerableValueMode mode = PRegenerableValueMode_Default;
};

class RegenerationAnswersTest : public TestSupport::AnswerTableTest {
protected:
    void SetUp() override
    {
        AnswerTableTest::SetUp();
        // Five more pet classes like un_cat, so a team can hold five pets.
        PGameDictionary data = designData;
        // The kinds become un_p0 to un_p4. The class is copied by value before its kind changes,
        // so un_cat stays in the data beside the new ones.
        for (int i = 0; i < 5; ++i) {
            PCharacterData pet = data.petclassinfoitems(0);
            pet.set_kind("un_p" + std::to_string(i));
            *data.add_petclassinfoitems() = pet;
        }
        // The additions were made on a copy of designData, so they take effect only once that copy
        // is installed.
        InstallDesignData(data);
    }

    // The player with these pets (the battle team in this order) and the elixir.
    void Player(const std::vector<PetState>& pets, int elixir, std::vector<std::string> team = {})
    {
        PUser record = TestSupport::FixtureUserRecord();
        for (const PetState& state : pets) {
            PPet pet = TestSupport::FixturePetRecord(state.kind);
            pet.set_maxhealth(state.maxHealth);
            pet.mutable_health()->set_value(state.health);
            pet.mutable_health()->set_valuemode(state.mode);
            *record.add_pets() = pet;
            // Without an explicit team the pets join the battle team in list order. The spread
            // tests depend on this, because team order decides who gets the next unit.
            if (team.empty()) record.add_battlepets(state.kind);
        }
        for (const auto& kind : team) record.add_battlepets(kind);
        record.mutable_elixirbottle()->set_currentvalue(elixir);
        InstallPlayer(record);
    }

    // "kind value" for each health event, "elixir value" for the bottle event, in order.
    static std::vector<std::string> Values(const std::vector<PProtoEventArgs>& events)
    {
        // The texts keep the order of the events, so a comparison also fails when the right values
        // arrive in the wrong order.
        std::vector<std::string> values;
        for (const auto& item : events) {
            const PProtoEvent& event = item.PProtoEvent;
            if (event.has_regenerablevaluechangedprotoevent()) {
                values.push_back(event.regenerablevaluechangedprotoevent().objectkind() + " " +
                                 std::to_string(event.regenerablevaluechangedprotoevent().value().value()));
            } else if (event.has_bottlechangedprotoevent()) {
                values.push_back("elixir " + std::to_string(event.bottlechangedprotoevent().bottle().currentvalue()));
            } else {
                // An event of another type is listed by its case name rather than skipped, so an
                // unexpected event makes the comparison fail and shows what it was.
                values.push_back(Protocol::CaseName(event, "Data"));
            }
        }
        return values;
    }

    static std::vector<PProtoEventArgs> Events(const PResponse& response)
    {
        // The response holds bare events while the step-wise functions return them wrapped.
        // Wrapping them here lets Values serve both.
        std::vector<PProtoEventArgs> events;
        for (const auto& event : response.protoevents()) events.emplace_back(event);
        return events;
    }
};

} // namespace

TEST_F(RegenerationAnswersTest, APourSendsTheChangeTheClampLeavesAndPaysForItFromTheBottle)
{
    struct Case {
        int elixir;
        int pour;
        bool cheat;
        std::string error;
        std::vector<std::string> values;
    };
    // The pet starts at 90 of 100, so at most 10 units fit. A pour of 30 from 25 elixir becomes 10
    // and leaves 15; with 5 elixir the same pour is refused, because the price is the clamped 10
    // and not the 30 asked for. A pour of 5 fits whole and leaves 20. A cheat pour yields the
    // health event alone, even with an empty bottle.
    for (const Case& c : {
             Case{25, 30, false, "", {"un_cat 100", "elixir 15"}},
             Case{5, 30, false, "not enough bottle (required:10, user:5)", {}},
             Case{0, 30, true, "", {"un_cat 100"}},
             Case{25, 5, false, "", {"un_cat 95", "elixir 20"}},
             // Taking health back is no pour: it would fill the bottle from the pet.
             Case{25, -80, false, "a pour cannot take units back (delta:-80)", {}},
             Case{25, -1, false, "a pour cannot take units back (delta:-1)", {}},
             // The debug panel's unheal is a cheat and leaves the bottle.
             Case{25, -80, true, "", {"un_cat 10"}},
         }) {
        SCOPED_TRACE(c.pour);
        Player({{"un_cat", 90}}, c.elixir);
        IncRegenerableValueRequest request(PRegenerableObjectType_Pet_Health, "un_cat", c.pour, c.cheat);
        // The clamp happens while the request is built, so the player must be installed before it.
        // Only the upper side is cut: 30 becomes 10, but -80 stays -80 and is left for the answer
        // to refuse or, as a cheat, to apply (90 - 80 = 10).
        EXPECT_EQ(request.ProtoData().deltavalue(), std::min(c.pour, 10));
        const auto answer = Answer(request);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_EQ(Values(Events(answer.response)), c.values);
    }
}

TEST_F(RegenerationAnswersTest, TheAllObjectsSpreadHandsOutOneUnitAtATimeInTeamOrder)
{
    struct Case {
        std::vector<PetState> pets;
        int elixir;
        std::vector<std::string> values;
    };
    // With 5 elixir the units go cat, dog, cat, dog, cat, so the cat gains 3 (93) and the dog 2
    // (99). The events follow the order in which the pets receive their last unit, hence the dog
    // first. In the second row the cat is full after 2 units and the dog takes the other 8. In the
    // third the pets need 10 + 3 units, so 37 of 50 remain. An empty bottle or a full team gives
    // no events and no error.
    for (const Case& c : {
             Case{{{"un_cat", 90}, {"un_dog", 97}}, 5, {"un_dog 99", "un_cat 93", "elixir 0"}},
             Case{{{"un_cat", 98}, {"un_dog", 50}}, 10, {"un_cat 100", "un_dog 58", "elixir 0"}},
             Case{{{"un_cat", 90}, {"un_dog", 97}}, 50, {"un_dog 100", "un_cat 100", "elixir 37"}},
             Case{{{"un_cat", 90}}, 0, {}},
             Case{{{"un_cat", 100}, {"un_dog", 100}}, 50, {}},
         }) {
        Player(c.pets, c.elixir);
        IncRegenerableValueForAllObjectsRequest request(PRegenerableObjectType_Pet_Health, {});
        const auto answer = Answer(request);
        EXPECT_EQ(answer.error, "");
        EXPECT_EQ(Values(Events(answer.response)), c.values);
    }
}

TEST_F(RegenerationAnswersTest, TheDirectSpreadGivesTheEventsOfTheStepWiseOne)
{
    // The fixed seed repeats the same draws on each run, so a round that fails can be run again.
    std::mt19937 random(20261227);
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 60; ++round) {
        std::vector<PetState> pets;
        const int count = draw(1, 5);
        for (int i = 0; i < count; ++i) {
            // Health is drawn from 0 up to and including the maximum, so empty and full pets both
            // can occur, and the elixir below may be 0 or more than the whole team needs.
            const int maximum = draw(1, 40);
            pets.push_back({"un_p" + std::to_string(i), draw(0, maximum), maximum});
        }
        // Now and then a kind listed twice, which the step-wise rule treats as two objects of one kind.
        std::vector<std::string> listed;
        if (round % 7 == 3) listed = {"un_p0", "un_p0"};
        Player(pets, draw(0, 120));
        SCOPED_TRACE(round);

        IncRegenerableValueForAllObjectsRequest request(PRegenerableObjectType_Pet_Health, listed);
        const auto direct = Answer(request);
        // Both calculations have to start from the same health and elixir, or their events could
        // not be compared. The context is therefore renewed before the step-wise one runs.
        RenewContext();
        const auto stepWise = Local_StepWiseProtoEvents(*context, request);
        EXPECT_EQ(Values(Events(direct.response)), Values(stepWise));
        // A differing count ends the test here, before the loop could index past the shorter list.
        // The loop then compares serialized events, which also covers fields that Values leaves
        // out, such as the mode and the change time.
        ASSERT_EQ(direct.response.protoevents_size(), static_cast<int>(stepWise.size()));
        for (std::size_t i = 0; i < stepWise.size(); ++i)
            EXPECT_EQ(direct.response.protoevents(static_cast<int>(i)).SerializeAsString(),
                      stepWise[i].PProtoEvent.SerializeAsString());
    }
}

TEST_F(RegenerationAnswersTest, ASpreadOverAPetThePlayerLacksIsRefusedByName)
{
    // The design data knows un_p4, but this player does not own it. One missing pet refuses the
    // whole spread, so un_cat gets nothing either.
    Player({{"un_cat", 50}}, 10);
    IncRegenerableValueForAllObjectsRequest request(PRegenerableObjectType_Pet_Health, {"un_cat", "un_p4"});
    const auto answer = Answer(request);
    EXPECT_EQ(answer.error, "the player has no PetHealth 'un_p4'");
    EXPECT_TRUE(answer.kinds.empty());
}

TEST_F(RegenerationAnswersTest, SwitchingRegenerationKeepsThePlayersOrderAndOnlyTheListedKinds)
{
    Player({{"un_p0", 10}, {"un_p1", 20}, {"un_p2", 30}, {"un_p3", 40}, {"un_p4", 50}}, 0);
    // The kinds are listed as un_p3, un_p1 but the events come back in the player's order.
    // Switching leaves the health as it was and stamps the new mode with the current time.
    const auto events = Local_GetProtoEvents(*context, PRegenerableObjectType_Pet_Health, true, {"un_p3", "un_p1"});
    EXPECT_EQ(Values(events), (std::vector<std::string>{"un_p1 20", "un_p3 40"}));
    for (const auto& item : events) {
        EXPECT_EQ(item.PProtoEvent.regenerablevaluechangedprotoevent().value().valuemode(),
                  PRegenerableValueMode_Regen);
        EXPECT_DOUBLE_EQ(item.PProtoEvent.regenerablevaluechangedprotoevent().value().valuechangedtime(), Now());
    }
    // An empty list of kinds stands for all pets of the player, so five events are expected.
    UseObjectsValueRegenRequest off(PRegenerableObjectType_Pet_Health, false, {});
    const auto all = Answer(off);
    EXPECT_EQ(all.kinds.size(), 5U);
    EXPECT_EQ(all.response.protoevents(0).regenerablevaluechangedprotoevent().value().valuemode(),
              PRegenerableValueMode_Default);
}

TEST_F(RegenerationAnswersTest, OnlyARegeneratingPetBelowItsMaximumPastOneIntervalIsFixed)
{
    // un_p0 still, un_p1 full, un_p2 and un_p3 regenerating (10 a minute).
    Player({{"un_p0", 10},
            {"un_p1", 100, 100, PRegenerableValueMode_Regen},
            {"un_p2", 10, 100, PRegenerableValueMode_Regen}},
           0);
    // No time has passed since the player was installed, so even un_p2, which regenerates and is
    // not full, yields no event.
    TryRegenObjectsValueRequest early(PRegenerableObjectType_Pet_Health);
    EXPECT_TRUE(Answer(early).kinds.empty());

    // Two minutes at 10 a minute add 20, which takes un_p2 from 10 to 30. un_p0 has regeneration
    // off and un_p1 is already full, so neither appears.
    Advance(120);
    RenewContext();
    TryRegenObjectsValueRequest late(PRegenerableObjectType_Pet_Health);
    const auto answer = Answer(late);
    EXPECT_EQ(Values(Events(answer.response)), (std::vector<std::string>{"un_p2 30"}));
}

TEST_F(RegenerationAnswersTest, AFillOutsideWhatABottleHoldsIsRefusedAndChangesNothing)
{
    Player({}, 3);
    // 3 - 5 would be -2. The refusal reports that result together with the value and the delta,
    // and the bottle must still hold 3 afterwards.
    FillBottleRequest down(PBottleType_Elixir, -5);
    const auto refused = Answer(down);
    EXPECT_EQ(refused.error, "the bottle Elixir cannot hold -2 (value:3, delta:-5)");
    EXPECT_TRUE(refused.kinds.empty());
    EXPECT_EQ(user->ElixirBottle().CurrentValue(), 3);

    FillBottleRequest up(PBottleType_Elixir, 7);
    EXPECT_EQ(Values(Events(Answer(up).response)), (std::vector<std::string>{"elixir 10"}));
    // Adding the largest 32-bit value to a bottle that is not empty exceeds what the type can
    // hold, so this must end in an error and not wrap round to a negative value. The wording of
    // that error is left open.
    FillBottleRequest over(PBottleType_Elixir, std::numeric_limits<std::int32_t>::max());
    EXPECT_NE(Answer(over).error, "");
}
