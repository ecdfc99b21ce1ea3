/*
 * Keeps the list of loaded scenes and replaces or extends it. A load has two halves: `FindContent`
 * gathers and checks the content without touching a scene, then `Load` lists the new scene,
 * unloads the old ones in Single mode, fills it and activates it. Async requests only queue;
 * `RunPendingLoads` sends them down the same path and answers their waiters. Object callbacks and
 * builders can call back in while `scenes`, `active` and `building` are changing, which is why
 * loops run over copies.
 */
#include "Engine/Scenes/SceneManager.h"

#include <algorithm>
#include <coroutine>
#include <exception>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectBuilder.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

// The awaitable side of LoadSceneAsync: done once the requested frame has loaded (or failed to load) it.
class SceneManager::LoadOperation final : public IAwaiter<Ref<Scene>> {
public:
    bool IsCompleted() const override { return completed; }
    void OnCompleted(std::coroutine_handle<> handle) override { continuation = handle; }
    Ref<Scene> GetResult() override { return scene; }

    // The result and the flag are set before the waiter is resumed, since it may read them at
    // once. Emptying `continuation` first means a stored handle is resumed only once.
    void Complete(Ref<Scene> loaded)
    {
        scene = std::move(loaded);
        completed = true;
        if (auto handle = std::exchange(continuation, {})) ResumeContinuation(handle);
    }

private:
    Ref<Scene> scene;
    bool completed = false;
    std::coroutine_handle<> continuation;
};

namespace {
constexpr const char* untitledName = "Untitled";
constexpr const char* scenesFolder = "Scenes/";
} // namespace

SceneManager::SceneManager(Runtime& runtime) : runtime(runtime)
{
    dontDestroyOnLoad = MakeScene(std::string(dontDestroyOnLoadName), -1);
    dontDestroyOnLoad->loaded = true;
    auto untitled = MakeScene(untitledName, -1);
    untitled->loaded = true;
    active = Ref<Scene>(untitled.get());
    scenes.push_back(std::move(untitled));
}

SceneManager::~SceneManager() = default;

std::shared_ptr<Scene> SceneManager::MakeScene(std::string name, int buildIndex)
{
    return std::make_shared<Scene>(Scene::ConstructionKey{}, runtime, std::move(name), buildIndex);
}

// Entries are replaced in place and never removed, so a build index stays valid. With A, B and C
// registered, registering B again returns 1, and a new D returns 3.
int SceneManager::Register(Entry entry)
{
    auto it = std::find_if(registered.begin(), registered.end(), [&](const Entry& e) { return e.name == entry.name; });
    if (it != registered.end()) {
        *it = std::move(entry);
        return static_cast<int>(it - registered.begin());
    }
    registered.push_back(std::move(entry));
    return static_cast<int>(registered.size() - 1);
}

int SceneManager::RegisterBuilder(std::string name, Builder builder)
{
    return Register({std::move(name), std::move(builder), std::nullopt, std::nullopt});
}

int SceneManager::RegisterResource(std::string name, std::string resourcePath)
{
    return Register({std::move(name), nullptr, std::move(resourcePath), std::nullopt});
}

int SceneManager::RegisterDescription(std::string name, SceneDescription description)
{
    return Register({std::move(name), nullptr, std::nullopt, std::move(description)});
}

int SceneManager::BuildIndexOf(std::string_view name) const
{
    auto it = std::find_if(registered.begin(), registered.end(), [&](const Entry& e) { return e.name == name; });
    return it == registered.end() ? -1 : static_cast<int>(it - registered.begin());
}

std::optional<SceneManager::Content> SceneManager::FindContent(std::string_view name) const
{
    const int index = BuildIndexOf(name);
    std::string resourcePath = std::string(scenesFolder) + std::string(name);
    if (index >= 0) {
        const Entry& entry = registered[static_cast<std::size_t>(index)];
        // The function is copied, so a builder that registers its own name again while it runs
        // does not destroy the function being executed.
        if (entry.builder) return Content{entry.builder, std::nullopt, index};
        if (entry.description) {
            try {
                ObjectBuilder(runtime.Types()).Check(*entry.description, runtime.Assets());
            } catch (const SceneFormatError& e) {
                Debug::LogError("Scene '" + std::string(name) + "' cannot be loaded: " + e.what());
                return std::nullopt;
            }
            return Content{nullptr, entry.description, index};
        }
        resourcePath = *entry.resourcePath;
    }
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Debug::LogError("Scene '" + std::string(name) + "' cannot be loaded: " +
                        (index >= 0
                             ? "its resource '" + resourcePath + "' is missing"
                             : "no scene of that name is registered and there is no resource '" + resourcePath + "'"));
        return std::nullopt;
    }
    try {
        SceneDescription description = SceneDescription::ParseText(*text);
        ObjectBuilder(runtime.Types()).Check(description, runtime.Assets());
        return Content{nullptr, std::move(description), index};
    } catch (const SceneFormatError& e) {
        Debug::LogError("Scene '" + std::string(name) + "' cannot be loaded from '" + resourcePath + "': " + e.what());
        return std::nullopt;
    }
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    std::optional<Content> content = FindContent(name);
    if (!content) return nullptr;
    // The name is copied because the view may point into `registered` (the build index overload
    // passes an entry's own name), and a builder that registers scenes can move or replace that
    // entry during the load.
    return Load(std::string(name), std::move(*content), mode);
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= registered.size()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " cannot be loaded: there are " +
                        std::to_string(registered.size()) + " registered scenes");
        return nullptr;
    }
    return LoadScene(registered[static_cast<std::size_t>(buildIndex)].name, mode);
}

