/*
 * Checks the conversion of patrol room types and patrol supplies from the game's own types to
 * their protobuf forms. Known values are compared one by one, and values outside the enums must
 * raise an exception that quotes the number.
 */
#include <gtest/gtest.h>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.Patrols.h"
#include "Game/Utils/Exceptions.h"

namespace PE = Game::ProtoEntitiesExtensions;
using Game::PatrolSupply;
using Game::TypePatrolRoom;

TEST(PatrolsTest, RoomTypesConvertByName)
{
    // The pairs are spelled out so that each side is tied to a name. A plain cast between the
    // enums would hold only while both numbered their members alike.
    const std::pair<TypePatrolRoom, PPatrolRoomType> table[] = {
        {TypePatrolRoom::PatrolStartRoom, PPatrolRoomType_StartRoom},
        {TypePatrolRoom::PatrolEasyBattle, PPatrolRoomType_EasyBattle},
        {TypePatrolRoom::PatrolMediumBattle, PPatrolRoomType_MediumBattle},
        {TypePatrolRoom::PatrolHardBattle, PPatrolRoomType_HardBattle},
        {TypePatrolRoom::PatrolHardBossBattle, PPatrolRoomType_HardBossBattle},
        {TypePatrolRoom::PatrolBoss, PPatrolRoomType_Boss},
        {TypePatrolRoom::PatrolSupplyHealRoom, PPatrolRoomType_SupplyHealRoom},
        {TypePatrolRoom::PatrolSupplyEnergyRoom, PPatrolRoomType_SupplyEnergyRoom},
        {TypePatrolRoom::PatrolSupplyHealAndEnergyRoom, PPatrolRoomType_SupplyHealAndEnergyRoom},
        {TypePatrolRoom::PatrolEasyBossBattle, PPatrolRoomType_EasyBossBattle},
        {TypePatrolRoom::PatrolMediumBossBattle, PPatrolRoomType_MediumBossBattle},
    };
    // The room type is a scoped enum and cannot be streamed directly, hence the cast for the
    // failure message.
    for (const auto& [from, to] : table) EXPECT_EQ(PE::PatrolRoomType(from), to) << static_cast<int>(from);
    // These three protobuf numbers are fixed because they travel in serialized data: the heal and
    // energy room is 10, after the two boss battles 8 and 9, although the table lists it before
    // them.
    EXPECT_EQ(PE::PatrolRoomType(TypePatrolRoom::PatrolSupplyHealAndEnergyRoom), 10);
    EXPECT_EQ(PE::PatrolRoomType(TypePatrolRoom::PatrolEasyBossBattle), 8);
    EXPECT_EQ(PE::PatrolRoomType(TypePatrolRoom::PatrolMediumBossBattle), 9);
    try {
        PE::PatrolRoomType(static_cast<TypePatrolRoom>(11));
        FAIL();
    } catch (const Game::ArgumentOutOfRangeException& e) {
        // The whole message sits in the parameter name of the exception, so that is what has to be
        // compared.
        EXPECT_EQ(e.ParamName(), "Bad typeroom 11");
    }
}

TEST(PatrolsTest, Supplies)
{
    // A null supply is a valid input and gives an empty optional, not an error.
    EXPECT_FALSE(PE::PPatrolSupply(nullptr));
    const PatrolSupply energy{PatrolSupply::PatrolSupplyKind::energy, 25};
    const auto supply = PE::PPatrolSupply(&energy);
    ASSERT_TRUE(supply);
    EXPECT_EQ(supply->kind(), PPatrolSupplyKind_Energy);
    EXPECT_EQ(supply->value(), 25);
    // The source has only a kind and a value, so the result starts out as not applied.
    EXPECT_FALSE(supply->isapply());
    EXPECT_EQ(PE::PatrolSupplyKind(PatrolSupply::PatrolSupplyKind::elixir), PPatrolSupplyKind_Elixir);
    try {
        // The cast builds a kind that has no protobuf counterpart; it must fail and not pass
        // through as a number.
        PE::PatrolSupplyKind(static_cast<PatrolSupply::PatrolSupplyKind>(2));
        FAIL();
    } catch (const Game::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "Bad supply kind 2");
    }
}
