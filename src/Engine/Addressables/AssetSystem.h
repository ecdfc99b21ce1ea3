#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Addressables/AssetCatalog.h"
#include "Engine/Addressables/AsyncOperationHandle.h"
#include "Engine/Addressables/DownloadCache.h"
#include "Engine/Addressables/NetworkSimulator.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Resources/Asset.h"
#include "Engine/Scenes/SceneManager.h"

namespace Engine {

class GameObject;
class Runtime;
class Scene;
class Transform;

// A scene loaded by address.
struct SceneInstance {
    Ref<Scene> scene;
};

// Assets by address and label, for one runtime: the catalogue (AssetCatalog), loads that count references, and
// remote bundles that are downloaded (simulated, see NetworkSimulator) and then kept in the download cache.
//
// Timing: an operation on what is held already (an asset with references, bundles in the cache, the catalogue
// once read) completes inside the call. Every other completes in a later frame, on the main thread, from the
// frame loop (right after the frame waits): no sooner than the network's latency, and for remote bundles not in
// the cache only once their bytes have come at the network's rate. A failed operation keeps its exception; it is
// never tried again by itself: a retry is a new operation.
//
// References: every load and instantiation takes a reference to its asset; releasing the handle (or the
// instance) gives it back, and an asset without references is dropped, so the next load reads it again.
class AssetSystem {
public:
    static constexpr std::string_view defaultCatalogPath = "AssetCatalog";
    static constexpr std::string_view cacheFile = "AssetCache/cache.json";

    explicit AssetSystem(Runtime& runtime);
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;
    ~AssetSystem();

    // The resource the catalogue is read from; takes effect at the next reading.
    void SetCatalogPath(std::string resourcePath) { catalogPath = std::move(resourcePath); }
    NetworkSimulator& Network() { return network; }
    // Offline by the network switch, or because the platform reports no network.
    bool IsOffline() const;
    DownloadCache& Cache() { return cache; }
    // Null until the catalogue has been read.
    const std::shared_ptr<const AssetCatalog>& Catalog() const { return catalog; }

    AsyncOperationHandle<std::shared_ptr<const AssetCatalog>> InitializeAsync();
    // The locations that carry the keys (merged as the mode says), of the type (empty: any); an empty list when
    // none does.
    AsyncOperationHandle<std::vector<ResourceLocationPtr>>
    LoadResourceLocationsAsync(std::vector<std::string> keys, MergeMode mode, std::string type = {});
    AsyncOperationHandle<std::vector<ResourceLocationPtr>> LoadResourceLocationsAsync(std::string key,
                                                                                      std::string type = {});
    // The bytes still to download for the keys (the remote bundles of every location that carries any of them
    // and that are not in the cache).
    AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
    // Downloads the bundles the locations need. With `autoRelease` the handle is released once it completes
    // (its status and exception can still be read).
    AsyncOperationHandle<> DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode, bool autoRelease);
    AsyncOperationHandle<> DownloadDependenciesAsync(std::string key, bool autoRelease = false);
    AsyncOperationHandle<> DownloadDependenciesAsync(std::vector<ResourceLocationPtr> locations, bool autoRelease);

    // The asset of T's kind at a key (the first location in catalogue order that carries it), or at a location.
    template <class T>
    AsyncOperationHandle<std::shared_ptr<const T>> LoadAssetAsync(std::string key)
    {
        return LoadTyped<T>(std::move(key), nullptr);
    }
    template <class T>
    AsyncOperationHandle<std::shared_ptr<const T>> LoadAssetAsync(ResourceLocationPtr location)
    {
        const std::string key = location ? location->PrimaryKey() : std::string();
        return LoadTyped<T>(key, std::move(location));
    }

    // A new object from the object template at the key (or at the location's primary key), under `parent`:
    // with the template's pose as its local pose, or, `instantiateInWorldSpace`, as its world pose. With
    // `trackHandle` ReleaseInstance destroys it and gives its reference back.
    AsyncOperationHandle<Ref<GameObject>> InstantiateAsync(std::string key, Transform* parent = nullptr,
                                                           bool instantiateInWorldSpace = false,
                                                           bool trackHandle = true);
    AsyncOperationHandle<Ref<GameObject>> InstantiateAsync(const ResourceLocationPtr& location,
                                                           Transform* parent = nullptr,
                                                           bool instantiateInWorldSpace = false,
                                                           bool trackHandle = true);
    // Destroys an instance made with `trackHandle` and gives its reference back; false (changing nothing) for
    // any other object.
    bool ReleaseInstance(GameObject* instance);
    // Gives back what the operation took (for an instantiation: destroys the instance). A pending operation is
    // released as it completes. A second release of a handle is refused with a warning.
    void Release(const AsyncOperationHandle<>& handle);

