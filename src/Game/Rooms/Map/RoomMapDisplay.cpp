/*
 * Puts the rooms of a map into the scene and carries out requests on them by room kind. Rooms come
 * in one of two ways: CreateRoomView builds one on its own object, while LoadWholeLocation makes
 * one object for the map, whose children CreateWholeRoomView turns into rooms and whose lightmaps
 * LoadWholeLightmaps sets. Both ways register the finished view in `views`, where the other
 * methods look it up; a kind without a view gives an empty answer or does nothing. BeginVisit and
 * EndVisit clear this state and raise `visits`, by which a location load still waiting learns that
 * its visit is over. Avatar requests go on to the Player singleton.
 */
#include "Game/Rooms/Map/RoomMapDisplay.h"

#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Subsystems/AddressableLoader/ExUniTask.h"
#include "Game/Rooms/Lighting/PrefabLightmapData.h"
#include "Game/Rooms/Lighting/BakeConstants.h"
#include "Game/Camera/Assets/AddressablesLoader.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Objects/Transform.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IBattleTeamDialog.h"
#include "Game/Rooms/Input/FloorPressRelay.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Lighting/DirectionLightController.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/Location/LocationParts.h"
#include "Game/Model/Characters/Character.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/UI/Debug/DebugInfo.h"
#include "Game/Rooms/Quests/QuestGiverBehaviour.h"
#include "Game/Rooms/Touch/DoorArrow.h"
#include "Game/Rooms/Touch/DoorController.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Presentation/Battle/BattlePerformerWithLogs.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Presentation/Views/FighterArgs.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::Map {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("RoomMapDisplay");
    return instance;
}

} // namespace

// The HUD, the light and the curtain may each be null; the methods that use them test for it.
RoomMapDisplay::RoomMapDisplay(Engine::Transform& parentRooms, Scene scene)
    : parentRooms(&parentRooms), hud(scene.hud), directionLight(scene.directionLight), curtain(scene.curtain)
{
}

// Null stands both for a kind that was never registered and for one whose view object is gone, so
// callers need a single test.
Views::RoomView* RoomMapDisplay::View(const std::string& roomKind) const
{
    const auto found = views.find(roomKind);
    return found == views.end() ? nullptr : found->second.Get();
}

// Works in two passes: the children to remove are collected first and destroyed afterwards, so
// that a change in the child list cannot upset the indices of the loop.
void RoomMapDisplay::DestroyChildren(const std::function<bool(Engine::GameObject&)>& goes)
{
    if (!parentRooms) return;
    std::vector<Engine::GameObject*> gone;
    for (std::size_t i = 0; i < parentRooms->ChildCount(); ++i) {
        Engine::GameObject& child = parentRooms->GetChild(i)->GetGameObject();
        if (goes(child)) gone.push_back(&child);
    }
    for (Engine::GameObject* child : gone) Engine::Object::Destroy(child);
}

void RoomMapDisplay::BeginVisit()
{
    // Raised first, so a LoadWholeLocation still waiting from before sees another number and gives
    // up its result.
    ++visits;
    views.clear();
    DropWholeLocation();
    CleanAddressablesResources();
    // Only children that carry a RoomView go; the avatar and other objects under the parent stay.
    // EndVisit is stricter and spares nothing but the avatar's object.
    DestroyChildren([](Engine::GameObject& child) { return child.GetComponent<Views::RoomView>() != nullptr; });
}

void RoomMapDisplay::EndVisit()
{
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().GlobalOffset = Engine::Vector3{};
    // The scene lets go of its lightmaps before CleanAddressablesResources releases the textures
    // loaded for them.
    Engine::LightmapSettings::SetLightmaps({});
    ++visits;
    views.clear();
    // The location instance goes before the resources are released, the same order as in
    // BeginVisit.
    DropWholeLocation();
    CleanAddressablesResources();
    DestroyChildren([](Engine::GameObject& child) { return child.Name() != AvatarObjectName; });
}

