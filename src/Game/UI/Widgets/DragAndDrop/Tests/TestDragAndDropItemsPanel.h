#pragma once

#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Widgets/DragAndDrop/DragAndDropItemsPanel.h"

namespace Engine {
class Button;
class Scene;
class SceneManager;
} // namespace Engine

// The drag-and-drop panel's developers' scene "Dev/DragAndDrop": plain text items in numbered slots, six buttons
// that refill the panel with 0, 1, 2, 5, 11 or 30 items, and the panel's click and drag-end events logged.
namespace Game::Subsystems::DragAndDropItemsPanel::Tests {

class TestItem final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> text;
    void Refresh(const std::string& s);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

struct TestItemContainerData {
    std::string Text;
};

class TestItemContainer final : public ItemContainer<TestItem, TestItemContainerData> {
public:
    using Data = TestItemContainerData;

    Engine::Ref<Engine::Text> text;
    void Refresh(Args args) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class TestItemContainerPool final : public ItemContainerPool<TestItem, TestItemContainer, TestItemContainerData> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

class TestItemPool final : public Pools::ComponentPool<TestItem> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

class TestDragAndDropItemsPanel final
    : public DragAndDropItemsPanel<TestItem, TestItemContainer, TestItemContainerPool, TestItemContainerData> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

class TestDragAndDropItemsPanelEntryPoint final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/DragAndDrop";
    // The items of each button, by its index.
    static constexpr int ItemCounts[] = {0, 1, 2, 5, 11, 30};

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    // Set in the scene.
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    std::vector<Engine::Ref<Engine::Button>> buttons;
    Engine::Ref<TestDragAndDropItemsPanel> panel;
    Engine::Ref<TestItemPool> itemPool;

    // Refills the panel with the items of button `index`; an index outside the buttons fails naming it.
    void Button_Clicked(int index);
    int ButtonClickedCounter() const { return buttonClickedCounter; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<> Run(Engine::CancellationToken token);

    int buttonClickedCounter = 0;
    Engine::CancellationTokenSource lifetime;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace Game::Subsystems::DragAndDropItemsPanel::Tests
