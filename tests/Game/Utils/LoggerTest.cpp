/*
 * Checks which records Logger and MyAssert write, and how the logging configuration switches
 * loggers on. Loggers are kept by name for the whole process, so the tests use names of their own
 * and clear remembered state before relying on it. LogCapture collects the records a test causes,
 * and the configuration tests write a file to a temporary resource root, call Logger::Init and
 * then look at the loggers. The assert tests compare exception texts with a source place taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <source_location>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Resources/Resources.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/MyAssert.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

using Engine::LogType;
using Game::Logger;

namespace {

// Points the resources at a temporary folder holding one "logging_config", and forgets the configuration
// of earlier tests.
class LoggerConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before SetRoot replaces it, since TearDown puts it back.
        previousRoot = Engine::Resources::Root();
        // The test's name in the path keeps the tests of this fixture out of each other's folders.
        root = std::filesystem::temp_directory_path() /
               ("hm_logger_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root);
        Engine::Resources::SetRoot(root);
        Logger::ResetConfiguration();
    }
    void TearDown() override
    {
        // The configuration is process-wide, so it is dropped here lest later tests see it. The
        // old root returns before the folder is deleted, so the resources do not point at a
        // missing folder.
        Logger::ResetConfiguration();
        Engine::Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is written before a
    // following Init reads it. Each call replaces the previous content.
    void WriteConfig(const std::string& json) { std::ofstream(root / "logging_config.json") << json; }

    std::filesystem::path root;
    std::filesystem::path previousRoot;
};

} // namespace

TEST(LoggerTest, CreateReturnsOneLoggerPerName)
{
    struct Probe {};
    Logger& a = Logger::Create("SameName");
    // Compares addresses: a second logger with an equal name would not be enough.
    EXPECT_EQ(&a, &Logger::Create("SameName"));
    EXPECT_EQ(&Logger::Create<Probe>(), &Logger::Create(Game::TypeName<Probe>()));
    // The type's name comes without its namespace.
    EXPECT_EQ(Game::TypeName<Game::Logger>(), "Logger");
}

TEST(LoggerTest, RecordFormat)
{
    TestSupport::LogCapture log;
    Logger& logger = Logger::Create("Battle");
    // Taken once and passed on, so that the expected text can be built from the very place the
    // record should name.
    const auto place = std::source_location::current();
    logger.LogWarning("m", place);
    ASSERT_EQ(log.records.size(), 1u);
    // TestBody is the function GoogleTest generates for a test. "[Battle] m", the line break and
    // "TestBody " make 20 characters, which is why "(at" is expected at index 20 below.
    EXPECT_EQ(log.records[0].message,
              std::string("[Battle] m\nTestBody (at ") + place.file_name() + ":" + std::to_string(place.line()) + ")");
    // Paths are relative to the repository root, so every checkout writes the same record.
    EXPECT_EQ(log.records[0].message.find("(at tests/Game/Utils/LoggerTest.cpp:"), 20u) << log.records[0].message;
}

namespace {
// Gives the running compiler's own spelling of a function template's signature, to go with the
// handwritten ones in MemberNameFromSignatures.
template <class T>
std::source_location TemplatedPlace(T)
{
    return std::source_location::current();
}
} // namespace

TEST(LoggerTest, AnErrorLoggedOncePrintsEachMessageAtItsFirstCallOnly)
{
    TestSupport::LogCapture log;
    const Logger& logger = Logger::Create("OnceProbe");
    // The logger outlives the test, so a repeated run in one process would otherwise find both
    // messages already printed.
    logger.ForgetPrintedOnce();
    for (int i = 0; i < 3; ++i) {
        logger.LogErrorOnce("first");
        logger.LogErrorOnce("second");
    }
    // Another logger's message of the same text is its own.
    const Logger& other = Logger::Create("OtherOnceProbe");
    other.ForgetPrintedOnce();
    other.LogErrorOnce("first");
    EXPECT_EQ(log.Count(LogType::Error, "[OnceProbe] first"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "[OnceProbe] second"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "[OtherOnceProbe] first"), 1);

    // After forgetting, the same text prints again, which brings its count from 1 to 2.
    logger.ForgetPrintedOnce();
    logger.LogErrorOnce("first");
    EXPECT_EQ(log.Count(LogType::Error, "[OnceProbe] first"), 2);
}

TEST(LoggerTest, MemberNameFromSignatures)
{
    // The first parenthesis does not always open the parameter list: in "std::function<void(int)>
    // Game::Make()" it belongs to the return type. Template arguments can likewise hold "::" and
    // blanks, so none of these can be searched for without regard to nesting.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"void Game::Battle::Run(int)", "Run"},
        {"int main()", "main"},
        {"Engine::Task<void> Game::Fighter::Loop(std::shared_ptr<Game::Fighter>)", "Loop"},
        // Function templates, as the two compilers write them.
        {"void Game::Run<std::vector<int> >(T)", "Run"},
        {"void Game::Run(T) [with T = std::vector<int>]", "Run"},
        {"void Game::Outer<std::map<int, int> >::Inner(int)", "Inner"},
        {"std::function<void(int)> Game::Make()", "Make"},
        {"void {anonymous}::Helper()", "Helper"},
        {"void (anonymous namespace)::Helper()", "Helper"},
        {"Game::Fighter::~Fighter()", "~Fighter"},
        {"bool Game::Position::operator==(Game::Position) const", "operator=="},
        {"auto Game::Cell::operator()() const", "operator()"},
        // Inside a lambda: the function that holds it.
        {"Game::Battle::Start()::<lambda()>", "Start"},
        {"auto Game::Battle::Start()::(anonymous class)::operator()() const", "Start"},
    };
    for (const auto& [signature, name] : cases) EXPECT_EQ(Logger::MemberName(signature), name) << signature;
    EXPECT_EQ(Logger::MemberName(TemplatedPlace(std::vector<std::map<int, int>>{}).function_name()), "TemplatedPlace");
}

TEST_F(LoggerConfigTest, ConfiguredNamesColoursAndChannels)
{
    TestSupport::LogCapture log;
    // These two exist before Init and CfgAfter is created after it; the configuration has to reach
    // both kinds.
    Logger& before = Logger::Create("CfgBefore");
    Logger& silent = Logger::Create("CfgSilent");
    // An entry is a name, then optionally "#" with a colour and "->" with a channel; a leading "!"
    // switches the logger off.
    WriteConfig(R"({"Logs": ["CfgBefore#ff8800->combat", "!CfgSilent", "CfgArrow->", "CfgAfter#00ff00"]})");
    Logger::Init();

    EXPECT_TRUE(before.Enabled());
    EXPECT_EQ(before.ColoredName(), "<color=#ff8800>CfgBefore</color>");
    EXPECT_EQ(before.Channel(), "combat");
    EXPECT_FALSE(silent.Enabled());
    EXPECT_TRUE(Logger::Create("CfgArrow->").Enabled()); // an arrow with nothing behind it is part of the name
    Logger& after = Logger::Create("CfgAfter");
    EXPECT_TRUE(after.Enabled());
    EXPECT_EQ(after.ColoredName(), "<color=#00ff00>CfgAfter</color>");

    // Switching a logger off drops only its ordinary lines; warnings and errors still come
    // through. The single Log record counted below is the one from before.
    before.Log("plain");
    silent.Log("plain");
    silent.LogWarning("warned");
    silent.LogError("failed");
    EXPECT_EQ(log.Messages(LogType::Log).size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "[CfgSilent] warned"));
    EXPECT_TRUE(log.Contains(LogType::Error, "[CfgSilent] failed"));

    // A second Init only warns, which is why tests that load another configuration must reset
    // first.
    Logger::Init();
    EXPECT_TRUE(log.Contains(LogType::Warning, "stop because already initialized"));
}

TEST_F(LoggerConfigTest, MalformedConfigurationEnablesNothing)
{
    // In turn: an empty entry, one name with two colours, one name with two channels, cut-off
    // JSON, a root that is no object, and a repeated key. Each rejects the whole configuration
    // with one error, so even the valid "CfgBad" beside an empty entry stays off.
    for (const char* json : {R"({"Logs": ["CfgBad", ""]})", R"({"Logs": ["CfgBad#1", "CfgBad#2"]})",
                             R"({"Logs": ["CfgBad->a", "CfgBad->b"]})", R"({"Logs": [)", R"([1, 2])",
                             R"({"Logs": ["CfgBad"], "Logs": []})"}) {
        TestSupport::LogCapture log;
        // Without the reset, Init would stop at "already initialized" from the second text on and
        // never read it.
        Logger::ResetConfiguration();
        WriteConfig(json);
        Logger::Init();
        EXPECT_FALSE(Logger::Create("CfgBad").Enabled()) << json;
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << json;
    }
}

TEST_F(LoggerConfigTest, SettingsAssetIsTheFallback)
{
    // No logging_config.json is written here, so Init has only the asset to read.
    std::ofstream(root / "LoggingConfig.asset") << R"({"Logs": ["CfgFromAsset#123456"]})";
    Logger::Init();
    // The settings asset lists plain names: the colour syntax is not read there.
    EXPECT_TRUE(Logger::Create("CfgFromAsset#123456").Enabled());
    EXPECT_FALSE(Logger::Create("CfgFromAsset").Enabled());
}

TEST(AssertTest, MessagesCarryTheCallersPlace)
{
    const auto place = std::source_location::current();
    const std::string where = std::string(place.file_name()) + ":" + std::to_string(place.line());
    // Caught by hand instead of with EXPECT_THROW because the message is checked too; FAIL()
    // reports an assert that did not throw.
    try {
        Logger::Assert(false, place);
        FAIL();
    } catch (const Logger::AssertException& e) {
        EXPECT_EQ(std::string(e.what()), "at " + where);
        EXPECT_FALSE(e.StackTrace().empty());
    }
    try {
        Logger::Assert(false, "m", place);
        FAIL();
    } catch (const Logger::AssertException& e) {
        // A message goes on a line of its own before the place.
        EXPECT_EQ(std::string(e.what()), "m\nat " + where);
    }
    EXPECT_NO_THROW(Logger::Assert(true, "m"));
}

TEST(MyAssertTest, LogsOnlyWhileEnabled)
{
    TestSupport::LogCapture log;
    // A static switch shared by the whole process, so the test sets it itself before each half.
    Game::MyAssert::IsEnabled = false;
    Game::MyAssert::IsFalse(true, "m");
    EXPECT_TRUE(log.records.empty());
    Game::MyAssert::IsEnabled = true;
    Game::MyAssert::IsFalse(true, "m");
    // The third argument turns the record into a warning.
    Game::MyAssert::IsFalse(true, "w", true);
    Game::MyAssert::AreEqual(1, 2, "eq");
    // Adds no record even while enabled, so the four calls leave three.
    Game::MyAssert::IsTrue(false, "never checks");
    ASSERT_EQ(log.records.size(), 3u);
    EXPECT_EQ(log.records[0].message, "MyAssert: message='m'");
    EXPECT_EQ(log.records[1].type, LogType::Warning);
    EXPECT_EQ(log.records[2].message, "message='eq'\nexpected='1'\nactual='2'");
}

// The message boxes are the one trace of the back key's quit question (and of every other box) in a run
// without a window of its own, and the developer panel tells what its tools did only in ordinary lines, so the
// shipped configuration must let them through.
TEST_F(LoggerConfigTest, TheShippedConfigurationShowsTheMessageBoxesAndTheDeveloperPanel)
{
    // Replaces the temporary root that SetUp chose. TearDown still restores the earlier root and
    // removes only the temporary folder.
    Engine::Resources::SetRoot(TestSupport::ShippedResources());
    Logger::Init();
    for (const char* name : {"SimpleInfoWindow", "Main", "DebugMainPanel"})
        EXPECT_TRUE(Logger::Create(name).Enabled()) << name;
}
