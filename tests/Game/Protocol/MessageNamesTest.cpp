/*
 * Checks how declared protobuf names are turned into property names and short enum names, and how
 * the set case of a oneof is reported under such a name. The two conversions have their own tables
 * because their rules differ, above all in what happens to capitals and to letters after digits.
 * The oneof tests walk one record through its cases and separate a oneof with nothing set from a
 * oneof that does not exist.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Game/Protocol/MessageNames.h"
#include "Game/Protocol/OneofCase.h"
#include "Support/ParamNames.h"
#include "test_messages.pb.h"

using Game::Protocol::CaseName;
using Game::Protocol::EnumValueShortName;
using Game::Protocol::PropertyName;
using Game::Protocol::SetCaseField;

namespace {

struct NameCase {
    const char* declared;
    const char* expected;
};

class PropertyNameTest : public testing::TestWithParam<NameCase> {};

// The first letter and a letter after an underscore become capitals, underscores go, and the rest
// stays. In "Level_2x" the digit takes the place after the underscore, so the x stays small.
TEST_P(PropertyNameTest, FromDeclaredName)
{
    EXPECT_EQ(PropertyName(GetParam().declared), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PropertyNameTest,
                         testing::Values(NameCase{"id", "Id"}, NameCase{"DeviceId", "DeviceId"},
                                         NameCase{"Local_RoomsInfo", "LocalRoomsInfo"},
                                         NameCase{"plain_number", "PlainNumber"}, NameCase{"key", "Key"},
                                         NameCase{"a__b", "AB"}, NameCase{"trailing_", "Trailing"},
                                         NameCase{"_lead", "Lead"}, NameCase{"Level_2x", "Level2x"}, NameCase{"", ""}),
                         [](const auto& info) { return TestSupport::CaseName(info.param.declared); });

// One row: the declared value name, the name of its enum, and the short name expected.
struct EnumNameCase {
    const char* declared;
    const char* enumName;
    const char* expected;
};

class EnumValueShortNameTest : public testing::TestWithParam<EnumNameCase> {};

// After the enum name and its underscore are removed, a capital that follows a capital becomes
// small. "PMarket_IOSGameCenter" leaves "IOSGameCenter": O, S and G each follow a capital, C
// follows a small letter, which gives "IosgameCenter".
TEST_P(EnumValueShortNameTest, FromDeclaredName)
{
    EXPECT_EQ(EnumValueShortName(GetParam().declared, GetParam().enumName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnumValueShortNameTest,
    testing::Values(EnumNameCase{"PMarket_IOSGameCenter", "PMarket", "IosgameCenter"},
                    EnumNameCase{"PRegenerableObjectType_Pet_Health", "PRegenerableObjectType", "PetHealth"},
                    EnumNameCase{"PBottleType_Elixir", "PBottleType", "Elixir"},
                    EnumNameCase{"PMarket_GoolePlayService", "PMarket", "GoolePlayService"},
                    // Nested enums declare bare names: only the recasing applies.
                    EnumNameCase{"Unset", "PType", "Unset"}, EnumNameCase{"HP_MAX", "PType", "HpMax"},
                    // The prefix must be the whole enum name followed by its underscore.
                    EnumNameCase{"PMarketing_Ads", "PMarket", "PmarketingAds"},
                    EnumNameCase{"PMarketAds", "PMarket", "PmarketAds"},
                    // After a digit a letter is capitalised; digits stay.
                    EnumNameCase{"PKind_Tier2boss", "PKind", "Tier2Boss"}, EnumNameCase{"PKind_x2", "PKind", "X2"}),
    [](const auto& info) { return TestSupport::CaseName(info.param.declared); });

TEST(EnumValueShortNameTest, FromDescriptor)
{
    const auto* type = hmtest::TMarket_descriptor();
    // This overload needs no enum name passed in and gives the same result as the table for the
    // same pattern.
    EXPECT_EQ(EnumValueShortName(*type->FindValueByName("TMarket_IOSGameCenter")), "IosgameCenter");
    EXPECT_EQ(EnumValueShortName(*type->FindValueByName("TMarket_Pet_Health")), "PetHealth");
    EXPECT_EQ(EnumValueShortName(*type->FindValueByName("TMarket_Unset")), "Unset");
}

TEST(OneofCaseTest, NamesTheSetCase)
{
    hmtest::TRecord record;
    EXPECT_EQ(CaseName(record, "Data"), "None");
    // With no case set there is no field to return, so callers must check for null before using
    // the result.
    EXPECT_EQ(SetCaseField(record, "Data"), nullptr);

    // Touching the sub-message is enough to select its case, even though it stays empty.
    record.mutable_first_item();
    EXPECT_EQ(CaseName(record, "Data"), "FirstItem");
    EXPECT_EQ(SetCaseField(record, "Data")->number(), 20);

    // Setting 0 still selects the case, and it replaces the item set before.
    record.set_plain_number(0);
    EXPECT_EQ(CaseName(record, "Data"), "PlainNumber");

    record.mutable_secondscalars();
    EXPECT_EQ(CaseName(record, "Data"), "SecondScalars");

    record.clear_Data();
    EXPECT_EQ(CaseName(record, "Data"), "None");
}

TEST(OneofCaseTest, UnknownOneofIsRefused)
{
    // The oneof is looked up by its declared name with exact case, so "data" does not find "Data".
    // An unknown name throws, unlike an unset oneof, which gives "None" or null.
    EXPECT_THROW(CaseName(hmtest::TRecord(), "data"), std::invalid_argument);
    EXPECT_THROW(SetCaseField(hmtest::TItem(), "Data"), std::invalid_argument);
}

} // namespace
