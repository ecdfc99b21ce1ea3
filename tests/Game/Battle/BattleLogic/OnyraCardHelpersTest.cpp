/*
 * Checks how a card's healing amount and its charges are read from card data. A stub card supplies
 * the arguments and energy, and a log capture records what is reported when the healing amount
 * can't be found.
 */
#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/IOnyraData.h"
#include "Game/Extensions/OtherExtension.h"
#include "Support/LogCapture.h"

using namespace Game;

namespace {
// A card with only what the helpers read.
class Card final : public BattleLogic::IOnyraCardData {
public:
    BattleCommon::VariadicArgs args;
    int energy = 0;
    int energyInCharge = 1;

    std::string Kind() const override { return "oc_heal"; }
    // Kind and level reappear in the error messages expected below, so changing either breaks
    // those checks.
    int Level() const override { return 3; }
    int RequiredMana() const override { return 0; }
    BattleCommon::Tags Tags() const override { return {}; }
    const BattleCommon::VariadicArgs& Args() const override { return args; }
    int Intelligence() const override { return 0; }
    int Lucky() const override { return 0; }
    float CritProbability() const override { return 0; }
    int Strength() const override { return 0; }
    int Energy() const override { return energy; }
    int MaxCharges() const override { return 0; }
    int EnergyInCharge() const override { return energyInCharge; }
};
} // namespace

TEST(OnyraCardHelpersTest, HealingPrefersHealthOverHeal)
{
    Card card;
    // Added before "health", so the preference can't come from picking the first key.
    card.args.Add("heal", 7);
    card.args.Add("health", 5);
    EXPECT_EQ(OtherExtension::Healing(&card), 5);

    Card healOnly;
    healOnly.args.Add("heal", 7);
    EXPECT_EQ(OtherExtension::Healing(&healOnly), 7);

    // Through the battle's interface, as the cards call it.
    static_assert(SpecialCardReadable<BattleLogic::IOnyraCardData>);
    const BattleLogic::IOnyraCardData* asData = &card;
    EXPECT_EQ(OtherExtension::Healing(asData), 5);
}

TEST(OnyraCardHelpersTest, HealingWithoutItsArgumentsLogsAndGivesZero)
{
    // Must exist before the calls, as it collects the messages compared at the end.
    TestSupport::LogCapture log;
    EXPECT_EQ(OtherExtension::Healing(nullptr), 0);
    // A typed null pointer must give the same answer and message as the bare nullptr above.
    const BattleLogic::IOnyraCardData* none = nullptr;
    EXPECT_EQ(OtherExtension::Healing(none), 0);
    // Arguments that were never filled are reported as "null args".
    Card empty;
    EXPECT_EQ(OtherExtension::Healing(&empty), 0);
    Card other;
    // With some argument present but neither healing key, the message changes to "no key in args".
    other.args.Add("damage", 3);
    EXPECT_EQ(OtherExtension::Healing(&other), 0);
    // Compares the whole list, so each of the four calls must log exactly one error, in call
    // order.
    EXPECT_EQ(
        log.Messages(Engine::LogType::Error),
        (std::vector<std::string>{"null onyraCardData", "null onyraCardData", "null args, kind='oc_heal', level=3",
                                  "no key in args, kind='oc_heal', level=3"}));
}

TEST(OnyraCardHelpersTest, ChargesOfTheCardsEnergy)
{
    Card card;
    card.energy = 250;
    card.energyInCharge = 100;
    // 250 / 100 is 2.5, and the unfinished charge does not count.
    EXPECT_EQ(OtherExtension::CalcCurCharges(card), 2);
}
