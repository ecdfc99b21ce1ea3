#pragma once

#include <memory>
#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {
class IQuestsController;
class IRoomsController;
} // namespace Game

namespace Game::Rooms::Map {
class MainMap;
} // namespace Game::Rooms::Map

namespace Game::Rooms::Dev {

// The developers' scene "Dev/RoomMap": the room map of the first location, city1_loc1, as the game shows it, for
// a player of level 4 at stage 620 with two pets, over a scripted first quest: Jess in the first room, the police
// in the third, and the two waves of bandits in the second room until both are beaten. A drag held at the east
// door fills its arrow and glides through, a tap walks the avatar; the second room offers its battle ("1/2"),
// plays it on the room's views, then wave 2, then the win and the result dialog (logged). The battle reports go
// nowhere: they are logged. The key E takes the east door, B goes to battle.
class RoomMapShowcase final : public Engine::Component {
public:
    static constexpr std::string_view sceneName = "Dev/RoomMap";
    static constexpr std::string_view location = "city1_loc1";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    Engine::Ref<Map::MainMap> map;
    // The waves of the second room the player has won.
    int WavesWon() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Task<void> Open();

    std::shared_ptr<int> wavesWon = std::make_shared<int>(0);
    std::shared_ptr<IQuestsController> previousQuests;
    std::shared_ptr<IRoomsController> previousRooms;
    bool installed = false;
};

} // namespace Game::Rooms::Dev
