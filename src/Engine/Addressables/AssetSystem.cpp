/*
 * Runs asset operations over a simulated, frame-stepped network and counts the references to
 * loaded assets. A public call creates a shared operation state and either completes it on the
 * spot or queues a Pending entry. RunFrame then begins the queued entries, downloads their bundles
 * and calls their `finish` step, which completes the state. The catalogue is read on first use,
 * and a call that triggers the reading does not succeed before a later frame. Loaded assets are
 * held by resource path; an operation's onRelease hook gives its reference back. After Close,
 * newly queued operations fail at once.
 */
#include "Engine/Addressables/AssetSystem.h"

#include <algorithm>
#include <set>

#include "Engine/Addressables/TextAsset.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Tasks/CancellationToken.h"

namespace Engine {

namespace {
template <class T>
std::shared_ptr<Detail::TypedOperationState<T>> NewState(std::string name)
{
    return std::make_shared<Detail::TypedOperationState<T>>(std::move(name));
}

std::string Joined(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

// Packs an error without throwing it, so it can be stored now and rethrown in a later frame.
template <class E>
std::exception_ptr Error(const std::string& message)
{
    return std::make_exception_ptr(E(message));
}
} // namespace

// The cache gets a function instead of a path, so the runtime's data folder is asked when the
// function runs. If the file is not located there, its bare name is used. The runtime is held by
// reference and must outlive this system.
AssetSystem::AssetSystem(Runtime& runtime)
    : runtime(runtime), cache([&runtime] {
          auto file = runtime.Data().Locate(cacheFile);
          return file ? *file : std::filesystem::path(cacheFile);
      })
{
}

AssetSystem::~AssetSystem() = default;

bool AssetSystem::IsOffline() const
{
    return network.IsOfflineSwitch() || runtime.InternetReachability() == NetworkReachability::NotReachable;
}

// True only if the catalogue was there before this call. False has two meanings that callers tell
// apart by `catalog`: set means it has just been read and the operation should finish in a later
// frame, null means reading failed and CatalogError says why. A failed reading is tried again on
// the next call.
bool AssetSystem::EnsureCatalog()
{
    if (catalog) return true;
    // The download cache has to be loaded before MissingBundles asks it which bundles are present.
    if (!cache.IsLoaded()) cache.Load();
    // Cleared first, so an old failure does not outlive a successful retry.
    catalogFailure = nullptr;
    const auto text = Resources::LoadText(catalogPath);
    try {
        if (!text) throw AssetError("There is no asset catalogue '" + catalogPath + "' among the resources");
        catalog = AssetCatalog::Read(*text, catalogPath, runtime.Assets());
    } catch (...) {
        catalogFailure = std::current_exception();
        Debug::LogException(catalogFailure);
    }
    return false;
}

std::exception_ptr AssetSystem::CatalogError() const
{
    return catalogFailure ? catalogFailure : Error<AssetLoadException>("The asset catalogue has not been read");
}

// Queues an operation to begin after the network's latency. RunFrame raises the frame number
// before comparing: queued in frame 10 with a latency of 2, the operation begins in frame 12, and
// with a latency of 0 it begins in frame 11.
void AssetSystem::Schedule(Pending operation)
{
    if (closed) {
        operation.state->Fail(std::make_exception_ptr(OperationCanceledException()));
        return;
    }
    operation.readyFrame = frame + network.LatencyFrames();
    // Set while queuing, so the total is known before the first byte arrives.
    operation.state->download.totalBytes = BytesOf(operation.bundles);
    pending.push_back(std::move(operation));
}

// Sends a failure through the queue, so the caller gets its handle before the failure is told. The
// `finish` step rethrows the error and RunFrame's catch turns it into Fail.
void AssetSystem::ScheduleFailure(const std::shared_ptr<Detail::OperationState>& state, std::exception_ptr error)
{
    Pending operation;
    operation.state = state;
    operation.finish = [error] { std::rethrow_exception(error); };
    Schedule(std::move(operation));
}

// A key may be a label that many locations carry; the first in the catalogue's order is taken.
// Null without a match or without a catalogue.
ResourceLocationPtr AssetSystem::Find(const std::string& key, const std::string& type) const
{
    if (!catalog) return nullptr;
    auto found = catalog->Locate(key, type);
    return found.empty() ? nullptr : found.front();
}

// The remote bundles still to be downloaded for these locations, each listed once however many
// locations share it. Bundles that are not remote never count. The pointers lead into the
// catalogue, which therefore must stay in place while operations are pending.
std::vector<const BundleInfo*> AssetSystem::MissingBundles(const std::vector<ResourceLocationPtr>& locations) const
{
    std::vector<const BundleInfo*> missing;
    if (!catalog) return missing;
    for (const ResourceLocationPtr& location : locations) {
        const BundleInfo* bundle = catalog->FindBundle(location->Bundle());
        if (!bundle || !bundle->remote || cache.IsCached(bundle->name, bundle->size)) continue;
        if (std::find(missing.begin(), missing.end(), bundle) == missing.end()) missing.push_back(bundle);
    }
    return missing;
}

// Whole sizes are added, so a bundle that is half downloaded still counts in full.
std::int64_t AssetSystem::BytesOf(const std::vector<const BundleInfo*>& bundles) const
{
    std::int64_t total = 0;
    for (const BundleInfo* bundle : bundles) total += bundle->size;
    return total;
}

// The keys a simulated failure can strike: those asked for plus the addresses they led to. A
// failure set for an address thus also hits a load that was made by label.
std::vector<std::string> AssetSystem::KeysOf(std::vector<std::string> keys,
                                             const std::vector<ResourceLocationPtr>& locations) const
{
    for (const ResourceLocationPtr& location : locations)
        if (std::find(keys.begin(), keys.end(), location->PrimaryKey()) == keys.end())
            keys.push_back(location->PrimaryKey());
    return keys;
}

bool AssetSystem::IsHeld(const std::string& path) const
{
    auto it = held.find(path);
    return it != held.end() && it->second.references > 0;
}

// Returns the asset and takes one reference, to be matched by one GiveBack. References are counted
// per resource path, so two addresses of the same resource share one asset and one count. If
// loading throws, nothing is recorded and no reference is taken.
std::shared_ptr<Asset> AssetSystem::Acquire(const ResourceLocation& location)
{
    const std::string& path = location.InternalId();
    if (auto it = held.find(path); it != held.end() && it->second.references > 0) {
        ++it->second.references;
        return it->second.asset;
    }
    std::shared_ptr<Asset> asset;
    const std::string& type = location.ResourceType();
    if (type == "texture") {
        asset = Texture2D::FromResource(path);
        if (!asset) throw AssetLoadException("The texture at '" + location.PrimaryKey() + "' cannot be read");
    } else if (type == "text") {
        auto text = Resources::LoadText(path);
        if (!text) throw AssetLoadException("The text at '" + location.PrimaryKey() + "' cannot be read");
        asset = std::make_shared<TextAsset>(std::move(*text));
    } else if (type == "scene") {
        throw InvalidKeyException("The scene at '" + location.PrimaryKey() + "' loads as a scene, not as an asset");
    } else {
        asset = runtime.Assets().LoadOrThrow(path, type);
    }
    // Recorded only after loading has succeeded; the count of 1 is the caller's reference.
    held.insert_or_assign(path, Held{asset, 1});
    return asset;
}

// Takes back one reference: 2 becomes 1 and the asset stays, 1 becomes 0 and the entry goes. An
// unknown path is ignored. Code that still holds a shared pointer keeps the asset object alive.
void AssetSystem::GiveBack(const std::string& path)
{
    auto it = held.find(path);
    if (it == held.end()) return;
    if (--it->second.references > 0) return;
    // Worked out before the erase, because it reads through the iterator that the erase ends.
    // Texts are left out since Acquire makes them without the asset cache.
    const bool cachedByKind = it->second.asset && runtime.Assets().HasKind(it->second.asset->Kind()) &&
                              it->second.asset->Kind() != TextAsset::kind;
    held.erase(it);
    // Dropped for good: the next load reads the resource again.
    if (cachedByKind) runtime.Assets().Forget(path);
}

// Counts by resource path, so loads through another address of the same resource are included.
// Gives 0 for labels and unknown addresses, and does not read the catalogue by itself.
int AssetSystem::ReferenceCount(std::string_view address) const
{
    if (!catalog) return 0;
    const ResourceLocation* location = catalog->FindAddress(address);
    if (!location) return 0;
    auto it = held.find(location->InternalId());
    return it == held.end() ? 0 : it->second.references;
}

AsyncOperationHandle<std::shared_ptr<const AssetCatalog>> AssetSystem::InitializeAsync()
{
    auto state = NewState<std::shared_ptr<const AssetCatalog>>("InitializeAsync");
    // The three outcomes of EnsureCatalog in order: there already, failed, just read.
    if (EnsureCatalog()) {
        state->Succeed(catalog);
    } else if (!catalog) {
        ScheduleFailure(state, CatalogError());
    } else {
        Pending operation;
        operation.state = state;
        operation.finish = [this, state] { state->Succeed(catalog); };
        Schedule(std::move(operation));
    }
    return AsyncOperationHandle<std::shared_ptr<const AssetCatalog>>(state);
}

// Keys that match nothing give a successful operation with an empty list, not a failure.
AsyncOperationHandle<std::vector<ResourceLocationPtr>>
AssetSystem::LoadResourceLocationsAsync(std::vector<std::string> keys, MergeMode mode, std::string type)
{
    auto state = NewState<std::vector<ResourceLocationPtr>>("LoadResourceLocations(" + Joined(keys) + ")");
    const bool ready = EnsureCatalog();
    if (!catalog) {
        ScheduleFailure(state, CatalogError());
    } else if (ready) {
        state->Succeed(catalog->Locate(keys, mode, type));
    } else {
        Pending operation;
        operation.state = state;
        operation.finish = [this, state, keys, mode, type] { state->Succeed(catalog->Locate(keys, mode, type)); };
        Schedule(std::move(operation));
    }
    return AsyncOperationHandle<std::vector<ResourceLocationPtr>>(state);
}

AsyncOperationHandle<std::vector<ResourceLocationPtr>> AssetSystem::LoadResourceLocationsAsync(std::string key,
                                                                                               std::string type)
{
    // With a single key, both merge modes select the same locations.
    return LoadResourceLocationsAsync(std::vector<std::string>{std::move(key)}, MergeMode::Union, std::move(type));
}

// The bytes still to download for the keys together. Two keys that lead into the same bundle of
// 3145728 bytes give 3145728, not twice that.
AsyncOperationHandle<std::int64_t> AssetSystem::GetDownloadSizeAsync(std::vector<std::string> keys)
{
    auto state = NewState<std::int64_t>("GetDownloadSize(" + Joined(keys) + ")");
    const bool ready = EnsureCatalog();
    if (!catalog) {
        ScheduleFailure(state, CatalogError());
    } else {
        // Computed when called, so a delayed operation reports the cache as it is when it
        // finishes, not as it was when asked.
        auto size = [this, keys] { return BytesOf(MissingBundles(catalog->Locate(keys, MergeMode::Union))); };
        if (ready) {
            state->Succeed(size());
        } else {
            Pending operation;
            operation.state = state;
            operation.finish = [state, size] { state->Succeed(size()); };
            Schedule(std::move(operation));
        }
    }
    return AsyncOperationHandle<std::int64_t>(state);
}

AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode,
                                                              bool autoRelease)
{
    // Must come before `catalog` is looked at, since this call may set it. Without a catalogue the
    // list stays empty and DownloadLocations reports the failure.
    const bool ready = EnsureCatalog();
    std::vector<ResourceLocationPtr> locations;
    if (catalog) locations = catalog->Locate(keys, mode);
    return DownloadLocations("DownloadDependencies(" + Joined(keys) + ")", std::move(locations), autoRelease, ready);
}

AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(std::string key, bool autoRelease)
{
    return DownloadDependenciesAsync(std::vector<std::string>{std::move(key)}, MergeMode::Union, autoRelease);
}

AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(std::vector<ResourceLocationPtr> locations,
                                                              bool autoRelease)
{
    const bool ready = EnsureCatalog();
    // Built before the list is moved away, while its size can still be read.
    const std::string name = "DownloadDependencies(" + std::to_string(locations.size()) + " locations)";
    return DownloadLocations(name, std::move(locations), autoRelease, ready);
}

// `ready` is handed in because asking EnsureCatalog a second time would return true and hide that
// the catalogue has only just been read.
AsyncOperationHandle<> AssetSystem::DownloadLocations(std::string name, std::vector<ResourceLocationPtr> locations,
                                                      bool autoRelease, bool ready)
{
    auto state = NewState<void>(std::move(name));
    // Set before the operation can complete, even on the immediate path below. Release treats such
    // an operation as released already.
    state->releaseWhenDone = autoRelease;
    if (!catalog) {
        ScheduleFailure(state, CatalogError());
        return AsyncOperationHandle<>(std::shared_ptr<Detail::OperationState>(state));
    }
    Pending operation;
    operation.state = state;
    operation.keys = KeysOf({}, locations);
    operation.bundles = MissingBundles(locations);
    // With the catalogue at hand and nothing to download, the operation succeeds within the call;
    // this includes an empty list of locations.
    if (ready && operation.bundles.empty()) {
        state->Succeed();
    } else {
        operation.finish = [state] { state->Succeed(); };
        Schedule(std::move(operation));
    }
    return AsyncOperationHandle<>(std::shared_ptr<Detail::OperationState>(state));
}

// The common path of asset loads: resolves the key unless a location is given, waits for the
// bundles, takes a reference and passes the asset to `loaded`, which is to complete the operation.
void AssetSystem::StartLoad(const std::shared_ptr<Detail::OperationState>& state, const std::string& key,
                            ResourceLocationPtr location, const std::string& kind,
                            std::function<void(const std::shared_ptr<Asset>&)> loaded)
{
    const bool ready = EnsureCatalog();
    if (!catalog) {
        ScheduleFailure(state, CatalogError());
        return;
    }
    if (!location) location = Find(key, kind);
    // A given location is checked too, so one of another kind cannot reach a `loaded` step that
    // casts the asset.
    if (!location || location->ResourceType() != kind) {
        ScheduleFailure(state, Error<InvalidKeyException>("No asset of the type '" + kind + "' at the key '" + key +
                                                          "' in the asset catalogue"));
        return;
    }
    const std::string path = location->InternalId();
    auto finish = [this, state, location, path, loaded = std::move(loaded)] {
        const std::shared_ptr<Asset> asset = Acquire(*location);
        // The hook is in place before `loaded` runs, because `loaded` may wrap it, as
        // StartInstantiate does, or complete the operation and so let handlers release it.
        state->onRelease = [this, path] { GiveBack(path); };
        loaded(asset);
    };
    // An asset that is already held needs neither latency nor a download: it is finished within
    // the call and its count goes up by one.
    if (ready && IsHeld(path)) {
        finish();
        return;
    }
    Pending operation;
    operation.state = state;
    operation.keys = KeysOf({key}, {location});
    operation.bundles = MissingBundles({location});
    operation.finish = std::move(finish);
    Schedule(std::move(operation));
}

AsyncOperationHandle<Ref<GameObject>> AssetSystem::InstantiateAsync(std::string key, Transform* parent,
                                                                    bool instantiateInWorldSpace, bool trackHandle)
{
    auto state = NewState<Ref<GameObject>>("Instantiate(" + key + ")");
    StartInstantiate(state, key, nullptr, parent, instantiateInWorldSpace, trackHandle);
    return AsyncOperationHandle<Ref<GameObject>>(state);
}

AsyncOperationHandle<Ref<GameObject>> AssetSystem::InstantiateAsync(const ResourceLocationPtr& location,
                                                                    Transform* parent, bool instantiateInWorldSpace,
                                                                    bool trackHandle)
{
    // A location is instantiated by its primary key.
    return InstantiateAsync(location ? location->PrimaryKey() : std::string(), parent, instantiateInWorldSpace,
                            trackHandle);
}

// Loads the template through StartLoad and makes the instance in the `loaded` step. The operation
// then owns both the instance and the reference to its template, until it is released.
void AssetSystem::StartInstantiate(const std::shared_ptr<Detail::TypedOperationState<Ref<GameObject>>>& state,
                                   const std::string& key, ResourceLocationPtr location, Transform* parent,
                                   bool worldSpace, bool track)
{
    // The parent may be destroyed while the load is pending. The Ref notices that, and `hasParent`
    // tells a lost parent from none having been asked for.
    const Ref<Transform> under(parent);
    const bool hasParent = parent != nullptr;
    auto loaded = [this, state, under, hasParent, worldSpace, track](const std::shared_ptr<Asset>& asset) {
        // The cast relies on StartLoad letting only the kind ObjectTemplate::kind through.
        const auto& made = static_cast<const ObjectTemplate&>(*asset);
        Transform* at = under.Get();
        if (hasParent && !at) throw MissingReferenceException("The parent of the instance has been destroyed");
        GameObject& instance = made.Instantiate(at);
        // Places the instance by the template's values in world space instead of relative to the
        // parent. Without a parent the two are the same.
        if (worldSpace && at) {
            const ObjectDescription& description = made.Description();
            Transform& transform = instance.GetTransform();
            transform.SetPosition(description.position);
            transform.SetRotation(description.rotation);
            // The local scale is divided by the parent's world scale: a wanted 1 under a parent of
            // 2 becomes 0.5, which shows as 1 again. Under a parent scale of 0 the wanted value is
            // kept, which avoids a division by zero.
            const Vector3 outer = at->LossyScale();
            auto part = [](float wanted, float parentScale) {
                return parentScale == 0.0f ? wanted : wanted / parentScale;
            };
            transform.SetLocalScale({part(description.scale.x, outer.x), part(description.scale.y, outer.y),
                                     part(description.scale.z, outer.z)});
        }
        const Ref<GameObject> result(&instance);
        // Releasing the instantiation destroys the instance, then gives the template's reference back.
        auto giveBack = std::exchange(state->onRelease, {});
        // Captures the instance but not `state`: the state owns this function, and the two would
        // keep each other alive.
        state->onRelease = [this, result, giveBack = std::move(giveBack)] {
            // Also drops entries whose instance was destroyed by other means, so they do not pile
            // up.
            std::erase_if(tracked, [&](const Tracked& t) { return t.instance == result || !t.instance; });
            if (GameObject* alive = result.Get()) Object::Destroy(alive);
            if (giveBack) giveBack();
        };
        // Tracked before Succeed, so a completion handler can already call ReleaseInstance on the
        // new object.
        if (track) tracked.push_back({result, state});
        state->Succeed(result);
    };
    // The template loads as an asset (taking its reference); `loaded` makes the instance from it.
    auto onLoaded = [state, loaded](const std::shared_ptr<Asset>& asset) {
        // StartLoad may call this directly, outside RunFrame's catch, so errors are turned into a
        // failed operation here.
        try {
            loaded(asset);
        } catch (...) {
            // The template's reference was taken: give it back before the failure is told.
            if (auto giveBack = std::exchange(state->onRelease, {})) giveBack();
            state->Fail(std::current_exception());
        }
    };
    StartLoad(state, key, std::move(location), std::string(ObjectTemplate::kind), std::move(onLoaded));
}

// Finds the operation that made the instance and releases it, which destroys the instance. An
// object that is not tracked is left alone and gives false.
bool AssetSystem::ReleaseInstance(GameObject* instance)
{
    if (!instance) return false;
    auto it =
        std::find_if(tracked.begin(), tracked.end(), [&](const Tracked& t) { return t.instance.Get() == instance; });
    if (it == tracked.end()) return false;
    // Copied out of the entry first, because the release erases that entry from `tracked`.
    const std::shared_ptr<Detail::OperationState> state = it->state;
    Release(AsyncOperationHandle<>(state));
    return true;
}

// An operation that is still running is only marked here, and the release is left for when it is
// done. A second release is logged and changes nothing, so a reference is not given back twice.
void AssetSystem::Release(const AsyncOperationHandle<>& handle)
{
    const std::shared_ptr<Detail::OperationState> state = handle.SharedState();
    if (!state) return;
    if (state->released || state->releaseWhenDone) {
        Debug::LogWarning("The asset operation '" + state->debugName + "' was released already");
        return;
    }
    if (!state->IsDone()) {
        state->releaseWhenDone = true;
        return;
    }
    state->Release();
}

// Has no immediate path: even with its bundle cached, a scene loads during RunFrame and not inside
// this call. That is why the result of EnsureCatalog is not needed.
AsyncOperationHandle<SceneInstance> AssetSystem::LoadSceneAsync(std::string key, LoadSceneMode mode)
{
    auto state = NewState<SceneInstance>("LoadScene(" + key + ")");
    EnsureCatalog();
    if (!catalog) {
        ScheduleFailure(state, CatalogError());
        return AsyncOperationHandle<SceneInstance>(state);
    }
    const ResourceLocationPtr location = Find(key, "scene");
    if (!location) {
        ScheduleFailure(state, Error<InvalidKeyException>("No scene at the key '" + key + "' in the asset catalogue"));
        return AsyncOperationHandle<SceneInstance>(state);
    }
    Pending operation;
    operation.state = state;
    operation.keys = KeysOf({key}, {location});
    operation.bundles = MissingBundles({location});
    operation.finish = [this, state, location, mode] {
        SceneManager& scenes = runtime.Scenes();
        // The address becomes the scene's name in the scene manager, so it must be registered
        // before LoadScene can find it.
        scenes.RegisterResource(location->PrimaryKey(), location->InternalId());
        Scene* scene = scenes.LoadScene(location->PrimaryKey(), mode);
        if (!scene) throw AssetLoadException("The scene at '" + location->PrimaryKey() + "' cannot be loaded");
        state->Succeed(SceneInstance{Ref<Scene>(scene)});
    };
    Schedule(std::move(operation));
    return AsyncOperationHandle<SceneInstance>(state);
}

// Whether the scene is loaded is checked when the operation finishes, not when it is queued, so a
// problem shows up as a failed operation.
AsyncOperationHandle<> AssetSystem::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& sceneHandle)
{
    auto state = NewState<void>("UnloadScene(" + sceneHandle.DebugName() + ")");
    const std::shared_ptr<Detail::OperationState> loaded = sceneHandle.SharedState();
    Pending operation;
    operation.state = state;
    operation.finish = [this, state, sceneHandle, loaded] {
        Scene* scene = sceneHandle.Result().scene.Get();
        if (!loaded || !scene) throw AssetLoadException("The scene of '" + sceneHandle.DebugName() + "' is not loaded");
        if (!runtime.Scenes().UnloadScene(*scene))
            throw AssetLoadException("The scene of '" + sceneHandle.DebugName() + "' cannot be unloaded");
        // Released only after the unload has succeeded; a refused unload throws above and leaves
        // the load's handle as it was.
        loaded->Release();
        state->Succeed();
    };
    Schedule(std::move(operation));
    return AsyncOperationHandle<>(std::shared_ptr<Detail::OperationState>(state));
}

