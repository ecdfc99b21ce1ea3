#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Tasks/Awaitable.h"

namespace Engine {

class Runtime;

enum class LoadSceneMode { Single, Additive };

// The loaded scenes of one runtime, in the order they were loaded, plus the scene of objects that survive
// scene loads ("DontDestroyOnLoad"), which always comes last in searches. The runtime starts with one
// empty scene ("Untitled") so that objects can be made before anything is loaded.
//
// Scenes the game can load are registered: by a builder (a function that fills the scene) or by a JSON
// description among the resources. A name without a registration is looked up as the resource
// "Scenes/<name>" (build index -1).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr std::string_view dontDestroyOnLoadName = "DontDestroyOnLoad";

    explicit SceneManager(Runtime& runtime);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // Each returns the build index, the scene's place in the list of registered scenes. Registering a name
    // again replaces its content and keeps its index.
    int RegisterBuilder(std::string name, Builder builder);
    int RegisterResource(std::string name, std::string resourcePath);
    int RegisterDescription(std::string name, SceneDescription description);
    int BuildIndexOf(std::string_view name) const;

    // Loads at once. Single unloads every loaded scene (not the surviving objects) first and makes the new
    // scene active; Additive keeps them. The new scene's objects get Awake and OnEnable inside this call,
    // Start in the next frame. A scene that cannot be found or read is logged as an error: nothing is
    // unloaded and the result is null.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The same at the start of the next frame; completes (with a null scene on failure) right after it.
    // Loads still waiting for their frame when every scene is unloaded (at shutdown) complete as failed.
    Awaitable<Ref<Scene>> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads one scene (destroying its objects, with their callbacks). The last loaded scene, the scene of
    // surviving objects and scenes of other runtimes are refused with an error.
    bool UnloadScene(Scene& scene);

    Scene* ActiveScene() const { return active.Get(); }
    bool SetActiveScene(Scene& scene);
    // Where GameObject::Create puts new objects: the scene a builder is filling while it runs, else the
    // active scene.
    Scene& SceneForNewObjects();

    // The loaded scenes (and those still loading), without the scene of surviving objects.
    std::size_t SceneCount() const { return scenes.size(); }
    Scene* GetSceneAt(std::size_t index) const { return index < scenes.size() ? scenes[index].get() : nullptr; }
    Scene* GetSceneByName(std::string_view name) const;
    Scene& DontDestroyOnLoadScene() const { return *dontDestroyOnLoad; }

    // The scenes a search goes through: every loaded scene and the active one, in load order, then the
    // scene of surviving objects.
    std::vector<Scene*> SearchOrder() const;
    // Every component of type T, inactive objects and disabled components included: in one scene, or in the
    // search order; roots in order, depth-first under each root.
    template <class T>
    std::vector<T*> FindObjectsOfTypeIncludingDisabled(const Scene* scene = nullptr) const;

    // Moves a root object into the scene of surviving objects.
    void MoveToDontDestroyOnLoad(GameObject& root);

    // Frame loop: runs the loads requested with LoadSceneAsync, in request order.
    void RunPendingLoads();
    // Shutdown: unloads every scene, the surviving objects' scene last.
    void UnloadAll();

private:
    class LoadOperation;
    struct Entry {
        std::string name;
        Builder builder;
        std::optional<std::string> resourcePath;
        std::optional<SceneDescription> description;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<LoadOperation> operation;
    };

    int Register(Entry entry);
    void FailPendingLoads();
    // The content of a scene: a builder, or a description read (and checked) before anything is unloaded.
    struct Content {
        Builder builder;
        std::optional<SceneDescription> description;
        int buildIndex = -1;
    };
    std::optional<Content> FindContent(std::string_view name) const;
    Scene* Load(std::string name, Content content, LoadSceneMode mode);
    void Unload(Scene& scene);
    // One of the loaded scenes of this runtime (not the surviving objects' scene).
    bool IsListed(const Scene& scene) const;
    std::shared_ptr<Scene> MakeScene(std::string name, int buildIndex);

    Runtime& runtime;
    std::vector<Entry> registered;
    std::vector<std::shared_ptr<Scene>> scenes;
    std::shared_ptr<Scene> dontDestroyOnLoad;
    Ref<Scene> active;
    Scene* building = nullptr;
    std::vector<PendingLoad> pendingLoads;
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfTypeIncludingDisabled(const Scene* scene) const
{
    std::vector<T*> found;
    auto collect = [&found](const Scene& from) {
        from.VisitObjects([&found](const GameObject& object) {
            for (T* component : object.GetComponents<T>()) found.push_back(component);
            return false;
        });
    };
    if (scene) {
        collect(*scene);
    } else {
        for (const Scene* each : SearchOrder()) collect(*each);
    }
    return found;
}

} // namespace Engine
