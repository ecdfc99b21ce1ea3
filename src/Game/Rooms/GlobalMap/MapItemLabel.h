#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color32.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/GamePlay/Map/MapItemTypes.h"
#include "game_proto.pb.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class ObjectTemplate;
class Text;
class Transform;
} // namespace Engine

namespace Game::Widgets {
class GroupTween;
}

namespace Game::Rooms::GlobalMap {

// One button of a point's label for one of its maps; its background pulses while the map is the one looked at.
class MapItemLocationElement final : public Engine::Component {
public:
    struct Model {
        std::string LocationKind;
    };

    Engine::Ref<Engine::Text> caption;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> locationImage;
    Engine::Ref<Engine::Image> bgImage;
    int minAlpha = 7;
    int maxAlpha = 40;
    float duration = 0.5f;

    void SetModel(Model model);
    const std::optional<Model>& CurrentModel() const { return currentModel; }
    void ShowAnimation();
    void HideAnimation();
    bool IsAnimating() const { return isAnimating; }
    Engine::Observable<Model> OnSelectLocation() const { return selectLocationEvent.AsObservable(); }

protected:
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void SetBgAlpha(float alpha);

    std::optional<Model> currentModel;
    Engine::Subject<Model> selectLocationEvent;
    bool isAnimating = false;
    std::unique_ptr<Widgets::GroupTween> pulse;
    Engine::Subscription click;
};

// The label over a point: its caption and icon, quest icons, the marker of the player's map, the shop or arena
// indicator, the count of active maps with one button per map, the level a locked point needs and the patrol
// point's remaining time. How it looks follows the selection the point controller gives it.
class MapItemLabel final : public Engine::Component {
public:
    using TypeSelected = Game::Map::TypeSelected;
    static constexpr float GrowSpeed = 666.6666f;
    static constexpr float TimerSeconds = 0.5f;
    static constexpr Engine::Color32 LockedCaptionColor{231, 152, 139, 255};

    Engine::Ref<Engine::Text> pointCaption;
    Engine::Ref<Engine::Image> pointIcon;
    Engine::Ref<Engine::Image> questIcons;
    Engine::Ref<Engine::GameObject> currentMapIcon;
    Engine::Ref<Engine::GameObject> indicator;
    std::shared_ptr<const Engine::ObjectTemplate> locationElementPrefab;
    Engine::Ref<Engine::Transform> locationsParent;
    Engine::Ref<Engine::Button> buttonPoint;
    Engine::Ref<Engine::Text> countertSubLocations;
    Engine::Ref<Engine::Transform> arrowImage;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::GameObject> descSublocations;
    Engine::Ref<Engine::GameObject> needLevelContainer;
    Engine::Ref<Engine::Text> needLevelLabel;
    Engine::Ref<Engine::GameObject> maskForIcon;
    Engine::Ref<Engine::GameObject> patrolInfoContainer;
    Engine::Ref<Engine::Text> patrolInfoLabel;

    // The label's button was clicked: whether the point can be entered.
    Engine::Observable<bool> OnSelectLabel() const { return selectPoint.AsObservable(); }
    Engine::Observable<std::string> OnSelectMap() const { return selectMap.AsObservable(); }

    void SetPointKind(const std::string& kind);
    void SetIcons(const std::vector<std::string>& icons);
    void SetIsBlackMarker(bool value);
    void SetIsArena(bool value);
    void SetIsCurrentMap(bool value);
    void SetCountLocation(int curCount, int maxCount);
    void SetLocations(const std::vector<std::string>& kinds);
    void SetSelected(TypeSelected selected);
    void SetPatrol(const PPatrol* patrol);
    void SetActiveLocation(const std::string& locationKind);
    MapItemLocationElement* GetLocationElement(const std::string& locationKind) const;
    // A label marked to hide fades out once the player is back from the map it showed.
    void TryHidePoint(const std::string& locationKind);
    void SetNeedLevel(int value) { needLevel = value; }
    void SetNeedHide(bool value) { needHide = value; }
    bool NeedHide() const { return needHide; }
    void SetEnabled(bool value) { isEnable = value; }

    TypeSelected IsSelected() const { return isSelected; }
    const std::vector<Engine::Ref<MapItemLocationElement>>& LocationElements() const { return locationElements; }
    // The patrol text as last written.
    std::string PatrolText() const;

protected:
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshPatrolTime();
    void Grow(Engine::GameObject& block);
    void StopAnimations();

    std::vector<Engine::Ref<MapItemLocationElement>> locationElements;
    TypeSelected isSelected = TypeSelected::Init;
    bool isEnable = true;
    int countLocations = 0;
    int needLevel = 0;
    bool needHide = false;
    std::optional<PPatrol> currentPatrol;
    Engine::Subject<bool> selectPoint;
    Engine::Subject<std::string> selectMap;
    Engine::CompositeDisposable disposables;
    std::vector<std::unique_ptr<Widgets::GroupTween>> disposablesAnimate;
    std::unique_ptr<Widgets::GroupTween> patrolTimeDisposable;
    std::unique_ptr<Widgets::GroupTween> hideFade;
    Engine::Subscription buttonClick;
};

// A label carried in the scene and turned toward the label camera: it makes the label from its template (the
// patrol's own for the patrol point) under its own object.
class MapItemLabel3D final : public Engine::Component {
public:
    struct Model {
        bool IsPatrol = false;
    };

    std::shared_ptr<const Engine::ObjectTemplate> labelPrefab;
    std::shared_ptr<const Engine::ObjectTemplate> patrolLabelPrefab;

    void SetModel(Model model);
    const std::optional<Model>& CurrentModel() const { return currentModel; }
    MapItemLabel* Label();
    Engine::Canvas* Canvas();

protected:
    void Start() override { Label(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::optional<Model> currentModel;
    Engine::Ref<MapItemLabel> label;
    Engine::Ref<Engine::Canvas> canvas;
};

} // namespace Game::Rooms::GlobalMap