// Forgets whole bundles, so other assets in the same bundle must be downloaded again too. Assets
// already held stay loaded. The result is true even if the key matches nothing.
AsyncOperationHandle<bool> AssetSystem::ClearDependencyCacheAsync(std::string key)
{
    auto state = NewState<bool>("ClearDependencyCache(" + key + ")");
    const bool ready = EnsureCatalog();
    if (!catalog) {
        ScheduleFailure(state, CatalogError());
        return AsyncOperationHandle<bool>(state);
    }
    auto clear = [this, state, key] {
        // A set, because several locations of the key can lie in the same bundle.
        std::set<std::string> bundles;
        for (const ResourceLocationPtr& location : catalog->Locate(key)) bundles.insert(location->Bundle());
        for (const std::string& bundle : bundles) {
            const BundleInfo* info = catalog->FindBundle(bundle);
            if (info && info->remote) cache.Forget(bundle);
        }
        state->Succeed(true);
    };
    if (ready) {
        clear();
    } else {
        Pending operation;
        operation.state = state;
        operation.finish = clear;
        Schedule(std::move(operation));
    }
    return AsyncOperationHandle<bool>(state);
}

// One step of the network, in four phases: begin the operations whose latency is over, queue their
// bundles, spend this frame's bytes, then finish the operations whose bundles have arrived. The
// order lets an operation without missing bundles begin and finish in the same frame.
void AssetSystem::RunFrame()
{
    ++frame;
    if (pending.empty() && downloads.empty()) return;
    // Operations begun while this frame runs (by completion handlers) wait for the next one.
    std::vector<Pending> work = std::exchange(pending, {});

    for (Pending& operation : work) {
        if (operation.state->IsDone() || operation.started || frame < operation.readyFrame) continue;
        operation.started = true;
        // Asked once per operation, as it begins, because asking uses the failure up. An empty
        // text means that none was set for these keys.
        const std::string failing = network.ConsumeFailure(operation.keys);
        if (!failing.empty())
            operation.state->Fail(
                Error<RemoteBundleException>("The operation on '" + failing + "' failed (simulated network failure)"));
    }

    // The bundles the begun operations wait for, in the order they asked.
    for (const Pending& operation : work) {
        if (!operation.started || operation.state->IsDone()) continue;
        for (const BundleInfo* bundle : operation.bundles) {
            // Checked again, since another operation may have brought the bundle in after this one
            // was queued.
            if (cache.IsCached(bundle->name, bundle->size)) continue;
            // A bundle that several operations wait for is downloaded once. Comparing pointers is
            // enough because they all lead into the same catalogue.
            if (std::none_of(downloads.begin(), downloads.end(), [&](const Download& d) { return d.bundle == bundle; }))
                downloads.push_back({bundle, 0});
        }
    }
    // Only begun operations that still miss a bundle fail. Those with everything cached go on to
    // finish, and those still in their latency wait.
    if (IsOffline()) {
        for (Pending& operation : work) {
            if (!operation.started || operation.state->IsDone()) continue;
            for (const BundleInfo* bundle : operation.bundles) {
                if (cache.IsCached(bundle->name, bundle->size)) continue;
                operation.state->Fail(
                    Error<RemoteBundleException>("No network: the bundle '" + bundle->name + "' cannot be downloaded"));
                break;
            }
        }
        // What was on its way is lost.
        downloads.clear();
    } else {
        // The budget is spent on one bundle after another. With 1000 bytes a frame and bundles of
        // 600 and 900, the first frame completes the first bundle and brings 400 of the second;
        // the next frame brings the other 500.
        std::int64_t budget = network.BytesPerFrame();
        while (!downloads.empty() && budget > 0) {
            Download& download = downloads.front();
            const std::int64_t take = std::min(budget, download.bundle->size - download.done);
            download.done += take;
            budget -= take;
            // Reached only when the budget has run out. A bundle of size 0 passes and is recorded
            // at once.
            if (download.done < download.bundle->size) break;
            // Must come before the erase, since `download` refers to the element that is erased.
            cache.Record(download.bundle->name, download.bundle->size);
            downloads.erase(downloads.begin());
        }
    }

    std::vector<Pending> kept;
    for (Pending& operation : work) {
        if (operation.state->IsDone()) continue;
        if (!operation.started) {
            kept.push_back(std::move(operation));
            continue;
        }
        // Cached bundles count in full and running ones by what has arrived: 600 cached plus 400
        // of 900 shows 1000 bytes.
        std::int64_t downloaded = 0;
        bool complete = true;
        for (const BundleInfo* bundle : operation.bundles) {
            if (cache.IsCached(bundle->name, bundle->size)) {
                downloaded += bundle->size;
                continue;
            }
            complete = false;
            for (const Download& d : downloads)
                if (d.bundle == bundle) downloaded += d.done;
        }
        operation.state->download.downloadedBytes = downloaded;
        if (!complete) {
            kept.push_back(std::move(operation));
            continue;
        }
        try {
            operation.finish();
        } catch (...) {
            // A completion handler that throws is its own fault, not the operation's.
            if (operation.state->IsDone()) {
                Debug::LogException(std::current_exception());
            } else {
                operation.state->Fail(std::current_exception());
            }
        }
    }
    // Operations queued by handlers during this frame go behind those still waiting, so the order
    // of asking is kept. Assigning `kept` alone would lose them.
    kept.insert(kept.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending = std::move(kept);
}

// Cancels what is queued. Held assets and tracked instances are not touched.
void AssetSystem::Close()
{
    // Set before the operations fail, so anything their handlers try to queue is cancelled at once
    // instead of waiting for a frame that may not come.
    closed = true;
    std::vector<Pending> work = std::exchange(pending, {});
    for (Pending& operation : work) operation.state->Fail(std::make_exception_ptr(OperationCanceledException()));
}

} // namespace Engine
