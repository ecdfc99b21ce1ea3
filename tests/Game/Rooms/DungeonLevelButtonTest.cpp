/*
 * Checks the label texts of DungeonLevelButton through its static functions, which need only a
 * model and no scene object. Difficulty builds that model from a difficulty record and the
 * player's visit data, and the texts come from comparing the two.
 */
#include <string>

#include <gtest/gtest.h>

#include "Game/Rooms/Dungeons/DungeonLevelButton.h"
#include "Support/ParamNames.h"

namespace {

using Game::Rooms::Dungeons::DungeonLevelButton;

// prizes, visits and cooldown are the limits in the difficulty record; taken, used and entered are
// the player's progress against them. The prizes all get one kind because only their number counts
// here.
DungeonLevelButton::Model Difficulty(int prizes, int taken, int visits, int used, float cooldown, double entered)
{
    DungeonLevelButton::Model model;
    model.Difficult.set_difficult(PDungeonDifficult_Normal);
    for (int i = 0; i < prizes; ++i) model.Difficult.add_prizes()->set_kind("cb_dungeon");
    model.Difficult.set_visits(visits);
    model.Difficult.set_visitscooldown(cooldown);
    model.DungeonVisit.mutable_visitinfo()->set_local_countgetprize(taken);
    model.DungeonVisit.mutable_visitinfo()->set_currentcountvisit(used);
    model.DungeonVisit.mutable_visitinfo()->set_lasttimeenter(entered);
    return model;
}

// Three prizes with one taken leave 2, and five visits with two used leave 3/5. With 7 of 2 visits
// used the difference would be -5; the text shows 0 and keeps the total of 2.
TEST(DungeonLevelButtonTest, TheCountsShowWhatIsLeftAndNeverLessThanNothing)
{
    EXPECT_EQ(DungeonLevelButton::PrizeText(Difficulty(3, 1, 5, 2, 60, 0)), "Осталось ценных сокровищ: 2");
    EXPECT_EQ(DungeonLevelButton::VisitedText(Difficulty(3, 1, 5, 2, 60, 0)), "Осталось походов: 3/5");
    // More taken or used than there are (server data): 0, not a negative count.
    EXPECT_EQ(DungeonLevelButton::PrizeText(Difficulty(1, 4, 5, 2, 60, 0)), "Осталось ценных сокровищ: 0");
    EXPECT_EQ(DungeonLevelButton::VisitedText(Difficulty(3, 1, 2, 7, 60, 0)), "Осталось походов: 0/2");
    EXPECT_EQ(DungeonLevelButton::NeedLevelText(12), "Требуеться уровень: 12");
    EXPECT_EQ(DungeonLevelButton::CaptionText(PDungeonDifficult_Hard), "Hard");
}

// now is in seconds on the same clock as the time of entry, which the test sets to 1000.
struct CooldownCase {
    std::string name;
    int used;
    float cooldown;
    double now;
    std::string text;
};

class DungeonCooldownTest : public testing::TestWithParam<CooldownCase> {};

// The time left is entry plus cooldown minus now: 1000 + 3725 - 1002 = 3723. In the last case 1000
// + 60 - 5000 is negative and shows as 0:0:0. With no visit used the text is empty, whatever the
// cooldown.
TEST_P(DungeonCooldownTest, CountsDownUnpaddedWithinADayAndStopsAtZero)
{
    const CooldownCase& c = GetParam();
    EXPECT_EQ(DungeonLevelButton::CooldownText(Difficulty(1, 0, 5, c.used, c.cooldown, 1000.0), c.now), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Times, DungeonCooldownTest,
    testing::Values(CooldownCase{"NoVisitUsed", 0, 3600, 1000, ""},
                    // 3723 s left: 1 h 2 min 3 s.
                    CooldownCase{"HoursMinutesSeconds", 1, 3725, 1002, "Походы восстанновяться через: 1:2:3"},
                    // 90061 s left is a day and 1:1:1; the day is dropped.
                    CooldownCase{"MoreThanADay", 1, 90061, 1000, "Походы восстанновяться через: 1:1:1"},
                    CooldownCase{"AlreadyDue", 2, 60, 5000, "Походы восстанновяться через: 0:0:0"}),
    TestSupport::NamedCase{});

} // namespace
