#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Game/BattleSimulator/FStat.h"

using Game::BattleSimulator::FStat;
using Game::BattleSimulator::Histogram;

// The room a credit makes before it adds changes nothing of what the rows hold: the same counts in the order the
// values were first seen.
TEST(FStatTest, RoomMadeAheadKeepsTheRowsAsTheyWouldBe)
{
    const std::vector<int> values{3, 1, 3, 7, 1, 3, 9, 9, 2, 3, 5, 6, 8, 4, 0, 11, 12};
    Histogram plain;
    Histogram roomy;
    FStat stat;
    for (int value : values) {
        plain.Add(value);
        roomy.ReserveOneMore();
        roomy.ReserveOneMore();
        roomy.Add(value);
        stat.ReserveOneMore();
        FStat::AddToRow(stat.RestsCount, value);
    }
    EXPECT_EQ(roomy.Entries(), plain.Entries());
    EXPECT_EQ(stat.RestsCount.Entries(), plain.Entries());
    EXPECT_TRUE(stat.LifeTime.Empty());
}

TEST(FStatTest, OnlyThreePassiveSlotsPassTheCheck)
{
    for (int slot : {0, 1, 2}) EXPECT_NO_THROW(FStat::CheckPassiveSlot(slot)) << slot;
    for (int slot : {-1, 3, 4}) {
        EXPECT_THROW(FStat::CheckPassiveSlot(slot), std::invalid_argument) << slot;
        FStat stat;
        EXPECT_THROW(stat.AddPassiveUsages(slot, 1), std::invalid_argument) << slot;
    }
}
