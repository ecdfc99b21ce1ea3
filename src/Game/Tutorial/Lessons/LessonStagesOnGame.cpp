/*
 * Carries the lessons' requests to the live game and brings the player's clicks and touches back
 * as plain handlers. Each lesson gets one concrete class, stacked from templates that add one
 * ability apiece over the lesson's own Stage, with OnGame at the bottom holding the host, the
 * overlay and the room map. Scene components are looked up at first use through Found, so a stage
 * can be made before the screens it will drive are loaded. Two kinds of answer to a missing piece
 * run through the code: the lenient one gives null, zero or an empty subscription, the strict one
 * throws NullReferenceException. Which one a method uses decides whether its lesson goes on or
 * fails, so keep it when changing a lookup.
 */
#include "Game/Tutorial/Lessons/LessonStagesOnGame.h"

#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/RectTransform.h"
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
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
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
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/RequestsPerformer/RequestsController.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/ManaProgressbar.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "Game/Rooms/Patrols/PatrolChest.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Tutorial/AfterIntroDownloads.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Dialogs/Shop/ShopItem.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/UI/Widgets/Rows/ArenaRows.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"

namespace Game::Tutorial {

namespace {

using Rooms::Map::MainMap;
using Rooms::Map::Player;
using CharacterView = Presentation::Views::CharacterView;

// A component of the loaded scenes, looked up once and held while it lives.
template <class T>
class Found {
public:
    // A miss is not remembered: while nothing is cached, the next call searches the scenes again,
    // so a screen loaded later is still found. Of several matches the first is kept. Having no
    // current runtime counts as no match. A hit says only that the component exists, not that it
    // is shown; IsPurchaseSettled, for one, tests the window's activity separately.
    T* Get()
    {
        if (!cached) {
            Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
            const auto found = runtime ? runtime->Scenes().FindObjectsOfTypeIncludingDisabled<T>() : std::vector<T*>{};
            if (!found.empty()) cached = Engine::Ref<T>(found.front());
        }
        return cached.Get();
    }
    // The strict form of Get, for a component the caller cannot do without. `what` only completes
    // the message: "HUD" gives "Not found HUD". The search is repeated before it throws, so an
    // earlier failure does not stop a later call from succeeding.
    T& Required(const char* what)
    {
        if (T* component = Get()) return *component;
        throw NullReferenceException(std::string("Not found ") + what);
    }

private:
    Engine::Ref<T> cached;
};

// Lets a chain of lookups that may come up empty end in one expression: a null component stays
// null instead of being dereferenced.
Engine::Transform* TransformOf(Engine::Component* component)
{
    return component ? &component->GetTransform() : nullptr;
}

// A missing button gives an empty subscription, so the handler is simply not called. The button is
// bound at the time of the call: one that appears later is not listened to until the lesson
// subscribes again.
Engine::Subscription OnClick(Engine::Button* button, LessonHandler handler)
{
    return button ? button->AddListener(std::move(handler)) : Engine::Subscription{};
}

// What every lesson does: the stages through the controller, the overlay, the texts, the avatar's bubble.
template <class Base>
class OnGame : public Base {
public:
    // The host is kept as a plain pointer and not owned, so it has to outlive the stage made for
    // it.
    explicit OnGame(ITutorialLessonHost& host) : host(&host) {}

    void SetStage(PStage stage) override { host->SetStage(stage); }
    // Without an overlay panel in the scenes this, DisplayPanel and HidePanel do nothing, so a
    // lesson can run through its steps with nothing drawn.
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
    // The text is dropped when the avatar has no transform at this moment; it is not kept for an
    // avatar that comes later.
    void ShowAvatarSpeech(const std::string& text, float offsetY, std::optional<float> seconds) override
    {
        if (Engine::Transform* avatar = AvatarTransform())
            Elements::ObjectSpeechManager::Singleton().ShowSpeech(avatar, offsetY, text, seconds);
    }
    void HideAvatarSpeech() override
    {
        Engine::Transform* avatar = AvatarTransform();
        // Asked before Singleton(), unlike in ShowAvatarSpeech: where no manager exists there is
        // no bubble to hide, and hiding is also part of a lesson's clean-up, when much may be gone
        // already.
        if (avatar && Elements::ObjectSpeechManager::HasSingleton())
            Elements::ObjectSpeechManager::Singleton().HideSpeech(avatar);
    }

protected:
    // May be null. Methods that only decorate the scene, such as turning or animating the avatar,
    // go through here and skip a missing player; those the lesson's course depends on, such as
    // MoveAvatar or PlaceAvatar, call Player::Singleton() directly.
    static Player* Avatar() { return Player::TryGetSinglton(); }
    static Engine::Transform* AvatarTransform()
    {
        const Player* player = Avatar();
        // Three steps can come up empty: the player, its view object, and the view's own content,
        // which HasView tells. The order matters, since each test is made on the result of the one
        // before.
        return player && player->View() && player->View()->HasView() ? player->View()->Transform() : nullptr;
    }
    MainMap& Map() { return mainMap.Required("room map"); }
    // Throws both without a room map and without a current room view. Lookups that must stay quiet
    // between rooms, such as CarOfRoom and Chest, start from `mainMap.Get()` instead and answer
    // null.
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

// Like the other layers, this one takes its base as a parameter and inherits its constructor, so
// the host passes down to OnGame unchanged. The `override` compiles only where the lesson's Stage
// declares the method, so a layer can be stacked only on a Stage that has the matching interface.
template <class Base>
class CutscenesOnGame : public OnGame<Base> {
public:
    using OnGame<Base>::OnGame;

    Engine::Task<void> RunCutscene(const std::string& name, LessonHandler onStopped) override
    {
        // The event's arguments are dropped, as lessons need only the fact of the stop.
        // `onStopped` is called without a test, so it has to hold a callable: an empty
        // std::function would throw std::bad_function_call when the cutscene stops.
        return Quests::CutscenesController::Singleton().Run(
            name, [onStopped = std::move(onStopped)](const Cutscenes::StoppedEventArgs&) { onStopped(); });
    }
};

// Pointers to the HUD's buttons and their clicks are lenient: without a HUD they answer null or an
// empty subscription. Only IsHudShowed insists on the HUD. The buttons are asked of the HUD at
// every call and not stored here.
template <class Base>
class HudOnGame : public OnGame<Base> {
public:
    using OnGame<Base>::OnGame;

