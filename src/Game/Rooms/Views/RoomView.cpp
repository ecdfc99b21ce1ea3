/*
 * Builds one room on the scene and then keeps its doors, giver marks and chests up to date. Awake
 * picks the map and subscribes to player and quest changes; those and SetViewModel lead to
 * Refresh, which runs Build once and RefreshShown after it. Build sets the location, then the
 * characters container, then the quest givers, each needing the one before. Coroutines that use
 * the view after a wait test a Ref to it first, because it may be destroyed meanwhile. Touches
 * arrive through subscriptions kept in disposables until OnDestroy.
 */
#include "Game/Rooms/Views/RoomView.h"

#include <exception>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Texture.h"
#include "Game/Camera/Assets/AddressablesLoader.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewModes.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Lighting/PrefabLightmapData.h"
#include "Game/Rooms/Location/ActorPlaceholder.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/Quests/QuestGiverBehaviour.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Rooms/Touch/DoorArrow.h"
#include "Game/Rooms/Touch/DoorController.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "Game/Rooms/Views/CloseDoorView.h"
#include "Game/Rooms/Views/IRoomAvatar.h"
#include "Game/Rooms/Views/RoomAddresses.h"
#include "Game/Subsystems/AddressableLoader/ExUniTask.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Rooms/Patrols/PatrolChest.h"
#include "Game/Net/Controllers/IPatrolSupplyDialog.h"
#include "Engine/Scenes/ObjectTemplate.h"

