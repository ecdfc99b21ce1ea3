#include "Game/Tutorial/Lessons/LessonStagesOnGame.h"

#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Button.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IBattleTeamDialog.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Rooms/GlobalMap/GlobalMap.h"
#include "Game/Rooms/GlobalMap/GlobalMapUI.h"
#include "Game/Rooms/GlobalMap/MapItemLabel.h"
#include "Game/Rooms/GlobalMap/MapItemView.h"
#include "Game/Rooms/Input/FloorTouchController.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/QuestScreen/CutscenesController.h"
#include "Game/Rooms/QuestScreen/QuestsDialogsController.h"
#include "Game/Rooms/QuestTasks/QuestTask.h"
#include "Game/Rooms/QuestTasks/QuestTasksContoller.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/Tutorial/ITutorialLessonHost.h"
#include "Game/UI/Dialogs/Quests/QuestInfoView.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/HUD/HUDButton.h"
#include "Game/UI/Tutorial/Comics.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Tutorial {

namespace {

using Rooms::Map::MainMap;
using Rooms::Map::Player;
using CharacterView = Presentation::Views::CharacterView;

// A component of the loaded scenes, looked up once and held while it lives.
template <class T>
class Found {
public:
    T* Get()
    {
        if (!cached) {
            Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
            const auto found = runtime ? runtime->Scenes().FindObjectsOfTypeIncludingDisabled<T>() : std::vector<T*>{};
            if (!found.empty()) cached = Engine::Ref<T>(found.front());
        }
        return cached.Get();
    }
    T& Required(const char* what)
    {
        if (T* component = Get()) return *component;
        throw NullReferenceException(std::string("Not found ") + what);
    }

private:
    Engine::Ref<T> cached;
};

Engine::Transform* TransformOf(Engine::Component* component)
{
    return component ? &component->GetTransform() : nullptr;
}

Engine::Subscription OnClick(Engine::Button* button, LessonHandler handler)
{
    return button ? button->AddListener(std::move(handler)) : Engine::Subscription{};
}

// What every lesson does: the stages through the controller, the overlay, the texts, the avatar's bubble.
template <class Base>
class OnGame : public Base {
public:
    explicit OnGame(ITutorialLessonHost& host) : host(&host) {}

    void SetStage(PStage stage) override { host->SetStage(stage); }
    void BlockTouches() override
    {
        if (TutorialPanel* shown = panel.Get()) shown->BlockTouches();
    }
    void DisplayPanel(const TutorialPanelModel& model) override
    {
        if (TutorialPanel* shown = panel.Get()) shown->Display(model);
    }
    void HidePanel() override
    {
        if (TutorialPanel* shown = panel.Get()) shown->Hide();
    }
    std::string Translate(const std::string& key) override { return Translator::Singleton().Translate(key); }
    void ShowAvatarSpeech(const std::string& text, float offsetY, std::optional<float> seconds) override
    {
        if (Engine::Transform* avatar = AvatarTransform())
            Elements::ObjectSpeechManager::Singleton().ShowSpeech(avatar, offsetY, text, seconds);
    }
    void HideAvatarSpeech() override
    {
        Engine::Transform* avatar = AvatarTransform();
        if (avatar && Elements::ObjectSpeechManager::HasSingleton())
            Elements::ObjectSpeechManager::Singleton().HideSpeech(avatar);
    }

protected:
    static Player* Avatar() { return Player::TryGetSinglton(); }
    static Engine::Transform* AvatarTransform()
    {
        const Player* player = Avatar();
        return player && player->View() && player->View()->HasView() ? player->View()->Transform() : nullptr;
    }
    MainMap& Map() { return mainMap.Required("room map"); }
    Rooms::Views::RoomView& RoomView()
    {
        Rooms::Views::RoomView* view = Map().CurrentView();
        if (!view) throw NullReferenceException("Not found view of the current room");
        return *view;
    }

    ITutorialLessonHost* host;
    Found<TutorialPanel> panel;
    Found<MainMap> mainMap;
};

template <class Base>
class CutscenesOnGame : public OnGame<Base> {
public:
    using OnGame<Base>::OnGame;

    Engine::Task<void> RunCutscene(const std::string& name, LessonHandler onStopped) override
    {
        return Quests::CutscenesController::Singleton().Run(
            name, [onStopped = std::move(onStopped)](const Cutscenes::StoppedEventArgs&) { onStopped(); });
    }
};

template <class Base>
class HudOnGame : public OnGame<Base> {
public:
    using OnGame<Base>::OnGame;

