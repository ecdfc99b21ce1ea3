/*
 * Checks the general helpers for protobuf records: resource kinds and arithmetic, the parsers for
 * costs, resources, ranges and booster views, and several small factories. Parsing helpers turn
 * short texts into messages and report bad input by exception type, so the tests separate empty,
 * malformed, incomplete and oversized texts. Arithmetic changes a resource in place and must leave
 * its count untouched when it fails. Where the wording of an error matters, a helper runs the call
 * and returns the message for comparison.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"

namespace PE = Game::ProtoEntitiesExtensions;

namespace {

// Runs the callable and returns the message of an E or of a type derived from it. Any other
// exception passes through and fails the test, so the type is checked along with the text.
template <class E, class F>
std::string MessageOf(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        // The text is copied into the returned string here, before the exception object and its
        // buffer go away.
        return e.what();
    }
    // A marker instead of an empty string, so a call that did not throw is recognizable in the
    // failure output.
    return "(no error)";
}

} // namespace

TEST(ProtoEntitiesExtensionsTest, ResourceKindsAndTypes)
{
    EXPECT_EQ(PE::StringValue(PResourceType_Gold), "rs_gold");
    EXPECT_EQ(PE::StringValue(PResourceType_Unset), "rs_unset");
    EXPECT_EQ(PE::StringValue(PResourceType_BoosterCharge), "rs_booster_charge");
    EXPECT_EQ(PE::StringValue(PResourceType_PetFragment), "rs_pet_fragment");
    // Takes each number from 0 to 6 to its text and back, so a type whose text cannot be parsed
    // again is caught here, Unset included.
    for (int i = 0; i <= 6; ++i) {
        const auto type = static_cast<PResourceType>(i);
        EXPECT_EQ(PE::PResourceTypeFromString(PE::StringValue(type)), type);
    }
    // The first three characters are dropped whatever they are.
    EXPECT_EQ(PE::PResourceTypeFromString("xx_gold"), PResourceType_Gold);
    // Upper and lower case are treated alike after the prefix.
    EXPECT_EQ(PE::PResourceTypeFromString("rs_CRYSTAL"), PResourceType_Crystal);
    EXPECT_THROW(PE::PResourceTypeFromString("rs_wood"), Game::ArgumentException);
    // Shorter than the three characters to be dropped; this must be the same error as an unknown
    // name.
    EXPECT_THROW(PE::PResourceTypeFromString("rs"), Game::ArgumentException);
    EXPECT_TRUE(PE::IsResourceKind("rs_gold"));
    EXPECT_FALSE(PE::IsResourceKind("cb_gold"));

    const auto gold = PE::CreateGold(5);
    EXPECT_EQ(gold.kind(), "rs_gold");
    EXPECT_EQ(PE::Type(gold), PResourceType_Gold);
    EXPECT_EQ(PE::ToString(gold), "[PResource: Kind=rs_gold, Count=5]");
    EXPECT_EQ(PE::BoosterChargesPrice().kind(), "rs_booster_charge");
    EXPECT_EQ(PE::BoosterChargesPrice().count(), 1);
    EXPECT_EQ(PE::CreatePetFragment(2).kind(), "rs_pet_fragment");
}

TEST(ProtoEntitiesExtensionsTest, MultRoundsHalvesToEven)
{
    // A half goes to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4, 12.5 gives 12 and
    // -1.5 gives -2. The last row is no tie, 1.2 simply becomes 1.
    const std::tuple<int, float, int> cases[] = {{3, 0.5f, 2},    {5, 0.5f, 2},   {7, 0.5f, 4},
                                                 {10, 1.25f, 12}, {-3, 0.5f, -2}, {4, 0.3f, 1}};
    for (const auto& [count, factor, expected] : cases) {
        auto res = PE::CreateGold(count);
        PE::Mult(res, factor);
        EXPECT_EQ(res.count(), expected) << count << " x " << factor;
    }
    auto res = PE::CreateGold(10);
    PE::Inc(res, 5);
    PE::Dec(res, 3);
    EXPECT_EQ(res.count(), 12);
}

TEST(ProtoEntitiesExtensionsTest, ArithmeticBeyondThirtyTwoBitsFailsAndKeepsTheCount)
{
    auto res = PE::CreateGold(INT_MAX - 1);
    PE::Inc(res, 1);
    EXPECT_EQ(res.count(), INT_MAX);
    EXPECT_THROW(PE::Inc(res, 1), Game::OverflowException);
    // The failed call must not have stored a wrapped or partial result.
    EXPECT_EQ(res.count(), INT_MAX);

    res = PE::CreateGold(INT_MIN + 1);
    PE::Dec(res, 1);
    EXPECT_THROW(PE::Dec(res, 1), Game::OverflowException);
    // Adding a negative amount can pass the lower limit, so Inc has to check both ends.
    EXPECT_THROW(PE::Inc(res, -1), Game::OverflowException);
    EXPECT_EQ(res.count(), INT_MIN);

    // 2^31 is the first float above the range; the largest float below it still fits.
    res = PE::CreateGold(1 << 30);
    EXPECT_THROW(PE::Mult(res, 2.0f), Game::OverflowException);
    EXPECT_EQ(res.count(), 1 << 30);
    // This factor is 2 - 2^-23, so the product is 2^31 - 2^7 = 2147483520.
    PE::Mult(res, 1.99999988f);
    EXPECT_EQ(res.count(), 2147483520);
    res = PE::CreateGold(-(1 << 30));
    // The range is not symmetric: -2^31 is a valid count while +2^31 above is not.
    PE::Mult(res, 2.0f);
    EXPECT_EQ(res.count(), INT_MIN);

    res = PE::CreateGold(7);
    // Not a number is a bad argument, whereas infinity on the next line counts as overflow.
    EXPECT_THROW(PE::Mult(res, std::numeric_limits<float>::quiet_NaN()), Game::ArgumentException);
    EXPECT_THROW(PE::Mult(res, std::numeric_limits<float>::infinity()), Game::OverflowException);
    res = PE::CreateGold(0);
    // In floating point 0 times infinity is not a number, yet the expected error is still
    // overflow. Looking at the product alone could not tell this case from a NaN factor.
    EXPECT_THROW(PE::Mult(res, std::numeric_limits<float>::infinity()), Game::OverflowException);
    EXPECT_EQ(res.count(), 0);
    res = PE::CreateGold(7);
    PE::Mult(res, 0.0f);
    EXPECT_EQ(res.count(), 0);
}

TEST(ProtoEntitiesExtensionsTest, CostAndResourceStrings)
{
    // The last character selects the resource, G for gold and C for crystal, and the digits before
    // it are the count.
    auto cost = PE::ParseCostString("150G");
    EXPECT_EQ(cost.kind(), "rs_gold");
    EXPECT_EQ(cost.count(), 150);
    cost = PE::ParseCostString("  0C");
    EXPECT_EQ(cost.kind(), "rs_crystal");
    EXPECT_EQ(cost.count(), 0);
    EXPECT_EQ(PE::ParseCostString(" 20C ").count(), 20);
    // The last character is taken as the unit even when it is a digit, so a bare number fails on
    // its unit.
    EXPECT_EQ(MessageOf<Game::ArgumentException>([] { PE::ParseCostString("10"); }), "Unexpected lastChar='0', s='10'");
    EXPECT_EQ(MessageOf<Game::ArgumentException>([] { PE::ParseCostString("7X"); }), "Unexpected lastChar='X', s='7X'");
    // Unlike resource names, the unit letter is case sensitive.
    EXPECT_THROW(PE::ParseCostString("5g"), Game::ArgumentException);
    EXPECT_EQ(MessageOf<Game::ArgumentNullException>([] { PE::ParseCostString(""); }),
              "Value cannot be null. (Parameter 's')");
    // The unit is valid here, so the failure comes from the number.
    EXPECT_THROW(PE::ParseCostString("xG"), Game::FormatException);
    // A negative cost would pay the player.
    EXPECT_EQ(MessageOf<Game::FormatException>([] { PE::ParseCostString(" -5G"); }),
              "Negative count in a cost, s='-5G'");
    // The sign is judged on the parsed number, not on the text, and -0 is simply 0.
    EXPECT_EQ(PE::ParseCostString("-0C").count(), 0);

    const auto res = PE::ParseResourceString("rs_gold 150");
    EXPECT_EQ(res.kind(), "rs_gold");
    EXPECT_EQ(res.count(), 150);
    // The kind is not checked against the known resources, and words after the count are ignored.
    EXPECT_EQ(PE::ParseResourceString("anything 3 extra").kind(), "anything");
    EXPECT_THROW(PE::ParseResourceString("rs_gold"), Game::IndexOutOfRangeException);
    // Two spaces produce an empty second word, which is present but is no number. That gives a
    // format error, not the index error of a missing word.
    EXPECT_THROW(PE::ParseResourceString("rs_gold  5"), Game::FormatException);
    EXPECT_THROW(PE::ParseResourceString(""), Game::ArgumentNullException);
    EXPECT_THROW(PE::ParseResourceString("rs_gold 99999999999"), Game::OverflowException);
}

TEST(ProtoEntitiesExtensionsTest, RangesAndEnumerationTexts)
{
    auto range = PE::PIntRange("1..10");
    EXPECT_EQ(range.min(), 1);
    EXPECT_EQ(range.max(), 10);
    range = PE::PIntRange("4:10");
    EXPECT_EQ(range.min(), 4);
    range = PE::PIntRange("5..2");
    EXPECT_EQ(range.max(), 2);
    // A reversed range is accepted as written and contains nothing, because no value is at least 5
    // and at most 2.
    for (int v = 0; v < 8; ++v) EXPECT_FALSE(PE::ContainsValue(range, v));
    // The upper bound belongs to the range.
    EXPECT_TRUE(PE::ContainsValue(PE::PIntRange(1, 3), 3));
    // The separator is there but the maximum is empty, a format error; without any separator, as
    // on the next line, the second piece is missing altogether.
    EXPECT_THROW(PE::PIntRange("3.."), Game::FormatException);
    EXPECT_THROW(PE::PIntRange("3"), Game::IndexOutOfRangeException);
    EXPECT_THROW(PE::PIntRange(""), Game::ArgumentNullException);

    EXPECT_EQ(PE::StringValue(PBaseCardType_OnyraCard), "onyracard");
    EXPECT_EQ(PE::PBaseCardTypeFromString("star"), PBaseCardType_Star);
    EXPECT_EQ(PE::PBaseCardTypeFromString("ONYRACARD"), PBaseCardType_OnyraCard);
    EXPECT_EQ(MessageOf<Game::ArgumentException>([] { PE::PBaseCardTypeFromString("gem"); }),
              "Requested value 'gem' was not found.");
    EXPECT_EQ(PE::StringValue(PShopTabType_Consumables), "consumables");
    EXPECT_EQ(PE::PShopTabTypeFromString("Pets"), PShopTabType_Pets);
}

TEST(ProtoEntitiesExtensionsTest, BoosterViewsAndKinds)
{
    PBoosterInfo info;
    info.set_view("view_a:3");
    std::optional<int> rank;
    EXPECT_EQ(PE::GetView(info, rank), "view_a");
    EXPECT_EQ(rank, 3);
    info.set_view("view_a");
    EXPECT_EQ(PE::GetView(info, rank), "view_a");
    // The rank still held 3 from the first call, so this shows that a view without a rank clears
    // the output.
    EXPECT_FALSE(rank);
    // A colon with nothing after it counts as no rank, while other text after it, as in "a:b"
    // below, is an error.
    info.set_view("chest:");
    EXPECT_EQ(PE::GetView(info, rank), "chest");
    EXPECT_FALSE(rank);
    info.set_view("a:b");
    EXPECT_THROW(PE::GetView(info, rank), Game::FormatException);
    info.set_view("");
    EXPECT_EQ(PE::GetView(info), "");

    // The prefix alone is enough; nothing has to follow it.
    EXPECT_TRUE(PE::IsBoosterKind("cb_"));
    EXPECT_FALSE(PE::IsBoosterKind(""));
    EXPECT_FALSE(PE::IsBoosterKind("rs_gold"));
    EXPECT_TRUE(PE::IsBoardChest("br_board_chest_small"));
    EXPECT_FALSE(PE::IsBoardChest("br_board"));
}

TEST(ProtoEntitiesExtensionsTest, RecordFactories)
{
    EXPECT_FALSE(PE::PUpgradeReward(std::nullopt).has_experience());
    const auto zero = PE::PUpgradeReward(0);
    ASSERT_TRUE(zero.has_experience());
    EXPECT_EQ(zero.experience().value(), 0);

    // The value false equals the default of a bool, but the oneof still records which member was
    // set.
    EXPECT_EQ(PE::PVariadicValue(false).Value_case(), PVariadicValue::kB);
    EXPECT_EQ(PE::PVariadicValue(3).i(), 3);
    EXPECT_EQ(PE::PVariadicValue(2.5f).f(), 2.5f);
    // In C++ a character pointer converts to bool more readily than to std::string, so text needs
    // an overload of its own or it would be stored as true.
    EXPECT_EQ(PE::PVariadicValue("fire").s(), "fire");
    // A null text holds no value of any case.
    EXPECT_THROW(PE::PVariadicValue(static_cast<const char*>(nullptr)), Game::ArgumentOutOfRangeException);

    PReferencesInfo info;
    info.set_petshealbottleresetcooldown(10);
    info.set_onyracardsenergybottleresetcooldown(20);
    // Each bottle type reads its own field: the energy crystal uses the skill card cooldown of 20,
    // the elixir the pet healing cooldown of 10.
    EXPECT_EQ(PE::GetBottleResetCooldown(info, PBottleType_EnergyCrystal), 20);
    EXPECT_EQ(PE::GetBottleResetCooldown(info, PBottleType_Elixir), 10);
    EXPECT_EQ(MessageOf<Game::ArgumentException>([&] { PE::GetBottleResetCooldown(info, PBottleType_Unset); }),
              "unexpected bottleType=Unset");

    PE::GameDictionaryItems items;
    // Two entries here against one in the other filled lists, so a list that lands in the wrong
    // field changes a size.
    items.boosterInfoItems = {PBoosterInfo(), PBoosterInfo()};
    items.monsters = {PCharacterData()};
    items.elixirInfoItems = {PBottleInfo()};
    items.onyraSkillPromotions = {POnyraSkillPromotionInfo()};
    // The lists are moved into the call, so items must not be relied on for its contents
    // afterwards.
    const auto dictionary = PE::PGameDictionary(PReferencesInfo(), std::move(items));
    EXPECT_TRUE(dictionary.has_referencesinfo());
    EXPECT_EQ(dictionary.boosterinfoitems_size(), 2);
    EXPECT_EQ(dictionary.monsters_size(), 1);
    EXPECT_EQ(dictionary.onyraskillpromotions_size(), 1);
    EXPECT_EQ(dictionary.petclassinfoitems_size(), 0);
    EXPECT_EQ(dictionary.elixirinfoitems_size(), 1);
    // The elixir entry must not show up among the energy crystals; the two lists are separate.
    EXPECT_EQ(dictionary.energycrystalinfoitems_size(), 0);
}
