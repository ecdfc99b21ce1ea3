/*
 * Checks a Translator against a temporary Localization folder that holds two good tables and
 * several bad ones, then checks the shipped Russian table for texts it must hold. Init picks a
 * table by language code, and Translate looks a key up and fills in the parameters. Failures show
 * as marked placeholder strings and log messages, so the tests compare exact strings and captured
 * logs. The tested state runs from not initialised through Init and ClearDict to ClearAll, after
 * which Init has to run again.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "GlobalTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::Translator;

class TranslatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text of "chain" names __A__ twice, so a replacement that stopped at the first
        // occurrence would show.
        WriteFile(folder.Path() / "Localization" / "LangRU.json",
                  R"({"used_by": "Used by __PET_NAME__", "hello": "привет", "chain": "__A__ and __A__"})");
        WriteFile(folder.Path() / "Localization" / "LangEN.json", R"({"hello": "hello"})");
        WriteFile(folder.Path() / "Localization" / "LangLIST.json", R"(["hello"])");
        // One value that is not a string spoils the whole table: "hello" is well formed here, yet
        // the test of bad tables expects it to be missing.
        WriteFile(folder.Path() / "Localization" / "LangNUM.json", R"({"hello": "hi", "count": 3})");
        WriteFile(folder.Path() / "Localization" / "LangBROKEN.json", R"({"hello": )");
        WriteFile(folder.Path() / "Localization" / "LangTWICE.json", R"({"hello": "hi", "hello": "hey"})");
        // Reachable only by a code that is a path.
        WriteFile(folder.Path() / "Localization" / "LangRU" / "x.json", R"({"hello": "outside"})");
    }
    // Runs after a test stopped by a failed ASSERT too, so the shared singletons are cleared
    // before the next test.
    void TearDown() override { Game::ObjectSingletonsContainer::ClearAll(); }

    // The order of these members matters: root is built from folder.Path(), so folder has to come
    // first. Destruction runs the other way round, so the folder outlives the root that points
    // into it.
    TempFolder folder;
    ScopedResourcesRoot root{folder.Path()};
    Translator translator;
};

TEST_F(TranslatorTest, BeforeInitEveryKeyShowsThatItIsNotInitialised)
{
    LogCapture log;
    EXPECT_EQ(translator.Translate("hello"), "!NOT INITED, #hello");
    // The dictionary shows as '' here because no table was ever made; after ClearAll the same
    // message says '0 entries'.
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ::testing::ElementsAre("Not inited Translator, Lang='', dict=''"));
    EXPECT_FALSE(translator.ExistKey("hello"));
    EXPECT_EQ(translator.ToString(), "[Translator: Lang='']");
}

TEST_F(TranslatorTest, KeysGiveTheirTextsAndMissingOnesAPlaceholder)
{
    translator.Init("RU");
    EXPECT_TRUE(translator.IsRU());
    EXPECT_EQ(translator.Translate("hello"), "привет");
    EXPECT_TRUE(translator.ExistKey("hello"));
    EXPECT_FALSE(translator.ExistKey("nope"));

    // The capture starts after Init and the ExistKey calls, so the emptiness check below covers
    // only the plain lookup of a missing key.
    LogCapture log;
    EXPECT_EQ(translator.Translate("nope"), "#nope");
    EXPECT_TRUE(log.records.empty());
    // The third argument turns the warning on; the returned placeholder is the same with or
    // without it.
    EXPECT_EQ(translator.Translate("nope", {}, true), "#nope");
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ::testing::ElementsAre("no translation, key='nope', res='#nope'"));

    // An empty key gets its own placeholder and an error, even without the third argument, instead
    // of a bare "#".
    EXPECT_EQ(translator.Translate(""), "!NULL KEY");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "IsNullOrEmpty key"));
    EXPECT_EQ(translator.ToString(), "[Translator: Lang='RU']");
}

TEST_F(TranslatorTest, ParametersAreFilledInTheirOrderLiterally)
{
    translator.Init("RU");
    EXPECT_EQ(translator.Translate("used_by", {{"__PET_NAME__", "Bear"}}), "Used by Bear");
    // Every occurrence; a later pair also sees what an earlier one put in, an earlier one does not.
    EXPECT_EQ(translator.Translate("chain", {{"__A__", "x__B__"}, {"__B__", "y"}}), "xy and xy");
    // The pairs run one after the other over the whole text. Here __B__ finds nothing in "__A__
    // and __A__", then __A__ brings in x__B__, which stays because the __B__ pair has already run.
    EXPECT_EQ(translator.Translate("chain", {{"__B__", "y"}, {"__A__", "x__B__"}}), "x__B__ and x__B__");
    // A value holding its own name is not filled again.
    EXPECT_EQ(translator.Translate("chain", {{"__A__", "__A____A__"}}), "__A____A__ and __A____A__");
    // No pattern syntax: the name is plain text.
    EXPECT_EQ(translator.Translate("used_by", {{".*", "!"}, {"", "?"}}), "Used by __PET_NAME__");
}

TEST_F(TranslatorTest, OnlyANewLanguageReloadsAndRaisesInited)
{
    std::vector<std::string> events;
    // The handler reads Lang() while the event is being raised, so the recorded codes also prove
    // that the new language is set before subscribers hear of it.
    auto subscription = translator.Inited().Subscribe([&](Translator& sender) { events.push_back(sender.Lang()); });
    translator.Init("RU");
    translator.Init("RU");
    EXPECT_THAT(events, ::testing::ElementsAre("RU"));
    EXPECT_EQ(translator.Translate("hello"), "привет");
    translator.Init("EN");
    EXPECT_THAT(events, ::testing::ElementsAre("RU", "EN"));
    EXPECT_EQ(translator.Translate("hello"), "hello");
    // A new language replaces the old table instead of adding to it: "used_by" is in the RU table
    // only, so it is missing after the change to EN.
    EXPECT_EQ(translator.Translate("used_by"), "#used_by");
    EXPECT_FALSE(translator.IsRU());
}

// Whatever goes wrong with a table, Init still takes the language, raises Inited and leaves no
// texts, not even the well-formed ones of a rejected file.
TEST_F(TranslatorTest, AMissingMalformedOrUnsafeTableLeavesAnEmptyOne)
{
    struct Case {
        const char* lang;
        const char* error;
    };
    // For "RU/x" SetUp really writes LangRU/x.json, with the text "outside". A loader that pasted
    // the code into a path would find it, so the expected error shows that the code itself is
    // refused.
    const Case cases[] = {
        {"DE", "Not found textAsset for lang:DE, create empty dict..."},
        {"LIST", "Malformed translation table for lang:LIST"},
        {"NUM", "Malformed translation table for lang:NUM"},
        {"BROKEN", "Malformed translation table for lang:BROKEN"},
        // A key given twice would keep one of the texts without a word.
        {"TWICE", "Malformed translation table for lang:TWICE"},
        {"RU/x", "Not found textAsset for lang:RU/x"},
        {"../Localization/LangRU", "Not found textAsset for lang:../Localization/LangRU"},
    };
    int inited = 0;
    auto subscription = translator.Inited().Subscribe([&](Translator&) { ++inited; });
    for (const Case& c : cases) {
        LogCapture log;
        translator.Init(c.lang);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error)) << c.lang;
        EXPECT_EQ(translator.Lang(), c.lang);
        // The plain "#hello" differs from the "!NOT INITED" form: after a failed load the
        // translator counts as initialised with an empty table.
        EXPECT_EQ(translator.Translate("hello"), "#hello") << c.lang;
    }
    // One event per case, failed loads included, since each code differs from the one before it.
    EXPECT_EQ(inited, 7);
}

TEST_F(TranslatorTest, ClearingForgetsTheTableAndClearAllTheLanguage)
{
    translator.Init("RU");
    translator.ClearDict();
    EXPECT_EQ(translator.Lang(), "RU");
    // ClearDict keeps the language, so the translator still counts as initialised and the key is
    // merely missing.
    EXPECT_EQ(translator.Translate("hello"), "#hello");
    translator.ClearAll();
    EXPECT_EQ(translator.Lang(), "");
    LogCapture log;
    EXPECT_EQ(translator.Translate("hello"), "!NOT INITED, #hello");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not inited Translator, Lang='', dict='0 entries'"));
    // The table is loaded again, as the language is new again.
    translator.Init("RU");
    EXPECT_EQ(translator.Translate("hello"), "привет");
}

TEST(ShippedTranslationTest, TheRussianTableHasTheShellsTexts)
{
    ScopedResourcesRoot root(ShippedResources());
    LogCapture log;
    Translator translator;
    translator.Init(Translator::LangRU);
    // No record of any type is allowed, so a warning while the shipped table loads fails the test
    // as well.
    EXPECT_TRUE(log.records.empty());
    for (const char* key : {"loading_screen_phase_0",
                            "loading_screen_phase_check_internet",
                            "for_local_mode",
                            "loading_screen_phase_local_data",
                            "loading_screen_phase_google_service_init",
                            "loading_screen_phase_ios_game_center_init",
                            "loading_screen_phase_server",
                            "loading_screen_phase_mobile_notification",
                            "loading_screen_phase_resources",
                            "loading_screen_phase_onyra_skills",
                            "loading_screen_phase_finish_staff",
                            "loading_screen_require_download",
                            "loading_screen_prepare_resources",
                            "loading_screen_try_again_btn",
                            "loading_screen_early_access",
                            "alert_err_network_title",
                            "alert_err_network_message",
                            "try_again_btn_bad_proto_version",
                            "server_auth",
                            "server_init",
                            "waiting",
                            "return_to_game_push",
                            "notify_team_recover_hp",
                            "notify_recover_energy",
                            "test"})
        EXPECT_TRUE(translator.ExistKey(key)) << key;
    // Pins the placeholder name inside the shipped text: if the table spelled __VERSION__
    // differently, the name would stay in the result unfilled.
    EXPECT_EQ(translator.Translate("loading_screen_early_access", {{"__VERSION__", "0.1"}}),
              "Ранний доступ, версия 0.1");
    // These tests use TEST without the fixture, so no TearDown clears the singletons for them.
    Game::ObjectSingletonsContainer::ClearAll();
}

// The battle's info messages over a fighter are keys of the table: one without its text floats as "#miss".
TEST(ShippedTranslationTest, TheRussianTableHasTheBattlesInfoMessages)
{
    ScopedResourcesRoot root(ShippedResources());
    Translator translator;
    translator.Init(Translator::LangRU);
    for (const char* key : {"miss", "state_rejected"}) EXPECT_TRUE(translator.ExistKey(key)) << key;
    Game::ObjectSingletonsContainer::ClearAll();
}

} // namespace
} // namespace TestSupport