    // Without a HUD the lesson would wait for its show animation for good.
    bool IsHudShowed() override { return hud.Required("HUD").IsShowed(); }
    Engine::Transform* EnableQuestButton() override
    {
        HUD::HUDButton* button = Hud() ? Hud()->QuestButton() : nullptr;
        if (button) button->SetEnable(true);
        return TransformOf(button);
    }
    Engine::Subscription OnQuestButtonClicked(LessonHandler handler) override
    {
        return OnButton(Hud() ? Hud()->QuestButton() : nullptr, std::move(handler));
    }
    Engine::Transform* BattleButton() override { return TransformOf(Hud() ? Hud()->BattleButton() : nullptr); }
    Engine::Subscription OnBattleButtonClicked(LessonHandler handler) override
    {
        return OnButton(Hud() ? Hud()->BattleButton() : nullptr, std::move(handler));
    }

private:
    HUD::HUD* Hud() { return hud.Get(); }
    static Engine::Subscription OnButton(HUD::HUDButton* button, LessonHandler handler)
    {
        if (!button) return {};
        return button->Clicked().Subscribe(
            [handler = std::move(handler)](HUD::HUDButton&, const HUD::HUDButton::ClickedEventArgs&) { handler(); });
    }

    Found<HUD::HUD> hud;
};

template <class Base>
class MapPointsOnGame : public HudOnGame<Base> {
public:
    using HudOnGame<Base>::HudOnGame;

    bool HasMapPoint(const std::string& pointKind) override { return Point(pointKind) != nullptr; }
    int CountMaps(const std::string& pointKind) override
    {
        const auto& model = Required(pointKind).Model();
        return model ? model->CountMaps() : 0;
    }
    Engine::Transform* Label(const std::string& pointKind) override { return TransformOf(Required(pointKind).Label()); }
    Engine::Transform* LocationElement(const std::string& pointKind, const std::string& locationKind) override
    {
        Rooms::GlobalMap::MapItemLabel* label = Required(pointKind).Label();
        return label ? TransformOf(label->GetLocationElement(locationKind)) : nullptr;
    }
    Engine::Subscription OnSelectMap(const std::string& pointKind, LessonHandler handler) override
    {
        const auto& model = Required(pointKind).Model();
        if (!model) return {};
        return model->OnSelectMap().Subscribe(
            [handler = std::move(handler)](const Map::MapItem::MapItemTouchEvent&) { handler(); });
    }

private:
    static Rooms::GlobalMap::MapItemView* Point(const std::string& pointKind)
    {
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        if (!runtime) return nullptr;
        for (auto* point : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Rooms::GlobalMap::MapItemView>())
            if (point->settings.PointKind == pointKind) return point;
        return nullptr;
    }
    static Rooms::GlobalMap::MapItemView& Required(const std::string& pointKind)
    {
        if (auto* point = Point(pointKind)) return *point;
        throw NullReferenceException("Not fount point for " + pointKind);
    }
};

class IntroOnGame final : public CutscenesOnGame<TutorialIntro::Stage> {
public:
    using CutscenesOnGame::CutscenesOnGame;

    void SendStageRequest(PStage stage) override
    {
        GameServer::Singleton().SendRequest(std::make_shared<SetStageRequest>(stage)).Forget();
    }
    void SetFloorBlocked(bool blocked) override { Rooms::FloorTouchController::Singleton().SetBlocked(blocked); }
    void SetFloorMoveBlocked(bool blocked) override
    {
        Rooms::FloorTouchController::Singleton().SetMoveBlocked(blocked);
    }
    Engine::Task<std::shared_ptr<CharacterView>> CreatePlayerView(std::string kind) override
    {
        return Map().CreatePlayerView(std::move(kind));
    }
    void AddTutorialCharacter(std::shared_ptr<CharacterView> view) override { host->AddCharacter(std::move(view)); }
    void KeepOnlyTutorialCharacter(std::shared_ptr<CharacterView> view) override
    {
        // Emptied without destroying: the views taken out live on in the room.
        host->CharacterViews().clear();
        if (view) host->CharacterViews().push_back(std::move(view));
    }
    void ClearTutorialCharacters() override { host->ClearCharacters(); }
    Engine::Subscription OnStartedComics(LessonHandler handler) override
    {
        return Comics::StartedComics().Subscribe(
            [handler = std::move(handler)](Comics&, const ComicsEventArgs&) { handler(); });
    }
    std::vector<TutorialIntro::TouchObjectRef> TouchObjects() override { return RoomView().QuestTouchObjects(); }
    std::shared_ptr<CharacterView> AvatarView() override { return Avatar() ? Avatar()->View() : nullptr; }
    void InitAvatar(std::shared_ptr<CharacterView> view) override { Player::Singleton().Init(std::move(view)); }
    void DeactivateAvatar() override
    {
        if (Player* player = Avatar()) player->Deactivate();
    }
    void SetAvatarCustomIdle(const std::string& idle) override
    {
        if (Player* player = Avatar()) player->SetCustomIdle(idle);
    }
    Engine::Task<bool> MoveAvatar(Position hex, std::function<void()> onArrival) override
    {
        return Player::Singleton().MoveAsync(hex, std::move(onArrival), false, true);
    }
    void AvatarLookTo(Engine::Vector3 worldPoint, bool force) override
    {
        if (Player* player = Avatar()) player->LookTo(worldPoint, force);
    }
    void AvatarLookTo(Position hex, bool force) override
    {
        if (Player* player = Avatar()) player->LookTo(hex, force);
    }
    void PlayAvatarAnimation(const std::string& name, bool force) override
    {
        if (Player* player = Avatar()) player->PlayAnimation(name, force);
    }
    Engine::Subscription OnCancelMove(LessonHandler handler) override
    {
        return Player::Singleton().OnCancelMove().Subscribe(
            [handler = std::move(handler)](const Engine::Unit&) { handler(); });
    }
};

class GoToRoomOnGame final : public OnGame<TutorialGoToRoom::Stage> {
public:
    using OnGame::OnGame;

