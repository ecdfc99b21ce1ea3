/*
 * Pins down how shop price strings are parsed and written, how supply kinds are encoded, and how
 * the odds of supply cards are worked out. The parsing tests run on a fixture with an engine
 * runtime, because the application identifier decides which kinds count as store purchases.
 * Failures are compared by exception type and often by full message, so a change of wording there
 * breaks tests. The odds tests read the result as running totals, where the last item must end at
 * exactly 1 when the odds had to be filled up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ProtoRoundTrip.h"

namespace PE = Game::ProtoEntitiesExtensions;
using Game::Price;
using Game::PriceType;

namespace {

// Runs f and returns the text of the E it throws. If f throws nothing, the placeholder comes back
// and the comparison fails readably; an exception of another type is not caught here and fails the
// test by itself.
template <class E, class F>
std::string MessageOf(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        // The text is copied into the returned string, since the pointer from what() does not
        // outlive the exception.
        return e.what();
    }
    return "(no error)";
}

// Price strings read the application identifier, which the engine runtime holds.
class PriceStringTest : public TestSupport::RuntimeTest {};

} // namespace

TEST_F(PriceStringTest, StepsAndTheirTypes)
{
    struct Case {
        const char* text;
        // Lets a bare zero stand for Free: "0" gives Free 0, while "0C" keeps its type and gives
        // Crystals 0. The flag works per step, so "0;5G" gives Free 0 and then Coins 5.
        bool freeIfZero;
        std::vector<Price> prices;
    };
    const Case cases[] = {
        {"10C;20C;40C", false, {{PriceType::Crystals, 10}, {PriceType::Crystals, 20}, {PriceType::Crystals, 40}}},
        {"500G", false, {{PriceType::Coins, 500}}},
        {"0", true, {{PriceType::Free, 0}}},
        {"0C", true, {{PriceType::Crystals, 0}}},
        {"3PF", false, {{PriceType::PetFragments, 3}}},
        {"free", false, {{PriceType::Free, 0}}},
        {"free", true, {{PriceType::Free, 0}}},
        {"0;5G", true, {{PriceType::Free, 0}, {PriceType::Coins, 5}}},
        {" 7G", false, {{PriceType::Coins, 7}}},
    };
    for (const auto& c : cases) EXPECT_EQ(PE::ParsePriceString("it_x", c.text, c.freeIfZero), c.prices) << c.text;
}

TEST_F(PriceStringTest, TheOldCoinSuffixIsReadAndLogged)
{
    // Must exist before the parse below, or the logged error would be missed.
    TestSupport::LogCapture log;
    // The suffix M is read as coins like G, so "2M" still yields a price although an error is
    // logged.
    EXPECT_EQ(PE::ParsePriceString("it_x", "2M", false), (std::vector<Price>{{PriceType::Coins, 2}}));
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "has old substr 'M', kind='it_x', sItem='2M', s='2M'"));
}

TEST_F(PriceStringTest, MalformedPricesFailNamingTheText)
{
    // Without the flag a bare zero has no suffix to give it a type, so the type is still Unset
    // when the step is refused.
    EXPECT_EQ(MessageOf<Game::ArgumentException>([] { PE::ParsePriceString("it_x", "0", false); }),
              "bad kind = it_x, priceType=Unset, sItem='0', s='0'");
    // sItem names the failing step and s the whole text. Both steps lack a suffix here, and the
    // first, "10", is the one reported.
    EXPECT_EQ(MessageOf<Game::ArgumentException>([] { PE::ParsePriceString("it_x", "10;5", false); }),
              "bad kind = it_x, priceType=Unset, sItem='10', s='10;5'");
    // The flag helps zero alone; a bare 5 is still an error.
    EXPECT_THROW(PE::ParsePriceString("it_x", "5", true), Game::ArgumentException);
    // A trailing semicolon is not ignored: "10C;" has a second, empty step whose count cannot be
    // read.
    EXPECT_EQ(MessageOf<Game::FormatException>([] { PE::ParsePriceString("it_x", "10C;", false); }),
              "bad count = '', kind='it_x', sItem='', s='10C;'");
    EXPECT_THROW(PE::ParsePriceString("it_x", "", false), Game::FormatException);
    // The word is matched with its case, so "Free" is taken as a count and fails.
    EXPECT_THROW(PE::ParsePriceString("it_x", "Free", false), Game::FormatException);
    EXPECT_THROW(PE::ParsePriceString("it_x", "1x0G", false), Game::FormatException);
    // 99999999999 is beyond the 32-bit maximum of 2147483647, and too large a count has its own
    // exception type, apart from malformed text.
    EXPECT_THROW(PE::ParsePriceString("it_x", "99999999999G", false), Game::OverflowException);
    // A negative step would pay the buyer.
    EXPECT_EQ(MessageOf<Game::FormatException>([] { PE::ParsePriceString("it_x", "10G;-5G", false); }),
              "negative count = -5, kind='it_x', sItem='-5G', s='10G;-5G'");
}

TEST_F(PriceStringTest, ItemsTheStoreSellsArePaidInCurrency)
{
    // A store kind is the identifier, a dot and a name. The three refusals below drop one part
    // each: the identifier alone, another character where the dot belongs, and no identifier at
    // all.
    const std::string iap = runtime->Settings().identifier + ".crystals_100";
    EXPECT_TRUE(PE::IsFullIAPKind(iap));
    EXPECT_FALSE(PE::IsFullIAPKind(runtime->Settings().identifier));
    EXPECT_FALSE(PE::IsFullIAPKind(runtime->Settings().identifier + "x.crystals"));
    EXPECT_FALSE(PE::IsFullIAPKind("crystals_100"));
    // For a store kind the price text is not parsed as steps: "whatever" would fail otherwise, but
    // here gives Currency with count 0. The word "free" still wins over that, as the next check
    // shows.
    EXPECT_EQ(PE::ParsePriceString(iap, "whatever", false), (std::vector<Price>{{PriceType::Currency, 0}}));
    EXPECT_EQ(PE::ParsePriceString(iap, "free", false), (std::vector<Price>{{PriceType::Free, 0}}));

    Engine::RuntimeSettings settings;
    settings.identifier = "";
    // Replaces the fixture's runtime, because the identifier is read from the runtime and not
    // passed to IsFullIAPKind.
    MakeRuntime(settings);
    EXPECT_FALSE(PE::IsFullIAPKind(".crystals_100"));
}

TEST(ShopTest, ProgressiveStepsAndPriceTexts)
{
    const std::vector<Price> steps{{PriceType::Coins, 100}, {PriceType::Coins, 200}, {PriceType::Coins, 400}};
    // The number of earlier purchases is the index of the step. Past the end the last step
    // repeats, so 7 purchases cost 400, and a negative number falls back to the first step, 100.
    const std::pair<std::int64_t, int> cases[] = {{0, 100}, {1, 200}, {2, 400}, {7, 400}, {-1, 100}};
    for (const auto& [purchases, count] : cases) EXPECT_EQ(PE::GetProgressiveValue(steps, purchases).Count, count);
    // With no steps there is neither a first nor a last one to fall back on, so the call throws.
    EXPECT_THROW(PE::GetProgressiveValue(std::vector<Price>{}, 0), Game::InvalidOperationException);

    EXPECT_EQ(PE::CreatePriceString(PriceType::Coins, 150), "150G");
    EXPECT_EQ(PE::CreatePriceString(PriceType::Crystals, 20), "20C");
    EXPECT_EQ(PE::CreatePriceString(PriceType::Currency, 5), "5$");
    // The count is dropped for Free: 9 does not show up in the text.
    EXPECT_EQ(PE::CreatePriceString(PriceType::Free, 9), "free");
    // Writing covers fewer types than reading: "3PF" can be parsed, but pet fragments cannot be
    // turned back into a price string.
    EXPECT_EQ(MessageOf<Game::ArgumentException>([] { PE::CreatePriceString(PriceType::PetFragments, 1); }),
              "Unexpected priceType=PetFragments");
    EXPECT_THROW(PE::CreatePriceString(PriceType::Unset, 1), Game::ArgumentException);

    EXPECT_EQ(PE::PriceType_PResourceType_Dict().at(PriceType::Coins), PResourceType_Gold);
    EXPECT_EQ(PE::PriceType_PResourceType_Dict().at(PriceType::PetFragments), PResourceType_PetFragment);
    // Free has no resource behind it, so a caller must check for the key before using at().
    EXPECT_EQ(PE::PriceType_PResourceType_Dict().count(PriceType::Free), 0u);
}

TEST(ShopTest, SupplyAndConsumableKinds)
{
    EXPECT_TRUE(PE::IsShopElixirKind("elixir_small"));
    EXPECT_TRUE(PE::IsShopEnergyKind("energy_big"));
    EXPECT_TRUE(PE::IsShopBoosterChargesKind("booster_charges_5"));
    EXPECT_TRUE(PE::IsShopConsumableKind("energy_big"));
    EXPECT_FALSE(PE::IsShopConsumableKind("cb_small"));

    const std::string pet = PE::CreatePetCardStringForSupplies("un_bear", 2);
    EXPECT_EQ(pet, "card:pet:un_bear:2");
    EXPECT_TRUE(PE::IsPetCardSupplyKind(pet));
    // Both outputs start with values the parser must overwrite, so a parse that writes nothing
    // would be noticed.
    std::string petKind = "untouched";
    std::int32_t slot = -1;
    PE::ParsePetCardStringForSupplies(pet, petKind, slot);
    EXPECT_EQ(petKind, "un_bear");
    EXPECT_EQ(slot, 2);

    // Reset so that the failing calls below can be shown to leave it alone; slot keeps the 2 from
    // the successful parse.
    petKind = "untouched";
    // The prefix is removed before the rest is split, so sarr holds what follows "card:pet:".
    // Exactly two parts are wanted, kind and slot; this text gives one and the next gives three.
    EXPECT_EQ(MessageOf<Game::ArgumentException>(
                  [&] { PE::ParsePetCardStringForSupplies("card:pet:un_bear", petKind, slot); }),
              "Invalid str='card:pet:un_bear', sarr.Length=1, sarr=[un_bear]");
    EXPECT_EQ(
        MessageOf<Game::ArgumentException>([&] { PE::ParsePetCardStringForSupplies("card:pet:a:1:x", petKind, slot); }),
        "Invalid str='card:pet:a:1:x', sarr.Length=3, sarr=[a,1,x]");
    // With the wrong prefix nothing is split, hence the shorter message without sarr.
    EXPECT_EQ(MessageOf<Game::ArgumentException>(
                  [&] { PE::ParsePetCardStringForSupplies("card:onyra:oc_x", petKind, slot); }),
              "Invalid str='card:onyra:oc_x'");
    EXPECT_THROW(PE::ParsePetCardStringForSupplies("card:pet:un_bear:two", petKind, slot), Game::FormatException);
    // Checked after all four failures. The last one had a valid kind and failed on its slot, so
    // the kind may not be stored until the slot has been read.
    EXPECT_EQ(petKind, "untouched");
    EXPECT_EQ(slot, 2);

    const std::string onyra = PE::CreateOnyraCardStringForSupplies("oc_fire");
    EXPECT_EQ(onyra, "card:onyra:oc_fire");
    EXPECT_TRUE(PE::IsOnyraCardSupplyKind(onyra));
    EXPECT_EQ(PE::ParseOnyraCardStringForSupplies(onyra), "oc_fire");
    EXPECT_EQ(MessageOf<Game::ArgumentException>([] { PE::ParseOnyraCardStringForSupplies("oc_fire"); }),
              "Invalid str='oc_fire'");

    EXPECT_TRUE(
        TestSupport::SameAfterBytes(PE::PSupply("cb_a", 2, "10C", false),
                                    TestSupport::FromJson<PSupply>(R"({"Kind":"cb_a","Count":2,"Price":"10C"})")));

    // Just kind and level are set, inside the nested info; the price text and the count come out
    // as "free" and 1 without being stored in the chest.
    PDailyChest chest;
    chest.mutable_info()->set_kind("cb_daily");
    chest.mutable_info()->set_level(4);
    EXPECT_EQ(PE::Kind(chest), "cb_daily");
    EXPECT_EQ(PE::Level(chest), 4);
    EXPECT_EQ(PE::PriceStr(chest), "free");
    EXPECT_EQ(PE::Count(chest), 1);
}

namespace {

// Builds the odds and prices for one calculation. The prices 11 to 14 all differ, so an item that
// took the price of another card type shows up; the unlock has odds but no price.
PReferencesInfo Odds(float ability, float passive, float star, float onyra, float unlock)
{
    PReferencesInfo info;
    info.set_probabilitycard(ability);
    info.set_probpassivecard(passive);
    info.set_probstarcard(star);
    info.set_probonyracard(onyra);
    info.set_probunlockcard(unlock);
    info.set_abilitycardprice(11);
    info.set_passivecardprice(12);
    info.set_starcardprice(13);
    info.set_onyracardprice(14);
    return info;
}

} // namespace

TEST(SupplyCardOddsTest, FixedOrderAndTheRestSpreadToOne)
{
    // The types are passed with Star first, yet Ability comes out first.
    auto items = PE::CalcCardGenerationInfoItems(Odds(0.2f, 0, 0.3f, 0, 0),
                                                 std::vector{PBaseCardType_Star, PBaseCardType_Ability}, false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].CardType, PBaseCardType_Ability);
    EXPECT_EQ(items[0].CardPrice, 11);
    EXPECT_FALSE(items[0].IsUnlock);
    // The odds 0.2 and 0.3 leave 0.5, which is shared equally, 0.25 for each item. Ability ends at
    // 0.2 + 0.25 = 0.45 and Star adds 0.55, which makes the total 1.
    EXPECT_FLOAT_EQ(items[0].Probability, 0.45f);
    EXPECT_EQ(items[1].CardType, PBaseCardType_Star);
    EXPECT_EQ(items[1].CardPrice, 13);
    EXPECT_EQ(items[1].Probability, 1.0f);

    // A total of 1 or more stays as it is.
    items = PE::CalcCardGenerationInfoItems(Odds(0.5f, 0, 0.7f, 0, 0),
                                            std::vector{PBaseCardType_Star, PBaseCardType_Ability}, false);
    EXPECT_FLOAT_EQ(items[0].Probability, 0.5f);
    // Running total of 0.5 + 0.7, not scaled down to 1.
    EXPECT_FLOAT_EQ(items[1].Probability, 1.2f);

    // All four types and the unlock, in the fixed order, with the unlock last and without a type or a price.
    google::protobuf::RepeatedField<int> types;
    // Protobuf keeps repeated enum fields as ints, so the calculation must accept this container
    // as well as a vector of enums.
    for (const auto type : {PBaseCardType_OnyraCard, PBaseCardType_Passive, PBaseCardType_Star, PBaseCardType_Ability})
        types.Add(type);
    items = PE::CalcCardGenerationInfoItems(Odds(0.1f, 0.1f, 0.1f, 0.1f, 0.1f), types, true);
    ASSERT_EQ(items.size(), 5u);
    const std::vector<std::optional<PBaseCardType>> order{PBaseCardType_Ability, PBaseCardType_Passive,
                                                          PBaseCardType_Star, PBaseCardType_OnyraCard, std::nullopt};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].CardType, order[i]);
        // Five odds of 0.1 leave 0.5, another 0.1 for each, so the totals rise in steps of 0.2.
        EXPECT_FLOAT_EQ(items[i].Probability, 0.2f * static_cast<float>(i + 1));
    }
    EXPECT_TRUE(items[4].IsUnlock);
    EXPECT_FALSE(items[4].CardPrice);
    EXPECT_EQ(items[4].Probability, 1.0f);

    // In single precision these odds spread to 0.99999994 for the last item; a draw of 1 would find nothing.
    items = PE::CalcCardGenerationInfoItems(Odds(0.02f, 0.07f, 0.02f, 0.07f, 0.02f), types, true);
    // Compared exactly and not with EXPECT_FLOAT_EQ, which would let 0.99999994 pass.
    EXPECT_EQ(items.back().Probability, 1.0f);
    // Only the last item may be set to 1. Here the odds sum to 0.2 and each gets 0.16 more, so the
    // fourth total is about 0.82 and the unlock keeps its 0.18.
    EXPECT_LT(items[3].Probability, 1.0f);
    // Without types and without the unlock there is nothing to draw from, whatever the odds say.
    EXPECT_TRUE(PE::CalcCardGenerationInfoItems(Odds(1, 1, 1, 1, 1), std::vector<PBaseCardType>{}, false).empty());
}