    // Without a HUD the lesson would wait for its show animation for good.
    bool IsHudShowed() override { return hud.Required("HUD").IsShowed(); }
    // Changes the button as well as finding it. OnQuestButtonClicked leaves the button's state as
    // it is, so a lesson that uses that pair gets the enabling from here alone.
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
    Engine::Transform* HudButton(HudButtonKind kind) override { return TransformOf(Button(kind)); }
    Engine::Subscription OnHudButtonClicked(HudButtonKind kind, LessonHandler handler) override
    {
        return OnButton(Button(kind), std::move(handler));
    }
    Engine::Subscription OnBattleButtonClicked(LessonHandler handler) override
    {
        return OnButton(Hud() ? Hud()->BattleButton() : nullptr, std::move(handler));
    }

private:
    HUD::HUD* Hud() { return hud.Get(); }
    // Serves both HudButton and OnHudButtonClicked, so that the pointer and the click concern the
    // same button. For Quests either call also enables the button: subscribing with
    // OnHudButtonClicked(Quests, ...) is enough to unlock it, even if its transform is never asked
    // for.
    HUD::HUDButton* Button(HudButtonKind kind)
    {
        HUD::HUD* shown = Hud();
        if (!shown) return nullptr;
        switch (kind) {
        case HudButtonKind::Collection:
            return shown->CollectionButton();
        case HudButtonKind::Battle:
            return shown->BattleButton();
        case HudButtonKind::Quests:
            // The lesson may point at it below the stage that unlocks it.
            if (HUD::HUDButton* quests = shown->QuestButton()) quests->SetEnable(true);
            return shown->QuestButton();
        case HudButtonKind::Shop:
            return shown->ShopButton();
        }
        // Reached only by a value outside the enumerators; a new kind needs its own case above, or
        // it would answer as a missing button.
        return nullptr;
    }
    // The click event carries the button and its arguments, while a lesson's handler takes none,
    // so the lambda stands between them and owns the handler for as long as the subscription keeps
    // it.
    static Engine::Subscription OnButton(HUD::HUDButton* button, LessonHandler handler)
    {
        if (!button) return {};
        return button->Clicked().Subscribe(
            [handler = std::move(handler)](HUD::HUDButton&, const HUD::HUDButton::ClickedEventArgs&) { handler(); });
    }

    Found<HUD::HUD> hud;
};

// Unlike the HUD, the points are not cached: each question searches the scenes by the point's
// kind, so the answers follow a global map that was unloaded and loaded again.
template <class Base>
class MapPointsOnGame : public HudOnGame<Base> {
public:
    using HudOnGame<Base>::HudOnGame;

    // The only question here that may be asked of an unknown point. CountMaps, Label,
    // LocationElement and OnSelectMap go through Required and throw, so a lesson unsure of a point
    // asks this first.
    bool HasMapPoint(const std::string& pointKind) override { return Point(pointKind) != nullptr; }
    // Zero means the point exists but has no model or no maps; an absent point throws instead.
    int CountMaps(const std::string& pointKind) override
    {
        const auto& model = Required(pointKind).Model();
        return model ? model->CountMaps() : 0;
    }
    Engine::Transform* Label(const std::string& pointKind) override { return TransformOf(Required(pointKind).Label()); }
    // Null comes from two places, a point without a label and a label without an element of
    // `locationKind`. A lesson cannot tell them apart here, but it can by asking Label.
    Engine::Transform* LocationElement(const std::string& pointKind, const std::string& locationKind) override
    {
        Rooms::GlobalMap::MapItemLabel* label = Required(pointKind).Label();
        return label ? TransformOf(label->GetLocationElement(locationKind)) : nullptr;
    }
    // Listens to the point's model and not to its label, so it works before the label exists. The
    // model does have to be there already: without one the subscription is empty and later choices
    // go unheard. The event is reduced to a bare call, so the handler does not learn which map was
    // chosen.
    Engine::Subscription OnSelectMap(const std::string& pointKind, LessonHandler handler) override
    {
        const auto& model = Required(pointKind).Model();
        if (!model) return {};
        return model->OnSelectMap().Subscribe(
            [handler = std::move(handler)](const Map::MapItem::MapItemTouchEvent&) { handler(); });
    }

private:
    // A linear search over the loaded scenes, made again at every call. The kind has to match
    // exactly, and of two points with the same kind the first found wins. No current runtime reads
    // the same as no such point.
    static Rooms::GlobalMap::MapItemView* Point(const std::string& pointKind)
    {
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        if (!runtime) return nullptr;
        for (auto* point : runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Rooms::GlobalMap::MapItemView>())
            if (point->settings.PointKind == pointKind) return point;
        return nullptr;
    }
    // Both a kind that matches no point and a global map that is not loaded end in this exception;
    // the message names the kind asked for.
    static Rooms::GlobalMap::MapItemView& Required(const std::string& pointKind)
    {
        if (auto* point = Point(pointKind)) return *point;
        throw NullReferenceException("Not fount point for " + pointKind);
    }
};

// The quest conversations, shown in the conversation dialog.
template <class Base>
class ConversationOnGame : public Base {
public:
    using Base::Base;

    bool DisplayFromFile(const std::string& dialogFile, const std::string& dialogKind) override
    {
        return Quests::QuestsDialogsController::Singleton().DisplayFromFile(dialogFile, dialogKind, nullptr);
    }
    // The subscription is to the dialog, not to the conversation the lesson showed, so the handler
    // also hears the hiding of a conversation started elsewhere. A lesson that needs its own one
    // has to subscribe and unsubscribe around it.
    Engine::Subscription OnConversationHidden(LessonHandler handler) override
    {
        return Quests::QuestsDialogsController::Singleton().QuestDialog().Hided().Subscribe(std::move(handler));
    }
};

// The overlay's full-screen button.
template <class Base>
class TapOnGame : public Base {
public:
    using Base::Base;

