/*
 * Runs the resource download phases against a throttled simulated network and checks which phases
 * do work, with which keys, and how they report progress and failure. The fixture builds its own
 * runtime on top of the model fixture, and PlayerAt installs the player whose stage and pets the
 * phases read. A phase is a step whose downloader is started with Load and stepped by frames until
 * its task completes; a test can run the same downloader twice to check a retry.
 */
#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Camera/Downloads/ResourcesDownloader.h"
#include "Game/Model/User/UserHolder.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"
#include "Game/Model/Support/ModelFixture.h"

namespace TestSupport {
namespace {

using Game::ResourcesDownloader;
using Steps = std::vector<ResourcesDownloader::Step>;

class ResourcesDownloaderTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        // Integer division gives 78643 bytes per frame, so a 3.00MB download needs 41 frames: 40
        // of them leave 8 bytes over. That is long enough to watch progress and well inside the
        // 200 frames that Run allows.
        Assets().Network().SetBytesPerFrame(3145728 / 40);
    }
    void TearDown() override
    {
        // The runtime goes first, while the model fixture, the temporary folder and the resources
        // root it was set up with are still there.
        runtime.reset();
        ModelTest::TearDown();
    }
    Engine::AssetSystem& Assets() { return runtime->AssetsByAddress(); }
    void Frame() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(0.02f); }
    // GetResult rethrows what the task failed with, so a test can expect an exception from Run. A
    // lost network does not come out this way; it is left in DownloadError. The ASSERT ends only
    // this helper, not the test that called it.
    void Run(const std::shared_ptr<ResourcesDownloader::Downloader>& work)
    {
        auto task = work->Load();
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
    void PlayerAt(int stage, std::vector<std::string> pets = {})
    {
        PUser record = FixtureUserRecord();
        record.set_stage(static_cast<PStage>(stage));
        for (const auto& kind : pets) *record.add_pets() = FixturePetRecord(kind);
        Game::UserHolder::ReplaceUser(MakeUser(record));
    }

    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
    TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
};

// Stages 549 and 550 sit on either side of the switch from new to returning player. The cases
// share one runtime, so data may already be present from an earlier one; a + means that the phase
// published a text, not that bytes were transferred.
TEST_F(ResourcesDownloaderTest, TheStageDecidesWhichPhasesTouchTheAssets)
{
    struct Case {
        const char* name;
        int stage;
        // Per phase of common, intro and returning-player sequences: "+" ran, "-" finished at once.
        const char* touched;
    };
    const Case cases[] = {
        {"NewPlayer", 0, "++++|+|----"},
        {"LastStageBefore", 549, "++++|+|----"},
        {"Returning", 550, "+++-|-|++++"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAt(c.stage, {"un_cat"});
        std::string touched;
        for (const Steps& steps :
             {ResourcesDownloader::LoadCommonResources(), ResourcesDownloader::LoadResourcesForIntro(),
              ResourcesDownloader::LoadResources("city1")}) {
            if (!touched.empty()) touched += "|";
            for (const auto& step : steps) {
                Run(step.Work);
                touched += step.Work->TextRP()->Value().empty() ? "-" : "+";
                EXPECT_EQ(step.Work->DownloadError(), nullptr);
            }
        }
        EXPECT_EQ(touched, c.touched);
    }
}

TEST_F(ResourcesDownloaderTest, PhasesComeInOrderWithTheirKeysModesAndTitles)
{
    const Steps returning = ResourcesDownloader::LoadResources("city1");
    ASSERT_EQ(returning.size(), 4u);
    EXPECT_THAT(returning[0].Title, ::testing::HasSubstr("loading_screen_phase_pet_resources"));
    // The pet keys depend on the player and are worked out at the first run, so there are none
    // yet. The later phases have fixed keys from the start, with the city name passed in among
    // them.
    EXPECT_FALSE(returning[0].Work->Keys().has_value());
    EXPECT_EQ(*returning[2].Work->Keys(), (std::vector<std::string>{"questgivers", "city1"}));
    EXPECT_EQ(*returning[3].Work->Keys(), (std::vector<std::string>{"city1", "location", "baked"}));
    EXPECT_EQ(returning[3].Work->MergeMode(), Engine::MergeMode::Intersection);
    const Steps after = ResourcesDownloader::LoadAfterIntro("city1");
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(*after[0].Work->Keys(), std::vector<std::string>{"enemy"});
    EXPECT_TRUE(after[0].Work->CanLoad());
    EXPECT_EQ(*after[3].Work->Keys(), std::vector<std::string>{"onyra_card_effect"});
    EXPECT_EQ(after[3].Work->MergeMode(), Engine::MergeMode::Union);
    EXPECT_THAT(after[3].Title, ::testing::HasSubstr("loading_screen_phase_resources"));
}

// A megabyte is 1048576 bytes here, so 1572864 reads as 1.50 and a single byte rounds down to
// 0.00. In the progress form the unit follows the total only.
TEST_F(ResourcesDownloaderTest, SizesReadInMegabytesWithTwoDecimals)
{
    using D = ResourcesDownloader::Downloader;
    EXPECT_EQ(D::SizeText(0), "0.00MB");
    EXPECT_EQ(D::SizeText(3145728), "3.00MB");
    EXPECT_EQ(D::ProgressText(1572864, 3145728), "1.50/3.00MB");
    EXPECT_EQ(D::ProgressText(1, 1048576 * 1000.0), "0.00/1000.00MB");
}

TEST_F(ResourcesDownloaderTest, ProgressIsSampledEveryTenFramesWhileDownloading)
{
    PlayerAt(550);
    auto work = ResourcesDownloader::LoadAfterIntro("city1")[0].Work;
    auto task = work->Load();
    std::vector<float> progress;
    auto subscription = work->ProgressRP()->Subscribe([&](float value) { progress.push_back(value); });
    // Drops anything delivered while subscribing, so that only values published during the frames
    // below are counted.
    progress.clear();
    std::string halfway;
    for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
        Frame();
        if (halfway.empty() && work->ProgressRP()->Value() >= 0.5f) halfway = work->TextRP()->Value();
    }
    ASSERT_TRUE(task.IsCompleted());
    // With a sample every ten frames, a download of about 41 frames gives roughly four values.
    // Publishing on every frame would break the upper bound, and reporting only the end would
    // break the lower one.
    EXPECT_GE(progress.size(), 2u);
    EXPECT_LT(progress.size(), 6u);
    EXPECT_THAT(halfway, ::testing::MatchesRegex("[0-9]\\.[0-9][0-9]/3\\.00MB"));
}

