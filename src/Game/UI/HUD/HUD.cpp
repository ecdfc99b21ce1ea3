/*
 * Runs the main screen's overlay from the current user's state. Initialization wires the button
 * clicks for the life of the object. Each refresh then pushes the user's values into the widgets
 * and subscribes to later changes through currentDisplayDisposables. Indicator flags travel
 * through the Subject members: the Refresh_..._ShowIndicator methods push them, and the properties
 * built in RefreshButtons carry them to the buttons, so the properties must exist before the first
 * push. Hiding takes two steps when an animator is at work: Hide starts the clip, and the clip's
 * end callback performs the actual hide.
 */
#include "Game/UI/HUD/HUD.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/ReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/GlobalEvents.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/HUD/AnimatorEndEvents.h"
#include "Game/UI/HUD/HudLook.h"
#include "Game/UI/HUD/HudServices.h"
#include "Game/Utils/Logger.h"

namespace Game::HUD {

using HudLook::SetAlpha;
using HudLook::Show;

namespace {

// Wraps a subject as a property that starts at false, so an indicator stays off until the
// subject's next push.
HUDButtonTypes::BoolRP Over(const Engine::Subject<bool>& subject)
{
    return std::make_shared<Engine::ReadOnlyReactiveProperty<bool>>(subject, false);
}

// Uses the aliasing constructor of shared_ptr: the result points at the property but shares
// ownership of the user. A button that keeps it therefore keeps the whole User alive, and the
// property can't dangle. The value must belong to that same user for this to hold.
template <class T>
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>> Held(const std::shared_ptr<User>& user,
                                                                 const Engine::IReadOnlyReactiveProperty<T>& value)
{
    return std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>>(user, &value);
}

// Drops the payload so that streams of different types can go into one Merge.
template <class T>
Engine::Observable<Engine::Unit> AsUnit(const Engine::IObservable<T>& source)
{
    return Engine::Select(source, [](const T&) { return Engine::Unit{}; });
}

} // namespace

const Logger& HUD::HudLogger()
{
    // Initialized on the first call only, so Create runs once however many HUDs log.
    static const Logger& instance = Logger::Create("HUD");
    return instance;
}

void HUD::Awake()
{
    AbstractView::Awake();
    // Registering again keeps the first registration, so every HUD may ask.
    Engine::MethodTable<HUD>& calls = Engine::Runtime::Current().Calls().For<HUD>();
    // These names must stay equal to the strings passed to CheckEndEvent in OnInitialization,
    // because the clips refer to the methods by text and the compiler can't catch a mismatch.
    calls.Add("Call_ShowStarted", &HUD::Call_ShowStarted);
    calls.Add("Call_ShowCompleted", &HUD::Call_ShowCompleted);
}

void HUD::Display()
{
    // The model is stored before the display starts. The call below is qualified, so it goes
    // straight to the base and skips this class's Display(bool) override.
    modelContainer.emplace(Model{true, true});
    AbstractViewBase::Display(true);
}

// The span points into the childList member, which each call rebuilds. A caller must not keep it
// across another call or beyond the HUD's life.
std::span<IAbstractView* const> HUD::NearestChilds() const
{
    childList = {parts.userInfoPanel.Get(), parts.collectionButton.Get(), parts.battleButton.Get(),
                 parts.questsButton.Get(), parts.shopButton.Get()};
    // Missing parts give null pointers, which are moved out of the range. With no battle button,
    // for example, the four others fill the first four slots and the span has size 4; the fifth
    // slot is left over and not covered.
    const auto end = std::remove(childList.begin(), childList.end(), nullptr);
    return {childList.data(), static_cast<std::size_t>(end - childList.begin())};
}

void HUD::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    timerDisposable.Dispose();
}

void HUD::OnDestroyInternal()
{
    AbstractView::OnDestroyInternal();
    // The click subscriptions are dropped here and not in StopExecutableInternal, so stopping the
    // view without destroying it leaves the buttons wired.
    wiring.Dispose();
    StopExecutable();
}