    // Switches the button's whole game object. Without a panel or a button nothing happens.
    void SetAllScreenButtonActive(bool active) override
    {
        if (Engine::Button* button = AllScreen()) button->GetGameObject().SetActive(active);
    }
    // Strict, where OnClick would return an empty subscription: with no button, the tap that the
    // lesson goes on to wait for could not come.
    Engine::Subscription OnAllScreenClicked(LessonHandler handler) override
    {
        Engine::Button* button = AllScreen();
        if (!button) throw NullReferenceException("Not found full-screen button of the tutorial panel");
        return button->AddListener(std::move(handler));
    }

private:
    Engine::Button* AllScreen()
    {
        // `this->` is required: `panel` belongs to a base that depends on the template parameter,
        // and an unqualified name would not be looked up there.
        TutorialPanel* shown = this->panel.Get();
        return shown ? shown->AllScreenBt() : nullptr;
    }
};

template <class Base>
class FinishTutorialOnGame : public Base {
public:
    using Base::Base;

    // The controller's task is returned as it is, so awaiting it waits for the request and meets
    // its failure. SendStageRequest in the intro and the shop is the opposite case: it lets its
    // task go.
    Engine::Task<void> FinishTutorialRequest(PTutorialKind kind) override
    {
        return GameControllers::Quests().FinishTutorialRequest(kind);
    }
};

// The global map and back, through the curtain, the dialogs, the room map host and the points' controller.
template <class Base>
class TravelOnGame : public Base {
public:
    using Base::Base;

    // HasSingleton comes first, so that Component() is asked only of a curtain that exists. No
    // curtain counts as one that is down.
    bool IsCurtainActive() override
    {
        return Widgets::ChangeScreenUISingleton::HasSingleton() &&
               Widgets::ChangeScreenUISingleton::Component().IsActive();
    }
    void CloseAllDialogs() override { DialogsManager::Singleton().CloseAllDialogs(); }
    bool IsGlobalMapLoaded() override { return Rooms::GlobalMap::GlobalMap::IsLoaded(); }
    Engine::Task<void> LoadGlobalMap() override { return Load(); }
    void SelectPoint(const std::string& pointKind, bool withAnim) override
    {
        GameControllers::MapLevels().SelectPoint(pointKind, withAnim);
    }
    // Both the map's own IsActive and the component's state have to hold. A map host that is not
    // found reads as inactive, so this can be polled while scenes are changing.
    bool IsRoomMapActive() override
    {
        const MainMap* map = this->mainMap.Get();
        return map && map->IsActive() && map->IsActiveAndEnabled();
    }

private:
    // A coroutine of its own that reaches every singleton anew after each wait.
    static Engine::Task<void> Load()
    {
        // The order hides the change from the player: the curtain goes up before the room map is
        // taken away and comes down only after the global map has been shown. Either end is left
        // out where there is no curtain, and the unloading where there is no room map host.
        const bool curtain = Widgets::ChangeScreenUISingleton::HasSingleton();
        if (curtain) co_await Widgets::ChangeScreenUISingleton::Component().Display(true);
        if (Rooms::Map::MainMapSingleton::HasSingleton())
            co_await Rooms::Map::MainMapSingleton::Component().UnloadMap();
        // The map's own way of showing, as the room map's minimap opens it: it brings the map's UI with the points'
        // labels the lessons point at and hands the points over before it ends.
        co_await Rooms::GlobalMap::GlobalMapSceneSide::ShowGlobalMap({});
        // Asked again instead of reusing `curtain`: the waits above give the curtain time to come
        // or go, and the earlier answer may no longer hold.
        if (Widgets::ChangeScreenUISingleton::HasSingleton())
            co_await Widgets::ChangeScreenUISingleton::Component().Hide(true);
    }
};

// The World tick group, on whose clock a battle and its presentation run.
template <class Base>
class BattleClockOnGame : public Base {
public:
    using Base::Base;

    void SetBattlePaused(bool paused) override
    {
        // No manager, no battle clock to pause or resume: the lesson's release at the game's close comes after the
        // manager is gone, and asking for it then would make a new one in scenes already torn down.
        if (!TickableManagerSingleton::HasComponent()) return;
        // The pause falls on the group and not on one battle, so whatever else ticks in World
        // stops with it. The group is created if it does not exist yet, so a pause can be set
        // before anything has joined it.
        TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::World).SetIsPaused(paused);
    }
};

template <class Base>
class UserParamOnGame : public Base {
public:
    using Base::Base;

    // `key` must not be null, since a std::string is built from it. The returned task is the
    // request's own, so the lesson chooses whether to wait for it.
    Engine::Task<void> SetUserParamTrue(const char* key) override
    {
        return RequestsController::Singleton().SetUserParam(std::string(key), true);
    }
};

// A button's clicks; none for a missing button.
Engine::Subscription OnCardClick(Elements::CardView* card, LessonHandler handler)
{
    if (!card) return {};
    return card->Clicked().Subscribe(
        [handler = std::move(handler)](Elements::CardView&, const Elements::CardView::ClickedEventArgs&) {
            handler();
        });
}

// The dialogs hand out their close panel and not the button on it, so the button is searched for
// among the panel's children. A missing panel gives null, which TransformOf and OnClick accept.
Engine::Button* ClosePanelButton(ClosePanel* panel)
{
    return panel ? panel->GetGameObject().GetComponentInChildren<Engine::Button>(true) : nullptr;
}

// Mixes both kinds of answer on purpose of the steps: the room's objects, the new view and the
// avatar's movement are needed for the story to go on and fail loudly, while looks, idles and
// animations are skipped when there is no avatar.
class IntroOnGame final : public CutscenesOnGame<TutorialIntro::Stage> {
public:
    using CutscenesOnGame::CutscenesOnGame;

