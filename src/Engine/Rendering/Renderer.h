#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Objects/Component.h"

namespace Engine {

class Material;
class WorldPainter;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// The base of what draws an object into the world: its materials, its place in the baked lighting, and its
// world bounds. Each kind (shapes, lines, particles, meshes, texts) draws itself through the painter a camera
// hands it. Drawn while enabled on an active object, by cameras whose culling mask holds the object's layer.
//
// Materials: the shared material is the one the renderer was given, shared with whoever else uses it, so
// writing it reaches every renderer that shares it. The first `GetMaterial` makes a copy of it that belongs to
// this renderer alone (it then is also the renderer's shared material); later calls give that same copy.
class Renderer : public Component {
public:
    ~Renderer() override;

    // The first of the shared materials; null when there is none (the runtime's default material draws then).
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);

    // This renderer's own material: made on the first call as a copy of the shared one (or of the default
    // material), the same one afterwards.
    std::shared_ptr<Material> GetMaterial();
    // Makes `material` this renderer's own, as it is (no copy).
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasOwnMaterial() const { return ownMaterial; }
    // The material drawing uses: the first shared one, else the runtime's default.
    std::shared_ptr<Material> DrawingMaterial() const;

    // The baked lightmap (an index into the lightmaps, -1 none) and where on it the renderer lies
    // (x and y scale, x and y offset); the same for the real-time lightmap.
    int LightmapIndex() const { return lightmapIndex; }
    void SetLightmapIndex(int value) { lightmapIndex = value; }
    Vector4 LightmapScaleOffset() const { return lightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 value) { lightmapScaleOffset = value; }
    int RealtimeLightmapIndex() const { return realtimeLightmapIndex; }
    void SetRealtimeLightmapIndex(int value) { realtimeLightmapIndex = value; }
    Vector4 RealtimeLightmapScaleOffset() const { return realtimeLightmapScaleOffset; }
    void SetRealtimeLightmapScaleOffset(Vector4 value) { realtimeLightmapScaleOffset = value; }

    ShadowCastingMode ShadowCasting() const { return shadowCasting; }
    void SetShadowCasting(ShadowCastingMode value) { shadowCasting = value; }
    bool ReceiveShadows() const { return receiveShadows; }
    void SetReceiveShadows(bool value) { receiveShadows = value; }

    // The world-space box around what it draws.
    virtual Bounds GetBounds() const = 0;
    // Adds what it draws as seen by the painter's camera.
    virtual void DrawWorld(WorldPainter& painter) const = 0;

protected:
    Renderer() = default;

    // Derived kinds that override these call them.
    void OnEnable() override;
    void OnDisable() override;
    // The settings of the base, for the kinds' copies.
    void CopyRendererTo(Renderer& copy) const;

private:
    std::vector<std::shared_ptr<Material>> materials;
    bool ownMaterial = false;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    int realtimeLightmapIndex = -1;
    Vector4 realtimeLightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    ShadowCastingMode shadowCasting = ShadowCastingMode::On;
    bool receiveShadows = true;
    bool registered = false;
};

} // namespace Engine