void HUD::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    CheckEndEvent(parts.animator.Get(), "HUD", showState, "Call_ShowCompleted");
    // Despite its name, Call_ShowStarted belongs to the end of the hide clip: it completes what
    // Hide began.
    CheckEndEvent(parts.animator.Get(), "HUD", hideState, "Call_ShowStarted");
    IsShowCurtain(false, true);
    Engine::Ref<HUD> self(this);
    // Actions receive the HUD as a parameter instead of capturing this. The Ref is resolved at
    // each click, so a click that arrives after the HUD is gone does nothing.
    auto bind = [&](auto& event, std::function<void(HUD&)> action) {
        wiring.Add(event.Subscribe([self, action](auto&, const auto&) {
            if (HUD* alive = self.Get()) action(*alive);
        }));
    };
    if (MiniMapButton* button = parts.minimapButton.Get()) {
        bind(button->Clicked(), [](HUD& hud) {
            hud.IsShowCurtain(false, true);
            // The subject exists only after someone has called OnMinimapTouch; until then a click
            // just closes the curtain.
            if (hud.minimapTouchEvent) hud.minimapTouchEvent->OnNext(Engine::Unit{});
        });
    }
    if (HUDButton* button = parts.collectionButton.Get()) {
        bind(button->Clicked(), [](HUD& hud) {
            hud.IsShowCurtain(false, true);
            HudServices::Dialogs().DisplayCardsCollection();
        });
    }
    if (HUDButton* button = parts.battleButton.Get()) {
        bind(button->Clicked(), [](HUD& hud) {
            hud.IsShowCurtain(false, true);
            HudServices::Dialogs().DisplayBattleCards();
        });
    }
    if (HUDButton* button = parts.questsButton.Get()) {
        bind(button->Clicked(), [](HUD& hud) {
            hud.IsShowCurtain(false, true);
            IHudWorld& world = HudServices::World();
            // Outside the global map the quests open as a dialog. On the map the same button works
            // as a toggle for the task list.
            if (!world.IsGlobalMapLoaded()) {
                HudServices::Dialogs().DisplayQuests();
            } else if (world.IsQuestTasksActive()) {
                world.HideQuestTasks(true);
            } else {
                world.DisplayQuestTasks(true);
            }
        });
    }
    if (HUDButton* button = parts.shopButton.Get()) {
        bind(button->Clicked(), [](HUD& hud) {
            hud.IsShowCurtain(false, true);
            MainUIServices::ShopDialog().Display(PShopTabType_Unset, false);
        });
    }
    if (Engine::Button* button = parts.dailyTasksButton.Get()) {
        // This handler uses nothing of the HUD, so it needs no Ref. The user is looked up at click
        // time and may be absent.
        wiring.Add(button->AddListener([] {
            const User* user = UserHolder::User();
            if (!user) return;
            // RefreshDailyTasksButton hides the button while the tasks are locked, but the button
            // is only as current as its last refresh, so the lock is read again here.
            if (!user->IsDailyTasksLocked()) {
                HudServices::Dialogs().DisplayDailyTasks();
                return;
            }
            const int level = user->DailyTasksMinUserLevel();
            std::string message = Translator::Singleton().Translate("alert_locked_daily_tasks_message");
            const std::string placeholder = "__LEVEL__";
            // Replaces each occurrence. The search resumes at the start of the inserted digits,
            // which can't form the placeholder again, so the loop ends. With level 12, "__LEVEL__
            // or __LEVEL__" becomes "12 or 12".
            for (auto at = message.find(placeholder); at != std::string::npos; at = message.find(placeholder, at))
                message.replace(at, placeholder.size(), std::to_string(level));
            GameServer::Singleton().SimpleInfoWindow().Display(
                Translator::Singleton().Translate("alert_locked_daily_tasks_title"), std::move(message), false, {}, {},
                {}, {}, {}, std::make_shared<SimpleInfoWindow::DefaultArgs>(SimpleInfoWindow::IconType::Number, level));
        }));
    }
    BindNotifications();
}