    // Goes straight to the server and past the host, so unlike SetStage this call itself does not
    // raise the host's cached stage. Nobody waits for the answer: Forget lets the task run on its
    // own, and the lesson continues at once.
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
    // `view` is taken by value, so this method holds its own share: a view that was already in the
    // list survives the clearing and goes back in. With two views listed and a third passed, the
    // list ends with the third alone; with null it ends empty.
    void KeepOnlyTutorialCharacter(std::shared_ptr<CharacterView> view) override
    {
        // Emptied without destroying: the views taken out live on in the room.
        host->CharacterViews().clear();
        if (view) host->CharacterViews().push_back(std::move(view));
    }
    void ClearTutorialCharacters() override { host->ClearCharacters(); }
    // StartedComics belongs to the Comics class and not to one comic, so the handler hears the
    // start of whichever comic comes next. The lesson has to subscribe before the comic can start.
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
    // Needs the player at the time of the call, unlike the lenient avatar methods above.
    Engine::Subscription OnCancelMove(LessonHandler handler) override
    {
        return Player::Singleton().OnCancelMove().Subscribe(
            [handler = std::move(handler)](const Engine::Unit&) { handler(); });
    }
};

class GoToRoomOnGame final : public ConversationOnGame<OnGame<TutorialGoToRoom::Stage>> {
public:
    using ConversationOnGame::ConversationOnGame;

    // The room's name is dropped, so the handler hears the start of a move to whichever room the
    // player chose. Throws without a room map, as there would be no move to wait for.
    Engine::Subscription OnStartMoveToRoom(LessonHandler handler) override
    {
        return Map().OnStartMoveToRoom().Subscribe([handler = std::move(handler)](const std::string&) { handler(); });
    }
};

class FirstBattleOnGame final : public CutscenesOnGame<TutorialFirstBattle::Stage> {
public:
    using CutscenesOnGame::CutscenesOnGame;

    // Only makes the character, from the entry's kind, level and health, at `hex`. It is not part
    // of the room until AddEnemyToRoom is given it.
    std::shared_ptr<Character> CreateEnemy(const BattleEnemyModel& entry, Position hex) override
    {
        return Monster::Create(entry.Kind, entry.Level, entry.Health, hex);
    }
    // The enemy joins the room's model first and the room's view second, and the view's task gives
    // the lesson its CharacterView. This is not a coroutine: a missing room throws at the call
    // itself, not when the task is awaited. `enemy` must not be null, as it is dereferenced for
    // the view.
    Engine::Task<std::shared_ptr<CharacterView>> AddEnemyToRoom(std::shared_ptr<Character> enemy) override
    {
        const std::shared_ptr<Rooms::Room> room = Map().GetCurrentRoom();
        if (!room) throw NullReferenceException("Not found the current room");
        room->AddCharacter(enemy, true);
        return RoomView().AddCharacter(*enemy, true);
    }
    // Without a camera rig the call is skipped, so releasing the block is harmless when the rig is
    // already gone.
    void SetCameraBlocked(bool blocked) override
    {
        if (Camera::CameraController* camera = cameraRig.Get()) camera->SetIsBlock(blocked);
    }
    void SetFloorMoveBlocked(bool blocked) override
    {
        Rooms::FloorTouchController::Singleton().SetMoveBlocked(blocked);
    }
    // Half strict: the room map has to exist, while a map that has no controller is passed over.
    void RefreshVisibleArrows() override
    {
        if (Rooms::RoomsController* rooms = Map().Controller()) rooms->RefreshVisibleArrows();
    }
    Engine::Transform* Car() override { return TransformOf(CarOfRoom()); }
    void SetCarSelection(bool selected) override
    {
        if (Rooms::CarController* car = CarOfRoom()) car->SetSelection(selected);
    }
    // Bound to the car of the room shown now. After a change of room the old subscription does not
    // move to the new room's car, while Car and SetCarSelection already speak of the new one.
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
    // The upper bound is left out: RandomRange(0, 3) gives 0, 1 or 2, which fits an index into
    // three entries.
    int RandomRange(int minInclusive, int maxExclusive) override
    {
        return Engine::Random::Range(minInclusive, maxExclusive);
    }

private:
    // Asked anew at every call, because the car belongs to the current room's view and changes
    // with it. Null without a map, without a current view, or in a room that has no car.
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

    // Switches the layer's game object, not the component. The reference in `floorLayer` is held
    // while the object lives, switched off or not, so a later call with true can still reach it.
    void SetFloorLayerActive(bool active) override
    {
        if (Camera::FloorLayer* floor = floorLayer.Get()) floor->GetGameObject().SetActive(active);
    }
    // Null when the map's UI, its task list or the row itself is missing, so the lesson can ask
    // again until the row appears.
    Engine::Transform* QuestTaskRow(int index) override
    {
        Rooms::GlobalMap::QuestTasksContoller* tasks = QuestTasks();
        return tasks ? TransformOf(tasks->GetTask(index)) : nullptr;
    }
    // Hears a tap on whichever task row the player chose; the task's model is dropped, so the
    // handler cannot check that it was the row pointed at.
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
    // The pointer and the click below both take their button from HelpButton, so they agree as
    // long as the dialog keeps the same main quest view between the two calls.
    Engine::Transform* MainQuestHelpButton() override { return TransformOf(HelpButton()); }
    Engine::Subscription OnMainQuestHelpClicked(LessonHandler handler) override
    {
        return OnClick(HelpButton(), std::move(handler));
    }
    // This and IsRoomMapActive repeat the tests of TravelOnGame, which is not among this class's
    // layers; a change to either test belongs in both places.
    bool IsGlobalMapLoaded() override { return Rooms::GlobalMap::GlobalMap::IsLoaded(); }
    bool IsRoomMapActive() override
    {
        const MainMap* map = mainMap.Get();
        return map && map->IsActive() && map->IsActiveAndEnabled();
    }

private:
    // Walks from the dialog to its main quest view and on to that view's button. Null at the first
    // missing step, for instance while the dialog shows no main quest.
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
    // One entry per team place, in the dialog's order, so an index here is the place's index
    // there. An empty place stays as nullopt instead of being left out: members at 30 of 100,
    // nobody, and 50 of 50 give {30, 100}, nullopt, {50, 50}. The numbers are copies and do not
    // follow later healing, so call again after a change.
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
    // Strict for this lesson: team members, the heal button and the close button all come from
    // here and throw without the dialog. BattleDeckOnGame asks for the same dialog but answers
    // null.
    static IBattleTeamDialog& Dialog()
    {
        if (IBattleTeamDialog* dialog = BattleTeamDialogs::Dialog()) return *dialog;
        throw NullReferenceException("Not found battle team dialog");
    }
};

class UpgradePetOnGame final : public ConversationOnGame<HudOnGame<TutorialUpgradePet::Stage>> {
public:
    using ConversationOnGame::ConversationOnGame;