Views::RoomView* RoomMapDisplay::MakeView(Engine::GameObject& object)
{
    auto* view = object.AddComponent<Views::RoomView>();
    // The avatar is looked up at each call instead of being captured, so a room made before the
    // avatar has its view finds it later. Until then the answer is null.
    view->SetAvatar([]() -> Views::IRoomAvatar* {
        Player* player = Player::TryGetSinglton();
        return player && player->View() ? player : nullptr;
    });
    return view;
}

// Answers are cached by address, a null for "not found" included, so an address is not looked up
// again until CleanAddressablesResources empties the cache. The address is taken by value because
// it is used after the wait.
Engine::Task<Engine::ResourceLocationPtr> RoomMapDisplay::GetResource(std::string address)
{
    if (const auto found = lightmapsResources.find(address); found != lightmapsResources.end()) co_return found->second;
    auto handle = Engine::Addressables::LoadResourceLocationsAsync({address}, Engine::MergeMode::Union);
    // Queued before the wait, so the handle is still released by the next clean-up if the lookup
    // throws.
    addressablesResources.emplace_back([handle] { Engine::Addressables::Release(handle); });
    const std::vector<Engine::ResourceLocationPtr> found = co_await Common::ExUniTask::Await(handle);
    Engine::ResourceLocationPtr first = found.empty() ? nullptr : found.front();
    lightmapsResources[address] = first;
    co_return first;
}

// The list is taken out and both members are emptied before the first release runs, so no handle
// can be released twice through this list. Releases run in the order in which they were queued.
void RoomMapDisplay::CleanAddressablesResources()
{
    std::vector<std::function<void()>> loaded = std::move(addressablesResources);
    addressablesResources.clear();
    lightmapsResources.clear();
    for (const auto& release : loaded) release();
}

// Returns the names of the location's children in child order; the position of a name is the
// `child` index that CreateWholeRoomView expects. An empty optional means that there is no such
// prefab, that it could not be made, or that the visit changed during a wait.
Engine::Task<std::optional<std::vector<std::string>>> RoomMapDisplay::LoadWholeLocation(std::string mapKind)
{
    // The map kind fills two places, the folder and the file: "cave" gives a path that ends in
    // cave/cave.prefab.
    const std::string address = fmt::format("{0}/{1}/{2}/{2}.prefab", BakeConstants::LocationPefabFolder,
                                            BakeConstants::BakedFolderName, mapKind);
    const int started = visits;
    const Engine::ResourceLocationPtr found = co_await GetResource(address);
    if (!found || !parentRooms || started != visits) co_return std::nullopt;
    // The earlier location is dropped only now, when a new one is known to exist and the visit is
    // still the same; a failed lookup leaves it in place.
    DropWholeLocation();
    const Engine::Ref<Engine::GameObject> made =
        co_await AddressablesLoader::InstantiateAsync(found, parentRooms.Get(), false, true, true);
    if (!made) co_return std::nullopt;
    // The instantiation is a second wait, so the visit number has to be compared again.
    if (started != visits) {
        // The visit ended while the location was made: it goes at once.
        Engine::Addressables::ReleaseInstance(made.Get());
        co_return std::nullopt;
    }
    made->GetTransform().SetLocalPosition({});
    wholeLocation = made;
    std::vector<std::string> children;
    Engine::Transform& root = made->GetTransform();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) children.emplace_back(root.GetChild(i)->GetGameObject().Name());
    co_return children;
}

// Adds a RoomView to a child that is already part of the loaded location instead of making an
// object. LoadWholeLocation must have succeeded before; a null room or an index past the last
// child gives false.
Engine::Task<bool> RoomMapDisplay::CreateWholeRoomView(std::shared_ptr<Room> room, std::size_t child)
{
    if (!room || !wholeLocation || child >= wholeLocation->GetTransform().ChildCount()) co_return false;
    const std::string kind = room->Kind;
    Engine::GameObject& part = wholeLocation->GetTransform().GetChild(child)->GetGameObject();
    const Engine::Ref<Views::RoomView> view(MakeView(part));
    // An exception is logged and not passed on. Whether the room can be shown is decided below by
    // its location, which also covers a view that went away during the wait.
    try {
        co_await view->SetViewModel(room, true);
    } catch (const std::exception& error) {
        logger().LogError(error.what());
    }
    if (!view || !view->GetLocation()) {
        // Only the added component is destroyed; the child object belongs to the whole location
        // and stays.
        if (view) Engine::Object::Destroy(view.Get());
        co_return false;
    }
    view->SetVisibleArrows(false);
    if (Camera::TapSurface* floor = FloorTouchController::Singleton().Floor())
        FloorPressRelay::RelayFloors(view->GetGameObject(), *floor);
    // Registered last, so the other methods cannot find the room before it is complete.
    views[kind] = view;
    co_return true;
}