    bool DisplayFromFile(const std::string& dialogFile, const std::string& dialogKind) override
    {
        return Quests::QuestsDialogsController::Singleton().DisplayFromFile(dialogFile, dialogKind, nullptr);
    }
    Engine::Subscription OnConversationHidden(LessonHandler handler) override
    {
        return Quests::QuestsDialogsController::Singleton().QuestDialog().Hided().Subscribe(std::move(handler));
    }
    Engine::Subscription OnStartMoveToRoom(LessonHandler handler) override
    {
        return Map().OnStartMoveToRoom().Subscribe([handler = std::move(handler)](const std::string&) { handler(); });
    }
};

class FirstBattleOnGame final : public CutscenesOnGame<TutorialFirstBattle::Stage> {
public:
    using CutscenesOnGame::CutscenesOnGame;

    std::shared_ptr<Character> CreateEnemy(const BattleEnemyModel& entry, Position hex) override
    {
        return Monster::Create(entry.Kind, entry.Level, entry.Health, hex);
    }
    Engine::Task<std::shared_ptr<CharacterView>> AddEnemyToRoom(std::shared_ptr<Character> enemy) override
    {
        const std::shared_ptr<Rooms::Room> room = Map().GetCurrentRoom();
        if (!room) throw NullReferenceException("Not found the current room");
        room->AddCharacter(enemy, true);
        return RoomView().AddCharacter(*enemy, true);
    }
    void SetCameraBlocked(bool blocked) override
    {
        if (Camera::CameraController* camera = cameraRig.Get()) camera->SetIsBlock(blocked);
    }
    void SetFloorMoveBlocked(bool blocked) override
    {
        Rooms::FloorTouchController::Singleton().SetMoveBlocked(blocked);
    }
    void RefreshVisibleArrows() override
    {
        if (Rooms::RoomsController* rooms = Map().Controller()) rooms->RefreshVisibleArrows();
    }
    Engine::Transform* Car() override { return TransformOf(CarOfRoom()); }
    void SetCarSelection(bool selected) override
    {
        if (Rooms::CarController* car = CarOfRoom()) car->SetSelection(selected);
    }
    Engine::Subscription OnTouchCar(LessonHandler handler) override
    {
        Rooms::CarController* car = CarOfRoom();
        if (!car) return {};
        return car->OnTouchCar().Subscribe([handler = std::move(handler)](Position) { handler(); });
    }
    void AvatarLookTo(Engine::Vector3 worldPoint, bool force) override
    {
        if (Player* player = Avatar()) player->LookTo(worldPoint, force);
    }
    int RandomRange(int minInclusive, int maxExclusive) override
    {
        return Engine::Random::Range(minInclusive, maxExclusive);
    }

private:
    Rooms::CarController* CarOfRoom()
    {
        Rooms::Views::RoomView* view = mainMap.Get() ? mainMap.Get()->CurrentView() : nullptr;
        return view ? view->GetCarController() : nullptr;
    }

    Found<Camera::CameraController> cameraRig;
};

class GlobalMapOnGame final : public MapPointsOnGame<TutorialGlobalMap::Stage> {
public:
    using MapPointsOnGame::MapPointsOnGame;

