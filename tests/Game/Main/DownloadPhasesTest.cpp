/*
 * Checks how a downloader is wrapped as a loading screen phase: the phase shares the downloader's
 * progress and text, and its action can be run again after a failure. Each run goes through
 * RunAction, and the outcome is then read from ActionError.
 */
#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Game/Main/DownloadPhases.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::LoadingScreen;
using Game::ResourcesDownloader;

class DownloadPhasesTest : public RuntimeTest {
protected:
    void RunAction(const LoadingScreen::Phase& phase)
    {
        // Calling Action starts a new run each time. A failed download still completes the task
        // normally, so GetResult throws only for an unexpected exception.
        auto task = phase.Action();
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }

    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "addressables"};
};

TEST_F(DownloadPhasesTest, AFailedDownloadIsNoInternetAndTheTryAgainRunsTheSameDownloader)
{
    auto work = std::make_shared<ResourcesDownloader::Downloader>(std::vector<std::string>{"enemy"},
                                                                  ResourcesDownloader::Downloader::Condition(),
                                                                  Engine::MergeMode::Intersection);
    const auto phase = Game::DownloadPhases::CreatePhase({"Enemies", work});
    EXPECT_EQ(phase->Text, "Enemies");
    // The same objects are expected, not equal values, so the screen follows the downloader
    // without copying.
    EXPECT_EQ(phase->NormalizedProgressRP, work->ProgressRP());
    EXPECT_EQ(phase->SubTextRP, work->TextRP());

    runtime->AssetsByAddress().Network().SetOffline(true);
    RunAction(*phase);
    const auto error = phase->ActionError();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Type, LoadingScreen::ErrorType::NoInternet);

    runtime->AssetsByAddress().Network().SetOffline(false);
    // The second run must also clear the error the first one left.
    RunAction(*phase);
    EXPECT_FALSE(phase->ActionError().has_value());
    EXPECT_FLOAT_EQ(phase->NormalizedProgressRP->Value(), work->ProgressRP()->Value());
}

} // namespace
} // namespace TestSupport
