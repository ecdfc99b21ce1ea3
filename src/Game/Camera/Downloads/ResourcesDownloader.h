#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Addressables/AssetCatalog.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Tasks/Task.h"

namespace Game {

// The downloads of the loading screen: one group of remote assets per phase, named by labels (or by the
// addresses of character templates), each with a condition on the player's progress. A run reports its progress
// and a size text; a failed download ends the run normally and leaves the failure for the phase's error check
// (the screen's no-internet error), so the try-again runs the same downloader with the same keys.
class ResourcesDownloader {
public:
    // The player's stage that ends the police orders of the tutorial: phases "before" run below it, phases
    // "after" from it on. Read at every run.
    static constexpr int StageThreshold = 550;
    static constexpr double Mbytes = 1048576.0;
    // The progress is sampled this often while a download runs.
    static constexpr int ProgressEveryFrames = 10;

    class Downloader : public std::enable_shared_from_this<Downloader> {
    public:
        using KeysFunction = std::function<std::vector<std::string>()>;
        using Condition = std::function<bool()>;

        Downloader(std::vector<std::string> keys, Condition checkForLoad, Engine::MergeMode mergeMode);
        // The keys are computed on the first run and kept for the later ones.
        Downloader(KeysFunction getResourceKeys, Condition checkForLoad, Engine::MergeMode mergeMode);

        // One run; completes once the download has ended, whether it succeeded or not.
        Engine::Task<> Load();
        bool CanLoad() const { return !checkForLoad || checkForLoad(); }

        // The failure of the last run's download (the screen shows it as no internet); null when it went well.
        const std::exception_ptr& DownloadError() const { return error; }
        const std::optional<std::vector<std::string>>& Keys() const { return keys; }
        Engine::MergeMode MergeMode() const { return mergeMode; }
        const std::shared_ptr<Engine::ReactiveProperty<float>>& ProgressRP() const { return progress; }
        const std::shared_ptr<Engine::ReactiveProperty<std::string>>& TextRP() const { return text; }

        // "{0:F}MB" and "{0:F}/{1:F}MB" of sizes in bytes: megabytes with two decimals, whatever the locale.
        static std::string SizeText(double bytes);
        static std::string ProgressText(double downloaded, double total);

    private:
        static Engine::Task<> InternalLoad(std::shared_ptr<Downloader> self, std::vector<std::string> keys);
        void Sample(float fraction);

        std::optional<std::vector<std::string>> keys;
        KeysFunction getResourceKeys;
        Engine::MergeMode mergeMode;
        Condition checkForLoad;
        std::exception_ptr error;
        std::shared_ptr<Engine::ReactiveProperty<float>> progress =
            std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
        std::shared_ptr<Engine::ReactiveProperty<std::string>> text =
            std::make_shared<Engine::ReactiveProperty<std::string>>(std::string());
        double totalDownloadSize = 0;
        double downloadedSize = 0;
    };

    // A phase of the loading screen: its translated title and its downloader.
    struct Step {
        std::string Title;
        std::shared_ptr<Downloader> Work;
    };

    static std::vector<Step> LoadCommonResources();
    static std::vector<Step> LoadResourcesForIntro();
    static std::vector<Step> LoadResources(const std::string& cityName);
    static std::vector<Step> LoadAfterIntro(const std::string& cityName);

    // The conditions on the current player's stage; no player model counts as a new player.
    static bool IsBeforeThreshold();
    static bool IsAfterThreshold();
    // The template addresses of the current player's pets, in the player's order. No player model is an error
    // naming it: the phase fails (and is offered again) instead of silently downloading nothing.
    static std::vector<std::string> PetResourceKeys();
};

} // namespace Game
