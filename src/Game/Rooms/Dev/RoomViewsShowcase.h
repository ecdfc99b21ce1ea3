#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class SceneManager;
class Scene;
class Text;
class Transform;
} // namespace Engine

namespace Game {
class IQuestsController;
class IRoomsController;
class IRoomModel;
} // namespace Game

namespace Game::Rooms::Edge {
class HomeLocationButton;
}

namespace Game::Rooms::GlobalMap {
class QuestTasksContoller;
}

namespace Game::Rooms {
class QuestTouchObject;
}

namespace Game::Rooms::Views {
class CloseDoorView;
class RoomView;
} // namespace Game::Rooms::Views

namespace Game::Rooms::Dev {

// The developers' scene "Dev/RoomViews": the first location's first room built by a room view with doors north
// and east and walls south and west, its car, two quest givers, a quest object (a table) with its quest icon and
// two blocked-hex markers; the east door needs level 5 of a level-4 player. Touching the table says its bark once
// and puts its icon away. Dragging on the floor fills the east door's arrow, a tap prints its hex, F switches the
// fog. Over it the global map's task list of three stand-in quests slides in, an edge button follows a cube that
// swings off both sides of the screen, and a caption too wide for its panel runs.
class RoomViewsShowcase final : public Engine::Component {
public:
    static constexpr std::string_view sceneName = "Dev/RoomViews";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    Engine::Ref<Views::RoomView> view;
    Engine::Ref<Views::CloseDoorView> closedDoor;
    Engine::Ref<GlobalMap::QuestTasksContoller> tasks;
    Engine::Ref<Edge::HomeLocationButton> edgeButton;
    Engine::Ref<Engine::Transform> cube;
    Engine::Ref<Engine::Text> statusLabel;
    Engine::Ref<QuestTouchObject> touchObject;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void OnBuilt();
    void ShowStatus(const std::string& line);

    std::shared_ptr<IRoomModel> room;
    std::shared_ptr<IQuestsController> previousQuests;
    std::shared_ptr<IRoomsController> previousRooms;
    std::optional<Engine::Task<void>> building;
    bool built = false;
    bool fogOn = true;
    bool iconShown = false;
    float time = 0.0f;
    std::optional<float> middleX;
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace Game::Rooms::Dev