    void SetFloorLayerActive(bool active) override
    {
        if (Camera::FloorLayer* floor = floorLayer.Get()) floor->GetGameObject().SetActive(active);
    }
    Engine::Transform* QuestTaskRow(int index) override
    {
        Rooms::GlobalMap::QuestTasksContoller* tasks = QuestTasks();
        return tasks ? TransformOf(tasks->GetTask(index)) : nullptr;
    }
    Engine::Subscription OnQuestTap(LessonHandler handler) override
    {
        Rooms::GlobalMap::QuestTasksContoller* tasks = QuestTasks();
        if (!tasks) return {};
        return tasks->OnQuestTap().Subscribe(
            [handler = std::move(handler)](const Rooms::GlobalMap::QuestTask::Model&) { handler(); });
    }

private:
    Rooms::GlobalMap::QuestTasksContoller* QuestTasks()
    {
        Rooms::GlobalMap::GlobalMapUI* ui = globalMapUI.Get();
        return ui ? ui->QuestTasks() : nullptr;
    }

    Found<Camera::FloorLayer> floorLayer;
    Found<Rooms::GlobalMap::GlobalMapUI> globalMapUI;
};

class GoToLocationOnGame final : public MapPointsOnGame<TutorialGoToLocationFromQuest::Stage> {
public:
    using MapPointsOnGame::MapPointsOnGame;

    std::string CurrentMap() override { return GameControllers::Rooms().CurrentMap(); }
    Engine::Transform* MainQuestHelpButton() override { return TransformOf(HelpButton()); }
    Engine::Subscription OnMainQuestHelpClicked(LessonHandler handler) override
    {
        return OnClick(HelpButton(), std::move(handler));
    }
    bool IsGlobalMapLoaded() override { return Rooms::GlobalMap::GlobalMap::IsLoaded(); }
    bool IsRoomMapActive() override
    {
        const MainMap* map = mainMap.Get();
        return map && map->IsActive() && map->IsActiveAndEnabled();
    }

private:
    Engine::Button* HelpButton()
    {
        QuestViews::QuestsDialog* dialog = questsDialog.Get();
        QuestViews::QuestInfoView* mainQuest = dialog ? dialog->MainQuestView() : nullptr;
        return mainQuest ? mainQuest->HelpButton() : nullptr;
    }

    Found<QuestViews::QuestsDialog> questsDialog;
};

class HealPetOnGame final : public HudOnGame<TutorialHealPet::Stage> {
public:
    using HudOnGame::HudOnGame;

    void PlaceAvatar(Position hex) override { Player::Singleton().Place(hex); }
    void AvatarLookTo(Position hex, bool force) override
    {
        if (Player* player = Avatar()) player->LookTo(hex, force);
    }
    std::vector<std::optional<TutorialHealPet::TeamMember>> TeamMembers() override
    {
        std::vector<std::optional<TutorialHealPet::TeamMember>> members;
        for (const auto& member : Dialog().CurrentMembers()) {
            if (member)
                members.emplace_back(TutorialHealPet::TeamMember{member->Cur, member->Max});
            else
                members.emplace_back(std::nullopt);
        }
        return members;
    }
    Engine::Transform* HealAllButton() override { return TransformOf(Dialog().ApplyToAllButton()); }
    Engine::Subscription OnHealAllClicked(LessonHandler handler) override
    {
        return OnClick(Dialog().ApplyToAllButton(), std::move(handler));
    }
    Engine::Transform* ClosePanel() override { return TransformOf(Dialog().ClosePanelButton()); }
    Engine::Subscription OnClosePanelClicked(LessonHandler handler) override
    {
        return OnClick(Dialog().ClosePanelButton(), std::move(handler));
    }

private:
    static IBattleTeamDialog& Dialog()
    {
        if (IBattleTeamDialog* dialog = BattleTeamDialogs::Dialog()) return *dialog;
        throw NullReferenceException("Not found battle team dialog");
    }
};

} // namespace

std::shared_ptr<TutorialIntro::Stage> MakeIntroStage(ITutorialLessonHost& host)
{
    return std::make_shared<IntroOnGame>(host);
}

std::shared_ptr<TutorialGoToRoom::Stage> MakeGoToRoomStage(ITutorialLessonHost& host)
{
    return std::make_shared<GoToRoomOnGame>(host);
}

std::shared_ptr<TutorialFirstBattle::Stage> MakeFirstBattleStage(ITutorialLessonHost& host)
{
    return std::make_shared<FirstBattleOnGame>(host);
}

std::shared_ptr<TutorialGlobalMap::Stage> MakeGlobalMapStage(ITutorialLessonHost& host)
{
    return std::make_shared<GlobalMapOnGame>(host);
}

std::shared_ptr<TutorialGoToLocationFromQuest::Stage> MakeGoToLocationStage(ITutorialLessonHost& host)
{
    return std::make_shared<GoToLocationOnGame>(host);
}

std::shared_ptr<TutorialHealPet::Stage> MakeHealPetStage(ITutorialLessonHost& host)
{
    return std::make_shared<HealPetOnGame>(host);
}

} // namespace Game::Tutorial
