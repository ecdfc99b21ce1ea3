#include "Game/Subsystems/Singletons/EditModeContainer.h"

#include <memory>

#include <fmt/format.h>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Game/Extensions/ApplicationExtension.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<EditModeContainer>();

bool IsEditing()
{
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    return runtime && !runtime->IsPlaying();
}

Engine::GameObject* FindActiveObject(std::string_view name)
{
    Engine::GameObject* found = nullptr;
    for (const Engine::Scene* scene : Engine::Runtime::Current().Scenes().SearchOrder()) {
        scene->VisitObjects([&](Engine::GameObject& object) {
            if (object.ActiveInHierarchy() && object.Name() == name) found = &object;
            return found != nullptr;
        });
        if (found) break;
    }
    return found;
}
} // namespace

namespace Detail {
void TryAdjustInEditMode(Engine::Component& component, bool isNewComponent)
{
    EditModeContainer::TryAdjust(component, isNewComponent);
}
} // namespace Detail

void EditModeContainer::TryAdjust(Engine::Component& component, bool isNewComponent)
{
    if (!IsEditing()) return;
    if (auto* container = dynamic_cast<EditModeContainer*>(&component)) {
        container->GetGameObject().SetName(std::string(DeleteMeName));
        logger.LogWarning(fmt::format("Adjusted {0}", container->ToString()));
        return;
    }
    if (isNewComponent) MoveUnderContainer(component.GetGameObject());
}

void EditModeContainer::MoveUnderContainer(Engine::GameObject& object)
{
    EditModeContainer& container = Singleton();
    object.GetTransform().SetParent(&container.GetTransform());
}

std::vector<EditModeContainer*> EditModeContainer::FindAllEditModeContainers()
{
    return ApplicationExtension::FindObjectsOfTypeIncludingDisabled<EditModeContainer>();
}

void EditModeContainer::DestroyEditModeContainers()
{
    for (EditModeContainer* container : FindAllEditModeContainers()) container->Destroy();
}

void EditModeContainer::Destroy()
{
    if (isDestroyCalled) return;
    // Outside play mode the object goes at once, and with it the last owner of this component.
    const std::shared_ptr<Engine::Object> keep = shared_from_this();
    MonoSingleton<EditModeContainer>::Destroy();
    isDestroyCalled = true;
    DestroyEditModeContainers();
}

void EditModeContainer::Check() const
{
    if (ApplicationExtension::IsPlayMode())
        logger.LogError(fmt::format("This object is only supported for Edit Mode, this:{0}", ToString()));
    if (GetTransform().Parent()) logger.LogError(fmt::format("Need to be the root object, this:{0}", ToString()));
    if (const auto count = FindAllEditModeContainers().size(); count >= 2)
        logger.LogError(fmt::format("Invalid editModeContainers count:{0}", count));
}

void EditModeContainer::TryAdjustSystemObject(std::string_view objectName)
{
    Engine::GameObject* object = FindActiveObject(objectName);
    if (!object || object->GetTransform().Parent() == &GetTransform()) return;
    logger.LogWarning(fmt::format("TryAdjust because bad parent, {0}", object->Name()));
    if (IsEditing()) MoveUnderContainer(*object);
}

void EditModeContainer::Awake()
{
    MonoSingleton<EditModeContainer>::Awake();
    Check();
    Check();
    logger.LogWarning(fmt::format("EditModeContainer created, this:{0}", ToString()));
}

void EditModeContainer::Start()
{
    MonoSingleton<EditModeContainer>::Start();
    TryAdjustSystemObject(EventCollectorName);
    // The asset loader's service object joins this list with the asset loader.
}

void EditModeContainer::OnDestroy()
{
    logger.LogWarning(fmt::format("EditModeContainer destroyed, this:{0}", ToString()));
    MonoSingleton<EditModeContainer>::OnDestroy();
}

} // namespace Game