// Subscriptions made here go to currentDisplayDisposables and not to wiring: this body subscribes
// anew on every pass, so they have to end with the display that made them or the handlers would
// pile up.
void HUD::InternalRefresh()
{
    AbstractView::InternalRefresh();
    // The shared pointer keeps the user alive to the end of the refresh, even if the holder
    // switches to another user meanwhile. Without a user nothing below runs, so no new
    // subscriptions are made either.
    const std::shared_ptr<User> user = UserHolder::SharedUser();
    if (!user) {
        HudLogger().LogError("stop because no user: the HUD keeps its look");
        return;
    }
    const Model& model = CurrentModel();
    RefreshQuestProgress();
    RefreshPatrolProgress();
    Show(parts.minimapButton, model.ShowMiniMap);
    Show(notif.supplyIcon, false);
    if (Engine::RectTransform* glow = parts.rightGlow.Get()) {
        // Only x changes: 0 with the mini map and 242 without it. The y value is read back and
        // kept.
        glow->SetAnchoredPosition({model.ShowMiniMap ? 0.0f : 242.0f, glow->AnchoredPosition().y});
    }
    RefreshTimer();
    if (Engine::RectTransform* panel = parts.upperPanel.Get()) {
        // The height is 138 while isNotif is set and 62 otherwise; the width is kept.
        panel->SetSizeDelta({panel->SizeDelta().x, isNotif ? 138.0f : 62.0f});
    }
    const int stage = user->Stage();
    // The comparison is strict, so stage 580 is the first that enables these buttons.
    EnableNotifyButtons(stage > 579);
    if (model.ShowUserPanel) {
        IsShowCurtain(false, true);
        Show(parts.userInfoPanel, true);
        if (UserInfoPanel* panel = parts.userInfoPanel.Get()) panel->Refresh();
    } else {
        Show(parts.userInfoPanel, false);
    }
    Engine::Ref<HUD> self(this);
    // The stored callback copies only the label's Ref. The references to the property and to this
    // method's locals are used during the call and must not be captured, since the callback
    // outlives the method.
    const auto counter = [&](const Engine::IReadOnlyReactiveProperty<int>& value, Engine::Ref<Engine::Text> label) {
        currentDisplayDisposables.Add(value.Subscribe([label](int amount) {
            if (Engine::Text* text = label.Get()) text->SetText(fmt::format("{0}", amount));
        }));
    };
    counter(user->CoinsRP(), parts.coinsText);
    counter(user->CrystalsRP(), parts.crystalsText);
    counter(user->BoosterChargesRP(), parts.boosterChargesText);
    if (MiniMapButton* minimap = parts.minimapButton.Get()) minimap->Refresh(MiniMapButton::Model{});
    // Must come before the Refresh_..._ShowIndicator calls below. The buttons get new properties
    // that start at false, and a Subject doesn't replay old values, so a flag pushed earlier would
    // be lost and the indicator would stay off.
    RefreshButtons(stage);

    UserEvents& events = user->Events();
    currentDisplayDisposables.Add(
        Engine::Merge(events.DailyTasksChanged(), AsUnit(events.LevelChanged())).Subscribe([self](Engine::Unit) {
            HUD* alive = self.Get();
            if (!alive) return;
            // The curtain's state is passed on: a change must not show the button over an open curtain.
            alive->RefreshDailyTasksButton(alive->isCurtainOpen);
            NotificationParts& n = alive->notif;
            // Only cards that are switched on are displayed again; a hidden card isn't touched by
            // a task or level change.
            if (n.containerReady && n.containerReady->GetGameObject().ActiveSelf()) n.containerReady->Display();
            if (n.containerTimer && n.containerTimer->GetGameObject().ActiveSelf()) n.containerTimer->Display();
        }));
    // The subscription above reports later changes only, so the opening state is set by a direct
    // call. The same pairing is used for the indicators below.
    RefreshDailyTasksButton(isCurtainOpen);

    if (MiniMapButton* minimap = parts.minimapButton.Get()) minimap->SetEnable(stage > 159);
    // Each number is the last stage at which the button is still locked. At stage 300 quests (159)
    // and battle (269) are enabled, while collection (389) and shop (569) are not. Missing buttons
    // are skipped in the loop.
    const std::pair<HUDButton*, int> unlocks[] = {{parts.questsButton.Get(), 159},
                                                  {parts.battleButton.Get(), 269},
                                                  {parts.collectionButton.Get(), 389},
                                                  {parts.shopButton.Get(), 569}};
    for (const auto& [button, after] : unlocks) {
        if (button) button->SetEnable(stage > after);
    }
    // This only hides. From stage 570 on, both containers keep whatever state they already have.
    if (stage <= 569) {
        Show(notif.containerContainer, false);
        Show(notif.supplyContainer, false);
    }

    currentDisplayDisposables.Add(
        Engine::Merge(AsUnit(events.PetsChanged()), AsUnit(events.SkillsChanged())).Subscribe([self](Engine::Unit) {
            if (HUD* alive = self.Get()) alive->Refresh_CardsCollection_ShowIndicator();
        }));
    Refresh_CardsCollection_ShowIndicator();
    currentDisplayDisposables.Add(GameControllers::Quests().OnQuestsChanged().Subscribe([self](Engine::Unit) {
        if (HUD* alive = self.Get()) alive->Refresh_Quests_ShowIndicator();
    }));
    // All three sources can change the outcome of the battle indicator, which depends on the
    // team's size and on its members' health.
    currentDisplayDisposables.Add(Engine::Merge(events.BattlePetsChanged(), events.PatrolPetsChanged(),
                                                AsUnit(GlobalEvents::Singleton().PetHealthChanged()))
                                      .Subscribe([self](Engine::Unit) {
                                          if (HUD* alive = self.Get()) alive->Refresh_Battle_ShowIndicator();
                                      }));
    currentDisplayDisposables.Add(DialogsManager::Singleton().DialogsRefreshed().Subscribe([self](Engine::Unit) {
        HUD* alive = self.Get();
        if (!alive) return;
        // An open dialog closes the curtain without animation. Once no dialog is left, the battle
        // indicator is computed again.
        if (DialogsManager::Singleton().HasDisplayedDialogs()) {
            alive->IsShowCurtain(false, false);
        } else {
            alive->Refresh_Battle_ShowIndicator();
        }
    }));
    currentDisplayDisposables.Add(HudServices::World().QuestTasksHidden().Subscribe([self](Engine::Unit) {
        if (HUD* alive = self.Get()) alive->IsShowCurtain(false, true);
    }));
    Refresh_Quests_ShowIndicator();
    Refresh_Shop_ShowIndicator();
    Refresh_Battle_ShowIndicator();
}

