/*
 * Keeps a renderer's material list, gives it a private copy of its first material on demand, and
 * enters it in the world of its scene's runtime while enabled. The first slot holds either a
 * shared material or the renderer's own, and `ownMaterial` tells which, so code that replaces the
 * slot also settles the flag.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

Renderer::~Renderer() = default;

std::shared_ptr<Material> Renderer::SharedMaterial() const
{
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    // Replaces the first slot alone; further materials stay as they are.
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        materials.front() = std::move(material);
    }
    ownMaterial = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value)
{
    materials = std::move(value);
    ownMaterial = false;
}

std::shared_ptr<Material> Renderer::GetMaterial()
{
    if (!ownMaterial) {
        // An empty list or a null first slot falls back to the default material, which is cloned
        // too, so writing the result never reaches the default.
        const std::shared_ptr<Material> source = DrawingMaterial();
        auto copy = source ? source->Clone() : std::make_shared<Material>();
        if (materials.empty()) {
            materials.push_back(std::move(copy));
        } else {
            materials.front() = std::move(copy);
        }
        ownMaterial = true;
    }
    return materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    SetSharedMaterial(std::move(material));
    // Set after the call above, which clears the flag. A null material leaves it false, so the
    // next GetMaterial makes a copy instead of returning null.
    ownMaterial = materials.front() != nullptr;
}

std::shared_ptr<Material> Renderer::DrawingMaterial() const
{
    if (auto shared = SharedMaterial()) return shared;
    if (Runtime* runtime = Runtime::TryCurrent()) return runtime->World().DefaultMaterial();
    return nullptr;
}

void Renderer::OnEnable()
{
    if (Scene* scene = GetGameObject().GetScene()) {
        scene->GetRuntime().World().Register(*this);
        registered = true;
    }
}

void Renderer::OnDisable()
{
    // An enable without a scene registered nothing, so there is nothing to take back.
    if (!registered) return;
    if (Scene* scene = GetGameObject().GetScene()) scene->GetRuntime().World().Unregister(*this);
    registered = false;
}

void Renderer::CopyRendererTo(Renderer& copy) const
{
    // A copy shares the materials the original shares; an own material stays the original's own, so the copy
    // takes a copy of it.
    copy.materials = materials;
    // Further slots stay shared even when the first one is cloned.
    if (ownMaterial && !materials.empty() && materials.front()) copy.materials.front() = materials.front()->Clone();
    copy.ownMaterial = ownMaterial;
    copy.lightmapIndex = lightmapIndex;
    copy.lightmapScaleOffset = lightmapScaleOffset;
    copy.realtimeLightmapIndex = realtimeLightmapIndex;
    copy.realtimeLightmapScaleOffset = realtimeLightmapScaleOffset;
    copy.shadowCasting = shadowCasting;
    copy.receiveShadows = receiveShadows;
}

} // namespace Engine
