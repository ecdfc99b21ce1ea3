#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Engine {
class Button;
class Canvas;
class ObjectTemplate;
class Transform;
} // namespace Engine

namespace Game::Camera {
class TapSurface;
}

namespace Game::Rooms::GlobalMap {

class QuestTasksContoller;

// The screen part of the global map: the parent of the points' screen labels, the label templates, the switch
// to labels carried in the scene, the quest task list and the return button. It lives with the main user
// interface; the global map's UI mode shows and hides it.
class GlobalMapUI final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> mapItemsLabelParent;
    std::shared_ptr<const Engine::ObjectTemplate> mapItemLabel;
    std::shared_ptr<const Engine::ObjectTemplate> mapItemLabel3D;
    bool labelIs3D = false;
    Engine::Ref<QuestTasksContoller> questTasks;
    Engine::Ref<Engine::Button> returnToMapButton;

    // The canvas above the component, looked up once.
    Engine::Canvas* ParentCanvas();
    Engine::Transform* MapItemsLabelParent() const;
    const std::shared_ptr<const Engine::ObjectTemplate>& MapItemLabel() const { return mapItemLabel; }
    const std::shared_ptr<const Engine::ObjectTemplate>& MapItemLabel3D() const { return mapItemLabel3D; }
    bool LabelIs3d() const { return labelIs3D; }
    QuestTasksContoller* QuestTasks() const;
    Engine::Button* ReturnToMapButton() const;
    // The camera's tap area that cancels the selection; none without a camera rig.
    static Camera::TapSurface* CancelSelectionLabel();

    void Display();
    void Hide();

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Engine::Canvas> parentCanvas;
};

// The main user interface's global map UI: found, never made.
class GlobalMapUISingleton final : public ComponentMonoSingleton<GlobalMapUISingleton, GlobalMapUI> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<GlobalMapUISingleton>();
    }
};

} // namespace Game::Rooms::GlobalMap