    // FirstPetCard and OnFirstPetCardClicked each ask the collection for its first pet card at the
    // time of the call. If the collection puts another card first in between, they concern
    // different cards, so the two calls belong close together.
    Engine::Transform* FirstPetCard() override { return TransformOf(PetCard()); }
    Engine::Subscription OnFirstPetCardClicked(LessonHandler handler) override
    {
        return OnCardClick(PetCard(), std::move(handler));
    }
    Engine::Transform* EnhanceButton() override { return TransformOf(PetDialogButton(false)); }
    Engine::Subscription OnEnhanceClicked(LessonHandler handler) override
    {
        return OnClick(PetDialogButton(false), std::move(handler));
    }
    Engine::Transform* UpgradeStarButton() override { return TransformOf(PetDialogButton(true)); }
    Engine::Subscription OnUpgradeStarClicked(LessonHandler handler) override
    {
        return OnClick(PetDialogButton(true), std::move(handler));
    }

private:
    Elements::CardView* PetCard()
    {
        Dialogs::CardsCollectionDialog* dialog = collection.Get();
        return dialog ? dialog->FirstPetCardView() : nullptr;
    }
    // `upgradeStars` picks between the dialog's two buttons: false for the enhance pair of
    // methods, true for the star pair. With one choice made here, a lesson's pointer and its click
    // cannot end up on different buttons.
    Engine::Button* PetDialogButton(bool upgradeStars)
    {
        Dialogs::CharacterInfoDialog* dialog = petDialog.Get();
        if (!dialog) return nullptr;
        return upgradeStars ? dialog->UpgradeStarsButton() : dialog->EnhanceButton();
    }

    Found<Dialogs::CardsCollectionDialog> collection;
    Found<Dialogs::CharacterInfoDialog> petDialog;
};

class BattleDeckOnGame final : public FinishTutorialOnGame<HudOnGame<TutorialBattleDeck::Stage>> {
public:
    using FinishTutorialOnGame::FinishTutorialOnGame;

    Engine::Transform* Candidate() override { return TransformOf(CandidateCard()); }
    Engine::Subscription OnCandidateClicked(LessonHandler handler) override
    {
        return OnCardClick(CandidateCard(), std::move(handler));
    }
    Engine::Transform* TeamClosePanel() override { return TransformOf(CloseButton()); }
    Engine::Subscription OnTeamClosePanelClicked(LessonHandler handler) override
    {
        return OnClick(CloseButton(), std::move(handler));
    }

private:
    // The candidate card comes from the BattleCardsDialog component found in the scenes, whereas
    // CloseButton below reaches the dialog through the BattleTeamDialogs registry. One may
    // therefore be there while the other still answers null.
    Elements::CardView* CandidateCard()
    {
        Dialogs::BattleCardsDialog* dialog = team.Get();
        return dialog ? dialog->Candidate() : nullptr;
    }
    static Engine::Button* CloseButton()
    {
        IBattleTeamDialog* dialog = BattleTeamDialogs::Dialog();
        return dialog ? dialog->ClosePanelButton() : nullptr;
    }

    Found<Dialogs::BattleCardsDialog> team;
};

class PoliceOrdersOnGame final : public FinishTutorialOnGame<HudOnGame<TutorialPoliceOrders::Stage>> {
public:
    using FinishTutorialOnGame::FinishTutorialOnGame;

    bool IsGlobalMapLoaded() override { return Rooms::GlobalMap::GlobalMap::IsLoaded(); }
    // Asks about the list's own object. A global map UI that is not there yet counts as not shown,
    // so the lesson can poll this from before the map is loaded.
    bool IsQuestTasksShown() override
    {
        Rooms::GlobalMap::QuestTasksContoller* tasks = QuestTasks();
        return tasks && tasks->GetGameObject().ActiveSelf();
    }
    Engine::Transform* MoreButton() override { return TransformOf(More()); }
    Engine::Subscription OnMoreButtonClicked(LessonHandler handler) override
    {
        return OnClick(More(), std::move(handler));
    }
    // Hidden first, so that the showing starts from nothing even when the quests are already on
    // screen. Throws without the quests dialog, unlike the close button's lookups, which would
    // only answer null.
    void FadeInCommonQuests() override
    {
        QuestViews::QuestsDialog& dialog = questsDialog.Required("quests dialog");
        dialog.HideCommonQuests();
        dialog.ShowCommonQuests(true);
    }
    Engine::Transform* QuestsClosePanel() override { return TransformOf(CloseButton()); }
    Engine::Subscription OnQuestsClosePanelClicked(LessonHandler handler) override
    {
        return OnClick(CloseButton(), std::move(handler));
    }
    // Ends at once, with a warning in the log, when no downloads are installed; otherwise it lasts
    // as long as they do. The lesson awaits it the same way in both cases.
    Engine::Task<void> RunDownloadsAfterIntro() override { return AfterIntroDownloads::RunAll(); }

private:
    Rooms::GlobalMap::QuestTasksContoller* QuestTasks()
    {
        Rooms::GlobalMap::GlobalMapUI* ui = globalMapUI.Get();
        return ui ? ui->QuestTasks() : nullptr;
    }
    Engine::Button* More()
    {
        Rooms::GlobalMap::QuestTasksContoller* tasks = QuestTasks();
        return tasks ? tasks->BtMore() : nullptr;
    }
    Engine::Button* CloseButton()
    {
        QuestViews::QuestsDialog* dialog = questsDialog.Get();
        return dialog ? ClosePanelButton(dialog->GetClosePanel()) : nullptr;
    }

    Found<Rooms::GlobalMap::GlobalMapUI> globalMapUI;
    Found<QuestViews::QuestsDialog> questsDialog;
};

class ShopOnGame final : public HudOnGame<TutorialShop::Stage> {
public:
    using HudOnGame::HudOnGame;

