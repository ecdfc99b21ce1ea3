/*
 * Checks the facts a running program can ask about itself: platform, version, data folder,
 * reachability, clock, current runtime and device identifier. Most tests start from the fixture's
 * runtime, and those that need other settings replace it through MakeRuntime before asking. The
 * static Application calls answer for the current runtime, so creating or ending one changes what
 * they return. The data folder is shared state too, because the device identifier is kept there
 * between runtimes.
 */
#include <gmock/gmock.h>
#include <chrono>

#include "Support/EngineTestSupport.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/DeviceIdentifier.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using ApplicationTest = RuntimeTest;

// One platform with the name and the mobile flag it must report; name also labels the test case.
struct PlatformCase {
    Engine::RuntimePlatform platform;
    const char* name;
    bool mobile;
};

class PlatformTest : public RuntimeTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformTest, NamesThePlatformAndWhetherItIsMobile)
{
    Engine::RuntimeSettings settings;
    settings.platform = GetParam().platform;
    // Settings are taken when a runtime is made, so the platform has to be filled in before this
    // call.
    MakeRuntime(settings);
    EXPECT_EQ(Engine::Application::PlatformName(), GetParam().name);
    EXPECT_EQ(Engine::Application::IsMobilePlatform(), GetParam().mobile);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformTest,
                         ::testing::Values(PlatformCase{Engine::RuntimePlatform::LinuxPlayer, "Linux", false},
                                           PlatformCase{Engine::RuntimePlatform::Android, "Android", true},
                                           PlatformCase{Engine::RuntimePlatform::IPhonePlayer, "IPhonePlayer", true}),
                         NamedCase{});

TEST_F(ApplicationTest, FactsComeFromTheSettingsAndTheDataFolderIsMadeOnFirstUse)
{
    Engine::RuntimeSettings settings;
    settings.version = "1.23";
    settings.productName = "Hollowmere Test";
    settings.dataPath = folder.Path() / "nested" / "data";
    MakeRuntime(settings);
    EXPECT_EQ(Engine::Application::Version(), "1.23");
    EXPECT_EQ(Engine::Application::ProductName(), "Hollowmere Test");
    EXPECT_TRUE(Engine::Application::IsPlaying());
    // Making the runtime must not touch the disk. The first request for the path below creates the
    // folder, along with the nested parent that the test never makes.
    EXPECT_FALSE(std::filesystem::exists(settings.dataPath));
    EXPECT_EQ(Engine::Application::PersistentDataPath(), settings.dataPath);
    EXPECT_TRUE(std::filesystem::is_directory(settings.dataPath));
}