// Gives each feature button its sprites and live properties. The user is dereferenced without a
// check here, so the caller must have made sure there is one, as InternalRefresh does.
void HUD::RefreshButtons(int stage)
{
    (void)stage;
    const std::shared_ptr<User> user = UserHolder::SharedUser();
    const auto refresh = [](const Engine::Ref<HUDButton>& button, HUDButton::Model model) {
        if (HUDButton* alive = button.Get()) alive->Refresh(std::move(model));
    };
    const auto& shop = parts.shopButtonSprites;
    refresh(parts.shopButton, HUDButton::Model("shop", shop[0], shop[1], shop[2], Over(shop_ShowIndicator_Subject),
                                               nullptr, Held(user, user->HasNewInShopRP())));
    const auto& collection = parts.collectionButtonSprites;
    refresh(parts.collectionButton, HUDButton::Model("collection", collection[0], collection[1], collection[2],
                                                     Over(cardsCollection_ShowIndicator_Subject), nullptr,
                                                     Held(user, user->HasNewInCardsCollectionRP())));
    const auto& battle = parts.battleButtonSprites;
    // The battle button alone gets a property for its indicator sprite. It starts with the
    // button's own third sprite and follows battle_ChangeIndicator_Subject, so
    // Refresh_Battle_ShowIndicator can swap the picture without a new model.
    refresh(parts.battleButton,
            HUDButton::Model("InHand", battle[0], battle[1], battle[2], Over(battle_ShowIndicator_Subject),
                             std::make_shared<Engine::ReadOnlyReactiveProperty<std::string>>(
                                 battle_ChangeIndicator_Subject, battle[2]),
                             Over(battle_ShowNew_Subject)));
    const auto& quests = parts.questsButtonSprites;
    refresh(parts.questsButton,
            HUDButton::Model("Missions", quests[0], quests[1], quests[2], Over(quests_ShowIndicator_Subject), nullptr,
                             Held(user, user->HasNewInQuestsRP())));
}

void HUD::Refresh_CardsCollection_ShowIndicator()
{
    // Without a user nothing is pushed and the button keeps the last flag.
    if (const User* user = UserHolder::User())
        cardsCollection_ShowIndicator_Subject.OnNext(user->HasCardsCollectionNotifications());
}

