/*
 * Turns JSON settings into configured components. RegisterWorldComponentTypes enters a name for
 * each type in the runtime's type table, nearly always with a reader that moves settings into the
 * component through its setters. As a rule a reader passes the component's current value as the
 * fallback, so a member left out changes nothing. Malformed values go to Fail, and the code after
 * such a call counts on it not returning. Renderer types run the shared ReadRenderer before their
 * own settings, and nested objects end with RejectUnread, which must follow the last read of that
 * object.
 */
#include "Engine/World/WorldComponentTypes.h"

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/WorldRaycaster.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SpriteAsset.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/World/Light.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/ShapeRenderer.h"
#include "Engine/World/WorldText.h"

namespace Engine {

namespace {
// Reads four numbers as a whole: a missing member gives the fallback, but a list of three is an
// error and is not filled up from it.
Vector4 ReadVec4(const ComponentSettings& s, std::string_view member, Vector4 fallback)
{
    const nlohmann::json* node = s.Find(member);
    if (!node) return fallback;
    // The size has to be settled before the elements are indexed below, so this relies on Fail
    // leaving the function.
    if (!node->is_array() || node->size() != 4) s.Fail(member, "expected four numbers");
    for (const auto& v : *node)
        if (!v.is_number()) s.Fail(member, "expected four numbers");
    return {(*node)[0].get<float>(), (*node)[1].get<float>(), (*node)[2].get<float>(), (*node)[3].get<float>()};
}

// A layer mask: a number (512), or the list of layers it holds ([9, 10]).
int ReadMask(const ComponentSettings& s, std::string_view member, int fallback)
{
    const nlohmann::json* node = s.Find(member);
    if (!node) return fallback;
    if (node->is_number_integer()) {
        const auto value = node->get<long long>();
        // The range takes in both the signed and the unsigned way of writing 32 bits. -1 and
        // 4294967295 both end up as 0xFFFFFFFF, so either one means every layer.
        if (value < -2147483648LL || value > 4294967295LL) s.Fail(member, "expected a 32-bit layer mask");
        return static_cast<int>(static_cast<unsigned int>(value & 0xFFFFFFFFLL));
    }
    if (!node->is_array()) s.Fail(member, "expected a layer mask or a list of layers");
    // Each layer sets its own bit, so [9, 10] gives 512 + 1024 = 1536. Naming a layer twice makes
    // no difference, and an empty list gives 0, a mask with no layers.
    unsigned int mask = 0;
    for (const auto& layer : *node) {
        // The range is checked before the shift because shifting a 32-bit value by a negative
        // count or by 32 and more is undefined. The shifted 1 is unsigned so that layer 31 can use
        // the top bit.
        if (!layer.is_number_integer() || layer.get<int>() < 0 || layer.get<int>() > 31)
            s.Fail(member, "layers are 0 to 31");
        mask |= 1u << layer.get<int>();
    }
    // With layer 31 in the list the int comes out negative. The bits are what counts, so masks
    // should be tested with & and not compared by size.
    return static_cast<int>(mask);
}

// Applies the settings that all renderer types share. The ShapeRenderer, MeshRenderer, WorldText,
// LineRenderer and ParticleSystemRenderer readers call it, so a member added here becomes readable
// for all five, and its name must not clash with one of theirs.
void ReadRenderer(Renderer& renderer, const ComponentSettings& s)
{
    // Without a material in the settings the setter is not called, so the renderer keeps the one
    // it has.
    if (auto material = Material::ReadSetting(s, "material")) renderer.SetSharedMaterial(std::move(material));
    renderer.SetLightmapIndex(s.Int("lightmapIndex", renderer.LightmapIndex()));
    renderer.SetLightmapScaleOffset(ReadVec4(s, "lightmapScaleOffset", renderer.LightmapScaleOffset()));
    renderer.SetShadowCasting(s.Enum("castShadows", renderer.ShadowCasting(),
                                     {{"off", ShadowCastingMode::Off},
                                      {"on", ShadowCastingMode::On},
                                      {"twoSided", ShadowCastingMode::TwoSided},
                                      {"shadowsOnly", ShadowCastingMode::ShadowsOnly}}));
    renderer.SetReceiveShadows(s.Bool("receiveShadows", renderer.ReceiveShadows()));
}

// A number, or [min, max].
ParticleSystem::Range ReadRange(const ComponentSettings& s, std::string_view member, ParticleSystem::Range fallback)
{
    const nlohmann::json* node = s.Find(member);
    if (!node) return fallback;
    if (node->is_number()) return {node->get<float>()};
    if (node->is_array() && node->size() == 2 && (*node)[0].is_number() && (*node)[1].is_number())
        return {(*node)[0].get<float>(), (*node)[1].get<float>()};
    // Anything else ends here, such as [1], [1, 2, 3] or a text. No return follows, so Fail must
    // not come back to this function.
    s.Fail(member, "expected a number or [min, max]");
}

// Fills the system's modules in place through references, with no separate step to apply them. The
// main settings lie directly in the component's settings, while emission and shape are nested
// objects that may be left out, which leaves those modules as they are.
void ReadParticleSystem(ParticleSystem& system, const ComponentSettings& s)
{
    // Particles show through the renderer beside them.
    system.GetGameObject().GetOrAddComponent<ParticleSystemRenderer>();
    ParticleSystem::MainModule& main = system.Main();
    main.duration = s.Float("duration", main.duration);
    // Checks the value in effect, whether it was read or was there before. Written as a negation,
    // the test also turns away a NaN, which would pass a plain "duration <= 0" check.
    if (!(main.duration > 0.0f)) s.Fail("duration", "expected a duration above 0");
    main.loop = s.Bool("loop", main.loop);
    main.playOnAwake = s.Bool("playOnAwake", main.playOnAwake);
    main.startLifetime = ReadRange(s, "startLifetime", main.startLifetime);
    main.startSpeed = ReadRange(s, "startSpeed", main.startSpeed);
    main.startSpeedMultiplier = s.Float("startSpeedMultiplier", main.startSpeedMultiplier);
    main.startSize = ReadRange(s, "startSize", main.startSize);
    main.startColor = s.ColorValue("startColor", main.startColor);
    main.gravityModifier = s.Float("gravityModifier", main.gravityModifier);
    main.maxParticles = s.Int("maxParticles", main.maxParticles);
    // 0 is accepted as a count; only negative numbers are refused.
    if (main.maxParticles < 0) s.Fail("maxParticles", "expected a count from 0");
    main.stopAction = s.Enum("stopAction", main.stopAction,
                             {{"none", ParticleSystem::StopAction::None},
                              {"disable", ParticleSystem::StopAction::Disable},
                              {"destroy", ParticleSystem::StopAction::Destroy},
                              {"callback", ParticleSystem::StopAction::Callback}});
    main.simulationSpace =
        s.Enum("simulationSpace", main.simulationSpace,
               {{"local", ParticleSystem::SimulationSpace::Local}, {"world", ParticleSystem::SimulationSpace::World}});
    main.useUnscaledTime = s.Bool("useUnscaledTime", main.useUnscaledTime);
    // Unlike the other settings, the seed does not fall back on the system's present value: when
    // left out, SetSeed is still called, with 0. The sign is checked before the cast, since -1
    // would otherwise turn into 4294967295.
    const int seed = s.Int("seed", 0);
    if (seed < 0) s.Fail("seed", "expected a seed from 0");
    system.SetSeed(static_cast<std::uint32_t>(seed));
    if (const auto emission = s.Nested("emission")) {
        ParticleSystem::EmissionModule& e = system.Emission();
        e.enabled = emission->Bool("enabled", e.enabled);
        e.rateOverTime = emission->Float("rateOverTime", e.rateOverTime);
        if (const nlohmann::json* bursts = emission->Find("bursts")) {
            if (!bursts->is_array()) emission->Fail("bursts", "expected a list of bursts");
            for (std::size_t i = 0; i < bursts->size(); ++i) {
                // Each burst gets settings of its own with its index in the place, so that a
                // message about the third burst points to "bursts[2]" and not just to the list.
                const ComponentSettings b =
                    emission->At((*bursts)[i], emission->PlaceOf("bursts") + "[" + std::to_string(i) + "]");
                // Starts from the defaults of Burst, so members left out of one burst do not carry
                // over from the burst before it.
                ParticleSystem::Burst burst;
                burst.time = b.Float("time", burst.time);
                burst.count = b.Int("count", burst.count);
                burst.cycles = b.Int("cycles", burst.cycles);
                burst.interval = b.Float("interval", burst.interval);
                if (burst.count < 0 || burst.cycles < 0) b.Fail("count", "counts are not negative");
                b.RejectUnread();
                // Bursts are added to those the module already holds, whereas the single values
                // above replace the old ones.
                e.bursts.push_back(burst);
            }
        }
        emission->RejectUnread();
    }
    if (const auto shape = s.Nested("shape")) {
        ParticleSystem::ShapeModule& m = system.Shape();
        m.enabled = shape->Bool("enabled", m.enabled);
        m.type = shape->Enum("type", m.type,
                             {{"point", ParticleSystem::ShapeType::Point},
                              {"sphere", ParticleSystem::ShapeType::Sphere},
                              {"cone", ParticleSystem::ShapeType::Cone}});
        m.radius = shape->Float("radius", m.radius);
        m.angle = shape->Float("angle", m.angle);
        shape->RejectUnread();
    }
}

void ReadCamera(Camera& camera, const ComponentSettings& s)
{
    camera.SetFieldOfView(s.Float("fieldOfView", camera.FieldOfView()));
    camera.SetNearClipPlane(s.Float("nearClipPlane", camera.NearClipPlane()));
    camera.SetFarClipPlane(s.Float("farClipPlane", camera.FarClipPlane()));
    // The planes are compared after both were set, so giving only one of them still checks it
    // against the camera's present value for the other. Equal planes are refused too, as they
    // leave no depth between them.
    if (!(camera.FarClipPlane() > camera.NearClipPlane()))
        s.Fail("farClipPlane", "the far plane lies beyond the near plane");
    camera.SetDepth(s.Float("depth", camera.Depth()));
    camera.SetMainCamera(s.Bool("main", camera.IsMainCamera()));
    camera.SetClearFlags(s.Enum("clearFlags", camera.ClearFlags(),
                                {{"skybox", CameraClearFlags::Skybox},
                                 {"solidColor", CameraClearFlags::SolidColor},
                                 {"depth", CameraClearFlags::Depth},
                                 {"nothing", CameraClearFlags::Nothing}}));
    camera.SetBackgroundColor(s.ColorValue("backgroundColor", camera.BackgroundColor()));
    camera.SetCullingMask(ReadMask(s, "cullingMask", camera.CullingMask()));
    // Asking first keeps the camera's rectangle when the setting is missing; the empty fallback in
    // the next line is therefore not used.
    if (s.Has("viewport")) {
        const Vector4 v = ReadVec4(s, "viewport", {});
        camera.SetViewportRect({v.x, v.y, v.z, v.w});
    }
    if (const auto target = s.Nested("targetTexture")) {
        const Vector2 size = target->Vec2("size", {256.0f, 256.0f});
        // The sizes are cut to whole pixels below, so 256.9 becomes 256. Requiring at least 1
        // beforehand means that neither side can be cut down to 0.
        if (!(size.x >= 1.0f && size.y >= 1.0f)) target->Fail("size", "a texture is at least 1 x 1 pixels");
        // The texture is finished and its settings are checked for unread members before the
        // camera receives it.
        auto texture = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y),
                                                       target->Int("depth", 0));
        if (target->Has("name")) texture->SetName(target->String("name"));
        target->RejectUnread();
        camera.SetTargetTexture(std::move(texture));
    }
}
} // namespace

