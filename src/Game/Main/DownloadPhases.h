#pragma once

#include <vector>

#include "Game/Camera/Downloads/ResourcesDownloader.h"
#include "Game/Main/LoadingScreen.h"

namespace Game {

// The loading screen's phases over the asset downloads: each runs its downloader, shows its progress and size
// text, and reports a failed download as no internet, which the screen's try-again runs again.
class DownloadPhases {
public:
    static LoadingScreen::PhasePtr CreatePhase(const ResourcesDownloader::Step& step);
    static std::vector<LoadingScreen::PhasePtr> CreatePhases(const std::vector<ResourcesDownloader::Step>& steps);
};

} // namespace Game