void HUD::Refresh_Quests_ShowIndicator()
{
    quests_ShowIndicator_Subject.OnNext(GameControllers::Quests().HasCompleteQuest());
}

void HUD::Refresh_Shop_ShowIndicator()
{
    // The shop has no condition of its own for this indicator, so it is kept off; the button's
    // other mark follows HasNewInShopRP.
    shop_ShowIndicator_Subject.OnNext(false);
}

// Chooses between two reasons to mark the battle button: a free team place that a spare pet could
// fill, or a wounded team member. The free place wins when both apply.
void HUD::Refresh_Battle_ShowIndicator()
{
    const User* user = UserHolder::User();
    if (!user) return;
    const auto team = user->GetTeam(false);
    // Null entries are skipped for the health check but still count in the team's size below.
    const bool wounded = std::any_of(team.begin(), team.end(), [](const std::shared_ptr<Pet>& pet) {
        return pet && pet->ExtrapolatedHealth() < pet->MaxHealth();
    });
    const int size = static_cast<int>(team.size());
    // Stays unset when there is nothing to show, so no sprite is pushed and the hidden indicator
    // keeps its last one.
    std::optional<std::string> indicator;
    bool show = false;
    // With 5 pets and a team of 2, this branch is taken if MaxPetMembersCount is above 2. With 2
    // pets and a team of 2 there is no spare pet, so only wounds matter.
    if (static_cast<int>(user->Pets().size()) > size && size < User::MaxPetMembersCount) {
        show = true;
        indicator = std::string();
    } else {
        show = wounded;
        if (wounded) indicator = parts.battleButtonSprites[2];
    }
    battle_ShowIndicator_Subject.OnNext(show);
    if (indicator) battle_ChangeIndicator_Subject.OnNext(*indicator);
}

void HUD::RefreshQuestProgress()
{
    if (HudQuestInfo* info = parts.hudQuestInfo.Get()) info->Display(BuildHudQuestInfoModel());
}

void HUD::RefreshPatrolProgress()
{
    HudPatrolProgress* progress = parts.hudPatrolProgress.Get();
    if (!progress) return;
    // The room is checked first, so patrol progress is read only during a patrol.
    if (!GameControllers::Rooms().IsPatrol()) {
        progress->Hide();
        return;
    }
    const CurMaxProgress value = GameControllers::Patrols().GetProgress();
    progress->Display(HudPatrolProgress::Model{value.Cur(), value.Max()});
}

void HUD::RefreshDailyTasksButton(bool isExternalPanelVisible)
{
    const User* user = UserHolder::User();
    if (!user) return;
    const auto& tasks = user->DailyTasks();
    const auto reached = [](const PDailyTask& task) { return task.countcurrent() >= task.countrequired(); };
    // Being done means that each task is reached and its reward taken. An empty list counts as
    // done, since all_of is true for an empty range.
    const bool allDone = std::all_of(tasks.begin(), tasks.end(),
                                     [&](const PDailyTask& task) { return reached(task) && task.isrewardtaken(); });
    // Never true together with allDone. A task at 3 of 3 with its reward untaken sets this flag
    // and clears allDone; a task at 1 of 5 on its own sets neither.
    const bool rewardWaits = std::any_of(
        tasks.begin(), tasks.end(), [&](const PDailyTask& task) { return reached(task) && !task.isrewardtaken(); });
    const bool locked = user->IsDailyTasksLocked();
    Show(parts.dailyTasksButtonOkIndicator, allDone);
    if (Engine::Button* button = parts.dailyTasksButton.Get()) {
        // The target graphic may be absent or of another kind; the cast then gives null and the
        // fade is skipped.
        if (auto* image = dynamic_cast<Engine::Graphic*>(button->TargetGraphic())) {
            // The lock takes precedence over completion: half opacity is used only for unlocked
            // tasks that are all done.
            SetAlpha(*image, locked ? HudLook::DisabledAlpha : (allDone ? 0.5f : 1.0f));
        }
    }
    if (Engine::Text* caption = parts.dailyTasksButtonText.Get()) {
        SetAlpha(*caption, locked ? HudLook::DisabledAlpha : 1.0f);
        TextLabelExtension::SetTextFixedTranslated(*caption, "hud_daily_tasks_btn");
        caption->GetGameObject().SetActive(!allDone);
    }
    Show(parts.dailyTasksButtonInfoIndicator, rewardWaits);
    // Every refresh switches the glow off, so a glow set through SetActiveForDailyTasksButtonGlow
    // lasts only until the next one.
    Show(parts.dailyTasksButtonGlow, false);
    Show(parts.dailyTasksButton, !locked && !isExternalPanelVisible);
}

