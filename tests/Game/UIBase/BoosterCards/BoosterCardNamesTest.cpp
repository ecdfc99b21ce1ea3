/*
 * Checks how a booster card's display name is put together from its type, its kind and an optional
 * count. The fixture writes a small English language file into a temporary resources folder and
 * loads the translator from it, so the expected names do not depend on the game's real texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Resources/Resources.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UIBase/BoosterCards/BoosterCardToViewModelMapper.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace Mapper = Game::BoosterCardToViewModelMapper;

namespace {

class BoosterCardNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file has to be in place before Init, which reads the language by its code: "EN"
        // leads to LangEN.json.
        TestSupport::WriteFile(resources.Path() / "Localization" / "LangEN.json",
                               R"({"un_bear": "Bear", "ab_punch": "Punch", "passive_thick_skin": "Thick skin",
                                   "oc_weakness": "Weakness"})");
        Game::Translator::Singleton().Init("EN");
    }
    // The translator is a singleton, so it is dropped here to keep these four texts out of later
    // tests.
    void TearDown() override { Game::ObjectSingletonsContainer::ClearAll(); }

    // The folder is declared before the root because the root's initializer uses its path;
    // destruction runs the other way round.
    TestSupport::TempFolder resources;
    TestSupport::ScopedResourcesRoot root{resources.Path()};
};

} // namespace

TEST_F(BoosterCardNamesTest, NamesByCardTypeWithTheCountPostfix)
{
    TestSupport::LogCapture log;
    struct Case {
        PBaseCardType type;
        const char* kind;
        std::optional<int> count;
        const char* name;
    };
    for (const Case& c : {
             // No count and a count of 1 both leave the name bare, while 0 is still written as x0.
             // The key depends on the type: "punch" is looked up as "ab_punch" and "thick_skin" as
             // "passive_thick_skin", but the star and Onyra kinds are used as they are.
             Case{PBaseCardType_Star, "un_bear", std::nullopt, "Bear"},
             Case{PBaseCardType_Star, "un_bear", 1, "Bear"},
             Case{PBaseCardType_Star, "un_bear", 5, "Bear x5"},
             Case{PBaseCardType_Star, "un_bear", 0, "Bear x0"},
             Case{PBaseCardType_Ability, "punch", 2, "Punch x2"},
             Case{PBaseCardType_Passive, "thick_skin", std::nullopt, "Thick skin"},
             Case{PBaseCardType_OnyraCard, "oc_weakness", 3, "Weakness x3"},
         })
        EXPECT_EQ(Mapper::GetName(c.type, c.kind, c.count), c.name) << c.kind << " " << c.count.value_or(-1);
    EXPECT_TRUE(log.records.empty());
}

TEST_F(BoosterCardNamesTest, AnUnexpectedTypeTranslatesTheKindAndAMissingTranslationIsLogged)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(Mapper::GetName(static_cast<PBaseCardType>(4), "un_bear", std::nullopt), "Bear");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "GetName: unexpected cardType=4"));
    // The count is still added for an unexpected type. The log shows Unset by name, but the value
    // 4 above as a number.
    EXPECT_EQ(Mapper::GetName(PBaseCardType_Unset, "un_bear", 2), "Bear x2");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "GetName: unexpected cardType=Unset"));

    // The missing key comes back with a leading #, prefix included, so the gap is visible on
    // screen as well as in the log.
    EXPECT_EQ(Mapper::GetName(PBaseCardType_Ability, "kick", std::nullopt), "#ab_kick");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "ab_kick"));
}