Scene* SceneManager::Load(std::string name, Content content, LoadSceneMode mode)
{
    // This pointer holds the scene until the return: a callback may unload it and so drop it from
    // `scenes`, yet `loading` is still used below.
    std::shared_ptr<Scene> scene = MakeScene(std::move(name), content.buildIndex);
    Scene& loading = *scene;
    scenes.push_back(scene);
    // Objects made while the old scenes go (in their OnDestroy, say) land in the new one.
    if (mode == LoadSceneMode::Single || !active) active = Ref<Scene>(&loading);
    if (mode == LoadSceneMode::Single) {
        // A copy, because `Unload` erases from `scenes`: with A and B loaded and C new, `old`
        // holds A and B. C is listed and made active beforehand, so `active` need not fall back to
        // a scene that is about to go.
        std::vector<std::shared_ptr<Scene>> old;
        for (const auto& each : scenes)
            if (each.get() != &loading) old.push_back(each);
        for (const auto& each : old) Unload(*each);
    }

    // A builder may load another scene; the outer value is put back afterwards so that the outer
    // builder's remaining objects land in its own scene.
    Scene* outerBuilding = std::exchange(building, &loading);
    bool failed = false;
    try {
        if (content.builder) {
            content.builder(loading);
        } else if (content.description) {
            ObjectBuilder(runtime.Types()).Populate(loading, *content.description);
        }
    } catch (const SceneFormatError& e) {
        // The references were checked before; what fails here is a setting its reader refuses. The scene
        // stays, empty, so that there is still a scene where the old ones were.
        Debug::LogError("Scene '" + loading.Name() + "' cannot be loaded: " + e.what());
        failed = true;
        const std::vector<std::shared_ptr<GameObject>> built = loading.roots;
        for (const auto& root : built) runtime.GetLifecycle().DestroyNow(*root);
    } catch (...) {
        // Unlike a format error, other exceptions leave the objects built so far in place, and
        // `failed` stays false, so the caller still gets the scene.
        Debug::LogError("Scene '" + loading.Name() + "' was not built completely");
        Debug::LogException(std::current_exception());
    }
    building = outerBuilding;

    loading.loaded = true;
    runtime.GetLifecycle().Activate(loading);
    // Null here does not mean that nothing changed: after a refused setting the emptied scene
    // stays listed, and in Single mode the old ones are gone. A scene that was unloaded by a
    // callback also gives null.
    return loading.IsDestroyed() || failed ? nullptr : &loading;
}

Awaitable<Ref<Scene>> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode)
{
    auto operation = std::make_shared<LoadOperation>();
    // The name is not looked up until the load runs. The queue shares ownership of the operation,
    // so it can be completed even if the caller drops the awaitable.
    pendingLoads.push_back({std::move(name), mode, operation});
    return Awaitable<Ref<Scene>>(operation);
}

void SceneManager::RunPendingLoads()
{
    // Loads requested while these run (from an Awake, say) wait for the next frame.
    std::vector<PendingLoad> loads = std::exchange(pendingLoads, {});
    for (PendingLoad& load : loads) {
        // Every waiter is answered, also when a load fails in a way the load itself did not catch.
        Scene* scene = nullptr;
        try {
            scene = LoadScene(load.name, load.mode);
        } catch (...) {
            Debug::LogError("Scene '" + load.name + "' was not loaded");
            Debug::LogException(std::current_exception());
        }
        // Answered before the next load starts. With Single loads of A and then B, the waiter for
        // A is answered while A is loaded, and its reference reads null once B has replaced A.
        load.operation->Complete(Ref<Scene>(scene));
    }
}