namespace Game::Rooms::Views {

namespace {

using Presentation::Views::CharacterView;
using Location = LocationConstructor::Location;

Logger& Log()
{
    static Logger& log = Logger::Create("Game/GamePlay/Map/Views/RoomView");
    return log;
}

// The marks over the quest givers.
constexpr const char* IconTalkQuest = "can_finish_quest_icon.quests.ui";
constexpr const char* IconWaitStartQuest = "wait_start_quest_icon.quests.ui";
constexpr const char* IconCanQuestStart = "can_start_quest_icon.quests.ui";
constexpr const char* IconQuestProcess = "wait_finish_quest_icon.quests.ui";
constexpr const char* IconQuestFinish = "can_finish_quest_icon.quests.ui";

// Compares whole records through their serialized bytes, as generated protobuf messages have no
// equality operator. Givers of the same kind at different positions therefore count as different.
bool SameGiver(const PQuestGiver& a, const PQuestGiver& b)
{
    return a.SerializeAsString() == b.SerializeAsString();
}

void SetLayerRecursively(Engine::GameObject& object, int layer)
{
    object.SetLayer(layer);
    Engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        SetLayerRecursively(transform.GetChild(i)->GetGameObject(), layer);
}

// The locations found at the address, looked up and given back at once.
Engine::Task<Engine::ResourceLocationPtr> FindLocation(std::string address)
{
    auto handle = Engine::Addressables::LoadResourceLocationsAsync({address}, Engine::MergeMode::Union);
    std::vector<Engine::ResourceLocationPtr> found = co_await Common::ExUniTask::Await(handle);
    Engine::Addressables::Release(handle);
    co_return found.empty() ? nullptr : found.front();
}

struct LoadedTemplate {
    Engine::Ref<Engine::GameObject> instance;
    bool baked = false;
};

// The room's template from the baked set when there is one, else from its location's folder; made at the
// scene's root, so that a view gone meanwhile leaves no instance under a dead object.
Engine::Task<LoadedTemplate> InstantiateTemplate(std::string map, std::string roomKind, std::string templateName)
{
    LoadedTemplate loaded;
    Engine::ResourceLocationPtr found;
    // With UseLightmaps off the baked set is not asked at all. With it on, a miss falls through to
    // the location's folder without an error; only a miss there is asserted.
    if (GameConfig::Singleton().UseLightmaps) {
        found = co_await FindLocation(RoomAddresses::Baked(map, roomKind));
        loaded.baked = found != nullptr;
    }
    if (!found) {
        const std::string address = RoomAddresses::NotBaked(map, templateName);
        found = co_await FindLocation(address);
        Logger::Assert(found != nullptr, "Couldn't find room " + address);
    }
    loaded.instance = co_await AddressablesLoader::InstantiateAsync(found);
    co_return loaded;
}

void Release(std::vector<RoomView::LightmapRecord>& records)
{
    for (RoomView::LightmapRecord& record : records) {
        Engine::Addressables::Release(record.directional);
        Engine::Addressables::Release(record.color);
    }
    records.clear();
}

// The room's lightmaps, contiguous from index 0.
Engine::Task<std::vector<RoomView::LightmapRecord>> LoadLightmapRecords(std::string map, std::string roomKind)
{
    std::vector<RoomView::LightmapRecord> records;
    // The number of lightmaps is not known beforehand, so indices are tried until a directional
    // one has no location. With 0 and 1 present, index 2 ends the loop and two records come back.
    for (int i = 0;; ++i) {
        auto handle = Engine::Addressables::LoadResourceLocationsAsync(
            {RoomAddresses::LightmapDirectional(map, roomKind, i)}, Engine::MergeMode::Union);
        std::vector<Engine::ResourceLocationPtr> found = co_await Common::ExUniTask::Await(handle);
        if (found.empty()) {
            Engine::Addressables::Release(handle);
            if (i == 0) Log().LogError(map + " failed to load 0 lightmaps");
            break;
        }
        RoomView::LightmapRecord record;
        try {
            record.directional =
                co_await AddressablesLoader::LoadAssetHandleAsync<Engine::Texture>(found.front()->PrimaryKey());
            record.color = co_await AddressablesLoader::LoadAssetHandleAsync<Engine::Texture>(
                RoomAddresses::LightmapColor(map, roomKind, i));
        } catch (...) {
            // The record being filled is not in the list yet, so its handle is released apart from
            // the finished ones. The color handle needs no release, as its load is the last step
            // that can throw into here.
            Engine::Addressables::Release(handle);
            Engine::Addressables::Release(record.directional);
            Release(records);
            throw;
        }
        Engine::Addressables::Release(handle);
        records.push_back(std::move(record));
    }
    co_return records;
}

} // namespace

// ---- What the view exposes ----

LocationConstructor::Location* RoomView::GetLocation() const
{
    return location.Get();
}

std::vector<Engine::Ref<QuestTouchObject>> RoomView::QuestTouchObjects() const
{
    if (!location) return {};
    return location->QuestTouchObjects();
}

CarController* RoomView::GetCarController() const
{
    return location ? location->GetCarController() : nullptr;
}

std::vector<Position> RoomView::BlockedHexes() const
{
    if (!location) return {};
    return location->BlockedHexes();
}

Position RoomView::PlayerPos() const
{
    return location ? location->PlayerPos() : Position{3, 3};
}

float RoomView::FloorHeight() const
{
    if (!location || !location->Floor()) return 0.0f;
    return location->Floor()->LocalPosition().y;
}

PrefabLightmapManager* RoomView::LightmapManager() const
{
    return location ? location->GetComponent<PrefabLightmapManager>() : nullptr;
}

// ---- Life ----

void RoomView::Awake()
{
    // An arena map goes before the player's own map level. Build makes its addresses from
    // currentMap, which stays empty when there is neither an arena map nor a user.
    const GlobalParams& params = GlobalParams::Singleton();
    User* user = UserHolder::User();
    if (params.IsArena() && params.ArenaMap())
        currentMap = *params.ArenaMap();
    else if (user)
        currentMap = user->MapLevel();
    // Each trigger only starts a refresh: the build, when it runs, is shared by them all.
    if (user) {
        disposables.Add(user->LevelRP().Subscribe([this](const int&) { Refresh().Forget(); }));
        disposables.Add(user->Events().QuestItemChanged().Subscribe([this](const auto&) { Refresh().Forget(); }));
    }
    disposables.Add(
        GameControllers::Quests().OnQuestsChanged().Subscribe([this](const Engine::Unit&) { Refresh().Forget(); }));
}

void RoomView::OnDestroy()
{
    // Givers go first, so that their behaviours are taken off while the views are still held; the
    // location follows once the characters are cleared. A wholly baked room's location is the
    // view's own component, not an instance made through Addressables, so it is not released
    // there.
    ClearQuestGivers();
    if (characterViewsContainer) characterViewsContainer->Clear();
    if (!bakedIsWholly && location) Engine::Addressables::ReleaseInstance(&location->GetGameObject());
    ClearLight();
    disposables.Dispose();
}

Engine::Task<void> RoomView::SetViewModel(std::shared_ptr<IRoomModel> newRoom, bool isWhollyBaked)
{
    // Both fields are set before Refresh, because the build it may start reads them. A later call
    // changes the data shown but loads no second template.
    bakedIsWholly = isWhollyBaked;
    room = std::move(newRoom);
    return Refresh();
}

Engine::Task<void> RoomView::Refresh()
{
    Engine::Ref<RoomView> self(this);
    // The task is stored at the first refresh that has a room and kept after it ends, which is
    // what limits the build to one run. A refresh before any room goes straight to RefreshShown.
    const bool starts = room && !build;
    if (starts) build = Build();
    // The caller that started the build learns how it ended, even when it ended at once.
    if (build && (starts || !build->IsCompleted())) {
        // The wait runs on a copy of the task, since the member dies with the view if that is
        // destroyed meanwhile. A build that fails does so here, for the callers that waited, and
        // RefreshShown is then not reached.
        Engine::Task<void> running = *build;
        co_await running;
        if (!self) co_return;
    }
    RefreshShown();
}

// Each step copes with a missing room or location, as a refresh may come before the room is set or
// after a build that found no location.
void RoomView::RefreshShown()
{
    RefreshDoorsClosed();
    RefreshQuestIcons();
    RefreshArrows();
    RefreshPatrolChest(std::nullopt);
}

Engine::Task<void> RoomView::Build()
{
    Engine::Ref<RoomView> self(this);
    std::shared_ptr<IRoomModel> model = room;
    if (bakedIsWholly) {
        location = Engine::Ref<Location>(GetComponent<Location>());
        isBaked = true;
    } else {
        LoadedTemplate loaded = co_await InstantiateTemplate(currentMap, model->RoomKind(), model->TemplateName());
        if (!self) {
            // The map was cleaned while the template loaded.
            if (loaded.instance) Engine::Addressables::ReleaseInstance(loaded.instance.Get());
            co_return;
        }
        isBaked = loaded.baked;
        location = Engine::Ref<Location>(loaded.instance->GetComponent<Location>());
        if (!location) {
            Log().LogError("The room template of " + model->RoomKind() + " has no location");
            // OnDestroy reaches the instance only through location, so a template without that
            // component has to be released right here.
            Engine::Addressables::ReleaseInstance(loaded.instance.Get());
            co_return;
        }
    }
    location->HideBlockedHexes();
    RouteLocationTouches();
    // A wholly baked level keeps no lightmap records. The others stay in a local list until the
    // view is known to live, since a view already gone could not release them.
    if (isBaked && !bakedIsWholly) {
        ClearLight();
        std::vector<LightmapRecord> loaded = co_await LoadLightmapRecords(currentMap, model->RoomKind());
        if (!self) {
            Release(loaded);
            co_return;
        }
        lightmaps = std::move(loaded);
    }
    // A wholly baked level's room is the view's own object and stays where it stands.
    if (!bakedIsWholly) location->GetTransform().SetParent(&GetTransform(), false);
    ShowSides();
    characters = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("Characters", GetTransform()));
    characterViewsContainer = std::make_shared<Presentation::Views::CharacterViewsContainer>(
        GlobalParams::HexGrid(), &characters->GetTransform());
    // Only the height is changed, so that the characters stand on the floor: with the floor at
    // local height 0.25 their root gets y 0.25 and keeps x and z. The location must be set by now,
    // else FloorHeight would give 0.
    Engine::Vector3 at = characters->GetTransform().LocalPosition();
    at.y = FloorHeight();
    characters->GetTransform().SetLocalPosition(at);
    co_await RefreshQuestGivers();
    if (!self) co_return;
    PlacePatrolChests();
}

