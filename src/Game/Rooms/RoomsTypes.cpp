/*
 * Tells the runtime how to fill the room and global map components from the settings written in
 * templates. Register is the entry point: it registers the conversation assets, hands the type
 * table to RegisterGlobalMap, then adds the remaining types itself. Each registration ties a type
 * name to a C++ component type and, for those that take settings, a reader that moves values from
 * ComponentSettings into the component's members. The readers keep no state of their own between
 * calls; they share small helpers for hexes, hot points and transform references.
 */
#include "Game/Rooms/RoomsTypes.h"

#include <string>

#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Game/GamePlay/Map/MapItemsFile.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"
#include "Game/Rooms/Chests/Chest.h"
#include "Game/Rooms/Dungeons/DungeonLevelButton.h"
#include "Game/Rooms/Dialogue/DialogueFile.h"
#include "Game/Rooms/Edge/HomeLocationButton.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapUI.h"
#include "Game/Rooms/GlobalMap/MapItemLabel.h"
#include "Game/Rooms/GlobalMap/MapItemView.h"
#include "Game/Rooms/Edge/RunningText.h"
#include "Game/Rooms/Lighting/DirectionLightController.h"
#include "Game/Rooms/Lighting/PrefabLightmapData.h"
#include "Game/Rooms/Lighting/ShadowsFloorCamera.h"
#include "Game/Rooms/Lighting/ShadowsFloorSystem.h"
#include "Game/Rooms/Location/ActorPlaceholder.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/Location/LocationGameView.h"
#include "Game/Rooms/QuestTasks/QuestTask.h"
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"
#include "Game/Rooms/Quests/QuestGiverBehaviour.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Rooms/Touch/DoorArrow.h"
#include "Game/Rooms/Touch/DoorController.h"
#include "Game/Rooms/Patrols/PatrolChest.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "Game/Rooms/Views/CloseDoorView.h"