void HUD::SetActiveForDailyTasksButtonGlow(bool active)
{
    Show(parts.dailyTasksButtonGlow, active);
}

void HUD::PostDisplay(bool refresh)
{
    AbstractView::PostDisplay(refresh);
    // Starting the clip doesn't make the HUD count as shown: with an animator, isShowed is set
    // later by Call_ShowCompleted.
    Play(showState);
}

// IsShowed turns false at once, before any animation. With an animator on an active object, this
// only starts the hide clip and Call_ShowStarted finishes the job. Otherwise there is no clip to
// report back, so the base hide runs immediately.
void HUD::Hide()
{
    isShowed = false;
    if (parts.animator && GetGameObject().ActiveInHierarchy()) {
        Play(hideState);
        return;
    }
    AbstractView::Hide();
}

void HUD::Call_ShowStarted()
{
    // The state is checked because the HUD may have been displayed again since the hide began. In
    // that case the animator is back in the show state and a late callback must not hide it.
    if (GetCurAnimStateName() == hideState) AbstractView::Hide();
}

void HUD::Call_ShowCompleted()
{
    // Observers are told before isShowed is set, and whatever the animator's state. A subscriber
    // that reads IsShowed inside its handler can still see false.
    if (completedAnimationEvent) completedAnimationEvent->OnNext(Engine::Unit{});
    if (GetCurAnimStateName() == showState) isShowed = true;
}

std::string HUD::GetCurAnimStateName() const
{
    const Engine::Animator* animator = parts.animator.Get();
    // A missing animator also gives the empty text, but without a log entry, as this is a
    // supported setup.
    if (!animator) return {};
    const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(showState)) return showState;
    if (state.IsName(hideState)) return hideState;
    HudLogger().LogError(fmt::format("bad {0}={1}, {2}={3}", "curStateNameHash",
                                     Engine::Animator::StringToHash(state.name), "curState", state.name));
    return {};
}

void HUD::Play(const std::string& stateName)
{
    if (Engine::Animator* animator = parts.animator.Get()) {
        // Layer 0 from time 0, so the clip restarts from its beginning even if that state is
        // already playing.
        animator->Play(stateName, 0, 0.0f);
    } else if (stateName == showState) {
        // Without an animator the show completes at once.
        isShowed = true;
    }
}

Engine::Observable<Engine::Unit> HUD::OnMinimapTouch()
{
    // Created on first request and then shared by later callers. The click handler tests for null,
    // so touches made before that are not kept.
    if (!minimapTouchEvent) minimapTouchEvent = std::make_unique<Engine::Subject<Engine::Unit>>();
    return minimapTouchEvent->AsObservable();
}

Engine::Observable<Engine::Unit> HUD::OnCompleteAnimation()
{
    // Created on demand as well; Call_ShowCompleted pushes into it only if it exists.
    if (!completedAnimationEvent) completedAnimationEvent = std::make_unique<Engine::Subject<Engine::Unit>>();
    return completedAnimationEvent->AsObservable();
}

void HudModeAdapter::Display(const IModeHud::Model& model)
{
    // The mode's model and the HUD's are separate types, so the flags are passed one by one. If
    // the HUD is gone, the request is dropped.
    if (HUD* alive = hud.Get()) alive->Display(HUD::Model{model.ShowUserPanel, model.ShowMiniMap});
}

void HudModeAdapter::Hide()
{
    if (HUD* alive = hud.Get()) alive->Hide();
}

// Copies only the references and settings. Flags, subjects and subscriptions start fresh in the
// new HUD. The copied references still point at the source's objects until RemapReferences
// replaces them.
Engine::Component* HUD::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<HUD>();
    copy->parts = parts;
    copy->notif = notif;
    return copy;
}