void RoomView::PlacePatrolChests()
{
    const std::vector<PPatrolSupply>& supplies = room->PatrolSupplies();
    if (supplies.empty()) return;
    const auto prefab = Engine::ObjectTemplate::Load(PatrolChestTemplate);
    if (!prefab) {
        Log().LogError(std::string("The patrol chest template ") + PatrolChestTemplate + " is missing");
        return;
    }
    const std::vector<Engine::Vector3> positions = PatrolChestPositions(supplies.size());
    for (std::size_t i = 0; i < supplies.size(); ++i) {
        Engine::GameObject& made = prefab->Instantiate(&GetTransform());
        made.GetTransform().SetLocalPosition(positions[i]);
        auto* chest = made.GetComponent<PatrolChest>();
        if (!chest) {
            Log().LogError(std::string("The template ") + PatrolChestTemplate + " holds no patrol chest");
            // The same template serves every supply, so one that lacks the component ends the loop
            // instead of failing again for each. The instance just made is destroyed so that it
            // does not stay in the room.
            Engine::Object::Destroy(&made);
            return;
        }
        chest->Init(supplies[i]);
        // The dialog is asked for at the touch, not while placing, because it may be registered
        // after the chests stand. A supply with a value of 0 or less opens nothing.
        disposables.Add(chest->OnTouchChest().Subscribe([](const PPatrolSupply& supply) {
            if (supply.value() <= 0) return;
            if (IPatrolSupplyDialog* dialog = PatrolSupplyDialogs::Dialog())
                dialog->Display(supply);
            else
                Log().LogWarning("stop because no patrol supply dialog yet");
        }));
        patrolChest.emplace_back(chest);
    }
}

