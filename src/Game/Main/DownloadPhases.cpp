/*
 * Wraps each download step in a loading screen phase, keeping the order of the steps.
 */
#include "Game/Main/DownloadPhases.h"

namespace Game {

LoadingScreen::PhasePtr DownloadPhases::CreatePhase(const ResourcesDownloader::Step& step)
{
    // The lambdas capture this copy, because the step is only borrowed for the call while the
    // phase outlives it.
    auto work = step.Work;
    return std::make_shared<LoadingScreen::Phase>(
        step.Title, [work] { return work->Load(); },
        [work]() -> std::optional<LoadingScreen::Error> {
            // Read when the screen asks, so it reports the downloader's current state.
            if (!work->DownloadError()) return std::nullopt;
            return LoadingScreen::Error(LoadingScreen::ErrorType::NoInternet, work->DownloadError());
        },
        work->ProgressRP(), work->TextRP());
}

std::vector<LoadingScreen::PhasePtr> DownloadPhases::CreatePhases(const std::vector<ResourcesDownloader::Step>& steps)
{
    std::vector<LoadingScreen::PhasePtr> phases;
    phases.reserve(steps.size());
    for (const auto& step : steps) phases.push_back(CreatePhase(step));
    return phases;
}

} // namespace Game
