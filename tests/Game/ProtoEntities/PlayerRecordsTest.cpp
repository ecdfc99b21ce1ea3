/*
 * Checks the factories for a player's stored data, from single cards, bottles and pets up to the
 * complete player record, plus the completion rules of daily tasks. Messages are compared with
 * their JSON form, and optional fields are also read back after serialization to see that an
 * absent value and a zero stay different. The long positional factories get distinct values, so
 * that most mix-ups between neighbouring arguments show as a difference.
 */
#include <gtest/gtest.h>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ProtoRoundTrip.h"

namespace PE = Game::ProtoEntitiesExtensions;
using TestSupport::FromJson;
using TestSupport::SameAfterBytes;

TEST(PlayerRecordsTest, CardsAndValuesTellAbsentFromZero)
{
    const auto energy = PE::PRegenerableValue(4, 1700000000.5, PRegenerableValueMode_Regen);
    EXPECT_TRUE(SameAfterBytes(
        energy, FromJson<PRegenerableValue>(
                    R"({"Value":4,"ValueChangedTime":1700000000.5,"ValueMode":"PRegenerableValueMode_Regen"})")));

    // Slot id 0 is a real slot, so it has to be stored as present. The missing last argument
    // leaves the energy unset.
    const auto star = PE::PBaseCard(PBaseCardType_Star, "st_bear", 2, 5, 0, std::nullopt);
    EXPECT_TRUE(SameAfterBytes(
        star, FromJson<PBaseCard>(R"({"Type":"PBaseCardType_Star","Kind":"st_bear","Level":2,"Cards":5,"SlotId":0})")));
    ASSERT_TRUE(TestSupport::ThroughBytes(star).has_slotid());
    // The reverse case: a card with energy but in no slot. Its slot id must stay absent, since 0
    // would place it in the first slot.
    const auto skill = PE::PBaseCard(PBaseCardType_OnyraCard, "oc_fire", 1, 0, std::nullopt, energy);
    EXPECT_FALSE(TestSupport::ThroughBytes(skill).has_slotid());
    EXPECT_TRUE(TestSupport::ThroughBytes(skill).has_energy());

    EXPECT_FALSE(TestSupport::ThroughBytes(PE::PBottle(PBottleType_Elixir, 3, std::nullopt)).has_recoveryendtime());
    // A recovery end time of 0.0 was given, so it must survive as present; dropping it as a
    // default would make this bottle equal to the one above.
    const auto bottle = TestSupport::ThroughBytes(PE::PBottle(PBottleType_Elixir, 3, 0.0));
    ASSERT_TRUE(bottle.has_recoveryendtime());
    EXPECT_EQ(bottle.recoveryendtime().value(), 0.0);
}