// Counts up from 0 until a directional map has no resource, and returns the number of maps set.
// With files 0, 1 and 2 the lookup of 3 ends the loop and the result is 3; with 0 and 2 but no 1
// the result is 1, so the numbers must have no gaps.
Engine::Task<int> RoomMapDisplay::LoadWholeLightmaps(std::string mapKind)
{
    std::vector<Engine::LightmapData> records;
    for (int i = 0;; ++i) {
        const Engine::ResourceLocationPtr directional = co_await GetResource(
            fmt::format("{0}/{1}/Lightmap-{2}_comp_dir.png", BakeConstants::BakedFolder, mapKind, i));
        if (!directional) {
            // Running out of files is the normal end of the loop; only a missing first one is an
            // error.
            if (i == 0) logger().LogError(mapKind + " failed to load 0 lightmaps");
            break;
        }
        auto direction =
            co_await AddressablesLoader::LoadAssetHandleAsync<Engine::Texture>(directional->PrimaryKey(), true);
        addressablesResources.emplace_back([direction] { Engine::Addressables::Release(direction); });
        // The colour map is loaded straight from its address; only the directional map decides
        // whether a number exists.
        auto color = co_await AddressablesLoader::LoadAssetHandleAsync<Engine::Texture>(
            fmt::format("{0}/{1}/Lightmap-{2}_comp_light.exr", BakeConstants::BakedFolder, mapKind, i), true);
        addressablesResources.emplace_back([color] { Engine::Addressables::Release(color); });
        Engine::LightmapData record;
        // A texture that is not done leaves its field empty, but the record is added all the same,
        // so its place in the list stays equal to the number in the file name.
        if (direction.IsDone()) record.lightmapDir = direction.Result();
        if (color.IsDone()) record.lightmapColor = color.Result();
        records.push_back(std::move(record));
    }
    // Taken before the records are moved away in the next statement.
    const int count = static_cast<int>(records.size());
    Engine::LightmapSettings::SetLightmaps(std::move(records));
    if (wholeLocation)
        if (PrefabLightmapManager* manager = wholeLocation->GetComponent<PrefabLightmapManager>()) manager->Load(0);
    co_return count;
}

// Does nothing without a location, so it can be called at any point of a visit.
void RoomMapDisplay::DropWholeLocation()
{
    // The bare pointer is kept because the member is reset first, while the object is still needed
    // to find its views and to release it.
    Engine::GameObject* whole = wholeLocation.Get();
    wholeLocation.Reset();
    if (!whole) return;
    // Rooms of the location sit directly under its root, so comparing the parent is enough to find
    // them. Entries whose view is already gone are removed too; rooms made by CreateRoomView stay.
    std::erase_if(views, [whole](const auto& entry) {
        const Views::RoomView* view = entry.second.Get();
        return !view || view->GetTransform().Parent() == &whole->GetTransform();
    });
    // When the instance cannot be released through Addressables, it is destroyed as a plain
    // object.
    if (!Engine::Addressables::ReleaseInstance(whole)) Engine::Object::Destroy(whole);
}