namespace Game::Rooms::RoomsTypes {

namespace {

using Engine::ComponentSettings;
using namespace LocationConstructor;
// Game::Rooms has a Door of its own (the play's model); the template's part is meant here.
using LocationConstructor::Door;

// A hex as a template writes it: [x, y].
Position Hex(const nlohmann::json& node, const ComponentSettings& s, const std::string& member)
{
    // The order of the tests matters: the kind and the size are checked before node[0] and node[1]
    // are touched, because indexing a const JSON array does no bounds check. [3, -2] passes, while
    // [3], [3, 4, 5] and [3.0, 2] fail, the last because 3.0 is parsed as a floating-point number.
    // The reads below have no guard of their own, so they rely on Fail not returning.
    if (!node.is_array() || node.size() != 2 || !node[0].is_number_integer() || !node[1].is_number_integer())
        s.Fail(member, "a hex is [x, y] with whole numbers");
    return {node[0].get<int>(), node[1].get<int>()};
}

// Doors and walls are looked up separately for each side, so a template can name either, both or
// neither for the same side. Nothing here checks that choice, and code using these members has to
// test them.
void ReadLocation(Location& location, const ComponentSettings& s)
{
    location.southDoor = s.ComponentRef<Door>("southDoor");
    location.northDoor = s.ComponentRef<Door>("northDoor");
    location.westDoor = s.ComponentRef<Door>("westDoor");
    location.eastDoor = s.ComponentRef<Door>("eastDoor");
    location.southWall = s.ComponentRef<Wall>("southWall");
    location.northWall = s.ComponentRef<Wall>("northWall");
    location.westWall = s.ComponentRef<Wall>("westWall");
    location.eastWall = s.ComponentRef<Wall>("eastWall");
    // Without the setting the list stays as it was. Hexes are appended in the order written, with
    // no clearing first and no check for duplicates, so [[1, 2], [1, 2]] adds two equal entries.
    // One malformed hex fails under the name of the whole list.
    if (const nlohmann::json* hexes = s.Find("blockedHexes")) {
        if (!hexes->is_array()) s.Fail("blockedHexes", "expected a list of hexes");
        for (const nlohmann::json& hex : *hexes) location.blockedHexes.push_back(Hex(hex, s, "blockedHexes"));
    }
    location.hiddenObjects = s.ObjectRef("hiddenObjects");
    // The location holds the floor's transform, not its object, so the object has to be tested
    // before its transform is taken. When no floor is found the member keeps its earlier value.
    if (Engine::GameObject* floor = s.ObjectRef("floor")) location.floor = &floor->GetTransform();
    if (const nlohmann::json* start = s.Find("onyraPos")) location.onyraPos = Hex(*start, s, "onyraPos");
}

// Shared by the touchable objects registered below, alone or as the first step of a longer reader.
// SetHotPoint is called only when the setting is written, so an object without one keeps whatever
// it has by itself.
void ReadHotPoint(MapTouchableObject& touchable, const ComponentSettings& s)
{
    if (const nlohmann::json* hot = s.Find("hotPoint")) touchable.SetHotPoint(Hex(*hot, s, "hotPoint"));
}

// Each current value is passed in as its own fallback, so a template needs to write only what
// differs from the component's defaults. The baked and the realtime values are read independently
// of each other.
void ReadLightmapData(PrefabLightmapData& data, const ComponentSettings& s)
{
    data.LightingMapIndex = s.Int("LightingMapIndex", data.LightingMapIndex);
    data.RealtimeLightingMapIndex = s.Int("RealtimeLightingMapIndex", data.RealtimeLightingMapIndex);
    // Reads four numbers in the order x scale, y scale, x offset, y offset: [0.5, 0.5, 0.25, 0]
    // means half scale, shifted by a quarter in x. A missing setting gives the fallback back, but
    // a list of the wrong length is an error, so a partly written value is never mixed with the
    // default.
    auto offset = [&](std::string_view member, Engine::Vector4 fallback) {
        const nlohmann::json* node = s.Find(member);
        if (!node) return fallback;
        if (!node->is_array() || node->size() != 4) s.Fail(member, "a scale and offset is [x scale, y scale, x, y]");
        return Engine::Vector4{(*node)[0].get<float>(), (*node)[1].get<float>(), (*node)[2].get<float>(),
                               (*node)[3].get<float>()};
    };
    data.TilingOffset = offset("TilingOffset", data.TilingOffset);
    data.RealtimeTilingOffset = offset("RealtimeTilingOffset", data.RealtimeTilingOffset);
}

// The fallbacks here are literals, not the component's current values, so these lines decide what
// a bare placeholder is: an active, impassable Decor at 0, 0 with scale 1. Changing a member's
// initializer in the class would not change what a template gets.
void ReadPlaceholder(ActorPlaceholder& actor, const ComponentSettings& s)
{
    actor.prefab = s.ObjectRef("prefab");
    actor.actorKind = s.String("actorKind");
    actor.prefabKind = s.String("prefabKind");
    actor.typeActor = s.Enum("typeActor", TypeActor::Decor,
                             {{"Decor", TypeActor::Decor},
                              {"Altar", TypeActor::Altar},
                              {"Trader", TypeActor::Trader},
                              {"Dungeon", TypeActor::Dungeon},
                              {"Exit", TypeActor::Exit}});
    actor.x = s.Int("x", 0);
    actor.y = s.Int("y", 0);
    actor.scale = s.Float("scale", 1.0f);
    actor.isActive = s.Bool("isActive", true);
    actor.isPassable = s.Bool("isPassable", false);
    actor.dungeonKind = s.String("dungeonKind");
}

void ReadGameView(Views::LocationGameView& view, const ComponentSettings& s)
{
    view.locationPrefab = s.AssetRef<Engine::ObjectTemplate>("locationPrefab");
    // One name table serves the four sides, so they accept the same two words. A side that is left
    // out keeps the view's current value.
    const std::initializer_list<std::pair<std::string_view, Views::TypeWall>> names{{"Door", Views::TypeWall::Door},
                                                                                    {"Wall", Views::TypeWall::Wall}};
    view.South = s.Enum("South", view.South, names);
    view.North = s.Enum("North", view.North, names);
    view.West = s.Enum("West", view.West, names);
    view.East = s.Enum("East", view.East, names);
}

// One reader for both doors and walls; it needs nothing of the part but SetVisible.
template <class TPart>
void ReadPart(TPart& part, const ComponentSettings& s)
{
    // The presence test keeps SetVisible from being called at all when the template says nothing,
    // so the part stays in its own initial state. The false passed to Bool is therefore not a
    // default for parts that omit the setting.
    if (s.Has("visible")) part.SetVisible(s.Bool("visible", false));
}

// Turns an object reference into its transform, with null passed through. Callers that assign the
// result directly overwrite the member even when there is no object, unlike the readers that test
// the object first and leave the member alone.
Engine::Transform* TransformRef(const ComponentSettings& s, std::string_view member)
{
    Engine::GameObject* object = s.ObjectRef(member);
    return object ? &object->GetTransform() : nullptr;
}

// A point writes the seven settings of an entry of the point list, read by the point list's own rules.
void ReadMapItem(GlobalMap::MapItemView& point, const ComponentSettings& s)
{
    // Only the keys in this list are copied, so other settings on the component do not reach the
    // point list's reader. Absent keys are left out instead of being filled in, which leaves the
    // treatment of a missing value to that reader. A new point setting has to be added here too,
    // or templates could write it without effect.
    nlohmann::json entry = nlohmann::json::object();
    for (const char* key : {"pointKind", "mapKinds", "typeItem", "needLevelToSee", "needLevelToVisit", "needQuest",
                            "visibleOnlyForActiveQuests"})
        if (const nlohmann::json* value = s.Find(key)) entry[key] = *value;
    // ReadMapItems takes text holding a list, so the single entry is wrapped in an array and
    // dumped: a point that writes only a pointKind of "a" becomes [{"pointKind":"a"}]. Where()
    // goes along as the name of the source, so that a problem can be traced to this component and
    // not to the point list.
    const std::vector<Game::Map::MapItemJson> read =
        Game::Map::ReadMapItems(nlohmann::json::array({entry}).dump(), s.Where());
    // One entry goes in and one is expected back; front() needs the result to be non-empty.
    point.settings = read.front();
}

// Holds the registrations for the global map, its points and labels, and also the dungeon level
// button and the chest. It is split from Register only by grouping: both fill the same type table.
void RegisterGlobalMap(Engine::ComponentTypes& types)
{
    types.Register<GlobalMap::GlobalMap>("GlobalMap", [](GlobalMap::GlobalMap& map, const ComponentSettings& s) {
        // The setting is called fogState although the member is fogStateName. Keys are matched as
        // text, so renaming a member leaves templates working, while changing a key string cuts
        // off those that write it.
        map.fogStateName = s.String("fogState", map.fogStateName);
        map.CarOnyra = Engine::Ref<Engine::Transform>(TransformRef(s, "CarOnyra"));
        map.diffAngleMax = s.Float("diffAngleMax", map.diffAngleMax);
        map.speedRotate = s.Float("speedRotate", map.speedRotate);
        map.carInitPosition = s.Vec3("carInitPosition", map.carInitPosition);
        map.speedMove = s.Float("speedMove", map.speedMove);
        map.points = Engine::Ref<Engine::Transform>(TransformRef(s, "points"));
    });
    types.Register<GlobalMap::MapItemView>("MapItem", ReadMapItem);
    types.Register<GlobalMap::MapItemLocationElement>(
        "MapItemLocationElement", [](GlobalMap::MapItemLocationElement& element, const ComponentSettings& s) {
            element.caption = s.ComponentRef<Engine::Text>("caption");
            element.button = s.ComponentRef<Engine::Button>("button");
            element.locationImage = s.ComponentRef<Engine::Image>("locationImage");
            element.bgImage = s.ComponentRef<Engine::Image>("bgImage");
            // The two alpha bounds are whole numbers while the duration is a float, so the alphas
            // are not written as fractions such as 0.5.
            element.minAlpha = s.Int("minAlpha", element.minAlpha);
            element.maxAlpha = s.Int("maxAlpha", element.maxAlpha);
            element.duration = s.Float("duration", element.duration);
        });
    types.Register<GlobalMap::MapItemLabel>(
        "MapItemLabel", [](GlobalMap::MapItemLabel& label, const ComponentSettings& s) {
            label.pointCaption = s.ComponentRef<Engine::Text>("pointCaption");
            label.pointIcon = s.ComponentRef<Engine::Image>("pointIcon");
            label.questIcons = s.ComponentRef<Engine::Image>("questIcons");
            label.currentMapIcon = Engine::Ref<Engine::GameObject>(s.ObjectRef("currentMapIcon"));
            label.indicator = Engine::Ref<Engine::GameObject>(s.ObjectRef("indicator"));
            // AssetRef yields a template, not an object that already stands in the scene, so this
            // member is something to make elements from. The neighbouring ObjectRef and
            // ComponentRef members point at existing parts of the label.
            label.locationElementPrefab = s.AssetRef<Engine::ObjectTemplate>("locationElementPrefab");
            label.locationsParent = Engine::Ref<Engine::Transform>(TransformRef(s, "locationsParent"));
            label.buttonPoint = s.ComponentRef<Engine::Button>("buttonPoint");
            label.countertSubLocations = s.ComponentRef<Engine::Text>("countertSubLocations");
            label.arrowImage = Engine::Ref<Engine::Transform>(TransformRef(s, "arrowImage"));
            label.canvasGroup = s.ComponentRef<Engine::CanvasGroup>("canvasGroup");
            label.descSublocations = Engine::Ref<Engine::GameObject>(s.ObjectRef("descSublocations"));
            label.needLevelContainer = Engine::Ref<Engine::GameObject>(s.ObjectRef("needLevelContainer"));
            label.needLevelLabel = s.ComponentRef<Engine::Text>("needLevelLabel");
            label.maskForIcon = Engine::Ref<Engine::GameObject>(s.ObjectRef("maskForIcon"));
            label.patrolInfoContainer = Engine::Ref<Engine::GameObject>(s.ObjectRef("patrolInfoContainer"));
            label.patrolInfoLabel = s.ComponentRef<Engine::Text>("patrolInfoLabel");
        });
    types.Register<GlobalMap::MapItemLabel3D>(
        "MapItemLabel3D", [](GlobalMap::MapItemLabel3D& label, const ComponentSettings& s) {
            label.labelPrefab = s.AssetRef<Engine::ObjectTemplate>("labelPrefab");
            label.patrolLabelPrefab = s.AssetRef<Engine::ObjectTemplate>("patrolLabelPrefab");
        });
    types.Register<GlobalMap::GlobalMapUI>("GlobalMapUI", [](GlobalMap::GlobalMapUI& ui, const ComponentSettings& s) {
        ui.mapItemsLabelParent = Engine::Ref<Engine::Transform>(TransformRef(s, "mapItemsLabelParent"));
        ui.mapItemLabel = s.AssetRef<Engine::ObjectTemplate>("mapItemLabel");
        ui.mapItemLabel3D = s.AssetRef<Engine::ObjectTemplate>("mapItemLabel3D");
        // Both label templates are read whatever this flag says, so switching it in a template
        // needs no other setting to change.
        ui.labelIs3D = s.Bool("labelIs3D", ui.labelIs3D);
        ui.questTasks = s.ComponentRef<GlobalMap::QuestTasksContoller>("questTasks");
        ui.returnToMapButton = s.ComponentRef<Engine::Button>("returnToMapButton");
    });
    types.Register<GlobalMap::GlobalMapUISingleton>("GlobalMapUISingleton");
    types.Register<Dungeons::DungeonLevelButton>("DungeonLevelButton",
                                                 [](Dungeons::DungeonLevelButton& button, const ComponentSettings& s) {
                                                     button.caption = s.ComponentRef<Engine::Text>("caption");
                                                     button.prize = s.ComponentRef<Engine::Text>("prize");
                                                     button.visited = s.ComponentRef<Engine::Text>("visited");
                                                     button.cooldownText = s.ComponentRef<Engine::Text>("cooldownText");
                                                     button.button = s.ComponentRef<Engine::Button>("button");
                                                 });
    types.Register<Chests::Chest>("Chest", [](Chests::Chest& chest, const ComponentSettings& s) {
        using Playables::PlayableDirectorHelper;
        chest.viewContainer = Engine::Ref<Engine::Transform>(TransformRef(s, "viewContainer"));
        chest.debugView = Engine::Ref<Engine::Transform>(TransformRef(s, "debugView"));
        chest.collider = s.ComponentRef<Engine::BoxCollider>("collider");
        chest.deltaRotation = s.Vec3("deltaRotation", chest.deltaRotation);
        // The four director helpers are separate references, one for each phase of the chest's
        // display, and each is looked up without regard to the others.
        chest.appearancePlayableDirectorHelper =
            s.ComponentRef<PlayableDirectorHelper>("appearancePlayableDirectorHelper");
        chest.disappearancePlayableDirectorHelper =
            s.ComponentRef<PlayableDirectorHelper>("disappearancePlayableDirectorHelper");
        chest.idlePlayableDirectorHelper = s.ComponentRef<PlayableDirectorHelper>("idlePlayableDirectorHelper");
        chest.highlightPlayableDirectorHelper =
            s.ComponentRef<PlayableDirectorHelper>("highlightPlayableDirectorHelper");
    });
}

} // namespace

// Everything goes into the runtime's own type table, which is taken by reference, so the entries
// outlast this call. The readers are plain functions or lambdas that capture nothing, so they hold
// no reference to anything local here. Types registered without a reader take no settings through
// this code.
void Register(Engine::Runtime& runtime)
{
    Game::Quests::UI::DialogueSystem::RegisterConversationAssets(runtime);
    Engine::ComponentTypes& types = runtime.Types();
    RegisterGlobalMap(types);
    types.Register<Location>("Location", ReadLocation);
    types.Register<Door>("LocationDoor", ReadPart<Door>);
    types.Register<Wall>("LocationWall", ReadPart<Wall>);
    types.Register<ActorPlaceholder>("ActorPlaceholder", ReadPlaceholder);
    types.Register<ActorsMap>("ActorsMap", [](ActorsMap& map, const ComponentSettings& s) {
        map.locationPrefab = s.ObjectRef("locationPrefab");
        map.location = s.ObjectRef("location");
    });
    types.Register<Views::LocationGameView>("LocationGameView", ReadGameView);
    // No reader is needed: the door finds its collider and arrow from its own object, and its side
    // is set in code through SetDoorDirection.
    types.Register<DoorController>("DoorController");
    types.Register<DoorArrow>("DoorArrow", [](DoorArrow& arrow, const ComponentSettings& s) {
        arrow.canvasGroup = s.ComponentRef<Engine::CanvasGroup>("canvasGroup");
        arrow.DownArrow = s.ComponentRef<Engine::Image>("DownArrow");
        arrow.UpArrow = s.ComponentRef<Engine::Image>("UpArrow");
        arrow.UpArrowFiller = s.ComponentRef<Engine::Image>("UpArrowFiller");
    });
    types.Register<GlobalMap::QuestTask>("QuestTask", [](GlobalMap::QuestTask& row, const ComponentSettings& s) {
        row.caption = s.ComponentRef<Engine::Text>("caption");
        row.bg = s.ComponentRef<Engine::Image>("bg");
        row.icon = s.ComponentRef<Engine::Image>("icon");
    });
    types.Register<GlobalMap::QuestTasksContoller>(
        "QuestTasksContoller", [](GlobalMap::QuestTasksContoller& panel, const ComponentSettings& s) {
            panel.firstQuestTask = s.AssetRef<Engine::ObjectTemplate>("firstQuestTask");
            panel.simpleQuestTask = s.AssetRef<Engine::ObjectTemplate>("simpleQuestTask");
            // The parent is stored as a transform, so it is assigned only when the object exists;
            // otherwise the panel's current value stays.
            if (Engine::GameObject* parent = s.ObjectRef("parentTasks")) panel.parentTasks = &parent->GetTransform();
            panel.btMore = s.ComponentRef<Engine::Button>("btMore");
            panel.duration = s.Float("duration", panel.duration);
            panel.displayPos = s.Vec2("displayPos", panel.displayPos);
            panel.hidePos = s.Vec2("hidePos", panel.hidePos);
        });
    types.Register<Edge::HomeLocationButton>(
        "HomeLocationButton", [](Edge::HomeLocationButton& button, const ComponentSettings& s) {
            if (Engine::GameObject* content = s.ObjectRef("content")) button.content = &content->GetTransform();
            button.text = s.ComponentRef<Engine::Text>("text");
            if (Engine::GameObject* owner = s.ObjectRef("owner")) button.owner = &owner->GetTransform();
            button.offsetY = s.Float("offsetY", button.offsetY);
            button.stickToEdges = s.Bool("stickToEdges", button.stickToEdges);
            // A reference, not a copy, so the four assignments below land in the button itself.
            // Templates write these nested values flat, beside the button's other settings:
            // paddingLeft ends up in stickToEdgesSettings.padding.left.
            Edge::HomeLocationButton::StickToEdgesSettings& edges = button.stickToEdgesSettings;
            edges.minYViewport = s.Float("minYViewport", edges.minYViewport);
            edges.maxYViewport = s.Float("maxYViewport", edges.maxYViewport);
            edges.padding.left = s.Float("paddingLeft", edges.padding.left);
            edges.padding.right = s.Float("paddingRight", edges.padding.right);
            button.ownerCamera = s.ComponentRef<Engine::Camera>("ownerCamera");
        });
    types.Register<Edge::RunningText>("RunningText", [](Edge::RunningText& running, const ComponentSettings& s) {
        running.speed = s.Float("speed", running.speed);
        running.text = s.ComponentRef<Engine::Text>("text");
    });
    types.Register<Views::CloseDoorView>("CloseDoorView", [](Views::CloseDoorView& marker, const ComponentSettings& s) {
        marker.labelNeedLevel = s.ComponentRef<Engine::Text>("labelNeedLevel");
        marker.labelNeedItem = s.ComponentRef<Engine::Text>("labelNeedItem");
    });
    types.Register<MapTouchableObject>("MapTouchableObject", ReadHotPoint);
    types.Register<CarController>("CarController", [](CarController& car, const ComponentSettings& s) {
        // A type has one reader, so the settings of the touchable base must be read here
        // explicitly; without this call the car's hotPoint would be ignored. The chest and the
        // quest object below do the same.
        ReadHotPoint(car, s);
        car.selectionEffect = s.ObjectRef("selectionEffect");
    });
    types.Register<PatrolChest>("PatrolChest", [](PatrolChest& chest, const ComponentSettings& s) {
        ReadHotPoint(chest, s);
        chest.healPanel = s.ObjectRef("healPanel");
        chest.energyPanel = s.ObjectRef("energyPanel");
    });
    types.Register<QuestTouchObject>("QuestTouchObject", [](QuestTouchObject& quest, const ComponentSettings& s) {
        ReadHotPoint(quest, s);
        // Current values are read back through the getters as fallbacks, so setters run even when
        // the template is silent, with the value the object already had.
        quest.SetKind(s.String("kind", quest.Kind()));
        quest.SetActionType(s.Enum("actionType", quest.ActionType(),
                                   {{"ShowBark", QuestTouchObject::TypeAction::ShowBark},
                                    {"PlayCutscene", QuestTouchObject::TypeAction::PlayCutscene}}));
        quest.SetActionKind(s.String("actionKind", quest.ActionKind()));
        quest.SetMustTouch(s.Bool("mustTouch", quest.MustTouch()));
        // Unlike the settings above, this one falls back to a fixed false: an object that does not
        // write blocked is explicitly unblocked.
        quest.SetBlocked(s.Bool("blocked", false));
    });
    // The base reader can be used directly because a quest giver is itself a touchable object and
    // adds no settings of its own here.
    types.Register<QuestGiverBehaviour>("QuestGiverBehaviour", ReadHotPoint);
    types.Register<PrefabLightmapData>("PrefabLightmapData", ReadLightmapData);
    types.Register<PrefabLightmapManager>("PrefabLightmapManager");
    types.Register<ShadowsFloorCamera>("ShadowsFloorCamera");
    types.Register<ShadowsFloorSystem>("ShadowsFloorSystem",
                                       [](ShadowsFloorSystem& system, const ComponentSettings& s) {
                                           system.camera = s.ComponentRef<ShadowsFloorCamera>("camera");
                                           system.rawImage = s.ComponentRef<Engine::RawImage>("rawImage");
                                           // The sample count is passed on as written; no range is
                                           // checked at this point.
                                           system.samplesCount = s.Int("samplesCount", system.samplesCount);
                                       });
    types.Register<DirectionLightController>("DirectionLightController",
                                             [](DirectionLightController& controller, const ComponentSettings& s) {
                                                 controller.directionLight = s.ObjectRef("directionLight");
                                             });
}

} // namespace Game::Rooms::RoomsTypes
