#include "Engine/World/WorldDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/WorldPainter.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/World/Light.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

namespace {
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
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

WorldPainter::Look LookOf(Runtime& runtime)
{
    WorldPainter::Look look;
    for (const Light* light : runtime.Scenes().FindObjectsOfTypeIncludingDisabled<Light>()) {
        if (!light->IsActiveAndEnabled() || light->GetType() != Light::Type::Directional) continue;
        look.towardsLight = -light->GetTransform().Forward();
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
    if (!(viewport.x <= 0.0f && viewport.y <= 0.0f && viewport.x + viewport.width >= 1.0f &&
          viewport.y + viewport.height >= 1.0f))
        clip = projection.pixelRect;
    WorldPainter painter(list, projection, look, clip);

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

    struct Item {
        const Renderer* renderer;
        float depth;
    };
    std::vector<Item> items;
    for (const Renderer* renderer : runtime.World().Renderers()) {
        if (!renderer->IsActiveAndEnabled() || !camera.SeesLayer(renderer->GetGameObject().Layer())) continue;
        const Bounds bounds = renderer->GetBounds();
        const float depth = projection.ToView(bounds.center).z;
        const float reach = bounds.extents.Magnitude();
        if (depth + reach <= projection.nearClip || depth - reach > projection.farClip) continue;
        items.push_back({renderer, depth});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.renderer->InstanceId() < b.renderer->InstanceId();
    });
    for (const Item& item : items) {
        std::string texture;
        if (const auto material = item.renderer->DrawingMaterial())
            if (const auto main = material->MainTexture()) texture = main->Name();
        painter.Begin(PathOf(item.renderer->GetGameObject()), std::move(texture));
        item.renderer->DrawWorld(painter);
        painter.End();
    }
}
} // namespace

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
    std::vector<bool> drawn(units.size(), false);
    for (const Camera* camera : DrawingCameras(runtime)) {
        AppendView(list, *camera, runtime, look);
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
