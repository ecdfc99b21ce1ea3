/*
 * Checks the configuration as shipped, its parsing from JSON and the answers derived from it:
 * server mode, addresses, custom session id and protocol version. Parsing tests use GameConfig
 * objects of their own, while the tests of derived values change flags on the shared instance and
 * then ask the static functions. Some answers also depend on the running engine, so those tests
 * build a new runtime with other settings first. Loading an asset has an effect beyond the object
 * itself, as it also moves the static address of the remote bundles.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "Game/Global/GameConfig.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Game/Utils/Exceptions.h"
#include "GlobalTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::GameConfig;
using Game::GameMode;
using Kind = Game::GameConfig::ServerModeKind;

using GameConfigTest = ShippedConfigTest;

TEST_F(GameConfigTest, TheShippedAssetRunsTheLocalGameAgainstThisMachine)
{
    EXPECT_TRUE(GameConfig::IsLocalMode());
    EXPECT_FALSE(GameConfig::IsProductionBuild());
    EXPECT_EQ(GameConfig::GameMode(), GameMode::Default);
    EXPECT_TRUE(GameConfig::IsGame());
    EXPECT_FALSE(GameConfig::ManualSelectGameMode());
    EXPECT_EQ(GameConfig::ServerMode(), Kind::Local);
    EXPECT_EQ(GameConfig::SidForSendToRemoteWhenLocal(), GameConfig::ExampleSid);
    EXPECT_EQ(GameConfig::ExampleSid, "00000000-0000-0000-0000-000000000000");
    // Holds for the production addresses as well: every server in the shipped configuration is on
    // loopback. The address is printed when a check fails.
    for (std::string_view address : {GameConfig::ServerURLProduction, GameConfig::ServerURLDazaduror,
                                     GameConfig::StaticURLProduction, GameConfig::StaticURLDazaduror})
        EXPECT_TRUE(address.starts_with("http://127.0.0.1:")) << address;
    // The shipped asset is no production build, so the bundles come from the Dazaduror static
    // address with "/resources" appended.
    EXPECT_EQ(GameConfig::RemoteBundleDataURL(), std::string(GameConfig::StaticURLDazaduror) + "/resources");
    // The tuning values reach the configuration's readers.
    EXPECT_EQ(GameConfig::BattleNormalSpeedScale(), 1.0f);
    EXPECT_EQ(GameConfig::BattleIncreasedSpeedScale(), 2.0f);
    EXPECT_EQ(GameConfig::HealthSingleBarSize(), 100);
    EXPECT_EQ(GameConfig::EnduranceSingleBarSize(), 1);
    EXPECT_EQ(GameConfig::ManaSingleBarSize(), 1);
}

TEST_F(GameConfigTest, AMemberLeftOutKeepsTheValueOfANewAsset)
{
    // A separate object read from an empty JSON object, so its fields show the defaults of the
    // type and not the shipped values. The two differ: isLocalMode_v1 is false here, while the
    // shipped asset runs in local mode.
    GameConfig asset;
    asset.Deserialize(nlohmann::json::object());
    EXPECT_EQ(asset.gitCommitID, "unknown");
    EXPECT_FALSE(asset.debugVersionInfo.empty());
    EXPECT_TRUE(asset.isMyAssertEnabled_v0);
    EXPECT_EQ(asset.gameMode, GameMode::Default);
    EXPECT_TRUE(asset.UseLightmaps);
    EXPECT_FALSE(asset.isLocalMode_v1);
    EXPECT_FALSE(asset.isProductionBuild);
    EXPECT_TRUE(asset.DumpId.empty());
    EXPECT_EQ(asset.sidForSendToRemoteWhenLocal_v0, GameConfig::ExampleSid);
    EXPECT_EQ(asset.beforeServerSimulatedDelay.min, 0.0f);
    EXPECT_EQ(asset.beforeServerSimulatedDelay.max, 0.3f);
    EXPECT_EQ(asset.afterServerSimulatedDelay.max, 0.4f);
}

TEST_F(GameConfigTest, ModesAreReadByNumberOrNameAndABrokenMemberRefusesTheAsset)
{
    GameConfig asset;
    // Mode 3 is EndlessRandomBattle. The delay's max is the whole number 1, which is accepted for
    // a fractional member.
    asset.Deserialize({{"GameMode", 3}, {"DumpId", "d-1"}, {"beforeServerSimulatedDelay", {{"min", 0.5}, {"max", 1}}}});
    EXPECT_EQ(asset.gameMode, GameMode::EndlessRandomBattle);
    EXPECT_EQ(asset.DumpId, "d-1");
    EXPECT_EQ(asset.beforeServerSimulatedDelay.min, 0.5f);
    // The second read into the same object replaces the mode, this time given by name.
    asset.Deserialize({{"GameMode", "StandaloneBattleDump"}});
    EXPECT_EQ(asset.gameMode, GameMode::StandaloneBattleDump);

    // In order: a mode number past the last one, an unknown mode name, text for a boolean, a
    // number for a min/max pair, a number for a boolean, a number for text, and an array where the
    // whole asset should be an object.
    for (const char* broken :
         {R"({"GameMode": 4})", R"({"GameMode": "Battle"})", R"({"isLocalMode_v1": "yes"})",
          R"({"beforeServerSimulatedDelay": 0.3})", R"({"DrawGrid": 1})", R"({"DumpId": 7})", R"([1, 2])"}) {
        // A new object each round, so that a partly read one cannot influence the next case.
        GameConfig other;
        EXPECT_ANY_THROW(other.Deserialize(nlohmann::json::parse(broken))) << broken;
    }
}

TEST_F(GameConfigTest, AMissingOrBrokenAssetFailsWithTheSingletonsError)
{
    // A fresh process would read the asset at first access; the type's own lookup shows what it would find.
    WriteFile(ResourcesFolder() / "GameConfig" / "GameConfig" / "GameConfig.asset", R"({"isLocalMode_v1": 1})");
    // The asset just written has the number 1 where a boolean belongs. The lookup does not throw
    // on it; it logs an error and returns no objects.
    LogCapture log;
    EXPECT_TRUE(GameConfig().GetSuitableObjects().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "could not be read"));
    // With the folder gone the result is the same empty list, so a caller cannot tell missing from
    // broken by the list alone.
    std::filesystem::remove_all(ResourcesFolder() / "GameConfig");
    EXPECT_TRUE(GameConfig().GetSuitableObjects().empty());
}

// One row of the decision table: two input flags, then the expected mode and addresses. The views
// point at constants of GameConfig, so the rows own no text.
struct ServerCase {
    bool local;
    bool production;
    Kind mode;
    std::string_view server;
    std::string_view statics;
};

TEST_F(GameConfigTest, TheServerChoiceFollowsTheLocalAndProductionFlags)
{
    // The local flag decides the mode and the production flag decides the addresses. With both
    // set, the mode is Local, yet both addresses are the production ones.
    const ServerCase cases[] = {
        {true, false, Kind::Local, GameConfig::ServerURLDazaduror, GameConfig::StaticURLDazaduror},
        {true, true, Kind::Local, GameConfig::ServerURLProduction, GameConfig::StaticURLProduction},
        {false, false, Kind::Dazaduror, GameConfig::ServerURLDazaduror, GameConfig::StaticURLDazaduror},
        {false, true, Kind::Production, GameConfig::ServerURLProduction, GameConfig::StaticURLProduction},
    };
    for (const ServerCase& c : cases) {
        // No asset is loaded between the rows, so the answers have to follow the flags as they
        // stand at the time of the call.
        Config().isLocalMode_v1 = c.local;
        GameConfig::SetIsProductionBuild(c.production);
        EXPECT_EQ(GameConfig::ServerMode(), c.mode);
        EXPECT_EQ(GameConfig::IsRemoteMode(), !c.local);
        EXPECT_EQ(GameConfig::ServerURL(), c.server);
        EXPECT_EQ(GameConfig::StaticURL(), c.statics);
        EXPECT_EQ(GameConfig::ExtraConfigUrl(), std::string(c.statics) + "/ExtraConfig.json");
        EXPECT_EQ(GameConfig::RemoteBundleDataURL(), std::string(c.statics) + "/resources");
    }
}

TEST_F(GameConfigTest, LoadingAnAssetPointsTheRemoteBundlesAtItsServer)
{
    // The address is read through a static function, although only this local object is loaded:
    // the last Deserialize wins. The second load therefore also puts the shared address back to
    // the one the shipped asset gives.
    GameConfig asset;
    asset.Deserialize({{"isProductionBuild", true}});
    EXPECT_EQ(GameConfig::RemoteBundleDataURL(), std::string(GameConfig::StaticURLProduction) + "/resources");
    asset.Deserialize({{"isProductionBuild", false}});
    EXPECT_EQ(GameConfig::RemoteBundleDataURL(), std::string(GameConfig::StaticURLDazaduror) + "/resources");
}

TEST_F(GameConfigTest, TheCustomSessionIdIsHonouredOnlyInTheEditor)
{
    // The flag alone is not enough, because the fixture's runtime is not an editor. The test then
    // turns the editor on, and last the flag off, to show that both are needed.
    Config().isUseCustomSid_v0 = true;
    EXPECT_FALSE(GameConfig::IsUseCustomSid());
    Engine::RuntimeSettings editor;
    editor.isEditor = true;
    MakeRuntime(editor);
    EXPECT_TRUE(GameConfig::IsUseCustomSid());
    Config().isUseCustomSid_v0 = false;
    EXPECT_FALSE(GameConfig::IsUseCustomSid());
}

TEST_F(GameConfigTest, TheProtocolVersionIsTheVersionWithoutItsPoint)
{
    // The digits on both sides are joined and read as one number: "0.1" becomes 01, which is 1,
    // and "2.05" keeps its inner zero as 205.
    EXPECT_EQ(GameConfig::ProtoVersion("1.23"), 123);
    EXPECT_EQ(GameConfig::ProtoVersion("0.1"), 1);
    EXPECT_EQ(GameConfig::ProtoVersion("2.05"), 205);
    Engine::RuntimeSettings settings;
    settings.version = "3.4";
    MakeRuntime(settings);
    // Without an argument the version comes from the runtime settings, here "3.4".
    EXPECT_EQ(GameConfig::ProtoVersion(), 34);
}

TEST_F(GameConfigTest, AVersionThatIsNotDigitsPointDigitsIsAClearError)
{
    // Most of these break the form: no point, two points, a sign, a letter, a space or an empty
    // side. The last one has the right form, but 9999999999 is above 2147483647, the largest
    // 32-bit signed integer.
    for (const char* version : {"", "12", "1.2.3", "-1.2", "1.-2", "+1.2", "1.x", ".5", "5.", "1 .2", "99999.99999"}) {
        try {
            // Reaching the next line means that the version was accepted. An exception of another
            // type is not caught here and fails the test as well.
            GameConfig::ProtoVersion(version);
            ADD_FAILURE() << "accepted '" << version << "'";
        } catch (const Game::ArgumentException& e) {
            // The message has to quote the refused text, so an empty version shows up as ''.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(std::string("'") + version + "'"));
        }
    }
}

} // namespace
} // namespace TestSupport
