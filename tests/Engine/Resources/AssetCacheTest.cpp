/*
 * Checks that the cache hands out one shared object per path, explains why a bad asset was
 * refused, and serves assets added from code. Most tests load fixture templates through a runtime
 * that must know the Holder type first. Failures are checked through both entry points, the one
 * that logs and returns null and the one that throws.
 */
#include <gmock/gmock.h>

#include "Engine/Resources/AssetCache.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using ::testing::HasSubstr;

class Holder : public Engine::Component {};

class AssetCacheTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // Creates the runtime that the registration below needs, so it has to run first.
        RuntimeTest::SetUp();
        // The fixture templates name these settings; only the kinds matter here.
        runtime->Types().Register<Holder>("Holder", [](Holder&, const nlohmann::json&) {});
    }
    Engine::AssetCache& Assets() { return runtime->Assets(); }
};

TEST_F(AssetCacheTest, AnAssetIsReadOnceSharedAndGivenAnInstanceId)
{
    auto first = Assets().Load("Templates/Badge");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Kind(), "object");
    EXPECT_EQ(first->Path(), "Templates/Badge");
    EXPECT_GT(first->InstanceId(), 0);
    EXPECT_EQ(Assets().Load("Templates/Badge"), first);

    // A new runtime reads afresh.
    MakeRuntime();
    // The registration belonged to the runtime just replaced, so the new one needs its own before
    // it can load the template.
    runtime->Types().Register<Holder>("Holder", [](Holder&, const nlohmann::json&) {});
    // The old asset is still held here, so a different pointer proves a second read.
    EXPECT_NE(runtime->Assets().Load("Templates/Badge"), first);
}

TEST_F(AssetCacheTest, AssetsThatCannotBeReadAreRefusedWithTheReason)
{
    // An empty kind accepts whatever the asset is, and message needs to be only a part of the
    // logged text.
    struct Case {
        const char* path;
        const char* kind;
        const char* message;
    };
    for (const Case& c : {
             Case{"Templates/Missing", "", "Asset 'Templates/Missing': there is no resource 'Templates/Missing.json'"},
             Case{"Templates/NoKind", "", "Asset 'Templates/NoKind': the top level needs a \"kind\" string"},
             Case{"Templates/OddKind", "", "Asset 'Templates/OddKind': unknown kind \"spaceship\""},
             Case{"Templates/Loop", "",
                  "Asset 'Templates/Loop': object.components[0].settings.asset: Asset "
                  "'Templates/Loop' refers to itself"},
             Case{"Templates/BrokenRef", "",
                  "Asset 'Templates/BrokenRef': object.components[0].settings.object: "
                  "there is no object 'Missing' on the path 'Missing'"},
             Case{"Templates/Badge", "atlas", "Asset 'Templates/Badge' is of the kind \"object\", not \"atlas\""},
             Case{"../outside", "", "there is no resource"},
         }) {
        // A new capture for each case keeps the expected count at one error.
        LogCapture log;
        // Load runs first and alone is counted; the throwing call comes after the log has been
        // checked.
        EXPECT_EQ(Assets().Load(c.path, c.kind), nullptr) << c.path;
        ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u) << c.path;
        EXPECT_THAT(log.Messages(Engine::LogType::Error)[0], HasSubstr(c.message));
        EXPECT_THROW(Assets().LoadOrThrow(c.path, c.kind), Engine::AssetError);
    }
}

TEST_F(AssetCacheTest, AnAssetMadeInCodeIsFoundByItsPath)
{
    auto made = std::make_shared<Engine::ObjectTemplate>("Made/InCode", Engine::ObjectDescription{});
    // Add also assigns the instance id. Getting the same pointer back shows that the lookup never
    // went to a file.
    Assets().Add("Made/InCode", made);
    EXPECT_EQ(Engine::Resources::Load<Engine::ObjectTemplate>("Made/InCode"), made);
    EXPECT_GT(made->InstanceId(), 0);
}

} // namespace
} // namespace TestSupport
