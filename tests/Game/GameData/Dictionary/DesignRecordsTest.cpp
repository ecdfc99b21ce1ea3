/*
 * Checks the small design-data records that parse or total their own contents: booster items
 * written as text, the schedule of pet cards, the view of a booster and the printed forms. The
 * records are built directly from literals, with no tables or global dictionary, so the accepted
 * syntax and the exact exceptions can be read from the cases.
 */
#include <string>

#include <gtest/gtest.h>

#include "Game/GameData/BoosterInfo.h"
#include "Game/GameData/FnPetsCardsInfo.h"
#include "Game/GameData/SkillInfo.h"
#include "Game/Utils/Exceptions.h"

using Game::BoosterInfoInternalItem;
using Game::FnPetsCardsInfo;

// The text is weight&kind@count, with weight and count both 1 when left out. The first "&" ends
// the weight and the last "@" starts the count, so "1&a@b&c@2" gives weight 1, kind "a@b&c" and
// count 2. Blanks around the parts are dropped.
TEST(DesignRecordsTest, BoosterItemTexts)
{
    struct Case {
        const char* text;
        int weight;
        const char* kind;
        int count;
    };
    const Case cases[] = {
        {"3&cb_x@2", 3, "cb_x", 2},   {"50G", 1, "50G", 1},   {"cards_star@4", 1, "cards_star", 4},
        {"2&a&b", 2, "a&b", 1},       {"a@b@3", 1, "a@b", 3}, {" 7 &x@ 2", 7, "x", 2},
        {"1&a@b&c@2", 1, "a@b&c", 2},
    };
    for (const auto& c : cases) {
        const BoosterInfoInternalItem item(c.text);
        EXPECT_EQ(item.Weight(), c.weight) << c.text;
        EXPECT_EQ(item.Kind(), c.kind) << c.text;
        EXPECT_EQ(item.Count(), c.count) << c.text;
        // The raw text stays as it was given, blanks included.
        EXPECT_EQ(item.RawData(), c.text);
    }
    EXPECT_EQ(BoosterInfoInternalItem("3&cb_x@2").ToString(),
              "[BoosterInfoInternalItem: RawData='3&cb_x@2', Kind='cb_x', Count=2, Weight=3]");
    // A separator promises a number: "cb_x@" and "&cb_x" fail as bad numbers and do not fall back
    // to 1.
    EXPECT_THROW(BoosterInfoInternalItem(""), Game::ArgumentNullException);
    EXPECT_THROW(BoosterInfoInternalItem("w&cb_x"), Game::FormatException);
    EXPECT_THROW(BoosterInfoInternalItem("cb_x@"), Game::FormatException);
    EXPECT_THROW(BoosterInfoInternalItem("&cb_x"), Game::FormatException);
    // An "@" before the "&" leaves no kind between them.
    EXPECT_THROW(BoosterInfoInternalItem("2@cb_x&3"), Game::ArgumentException);
    // An item without a kind would only fail when a booster is made of it.
    for (const char* text : {"3&", "@2", "5&@1", "3& @2"}) {
        // Written with try and catch because the message is checked too: it must quote the text as
        // written, even for "3& @2", whose kind is only a blank.
        try {
            const BoosterInfoInternalItem item(text);
            ADD_FAILURE() << text << " read as " << item.ToString();
        } catch (const Game::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Booster item '") + text + "' names no kind") << text;
        }
    }
}

// Totals run per pair of pet number and slot, through the levels in ascending order. For pet 1,
// slot 0 that is 2, then 2+4=6 in level 1, 6+0=6 in level 2 and 6+3=9 in level 3. Slot 1 of the
// same pet starts its own total at 6.
TEST(DesignRecordsTest, ScheduleSortsLevelsAndTotalsEachSlot)
{
    using Item = FnPetsCardsInfo::Item;
    using Level = FnPetsCardsInfo::LevelItems;
    // The levels are given as 3, 1, 2 on purpose: totals added up before sorting would come out
    // differently.
    const FnPetsCardsInfo schedule({Level(3, {Item(1, 0, 3)}), Level(1, {Item(1, 0, 2), Item(1, 0, 4), Item(2, 0, 1)}),
                                    Level(2, {Item(1, 0, 0), Item(1, 1, 6)})});
    const auto& levels = schedule.LevelItemsList();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].Level, 1);
    EXPECT_EQ(levels[1].Level, 2);
    EXPECT_EQ(levels[2].Level, 3);
    EXPECT_EQ(levels[0].Items()[0].TotalCards(), 2);
    EXPECT_EQ(levels[0].Items()[1].TotalCards(), 6); // the second item of the slot in one level includes the first
    EXPECT_EQ(levels[0].Items()[2].TotalCards(), 1);
    EXPECT_EQ(levels[1].Items()[0].TotalCards(), 6);
    EXPECT_EQ(levels[1].Items()[1].TotalCards(), 6);
    EXPECT_EQ(levels[2].Items()[0].TotalCards(), 9);
    EXPECT_EQ(levels[2].ToString(),
              "[LevelItems: Level=3, items=\n\t[Item: PetNumber=1, SlotId=0, Cards=3, TotalCards=9]]");
    EXPECT_TRUE(schedule.ToString().starts_with("[FnPetsCardsInfo: levelItemsList=\n[LevelItems: Level=1"));

    // An item outside a schedule has no total yet. Asking for it raises instead of giving 0, and
    // so does printing, because the text includes the total.
    const Item loose(1, 2, 3);
    EXPECT_THROW(loose.TotalCards(), Game::InvalidOperationException);
    EXPECT_THROW(loose.ToString(), Game::InvalidOperationException);
}

// The view is cut at the colon, so "pack_gold:2" is shown as "pack_gold", also in the printed
// form.
TEST(DesignRecordsTest, BoosterViewAndSkillTexts)
{
    PBoosterInfo data;
    data.set_kind("cb_a");
    data.set_view("pack_gold:2");
    data.set_cardscount(3);
    const Game::BoosterInfo booster(data, Game::BoosterInfoInternalData({}, {}));
    EXPECT_EQ(booster.View(), "pack_gold");
    EXPECT_EQ(booster.ToString(), "[BoosterInfo: Kind=cb_a, CardsCount=3, OpenableCount=0, View=pack_gold]");
    EXPECT_EQ(Game::SkillInfo("oc_a", Legend).ToString(), "[SkillInfo: Kind=oc_a\nRarity=\n(Legend)]");
}
