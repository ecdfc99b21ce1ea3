/*
 * Answers the tutorial's questions and carries out its requests by looking up the live
 * controllers, singletons and scene objects at the time of the call. Rooms, quests, the room map
 * and the HUD may be absent, and then a query gives a neutral answer (false, -1 or an empty
 * string), an action does nothing and an event gives an empty subscription. The one thing
 * remembered between calls is the overlay model that points at the minimap, which lets the hiding
 * call recognise its own pointer.
 */
#include "Game/Tutorial/TutorialWorld.h"

#include <memory>
#include <utility>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/HUD/HUDButton.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"

namespace Game::Tutorial {

namespace {

// As GlobalConst names it; its header and the player model's cannot meet in one unit.
constexpr std::string_view GlobalMapScene = "GlobalMap";

// `GameControllers` hands out a reference, and casting its address gives null instead of throwing
// when the controller behind it is of another type. Callers must test the result.
Rooms::RoomsController* RoomsModel()
{
    return dynamic_cast<Rooms::RoomsController*>(&GameControllers::Rooms());
}

Quests::QuestsController* QuestsModel()
{
    return dynamic_cast<Quests::QuestsController*>(&GameControllers::Quests());
}

// Searched anew on each call, so no pointer outlives the scene it came from. Disabled objects
// count, so a map that is found may still be inactive; `IsMainMapActive` asks about that
// separately.
Rooms::Map::MainMap* RoomMap()
{
    auto found = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<Rooms::Map::MainMap>();
    return found.empty() ? nullptr : found.front();
}

// Finds a disabled HUD as well, so callers that need it on screen must check that themselves, as
// `RefreshHud` does.
HUD::HUD* Hud()
{
    auto found = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<HUD::HUD>();
    return found.empty() ? nullptr : found.front();
}

} // namespace

bool TutorialWorld::IsDefaultGameMode() const
{
    return GameConfig::GameMode() == GameMode::Default;
}

bool TutorialWorld::HasDisplayedDialogs() const
{
    return DialogsManager::Singleton().HasDisplayedDialogs();
}

// No cutscenes controller means no cutscene is running; the lookup that may give null is used so
// that asking works without one.
bool TutorialWorld::HasRunningCutscene() const
{
    const auto* cutscenes = Quests::CutscenesController::TryGetSinglton();
    return cutscenes && cutscenes->HasRunningCutscene();
}

bool TutorialWorld::IsQuestsDialogActive() const
{
    auto* conversations = Quests::QuestsDialogsController::TryGetSinglton();
    return conversations && conversations->IsActive();
}

// Being found by name is not enough: a scene that is known but has not finished loading still
// answers false.
bool TutorialWorld::IsGlobalMapSceneLoaded() const
{
    const Engine::Scene* scene = Engine::Runtime::Current().Scenes().GetSceneByName(std::string(GlobalMapScene));
    return scene && scene->IsLoaded();
}

bool TutorialWorld::IsMainMapActive() const
{
    const Rooms::Map::MainMap* map = RoomMap();
    return map && map->IsActive();
}

bool TutorialWorld::IsArena() const
{
    return Rooms::GlobalParams::Singleton().IsArena();
}

bool TutorialWorld::IsPatrol() const
{
    return Rooms::GlobalParams::Singleton().IsPatrol();
}

bool TutorialWorld::IsBattleRunning() const
{
    const Rooms::RoomsController* rooms = RoomsModel();
    return rooms && rooms->IsBattleRunning();
}

bool TutorialWorld::IsActiveQuest(const std::string& questKind) const
{
    Quests::QuestsController* quests = QuestsModel();
    return quests && quests->IsActiveQuest(questKind);
}

// The quest's state as the number of its enum value. -1 stands both for a quest the player does
// not have and for no quests controller, so a caller cannot tell the two apart.
int TutorialWorld::QuestState(const std::string& questKind) const
{
    Quests::QuestsController* quests = QuestsModel();
    if (!quests) return -1;
    const std::optional<PQuest> quest = quests->GetQuest(questKind);
    return quest ? static_cast<int>(quest->state()) : -1;
}

// Rests on `CurrentRoomKind`, which is empty while the map shows no room. A room without a patrol
// entry and one with a supply size of 0 both answer false.
bool TutorialWorld::CurrentRoomHasPatrolChests() const
{
    const PPatrolRoom* room = GameControllers::Patrols().GetPatrolRoom(CurrentRoomKind());
    return room && room->supply_size() > 0;
}

bool TutorialWorld::IsCurrentRoomPatrolBoss() const
{
    const PPatrolRoom* room = GameControllers::Patrols().GetPatrolRoom(CurrentRoomKind());
    return room && room->typeroom() == PPatrolRoomType_Boss;
}

// While there is no user, nothing is pending.
bool TutorialWorld::IsBoosterPending() const
{
    const User* user = UserHolder::User();
    return user && user->GetFirstBoosterOrDefault(false) != nullptr;
}

void TutorialWorld::TryOpenUserBooster()
{
    UIModeHooks::World().TryOpenUserBooster();
}

bool TutorialWorld::ExistLevelToShow() const
{
    return Dialogs::PetDialogsServices::LevelupDialogs().ExistLevelToShow();
}

// A HUD that is absent or not in its visible state is left alone.
void TutorialWorld::RefreshHud()
{
    if (HUD::HUD* hud = Hud(); hud && hud->IsVisibleState()) hud->Refresh();
}

void TutorialWorld::SendStage(PStage stage)
{
    // Not awaited: a refusal shows the server's error window, and the stage raised here stays raised.
    GameServer::Singleton().SendRequest(std::make_shared<SetStageRequest>(stage)).Forget();
}

// The handler is moved into the subscribed lambda, which drops the event's empty value. The caller
// has to keep the returned subscription for as long as it wants the calls.
Engine::Subscription TutorialWorld::OnDialogsRefreshed(std::function<void()> handler)
{
    return DialogsManager::Singleton().DialogsRefreshed().Subscribe(
        [handler = std::move(handler)](const Engine::Unit&) { handler(); });
}

// With no rooms controller the subscription is empty and the handler is never called. Nothing is
// attached later either, so subscribe once the controller exists.
Engine::Subscription TutorialWorld::OnEnterInRoom(std::function<void(bool isEnterInLocation)> handler)
{
    Rooms::RoomsController* rooms = RoomsModel();
    if (!rooms) return {};
    return rooms->OnEnterInRoom().Subscribe([handler = std::move(handler)](const bool& first) { handler(first); });
}

// Bound to the map object found now. A map object created later, for example by a scene load,
// needs a new subscription.
Engine::Subscription TutorialWorld::OnLoadMap(std::function<void()> handler)
{
    Rooms::Map::MainMap* map = RoomMap();
    if (!map) return {};
    return map->OnLoadMap().Subscribe([handler = std::move(handler)](const Engine::Unit&) { handler(); });
}

Engine::Subscription TutorialWorld::OnLevelupHidden(std::function<void()> handler)
{
    (void)handler;
    return {};
}

Engine::Subscription TutorialWorld::OnStartMoveToRoom(std::function<void(bool isBattle)> handler)
{
    Rooms::RoomsController* rooms = RoomsModel();
    if (!rooms) return {};
    return rooms->OnStartMoveToRoom().Subscribe(
        [handler = std::move(handler)](const bool& isBattle) { handler(isBattle); });
}

// Turns the rooms controller's event into the tutorial's own type, so lessons do not depend on the
// former. A battle with no room kind arrives with an empty string, not as a missing value.
Engine::Subscription TutorialWorld::OnFinishBattle(std::function<void(const FinishedBattle&)> handler)
{
    Rooms::RoomsController* rooms = RoomsModel();
    if (!rooms) return {};
    return rooms->OnFinishBattle().Subscribe([handler = std::move(handler)](const Rooms::FinishBattleEvent& e) {
        handler(FinishedBattle{e.Result, e.BattleType, e.RoomKind.value_or(std::string())});
    });
}

void TutorialWorld::SetMapLevel(const std::string& mapLevel)
{
    if (User* user = UserHolder::User()) user->SetMapLevel(mapLevel);
}

// Without a curtain the task completes at once, so a sequence that awaits it carries on uncovered
// instead of hanging.
Engine::Task<void> TutorialWorld::ShowCurtain()
{
    if (!Widgets::ChangeScreenUISingleton::HasSingleton()) co_return;
    co_await Widgets::ChangeScreenUISingleton::Component().Display(true);
}

Engine::Task<void> TutorialWorld::UnloadMap()
{
    if (Rooms::Map::MainMap* map = RoomMap()) co_await map->UnloadMap();
}

// Only starts the load: the task is forgotten and control returns without waiting for it. Code
// that needs the loaded map must wait by other means, such as a subscription from `OnLoadMap`
// taken beforehand.
void TutorialWorld::StartLoadMap()
{
    if (Rooms::Map::MainMap* map = RoomMap()) map->LoadMap("", "").Forget();
}

std::string TutorialWorld::CurrentMap() const
{
    Rooms::RoomsController* rooms = RoomsModel();
    return rooms ? rooms->CurrentMap() : std::string();
}

// The room's name comes from the rooms controller, but only while the map has a current view.
// Without that test the controller could name a room that is not on screen, and the patrol
// questions above would answer for it.
std::string TutorialWorld::CurrentRoomKind() const
{
    const Rooms::Map::MainMap* map = RoomMap();
    const Rooms::RoomsController* rooms = RoomsModel();
    if (!map || !rooms || !map->CurrentView()) return {};
    return rooms->CurrentRoom();
}

std::string TutorialWorld::Translate(const std::string& key) const
{
    return Translator::Singleton().Translate(key);
}

// The bubble is attached to the player's view, so each link from the player to its transform is
// tested first; with one missing, the bark is silently dropped.
void TutorialWorld::ShowBark(const std::string& text, float offsetY, float lifetimeSeconds)
{
    Rooms::Map::Player* player = Rooms::Map::Player::TryGetSinglton();
    if (!player || !player->View() || !player->View()->Transform()) return;
    Elements::ObjectSpeechManager::Singleton().ShowSpeech(player->View()->Transform(), offsetY, text, lifetimeSeconds);
}

void TutorialWorld::HideAllSpeeches()
{
    if (Elements::ObjectSpeechManager::HasSingleton()) Elements::ObjectSpeechManager::Singleton().HideAllSpeeches();
}

// Both the panel and the button are looked up before anything changes, so a false return leaves
// the overlay and the remembered pointer as they were.
bool TutorialWorld::PointAtMinimap()
{
    TutorialPanel* panel = TutorialPanel::Find();
    HUD::HUD* hud = Hud();
    HUD::MiniMapButton* button = hud ? hud->GetMiniMapButton() : nullptr;
    if (!panel || !button) return false;
    auto model = std::make_shared<const TutorialPanelModel>("", false, TutorialTypeBlock::Selection,
                                                            Engine::Ref<Engine::Transform>(&button->GetTransform()),
                                                            TutorialAlignMessage::Top, 200.0f, 135.0f, false);
    // Copied before the move below empties `model`. Panel and member then share one object, and
    // its address is what `HideMinimapPointer` compares.
    minimapPointer = model;
    panel->Display(std::move(model));
    return true;
}

// Hides the overlay only if it still shows the very model `PointAtMinimap` put up. If a lesson has
// displayed its own since, the models differ and that one stays. The remembered model is dropped
// in either case, so a second call does nothing.
void TutorialWorld::HideMinimapPointer()
{
    TutorialPanel* panel = TutorialPanel::Find();
    if (panel && minimapPointer && panel->IsActive() && panel->CurrentModel() == minimapPointer) panel->Hide();
    minimapPointer.reset();
}

// Takes the whole scene description, replaces one field and sets it back, so the other fields keep
// what `GameScene` gave. Setting a fresh `Scene` would lose them.
void TutorialWorld::BindTutorialCharacters(std::function<std::vector<Playables::ObjectAnimations*>()> characters)
{
    Quests::CutscenesController::Scene scene = Quests::CutscenesController::GameScene();
    scene.tutorialCharacters = std::move(characters);
    Quests::CutscenesController::Singleton().SetScene(std::move(scene));
}

// The hooks are a singleton and hold both functions until they are replaced, so whatever the
// functions capture must live that long. A second call replaces the first pair.
void TutorialWorld::ServeGlobalMap(std::function<void()> runPass, std::function<void(PStage)> setStage)
{
    Rooms::GlobalMap::GlobalMapHooks& hooks = Rooms::GlobalMap::GlobalMapHooks::Singleton();
    hooks.runTutorial = std::move(runPass);
    hooks.setStage = std::move(setStage);
}

// Undoes what any lesson may have left set, without knowing which one failed or how far it got.
// Each step therefore puts its target in the free state whatever its present state, and skips what
// is not there.
void TutorialWorld::ReleaseAfterFailedLesson()
{
    if (TutorialPanel* panel = TutorialPanel::Find(); panel && panel->IsActive()) panel->Hide();
    // Two separate blocks: a lesson may have set either one, so both are cleared.
    if (auto* floor = Rooms::FloorTouchController::TryGetSinglton()) {
        floor->SetBlocked(false);
        floor->SetMoveBlocked(false);
    }
    // The searches below include disabled objects. The floor layers need it most, since a layer
    // that was switched off is just the one to find, and a camera disabled at the moment would
    // otherwise come back blocked.
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    for (Camera::CameraController* camera : scenes.FindObjectsOfTypeIncludingDisabled<Camera::CameraController>())
        camera->SetIsBlock(false);
    // The global map's lesson switches the floor's layer off while it points at the quest list; all else wants it on.
    for (Camera::FloorLayer* floorLayer : scenes.FindObjectsOfTypeIncludingDisabled<Camera::FloorLayer>())
        floorLayer->GetGameObject().SetActive(true);
    // Only the tutorial highlights a car.
    for (Rooms::CarController* car : scenes.FindObjectsOfTypeIncludingDisabled<Rooms::CarController>())
        car->SetSelection(false);
    HideAllSpeeches();
}

} // namespace Game::Tutorial