// Builds the room on a new object outside the rooms' parent and attaches it only when its location
// is there, so a room that fails never appears among the parent's children. False means that
// nothing was registered.
Engine::Task<bool> RoomMapDisplay::CreateRoomView(std::shared_ptr<Room> room, Engine::Vector3 localPosition)
{
    if (!room || !parentRooms) co_return false;
    const std::string kind = room->Kind;
    Engine::GameObject* object = Engine::GameObject::Create(kind);
    // Held beside the bare pointer so that the failure branch can tell whether the object still
    // exists after the wait.
    const Engine::Ref<Engine::GameObject> made(object);
    const Engine::Ref<Views::RoomView> view(MakeView(*object));
    object->GetTransform().SetLocalPosition(localPosition);
    try {
        co_await view->SetViewModel(room, false);
    } catch (const std::exception& error) {
        // The room cannot be shown (its template is missing): the caller learns it, the object goes.
        logger().LogError(error.what());
    }
    // The view and the parent are tested again because either may have gone while the view model
    // was being set.
    if (!view || !view->GetLocation() || !parentRooms) {
        if (made) Engine::Object::Destroy(made.Get());
        co_return false;
    }
    view->GetTransform().SetParent(parentRooms.Get(), false);
    // Without a tap surface the room is still registered; only the relaying of its floor presses
    // is left out.
    if (Camera::TapSurface* floor = FloorTouchController::Singleton().Floor())
        FloorPressRelay::RelayFloors(view->GetGameObject(), *floor);
    views[kind] = view;
    co_return true;
}

bool RoomMapDisplay::HasView(const std::string& roomKind)
{
    return View(roomKind) != nullptr;
}

std::vector<Position> RoomMapDisplay::BlockedHexes(const std::string& roomKind)
{
    Views::RoomView* view = View(roomKind);
    return view ? view->BlockedHexes() : std::vector<Position>{};
}

void RoomMapDisplay::ShowView(const std::string& roomKind)
{
    Views::RoomView* view = View(roomKind);
    if (!view) return;
    view->Show();
    // Doors, quest icons and arrows are refreshed at each show, so a room that was hidden for a
    // while does not come back with the state it had then.
    view->RefreshDoorsClosed();
    view->RefreshQuestIcons();
    view->RefreshArrows();
    // The developer's overlay, where the game has one: the room shown and where its light comes from. No build
    // bakes a location as one object, so a room is baked on its own or not at all.
    if (DebugOverlays::DebugInfoSingleton::HasComponent()) {
        DebugOverlays::DebugInfo& info = DebugOverlays::DebugInfoSingleton::Component();
        info.SetBaked(view->IsBaked() ? DebugOverlays::DebugInfo::BakedMode::BakedRoom
                                      : DebugOverlays::DebugInfo::BakedMode::NotBaked);
        info.SetRoom(GameControllers::Rooms().CurrentMap(), roomKind);
    }
}

void RoomMapDisplay::HideView(const std::string& roomKind)
{
    if (Views::RoomView* view = View(roomKind)) view->Hide();
}

void RoomMapDisplay::SetViewActive(const std::string& roomKind, bool active)
{
    if (Views::RoomView* view = View(roomKind)) view->GetGameObject().SetActive(active);
}

bool RoomMapDisplay::IsBaked(const std::string& roomKind)
{
    Views::RoomView* view = View(roomKind);
    return view && view->IsBaked();
}

// The number of slots the room takes in the list built by SetSceneLightmaps; a room without a view
// takes none.
int RoomMapDisplay::LightmapCount(const std::string& roomKind)
{
    Views::RoomView* view = View(roomKind);
    return view ? static_cast<int>(view->Lightmaps().size()) : 0;
}

void RoomMapDisplay::UpdateLightmaps(const std::string& roomKind, int index)
{
    if (Views::RoomView* view = View(roomKind)) view->UpdateLightmaps(index);
}