// Needs location and runs once per build: a second run would subscribe again, and each touch would
// then be reported twice.
void RoomView::RouteLocationTouches()
{
    if (CarController* car = location->GetCarController())
        disposables.Add(car->OnTouchCar().Subscribe([this](Position hex) { ExitTouch(hex); }));
    for (const Engine::Ref<QuestTouchObject>& object : location->QuestTouchObjects())
        if (object)
            disposables.Add(object->OnTouchQuestObject().Subscribe(
                [this](QuestTouchObject& touched) { QuestTouchObjectTouches(touched); }));
}

// A side with a door in the room's data shows its door and hides its wall; a side without one does
// the reverse. Touches are subscribed for hidden doors too, so a second run would double them.
void RoomView::ShowSides()
{
    for (const Direction direction : DirectionOperations::AllDirections()) {
        const bool open = room->DoorOn(direction).has_value();
        for (const auto& [side, door] : location->Doors()) {
            if (side != direction || !door) continue;
            if (DoorController* controller = door->DoorController())
                disposables.Add(
                    controller->OnTouchDoor().Subscribe([this](const DoorTouchEvent& touch) { TouchDoor(touch); }));
            door->SetVisible(open);
        }
        for (const auto& [side, wall] : location->Walls())
            if (side == direction && wall) wall->SetVisible(!open);
    }
}

void RoomView::ClearLight()
{
    Release(lightmaps);
}

// ---- Characters and quest givers ----

Engine::Task<std::shared_ptr<CharacterView>> RoomView::AddCharacter(const BattleLogic::IFighterData& character,
                                                                    bool isEnemy)
{
    if (!characterViewsContainer)
        throw InvalidOperationException("The room " + std::string(GetGameObject().Name()) + " is not built yet");
    // The local pointer keeps the container alive if the view is destroyed during the wait;
    // nothing of the view is used afterwards.
    std::shared_ptr<Presentation::Views::CharacterViewsContainer> container = characterViewsContainer;
    std::shared_ptr<CharacterView> view = co_await container->CreateCharacterView(
        character, {}, isEnemy ? CharacterView::BattleSide::Enemy : CharacterView::BattleSide::Player);
    view->PlayIdleAnimation(true);
    co_return view;
}

