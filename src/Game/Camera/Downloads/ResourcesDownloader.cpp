/*
 * Builds the lists of loading phases and runs the download behind each one. Load decides whether
 * there is work and settles the keys, then InternalLoad prepares the asset system, measures the
 * size, starts the download and samples it. Progress and text go out through two reactive
 * properties that live as long as the downloader, so a repeated run reports through the same ones.
 * The stage conditions are stored as functions and asked again at each Load.
 */
#include "Game/Camera/Downloads/ResourcesDownloader.h"

#include <fmt/format.h>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Camera/Pools/CharacterResourceLocationManager.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/AddressableLoader/ExUniTask.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {
using Engine::MergeMode;
using Downloader = ResourcesDownloader::Downloader;

ResourcesDownloader::Step Make(const char* title, std::vector<std::string> keys, Downloader::Condition condition,
                               MergeMode mode)
{
    // The title is translated when the list is built, so a later change of language does not reach
    // an existing step.
    return {Translator::Singleton().Translate(title),
            std::make_shared<Downloader>(std::move(keys), std::move(condition), mode)};
}

Downloader::Condition Before()
{
    return &ResourcesDownloader::IsBeforeThreshold;
}
Downloader::Condition After()
{
    return &ResourcesDownloader::IsAfterThreshold;
}

constexpr const char* Resources = "loading_screen_phase_resources";
} // namespace

Downloader::Downloader(std::vector<std::string> keys, Condition checkForLoad, Engine::MergeMode mergeMode)
    : keys(std::move(keys)), mergeMode(mergeMode), checkForLoad(std::move(checkForLoad))
{
}

Downloader::Downloader(KeysFunction getResourceKeys, Condition checkForLoad, Engine::MergeMode mergeMode)
    : getResourceKeys(std::move(getResourceKeys)), mergeMode(mergeMode), checkForLoad(std::move(checkForLoad))
{
}

// For example, 1572864 bytes divided by 1048576 gives "1.50MB".
std::string Downloader::SizeText(double bytes)
{
    return fmt::format("{:.2f}MB", bytes / Mbytes);
}

std::string Downloader::ProgressText(double downloaded, double total)
{
    return fmt::format("{:.2f}/{:.2f}MB", downloaded / Mbytes, total / Mbytes);
}

// An ordinary function, not a coroutine: an exception from the condition or from getResourceKeys
// is thrown straight at the caller, not through the returned task.
Engine::Task<> Downloader::Load()
{
    // Cleared before the condition is checked, so a skipped run does not show the failure of an
    // earlier one.
    error = nullptr;
    if (!CanLoad()) return Engine::Task<>::CompletedTask();
    // If getResourceKeys throws, keys stays unset and the next run asks again; an empty list, once
    // returned, is kept.
    if (!keys) keys = getResourceKeys ? getResourceKeys() : std::vector<std::string>{};
    // Nothing to download is done at once: the asset system refuses empty key lists, and a phase that failed on
    // that would fail again at every try-again.
    if (keys->empty()) return Engine::Task<>::CompletedTask();
    // The downloader must be owned by a shared_ptr, or shared_from_this throws. The coroutine
    // holds that pointer, which keeps the object alive while the download is suspended.
    return InternalLoad(shared_from_this(), *keys);
}

// With a total of 20971520 bytes, a fraction of 0.25 gives 5242880 and the text "5.00/20.00MB".
// With a total of zero only the progress moves, and the text set before the download stays.
void Downloader::Sample(float fraction)
{
    if (totalDownloadSize > 0) {
        downloadedSize = totalDownloadSize * fraction;
        text->SetValue(ProgressText(downloadedSize, totalDownloadSize));
    }
    progress->SetValue(fraction);
}

