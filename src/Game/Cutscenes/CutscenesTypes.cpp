/*
 * Turns scene settings into cutscene components and makes them known to a runtime.
 * RegisterCutscenes adds the method names that timelines can call, then pairs scene type names
 * with component classes and, where a type has settings, with a reader that fills the new
 * component. The readers check values as they go and report a bad one through Fail under the
 * member's own name, so the scene's author can tell which setting to correct.
 */
#include "Game/Cutscenes/CutscenesTypes.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Timeline/Director.h"
#include "Game/Cutscenes/Abstract/CutscenePoint.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"
#include "Game/Cutscenes/Texts/TranslatedWorldText.h"

namespace Game::Cutscenes {

namespace {

using Engine::ComponentSettings;
using SimpleCutsceneLogic::SimpleCutscene;

// The reference names an object, and its transform is what gets stored. Fail is relied on not to
// return, since the object is dereferenced right after it.
Engine::Ref<Engine::Transform> RequiredTransform(const ComponentSettings& s, std::string_view member)
{
    Engine::GameObject* object = s.ObjectRef(member);
    if (!object) s.Fail(member, "a required reference is missing");
    return Engine::Ref<Engine::Transform>(&object->GetTransform());
}

// {"mainPlayable": {"ref": "Timeline", "component": "Director"}, "visualContainer": {"ref": "Visuals"},
//  "pointsContainer": {"ref": "Points"}, "simulationTicks": 10, "stub_MyPets": ["pet_a"], "editModeDelay": 0.5}
void ReadCutscene(SimpleCutscene& cutscene, const ComponentSettings& s)
{
    auto* director = s.ComponentRef<Engine::Director>("mainPlayable");
    if (!director) s.Fail("mainPlayable", "a cutscene needs its director");
    cutscene.mainPlayable = Engine::Ref<Engine::Director>(director);
    cutscene.visualContainer = RequiredTransform(s, "visualContainer");
    cutscene.pointsContainer = RequiredTransform(s, "pointsContainer");
    // SetSimulationTicks checks the range itself; its exception is turned into a settings failure
    // that names the member. Without the setting, the component's own default passes through the
    // same check.
    try {
        cutscene.SetSimulationTicks(s.Int("simulationTicks", cutscene.SimulationTicks()));
    } catch (const std::invalid_argument& e) {
        s.Fail("simulationTicks", e.what());
    }
    const float delay = s.Float("editModeDelay", cutscene.editModeDelay);
    // The finite check is needed beside the sign check because NaN < 0 is false. So -0.5 and NaN
    // fail, while 0 is accepted.
    if (!std::isfinite(delay) || delay < 0.0f) s.Fail("editModeDelay", "a delay is a finite number of seconds");
    cutscene.editModeDelay = delay;
    // The list may be left out, which leaves the pets empty. Each element is checked before the
    // conversion, so a number in the list fails as a settings error and not as a JSON type
    // exception.
    if (const nlohmann::json* pets = s.Find("stub_MyPets")) {
        if (!pets->is_array()) s.Fail("stub_MyPets", "expected a list of pet kinds");
        for (const auto& pet : *pets) {
            if (!pet.is_string()) s.Fail("stub_MyPets", "expected a list of pet kinds");
            cutscene.stub_MyPets.push_back(pet.get<std::string>());
        }
    }
}

void ReadPoint(CutscenePoint& point, const ComponentSettings& s)
{
    point.trackBindingId = s.String("trackBindingId");
    point.initPositionFromTrackBinding = s.Bool("initPositionFromTrackBinding", false);
    point.initRotationFromTrackBinding = s.Bool("initRotationFromTrackBinding", false);
}

void ReadStub(SimpleCutsceneLogic::RunArgsComponent& args, const ComponentSettings& s)
{
    // The parent is optional: without it the reference stays null, which run arguments allow.
    if (Engine::GameObject* parent = s.ObjectRef("objectsParentOnCompleted"))
        args.objectsParentOnCompleted = Engine::Ref<Engine::Transform>(&parent->GetTransform());
}

} // namespace

void RegisterCutscenes(Engine::Runtime& runtime)
{
    SimpleCutscene::RegisterCalls(runtime.Calls());
    Engine::ComponentTypes& types = runtime.Types();
    types.Register<SimpleCutscene>("SimpleCutscene", ReadCutscene);
    types.Register<CutscenePoint>("CutscenePoint", ReadPoint);
    types.Register<SimpleCutsceneLogic::RunArgsComponent>("SimpleCutsceneRunArgs", ReadStub);
    types.Register<SimpleCutsceneLogic::Tap>("Tap");
    // {"key": "intro_table_title"}: the world text beside it shows that key's text.
    types.Register<TranslatedWorldText>("TranslatedWorldText",
                                        [](TranslatedWorldText& text, const ComponentSettings& s) {
                                            // An empty key is refused while the scene loads,
                                            // before SetKey can receive it.
                                            std::string key = s.String("key");
                                            if (key.empty()) s.Fail("key", "a translated text names its key");
                                            text.SetKey(std::move(key));
                                        });
}

} // namespace Game::Cutscenes
