#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/GamePlay/Map/MapItem.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Game::Rooms::GlobalMap {

class MapItemLabel;
class MapItemLabel3D;

// A point of the global map in its scene: the point's rules (`Game::Map::MapItem`, made from the settings) with the
// label that shows them, placed over the point on screen or carried in the scene. A click on the point or on
// its label is a tap on the point.
class MapItemView final : public Engine::Component, public Engine::IPointerClick {
public:
    static constexpr int PointLayer = 10;

    // The point's settings, as the scene writes them.
    Game::Map::MapItemJson settings;

    // Made once, when the component wakes.
    const std::shared_ptr<Game::Map::MapItem>& Model() const { return model; }
    // Builds the label once.
    void Refresh();
    void RefreshLocations();
    // Puts the screen label over the point, hidden while the point is behind the camera.
    void RefreshPositionLabel();
    void RefreshPositionLabel(const Engine::Camera& camera);
    MapItemLabel* Label();
    MapItemLabel3D* Label3D() const { return label3D.Get(); }

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void Apply();
    void TurnLabel3D();

    std::shared_ptr<Game::Map::MapItem> model;
    Engine::Ref<MapItemLabel> label;
    Engine::Ref<MapItemLabel3D> label3D;
    Engine::Ref<Engine::RectTransform> canvasRect;
    bool isRefreshed = false;
    Engine::CompositeDisposable disposables;
};

} // namespace Game::Rooms::GlobalMap