void RegisterWorldComponentTypes(Runtime& runtime)
{
    // The material and sprite kinds are registered with the runtime itself, apart from the
    // component types, which go into its type table below.
    Material::RegisterKind(runtime);
    SpriteAsset::RegisterKind(runtime);

    ComponentTypes& types = runtime.Types();
    types.Register<Camera>("Camera", ReadCamera);
    // Registered without a reader, so nothing here takes settings for it.
    types.Register<AudioListener>("AudioListener");
    types.Register<ShapeRenderer>("ShapeRenderer", [](ShapeRenderer& shape, const ComponentSettings& s) {
        ReadRenderer(shape, s);
        // The word in the settings is matched against this list, so a new Shape value cannot be
        // chosen from settings until it has an entry here.
        shape.SetShape(s.Enum("shape", shape.GetShape(),
                              {{"box", ShapeRenderer::Shape::Box},
                               {"sphere", ShapeRenderer::Shape::Sphere},
                               {"capsule", ShapeRenderer::Shape::Capsule},
                               {"quad", ShapeRenderer::Shape::Quad},
                               {"billboard", ShapeRenderer::Shape::Billboard}}));
        shape.SetSize(s.Vec3("size", shape.Size()));
        shape.SetCenter(s.Vec3("center", shape.Center()));
        shape.SetColor(s.ColorValue("color", shape.GetColor()));
        shape.SetLabel(s.String("label", shape.Label()));
        shape.SetLabelColor(s.ColorValue("labelColor", shape.LabelColor()));
    });
    types.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& renderer, const ComponentSettings& s) {
        ReadRenderer(renderer, s);
        renderer.SetLineWidth(s.Float("lineWidth", renderer.LineWidth()));
        if (const auto mesh = s.Nested("mesh")) {
            // The mesh is built aside and handed to the renderer only at the end, so a failure in
            // its lists leaves the renderer's present mesh in place.
            auto made = std::make_shared<Mesh>(mesh->String("name", "Mesh"));
            std::vector<Vector3> vertices;
            if (const nlohmann::json* list = mesh->Find("vertices")) {
                if (!list->is_array()) mesh->Fail("vertices", "expected a list of points");
                for (const auto& point : *list) {
                    if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
                        !point[2].is_number())
                        mesh->Fail("vertices", "expected points [x, y, z]");
                    vertices.push_back({point[0].get<float>(), point[1].get<float>(), point[2].get<float>()});
                }
            }
            // Vertices go in before the triangles, because SetTriangles checks the indices against
            // them. A mesh without a "vertices" member gets an empty list.
            made->SetVertices(std::move(vertices));
            if (const nlohmann::json* list = mesh->Find("triangles")) {
                if (!list->is_array()) mesh->Fail("triangles", "expected a list of point indices");
                std::vector<std::uint32_t> triangles;
                for (const auto& index : *list) {
                    // The JSON library keeps the sign and kind of a parsed number, so -1 and 2.0
                    // are both refused here, while 2 passes.
                    if (!index.is_number_unsigned()) mesh->Fail("triangles", "expected point indices");
                    triangles.push_back(index.get<std::uint32_t>());
                }
                // A false result means that the indices did not fit, for example four of them,
                // which do not make up whole triangles.
                if (!made->SetTriangles(std::move(triangles)))
                    mesh->Fail("triangles", "expected threes of indices of the vertices");
            }
            mesh->RejectUnread();
            renderer.SetMesh(std::move(made));
        }
    });
    types.Register<WorldText>("WorldText", [](WorldText& text, const ComponentSettings& s) {
        ReadRenderer(text, s);
        text.SetText(s.String("text", text.Text()));
        text.SetColor(s.ColorValue("color", text.GetColor()));
        text.SetCharacterSize(s.Float("characterSize", text.CharacterSize()));
    });
    types.Register<LineRenderer>("LineRenderer", [](LineRenderer& line, const ComponentSettings& s) {
        ReadRenderer(line, s);
        // A missing member keeps the line's points, while an empty list is passed on and replaces
        // them with none.
        if (const nlohmann::json* list = s.Find("positions")) {
            if (!list->is_array()) s.Fail("positions", "expected a list of points");
            std::vector<Vector3> positions;
            for (const auto& point : *list) {
                if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
                    !point[2].is_number())
                    s.Fail("positions", "expected points [x, y, z]");
                positions.push_back({point[0].get<float>(), point[1].get<float>(), point[2].get<float>()});
            }
            line.SetPositions(std::move(positions));
        }
        line.SetStartWidth(s.Float("startWidth", line.StartWidth()));
        line.SetEndWidth(s.Float("endWidth", line.EndWidth()));
        line.SetStartColor(s.ColorValue("startColor", line.StartColor()));
        line.SetEndColor(s.ColorValue("endColor", line.EndColor()));
        line.SetUseWorldSpace(s.Bool("useWorldSpace", line.UseWorldSpace()));
        line.SetLoop(s.Bool("loop", line.Loop()));
    });
    types.Register<ParticleSystem>("ParticleSystem", ReadParticleSystem);
    types.Register<ParticleSystemRenderer>("ParticleSystemRenderer",
                                           [](ParticleSystemRenderer& renderer, const ComponentSettings& s) {
                                               // The material and shadow settings of particles
                                               // belong to this component and not to the
                                               // ParticleSystem, whose reader only makes sure that
                                               // a renderer is there.
                                               ReadRenderer(renderer, s);
                                               renderer.SetFlip(s.Vec3("flip", renderer.Flip()));
                                           });
    types.Register<BoxCollider>("BoxCollider", [](BoxCollider& collider, const ComponentSettings& s) {
        collider.SetCenter(s.Vec3("center", collider.Center()));
        collider.SetSize(s.Vec3("size", collider.Size()));
        collider.SetIsTrigger(s.Bool("isTrigger", collider.IsTrigger()));
    });
    types.Register<WorldRaycaster>("WorldRaycaster", [](WorldRaycaster& raycaster, const ComponentSettings& s) {
        // Takes the same two forms as a camera's cullingMask, a number or a list of layers.
        raycaster.SetEventMask(ReadMask(s, "eventMask", raycaster.EventMask()));
    });
    // Intensity is stored here as given. When the world is drawn, WorldDrawing takes its light
    // from a directional one and limits the intensity to the range 0 to 1.
    types.Register<Light>("Light", [](Light& light, const ComponentSettings& s) {
        light.SetType(s.Enum(
            "type", light.GetType(),
            {{"directional", Light::Type::Directional}, {"point", Light::Type::Point}, {"spot", Light::Type::Spot}}));
        light.SetColor(s.ColorValue("color", light.GetColor()));
        light.SetIntensity(s.Float("intensity", light.Intensity()));
        light.SetRange(s.Float("range", light.Range()));
    });
}

} // namespace Engine
