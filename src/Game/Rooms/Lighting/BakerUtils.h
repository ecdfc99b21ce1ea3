#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Addressables/AsyncOperationHandle.h"
#include "Engine/Addressables/ResourceLocation.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Rooms {

// The lightmap addresses resolved so far (misses included, so each address is looked up once) and the loads
// kept for release; and the single baked lightmap of a one-character preview scene.
class BakerUtils final : public ObjectSingleton<BakerUtils> {
public:
    // Null when the address resolves to nothing. A failed lookup fails the task and is not remembered.
    static Engine::Task<Engine::ResourceLocationPtr> GetResource(std::string address);
    // Installs the scene's directional and colour lightmap 0 as the only lightmap; a scene without its
    // directional lightmap is said ("Failed to load " + address) and keeps the lightmaps it has.
    static Engine::Task<void> SetBakedMapForScene(std::string sceneName);

    std::size_t KeptResults() const { return addressablesResources.size(); }

private:
    std::map<std::string, Engine::ResourceLocationPtr> lightmapsResources;
    std::vector<Engine::AsyncOperationHandle<std::vector<Engine::ResourceLocationPtr>>> addressablesResources;
    std::vector<std::shared_ptr<const void>> loadedTextures;
};

} // namespace Game::Rooms
