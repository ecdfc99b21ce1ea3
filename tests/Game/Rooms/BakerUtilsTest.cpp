/*
 * Checks that BakerUtils remembers the outcome of each address lookup, hit or miss, and that a
 * preview with a missing lightmap file logs an error and leaves the current lightmaps in place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Rooms/Lighting/BakerUtils.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Rooms::BakerUtils;

class BakerUtilsTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The kept results live in a singleton. It is cleared before and after each test, because
        // the tests count entries exactly and a leftover one would turn the expected 1 into 2.
        Game::ObjectSingletonsContainer::ClearAll();
        auto init = runtime->AssetsByAddress().InitializeAsync();
        for (int i = 0; i < 50 && !init.IsDone(); ++i) Frame();
    }
    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    template <class T>
    T Run(Engine::Task<T> task)
    {
        // Frames are pumped by hand so the task can move on, and the limit of 50 turns a stuck
        // task into a failed check instead of a hang.
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        if constexpr (!std::is_void_v<T>) return task.GetResult();
    }

    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
};

TEST_F(BakerUtilsTest, EachAddressIsLookedUpOnceWhetherItResolvesOrNot)
{
    Engine::ResourceLocationPtr found = Run(BakerUtils::GetResource("Configs/patrol.json"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Run(BakerUtils::GetResource("Configs/patrol.json")), found);
    EXPECT_EQ(BakerUtils::Singleton().KeptResults(), 1u);

    EXPECT_EQ(Run(BakerUtils::GetResource("PreviewLight/Lightmap-0_comp_dir.png")), nullptr);
    EXPECT_EQ(Run(BakerUtils::GetResource("PreviewLight/Lightmap-0_comp_dir.png")), nullptr);
    EXPECT_EQ(BakerUtils::Singleton().KeptResults(), 2u) << "a miss is remembered too";
}

TEST_F(BakerUtilsTest, APreviewWithoutItsDirectionalLightmapIsSaidAndKeepsTheLightmapsItHas)
{
    // Two empty lightmaps are set first, so the final count of 2 shows they were kept.
    Engine::LightmapSettings::SetLightmaps({Engine::LightmapData{}, Engine::LightmapData{}});
    LogCapture log;
    Run(BakerUtils::SetBakedMapForScene("Preview"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed to load PreviewLight/Lightmap-0_comp_dir.png"));
    EXPECT_EQ(Engine::LightmapSettings::Lightmaps().size(), 2u);
}

} // namespace
} // namespace TestSupport
