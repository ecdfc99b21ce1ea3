/*
 * Writes what the cameras see into a draw list. DrawingCameras settles the order of the views,
 * LookOf gathers light and fog once for a pass, and AppendView fills one section per camera:
 * background, sorted renderers, then image steps. There is no depth test in this path, so the
 * order of commands decides what covers what. AppendFrame also weaves the UI canvases in between
 * the views.
 */
#include "Engine/World/WorldDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/PostRenderStep.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/WorldPainter.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Text/Font.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/World/Light.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

namespace {
// A renderer whose height is at most this part of both its width and its depth lies flat (a text or a line,
// with no depth, does not).
constexpr float groundFlatness = 0.1f;

// Walks up the parents and puts each name in front, giving "Root/Arm/Hand" for a Hand two levels
// down.
std::string PathOf(const GameObject& object)
{
    std::string path(object.Name());
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        path = std::string(at->Name()) + "/" + path;
    return path;
}

std::vector<Camera*> DrawingCameras(Runtime& runtime)
{
    std::vector<Camera*> cameras;
    for (Camera* camera : runtime.Scenes().FindObjectsOfTypeIncludingDisabled<Camera>())
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    // Lower depths come first, so higher ones draw over them. The stable sort leaves cameras of
    // equal depth in the order they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

// Takes the first active directional light found and skips the others. With none, the light fields
// keep the defaults of Look, while fog is filled in either way.
WorldPainter::Look LookOf(Runtime& runtime)
{
    WorldPainter::Look look;
    for (const Light* light : runtime.Scenes().FindObjectsOfTypeIncludingDisabled<Light>()) {
        if (!light->IsActiveAndEnabled() || light->GetType() != Light::Type::Directional) continue;
        // Forward is the way the light shines, and shading needs the way back to it.
        look.towardsLight = -light->GetTransform().Forward();
        // A colour of (1, 0.8, 0.6) at intensity 0.5 becomes (0.5, 0.4, 0.3); above 1 the colour
        // gets no brighter.
        const float k = std::clamp(light->Intensity(), 0.0f, 1.0f);
        const Color c = light->GetColor();
        look.lightColor = {c.r * k, c.g * k, c.b * k, 1.0f};
        break;
    }
    const RenderSettingsState& settings = runtime.World().GetRenderSettings();
    look.fog = settings.fog;
    look.fogMode = static_cast<int>(settings.fogMode);
    look.fogColor = settings.fogColor;
    look.fogDensity = settings.fogDensity;
    look.fogStart = settings.fogStartDistance;
    look.fogEnd = settings.fogEndDistance;
    return look;
}

// One renderer's place in a view's drawing order.
struct Item {
    const Renderer* renderer;
    int queue;
    // Lying flat below the camera (a floor, a board, a mark on the ground): drawn before what stands on it.
    bool ground;
    float top;
    float depth;
};

Item ItemFor(const Renderer& renderer, const Bounds& bounds, float depth, float cameraHeight)
{
    const auto material = renderer.DrawingMaterial();
    const Vector3 size = bounds.Size();
    const float across = std::min(size.x, size.z);
    // A floor of 10 x 0.5 x 8 has across = 8 and may be up to 0.8 high, so it counts as flat. One
    // whose top is above the camera, like a ceiling, is sorted by depth instead.
    const bool flat = across > 0.0f && size.y <= groundFlatness * across;
    const float top = bounds.Max().y;
    return {&renderer, material ? material->RenderQueue() : Material::geometryQueue, flat && top <= cameraHeight, top,
            depth};
}

// Compares queue first, then ground before the rest, ground pieces from low to high, and finally
// far before near. The instance id settles full ties, because std::sort promises no order for
// equal items and they could swap places between frames.
bool DrawsBefore(const Item& a, const Item& b)
{
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.ground != b.ground) return a.ground;
    if (a.ground && a.top != b.top) return a.top < b.top;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.renderer->InstanceId() < b.renderer->InstanceId();
}

void AppendView(DrawList& list, const Camera& camera, Runtime& runtime, const WorldPainter::Look& look)
{
    const CameraProjection projection = camera.Projection();
    DrawList::Section section;
    section.name = PathOf(camera.GetGameObject());
    section.mode = camera.TargetTexture() ? "view texture=" + camera.TargetTexture()->Name() : "view";
    section.sortingOrder = static_cast<int>(std::lround(camera.Depth()));
    section.size = projection.pixelRect.Size();
    list.BeginSection(std::move(section));

    const Rect viewport = camera.ViewportRect();
    std::optional<Rect> clip;
    // Clipping is needed only where the viewport leaves part of the target free. A rectangle of 0,
    // 0, 0.5, 1 ends at 0.5 and is clipped; 0, 0, 1, 1 is not.
    if (!(viewport.x <= 0.0f && viewport.y <= 0.0f && viewport.x + viewport.width >= 1.0f &&
          viewport.y + viewport.height >= 1.0f))
        clip = projection.pixelRect;
    WorldPainter painter(list, projection, look, clip, Font::Default(runtime));

    // A skybox is filled with the plain background colour too. The other two flags add no fill, so
    // what earlier cameras drew stays visible.
    if (camera.ClearFlags() == CameraClearFlags::SolidColor || camera.ClearFlags() == CameraClearFlags::Skybox) {
        const Rect r = projection.pixelRect;
        const Color fill = camera.BackgroundColor().WithAlpha(1.0f);
        const std::vector<DrawVertex> corners{{r.Min(), {0, 0}, fill},
                                              {{r.Max().x, r.y}, {1, 0}, fill},
                                              {r.Max(), {1, 1}, fill},
                                              {{r.x, r.Max().y}, {0, 1}, fill}};
        DrawList::Command& command = list.AddTriangles(corners, {0, 1, 2, 0, 2, 3});
        command.clip = clip;
        command.source = PathOf(camera.GetGameObject());
    }

    std::vector<Item> items;
    for (const Renderer* renderer : runtime.World().Renderers()) {
        if (!renderer->IsActiveAndEnabled() || !camera.SeesLayer(renderer->GetGameObject().Layer())) continue;
        const Bounds bounds = renderer->GetBounds();
        const float depth = projection.ToView(bounds.center).z;
        const float reach = bounds.extents.Magnitude();
        // Treats the bounds as a ball around their centre, which holds at any turn of the camera.
        // With the near plane at 0.3, depth -1 and reach 1.2 end at 0.2, so the renderer is
        // dropped. Only depth is tested here, not the sides of the view.
        if (depth + reach <= projection.nearClip || depth - reach > projection.farClip) continue;
        items.push_back(ItemFor(*renderer, bounds, depth, projection.position.y));
    }
    std::sort(items.begin(), items.end(), DrawsBefore);
    for (const Item& item : items) {
        std::string texture;
        if (const auto material = item.renderer->DrawingMaterial())
            if (const auto main = material->MainTexture()) texture = main->Name();
        painter.Begin(PathOf(item.renderer->GetGameObject()), std::move(texture));
        item.renderer->DrawWorld(painter);
        painter.End();
    }
    // The painter is finished before the image steps run, since those work on the view as drawn so
    // far.
    painter.Finish();

    const GameObject& object = camera.GetGameObject();
    // Steps run in the order of the components on the camera's object, so moving a component
    // changes the result.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        auto* step = dynamic_cast<IPostRenderStep*>(component);
        if (!step || !component->IsActiveAndEnabled()) continue;
        TextureCopies copies(list);
        step->OnRenderImage(copies, PathOf(object) + " image",
                            camera.TargetTexture() ? camera.TargetTexture()->Name() : std::string("screen"));
    }
}
} // namespace