// Joins the rooms' lightmaps into one scene list in the order of `roomKinds`. A room's first slot
// is therefore the sum of LightmapCount over the rooms before it: with counts 2 and 3, the first
// room has slots 0 and 1 and the second starts at 2. The call replaces the whole scene list, so
// the kinds must name each room whose maps are still needed.
void RoomMapDisplay::SetSceneLightmaps(const std::vector<std::string>& roomKinds)
{
    std::vector<Engine::LightmapData> lightmaps;
    for (const std::string& kind : roomKinds) {
        Views::RoomView* view = View(kind);
        if (!view) continue;
        for (const auto& record : view->Lightmaps()) {
            Engine::LightmapData data;
            // A texture that is not loaded leaves its field empty but still takes its slot;
            // skipping it would shift the slots of later maps.
            if (record.color.IsDone()) data.lightmapColor = record.color.Result();
            if (record.directional.IsDone()) data.lightmapDir = record.directional.Result();
            lightmaps.push_back(std::move(data));
        }
    }
    Engine::LightmapSettings::SetLightmaps(std::move(lightmaps));
}

Engine::Task<void> RoomMapDisplay::ShowCharacter(std::string roomKind, std::shared_ptr<Character> character,
                                                 bool isEnemy, bool withAnim)
{
    const Engine::Ref<Views::RoomView> view(View(roomKind));
    if (!view || !character) co_return;
    const auto shown = co_await view->AddCharacter(*character, isEnemy);
    // A character that got no view ends the call quietly; otherwise LookTo is called with or
    // without the animation.
    if (!shown || !shown->HasView()) co_return;
    if (withAnim) shown->PlayAnimation(Presentation::Views::CharacterView::ResurrectAnimation, true);
    shown->LookTo(Engine::Vector3{0, 0, -1}, false, false);
}

// Gives the door's place in the room's own space when `isLocal` is set, else in the space of the
// rooms' parent. For an unrotated, unscaled room at x = 10 with a door at x = 3 inside it, that is
// 3 or 13. The result is empty when the room, the parent, the door or its controller is missing.
std::optional<Engine::Vector3> RoomMapDisplay::DoorPoint(const std::string& roomKind, Direction direction, bool isLocal)
{
    Views::RoomView* view = View(roomKind);
    if (!view || !parentRooms) return std::nullopt;
    LocationConstructor::Door* door = view->GetDoor(direction);
    DoorController* controller = door ? door->DoorController() : nullptr;
    if (!controller) return std::nullopt;
    const Engine::Vector3 world = controller->GetDoorPos();
    Engine::Vector3 local =
        isLocal ? view->GetTransform().InverseTransformPoint(world) : parentRooms->InverseTransformPoint(world);
    // The height is replaced after the conversion, so the point lies at the room's floor height
    // whatever the height of the door object.
    local.y = view->FloorHeight();
    return local;
}

std::optional<Engine::Vector3> RoomMapDisplay::PointInRoom(const std::string& roomKind, Engine::Vector3 point)
{
    Views::RoomView* view = View(roomKind);
    if (!view || !parentRooms) return std::nullopt;
    // Goes through world space, from the room to the world and from there to the rooms' parent: x
    // = 3 in an unrotated, unscaled room at x = 10 becomes 13.
    return parentRooms->InverseTransformPoint(view->GetTransform().TransformPoint(point));
}

void RoomMapDisplay::SetVisibleArrows(const std::string& roomKind, bool visible)
{
    if (Views::RoomView* view = View(roomKind)) view->SetVisibleArrows(visible);
}

void RoomMapDisplay::SetArrowEnabled(const std::string& roomKind, Direction direction, bool enabled)
{
    Views::RoomView* view = View(roomKind);
    if (!view) return;
    if (DoorArrow* arrow = view->GetArrow(direction)) arrow->SetEnable(enabled);
}

Engine::Task<void> RoomMapDisplay::RefreshQuestGivers(std::string roomKind)
{
    const Engine::Ref<Views::RoomView> view(View(roomKind));
    if (!view) co_return;
    co_await view->RefreshQuestGivers();
}

// Bundles the subscriptions to all givers into one, so the caller has a single thing to keep. It
// covers the givers the view has at the time of the call; those added later need a new call.
Engine::Subscription RoomMapDisplay::SubscribeQuestGivers(const std::string& roomKind,
                                                          std::function<void(const PQuestGiver&)> onTouch)
{
    Views::RoomView* view = View(roomKind);
    if (!view) return {};
    auto all = std::make_shared<Engine::CompositeDisposable>();
    for (const auto& giver : view->QuestGiverBehaviours())
        if (giver) all->Add(giver->OnTouchQuestGiver().Subscribe(onTouch));
    return Engine::Subscription(all);
}

