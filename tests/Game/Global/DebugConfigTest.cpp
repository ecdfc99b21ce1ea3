/*
 * Checks who counts as a debug device and how the settings file of such a device is created, read,
 * replaced and saved. A device qualifies through the list in the resources, a development build,
 * or a later switch from the server or the extra configuration. The constructor already reads the
 * list and the file, so each test prepares files, build flags and the panel initializer before it
 * creates a DebugConfig. Being in the list matters separately, because only then may the stored
 * variant choose the servers.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Storage/AtomicFile.h"
#include "Game/Global/DebugConfig.h"
#include "GlobalTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::DebugConfig;
using Game::GameConfig;
using Kind = Game::GameConfig::ServerModeKind;
using Option = Game::DebugConfig::ShowOptionKind;

// The id this device has in the tests. The malformed list at the end repeats it as plain text, so
// both must change together.
constexpr const char* deviceId = "0123456789abcdef0123456789abcdef";

// Adds a known device id to the shipped configuration, plus helpers for the two files that decide
// the outcome: the device list in the resources and debugConfig.json in the data folder.
class DebugConfigTest : public ShippedConfigTest {
protected:
    void SetUp() override
    {
        ShippedConfigTest::SetUp();
        // The id ends with a line break here but not in the list, so the tests with a listed
        // device also show that the break is ignored.
        WriteFile(folder.Path() / "data" / "device_id", std::string(deviceId) + "\n");
    }
    void TearDown() override
    {
        // The initializer is static and the tests pass lambdas that refer to their own local
        // variables, so it must not outlive the test.
        DebugConfig::SetPanelInitializer({});
        ShippedConfigTest::TearDown();
    }

    void MakeRuntimeWith(bool developmentBuild)
    {
        Engine::RuntimeSettings settings;
        settings.isDevelopmentBuild = developmentBuild;
        MakeRuntime(settings);
    }
    // When listed, the device comes second, after a foreign id, so looking only at the first entry
    // would not find it. When not listed, the array is empty.
    void ListThisDevice(bool listed)
    {
        WriteFile(ResourcesFolder() / "debug_devices.json",
                  listed ? std::string(R"(["ffffffffffffffffffffffffffffffff", ")") + deviceId + "\"]" : "[]");
    }
    std::filesystem::path File() const { return folder.Path() / "data" / "debugConfig.json"; }
    std::string FileText() const { return ReadFile(File()); }
};

// The exact text of fresh settings on a listed device, compared with spacing and key order
// included. Server variant 0 is Local; the tests below show 1 as Dazaduror and 2 as Production.
const char* const freshSuperDeviceFile = R"({
  "ShowDebugOptions": [
    false,
    false,
    false,
    false,
    false,
    false
  ],
  "debugPanelTab": 0,
  "CanSwitchServers": true,
  "ServerVariant": 0,
  "logInAsUserId": null
})";

TEST_F(DebugConfigTest, AnOrdinaryDeviceNeverTouchesTheFile)
{
    GameConfig::SetIsProductionBuild(true);
    // This text is not valid JSON, so reading it as settings would get it replaced. Finding it
    // unchanged at the end shows that none of the calls wrote to the file.
    WriteFile(File(), "left alone");
    DebugConfig config;
    EXPECT_FALSE(config.IsDebugDevice());
    EXPECT_EQ(config.CData(), nullptr);
    config.InitData(true);
    config.ApplyServerVariant();
    EXPECT_FALSE(config.IsShowFps());
    EXPECT_FALSE(config.IsSimulateWebErrorsOnEmptyResponse());
    // Starts with a value to show that a refused LogInAs also clears the output.
    std::string userId = "x";
    EXPECT_FALSE(config.LogInAs(userId));
    EXPECT_EQ(userId, "");
    EXPECT_EQ(FileText(), "left alone");
}

TEST_F(DebugConfigTest, ADeviceOfTheBuildsListWritesFreshSettingsInTheFilesForm)
{
    ListThisDevice(true);
    DebugConfig config;
    EXPECT_TRUE(config.IsSuperDebugDevice());
    EXPECT_TRUE(config.IsDebugDevice());
    ASSERT_NE(config.CData(), nullptr);
    EXPECT_EQ(config.CData()->ServerVariant, Kind::Local); // the shipped build's mode
    EXPECT_EQ(FileText(), freshSuperDeviceFile);
    // The temporary file used for the atomic write must be gone once the settings are in place.
    EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFile::TemporaryPath(File())));
}

TEST_F(DebugConfigTest, ADevelopmentBuildMakesEveryDeviceADebugDevice)
{
    MakeRuntimeWith(true);
    WriteFile(folder.Path() / "data" / "device_id", std::string(deviceId) + "\n");
    DebugConfig config;
    EXPECT_FALSE(config.IsSuperDebugDevice());
    EXPECT_TRUE(config.IsDebugDevice());
    ASSERT_NE(config.CData(), nullptr);
    // The right to switch servers follows from the device list, not from merely being a debug
    // device.
    EXPECT_FALSE(config.CData()->CanSwitchServers);
    EXPECT_FALSE(config.IsShowDebugInDialogs());
    // The setter saves by itself: the file is read below without any separate save.
    config.CData()->SetShowOption(Option::IsShowDebugInDialogs, true);
    EXPECT_TRUE(config.IsShowDebugInDialogs());
    EXPECT_FALSE(config.IsShowDebugInOther());
    EXPECT_THAT(FileText(), ::testing::HasSubstr("false,\n    true,\n    false"));
}

TEST_F(DebugConfigTest, TheLaterOfServerAndExtraConfigurationDecides)
{
    DebugConfig config;
    int panelBindings = 0;
    DebugConfig::SetPanelInitializer([&](DebugConfig::Data&) { ++panelBindings; });
    // Creates the settings and binds the panel for the first time.
    config.SetDebugFromServer(true);
    EXPECT_TRUE(config.IsDebugDevice());
    ASSERT_NE(config.CData(), nullptr);
    EXPECT_FALSE(config.CData()->CanSwitchServers);
    EXPECT_TRUE(std::filesystem::exists(File()));
    config.CData()->SetShowOption(Option::IsShowFps, true);
    EXPECT_TRUE(config.IsShowFps());

    // The later call wins, so the server's earlier yes no longer counts, and options read as off
    // although they were set.
    config.SetDebugFromFile(false);
    EXPECT_FALSE(config.IsDebugDevice());
    EXPECT_FALSE(config.IsShowFps());
    config.SetDebugFromFile(true);
    // Switching debugging on again brings back the option set earlier and binds the panel a second
    // time, which makes the count 2.
    EXPECT_TRUE(config.IsShowFps());
    EXPECT_EQ(panelBindings, 2);
}

TEST_F(DebugConfigTest, StoredSettingsAreReadBack)
{
    ListThisDevice(true);
    // Three of the six options are given. The first is the FPS display and the third the debug
    // output elsewhere; tab 4 is LogInAs and variant 2 is Production.
    WriteFile(File(), R"({"ShowDebugOptions": [true, false, true], "debugPanelTab": 4, "CanSwitchServers": true,
                          "ServerVariant": 2, "logInAsUserId": "player-7"})");
    DebugConfig config;
    ASSERT_NE(config.CData(), nullptr);
    EXPECT_TRUE(config.IsShowFps());
    EXPECT_TRUE(config.IsShowDebugInOther());
    EXPECT_FALSE(config.IsSimulateWebErrorsOnEmptyResponse()); // missing elements are off
    EXPECT_EQ(config.CData()->DebugPanelTab(), Game::DebugMainPanelTabType::LogInAs);
    EXPECT_EQ(config.CData()->ServerVariant, Kind::Production);
    std::string userId;
    EXPECT_TRUE(config.LogInAs(userId));
    EXPECT_EQ(userId, "player-7");
}

TEST_F(DebugConfigTest, ABrokenOrForeignFileIsReplacedWithAWarning)
{
    ListThisDevice(true);
    // Each text breaks one expectation: not an object, a wrong type, a number out of range (3 is
    // one past Production), a repeated key, or a flag that disagrees with the device list. One
    // fault is enough to discard the whole file, even if its other values are usable.
    const char* broken[] = {
        "",
        "not json",
        "null",
        "[false]",
        R"({"ShowDebugOptions": "all", "CanSwitchServers": true})",
        R"({"ShowDebugOptions": [1], "CanSwitchServers": true})",
        R"({"CanSwitchServers": true, "ServerVariant": 3})",
        R"({"CanSwitchServers": true, "debugPanelTab": -1})",
        R"({"CanSwitchServers": "true"})",
        R"({"CanSwitchServers": true, "logInAsUserId": 5})",
        // A key given twice.
        R"({"CanSwitchServers": false, "CanSwitchServers": true})",
        // Made while the device was not in the list.
        R"({"ShowDebugOptions": [true], "CanSwitchServers": false})",
    };
    for (const char* text : broken) {
        // Written again for each text, because the previous round left fresh settings behind.
        WriteFile(File(), text);
        // Capturing starts before the DebugConfig is created, since the warning comes from its
        // constructor.
        LogCapture log;
        DebugConfig config;
        ASSERT_NE(config.CData(), nullptr) << text;
        EXPECT_FALSE(config.IsShowFps()) << text;
        EXPECT_EQ(FileText(), freshSuperDeviceFile) << text;
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "fresh settings replace it")) << text;
    }
}

TEST_F(DebugConfigTest, ADeviceAddedToTheListLaterGetsFreshSettings)
{
    {
        // While the device is not listed, this object saves a file in which servers cannot be
        // switched. The next object finds the device listed, sees the mismatch and drops the file,
        // the FPS option included.
        DebugConfig config;
        config.SetDebugFromServer(true);
        config.CData()->SetShowOption(Option::IsShowFps, true);
    }
    ListThisDevice(true);
    LogCapture log;
    DebugConfig config;
    EXPECT_TRUE(config.CData()->CanSwitchServers);
    EXPECT_FALSE(config.IsShowFps());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "made for a device not in the list"));
}

TEST_F(DebugConfigTest, TheStoredServerVariantChoosesTheServersOnListedDevicesOnly)
{
    struct Case {
        Kind variant;
        bool productionBefore;
        bool productionAfter;
    };
    // Production turns the production flag on and Dazaduror turns it off, whatever it was before.
    // Local leaves it as it was, so its two cases differ only in the starting value.
    const Case cases[] = {{Kind::Production, false, true}, {Kind::Production, true, true},
                          {Kind::Dazaduror, true, false},  {Kind::Dazaduror, false, false},
                          {Kind::Local, true, true},       {Kind::Local, false, false}};
    ListThisDevice(true);
    DebugConfig config;
    for (const Case& c : cases) {
        // The flag is static and keeps the previous case's result, so each case sets its own
        // starting value.
        GameConfig::SetIsProductionBuild(c.productionBefore);
        config.CData()->ServerVariant = c.variant;
        config.ApplyServerVariant();
        EXPECT_EQ(GameConfig::IsProductionBuild(), c.productionAfter);
    }
    // The last case leaves the production flag off, so the bundle address is built on the
    // Dazaduror one.
    EXPECT_EQ(GameConfig::RemoteBundleDataURL(), std::string(GameConfig::StaticURLDazaduror) + "/resources");

    // A device that is a debug device only through the server cannot switch servers.
    ListThisDevice(false);
    DebugConfig other;
    other.SetDebugFromServer(true);
    other.CData()->ServerVariant = Kind::Production;
    GameConfig::SetIsProductionBuild(false);
    other.ApplyServerVariant();
    EXPECT_FALSE(GameConfig::IsProductionBuild());
}

TEST_F(DebugConfigTest, SwitchingTheServerVariantSwapsStagingAndProductionAndSaves)
{
    ListThisDevice(true);
    // Both build settings must be in place before the constructor runs, because fresh settings
    // take their server variant from them at that moment.
    Config().isLocalMode_v1 = false;
    GameConfig::SetIsProductionBuild(true);
    DebugConfig config;
    DebugConfig::Data& data = *config.CData();
    EXPECT_EQ(data.ServerVariant, Kind::Production); // fresh settings take the build's mode
    // From Local the first switch goes to Production; after that the two server variants alternate
    // and Local does not come back. The file is checked in between, where 1 stands for Dazaduror.
    data.ServerVariant = Kind::Local;
    data.SwitchServerVariant();
    EXPECT_EQ(data.ServerVariant, Kind::Production);
    data.SwitchServerVariant();
    EXPECT_EQ(data.ServerVariant, Kind::Dazaduror);
    EXPECT_THAT(FileText(), ::testing::HasSubstr(R"("ServerVariant": 1)"));
    data.SwitchServerVariant();
    EXPECT_EQ(data.ServerVariant, Kind::Production);
}

TEST_F(DebugConfigTest, OnlyAPlainUserIdIsGivenOutToLogInAs)
{
    ListThisDevice(true);
    DebugConfig config;
    std::string userId;
    EXPECT_FALSE(config.LogInAs(userId)); // none stored
    config.CData()->SetLogInAsUserId("");
    EXPECT_FALSE(config.LogInAs(userId));

    config.CData()->SetLogInAsUserId("Ab-09_z");
    EXPECT_TRUE(config.LogInAs(userId));
    EXPECT_EQ(userId, "Ab-09_z");
    EXPECT_THAT(FileText(), ::testing::HasSubstr(R"("logInAsUserId": "Ab-09_z")"));

    // Each id has at least one character outside ASCII letters, digits, the hyphen and the
    // underscore; the fifth ends in a two-byte UTF-8 letter. The setter takes them all, and the
    // refusal comes when LogInAs is asked for the id.
    for (const char* id : {"7&uid=8", "a b", "../x", "id\n", "caf\xc3\xa9", "x?sid=1"}) {
        config.CData()->SetLogInAsUserId(id);
        LogCapture log;
        userId = "previous";
        EXPECT_FALSE(config.LogInAs(userId)) << id;
        EXPECT_EQ(userId, "") << id;
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "not a plain id")) << id;
    }
}

TEST_F(DebugConfigTest, TheDeveloperPanelIsBoundWhenAsked)
{
    ListThisDevice(true);
    std::vector<DebugConfig::Data*> bound;
    // Set before the constructor, which binds the panel to the very object that CData returns.
    // InitData(false) afterwards must not bind again, so the count stays at 1.
    DebugConfig::SetPanelInitializer([&](DebugConfig::Data& data) { bound.push_back(&data); });
    DebugConfig config;
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0], config.CData());
    config.InitData(false);
    EXPECT_EQ(bound.size(), 1u);
}

TEST_F(DebugConfigTest, AMalformedDeviceListMakesNoDebugDevice)
{
    // The device's own id is in the file, but inside an object. The form is checked first, so the
    // id does not count and an error is logged.
    WriteFile(ResourcesFolder() / "debug_devices.json", R"({"ids": ["0123456789abcdef0123456789abcdef"]})");
    LogCapture log;
    DebugConfig config;
    EXPECT_FALSE(config.IsSuperDebugDevice());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "is not a JSON array of texts"));
}

} // namespace
} // namespace TestSupport