// Points each copied reference at the matching object of the clone. A Ref added to Parts or
// NotificationParts needs its own line here, or the clone would go on driving the original's
// widget. Sprite and material names are plain strings and need no mapping.
void HUD::RemapReferences(const Engine::CloneMap& map)
{
    parts.animator = map.Remap(parts.animator);
    parts.userInfoPanel = map.Remap(parts.userInfoPanel);
    parts.minimapButton = map.Remap(parts.minimapButton);
    parts.shopButton = map.Remap(parts.shopButton);
    parts.collectionButton = map.Remap(parts.collectionButton);
    parts.battleButton = map.Remap(parts.battleButton);
    parts.questsButton = map.Remap(parts.questsButton);
    parts.dailyTasksButton = map.Remap(parts.dailyTasksButton);
    parts.dailyTasksButtonText = map.Remap(parts.dailyTasksButtonText);
    parts.dailyTasksButtonInfoIndicator = map.Remap(parts.dailyTasksButtonInfoIndicator);
    parts.dailyTasksButtonOkIndicator = map.Remap(parts.dailyTasksButtonOkIndicator);
    parts.dailyTasksButtonGlow = map.Remap(parts.dailyTasksButtonGlow);
    parts.coinsText = map.Remap(parts.coinsText);
    parts.crystalsText = map.Remap(parts.crystalsText);
    parts.boosterChargesText = map.Remap(parts.boosterChargesText);
    parts.rightGlow = map.Remap(parts.rightGlow);
    parts.upperPanel = map.Remap(parts.upperPanel);
    parts.hudQuestInfo = map.Remap(parts.hudQuestInfo);
    parts.hudPatrolProgress = map.Remap(parts.hudPatrolProgress);
    notif.notifPanel = map.Remap(notif.notifPanel);
    notif.notifButton = map.Remap(notif.notifButton);
    notif.hideCurtainButton = map.Remap(notif.hideCurtainButton);
    notif.bottomHideButton = map.Remap(notif.bottomHideButton);
    notif.bottomSlider = map.Remap(notif.bottomSlider);
    notif.notifCurtain = map.Remap(notif.notifCurtain);
    notif.elixirTimer = map.Remap(notif.elixirTimer);
    notif.elixirReady = map.Remap(notif.elixirReady);
    notif.supplyTimer = map.Remap(notif.supplyTimer);
    notif.patrolNotif = map.Remap(notif.patrolNotif);
    notif.containerTimer = map.Remap(notif.containerTimer);
    notif.containerReady = map.Remap(notif.containerReady);
    notif.elixirTimerText = map.Remap(notif.elixirTimerText);
    notif.containerTimerText = map.Remap(notif.containerTimerText);
    notif.supplyTimerText = map.Remap(notif.supplyTimerText);
    notif.elixirContainer = map.Remap(notif.elixirContainer);
    notif.containerContainer = map.Remap(notif.containerContainer);
    notif.supplyContainer = map.Remap(notif.supplyContainer);
    notif.viewportHeight = map.Remap(notif.viewportHeight);
    notif.noNotifsText = map.Remap(notif.noNotifsText);
    notif.patrolProgressPanel = map.Remap(notif.patrolProgressPanel);
    notif.patrolProgress = map.Remap(notif.patrolProgress);
    notif.patrolProgressLabel = map.Remap(notif.patrolProgressLabel);
    notif.patrolProgressButton = map.Remap(notif.patrolProgressButton);
    notif.buyCoinsButton = map.Remap(notif.buyCoinsButton);
    notif.buyCrystalsButton = map.Remap(notif.buyCrystalsButton);
    notif.buyKeysButton = map.Remap(notif.buyKeysButton);
    notif.closeElixirTimerButton = map.Remap(notif.closeElixirTimerButton);
    notif.closeElixirReadyButton = map.Remap(notif.closeElixirReadyButton);
    notif.closeContainerTimerButton = map.Remap(notif.closeContainerTimerButton);
    notif.closeContainerReadyButton = map.Remap(notif.closeContainerReadyButton);
    notif.closeSupplyTimerButton = map.Remap(notif.closeSupplyTimerButton);
    notif.elixirIcon = map.Remap(notif.elixirIcon);
    notif.containerIcon = map.Remap(notif.containerIcon);
    notif.supplyIcon = map.Remap(notif.supplyIcon);
}

} // namespace Game::HUD