TEST(PlayerRecordsTest, PetsChestsErrorsAndDailyTasks)
{
    // The numbers run from 7 to 14 in argument order, so each one in the JSON can be traced to its
    // position. The star card has a count of 0, which is why its JSON shows no Cards.
    const auto pet = PE::PPet("un_bear", 3, PE::PRegenerableValue(50, 10, PRegenerableValueMode_Regen), 60, 7, 8, 9, 10,
                              11, 12, 13, {PE::PBaseCard(PBaseCardType_Star, "st", 1, 0, 0, std::nullopt)}, 14, true);
    EXPECT_TRUE(SameAfterBytes(pet, FromJson<PPet>(R"({"Kind":"un_bear","Level":3,
        "Health":{"Value":50,"ValueChangedTime":10,"ValueMode":"PRegenerableValueMode_Regen"},"MaxHealth":60,
        "Strength":7,"Endurance":8,"EnduranceRefillTime":9,"EnduranceAutoRecovery":10,"Intelligence":11,"Lucky":12,
        "ManaCapacity":13,"Slots":[{"Type":"PBaseCardType_Star","Kind":"st","Level":1,"SlotId":0}],
        "Experience":14,"IsNew":true})")));

    EXPECT_TRUE(SameAfterBytes(PE::PDailyChest(PE::PDailyChestInfo(2, "cb_daily"), true),
                               FromJson<PDailyChest>(R"({"Info":{"Level":2,"Kind":"cb_daily"},"IsTaken":true})")));
    // The info is required: a missing one is refused and does not yield a chest with empty info.
    EXPECT_THROW(PE::PDailyChest(std::nullopt, false), Game::ArgumentNullException);

    EXPECT_TRUE(SameAfterBytes(PE::PError(PErrorType_BadProtoVersion, PErrorActionType_RestartApp),
                               FromJson<PError>(R"({"Type":"PErrorType_BadProtoVersion",
                                                    "ActionType":"PErrorActionType_RestartApp"})")));
    // The text is an optional third argument; the call above leaves it out and its JSON has no
    // text.
    EXPECT_EQ(PE::PError(PErrorType_Other, PErrorActionType_None, "boom").text(), "boom");

    PDailyTask task;
    task.set_countrequired(3);
    // With 2 of 3 done the count is short, although the reward flag is already set.
    task.set_countcurrent(2);
    task.set_isrewardtaken(true);
    EXPECT_FALSE(PE::IsCountCompleted(task));
    // A reward taken while the count is short does not complete the task.
    EXPECT_FALSE(PE::IsFullCompleted(task));
    // Reaching the required number is enough: 3 of 3 completes the count, and with the reward flag
    // still set the whole task.
    task.set_countcurrent(3);
    EXPECT_TRUE(PE::IsCountCompleted(task));
    EXPECT_TRUE(PE::IsFullCompleted(task));
    // Full completion needs both the count and the taken reward, so clearing the flag undoes it
    // while the count stays complete.
    task.set_isrewardtaken(false);
    EXPECT_FALSE(PE::IsFullCompleted(task));
}

TEST(PlayerRecordsTest, TheNewPlayerRecordSetsItsFieldsAndTheStartLevel)
{
    // The arguments are matched by position only. The six end times run from 1.5 to 6.5, and the
    // four flags alternate, so only the first and third show up in the JSON as true. No argument
    // supplies the map level; the factory adds it itself.
    const auto user = PE::PUser(
        PE::PUserBase("u1", std::nullopt, "av", std::nullopt, std::nullopt, "m", 3, 120), std::nullopt, "avatar_1",
        std::nullopt, {PE::CreateGold(100)}, {}, {}, {}, {}, {"un_bear"}, {"oc_fire"}, {"un_a"}, {"un_d"},
        PE::PBottle(PBottleType_Elixir, 5, std::nullopt), std::nullopt, {}, {}, {{"elixir_small", 2}}, std::nullopt,
        1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 2, "div_7", 4u, 5u, 99, true, false, true, false, {}, {"q_done"}, {});
    // Empty lists, missing optionals and false flags do not appear here, so the factory must leave
    // those fields at their defaults.
    EXPECT_TRUE(SameAfterBytes(user, FromJson<PUser>(R"({
        "UserBase":{"Id":"u1","Avatar":"av","Sex":"m","Level":3,"Exp":120},
        "PlayerAvatar":"avatar_1","Resources":[{"Kind":"rs_gold","Count":100}],
        "BattlePets":["un_bear"],"BattleSkills":["oc_fire"],"ArenaAttackPets":["un_a"],"ArenaDefensePets":["un_d"],
        "ElixirBottle":{"Type":"PBottleType_Elixir","CurrentValue":5},"ConsumablePurchases":{"elixir_small":2},
        "DailyChestEndTime":1.5,"ShopPricesEndTime":2.5,"ShopSuppliesEndTime":3.5,"ArenaDayEndTime":4.5,
        "ArenaCompetitionEndTime":5.5,"DailyTasksEndTime":6.5,"ArenaLeague":2,"ArenaDivision":"div_7",
        "ArenaPassedAttacks":4,"ArenaPassedDefenses":5,"ArenaGlobalPoints":99,"HasNewInCardsCollection":true,
        "HasNewInQuests":true,"ClosedQuests":["q_done"],"MapLevel":"city1_loc1"})")));

    // The start level whatever else is given; the fields the new record leaves alone stay at their defaults.
    const auto empty = PE::PUser(std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {}, {}, {}, {}, {}, {}, {},
                                 {}, std::nullopt, std::nullopt, {}, {}, {}, std::nullopt, 0, 0, 0, 0, 0, 0, 0, "", 0,
                                 0, 0, false, false, false, false, {}, {}, {});
    // Zeros, empty texts and empty lists are equal to the defaults, and missing optional parts
    // stay unset, so the start level is the only field left to compare.
    EXPECT_TRUE(SameAfterBytes(empty, FromJson<PUser>(R"({"MapLevel":"city1_loc1"})")));
}
