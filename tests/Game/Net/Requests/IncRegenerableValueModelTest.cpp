/*
 * Builds requests against a model player and compares the change in their message with values
 * worked out by hand. The fixture starts the player at health 50 and energy 5; the tests then let
 * time pass, replace the player or remove it, and build a new request each time, because the clamp
 * is computed while a request is constructed.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"
#include "Game/Utils/Exceptions.h"

// The change an IncRegenerableValueRequest sends is clamped against the current player, read through the
// reader installed from the start.

namespace {

using Game::IncRegenerableValueRequest;

// A player with un_cat (health 100, regenerating 10 a minute at level 1) and oc_fire (energy 60 at most).
class IncRegenerableValueModelTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Game::UserHolder::ReplaceUser(MakeUser(Record(50, 5)));
    }

    PUser Record(int health, int energy) const
    {
        PUser record = TestSupport::FixtureUserRecord();
        PPet cat = TestSupport::FixturePetRecord("un_cat");
        cat.mutable_health()->set_value(health);
        *record.add_pets() = cat;
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 0, energy);
        return record;
    }

    // Nothing is sent: the request is built, its delta read and the request dropped. A refusal
    // leaves this helper as an exception.
    static int Sent(PRegenerableObjectType type, const std::string& kind, int delta)
    {
        return IncRegenerableValueRequest(type, kind, delta, false).ProtoData().deltavalue();
    }
};

} // namespace

TEST_F(IncRegenerableValueModelTest, TheChangeSentIsWhatTheClampLeavesOfIt)
{
    struct Case {
        PRegenerableObjectType type;
        const char* kind;
        int delta;
        int sent;
    };
    // Health 50 of 100 has 50 to gain and 50 to lose, so 80 becomes 50 and -80 becomes -50. Energy
    // 5 of 60 takes at most 55 and gives at most 5.
    for (const Case& c : {
             Case{PRegenerableObjectType_Pet_Health, "un_cat", 20, 20},
             Case{PRegenerableObjectType_Pet_Health, "un_cat", 80, 50},
             Case{PRegenerableObjectType_Pet_Health, "un_cat", -80, -50},
             Case{PRegenerableObjectType_Pet_Health, "un_cat", 0, 0},
             Case{PRegenerableObjectType_Skill_Energy, "oc_fire", 10, 10},
             Case{PRegenerableObjectType_Skill_Energy, "oc_fire", 100, 55},
             Case{PRegenerableObjectType_Skill_Energy, "oc_fire", -100, -5},
         })
        EXPECT_EQ(Sent(c.type, c.kind, c.delta), c.sent) << c.kind << " " << c.delta;

    // The values are those of now: health regenerated over two minutes counts.
    Advance(120);
    // 50 stored plus 2 minutes at 10 a minute makes 70, so only 30 of the 80 fit.
    EXPECT_EQ(Sent(PRegenerableObjectType_Pet_Health, "un_cat", 80), 30);
    // Receives the value before the change, while the call returns the value after it: 70 and 71.
    int current = 0;
    EXPECT_EQ(IncRegenerableValueRequest::CalcNewValue(PRegenerableObjectType_Pet_Health, "un_cat", 1, current), 71);
    EXPECT_EQ(current, 70);

    // A full object takes nothing; a replaced player is read at once.
    Game::UserHolder::ReplaceUser(MakeUser(Record(100, 60)));
    // The new record stands at both maxima, 100 and 60, so even a change of 1 is cut to 0; the
    // request is still built.
    EXPECT_EQ(Sent(PRegenerableObjectType_Pet_Health, "un_cat", 1), 0);
    EXPECT_EQ(Sent(PRegenerableObjectType_Skill_Energy, "oc_fire", 1), 0);
}

TEST_F(IncRegenerableValueModelTest, WhatThePlayerDoesNotOwnIsRefusedByName)
{
    try {
        (void)Sent(PRegenerableObjectType_Pet_Health, "un_dog", 1);
        ADD_FAILURE();
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "IncRegenerableValueRequest: the player has no pet 'un_dog'");
    }
    EXPECT_THROW((void)Sent(PRegenerableObjectType_Skill_Energy, "oc_ice", 1), Game::KeyNotFoundException);
    EXPECT_THROW((void)Sent(PRegenerableObjectType_Skill_Energy, "un_cat", 1), Game::KeyNotFoundException)
        << "a pet kind is no special card";
    // The kind is owned here, so it is the unset type that is refused, with a different exception
    // type.
    EXPECT_THROW((void)Sent(PRegenerableObjectType_Unset, "un_cat", 1), Game::ArgumentException);

    Game::UserHolder::ResetUser();
    // Goes last, as it leaves the test without a player. un_cat was owned until then, so the
    // exception type tells a missing player from a missing pet.
    EXPECT_THROW((void)Sent(PRegenerableObjectType_Pet_Health, "un_cat", 1), Game::InvalidOperationException);
}
