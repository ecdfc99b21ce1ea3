/*
 * Builds a scene with a hex board and runs it: characters are loaded by address, the hex under the
 * pointer is lit, and floor clicks play bursts. BuildWorldShowcase creates the objects and links
 * them by references to the WorldShowcase component, whose Start and Update rely on them. Start
 * begins the download, its success calls PlaceUnits, and the last finished load turns the state to
 * Ready. A failed download or character sets Failed, and the next floor click goes back to
 * StartDownload. HexCenter and HexAt share the board measures that also size the floor and frame
 * the camera.
 */
#include "Game/Dev/WorldShowcase.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/WorldRaycaster.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CaptionBand.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/World/Light.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Common/Hexes/HexMath.h"

namespace Game::Dev {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

constexpr float sqrt3 = 1.7320508f;

struct Placement {
    const char* address;
    Position hex;
};
// Pets on the left, bandits on the right: the first loads of a new player.
constexpr Placement placements[] = {
    {"Characters/un_bear", {1, 2}},         {"Characters/un_dog", {1, 4}},
    {"Characters/en_bandit_melee", {5, 1}}, {"Characters/en_bandit_range", {5, 3}},
    {"Characters/en_bandit_bull", {5, 5}},
};

// The scene pointer is followed unchecked, so the component's object must already be in a scene.
Engine::AssetSystem& Assets(const Engine::Component& component)
{
    return component.GetGameObject().GetScene()->GetRuntime().AssetsByAddress();
}

// Six corners 60 degrees apart in the floor's plane. The first lies at (radius, 0, 0), which gives
// the hex its points left and right and its flat edges towards +z and -z.
std::vector<Vector3> HexCorners(float radius)
{
    std::vector<Vector3> corners;
    for (int i = 0; i < 6; ++i) {
        const float angle = std::numbers::pi_v<float> / 3.0f * static_cast<float>(i);
        corners.push_back({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
    return corners;
}

Engine::LineRenderer& Outline(GameObject& object, Color color, float width)
{
    auto* line = object.AddComponent<Engine::LineRenderer>();
    // Local points let the outline follow its object: UpdateHover moves the highlight by setting
    // only its position.
    line->SetUseWorldSpace(false);
    line->SetLoop(true);
    // The radius is about 0.826 instead of 0.86, so the outlines of neighbouring cells do not lie
    // on each other.
    line->SetPositions(HexCorners(WorldShowcase::hexSize * 0.96f));
    line->SetWidth(width);
    line->SetStartColor(color);
    line->SetEndColor(color);
    return *line;
}

constexpr float statusPadding = 24.0f;
constexpr float statusFontSize = 38.0f;
// The camera looks down on the board at this angle, from as near as lets the whole board and what stands on it
// (up to this height) show inside this part of the screen.
constexpr float framingPitch = 56.0f;
constexpr float framingHeight = 2.3f;
// A share of the screen kept free at each edge: points must fall within 0.04 to 0.96 both ways.
constexpr float framingMargin = 0.04f;

std::string ErrorText(const std::exception_ptr& error)
{
    // An exception_ptr can be read only by rethrowing it. A null one throws nothing and falls
    // through to the general text.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "unknown failure";
}

// Gives a burst back to the asset system once its particles are gone.
class BurstReleaser final : public Engine::Component, public Engine::IParticleSystemStoppedHandler {
public:
    // Called because OnFloorClicked sets the stop action to Callback. The object came from
    // InstantiateAsync, so it goes back through ReleaseInstance.
    void OnParticleSystemStopped() override { Assets(*this).ReleaseInstance(&GetGameObject()); }
};
} // namespace

float WorldShowcase::BoardWidth()
{
    // Columns of flat hexes interlock: each adds three quarters of a hex's width, and one last
    // quarter closes the board. With hexSize 0.86 a quarter is 0.43, so 7 columns give 0.43 + 0.43
    // * 3 * 7 = 9.46.
    const float quarterWidth = 2.0f * hexSize * 0.25f;
    return quarterWidth + quarterWidth * 3.0f * static_cast<float>(boardSize);
}

void WorldShowcase::FrameBoard(Engine::Camera& camera)
{
    Engine::Transform& eye = camera.GetTransform();
    // The angle is set first, because the direction to step back along is read from it.
    eye.SetEulerAngles({framingPitch, 0.0f, 0.0f});
    const Vector3 back = eye.Forward() * -1.0f;
    // Half the board plus 0.2, the rim by which the drawn floor exceeds the board on each side.
    const float x = BoardWidth() * 0.5f + 0.2f;
    const float z = BoardHeight() * 0.5f + 0.2f;
    // Tests the eight corners of the box around the board and what stands on it, from wherever the
    // camera is at the call.
    auto fits = [&] {
        for (const float px : {-x, x})
            for (const float py : {0.0f, framingHeight})
                for (const float pz : {-z, z}) {
                    const Vector3 v = camera.WorldToViewportPoint({px, py, pz});
                    // The depth test is needed because a point behind the camera can still project
                    // to coordinates inside the screen.
                    if (v.z <= camera.NearClipPlane() || v.x < framingMargin || v.x > 1.0f - framingMargin ||
                        v.y < framingMargin || v.y > 1.0f - framingMargin)
                        return false;
                }
        return true;
    };
    // The board's middle a little above the floor, at the screen's centre; step back until it all fits.
    const Vector3 target{0.0f, framingHeight * 0.35f, 0.0f};
    // The first fit is the nearest, to within a quarter unit. If nothing fits, the camera stays at
    // the last distance tried, 199.75.
    for (float distance = 4.0f; distance < 200.0f; distance += 0.25f) {
        eye.SetPosition(target + back * distance);
        if (fits()) return;
    }
}

float WorldShowcase::BoardHeight()
{
    // Hexes in a column touch along their flat edges, so each adds its full height, sqrt3 times
    // its size: 0.86 * 1.732 * 7 is about 10.43.
    return hexSize * sqrt3 * static_cast<float>(boardSize);
}

Vector3 WorldShowcase::HexCenter(Position hex)
{
    const Engine::Vector2 unit = HexMath::Flat::ToPoint(hex);
    // ToPoint works in hexes of size 1, so the result is scaled first and then shifted by half the
    // board to centre it on the origin.
    return {unit.x * hexSize - BoardWidth() * 0.5f, 0.0f, unit.y * hexSize - BoardHeight() * 0.5f};
}

// Undoes HexCenter: half the board is added back before the division by hexSize. The world origin,
// for instance, becomes (4.73 / 0.86, 5.21 / 0.86), about (5.5, 6.06).
std::optional<Position> WorldShowcase::HexAt(Vector3 world)
{
    // The board stands at the origin: its local space is the world's.
    const Position hex = HexMath::Flat::PointToHex(
        {(world.x + BoardWidth() * 0.5f) / hexSize, (world.z + BoardHeight() * 0.5f) / hexSize});
    // Columns and rows run from 0 to 6; a point beyond them gives no hex rather than the nearest
    // one.
    if (hex.X < 0 || hex.Y < 0 || hex.X >= boardSize || hex.Y >= boardSize) return std::nullopt;
    return hex;
}

void WorldShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, BuildWorldShowcase);
}

// Reads the container's children at each call; the result is empty if the container is gone.
std::vector<GameObject*> WorldShowcase::Units() const
{
    std::vector<GameObject*> found;
    if (const Engine::Transform* container = units.Get())
        for (std::size_t i = 0; i < container->ChildCount(); ++i)
            found.push_back(&container->GetChild(i)->GetGameObject());
    return found;
}

void WorldShowcase::SetStatus(std::string text)
{
    // Kept even when there is no label, so StatusText still reports it.
    status = std::move(text);
    if (Engine::Text* label = statusLabel.Get()) label->SetText(status);
}

void WorldShowcase::Start()
{
    StartDownload();
}

void WorldShowcase::StartDownload()
{
    // Needed on a retry too: the callbacks in PlaceUnits turn the state to Ready only from
    // Downloading.
    state = State::Downloading;
    SetStatus("Downloading the characters...");
    std::vector<std::string> keys;
    for (const Placement& placement : placements) keys.emplace_back(placement.address);
    // The handle stays in a member because Update reads the bar's progress from it.
    download = Assets(*this).DownloadDependenciesAsync(keys, Engine::MergeMode::Union, false);
    downloadDone = download.OnCompleted([this](const Engine::AsyncOperationHandle<>& done) {
        if (done.Status() != Engine::AsyncOperationStatus::Succeeded) {
            state = State::Failed;
            SetStatus("The download failed (" + ErrorText(done.OperationException()) +
                      "). Press O to go online, then click the board to try again.");
            return;
        }
        PlaceUnits();
    });
}

void WorldShowcase::PlaceUnits()
{
    // One counter for all the loads, starting at 5 and shared by their callbacks, which can
    // outlive this call.
    auto left = std::make_shared<int>(static_cast<int>(std::size(placements)));
    for (const Placement& placement : placements) {
        const Position hex = placement.hex;
        auto made = Assets(*this).InstantiateAsync(placement.address, units.Get());
        pendingLoads.push_back(
            made.OnCompleted([this, hex, left](const Engine::AsyncOperationHandle<Engine::Ref<GameObject>>& done) {
                // The container stands at the origin as the board does, so board coordinates serve
                // as local positions.
                if (GameObject* unit = done.Result().Get()) unit->GetTransform().SetLocalPosition(HexCenter(hex));
                if (done.Status() != Engine::AsyncOperationStatus::Succeeded) {
                    state = State::Failed;
                    SetStatus("A character could not be made: " + ErrorText(done.OperationException()));
                }
                // Failed loads count down too, after setting Failed above. If one of the five
                // fails, the counter still reaches 0, but the state is no longer Downloading and
                // the failure message stays.
                if (--*left == 0 && state == State::Downloading) {
                    state = State::Ready;
                    SetStatus("Ready: move over the board, click it for a burst, O switches the network.");
                }
            }));
    }
}

void WorldShowcase::OnFloorClicked(Vector3 point)
{
    // After a failure a click means a new try, not a burst. In the other states, even during the
    // download, it loads a burst.
    if (state == State::Failed) {
        StartDownload();
        return;
    }
    auto made = Assets(*this).InstantiateAsync(burstAddress);
    pendingLoads.push_back(
        made.OnCompleted([this, point](const Engine::AsyncOperationHandle<Engine::Ref<GameObject>>& done) {
            GameObject* burst = done.Result().Get();
            if (!burst) {
                SetStatus("The burst could not be loaded: " + ErrorText(done.OperationException()));
                return;
            }
            burst->GetTransform().SetPosition(point + Vector3{0.0f, 0.1f, 0.0f});
            // The handler and the stop action are set before Play, so both are in place when the
            // particles stop.
            burst->AddComponent<BurstReleaser>();
            if (auto* particles = burst->GetComponent<Engine::ParticleSystem>()) {
                particles->Main().stopAction = Engine::ParticleSystem::StopAction::Callback;
                particles->Play();
            }
            // Counted only once the object exists, so failed loads do not add to BurstCount.
            ++bursts;
        }));
}

void WorldShowcase::UpdateHover()
{
    // Cleared first, so a missing camera or a ray that hits nothing leaves no hex and hides the
    // highlight.
    hovered.reset();
    if (const Engine::Camera* eye = camera.Get()) {
        const Engine::Vector2 mouse = Engine::Input::MousePosition();
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(eye->ScreenPointToRay({mouse.x, mouse.y, 0.0f}), hit, Engine::Physics::Infinity,
                                     1 << floorLayer))
            hovered = HexAt(hit.point);
    }
    if (Engine::LineRenderer* line = highlight.Get()) {
        line->SetEnabled(hovered.has_value());
        // Lifted 0.02 above the cells' outlines, which lie at height 0, so the two do not share a
        // plane.
        if (hovered) line->GetTransform().SetLocalPosition(HexCenter(*hovered) + Vector3{0.0f, 0.02f, 0.0f});
    }
}