// Draws the given camera without asking whether it is active, and without any canvases.
void WorldDrawing::AppendCamera(DrawList& list, const Camera& camera, Runtime& runtime)
{
    AppendView(list, camera, runtime, LookOf(runtime));
}

void WorldDrawing::Append(DrawList& list, Runtime& runtime)
{
    const WorldPainter::Look look = LookOf(runtime);
    for (const Camera* camera : DrawingCameras(runtime)) AppendView(list, *camera, runtime, look);
}

void WorldDrawing::AppendFrame(DrawList& list, Runtime& runtime)
{
    const WorldPainter::Look look = LookOf(runtime);
    const std::vector<CanvasUnit> units = OrderedCanvasUnits(runtime.Ui());
    // Marks the canvases drawn with a camera. Those left over, with no camera or with one that is
    // not drawing now, come after all the views and so lie on top.
    std::vector<bool> drawn(units.size(), false);
    for (const Camera* camera : DrawingCameras(runtime)) {
        AppendView(list, *camera, runtime, look);
        // A camera's canvases follow its own view directly, so a later camera can cover them.
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i].camera != camera) continue;
            CanvasDrawing::AppendUnit(list, units[i]);
            drawn[i] = true;
        }
    }
    for (std::size_t i = 0; i < units.size(); ++i)
        if (!drawn[i]) CanvasDrawing::AppendUnit(list, units[i]);
}

} // namespace Engine