    // Zero without a shop dialog, so a loop over the indexes below this count does nothing while
    // the shop is missing.
    int ShopItemCount() override
    {
        Dialogs::ShopDialog* dialog = shop.Get();
        return dialog ? static_cast<int>(dialog->Items().size()) : 0;
    }
    // False has two meanings, a priced item and an index without an item, so it does not prove
    // that an item is there. The price is asked at the time of the call and can change after a
    // free item has been taken.
    bool IsItemFree(int index) override
    {
        Dialogs::ShopItem* item = Item(index);
        return item && item->GetCurrentPrice().PriceType == PriceType::Free;
    }
    Engine::Transform* ItemBuyButton(int index) override
    {
        Dialogs::ShopItem* item = Item(index);
        return TransformOf(item ? item->BuyButton() : nullptr);
    }
    Engine::Subscription OnItemBuyClicked(int index, LessonHandler handler) override
    {
        Dialogs::ShopItem* item = Item(index);
        return OnClick(item ? item->BuyButton() : nullptr, std::move(handler));
    }
    Engine::Transform* ShopTab(const std::string& kind) override { return TransformOf(TabButton(kind)); }
    Engine::Subscription OnShopTabClicked(const std::string& kind, LessonHandler handler) override
    {
        // The tab's button rather than its event: the shop clears the tabs' events when it rebuilds them.
        return OnClick(TabButton(kind), std::move(handler));
    }
    // OnEnabled binds to a dialog that is already in the scenes, even while it is hidden; a dialog
    // created later is not heard.
    Engine::Subscription OnBoosterDialogEnabled(LessonHandler handler) override
    {
        return OnEnabled(booster.Get(), std::move(handler));
    }
    Engine::Subscription OnShopEnabled(LessonHandler handler) override
    {
        return OnEnabled(shop.Get(), std::move(handler));
    }
    // Polled after a purchase until nothing of it is left on screen. The tests follow the
    // purchase's course: the request, the items' animations, a booster still to be opened, a
    // message window, and last the shop being the top dialog again. A purchase that gave a booster
    // shows why one test is not enough: the request and the animation are over, yet the answer
    // stays false while the user still holds the booster.
    bool IsPurchaseSettled() override
    {
        Dialogs::ShopDialog* dialog = shop.Get();
        // With no shop dialog nothing can still be pending, and answering false would keep the
        // lesson waiting for good.
        if (!dialog) return true;
        if (dialog->IsBuying()) return false;
        for (Dialogs::ShopItem* item : dialog->Items())
            if (item && item->Is_PlayPurchaseAsync_Running()) return false;
        // Skipped without a user, as there is then no booster to ask for.
        if (const User* user = UserHolder::User(); user && user->GetFirstBoosterOrDefault(false)) return false;
        // A confirmation or an alert over the shop is still the purchase's.
        if (SceneSimpleInfoWindow* window = infoWindow.Get(); window && window->IsActiveSelfGO()) return false;
        // The dialog is cast to the manager's interface type first, so that two pointers of the
        // same type are compared. Another dialog on top of the shop keeps the answer at false.
        return DialogsManager::Singleton().TopDisplayedDialog() == static_cast<IAbstractDialog*>(dialog);
    }
    Engine::Transform* ShopClosePanel() override { return TransformOf(CloseButton()); }
    Engine::Subscription OnShopClosePanelClicked(LessonHandler handler) override
    {
        return OnClick(CloseButton(), std::move(handler));
    }
    void SendStageRequest(PStage stage) override
    {
        GameServer::Singleton().SendRequest(std::make_shared<SetStageRequest>(stage)).Forget();
    }

private:
    // The one place where a shop index is checked, so callers can pass one that is out of range:
    // with three items 0 to 2 are valid, while -1 and 3 give null. The sign is tested before the
    // cast, because -1 as std::size_t would become a huge index.
    Dialogs::ShopItem* Item(int index)
    {
        Dialogs::ShopDialog* dialog = shop.Get();
        if (!dialog || index < 0 || index >= static_cast<int>(dialog->Items().size())) return nullptr;
        return dialog->Items()[static_cast<std::size_t>(index)];
    }
    // Null for an unknown kind as well as for a tab whose button is gone.
    Engine::Button* TabButton(const std::string& kind)
    {
        Dialogs::ShopDialog* dialog = shop.Get();
        Widgets::ShopTab* tab = dialog ? dialog->GetTab(kind) : nullptr;
        return tab ? tab->button.Get() : nullptr;
    }
    Engine::Button* CloseButton()
    {
        Dialogs::ShopDialog* dialog = shop.Get();
        return dialog ? ClosePanelButton(dialog->GetClosePanel()) : nullptr;
    }
    // Reports the view's own Enabled event and not its present state: a view that is already
    // enabled causes no call at the time of subscribing.
    static Engine::Subscription OnEnabled(IAbstractView* view, LessonHandler handler)
    {
        if (!view) return {};
        return view->Enabled().Subscribe([handler = std::move(handler)](IAbstractView&) { handler(); });
    }

    Found<Dialogs::ShopDialog> shop;
    Found<Dialogs::BoosterActivationDialog> booster;
    Found<SceneSimpleInfoWindow> infoWindow;
};

// Works on one battle handed in by SetBattle and on the battle UI found in the scenes. The two are
// independent: mana and the battle's end come from the battle, the cards and the mana bar from the
// UI, so either may be missing while the other answers.
class OnyraCardOnGame final : public TapOnGame<BattleClockOnGame<OnGame<TutorialOnyraCard::Stage>>> {
public:
    using TapOnGame::TapOnGame;

