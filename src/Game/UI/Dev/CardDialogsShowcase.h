#pragma once

#include <memory>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {
class GameObject;
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {

class User;

namespace Dev {

// The developers' scene "Dev/CardDialogs": the ability, skill card and pet stats dialogs over the running
// game's player, else a stand-in (un_dog and un_bear, the first two special cards, 1 234 567 gold) on the
// shipped design data and descriptions. A row of buttons opens each; the skill dialog opens at 0.5 s.
class CardDialogsShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/CardDialogs";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

protected:
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    friend class CardDialogsShowcaseBuilder;

    void Open(int index);

    std::shared_ptr<User> standIn;
    bool opened = false;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace Dev
} // namespace Game