Engine::Subscription RoomMapDisplay::SubscribeTouches(const std::string& roomKind, RoomTouches touches)
{
    Views::RoomView* view = View(roomKind);
    if (!view) return {};
    auto all = std::make_shared<Engine::CompositeDisposable>();
    // Callbacks left unset are not subscribed, because calling an empty std::function throws.
    if (touches.door) all->Add(view->OnTouchDoor().Subscribe(touches.door));
    if (touches.exit) all->Add(view->OnExitTouch().Subscribe(touches.exit));
    return Engine::Subscription(all);
}

Engine::Vector3 RoomMapDisplay::CameraLocalPosition()
{
    // Without a camera the answer is the zero vector, which a caller cannot tell from a camera at
    // the origin; the setters below do nothing in that case.
    if (!Camera::CameraControllerSingleton::HasComponent()) return {};
    return Camera::CameraControllerSingleton::Component().LocalPosition();
}

void RoomMapDisplay::SetCameraLocalPosition(Engine::Vector3 value)
{
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().SetLocalPosition(value);
}

void RoomMapDisplay::SetCameraGlobalOffset(Engine::Vector3 value)
{
    if (Camera::CameraControllerSingleton::HasComponent())
        Camera::CameraControllerSingleton::Component().GlobalOffset = value;
}

void RoomMapDisplay::SetDirectionLight(bool active)
{
    if (directionLight) directionLight->SetActive(active);
}

void RoomMapDisplay::HideCurtain()
{
    // Starts the hiding without waiting for it, so the curtain may still be visible when this
    // returns.
    if (curtain) curtain->Hide(true).Forget();
}

void RoomMapDisplay::ReleaseTouches()
{
    FloorTouchController::Singleton().SetBlocked(false);
}

IRoomsDisplay::BattlePerformer RoomMapDisplay::CreateBattlePerformer(const std::string& roomKind,
                                                                     PBattleType battleType)
{
    Views::RoomView* view = View(roomKind);
    Presentation::Views::CharacterViewsContainer* container = view ? view->CharacterViewsContainer() : nullptr;
    if (!container) return {};
    auto performer = std::make_shared<Game::BattlePerformerWithLogs>(*container, battleType);
    // Both members of the result hold the same performer, so it lives until the last of them is
    // dropped. A room without a character container gives an empty result instead.
    return {performer, performer};
}

void RoomMapDisplay::RemoveCharacter(const std::string& roomKind, int characterId, const std::string& effect)
{
    Views::RoomView* view = View(roomKind);
    std::shared_ptr<Presentation::Views::CharacterView> removed;
    // The order matters: `removed` is filled by the view's RemoveCharacter and can be tested only
    // after that call.
    if (!view || !view->RemoveCharacter(characterId, removed) || !removed) return;
    // The effect is started before Destroy, while the character still has its view.
    if (!effect.empty() && removed->HasView()) removed->PlayEffect(effect, nullptr);
    removed->Destroy();
}