bool RoomView::RemoveCharacter(std::int32_t id, std::shared_ptr<CharacterView>& cview)
{
    return characterViewsContainer && characterViewsContainer->RemoveCharacterView(id, cview);
}

// Looks for the quests controller's present record of the kind among the records placed. If that
// record changed after placing, say its x from 3 to 4, nothing matches and the result is null.
std::shared_ptr<CharacterView> RoomView::GetQuestGiverView(const std::string& kind) const
{
    const std::optional<PQuestGiver> giver = GameControllers::Quests().GetGiver(kind);
    if (!giver) return nullptr;
    for (const auto& [record, view] : questGiverViews)
        if (SameGiver(record, *giver)) return view;
    return nullptr;
}

void RoomView::ClearQuestGivers()
{
    for (const auto& [record, view] : questGiverViews) {
        (void)record;
        // The model goes back to the character pool: the giver's touch must not stay on it.
        if (view->HasView())
            if (auto* behaviour = view->Transform()->GetGameObject().GetComponent<QuestGiverBehaviour>())
                Engine::Object::DestroyImmediate(behaviour);
        view->Destroy();
    }
    questGiverBehaviours.clear();
    questGiverViews.clear();
}

Engine::Task<void> RoomView::RefreshQuestGivers()
{
    Engine::Ref<RoomView> self(this);
    // The number is raised before any early exit, so each call stops an older one. Example: call 1
    // waits for a character while call 2 clears the givers and sets placings to 2; when call 1
    // resumes, 1 differs from 2, its late view is destroyed and its loop ends.
    const std::uint64_t placing = ++placings;
    ClearQuestGivers();
    // Checked after the clearing, so an active dungeon also takes away the givers placed before.
    if (GameControllers::Dungeons().IsActive() || !room || !characterViewsContainer) co_return;
    const std::vector<PQuestGiver> givers = room->QuestGivers();
    for (const PQuestGiver& giver : givers) {
        const bool current = co_await PlaceQuestGiver(giver, placing);
        if (!self || !current) co_return;
    }
}

Engine::Task<void> RoomView::AddQuestGiver(PQuestGiver questGiver)
{
    // Takes the current number without raising it, so the giver joins those being placed instead
    // of stopping them. The next RefreshQuestGivers clears it with the rest and places only the
    // room's own givers.
    co_await PlaceQuestGiver(std::move(questGiver), placings);
}

Engine::Task<bool> RoomView::PlaceQuestGiver(PQuestGiver questGiver, std::uint64_t placing)
{
    Engine::Ref<RoomView> self(this);
    std::shared_ptr<Presentation::Views::CharacterViewsContainer> container = characterViewsContainer;
    if (!container) co_return true;
    std::shared_ptr<CharacterView> view;
    try {
        view = co_await CharacterView::CreateAsync(questGiver.prefabkind(), *container);
    } catch (const std::exception& error) {
        // One giver without its character leaves the others and the room standing.
        Log().LogError("Couldn't create the quest giver " + questGiver.kind() + " (" + questGiver.prefabkind() +
                       "): " + error.what());
        // The view is tested first, as placings is its member and cannot be read once it is gone.
        // True lets the caller go on with the next giver.
        co_return !self ? false : placing == placings;
    }
    // This view is in no list yet, so ClearQuestGivers could not have reached it and it has to be
    // destroyed here. No wait follows, so no newer placing can come between the steps below.
    if (!self || placing != placings) {
        view->Destroy();
        co_return false;
    }
    view->ActivateQuestMode();
    SetLayerRecursively(view->Transform()->GetGameObject(), QuestGiverLayer);
    auto* behaviour = view->Transform()->GetGameObject().AddComponent<QuestGiverBehaviour>();
    behaviour->SetQuestGiver(questGiver);
    behaviour->SetQuestGiverView(view);
    view->Place({questGiver.position().x(), questGiver.position().y()}, true);
    view->Transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, questGiver.rotationy(), 0.0f));
    questGiverBehaviours.emplace_back(behaviour);
    view->PlayIdleAnimation(false);
    // The record is moved into the list, so every other use of questGiver has to come before this
    // line.
    questGiverViews.emplace_back(std::move(questGiver), view);
    co_return true;
}

