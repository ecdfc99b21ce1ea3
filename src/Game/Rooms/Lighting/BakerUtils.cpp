/*
 * Resolves lightmap addresses through a cache held in the singleton, and uses it to install a
 * preview scene's lightmap. The scene loader first asks the cache for the directional texture,
 * then awaits the two loads one after the other, and touches the lightmap settings only when both
 * are there. The singleton is fetched again after a suspension, never carried across one.
 */
#include "Game/Rooms/Lighting/BakerUtils.h"

#include "Engine/Addressables/Addressables.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Camera/Assets/AddressablesLoader.h"
#include "Game/Subsystems/AddressableLoader/ExUniTask.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("Game/GamePlay/Map/Baker/BakerUtils");
    return log;
}

} // namespace

Engine::Task<Engine::ResourceLocationPtr> BakerUtils::GetResource(std::string address)
{
    {
        // The inner block ends this reference's life before the first `co_await`.
        BakerUtils& self = Singleton();
        if (auto found = self.lightmapsResources.find(address); found != self.lightmapsResources.end())
            co_return found->second;
    }
    auto handle = Engine::Addressables::LoadResourceLocationsAsync({address}, Engine::MergeMode::Union);
    std::vector<Engine::ResourceLocationPtr> locations = co_await Common::ExUniTask::Await(handle);
    // The singleton may have been cleared while the lookup ran: the one there now keeps the result.
    BakerUtils& self = Singleton();
    // Overlapping calls for one address can all miss the cache and get here: each keeps its
    // handle, and the last to finish sets the map entry.
    self.addressablesResources.push_back(handle);
    Engine::ResourceLocationPtr first = locations.empty() ? nullptr : locations.front();
    self.lightmapsResources[address] = first;
    co_return first;
}

Engine::Task<void> BakerUtils::SetBakedMapForScene(std::string sceneName)
{
    // For "Hero" the two addresses are "HeroLight/Lightmap-0_comp_dir.png" and
    // "HeroLight/Lightmap-0_comp_light.exr".
    const std::string folder = sceneName + "Light";
    const std::string directionalAddress = folder + "/Lightmap-0_comp_dir.png";
    Engine::ResourceLocationPtr directional = co_await GetResource(directionalAddress);
    if (!directional) {
        // Loading from nothing would keep the player in a try-again prompt for ever.
        Log().LogError("Failed to load " + directionalAddress);
        co_return;
    }
    auto dir = co_await AddressablesLoader::LoadAssetAsync<Engine::Texture>(directional, true);
    auto light =
        co_await AddressablesLoader::LoadAssetAsync<Engine::Texture>(folder + "/Lightmap-0_comp_light.exr", true);
    BakerUtils& self = Singleton();
    self.loadedTextures.push_back(dir);
    self.loadedTextures.push_back(light);
    Engine::LightmapSettings::SetLightmaps({Engine::LightmapData{light, dir}});
}

} // namespace Game::Rooms
