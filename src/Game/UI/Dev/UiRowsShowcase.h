#pragma once

#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {
class GameObject;
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Widgets {
class ChangeScreenUI;
class CommonHint;
class TabsPanel;
} // namespace Game::Widgets

namespace Game::Dev {

// The developers' scene "Dev/UiRows": the shared widgets side by side on one screen: the pets and skills tabs
// (a tap switches them), a drag panel of tiles in a scroll view, daily-task rows in their three states, arena rows
// (one nickname full of markup, shown as written), a special card's stats now and at the next level, the profile's
// setting, avatar and item rows, a button that opens the common hint and one that runs the change-screen curtain.
class UiRowsShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/UiRows";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    Engine::Ref<Widgets::TabsPanel> tabs;
    Engine::Ref<Widgets::CommonHint> hint;
    Engine::Ref<Widgets::ChangeScreenUI> curtain;
    std::vector<Engine::Subscription> subscriptions;

    // What the two buttons do.
    void ShowHint();
    void RunCurtain();

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Dev