std::string RoomView::QuestIconFor(IQuestsController& quests, const std::string& giverKind)
{
    if (quests.GetGuestWithNeedTalk(giverKind)) return IconTalkQuest;
    // An own quest in a state other than the two below gives no icon by itself and falls through
    // to the finisher and not-started checks.
    if (const std::optional<PQuest> own = quests.GetQuestsForQuestGiver(giverKind)) {
        if (own->state() == PQuestState_Processed) return IconQuestProcess;
        if (own->state() == PQuestState_NeedGoToQuestGiver) return IconCanQuestStart;
    }
    if (quests.GetQuestsForQuestFinisher(giverKind)) return IconQuestFinish;
    if (quests.GetNotStartedQuestForQuestGiver(giverKind)) return IconWaitStartQuest;
    return {};
}

void RoomView::RefreshQuestIcons()
{
    IQuestsController& quests = GameControllers::Quests();
    for (const auto& [giver, view] : questGiverViews) {
        Presentation::Views::QuestMode* mode = view->QuestMode();
        if (!mode || !mode->Status()) continue;
        mode->Status()->SetQuestIcon(QuestIconFor(quests, giver.kind()));
    }
}

// ---- Doors ----

LocationConstructor::Door* RoomView::GetDoor(Direction direction) const
{
    if (!location || !room) return nullptr;
    // A door object in the template is not enough: the rooms controller must know a room in that
    // direction, else the side counts as having no door.
    if (!GameControllers::Rooms().GetRoomByDirection(room->RoomKind(), direction)) return nullptr;
    for (const auto& [side, door] : location->Doors())
        if (side == direction) return door;
    return nullptr;
}

DoorArrow* RoomView::GetArrow(Direction direction) const
{
    LocationConstructor::Door* door = GetDoor(direction);
    DoorController* controller = door ? door->DoorController() : nullptr;
    return controller ? &controller->Arrow() : nullptr;
}

void RoomView::RefreshArrows()
{
    for (const Direction direction : DirectionOperations::AllDirections()) {
        LocationConstructor::Door* door = GetDoor(direction);
        DoorController* controller = door ? door->DoorController() : nullptr;
        // A door without its arrow was said when it started; it still opens.
        if (DoorArrow* arrow = controller ? controller->FindArrow() : nullptr) arrow->Idle();
    }
}

void RoomView::SetVisibleArrows(bool visible)
{
    for (const Direction direction : DirectionOperations::AllDirections())
        if (LocationConstructor::Door* door = GetDoor(direction)) door->GetGameObject().SetActive(visible);
}

void RoomView::RegisterCloseDoor(Direction direction, CloseDoorView& marker)
{
    // One marker per side: a second registration replaces the first. The marker gets its state at
    // the next RefreshDoorsClosed.
    for (auto& [side, registered] : closeDoors)
        if (side == direction) {
            registered = Engine::Ref<CloseDoorView>(&marker);
            return;
        }
    closeDoors.emplace_back(direction, Engine::Ref<CloseDoorView>(&marker));
}

void RoomView::RefreshDoorsClosed()
{
    for (const auto& [side, marker] : closeDoors) {
        // A marker may be destroyed while still registered. For a living one, SetData decides by
        // the player's level when the side has a door.
        if (!marker) continue;
        const std::optional<IRoomModel::DoorLock> door = room ? room->DoorOn(side) : std::nullopt;
        if (door)
            marker->SetData(door->NeedLevel, door->KeyItem);
        else
            marker->SetActive(false);
    }
}

// ---- Patrol chests ----

