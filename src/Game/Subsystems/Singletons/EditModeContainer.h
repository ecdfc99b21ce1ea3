#pragma once

#include <string_view>
#include <vector>

#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game {

// The host of scene singletons made outside play mode (content tools working on a scene): every singleton that
// has to be made then goes under this one root object, so that it does not litter the scene being edited and is
// easy to delete. In a running game it moves nothing and only reports that it should not be there.
class EditModeContainer final : public MonoSingleton<EditModeContainer> {
public:
    // The name a resolved container is given, telling whoever edits the scene to remove it.
    static constexpr std::string_view DeleteMeName = "===== (Delete Me) EditModeContainer =====";
    // The service object the UI's event system makes for itself.
    static constexpr std::string_view EventCollectorName = "EventCollector";

    // Shown every scene singleton resolved, with `isNewComponent` when the singleton had to make it. Outside play
    // mode: a container gets the name above; another new singleton's object goes under the container (made
    // through its singleton when needed). In play mode nothing happens.
    static void TryAdjust(Engine::Component& component, bool isNewComponent);
    // Every container in the loaded scenes, inactive ones included.
    static std::vector<EditModeContainer*> FindAllEditModeContainers();
    // Destroys every container.
    static void DestroyEditModeContainers();

    // Destroys this container's object, once, and then every other container.
    void Destroy() override;
    // Reports, as errors only, a container in play mode, one that is not a root object and more than one.
    void Check() const;
    // The active object of that name (in any loaded scene), when it is not under this container yet, goes there.
    void TryAdjustSystemObject(std::string_view objectName);
    void SubscribeToEditorEvents() const { Check(); }
    void UnsubscribeFromEditorEvents() const {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void MoveUnderContainer(Engine::GameObject& object);

    bool isDestroyCalled = false;
};

} // namespace Game