// With an effect, the pet is hidden while the effect starts, appears after the first pause with
// the resurrect animation, and the call goes on after the second pause. Without one it is shown at
// once and both pauses are ignored. Fight mode, when asked for, comes last.
Engine::Task<void> RoomMapDisplay::ShowTeamMember(std::string roomKind, std::shared_ptr<Pet> pet,
                                                  std::string appearanceEffect, double firstPause, double secondPause,
                                                  bool fightMode)
{
    const Engine::Ref<Views::RoomView> view(View(roomKind));
    if (!view || !pet) co_return;
    const auto shown = co_await view->AddCharacter(*pet, false);
    if (!shown || !shown->HasView()) co_return;
    if (!appearanceEffect.empty()) {
        shown->Deactivate();
        shown->PlayEffect(appearanceEffect, nullptr);
        co_await Engine::DelayFrameTime(firstPause);
        // The room may go away during a pause, so its view is tested after each one.
        if (!view) co_return;
        shown->Activate();
        shown->PlayAnimation(Presentation::Views::CharacterView::ResurrectAnimation, true);
        co_await Engine::DelayFrameTime(secondPause);
        if (!view) co_return;
    }
    if (!fightMode) co_return;
    using Presentation::Views::FighterArgs;
    // These pointers share ownership of the pet but point at its own properties, so the fight
    // display follows the pet's values and keeps it alive. Armor is the exception: a separate
    // property that starts at 0.
    const FighterArgs::IntRP health(pet, &pet->ExtrapolatedHealthRP());
    const FighterArgs::IntRP armor = std::make_shared<Engine::ReactiveProperty<int>>(0);
    const FighterArgs::IntRP endurance(pet, &pet->EnduranceRP());
    const FighterArgs::IntRP mana(pet, &pet->ManaCapacityRP());
    auto hint = std::make_shared<const Widgets::CommonHintTypes::FighterArgs>(false, pet, nullptr);
    shown->ShowFightMode(FighterArgs(true, pet->Level(), health, pet->MaxHealth(), armor, endurance, pet->Endurance(),
                                     mana, pet->ManaCapacity(), std::make_shared<const FighterArgs::States>(),
                                     std::move(hint), true, pet->IsMiniBoss(), nullptr));
}

// Removes only the fight display; the character stays in the room, unlike with RemoveCharacter.
void RoomMapDisplay::LeaveFightMode(const std::string& roomKind, int characterId)
{
    Views::RoomView* view = View(roomKind);
    Presentation::Views::CharacterViewsContainer* container = view ? view->CharacterViewsContainer() : nullptr;
    std::shared_ptr<Presentation::Views::CharacterView> shown;
    if (container && container->TryGetCharacterView(characterId, shown) && shown) shown->DestroyFightMode();
}

void RoomMapDisplay::PlaceAvatar(Position hex)
{
    Player& player = Player::Singleton();
    // Player::Place uses its view without a test, so an avatar that has none yet is left out here;
    // TurnAvatar does the same.
    if (player.View()) player.Place(hex);
}

void RoomMapDisplay::DeactivateUIMode()
{
    if (GlobalUIModeController* modes = GlobalUIModeController::TryGetSinglton()) modes->DeactivateCurrent();
}

void RoomMapDisplay::OpenBattleTeamDialog(bool skillsTab)
{
    if (IBattleTeamDialog* dialog = BattleTeamDialogs::Dialog()) {
        dialog->Display(skillsTab ? IBattleTeamDialog::Tab::Skills : IBattleTeamDialog::Tab::Pets);
        return;
    }
    logger().LogWarning(std::string("stop because no battle team dialog yet: ") + (skillsTab ? "skills" : "pets"));
}

// The avatar keeps the bare pointer, so the caller has to set another board or null before this
// one is destroyed.
void RoomMapDisplay::SetAvatarBoard(HexBoard* board)
{
    Player::Singleton().SetBoard(board);
}

// Needs no test for a view, since MoveAsync itself ends with false when there is none. The avatar
// is sent onto the hex itself, not next to it.
Engine::Task<bool> RoomMapDisplay::MoveAvatar(Position hex, std::function<void()> onArrived, bool isWalk)
{
    return Player::Singleton().MoveAsync(hex, std::move(onArrived), false, isWalk);
}

void RoomMapDisplay::TurnAvatar(Position hex)
{
    Player& player = Player::Singleton();
    if (player.View()) player.LookTo(hex, true);
}

bool RoomMapDisplay::HasDisplayedDialogs()
{
    return DialogsManager::Singleton().HasDisplayedDialogs();
}

Engine::Observable<Engine::Unit> RoomMapDisplay::OnDialogsRefreshed()
{
    return DialogsManager::Singleton().DialogsRefreshed();
}

Engine::Observable<Engine::Unit> RoomMapDisplay::OnMinimapTouch()
{
    if (!hud) return {};
    return hud->OnMinimapTouch();
}

} // namespace Game::Rooms::Map
