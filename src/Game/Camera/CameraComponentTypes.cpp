/*
 * Teaches the scene loader to build the camera, floor and hex board components from descriptions.
 * Register ties each type name to a component type and, where there are settings, to a reader that
 * the loader can call with the component and its ComponentSettings. The readers pull out members
 * by name, fill in defaults and report bad values as scene format errors.
 */
#include "Game/Camera/CameraComponentTypes.h"

#include <stdexcept>

#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridDrawer.h"
#include "Game/Camera/Hexes/HexGridObjectsAligner.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/DistortionAndBloom.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/InertiaMoveProvider.h"
#include "Game/Camera/Rig/TapSurface.h"

namespace Game::Camera::CameraComponentTypes {

namespace {

using Engine::ComponentSettings;

// Looks up a component by member name. With needed set, a missing one fails the load; otherwise
// the result is an empty Ref, which the component has to cope with.
template <class T>
Engine::Ref<T> Reference(const ComponentSettings& s, std::string_view member, bool needed)
{
    T* found = s.ComponentRef<T>(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<T>(found);
}

// Gathers everything in a local Settings and hands it over in one Configure call at the end, so a
// failure halfway leaves the rig unconfigured rather than partly set.
void ReadRig(CameraController& rig, const ComponentSettings& s)
{
    CameraController::Settings settings;
    const nlohmann::json* bank = s.Find("stateDataBank");
    // Fail must not return: the next step dereferences bank.
    if (!bank) s.Fail("stateDataBank", "a camera rig needs its bank of states");
    try {
        settings.stateDataBank = CameraStateDataBank::FromJson(*bank, s.PlaceOf("stateDataBank"));
    } catch (const std::invalid_argument& e) {
        // The message goes on unchanged because FromJson was already given the place. ReadGrid has
        // no such help and puts Where() in front itself.
        throw Engine::SceneFormatError(e.what());
    }
    // Named as an object, not as a component, so its transform is taken from it here.
    Engine::GameObject* pivot = s.ObjectRef("cameraPivot");
    if (!pivot) s.Fail("cameraPivot", "a required reference is missing");
    settings.cameraPivot = Engine::Ref<Engine::Transform>(&pivot->GetTransform());
    settings.cameraMain = Reference<Engine::Camera>(s, "cameraMain", true);
    settings.miniMapCamera = Reference<Engine::Camera>(s, "miniMapCamera", false);
    settings.globalMap3dLabel = Reference<Engine::Camera>(s, "globalMap3dLabel", false);
    settings.inertiaMoveProvider = Reference<InertiaMoveProvider>(s, "inertiaMoveProvider", false);
    settings.cancelSelectionPanel = Reference<TapSurface>(s, "cancelSelectionPanel", false);
    // Block applies when the member is left out.
    settings.rotationType = s.Enum("rotationType", RotationType::Block,
                                   {{"Swipes", RotationType::Swipes},
                                    {"Finger", RotationType::Finger},
                                    {"Block", RotationType::Block},
                                    {"FingerScreen", RotationType::FingerScreen}});
    // The default is the value Settings starts with, so the rig's own defaults are kept in one
    // place.
    settings.maxRotation = s.Float("maxRotation", settings.maxRotation);
    settings.rotationFactor = s.Float("rotationFactor", settings.rotationFactor);
    rig.Configure(std::move(settings));
}

// One reader for both grid types, which works as long as they share these three setters.
template <class TGrid>
void ReadGrid(TGrid& grid, const ComponentSettings& s)
{
    try {
        // Left-out members give a flat grid of hex size 1 with 0 rows and 0 columns; a description
        // that wants a board has to name its counts.
        grid.SetHexGridSettings(HexGridSettings(
            s.Float("hexSize", 1.0f),
            s.Enum("kind", HexGridKind::Flat, {{"Flat", HexGridKind::Flat}, {"Pointly", HexGridKind::Pointly}}),
            s.Int("subGridScale", 0)));
        grid.SetRows(s.Int("rows", 0));
        grid.SetColumns(s.Int("columns", 0));
    } catch (const std::invalid_argument& e) {
        // Covers the settings as well as the row and column setters, so a bad value from any of
        // them is reported with the component's place.
        throw Engine::SceneFormatError(s.Where() + ": " + e.what());
    }
}

void ReadDrawer(HexGridDrawer& drawer, const ComponentSettings& s)
{
    drawer.gridColor = s.ColorValue("gridColor", drawer.gridColor);
    drawer.gridWidth = s.Float("gridWidth", drawer.gridWidth);
    drawer.drawCooridinates = s.Bool("drawCooridinates", drawer.drawCooridinates);
    // Unlike the members above, this one does not fall back to the drawer's present value: it is
    // set to whatever the description refers to.
    drawer.coordTemplate = Engine::Ref<Engine::GameObject>(s.ObjectRef("coordTemplate"));
}

} // namespace

// The strings are what scene descriptions contain, so renaming one breaks the descriptions that
// use it. Types registered without a reader take no settings from here.
void Register(Engine::ComponentTypes& types)
{
    types.Register<CameraController>("CameraController", ReadRig);
    types.Register<CameraControllerSingleton>("CameraControllerSingleton");
    types.Register<InertiaMoveProvider>("InertiaMoveProvider");
    types.Register<DistortionAndBloom>("DistortionAndBloom",
                                       [](DistortionAndBloom& effect, const ComponentSettings& s) {
                                           effect.distortion = s.Float("distortion", effect.distortion);
                                           effect.bloom = s.Float("bloom", effect.bloom);
                                       });
    types.Register<TapSurface>("TapSurface");
    types.Register<FloorLayer>("FloorLayer");
    types.Register<FloorLayerSingleton>("FloorLayerSingleton");
    types.Register<HexGrid>("HexGrid", ReadGrid<HexGrid>);
    types.Register<HexGrid_Old>("HexGrid_Old", ReadGrid<HexGrid_Old>);
    types.Register<HexGridDrawer>("HexGridDrawer", ReadDrawer);
    types.Register<HexGridObjectsAligner>("HexGridObjectsAligner");
}

} // namespace Game::Camera::CameraComponentTypes
