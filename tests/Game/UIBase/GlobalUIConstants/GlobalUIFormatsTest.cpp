/*
 * Checks the text the UI shows for numbers, amounts, times and coloured names. The fixture writes
 * small language files and a colour bank into a temporary folder and makes it the resources root;
 * each test then picks a language through Translator before it formats anything. Names pass from a
 * kind to a translation key, then to a colour key and the tag around the text. The last test needs
 * none of this, as it reads constants only.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UIBase/ColorsBank/ColorsBankManager.h"
#include "Game/UIBase/ColorsBank/ScriptableColorsBank.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIColors.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIKinds.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

namespace UI = Game::GlobalUIConstants;
using Game::Translator;

class GlobalUIFormatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The English file has just the two unit words, so the tests of names run in Russian,
        // where the name keys exist.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"sec": "сек", "level_short_1": "ур", "un_bear": "медведь", "ab_punch": "удар",
                      "passive_skin": "шкура", "state_poison": "яд", "elf_title": "эльфы"})");
        WriteFile(resources.Path() / "Localization" / "LangEN.json", R"({"sec": "sec", "level_short_1": "lvl"})");
        // A colour is found by an entry in "keys", not by its "id", and one colour may serve
        // several keys. Channels are fractions of 255 written as hex: 0.8 gives CC, 0.2 gives 33,
        // and an alpha of 0.5 gives 80.
        WriteFile(resources.Path() / "ColorsBank.asset", R"({"items": [
            {"id": "pet", "color": {"r": 1, "g": 0.8, "b": 0.2, "a": 1}, "keys": ["pet", "race_elf"]},
            {"id": "ab", "color": {"r": 0.4, "g": 0.8, "b": 1, "a": 1}, "keys": ["ab_desc"]},
            {"id": "good", "color": {"r": 0, "g": 1, "b": 0, "a": 1}, "keys": ["state_positive"]},
            {"id": "bad", "color": {"r": 1, "g": 0, "b": 0, "a": 0.5}, "keys": ["state_negative"]}]})");
    }
    // Clears the singletons between tests, because the temporary folder they read from lasts for
    // one test only.
    void TearDown() override { Game::ObjectSingletonsContainer::ClearAll(); }

    TempFolder resources;
    // Must stay declared after the folder: it is built from the folder's path, and members are
    // destroyed in reverse order, so the root is given back before the folder goes.
    ScopedResourcesRoot root{resources.Path()};
};

TEST_F(GlobalUIFormatsTest, NumbersAndAmounts)
{
    Translator::Singleton().Init("EN");
    EXPECT_EQ(UI::GetSignedNumber(5), "+5");
    EXPECT_EQ(UI::GetSignedNumber(-3), "-3");
    EXPECT_EQ(UI::GetSignedNumber(0), "0");
    EXPECT_EQ(UI::GetColoredSignedNumber(0), R"(<color="white">0</color>)");
    EXPECT_EQ(UI::GetColoredSignedNumber(-4), R"(<color="red">-4</color>)");
    EXPECT_EQ(UI::GetColoredSignedNumber(5), R"(<color="green">+5</color>)");
    // The whole part is left out when it is zero, and one decimal is kept with halves rounded away
    // from zero: 1.25 becomes 1.3.
    EXPECT_EQ(UI::GetColoredSignedNumber(0.5f), R"(<color="green">+.5</color>)");
    EXPECT_EQ(UI::GetColoredSignedNumber(1.25f), R"(<color="green">+1.3</color>)");
    // Rounds to zero, so the zero section, but coloured after the value.
    EXPECT_EQ(UI::GetColoredSignedNumber(-0.04f), R"(<color="red">0</color>)");
    EXPECT_EQ(UI::GetColoredSignedNumber(0.0f), R"(<color="white">0</color>)");
    // NaN is neither equal to zero nor above it, so it ends with the negatives.
    EXPECT_EQ(UI::GetColorNameFromSignedNumber(std::nan("")), "red");

    EXPECT_EQ(UI::FormatAmountN0(1234567), "1,234,567");
    EXPECT_EQ(UI::FormatAmountX(12), "x12");
    EXPECT_EQ(UI::FormatAmountXN0(1500), "x1,500");
    // Halves go to the even whole: 12.5 gives 12 and 13.5 gives 14. The last case, -0.5, rounds to
    // zero and shows no minus sign.
    EXPECT_EQ(UI::FormatPercent(0.125), "12%");
    EXPECT_EQ(UI::FormatPercent(0.135), "14%");
    EXPECT_EQ(UI::FormatPercent(1.0), "100%");
    EXPECT_EQ(UI::FormatPercent(-0.005), "0%");

    EXPECT_EQ(UI::FormatMseconds(1500), "1.5sec");
    EXPECT_EQ(UI::FormatMseconds(2000), "2sec");
    // Whether a decimal is shown depends on the exact milliseconds, not on the rounded result:
    // 2000 is whole and gives "2sec", while 999 rounds to one second yet keeps its "1.0".
    EXPECT_EQ(UI::FormatMseconds(999), "1.0sec");
    EXPECT_EQ(UI::FormatMseconds(250), "0.3sec");
    EXPECT_EQ(UI::FormatMseconds(0), "0sec");
    EXPECT_EQ(UI::FormatName("Bear", 3), "Bear lvl.3");
    Translator::Singleton().Init("RU");
    EXPECT_EQ(UI::FormatMseconds(1500), "1.5сек");
    EXPECT_EQ(UI::FormatName("Медведь", 3), "Медведь ур.3");
}

TEST_F(GlobalUIFormatsTest, RemainingTimes)
{
    Translator::Singleton().Init("EN");
    const double inf = std::numeric_limits<double>::infinity();
    // time1 is a clock whose hours run past 24 and vanish when zero. time2 lists the units,
    // skipping zero ones except the seconds: 90000 is "1d 1h 0c". Without seconds, less than a
    // minute leaves an empty string. time3 stops after the two largest units. 59.9996 shows as a
    // full minute, so rounding comes before the split into units. In the infinite case the clock's
    // hours are 10675199 * 24 + 2.
    const struct {
        double seconds;
        const char *time1, *time2, *time2NoSeconds, *time3;
    } cases[] = {
        {3725, "01:02:05", "1h 2m 5c", "1h 2m", "1h 2m"},
        {59, "00:59", "59c", "", "59c"},
        {90000, "25:00:00", "1d 1h 0c", "1d 1h", "1d 1h"},
        {3661, "01:01:01", "1h 1m 1c", "1h 1m", "1h 1m"},
        {30, "00:30", "30c", "", "30c"},
        {0, "00:00", "0c", "", "0c"},
        {90061, "25:01:01", "1d 1h 1m 1c", "1d 1h 1m", "1d 1h"},
        {61, "01:01", "1m 1c", "1m", "1m 1c"},
        {5, "00:05", "5c", "", "5c"},
        {59.9996, "01:00", "1m 0c", "1m", "1m 0c"},
        {-1, "0", "0", "0", "0"},
        // Not a time at all: nothing, as a negative one.
        {std::nan(""), "0", "0", "0", "0"},
        {-inf, "0", "0", "0", "0"},
        // Beyond the longest span the clock holds: that span.
        {inf, "256204778:48:05", "10675199d 2h 48m 5c", "10675199d 2h 48m", "10675199d 2h"},
        {1e300, "256204778:48:05", "10675199d 2h 48m 5c", "10675199d 2h 48m", "10675199d 2h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UI::GetFormattedTime1(c.seconds), c.time1) << c.seconds;
        EXPECT_EQ(UI::GetFormattedTime2(c.seconds), c.time2) << c.seconds;
        EXPECT_EQ(UI::GetFormattedTime2(c.seconds, false), c.time2NoSeconds) << c.seconds;
        EXPECT_EQ(UI::GetFormattedTime3(c.seconds), c.time3) << c.seconds;
    }
    Translator::Singleton().Init("RU");
    // The unit letters follow the chosen language although the fixture's files hold no keys for
    // them. The clock form has no letters and reads the same in both.
    EXPECT_EQ(UI::GetFormattedTime2(90061), "1д 1ч 1м 1с");
    EXPECT_EQ(UI::GetFormattedTime3(61), "1м 1с");
    EXPECT_EQ(UI::GetFormattedTime1(3725), "01:02:05");
}

TEST_F(GlobalUIFormatsTest, NamesAndColouredNames)
{
    Translator::Singleton().Init("RU");
    // The character's name is put in capitals; the other names stay as translated.
    EXPECT_EQ(UI::GetCharacterName("un_bear"), "МЕДВЕДЬ");
    // Here true means active and looks up "ab_punch", false looks up "passive_skin". In
    // GetColoredAbilityName below the flag has the opposite sense: false goes with "punch" and
    // true with "skin".
    EXPECT_EQ(UI::GetAbilityName("punch", true), "удар");
    EXPECT_EQ(UI::GetAbilityName("skin", false), "шкура");
    EXPECT_EQ(UI::GetStateName("poison"), "яд");
    EXPECT_EQ(UI::GetColoredPetName("un_bear"), "<#FFCC33FF>МЕДВЕДЬ</color>");
    EXPECT_EQ(UI::GetColoredAbilityName("punch", false), "<#66CCFFFF>удар</color>");
    EXPECT_EQ(UI::GetColoredAbilityName("skin", true), "<#66CCFFFF>шкура</color>");
    // The flag chooses between the keys "state_positive" and "state_negative"; the name itself is
    // the same either way.
    EXPECT_EQ(UI::GetColoredStateName("poison", true), "<#00FF00FF>яд</color>");
    EXPECT_EQ(UI::GetColoredStateName("poison", false), "<#FF000080>яд</color>");
    EXPECT_EQ(UI::GetColoredRaceName("elf"), "<#FFCC33FF>эльфы</color>");
    // No colour under "state_poison": the text as it is.
    EXPECT_EQ(UI::GetColoredStateName("poison"), "яд");
    EXPECT_EQ(UI::GetColoredText("x", "nothing"), "x");
    // An empty text or key is an error, unlike a key that simply has no colour.
    EXPECT_THROW((void)UI::GetColoredText("", "pet"), Game::ArgumentNullException);
    EXPECT_THROW((void)UI::GetColoredText("x", ""), Game::ArgumentNullException);
}

// Compared letter by letter, spelling included, so that tidying up a constant's value fails here.
// The number format has three sections, for positive, negative and zero.
TEST(GlobalUIKindsTest, KindsAndConstantsReadAsTheDataWritesThem)
{
    EXPECT_EQ(UI::br_cube_gold, "br_cube_gold");
    EXPECT_EQ(UI::BoosterIcosaedrGoldKind, "br_icosaedr_gold");
    EXPECT_EQ(UI::BoosterTetraedrGoldKind, "br_tetraedr_gold");
    EXPECT_EQ(UI::cb_fake_6, "cb_fake_6");
    EXPECT_EQ(UI::cards_any_pet_any_card, "cards_any_pet_any_card");
    EXPECT_EQ(UI::SignedNumberFormat, "+#;-#;0");
    EXPECT_FLOAT_EQ(UI::MoveDialogsDuration, 0.3f);
}

} // namespace
} // namespace TestSupport