void RoomView::RefreshPatrolChest(const std::optional<PPatrolSupply>& newSupply)
{
    if (!newSupply) {
        for (const auto& chest : patrolChest)
            if (chest) chest->Refresh();
        return;
    }
    for (const auto& chest : patrolChest) {
        if (!chest || chest->Supply().kind() != newSupply->kind()) continue;
        chest->Init(*newSupply);
        return;
    }
    // A supply of a kind no chest of the room has: nothing shows it.
    Log().LogWarning("stop because no patrol chest of supply kind " + PPatrolSupplyKind_Name(newSupply->kind()));
}

std::vector<Engine::Vector3> RoomView::PatrolChestPositions(std::size_t count)
{
    // The result has count entries for every count, as PlacePatrolChests indexes it by supply. Two
    // chests stand 2.4 apart, 1.2 to each side of the middle; for another count each gets the
    // default position.
    if (count == 2) return {{-1.2f, 0.0f, 0.0f}, {1.2f, 0.0f, 0.0f}};
    return std::vector<Engine::Vector3>(count, Engine::Vector3{});
}

// ---- Showing, touches ----

void RoomView::Show()
{
    GetGameObject().SetActive(true);
    if (location && location->HiddenObjects()) location->HiddenObjects()->SetActive(false);
}

void RoomView::Hide()
{
    // HiddenObjects works the other way round from the room: off while it is shown, on while it is
    // hidden. The view's own object stays active here.
    if (location && location->HiddenObjects()) location->HiddenObjects()->SetActive(true);
    SetVisibleArrows(false);
    for (const auto& [giver, view] : questGiverViews) {
        (void)giver;
        if (Presentation::Views::QuestMode* mode = view->QuestMode()) mode->Hide();
    }
}

void RoomView::UpdateLightmaps(int index)
{
    if (bakedIsWholly) return;
    if (PrefabLightmapManager* manager = LightmapManager()) manager->Load(index);
}

void RoomView::TouchDoor(const DoorTouchEvent& doorTouchEvent)
{
    touchDoorEvent.Raise(DoorTouchEvent(doorTouchEvent.Direction, doorTouchEvent.Position));
}

void RoomView::DecorTapCompleted(Engine::Transform& decor, const ActorPlaceholder& actorPlaceHolder)
{
    (void)decor;
    switch (actorPlaceHolder.ActorType()) {
    case TypeActor::Exit:
        // The tapped decor's place is not used: the exit goes out with the fixed hex {0, 0},
        // unlike the car's, which passes on its hot point.
        ExitTouch({0, 0});
        break;
    case TypeActor::Altar:
        throw NotSupportedException("An altar in a room is not supported");
    default:
        break;
    }
}

void RoomView::QuestTouchObjectTouches(QuestTouchObject& questTouchObject)
{
    if (questTouchObject.Blocked()) return;
    WalkToQuestObject(Engine::Ref<RoomView>(this), Engine::Ref<QuestTouchObject>(&questTouchObject),
                      questTouchObject.HotPoint())
        .Forget();
}

// Static and given Refs by value, so that it can outlive both the room and the object during the
// walk and notice that afterwards. The lookup is tested before the call, because calling an empty
// std::function throws.
Engine::Task<void> RoomView::WalkToQuestObject(Engine::Ref<RoomView> self, Engine::Ref<QuestTouchObject> target,
                                               Position hotPoint)
{
    IRoomAvatar* walker = self->avatar ? self->avatar() : nullptr;
    if (!walker) {
        Log().LogWarning("No avatar walks to the quest object " + std::string(target->GetGameObject().Name()));
        co_return;
    }
    const bool arrived = co_await walker->WalkTo(hotPoint);
    // The room, or the object, may have gone while the avatar walked: then nothing is left to act on.
    if (!arrived || !self || !target) co_return;
    // Asked for again, as the avatar may have changed or gone during the walk and the earlier
    // pointer would then be stale.
    walker = self->avatar ? self->avatar() : nullptr;
    if (!walker) co_return;
    walker->LookTo(target->GetTransform().Position(), false);
    walker->PlayAnimation(QuestObjectAnimation, true);
    target->ActivateAction().Forget();
}

} // namespace Game::Rooms::Views
