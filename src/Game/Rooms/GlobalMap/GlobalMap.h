#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "game_proto.pb.h"

namespace Engine {
class Material;
class Transform;
} // namespace Engine

namespace Game {
class IFogStateData;
}

namespace Game::Map {
class MapItem;
}

namespace Game::Widgets {
class GroupTween;
}

namespace Game::Rooms::GlobalMap {

class MapItemView;

// What the global map asks of parts of the game that live elsewhere (the tutorial, the quests dialog, the HUD,
// the curtain, the lighting): each missing one warns "stop because no <what> yet: <call>" and goes on.
class GlobalMapHooks final : public ObjectSingleton<GlobalMapHooks> {
public:
    // A stage for the player, never lowering it.
    std::function<void(PStage)> setStage;
    std::function<void()> runTutorial;
    std::function<void()> refreshHud;
    std::function<Engine::Task<void>()> hideCurtain;
    std::function<Engine::Task<void>(std::string sceneName)> setBakedMap;
    std::function<void(bool)> setDirectionLight;
};

// The global map scene's root: the camera, sky and fog for the map, the points handed to the point controller,
// the location the player comes from (or the one a quest asks for) turned to, and the car that marks the
// player between the points. It lives from the scene's load to its unload.
class GlobalMap final : public Engine::Component {
public:
    static constexpr int MapVisitStageFrom = 350;
    static constexpr float CameraTurnSpeed = 200.0f;

    // Settings.
    std::shared_ptr<const Engine::Material> GlobalMapSkybox;
    std::shared_ptr<const IFogStateData> FogState;
    // The fog state asset "FogStates/<name>", when no state is given.
    std::string fogStateName;
    Engine::Ref<Engine::Transform> CarOnyra;
    float diffAngleMax = 45.0f;
    float speedRotate = 1.0f;
    Engine::Vector3 carInitPosition;
    float speedMove = 1.0f;
    // The object holding the points, moved under the floor layer at the start.
    Engine::Ref<Engine::Transform> points;

    // Loads the scene "GlobalMap" beside the others; a load that fails ends with an error naming the address.
    static Engine::Task<void> LoadScene();
    static Engine::Task<void> UnloadScene();
    static bool IsLoaded();

    void ShowLocation();
    void ShowLocationFromQuestDialog() { ShowLocation(); }
    Game::Map::MapItem* LookToLocation(const std::string& locationKind, bool withAnim, bool animateHide);
    Game::Map::MapItem* LookToItem(Game::Map::MapItem* pointItem, bool withAnim);
    void ReturnToMap();
    void CancelSelection() { lastSelectMap = nullptr; }
    void Hide(bool isDestroy);

    // A row of the quest list was tapped.
    void OnQuestTap(const PQuest& quest);
    // A turn made by the player's finger.
    void CheckScroll(Engine::Vector3 angles);
    void RotateOnyraCar(Engine::Vector3 angles);
    void MoveOnyraCarToPoint(const std::string& pointKind);

    Game::Map::MapItem* LastSelectMap() const { return lastSelectMap; }
    MapItemView* ViewOf(const std::string& pointKind) const;

    // The car's turn from its heading to the camera's, both in degrees: none within `diffAngleMax`, else the
    // two ends brought within half a turn of each other (350 to 10 is 350 to 370).
    static std::optional<std::pair<float, float>> CarTurn(float from, float to, float diffAngleMax);
    // The camera's turn onto a heading: the difference brought once into -180..180.
    static float CameraTurn(float target, float current);

protected:
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void StopCar();
    void Select(Game::Map::MapItem* point);

    std::shared_ptr<const Engine::Material> oldSkybox;
    Game::Map::MapItem* lastSelectMap = nullptr;
    Engine::CompositeDisposable disposables;
    std::unique_ptr<Widgets::GroupTween> carDisposible;
    std::unique_ptr<Widgets::GroupTween> carMoveDisposible;
    bool started = false;
};

} // namespace Game::Rooms::GlobalMap
