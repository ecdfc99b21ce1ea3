/*
 * Static shortcuts that hand their arguments to the AssetSystem of whichever runtime is current at
 * the moment of the call. No state is kept here: operations, reference counts and the catalogue
 * live in that system, so calls made through this class and calls made on the system directly see
 * the same assets. A runtime must be current before the first call.
 */
#pragma once

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

// The asset system of the current runtime (see AssetSystem), for code that does not hold a runtime.
class Addressables {
public:
    // Looked up again on every call, so nothing here goes stale when another runtime becomes
    // current. A caller that stores the reference does not follow such a change.
    static AssetSystem& System() { return Runtime::Current().AssetsByAddress(); }

    static AsyncOperationHandle<std::shared_ptr<const AssetCatalog>> InitializeAsync()
    {
        return System().InitializeAsync();
    }
    // An empty type matches locations of any type.
    static AsyncOperationHandle<std::vector<ResourceLocationPtr>>
    LoadResourceLocationsAsync(std::vector<std::string> keys, MergeMode mode, std::string type = {})
    {
        return System().LoadResourceLocationsAsync(std::move(keys), mode, std::move(type));
    }
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys)
    {
        return System().GetDownloadSizeAsync(std::move(keys));
    }
    // With autoRelease the operation counts as released from the start, so a later Release on its
    // handle only logs a warning.
    static AsyncOperationHandle<> DownloadDependenciesAsync(std::vector<ResourceLocationPtr> locations,
                                                            bool autoRelease)
    {
        return System().DownloadDependenciesAsync(std::move(locations), autoRelease);
    }
    static AsyncOperationHandle<> DownloadDependenciesAsync(std::string key, bool autoRelease)
    {
        return System().DownloadDependenciesAsync(std::move(key), autoRelease);
    }
    // T appears only in the return type, so the caller has to name it: LoadAssetAsync<T>(key).
    template <class T>
    static AsyncOperationHandle<std::shared_ptr<const T>> LoadAssetAsync(std::string key)
    {
        return System().LoadAssetAsync<T>(std::move(key));
    }
    template <class T>
    static AsyncOperationHandle<std::shared_ptr<const T>> LoadAssetAsync(ResourceLocationPtr location)
    {
        return System().LoadAssetAsync<T>(std::move(location));
    }
    static AsyncOperationHandle<Ref<GameObject>> InstantiateAsync(std::string key, Transform* parent = nullptr,
                                                                  bool instantiateInWorldSpace = false,
                                                                  bool trackHandle = true)
    {
        return System().InstantiateAsync(std::move(key), parent, instantiateInWorldSpace, trackHandle);
    }
    // Only the location's primary key is used. A null location becomes an empty key, which ends in
    // a failed operation and not in a crash.
    static AsyncOperationHandle<Ref<GameObject>> InstantiateAsync(const ResourceLocationPtr& location,
                                                                  Transform* parent = nullptr,
                                                                  bool instantiateInWorldSpace = false,
                                                                  bool trackHandle = true)
    {
        return System().InstantiateAsync(location, parent, instantiateInWorldSpace, trackHandle);
    }
    // False for null and for instances made with trackHandle false; those are released through
    // their handle.
    static bool ReleaseInstance(GameObject* instance) { return System().ReleaseInstance(instance); }
    static void Release(const AsyncOperationHandle<>& handle) { System().Release(handle); }
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(std::string key,
                                                              LoadSceneMode mode = LoadSceneMode::Single)
    {
        return System().LoadSceneAsync(std::move(key), mode);
    }
    // Takes the handle of the load, because a successful unload also releases that load.
    static AsyncOperationHandle<> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& scene)
    {
        return System().UnloadSceneAsync(scene);
    }
    static AsyncOperationHandle<bool> ClearDependencyCacheAsync(std::string key)
    {
        return System().ClearDependencyCacheAsync(std::move(key));
    }
};

} // namespace Engine