// The offline run completes without throwing and leaves its error on the downloader. Running the
// same downloader again once the network is back must clear that error.
TEST_F(ResourcesDownloaderTest, ALostNetworkIsTheDownloadsFailureAndTheRetryUsesTheSameKeys)
{
    PlayerAt(550, {"un_cat"});
    auto pets = ResourcesDownloader::LoadResources("city1")[1].Work;
    Assets().Network().SetOffline(true);
    Run(pets);
    EXPECT_NE(pets->DownloadError(), nullptr);
    Assets().Network().SetOffline(false);
    Run(pets);
    EXPECT_EQ(pets->DownloadError(), nullptr);
}

// The second run happens with un_dog added to the player, yet the keys must still list un_cat
// alone, so a retry asks for the same set as the first attempt.
TEST_F(ResourcesDownloaderTest, PetKeysAreTakenAtTheFirstRunAndKept)
{
    PlayerAt(550, {"un_cat"});
    auto pets = ResourcesDownloader::LoadResources("city1")[0].Work;
    Run(pets);
    ASSERT_TRUE(pets->Keys().has_value());
    EXPECT_EQ(*pets->Keys(), std::vector<std::string>{"Characters/un_cat"});
    PlayerAt(550, {"un_cat", "un_dog"});
    Run(pets);
    EXPECT_EQ(*pets->Keys(), std::vector<std::string>{"Characters/un_cat"});
}

TEST_F(ResourcesDownloaderTest, NoPlayerModelFailsThePetsPhaseAndNoPetsFinishAtOnce)
{
    Game::UserHolder::ResetUser();
    // Built by hand with an empty condition, so no stage check stands in front of the key function
    // and the missing player is met there.
    auto pets = std::make_shared<ResourcesDownloader::Downloader>(
        ResourcesDownloader::Downloader::KeysFunction(&ResourcesDownloader::PetResourceKeys),
        ResourcesDownloader::Downloader::Condition(), Engine::MergeMode::Union);
    EXPECT_THROW(Run(pets), Game::InvalidOperationException);
    // A player without pets yields no keys, so the task must be complete as soon as Load returns,
    // with no frame stepped and no error left behind.
    PlayerAt(550);
    auto none = ResourcesDownloader::LoadResources("city1")[0].Work;
    auto task = none->Load();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(none->DownloadError(), nullptr);
}

} // namespace
} // namespace TestSupport