void SceneManager::FailPendingLoads()
{
    // A waiter may ask for another load when it hears of its own; that one fails too. The bound only stops
    // waiters that ask forever.
    for (int round = 0; round < 100 && !pendingLoads.empty(); ++round) {
        // The exchange leaves the queue empty, so a request made by a waiter goes into the next
        // round instead of the vector being walked.
        for (PendingLoad& load : std::exchange(pendingLoads, {})) {
            Debug::LogWarning("Scene '" + load.name + "' was not loaded: the scenes were unloaded before its frame");
            load.operation->Complete(Ref<Scene>());
        }
    }
    pendingLoads.clear();
}

void SceneManager::Unload(Scene& scene)
{
    // Erasing the scene from `scenes` may drop its last other owner; this one keeps the reference
    // valid to the end.
    auto keep = scene.shared_from_this();
    // Read before the flags change, because the reference reads null once the scene is unloaded.
    const bool wasActive = active.Get() == &scene;
    // Objects made in the scene while it goes (in an OnDestroy) go with it; the bound only stops a scene
    // whose objects make new ones forever.
    for (int round = 0; round < 100 && !scene.roots.empty(); ++round) {
        std::vector<std::shared_ptr<GameObject>> roots = scene.roots;
        for (const auto& root : roots) runtime.GetLifecycle().DestroyNow(*root);
    }
    scene.loaded = false;
    scene.unloaded = true;
    scene.roots.clear();
    std::erase_if(scenes, [&scene](const auto& each) { return each.get() == &scene; });
    // The oldest scene left takes over: with A active and B and C loaded after it, unloading A
    // makes B active.
    if (wasActive) active = scenes.empty() ? Ref<Scene>() : Ref<Scene>(scenes.front().get());
}

// Compares addresses, so a scene of the same name in another runtime, an unloaded scene and the
// surviving objects' scene all give false.
bool SceneManager::IsListed(const Scene& scene) const
{
    return std::any_of(scenes.begin(), scenes.end(), [&scene](const auto& each) { return each.get() == &scene; });
}

bool SceneManager::UnloadScene(Scene& scene)
{
    if (!IsListed(scene)) {
        Debug::LogError("Scene '" + scene.Name() + "' cannot be unloaded: it is not a loaded scene of this runtime");
        return false;
    }
    if (scenes.size() == 1) {
        Debug::LogError("Scene '" + scene.Name() + "' cannot be unloaded: it is the last loaded scene");
        return false;
    }
    Unload(scene);
    return true;
}

bool SceneManager::SetActiveScene(Scene& scene)
{
    if (!IsListed(scene)) {
        Debug::LogError("Scene '" + scene.Name() + "' cannot be made active: it is not a loaded scene of this runtime");
        return false;
    }
    active = Ref<Scene>(&scene);
    return true;
}

Scene& SceneManager::SceneForNewObjects()
{
    // Comes before the active scene for the sake of Additive loads, where a builder's objects
    // belong in the new scene although another one stays active.
    if (building) return *building;
    if (Scene* scene = active.Get()) return *scene;
    // Only while the last scenes are torn down: the surviving objects' scene is the one that is always there.
    return *dontDestroyOnLoad;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const
{
    auto it = std::find_if(scenes.begin(), scenes.end(), [name](const auto& scene) { return scene->Name() == name; });
    return it == scenes.end() ? nullptr : it->get();
}

std::vector<Scene*> SceneManager::SearchOrder() const
{
    std::vector<Scene*> order;
    for (const auto& scene : scenes) {
        // A scene being filled is not yet loaded. In a Single load it is active and so is
        // searched; in an Additive one it is left out unless it became active.
        if (scene->IsLoaded() || active == scene.get()) order.push_back(scene.get());
    }
    order.push_back(dontDestroyOnLoad.get());
    return order;
}

void SceneManager::MoveToDontDestroyOnLoad(GameObject& root)
{
    Scene* from = root.GetScene();
    if (!from || from == dontDestroyOnLoad.get()) return;
    // `self` carries ownership from the old siblings to the new root list. The push empties it,
    // hence the use of `root` afterwards.
    std::shared_ptr<GameObject> self = root.GetTransform().TakeFromSiblings();
    if (!self) return;
    root.GetTransform().MoveSubtreeToScene(*dontDestroyOnLoad);
    dontDestroyOnLoad->roots.push_back(std::move(self));
    // A root moved out of a scene that is still loading starts running now, in a loaded scene.
    runtime.GetLifecycle().Refresh(root);
}

void SceneManager::UnloadAll()
{
    // No frame will run these: their waiters get a failed load instead of waiting forever.
    FailPendingLoads();
    // A copy, as `Unload` erases from the list. Once the last of these is gone `active` is null
    // and new objects go to the surviving objects' scene, which is therefore unloaded last.
    std::vector<std::shared_ptr<Scene>> all = scenes;
    for (const auto& scene : all) Unload(*scene);
    Unload(*dontDestroyOnLoad);
}

} // namespace Engine
