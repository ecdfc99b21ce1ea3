/*
 * Checks the start-up checks that warn about a wrong screen shape, game mode or session id.
 * ExtraChecker reports each problem twice, to the log and to an information window, and the
 * fixture replaces the window with a function that collects what would be shown. The checks read
 * shared state (screen resolution, game configuration and runtime settings), so each test sets
 * these first, runs a check, and then compares both outputs.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Rendering/Screen.h"
#include "Game/Global/ExtraChecker.h"
#include "Game/Global/GameConfig.h"
#include "GlobalTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::ExtraChecker;
using Game::GameConfig;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One message for the information window. The defaulted comparison is what lets ElementsAre match
// whole messages.
struct Shown {
    std::string title;
    std::string text;
    bool isError;
    bool operator==(const Shown&) const = default;
};

class ExtraCheckerTest : public ShippedConfigTest {
protected:
    void SetUp() override
    {
        ShippedConfigTest::SetUp();
        ExtraChecker::SetInfoWindow([this](const std::string& title, const std::string& text, bool isError) {
            shown.push_back({title, text, isError});
        });
    }
    void TearDown() override
    {
        // The window function is static and captures this fixture, so it must be removed before
        // the fixture is destroyed.
        ExtraChecker::SetInfoWindow({});
        // The resolution is shared by all tests in the process, and a landscape size left behind
        // would make later orientation checks fail.
        Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
        ShippedConfigTest::TearDown();
    }

    std::vector<Shown> shown;
};

TEST_F(ExtraCheckerTest, APortraitScreenPassesAndAnyOtherIsAnError)
{
    ExtraChecker::CheckScreenOrientation();
    EXPECT_THAT(shown, IsEmpty());
    // A square screen counts as wrong too: at 1000 by 1000 the height is not greater than the
    // width.
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1000, 1000}}) {
        shown.clear();
        Engine::Screen::SetResolution(width, height);
        LogCapture log;
        ExtraChecker::CheckScreenOrientation();
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Wrong screen aspect ratio. Need portrait orientation."));
        EXPECT_THAT(shown, ElementsAre(Shown{"<color=red>Error</color>",
                                             "<color=red>Wrong screen aspect ratio. Need portrait orientation.</color>",
                                             true}));
    }
}

TEST_F(ExtraCheckerTest, AReleaseBuildMustStartTheGameItself)
{
    // The shipped configuration on the default portrait screen passes every check, so nothing is
    // shown.
    ExtraChecker::CheckExtra();
    EXPECT_THAT(shown, IsEmpty());

    // Both conditions are broken at once here; the message lists the build type and both settings,
    // so it reads the same way whichever one is at fault.
    GameConfig::SetGameMode(Game::GameMode::StandaloneBattle);
    Config().manualSelectGameMode = true;
    LogCapture log;
    ExtraChecker::CheckGameMode();
    const std::string message = "For release build need other Game Mode. See conditions...\nisDebugBuild=False\n"
                                "GameMode=StandaloneBattle\nManual Select=True";
    EXPECT_THAT(shown, ElementsAre(Shown{"Bad Game Mode", message, true}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, message));

    // Manual choice alone is enough; a development build may do either.
    shown.clear();
    // The mode is right again but manual selection is still on from above, so exactly one message
    // is expected.
    GameConfig::SetGameMode(Game::GameMode::Default);
    ExtraChecker::CheckGameMode();
    EXPECT_EQ(shown.size(), 1u);
    Engine::RuntimeSettings development;
    development.isDevelopmentBuild = true;
    MakeRuntime(development);
    shown.clear();
    GameConfig::SetGameMode(Game::GameMode::EndlessRandomBattle);
    ExtraChecker::CheckGameMode();
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(ExtraCheckerTest, ACustomSessionIdInUseIsPointedOutButNeverShownInClear)
{
    // The id has 36 characters, so the window shows 32 asterisks followed by the last four, 89ab.
    const std::string sid = "5f2b9c1e-aaaa-bbbb-cccc-0123456789ab";
    Config().isUseCustomSid_v0 = true;
    Config().customSid_v0 = sid;
    ExtraChecker::CheckGameMode();
    EXPECT_THAT(shown, IsEmpty()); // honoured only in the editor

    Engine::RuntimeSettings editor;
    editor.isEditor = true;
    MakeRuntime(editor);
    // Created after the new runtime, so the single expected record can only come from the check
    // itself.
    LogCapture log;
    ExtraChecker::CheckGameMode();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "<color=yellow>Warning</color>");
    EXPECT_FALSE(shown[0].isError);
    EXPECT_EQ(shown[0].text, "IsUseCustomSid:True\nCustomSid:" + std::string(sid.size() - 4, '*') + "89ab");
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].type, Engine::LogType::Warning);
    // The log is searched for the first eight characters as well, since masking the window alone
    // would still leave the id readable there.
    for (const auto& record : log.records) EXPECT_THAT(record.message, ::testing::Not(HasSubstr(sid.substr(0, 8))));
}

TEST(ExtraCheckerMaskTest, ShortSecretsShowNothing)
{
    // The mask keeps the length of the text. Up to 11 characters everything is hidden; at 12 the
    // last four appear after eight asterisks.
    EXPECT_EQ(ExtraChecker::MaskSecret(""), "");
    EXPECT_EQ(ExtraChecker::MaskSecret("abc"), "***");
    EXPECT_EQ(ExtraChecker::MaskSecret("abcdefghijk"), "***********");
    EXPECT_EQ(ExtraChecker::MaskSecret("abcdefghijkl"), "********ijkl");
}

} // namespace
} // namespace TestSupport