    AsyncOperationHandle<SceneInstance> LoadSceneAsync(std::string key, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationHandle<> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& scene);

    // Forgets the downloaded bundles of the key's locations; their download size counts again.
    AsyncOperationHandle<bool> ClearDependencyCacheAsync(std::string key);

    // References held on the asset at an address (0 for none, or an unknown address).
    int ReferenceCount(std::string_view address) const;
    std::size_t PendingCount() const { return pending.size(); }

    // The frame's step: starts, downloads and completes what is due.
    void RunFrame();
    // Ends every pending operation as cancelled (the runtime calls it as it ends).
    void Close();

private:
    struct Pending {
        std::shared_ptr<Detail::OperationState> state;
        std::int64_t readyFrame = 0;
        // What a simulated failure may name: the keys asked for and the addresses reached.
        std::vector<std::string> keys;
        // Remote bundles that were not in the cache when the operation began.
        std::vector<const BundleInfo*> bundles;
        std::function<void()> finish;
        bool started = false;
    };
    struct Held {
        std::shared_ptr<Asset> asset;
        int references = 0;
    };
    struct Download {
        const BundleInfo* bundle = nullptr;
        std::int64_t done = 0;
    };
    struct Tracked {
        Ref<GameObject> instance;
        std::shared_ptr<Detail::OperationState> state;
    };

    template <class T>
    AsyncOperationHandle<std::shared_ptr<const T>> LoadTyped(std::string key, ResourceLocationPtr location)
    {
        auto state = std::make_shared<Detail::TypedOperationState<std::shared_ptr<const T>>>("LoadAsset(" + key + ")");
        StartLoad(state, key, std::move(location), std::string(T::kind), [state](const std::shared_ptr<Asset>& asset) {
            state->Succeed(std::static_pointer_cast<const T>(asset));
        });
        return AsyncOperationHandle<std::shared_ptr<const T>>(state);
    }

    // Reads the catalogue if it has not been read; whether it had been before this call.
    bool EnsureCatalog();
    void Schedule(Pending operation);
    void ScheduleFailure(const std::shared_ptr<Detail::OperationState>& state, std::exception_ptr error);
    // The catalogue's failure, or a missing-key failure, for an operation that cannot begin.
    std::exception_ptr CatalogError() const;
    ResourceLocationPtr Find(const std::string& key, const std::string& type) const;
    std::vector<const BundleInfo*> MissingBundles(const std::vector<ResourceLocationPtr>& locations) const;
    std::int64_t BytesOf(const std::vector<const BundleInfo*>& bundles) const;
    bool IsHeld(const std::string& path) const;
    // The location's asset with one more reference: the held one, else read now.
    std::shared_ptr<Asset> Acquire(const ResourceLocation& location);
    void GiveBack(const std::string& path);
    AsyncOperationHandle<> DownloadLocations(std::string name, std::vector<ResourceLocationPtr> locations,
                                             bool autoRelease, bool ready);
    void StartLoad(const std::shared_ptr<Detail::OperationState>& state, const std::string& key,
                   ResourceLocationPtr location, const std::string& kind,
                   std::function<void(const std::shared_ptr<Asset>&)> loaded);
    void StartInstantiate(const std::shared_ptr<Detail::TypedOperationState<Ref<GameObject>>>& state,
                          const std::string& key, ResourceLocationPtr location, Transform* parent, bool worldSpace,
                          bool track);
    std::vector<std::string> KeysOf(std::vector<std::string> keys,
                                    const std::vector<ResourceLocationPtr>& locations) const;

    Runtime& runtime;
    std::string catalogPath{defaultCatalogPath};
    NetworkSimulator network;
    DownloadCache cache;
    std::shared_ptr<const AssetCatalog> catalog;
    std::exception_ptr catalogFailure;
    std::map<std::string, Held, std::less<>> held;
    std::vector<Pending> pending;
    std::vector<Download> downloads;
    std::vector<Tracked> tracked;
    std::int64_t frame = 0;
    bool closed = false;
};

} // namespace Engine