// Three environment values and the path they must lead to, where a null pointer stands for a
// variable that isn't set.
struct DataPathCase {
    const char* name;
    const char* dataDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

class DataPathTest : public ::testing::TestWithParam<DataPathCase> {};

TEST_P(DataPathTest, ResolvesTheSettingThenTheXdgFolderThenHome)
{
    const DataPathCase& c = GetParam();
    // All three variables are set for each case, so the values of the machine running the test
    // can't leak into the result.
    ScopedEnv dataDir("HM_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(Engine::DataFolder::DefaultPath(), std::filesystem::path(c.expected));
}

// The setting is used exactly as given, while the XDG and home folders get a subfolder appended.
// An empty setting counts as none, so that case falls through to the XDG folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, DataPathTest,
    ::testing::Values(DataPathCase{"Setting", "/srv/hm", "/x/share", "/home/p", "/srv/hm"},
                      DataPathCase{"XdgFolder", nullptr, "/x/share", "/home/p", "/x/share/hollowmere"},
                      DataPathCase{"EmptySetting", "", "/x/share", "/home/p", "/x/share/hollowmere"},
                      // Relative XDG folders are invalid by the XDG rules and skipped.
                      DataPathCase{"RelativeXdgFolder", nullptr, "relative/share", "/home/p",
                                   "/home/p/.local/share/hollowmere"},
                      DataPathCase{"Home", nullptr, nullptr, "/home/p", "/home/p/.local/share/hollowmere"}),
    NamedCase{});

TEST_F(ApplicationTest, ReachabilityAndTheSteadyClockAreThePlatformsUntilSetByHand)
{
    EXPECT_EQ(Engine::Application::InternetReachability(), Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    runtime->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Engine::Application::InternetReachability(), Engine::NetworkReachability::NotReachable);

    Engine::SteadyClock& clock = runtime->Steady();
    EXPECT_FALSE(clock.IsStopped());
    const auto before = clock.Now();
    // Advancing a running clock also stops it. Some real time passes after the first reading, so
    // the gap is at least ten seconds rather than exactly ten.
    clock.Advance(std::chrono::seconds(10));
    EXPECT_TRUE(clock.IsStopped());
    const auto stopped = clock.Now();
    EXPECT_GE(stopped - before, std::chrono::seconds(10));
    // Two readings are equal only because the clock stands still.
    EXPECT_EQ(clock.Now(), stopped);
    clock.Set(Engine::SteadyClock::TimePoint{});
    EXPECT_EQ(clock.Now().time_since_epoch().count(), 0);
    clock.Run();
    EXPECT_FALSE(clock.IsStopped());

    EXPECT_EQ(Engine::ToString(Engine::RuntimePlatform::LinuxPlayer), "LinuxPlayer");
    EXPECT_EQ(Engine::ToString(Engine::RuntimePlatform::IPhonePlayer), "IPhonePlayer");
}

TEST_F(ApplicationTest, TheNewestRuntimeLeftIsCurrentWhateverOrderRuntimesEndIn)
{
    Engine::RuntimeSettings settings;
    settings.dataPath = folder.Path() / "data";
    // The fixture's runtime is the oldest of three, and each new one becomes current.
    auto second = std::make_unique<Engine::Runtime>(settings);
    auto third = std::make_unique<Engine::Runtime>(settings);
    EXPECT_EQ(Engine::Runtime::TryCurrent(), third.get());
    // Ending a runtime that isn't current must leave the current one in place.
    second.reset();
    EXPECT_EQ(Engine::Runtime::TryCurrent(), third.get());
    // The next one current is the fixture's, since the second has already ended and must not be
    // returned.
    third.reset();
    EXPECT_EQ(Engine::Runtime::TryCurrent(), runtime.get());
    runtime.reset();
    EXPECT_EQ(Engine::Runtime::TryCurrent(), nullptr);
}

TEST_F(ApplicationTest, PathsFromOutsideStayInsideTheDataFolder)
{
    Engine::DataFolder& data = runtime->Data();
    EXPECT_EQ(data.Locate("LocalData/save1.json"), data.Path() / "LocalData" / "save1.json");
    // The third path starts inside the folder but climbs two levels after going down one, so it
    // ends outside. The empty path names no file and is refused as well.
    for (const char* escaping : {"../outside.json", "/etc/passwd", "LocalData/../../x", ""})
        EXPECT_EQ(data.Locate(escaping), std::nullopt) << escaping;
}

TEST_F(ApplicationTest, TheDeviceIdentifierIsStableWellFormedAndNeverLogged)
{
    // Opened before the first identifier is asked for, so the search at the end covers each of the
    // runtimes made below.
    TestSupport::LogCapture log;
    const std::string first = Engine::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_TRUE(Engine::DeviceIdentifier::IsWellFormed(first)) << first;
    // The new runtime uses the same data folder, so it must find the stored identifier.
    MakeRuntime();
    EXPECT_EQ(Engine::SystemInfo::DeviceUniqueIdentifier(), first);

    TempFolder other;
    Engine::RuntimeSettings elsewhere;
    elsewhere.dataPath = other.Path();
    // Another folder gives another identifier, which ties it to the data and not to the machine
    // alone.
    MakeRuntime(elsewhere);
    EXPECT_NE(Engine::SystemInfo::DeviceUniqueIdentifier(), first);

    // Replaces the stored identifier with text that isn't well formed; the next runtime must not
    // hand it out.
    WriteFile(other.Path() / "device_id", "tampered\n");
    MakeRuntime(elsewhere);
    const std::string fresh = Engine::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_TRUE(Engine::DeviceIdentifier::IsWellFormed(fresh));
    for (const auto& record : log.records) {
        EXPECT_EQ(record.message.find(first), std::string::npos);
        EXPECT_EQ(record.message.find(fresh), std::string::npos);
    }
}

} // namespace
} // namespace TestSupport
