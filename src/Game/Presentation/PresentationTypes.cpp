/*
 * Ties component names in template data to readers that fill the component's fields from JSON
 * settings. Register passes the runtime's type registry to the status, messages and overlay
 * groups, then adds the types read here. Number and text readers pass the field's present value as
 * the fallback, so an absent setting leaves the component's own default in place. Settings that
 * break a rule are reported through `Fail` under their own key, and the code after such a check
 * relies on the rule having held.
 */
#include "Game/Presentation/PresentationTypes.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Game/Playables/Characters/AnimatorHelper.h"
#include "Game/Presentation/Looks/ShaderEffects.h"
#include "Game/Presentation/Messages/MessagesTypes.h"
#include "Game/Presentation/Overlay/OverlayTypes.h"
#include "Game/Presentation/Scene/BezierCurveWave.h"
#include "Game/Presentation/Scene/DoubleTap.h"
#include "Game/Presentation/Scene/SceneMotions.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Presentation/Views/CharacterViewDebug.h"

namespace Game::Presentation::PresentationTypes {

using Engine::ComponentSettings;

namespace {

// {"renderers": [{"ref": "Model/Body", "component": "ShapeRenderer"}], "defaultMaterial": {"color": "#FFFFFF"},
//  "materials": [{"name": "frozen", "material": {"asset": "Materials/Frozen"}}]}
void ReadShaderEffects(Subsystems::ShaderEffects& effects, const ComponentSettings& s)
{
    // An absent key leaves the existing list alone, while a present one replaces it whole:
    // `"renderers": []` ends with no renderers.
    if (const nlohmann::json* list = s.Find("renderers")) {
        if (!list->is_array()) s.Fail("renderers", "expected a list of renderer references");
        effects.renderers.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The place carries the element's index, so a bad second reference is reported at
            // `renderers[1]` and not at the list as a whole.
            const std::string place = s.PlaceOf(fmt::format("renderers[{0}]", i));
            auto* renderer = s.ResolveComponentAs<Engine::Renderer>((*list)[i], place);
            if (!renderer) s.Fail(fmt::format("renderers[{0}]", i), "expected a renderer");
            effects.renderers.emplace_back(renderer);
        }
    }
    // Guarded by `Has` because the result is assigned directly; without the guard an absent
    // setting would still overwrite the current material.
    if (s.Has("defaultMaterial")) effects.defaultMaterial = Engine::Material::ReadSetting(s, "defaultMaterial");
    if (const nlohmann::json* list = s.Find("materials")) {
        if (!list->is_array()) s.Fail("materials", "expected a list of named looks");
        effects.materials.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Each look is read as settings of its own, with its own place, so a failure on "name"
            // or "material" points at that entry.
            const ComponentSettings entry = s.At((*list)[i], s.PlaceOf(fmt::format("materials[{0}]", i)));
            const std::string name = entry.String("name");
            if (name.empty()) entry.Fail("name", "a look needs its name");
            auto material = Engine::Material::ReadSetting(entry, "material");
            if (!material) entry.Fail("material", "a look needs its material");
            effects.materials.push_back({name, std::move(material)});
            // Has to follow the last read of the entry, since it judges by what has been read. A
            // new setting of a look must be read above this call.
            entry.RejectUnread();
        }
    }
}

// Works on the fields WaveGen and BezierCurveWave share, so both take the same four keys. With
// only `"speed": 2` given, scale and both noise values keep what they had.
void ReadWave(WaveFields& wave, const ComponentSettings& s)
{
    wave.scale = s.Float("scale", wave.scale);
    wave.speed = s.Float("speed", wave.speed);
    wave.noiseStrength = s.Float("noiseStrength", wave.noiseStrength);
    wave.noiseWalk = s.Float("noiseWalk", wave.noiseWalk);
}

} // namespace

void Register(Engine::Runtime& runtime)
{
    Engine::ComponentTypes& types = runtime.Types();
    StatusTypes::Register(types);
    MessagesTypes::Register(types);
    OverlayTypes::Register(types);
    types.Register<Subsystems::ShaderEffects>("ShaderEffects", ReadShaderEffects);
    types.Register<DoubleTap>("DoubleTap", [](DoubleTap& tap, const ComponentSettings& s) {
        tap.timeLimit = s.Float("timeLimit", tap.timeLimit);
        // Written as a negated comparison so that NaN fails as well: `NaN > 0` is false, which
        // makes the condition true. Zero and negative times fail the same way, and infinity, which
        // passes the first test, is caught by `isfinite`.
        if (!(tap.timeLimit > 0.0f) || !std::isfinite(tap.timeLimit)) s.Fail("timeLimit", "expected a time above zero");
    });
    types.Register<Rotate>(
        "Rotate", [](Rotate& rotate, const ComponentSettings& s) { rotate.speed = s.Float("speed", rotate.speed); });
    types.Register<WaveGen>("WaveGen", [](WaveGen& wave, const ComponentSettings& s) {
        // The current wave values and the `default...` values are read independently. Giving only
        // `"scale": 2` changes `scale` and leaves `defaultScale` as it was.
        ReadWave(wave, s);
        wave.defaultScale = s.Float("defaultScale", wave.defaultScale);
        wave.defaultSpeed = s.Float("defaultSpeed", wave.defaultSpeed);
        wave.defaultNoiseStrength = s.Float("defaultNoiseStrength", wave.defaultNoiseStrength);
        wave.defaultNoiseWalk = s.Float("defaultNoiseWalk", wave.defaultNoiseWalk);
    });
    types.Register<BezierCurveWave>("BezierCurveWave",
                                    [](BezierCurveWave& wave, const ComponentSettings& s) { ReadWave(wave, s); });
    types.Register<Playables::AnimatorHelper>("AnimatorHelper",
                                              [](Playables::AnimatorHelper& helper, const ComponentSettings& s) {
                                                  // Without an "animator" setting the helper is left
                                                  // untouched; `SetAnimator` is not called with null.
                                                  if (auto* animator = s.ComponentRef<Engine::Animator>("animator"))
                                                      helper.SetAnimator(animator);
                                              });
    types.Register<Views::CharacterViewDebug>("CharacterViewDebug",
                                              [](Views::CharacterViewDebug& mark, const ComponentSettings& s) {
                                                  mark.ID = s.Int("ID", mark.ID);
                                                  mark.Kind = s.String("Kind", mark.Kind);
                                              });
}

} // namespace Game::Presentation::PresentationTypes
