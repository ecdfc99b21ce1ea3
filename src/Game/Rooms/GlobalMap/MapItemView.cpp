/*
 * Ties a map point's model to the label that shows it. Awake makes the model, Start subscribes to
 * camera turns and model changes, and Refresh builds the label in one of two forms: a screen label
 * under the UI's label parent, placed by projecting the point into the viewport, or a 3D label
 * carried under the point and turned by the label camera. A set `label3D` marks the second form,
 * and the code that places the screen label backs out when it sees it. Clicks run the other way,
 * from the pointer or the label into the model, whose change signal leads to Apply.
 */
#include "Game/Rooms/GlobalMap/MapItemView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/GamePlay/Map/MapItemLabelLook.h"
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Rooms/GlobalMap/GlobalMapUI.h"
#include "Game/Rooms/GlobalMap/MapItemLabel.h"

namespace Game::Rooms::GlobalMap {

namespace {

// Recursion covers the tree as it stands at the call. What is added under it later keeps its own
// layer, so Refresh runs this again on a new 3D label.
void SetLayerInTree(Engine::GameObject& object, int layer)
{
    object.SetLayer(layer);
    Engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        SetLayerInTree(transform.GetChild(i)->GetGameObject(), layer);
}

// Null when the singleton is in no scene; the callers then go on without a rig.
Camera::CameraController* Rig()
{
    if (!IsInScenes<Camera::CameraControllerSingleton>()) return nullptr;
    return &Camera::CameraControllerSingleton::Component();
}

GlobalMapUI* Ui()
{
    if (!IsInScenes<GlobalMapUISingleton>()) return nullptr;
    return &GlobalMapUISingleton::Component();
}

} // namespace

void MapItemView::Awake()
{
    // `settings` must be filled by now: the model is built from them here, and the other methods
    // dereference it without a test.
    model = std::make_shared<Game::Map::MapItem>(settings);
}

void MapItemView::Start()
{
    if (Camera::CameraController* rig = Rig()) {
        // The handler holds a Ref instead of the bare pointer, so it can tell when the rig is gone
        // and fall back to the main camera.
        const Engine::Ref<Camera::CameraController> turned(rig);
        disposables.Add(rig->OnRotateCamera().Subscribe([this, turned](const Engine::Vector3&) {
            if (label3D) {
                TurnLabel3D();
                return;
            }
            // Every turn moves every label: the rig's own eye, when it is the main camera, spares each label a
            // search of the scenes for it.
            const Engine::Camera* eye = turned ? turned->CameraMain() : nullptr;
            if (eye && eye->IsMainCamera() && eye->IsActiveAndEnabled())
                RefreshPositionLabel(*eye);
            else
                RefreshPositionLabel();
        }));
    }
    // With no canvas found, `canvasRect` stays empty, and the screen label is still shown or
    // hidden but not moved.
    if (GlobalMapUI* ui = Ui())
        if (Engine::Canvas* canvas = ui->ParentCanvas())
            canvasRect =
                Engine::Ref<Engine::RectTransform>(canvas->GetGameObject().GetComponent<Engine::RectTransform>());
    disposables.Add(model->OnChanged().Subscribe([this](const Engine::Unit&) { Apply(); }));
    Refresh();
    // The label may have been made before the canvas was known (a look-up of the scene's start), and the point
    // selected after that, before this subscription (the quests dialog's help selects it as the map starts).
    RefreshPositionLabel();
    if (MapItemLabel* shown = label.Get()) shown->SetSelected(model->IsSelected());
}

void MapItemView::OnDestroy()
{
    disposables.Clear();
    if (MapItemLabel* alive = label.Get()) {
        // A screen label hangs under the UI's parent, not under this object, so it has to be
        // destroyed by hand. With a 3D label the inner label goes with its carrier below.
        if (!label3D) Engine::Object::Destroy(&alive->GetGameObject());
    }
    if (MapItemLabel3D* alive = label3D.Get()) Engine::Object::Destroy(&alive->GetGameObject());
}

MapItemLabel* MapItemView::Label()
{
    // May build the label before Start has run. The result can still be null, for instance while
    // there is no map UI.
    if (!label) Refresh();
    return label.Get();
}

void MapItemView::Refresh()
{
    if (isRefreshed) return;
    // Anything found here is left from an attempt that stopped before the end, since a finished
    // one returns above.
    if (MapItemLabel* old = label.Get()) Engine::Object::Destroy(&old->GetGameObject());
    if (MapItemLabel3D* old = label3D.Get()) Engine::Object::Destroy(&old->GetGameObject());
    // This must come before the 3D label is made: the label becomes a child of this point, and a
    // later pass would put it back on PointLayer.
    SetLayerInTree(GetGameObject(), PointLayer);
    GlobalMapUI* ui = Ui();
    if (!ui) return;
    const Game::Map::MapItem& point = *model;
    if (ui->LabelIs3d() && ui->MapItemLabel3D()) {
        Engine::GameObject& object = ui->MapItemLabel3D()->Instantiate(&GetTransform());
        auto* carried = object.GetComponent<MapItemLabel3D>();
        if (!carried) return;
        label3D = Engine::Ref<MapItemLabel3D>(carried);
        carried->SetModel({point.ItemType() == Game::Map::TypeItem::Patrol});
        TurnLabel3D();
        SetLayerInTree(object, Layers::GlobalMap3dLabel);
        Camera::CameraController* rig = Rig();
        Engine::Camera* labelCamera = rig ? rig->GlobalMapLabel3dCamera() : nullptr;
        if (Engine::Canvas* canvas = carried->Canvas(); canvas && labelCamera) canvas->SetWorldCamera(labelCamera);
        object.SetActive(point.IsVisible());
        label = Engine::Ref<MapItemLabel>(carried->Label());
        // The scale comes from the distance at the time of building; TurnLabel3D later changes the
        // angles only.
        if (labelCamera) {
            const float d =
                Engine::Vector3::Distance(labelCamera->GetTransform().Position(), object.GetTransform().Position());
            const float scale = Game::Map::MapItemLabelLook::Scale3d(d);
            object.GetTransform().SetLocalScale({scale, scale, scale});
        }
    } else if (ui->MapItemLabel()) {
        Engine::GameObject& object = ui->MapItemLabel()->Instantiate(ui->MapItemsLabelParent());
        label = Engine::Ref<MapItemLabel>(object.GetComponent<MapItemLabel>());
        object.SetActive(point.IsVisible());
        RefreshPositionLabel();
    }
    MapItemLabel* shown = label.Get();
    if (!shown) return;
    const User* user = UserHolder::User();
    shown->SetNeedLevel(point.NeedLevel());
    shown->GetGameObject().SetActive(point.IsVisible());
    shown->SetPointKind(point.PointKind());
    shown->SetIcons(point.GetIcons());
    shown->SetIsBlackMarker(point.ItemType() == Game::Map::TypeItem::BlackMarker);
    shown->SetIsArena(point.ItemType() == Game::Map::TypeItem::Arena);
    // One match is enough: with map kinds "a" and "b" and a user on "b" the count is 1, so the
    // marker shows. Without a user it is false.
    shown->SetIsCurrentMap(user && std::ranges::count(point.MapKinds(), user->MapLevel()) > 0);
    shown->SetEnabled(point.IsEnabled());
    // Both subscriptions end with this view through `disposables`. They are reached only on the
    // pass that finishes, so a retry does not add them twice.
    disposables.Add(shown->OnSelectLabel().Subscribe([this](const bool&) { model->SelectCurrentPoint(true); }));
    disposables.Add(shown->OnSelectMap().Subscribe([this](const std::string& map) { model->SelectLevel(map); }));
    RefreshLocations();
    shown->SetSelected(point.IsSelected());
    if (point.ItemType() == Game::Map::TypeItem::Patrol) shown->SetPatrol(user ? user->CurrentPatrol() : nullptr);
    // Set last on purpose: each early return above leaves it false, so the next call tries again.
    isRefreshed = true;
}

void MapItemView::RefreshLocations()
{
    MapItemLabel* shown = label.Get();
    if (!shown) return;
    // The list is read once, so the count and the buttons agree: two active maps out of three give
    // a count of 2 and 3 and a list of two kinds.
    const std::vector<std::string> maps = model->ActiveMaps();
    shown->SetCountLocation(static_cast<int>(maps.size()), model->CountMaps());
    shown->SetLocations(maps);
}

void MapItemView::Apply()
{
    const bool visible = model->IsVisible();
    // The carrier's visibility is set here, while a screen label gets its own in
    // RefreshPositionLabel, which also asks whether the point is in front of the camera.
    if (MapItemLabel3D* carried = label3D.Get()) carried->GetGameObject().SetActive(visible);
    if (MapItemLabel* shown = label.Get()) {
        if (!label3D) RefreshPositionLabel();
        shown->SetSelected(model->IsSelected());
    }
    if (GetGameObject().ActiveSelf() != visible) GetGameObject().SetActive(visible);
}

void MapItemView::RefreshPositionLabel()
{
    if (!label || label3D) return;
    // Without a main camera the label keeps its last place and state.
    if (const Engine::Camera* camera = Engine::Camera::Main()) RefreshPositionLabel(*camera);
}

void MapItemView::RefreshPositionLabel(const Engine::Camera& camera)
{
    MapItemLabel* shown = label.Get();
    if (!shown || label3D) return;
    Engine::Vector3 anchor = GetTransform().Position();
    // The anchor is raised by the full height of the renderer's bounds: a point at y 2 with a
    // height of 3 is projected from y 5. Without a renderer the point's own position serves.
    if (auto* renderer = GetGameObject().GetComponentInChildren<Engine::Renderer>(true))
        anchor.y += renderer->GetBounds().Size().y;
    const Engine::Vector3 viewport = camera.WorldToViewportPoint(anchor);
    // A z of zero or less means the anchor is not in front of the camera, where x and y would
    // still give a misleading place on screen. This runs before the canvas test, so hiding works
    // without a canvas.
    shown->GetGameObject().SetActive(model->IsVisible() && viewport.z > 0.0f);
    auto* rect = shown->GetGameObject().GetComponent<Engine::RectTransform>();
    Engine::RectTransform* canvas = canvasRect.Get();
    if (!rect || !canvas) return;
    const Engine::Vector2 size = canvas->GetRect().Size();
    // Viewport coordinates run from 0 to 1 across the view, so they are scaled by the canvas:
    // (0.5, 0.25) on a canvas of 1920 by 1080 gives (960, 270), counted from the corner where the
    // viewport is (0, 0).
    rect->SetAnchoredPosition({viewport.x * size.x, viewport.y * size.y});
}

void MapItemView::TurnLabel3D()
{
    MapItemLabel3D* carried = label3D.Get();
    Camera::CameraController* rig = Rig();
    Engine::Camera* labelCamera = rig ? rig->GlobalMapLabel3dCamera() : nullptr;
    if (!carried || !labelCamera) return;
    Engine::Transform& transform = carried->GetTransform();
    const Engine::Vector3 eye = labelCamera->GetTransform().Position();
    // The target is the eye mirrored through the label, so the label faces away from the camera
    // along the line of sight: with the eye at z 0 and the label at z 10, it looks at z 20.
    transform.LookAt(transform.Position() + (transform.Position() - eye));
    const float yaw = transform.EulerAngles().y;
    // Only the yaw of that look is kept. The pitch is the camera's own, so labels at different
    // places tilt alike, and the roll is zero.
    transform.SetEulerAngles({labelCamera->GetTransform().EulerAngles().x, yaw, 0.0f});
}

void MapItemView::OnPointerClick(Engine::PointerEventData&)
{
    model->SelectCurrentPoint(true);
}

Engine::Component* MapItemView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<MapItemView>();
    // Only the settings are copied. Model, label and subscriptions belong to one instance; a
    // shared model would make a tap on one point select the other.
    copy->settings = settings;
    return copy;
}

} // namespace Game::Rooms::GlobalMap