    // Only the pointer is stored. Until it is set, Mana gives nothing and IsBattleOver answers
    // true, so this has to come before the lesson starts its waits.
    void SetBattle(BattleLogic::Battle* value) override { battle = value; }
    std::optional<float> Mana() override
    {
        const BattleLogic::Onyra* deck = battle ? battle->GetOnyra() : nullptr;
        // No value is kept apart from a mana of 0, which is an ordinary state at which a lesson
        // goes on waiting for the bar to fill.
        if (!deck) return std::nullopt;
        // The deck's own value, which its reactive mana mirrors: it stays readable after the battle's disposal.
        return deck->Mana();
    }
    // True without a battle, so that a wait for mana or for a click also ends when there is
    // nothing to wait on. Stopped and decided are tested separately, since a battle can be stopped
    // with its result still None.
    bool IsBattleOver() override
    {
        return !battle || battle->IsStopped() || battle->Result() != BattleLogic::BattleResult::None;
    }
    Engine::Transform* ManaBar() override
    {
        Presentation::BattleUI* ui = battleUI.Get();
        return TransformOf(ui ? ui->ManaProgressbar() : nullptr);
    }
    // Copies each card's kind and price out of the panel's model. Empty entries are left out, so
    // an index here is not a place on the panel: a first and a third card with nothing between
    // them come back as entries 0 and 1. Use the kind to get from an entry to its view.
    std::vector<TutorialOnyraCard::Card> Cards() override
    {
        std::vector<TutorialOnyraCard::Card> cards;
        Presentation::SkillCardsPanel* panel = Panel();
        if (!panel || !panel->CurModel()) return cards;
        for (const auto& card : panel->CurModel()->Cards)
            if (card) cards.push_back(TutorialOnyraCard::Card{card->Kind, card->UsagePrice});
        return cards;
    }
    Engine::Transform* CardView(const std::string& kind) override { return TransformOf(Card(kind)); }
    Engine::Subscription OnCardClicked(const std::string& kind, LessonHandler handler) override
    {
        Playables::SkillCard* card = Card(kind);
        if (!card) return {};
        return card->Clicked().Subscribe(
            [handler = std::move(handler)](Playables::SkillCard&, const Playables::SkillCard::EventArgs&) {
                handler();
            });
    }
    // Acts on the card views the panel has at this moment. The state is not remembered here, so
    // cards added afterwards keep their own until the method is called again.
    void SetCardsEnabled(bool enabled) override
    {
        Presentation::SkillCardsPanel* panel = Panel();
        if (!panel) return;
        for (Playables::SkillCard* card : panel->SkillCards()) {
            if (!card) continue;
            if (enabled)
                card->SetEnable();
            else
                card->SetDisable();
        }
    }
    // Concerns the cards panel alone; the World group stays as SetBattlePaused left it. Together
    // they let the battle stand still while the cards go on answering the player.
    void SetIgnoreBattlePaused(bool ignore) override
    {
        if (Presentation::SkillCardsPanel* panel = Panel()) panel->SetIsIgnoreBattlePaused(ignore);
    }

private:
    Presentation::SkillCardsPanel* Panel()
    {
        Presentation::BattleUI* ui = battleUI.Get();
        return ui ? ui->SkillCardsPanel() : nullptr;
    }
    // Looked up by kind at every call, so the transform and the click subscription follow the
    // panel's present cards.
    Playables::SkillCard* Card(const std::string& kind)
    {
        Presentation::SkillCardsPanel* panel = Panel();
        return panel ? panel->GetSkillCard(kind) : nullptr;
    }

    // The rooms controller keeps the battle it started alive past the battle's end.
    BattleLogic::Battle* battle = nullptr;
    Found<Presentation::BattleUI> battleUI;
};

// MapPointsOnGame lies innermost because it brings HudOnGame and OnGame, whose `panel` and
// `mainMap` the Tap and Travel layers outside it reach through `this`. The constructor is
// inherited layer by layer, which is why a using declaration names the outermost one.
class ArenaOnGame final
    : public TapOnGame<ConversationOnGame<
          TravelOnGame<BattleClockOnGame<FinishTutorialOnGame<MapPointsOnGame<TutorialArena::Stage>>>>>> {
public:
    using TapOnGame::TapOnGame;
    using Part = TutorialArena::ArenaPart;

    // Gathers the dialog's differently typed parts into one kind of answer, a transform to point
    // at. Null while the dialog is missing, or when the dialog does not have the part.
    Engine::Transform* ArenaTarget(Part part) override
    {
        Dialogs::ArenaMainDialog* dialog = arena.Get();
        if (!dialog) return nullptr;
        switch (part) {
        case Part::AttackTab:
            return TransformOf(dialog->AttackTab());
        case Part::TeamTab:
            return TransformOf(dialog->TeamTab());
        case Part::InfoTab:
            return TransformOf(dialog->InfoTab());
        case Part::DailyReward:
            return dialog->IconDailyReward();
        case Part::LeagueRewards:
            return dialog->RewardLiga();
        case Part::TeamCandidates:
            return dialog->TeamCandidates();
        case Part::RingFrame:
            return TransformOf(dialog->RingFrame());
        case Part::ToBattle:
            return TransformOf(dialog->ToBattleBt());
        }
        // Not reached for the listed parts; a new part needs its case above.
        return nullptr;
    }
    void ShowRatingTab() override
    {
        arena.Required("arena dialog").ChangeTab(Dialogs::ArenaMainDialog::TabType::Rating);
    }
    // The listening lasts as long as the label's object and returns no subscription, so the lesson
    // cannot end it early. The handler may thus still be called after the lesson is over, and must
    // own whatever it touches. False means that there was no label and that nothing is being
    // listened to.
    bool ListenTabLabel(Part tab, LessonHandler handler) override
    {
        Engine::Transform* label = ArenaTarget(tab);
        if (!label) return false;
        Engine::SubscribeClicksForObjectLifetime(
            label->GetGameObject(), [handler = std::move(handler)](const Engine::PointerEventData&) { handler(); });
        return true;
    }
    // Counts places with a card, not places as such: a team of five with cards in the first and
    // third gives 2.
    int FilledTeamPlaces() override
    {
        Dialogs::ArenaMainDialog* dialog = arena.Get();
        if (!dialog) return 0;
        int filled = 0;
        for (const auto& member : dialog->MembersTeam())
            if (member.Card) ++filled;
        return filled;
    }
    int OwnedPets() override
    {
        const User* user = UserHolder::User();
        return user ? static_cast<int>(user->Pets().size()) : 0;
    }
    Engine::Transform* OpponentBattleButton(const std::string& userId) override
    {
        return TransformOf(OpponentButton(userId));
    }
    // The row's button is found at the time of the call, so after the opponents' list has been
    // filled anew the lesson has to ask and subscribe again.
    Engine::Subscription OnOpponentBattleClicked(const std::string& userId, LessonHandler handler) override
    {
        return OnClick(OpponentButton(userId), std::move(handler));
    }
    Engine::Subscription OnToBattleClicked(LessonHandler handler) override
    {
        Dialogs::ArenaMainDialog* dialog = arena.Get();
        return OnClick(dialog ? dialog->ToBattleBt() : nullptr, std::move(handler));
    }
    Engine::Subscription OnToBattleRefused(LessonHandler handler) override
    {
        Dialogs::ArenaMainDialog* dialog = arena.Get();
        if (!dialog) return {};
        return dialog->ToBattleRefused().Subscribe([handler = std::move(handler)](const Engine::Unit&) { handler(); });
    }
    bool IsBattleRunning() override
    {
        // GameControllers::Rooms() gives a more general type that is narrowed here to the
        // controller that knows about battles. An instance of some other class makes the cast
        // null, which reads as no battle running.
        const auto* rooms = dynamic_cast<const Rooms::RoomsController*>(&GameControllers::Rooms());
        return rooms && rooms->IsBattleRunning();
    }

private:
    Engine::Button* OpponentButton(const std::string& userId)
    {
        Dialogs::ArenaMainDialog* dialog = arena.Get();
        Widgets::ArenaUserInfoPanel* row = dialog ? dialog->GetUserById(userId) : nullptr;
        return row ? row->BattleBt() : nullptr;
    }

    Found<Dialogs::ArenaMainDialog> arena;
};

// Has no methods of its own: the lesson's Stage is covered by the layers, from the conversations
// down to the map's points.
class PatrolStartOnGame final
    : public ConversationOnGame<TravelOnGame<FinishTutorialOnGame<MapPointsOnGame<TutorialPatrolStart::Stage>>>> {
public:
    using ConversationOnGame::ConversationOnGame;
};

class PatrolSupplyOnGame final : public TapOnGame<UserParamOnGame<OnGame<TutorialPatrolFirstSupply::Stage>>> {
public:
    using TapOnGame::TapOnGame;