void WorldShowcase::Update()
{
    if (Engine::Input::GetKeyDown(Engine::Key::O)) {
        Engine::NetworkSimulator& network = Assets(*this).Network();
        network.SetOffline(!network.IsOfflineSwitch());
        SetStatus(network.IsOfflineSwitch() ? "Offline: downloads fail now." : "Online again.");
    }
    // The state is still Downloading while characters are being placed, so the bar follows the
    // download's handle until Ready fills it. Idle and Failed show it empty.
    if (Engine::Image* fill = progressFill.Get())
        fill->SetFillAmount(state == State::Downloading ? download.PercentComplete()
                            : state == State::Ready     ? 1.0f
                                                        : 0.0f);
    UpdateHover();
}

void ShowcaseFloor::OnPointerClick(Engine::PointerEventData& data)
{
    // Takes the point where the press began, not where the pointer was released.
    if (WorldShowcase* owner = showcase.Get()) owner->OnFloorClicked(data.pointerPressRaycast.worldPosition);
}

void BuildWorldShowcase(Engine::Scene& scene)
{
    (void)scene;
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::InputModule>();

    GameObject* eye = GameObject::Create("Main Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetFieldOfView(50.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(*Color::FromHex("#1B2430"));
    // Comes after the field of view is set, because the fit is measured through the camera's
    // projection.
    WorldShowcase::FrameBoard(*camera);
    eye->AddComponent<Engine::AudioListener>();
    // Limits pointer events to the floor's layer, which the board carrying ShowcaseFloor is on.
    eye->AddComponent<Engine::WorldRaycaster>()->SetEventMask(1 << WorldShowcase::floorLayer);

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();

    GameObject* board = GameObject::Create("Board");
    board->SetLayer(WorldShowcase::floorLayer);
    const float width = WorldShowcase::BoardWidth();
    const float height = WorldShowcase::BoardHeight();
    board->AddComponent<Engine::BoxCollider>()->SetSize({width, 0.01f, height});
    auto* floor = board->AddComponent<Engine::ShapeRenderer>();
    floor->SetSize({width + 0.4f, 0.05f, height + 0.4f});
    // Puts the drawn top at -0.03 + 0.025 = -0.005, just below the cells' outlines at height 0, so
    // it does not cover them.
    floor->SetCenter({0.0f, -0.03f, 0.0f});
    floor->SetColor(*Color::FromHex("#2E4A3A"));
    auto* floorClicks = board->AddComponent<ShowcaseFloor>();
    for (int x = 0; x < WorldShowcase::boardSize; ++x) {
        for (int y = 0; y < WorldShowcase::boardSize; ++y) {
            GameObject* cell =
                GameObject::Create("Hex " + std::to_string(x) + ":" + std::to_string(y), board->GetTransform());
            cell->GetTransform().SetLocalPosition(WorldShowcase::HexCenter({x, y}));
            Outline(*cell, *Color::FromHex("#9FB8A8"), 0.025f);
        }
    }
    // A child of the board like the cells, so HexCenter gives its local position too.
    GameObject* highlight = GameObject::Create("Highlight", board->GetTransform());
    Engine::LineRenderer& highlightLine = Outline(*highlight, *Color::FromHex("#FFD54A"), 0.07f);
    highlightLine.SetEnabled(false);

    GameObject* units = GameObject::Create("Units");

    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Engine::RectTransform>();
    hud->AddComponent<Engine::Canvas>();
    hud->AddComponent<Engine::CanvasScaler>();
    // Both bars get the same anchors and no extra size, so the fill lies exactly over its
    // background: 10% to 90% of the width, 5% to 7% of the height.
    auto bar = [&](const char* name, Color color) {
        GameObject* object = GameObject::Create(name, hud->GetTransform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0.1f, 0.05f});
        rect->SetAnchorMax({0.9f, 0.07f});
        rect->SetSizeDelta({0.0f, 0.0f});
        auto* image = object->AddComponent<Engine::Image>();
        image->SetColor(color);
        image->SetRaycastTarget(false);
        return image;
    };
    bar("ProgressBack", {0.0f, 0.0f, 0.0f, 0.6f});
    Engine::Image* fill = bar("ProgressFill", *Color::FromHex("#4CAF50"));
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    // The status in a band across the screen above the bar, wrapped at spaces within it.
    Engine::Text* statusLabel = &Engine::BuildCaptionBand(
        hud->GetTransform(), {{0.05f, 0.085f}, {0.95f, 0.165f}, {statusPadding, statusPadding}, statusFontSize, true});

    GameObject* root = GameObject::Create("Showcase");
    auto* showcase = root->AddComponent<WorldShowcase>();
    // Start writes to the status label and its download leads to loads under `units`, so these
    // references must be set before it runs.
    showcase->camera = Engine::Ref<Engine::Camera>(camera);
    showcase->board = Engine::Ref<Engine::Transform>(&board->GetTransform());
    showcase->units = Engine::Ref<Engine::Transform>(&units->GetTransform());
    showcase->highlight = Engine::Ref<Engine::LineRenderer>(&highlightLine);
    showcase->progressFill = Engine::Ref<Engine::Image>(fill);
    showcase->statusLabel = Engine::Ref<Engine::Text>(statusLabel);
    floorClicks->showcase = Engine::Ref<WorldShowcase>(showcase);
}

} // namespace Game::Dev