// Static, with parameters by value: the coroutine frame owns its own pointer and key list across
// every suspension.
Engine::Task<> Downloader::InternalLoad(std::shared_ptr<Downloader> self, std::vector<std::string> keys)
{
    auto& assets = Engine::Addressables::System();
    self->text->SetValue("initialization...");
    co_await Common::ExUniTask::Await(assets.InitializeAsync());
    auto locations = co_await Common::ExUniTask::Await(assets.LoadResourceLocationsAsync(keys, self->mergeMode));
    self->text->SetValue("calculate size...");
    const std::int64_t size = co_await Common::ExUniTask::Await(assets.GetDownloadSizeAsync(keys));
    self->totalDownloadSize = static_cast<double>(size);
    self->downloadedSize = 0;
    // A size of zero means there is nothing to fetch, so the text speaks of preparing. The
    // dependencies are still requested below in both cases.
    if (size < 1)
        self->text->SetValue(Translator::Singleton().Translate("loading_screen_prepare_resources"));
    else
        self->text->SetValue(Translator::Singleton().Translate("loading_screen_require_download",
                                                               {{"__SIZE__", SizeText(self->totalDownloadSize)}}));
    const Engine::AsyncOperationHandle<> download = assets.DownloadDependenciesAsync(std::move(locations), true);
    int frames = 0;
    while (!download.IsDone()) {
        co_await Engine::NextFrame();
        // The download may have ended during the awaited frame; the handle is then not sampled any
        // more.
        if (download.IsDone()) break;
        // Samples fall on frames 10, 20, 30 and so on, which spares the listeners a new text on
        // every frame.
        if (++frames % ProgressEveryFrames == 0) self->Sample(download.PercentComplete());
    }
    // Awaiting the ended download brings out its failure, which is stored instead of thrown.
    // Exceptions from the awaits above are outside this block and leave through the task.
    try {
        co_await Common::ExUniTask::Await(download);
    } catch (...) {
        self->error = std::current_exception();
    }
}

bool ResourcesDownloader::IsBeforeThreshold()
{
    const User* user = UserHolder::User();
    return !user || static_cast<int>(user->Stage()) < StageThreshold;
}

// The exact opposite of IsBeforeThreshold, so one of the two holds for any player: stage 549 is
// before, stage 550 is after, and no player is before.
bool ResourcesDownloader::IsAfterThreshold()
{
    const User* user = UserHolder::User();
    return user && static_cast<int>(user->Stage()) > StageThreshold - 1;
}

// A player without pets gives an empty list, which Load treats as finished work.
std::vector<std::string> ResourcesDownloader::PetResourceKeys()
{
    const User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("No player model: the pets' resources cannot be named");
    std::vector<std::string> keys;
    for (const auto& pet : user->Pets())
        keys.push_back(CharacterResourceLocationManager::AddressOfKind(pet->PrefabName()));
    return keys;
}

std::vector<ResourcesDownloader::Step> ResourcesDownloader::LoadCommonResources()
{
    return {Make(Resources, {"Simple3DView"}, {}, MergeMode::Union),
            Make(Resources, {"GlobalMap"}, {}, MergeMode::Union),
            Make(Resources, {"battle_effect"}, {}, MergeMode::Union),
            Make(Resources, {"onyra_card_effect"}, Before(), MergeMode::Union)};
}

std::vector<ResourcesDownloader::Step> ResourcesDownloader::LoadResourcesForIntro()
{
    return {Make(Resources, {"intro"}, Before(), MergeMode::Intersection)};
}

std::vector<ResourcesDownloader::Step> ResourcesDownloader::LoadResources(const std::string& cityName)
{
    // The pet step is built without Make because its keys come from a function: the pets are read
    // at the first run that passes the condition, not when this list is built.
    return {
        {Translator::Singleton().Translate("loading_screen_phase_pet_resources"),
         std::make_shared<Downloader>(Downloader::KeysFunction(&PetResourceKeys), After(), MergeMode::Union)},
        Make("loading_screen_phase_enemy_resources", {"enemy"}, After(), MergeMode::Intersection),
        Make("loading_screen_phase_questgiver_resources", {"questgivers", cityName}, After(), MergeMode::Intersection),
        Make("loading_screen_phase_location_resources", {cityName, "location", "baked"}, After(),
             MergeMode::Intersection)};
}

std::vector<ResourcesDownloader::Step> ResourcesDownloader::LoadAfterIntro(const std::string& cityName)
{
    // The first three steps have no condition, unlike their counterparts in LoadResources, so they
    // also run for a player still below the threshold.
    return {
        Make("loading_screen_phase_enemy_resources", {"enemy"}, {}, MergeMode::Intersection),
        Make("loading_screen_phase_questgiver_resources", {"questgivers", cityName}, {}, MergeMode::Intersection),
        Make("loading_screen_phase_location_resources", {cityName, "location", "baked"}, {}, MergeMode::Intersection),
        Make(Resources, {"onyra_card_effect"}, Before(), MergeMode::Union)};
}

} // namespace Game