    Engine::Transform* FirstChest() override { return TransformOf(Chest()); }
    // The target is a reference, so the lesson has to test what FirstChest gave before calling
    // this; the panel itself takes a pointer. Without a panel no arrow appears.
    void Show3DArrow(Engine::Transform& target, const std::string& message) override
    {
        if (TutorialPanel* shown = panel.Get()) shown->Show3DArrow(&target, true, message);
    }
    // The supply that comes with the touch is dropped; the handler learns only that the chest was
    // touched. Without a chest at the time of the call nothing is listened to.
    Engine::Subscription OnFirstChestTouched(LessonHandler handler) override
    {
        Rooms::PatrolChest* chest = Chest();
        if (!chest) return {};
        return chest->OnTouchChest().Subscribe([handler = std::move(handler)](const PPatrolSupply&) { handler(); });
    }
    bool HasDisplayedDialogs() override { return DialogsManager::Singleton().HasDisplayedDialogs(); }

private:
    // Only the first entry of the room's list is looked at. If that chest is gone, its reference
    // gives null and the next chest is not tried.
    Rooms::PatrolChest* Chest()
    {
        MainMap* map = mainMap.Get();
        Rooms::Views::RoomView* view = map ? map->CurrentView() : nullptr;
        if (!view) return nullptr;
        const auto& chests = view->PatrolChests();
        return chests.empty() ? nullptr : chests.front().Get();
    }
};

// Adds nothing to its layers: the full-screen tap, the user parameter and the common overlay and
// speech are what this lesson drives.
class PatrolBossOnGame final : public TapOnGame<UserParamOnGame<OnGame<TutorialPatrolFirstBoss::Stage>>> {
public:
    using TapOnGame::TapOnGame;
};

} // namespace

// Like the functions below, returns a new stage that shares no lookups with earlier ones and keeps
// only a pointer to `host`. The concrete classes stay in the unnamed namespace, so callers depend
// on the lesson's Stage interface alone, and tests can put a fake in its place.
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

std::shared_ptr<TutorialUpgradePet::Stage> MakeUpgradePetStage(ITutorialLessonHost& host)
{
    return std::make_shared<UpgradePetOnGame>(host);
}

std::shared_ptr<TutorialBattleDeck::Stage> MakeBattleDeckStage(ITutorialLessonHost& host)
{
    return std::make_shared<BattleDeckOnGame>(host);
}

std::shared_ptr<TutorialPoliceOrders::Stage> MakePoliceOrdersStage(ITutorialLessonHost& host)
{
    return std::make_shared<PoliceOrdersOnGame>(host);
}

std::shared_ptr<TutorialShop::Stage> MakeShopStage(ITutorialLessonHost& host)
{
    return std::make_shared<ShopOnGame>(host);
}

// The stage starts without a battle, and so reports the battle as over until SetBattle is called.
std::shared_ptr<TutorialOnyraCard::Stage> MakeOnyraCardStage(ITutorialLessonHost& host)
{
    return std::make_shared<OnyraCardOnGame>(host);
}

std::shared_ptr<TutorialArena::Stage> MakeArenaStage(ITutorialLessonHost& host)
{
    return std::make_shared<ArenaOnGame>(host);
}

std::shared_ptr<TutorialPatrolStart::Stage> MakePatrolStartStage(ITutorialLessonHost& host)
{
    return std::make_shared<PatrolStartOnGame>(host);
}

std::shared_ptr<TutorialPatrolFirstSupply::Stage> MakePatrolSupplyStage(ITutorialLessonHost& host)
{
    return std::make_shared<PatrolSupplyOnGame>(host);
}

std::shared_ptr<TutorialPatrolFirstBoss::Stage> MakePatrolBossStage(ITutorialLessonHost& host)
{
    return std::make_shared<PatrolBossOnGame>(host);
}

} // namespace Game::Tutorial
