/*
 * Drives the battle overlay from pre-battle screen to battle to hidden, paced by one animator clip
 * whose events call the Call_ methods by name. DisplayPreBattleMode starts the clip,
 * Call_PauseAnimator freezes it at a stage, and DisplayBattleMode or TryHideWithAnim sets the
 * speed back to 1 to let it run on to the next event. The shared state is stateOnPause,
 * preBattleArgs and a few stored callbacks, which Hide and DisplayPreBattleMode reset. While
 * enabled, the screen also listens to user and global events to keep team health and cards
 * current. Button clicks leave through subjects that are created when first asked for.
 */
#include "Game/Presentation/Overlay/BattleUI.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/GlobalEvents.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Presentation/Overlay/BattleTeamHealthProgressbar.h"
#include "Game/Presentation/Overlay/BattleUIModeController.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/ManaProgressbar.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Presentation/Overlay/ToBattleButton.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/Utils/Logger.h"
#include "game_proto.patrol.pb.h"

namespace Game::Presentation {

namespace BattleUITypes {

const char* StateTypeName(StateType state)
{
    switch (state) {
    case StateType::Unset:
        return "Unset";
    case StateType::PreBattle:
        return "PreBattle";
    case StateType::Battle:
        return "Battle";
    }
    // Reached when the value matches no enumerator, which can happen because Call_PauseAnimator
    // casts a plain int from the animation event.
    return "?";
}

} // namespace BattleUITypes

namespace {

// The tick group that pausing the battle stops; SetBattlePaused touches no other group.
constexpr int WorldGroupId = 1;
constexpr const char* NullUserWarning = "null user, empty value will be used...";

Logger& Log()
{
    static Logger& log = Logger::Create("BattleUI");
    return log;
}

// Hides by alpha and raycasts rather than by deactivating, so the object stays active and its
// animator goes on raising events. Turning raycasts off keeps the invisible group from catching
// clicks.
void SetVisible(Engine::CanvasGroup* group, bool visible)
{
    if (!group) return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(visible);
}

void SetActive(Engine::Transform* part, bool active)
{
    if (part) part->GetGameObject().SetActive(active);
}

void SetActive(Engine::Component* part, bool active)
{
    if (part) part->GetGameObject().SetActive(active);
}

void ShowTranslated(Engine::Text* label, std::string_view key)
{
    if (label) label->SetTextFixed(Translator::Singleton().Translate(key), false);
}

// A pet's health in the patrol: its record there, or full while the patrol has none for it yet.
int PatrolHealthOf(const User& user, const Pet& pet)
{
    // The first record of the pet's kind wins. With no current patrol, or no record of that kind,
    // the pet counts as full.
    if (const PPatrol* patrol = user.CurrentPatrol())
        for (const auto& record : patrol->pets())
            if (record.kind() == pet.Kind()) return record.health();
    return pet.MaxHealth();
}

// A part's height in its parent: a rectangle's anchored position (its layout places it from that), else the
// local position.
float YOf(const Engine::Transform& part)
{
    if (const auto* rect = part.GetGameObject().GetComponent<Engine::RectTransform>())
        return rect->AnchoredPosition().y;
    return part.LocalPosition().y;
}

void SetY(Engine::Transform& part, float y)
{
    if (auto* rect = part.GetGameObject().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        return;
    }
    // Writes z as zero, so a plain transform loses any depth it had; the rectangle branch above
    // leaves depth alone.
    part.SetLocalPosition({part.LocalPosition().x, y, 0.0f});
}

} // namespace

BattleUITypes::PreBattleArgs::PreBattleArgs(PBattleType battleType, bool isStub, int currentWave, int countWave,
                                            bool isPatrol)
    : BattleType(battleType), IsStub(isStub), CurrentWave(currentWave), CountWave(countWave), IsPatrol(isPatrol)
{
    // The player is held, not looked up later: a player replaced or freed meanwhile is never reached.
    if (std::shared_ptr<User> user = UserHolder::SharedUser()) {
        // The team is read at each call rather than stored, so a refresh after a team change sees
        // the new pets. The patrol flag is fixed when the args are built.
        MyBattleTeam = [user, isPatrol] { return user->GetTeam(isPatrol); };
    } else {
        Log().LogWarning(NullUserWarning);
        // An empty team instead of an empty function, so RefreshTeamHealthProgressbar can call it
        // unchecked and gets 0 of 0.
        MyBattleTeam = [] { return std::vector<std::shared_ptr<Pet>>{}; };
    }
}

BattleUI::BattleUI() = default;
BattleUI::~BattleUI() = default;

// The strings must match the event names in the animation clip, since that is how an event finds
// its method. Call_PauseAnimator also uses its own name to look up event times, so a rename has to
// cover both places.
void BattleUI::RegisterCalls(Engine::NamedCalls& calls)
{
    calls.For<BattleUI>()
        .Add("Call_PauseAnimator", &BattleUI::Call_PauseAnimator)
        .Add("Call_RefreshPreBattle", &BattleUI::Call_RefreshPreBattle)
        .Add("Call_ShowEnemyPreview", &BattleUI::Call_ShowEnemyPreview)
        .Add("Call_RefreshBattleMode_NotCards", &BattleUI::Call_RefreshBattleMode_NotCards)
        .Add("Call_RefreshBattleMode_Cards", &BattleUI::Call_RefreshBattleMode_Cards)
        .Add("Call_Hide", &BattleUI::Call_Hide);
}

Presentation::ManaProgressbar* BattleUI::ManaProgressbar() const
{
    return manaProgressbar.Get();
}

Presentation::BossPanel* BattleUI::BossPanel() const
{
    return bossPanel.Get();
}

void BattleUI::Awake()
{
    RegisterCalls(Engine::Runtime::Current().Calls());
    TryInitCanvas();
    WireButtons();
}

// ---- the flow ----

void BattleUI::DisplayPreBattleMode(PreBattleArgs args)
{
    // Everything left from an earlier showing is dropped first, including a pending hide callback,
    // which is discarded without being called. DisplayBattleMode relies on this order: it sets its
    // own callbacks after calling here, otherwise they would be wiped.
    stateOnPause = StateType::Unset;
    battle_refreshNotCards = nullptr;
    battle_refreshCards = nullptr;
    afterHideCallback = nullptr;
    preBattleOnPauseCallback = nullptr;
    preBattleArgs = std::move(args);
    // The new args are in place before activation, because OnEnable subscribes handlers that read
    // them.
    GetGameObject().SetActive(true);
    // Stays invisible until Call_RefreshPreBattle has filled in the content, so old texts and
    // cards do not flash up.
    SetVisible(canvasGroup.Get(), false);
    if (Engine::Animator* anim = animator.Get()) {
        anim->SetSpeed(1.0f);
        // Restarts the state from its beginning; after an earlier pause the speed may still be
        // zero, hence the reset above.
        anim->Play(defaultState, 0, 0.0f);
    }
    SetVisible(common0.Get(), !preBattleArgs->IsArenaBattle());
    SetVisible(internal_prebattleModeContent.Get(), !preBattleArgs->IsStub);
}

void BattleUI::DisplayBattleMode(PBattleType battleType, std::function<void()> refreshNotCards,
                                 std::function<void()> refreshCards)
{
    // An inactive object means no pre-battle screen was opened. The clip still has to pass through
    // that stage, so stub args (wave 1 of 1) start it with its pre-battle content hidden, and the
    // pause callback sends it straight on through ToBattle. If the screen is already open, the
    // speed change at the end is enough to leave the pre-battle pause.
    if (!GetGameObject().ActiveSelf()) {
        PreBattleArgs stub(battleType, true, 1, 1, IsPatrolFlow());
        DisplayPreBattleMode(std::move(stub));
        Engine::Ref<BattleUI> self(this);
        preBattleOnPauseCallback = [self] {
            if (BattleUI* alive = self.Get()) alive->ToBattle(std::nullopt);
        };
    }
    // Stored after the stub branch, because DisplayPreBattleMode clears both. They run later, when
    // the clip reaches the matching refresh events.
    battle_refreshNotCards = std::move(refreshNotCards);
    battle_refreshCards = std::move(refreshCards);
    if (Engine::Animator* anim = animator.Get()) anim->SetSpeed(1.0f);
}

void BattleUI::OnBeforeStartBattle()
{
    // From here on the card events subscribed in SubscribeWhileEnabled no longer rebuild the
    // pre-battle row, so the battle's cards are not overwritten.
    if (preBattleArgs) preBattleArgs->IsOnBeforeStartBattleCalled = true;
    HideEnemyPreview();
    if (Engine::Animator* waves = wavesInfoPanelAnimator.Get())
        if (waves->GetGameObject().ActiveSelf()) waves->Play("hide", 0, 0.0f);
    StartCardsAutoScroll();
}

void BattleUI::TryHideWithAnim(std::function<void()> callback)
{
    // Stored before the state is checked, since both paths end in Hide, which calls it: at once
    // below, or through the clip's Call_Hide event once the animator runs again.
    afterHideCallback = std::move(callback);
    if (stateOnPause == StateType::Battle) {
        if (Engine::Animator* anim = animator.Get()) anim->SetSpeed(1.0f);
        return;
    }
    Log().LogWarning(fmt::format("bad {0}={1}, use Hide...", "stateOnPause", StateTypeName(stateOnPause)));
    Hide();
}

// Ends the showing at once, without animation, and is also where the animated path finishes. Args
// and callbacks are gone afterwards, so the next showing has to supply them again.
void BattleUI::Hide()
{
    GetGameObject().SetActive(false);
    stateOnPause = StateType::Unset;
    preBattleArgs.reset();
    preBattleOnPauseCallback = nullptr;
    battle_refreshNotCards = nullptr;
    battle_refreshCards = nullptr;
    StopCardsAutoScroll();
    if (Presentation::ManaProgressbar* bar = manaProgressbar.Get()) bar->Hide();
    CloseAndHideCards();
    if (Presentation::BossPanel* panel = bossPanel.Get()) panel->ClearAndHide();
    // Last, and taken out of the member before the call: the callback finds the screen fully
    // reset, and it may open the screen again or set a new hide callback without that being
    // cleared afterwards.
    if (std::function<void()> callback = std::exchange(afterHideCallback, nullptr)) callback();
}

// ---- the animation's events ----

void BattleUI::Call_PauseAnimator(int stateType)
{
    const auto state = static_cast<StateType>(stateType);
    // The state is recorded before the clip is replayed at its event time, so if that replay
    // raises the same event again, it ends here instead of pausing twice.
    if (state == stateOnPause) return;
    stateOnPause = state;
    Engine::Animator* anim = animator.Get();
    if (!anim) return;
    // The pause lands exactly on its event, whatever frame step passed it.
    const Engine::AnimationClip* clip = anim->CurrentClip(0);
    const std::vector<float> times = clip ? clip->EventTimes("Call_PauseAnimator", stateType) : std::vector<float>{};
    // Without exactly one matching event there is no single point to stop at, so the error is
    // logged and the animator is left running. The length check also protects the division below.
    if (times.size() != 1 || clip->Length() <= 0.0f) {
        Log().LogError(
            fmt::format("Call_PauseAnimator: the clip of '{0}' needs exactly one pause event of {1}, has {2}",
                        anim->GetCurrentAnimatorStateInfo(0).name, stateType, times.size()));
        return;
    }
    // Play takes a normalized time: an event at 1.5 s in a 6 s clip gives 1.5 / 6 = 0.25.
    anim->Play(defaultState, 0, times.front() / clip->Length());
    anim->SetSpeed(0.0f);
    // Runs after the speed is set to zero, because the stub callback sets it back to 1 through
    // ToBattle; the other way round the clip would stay frozen. The copy keeps the function alive
    // if the callback hides the screen and so clears the member.
    if (state == StateType::PreBattle && preBattleOnPauseCallback) {
        const std::function<void()> callback = preBattleOnPauseCallback;
        callback();
    }
}

// Fills the pre-battle content and then makes the canvas group visible; what comes before the
// SetVisible call is prepared while the group is still transparent.
void BattleUI::Call_RefreshPreBattle()
{
    RefreshPauseUI();
    RefreshTeamHealthProgressbar();
    if (Presentation::BossPanel* panel = bossPanel.Get()) panel->TryClearAndHideIfVisibleAndEmpty();
    if (Engine::Text* label = runawayButtonText.Get())
        TextLabelExtension::SetTextFixedTranslated(*label, "pre_battle_runaway");
    if (Engine::Text* label = toTeamButtonText.Get())
        TextLabelExtension::SetTextFixedTranslated(*label, "pre_battle_team");
    RefreshCardsPreBattle();
    RefreshWavesInfo();
    SetVisible(canvasGroup.Get(), true);
    if (ToBattleButton* button = toBattleButton.Get()) button->SetEnable(true);
    // Read at each refresh, so a changed debug setting takes effect the next time the pre-battle
    // screen is shown.
    const bool debug = DebugConfig::Singleton().IsShowDebugInDialogs();
    SetActive(debugWinBattleButton.Get(), debug);
    SetActive(debugLooseBattleButton.Get(), debug);
    SetActive(debugSimulateBattleButton.Get(), debug);
}

void BattleUI::Call_RefreshBattleMode_NotCards()
{
    if (battle_refreshNotCards) {
        // Called through a copy, because the step may end up in Hide or DisplayPreBattleMode,
        // which clear the member while it is still running.
        const std::function<void()> step = battle_refreshNotCards;
        step();
    }
    AfterCards_RefreshNoSkillsText(battle_noSkillsTextPanel.Get(), battle_noSkillsText.Get(),
                                   battle_dischargedSkillsTextPanel.Get(), battle_dischargedSkillsText.Get());
}

void BattleUI::Call_RefreshBattleMode_Cards()
{
    if (battle_refreshCards) {
        const std::function<void()> step = battle_refreshCards;
        step();
    }
    // Has to follow the card refresh, since the hint texts depend on whether the row is empty now.
    AfterCards_RefreshNoSkillsText(battle_noSkillsTextPanel.Get(), battle_noSkillsText.Get(),
                                   battle_dischargedSkillsTextPanel.Get(), battle_dischargedSkillsText.Get());
}

void BattleUI::Call_Hide()
{
    Engine::Debug::Log("Call_Hide");
    Hide();
}

// ---- pre-battle content ----

void BattleUI::RefreshTeamHealthProgressbar()
{
    if (!preBattleArgs) return;
    const std::vector<std::shared_ptr<Pet>> team = preBattleArgs->MyBattleTeam();
    const std::shared_ptr<User> user = UserHolder::SharedUser();
    int current = 0;
    int maximum = 0;
    // Sums the whole team into one bar: pets at 30 of 100 and 50 of 80 show 80 of 180. Null
    // entries are skipped. In a patrol the health comes from the patrol's records, otherwise from
    // the pet's extrapolated value; without a user the patrol case falls back to the latter.
    for (const std::shared_ptr<Pet>& pet : team) {
        if (!pet) continue;
        current += preBattleArgs->IsPatrol && user ? PatrolHealthOf(*user, *pet) : pet->ExtrapolatedHealth();
        maximum += pet->MaxHealth();
    }
    if (BattleTeamHealthProgressbar* bar = teamHealthProgressbar.Get())
        bar->Refresh(BattleTeamHealthProgressbar::Model(CurMaxProgress(current, maximum)));
}

void BattleUI::RefreshCardsPreBattle()
{
    Engine::Debug::Log("RefreshCardsPreBattle");
    // A refresh supplied with the args takes precedence over the default cards. It is copied
    // first, as it could replace or reset preBattleArgs while running.
    if (preBattleArgs && preBattleArgs->RefreshCards) {
        const std::function<void()> refresh = preBattleArgs->RefreshCards;
        refresh();
    } else if (preBattleArgs) {
        // Whoever opened the screen without a row of its own gets the player's ready cards.
        BattleUIModeController::RefreshPrebattleCards(*preBattleArgs, skillCardsPanel.Get());
    }
    AfterCards_RefreshNoSkillsText(prebattle_noSkillsTextPanel.Get(), prebattle_noSkillsText.Get(),
                                   prebattle_dischargedSkillsTextPanel.Get(), prebattle_dischargedSkillsText.Get());
}

void BattleUI::RefreshWavesInfo()
{
    Engine::Animator* waves = wavesInfoPanelAnimator.Get();
    // Wave 2 of 3 shows the panel with its text; wave 1 of 1, or no args, hides it and leaves the
    // old text untouched.
    const bool several = preBattleArgs && preBattleArgs->CountWave > 1;
    if (several) {
        if (Engine::Text* label = wavesInfoText.Get()) {
            label->SetTextFixed(Translator::Singleton().Translate(
                                    "waves_info", {{"__CURRENT_WAVE__", std::to_string(preBattleArgs->CurrentWave)},
                                                   {"__COUNT_WAVE__", std::to_string(preBattleArgs->CountWave)}}),
                                false);
        }
    }
    SetActive(waves, several);
}

// Picks the hint for a row without cards, or nothing when no hint applies, as in the arena or
// without a user. A user who owns skills, or a game mode other than the default, gets the
// "selected" hint, and just when the row is empty. A user without skills in the default mode gets
// the "user" hint whatever the row holds.
std::optional<std::string> BattleUI::NoSkillsKey() const
{
    const User* user = UserHolder::User();
    if (!user) {
        Log().LogWarning(NullUserWarning);
        return std::nullopt;
    }
    if (preBattleArgs && preBattleArgs->IsArenaBattle()) return std::nullopt;
    if (!user->Skills().empty() || GameConfig::GameMode() != GameMode::Default) {
        if (IsRowEmpty()) return std::string("battle_no_skills_selected");
        return std::nullopt;
    }
    return std::string("battle_no_skills_user");
}

void BattleUI::AfterCards_RefreshNoSkillsText(Engine::Transform* noSkillsTextPanel, Engine::Text* noSkillsText,
                                              Engine::Transform* dischargedSkillsTextPanel,
                                              Engine::Text* dischargedSkillsText)
{
    RefreshPosBattleUI();
    const std::optional<std::string> key = NoSkillsKey();
    // At most one of the two hints shows, split by whether the user has battle skills. With an
    // eligible stage and an empty row, no battle skills gives the no-skills text, while three
    // battle skills with none ready gives the discharged text. Both panels are set on each call,
    // so a hint that no longer applies disappears.
    const bool eligible = IsSkillsStageOk() && key.has_value();
    const User* user = UserHolder::User();
    const bool hasDeck = user && !user->BattleSkills().empty();
    if (eligible && !hasDeck) ShowTranslated(noSkillsText, *key);
    SetActive(noSkillsTextPanel, eligible && !hasDeck);
    // The user pointer is used unchecked here because hasDeck is true just for a non-null user.
    const bool discharged = eligible && hasDeck && user->GetReadyToBattleSkills(IsPatrolFlow()).empty();
    RefreshDischargedSkillsElems(discharged, dischargedSkillsTextPanel, dischargedSkillsText);
}

// Also called with true from the card panel's discharged event, which shows the text without going
// through the stage and deck checks of AfterCards_RefreshNoSkillsText.
void BattleUI::RefreshDischargedSkillsElems(bool discharged, Engine::Transform* panel, Engine::Text* text)
{
    if (discharged) ShowTranslated(text, "all_onyra_cards_discharged");
    SetActive(panel, discharged);
}

// False without a user, so callers need no null check of their own before showing skill texts.
bool BattleUI::IsSkillsStageOk()
{
    const User* user = UserHolder::User();
    return user && user->Stage() > 604;
}

void BattleUI::RefreshPosBattleUI()
{
    const User* user = UserHolder::User();
    // Same stage boundary as IsSkillsStageOk: 604 is shifted, 605 is not. Without a user there is
    // no shift.
    const float shift = user && user->Stage() < 605 ? EarlyStageShift : 0.0f;
    SetY(GetTransform(), shift);
    // The boss panel and the pause button keep their places on the screen.
    auto keep = [shift](Engine::Transform& part, std::optional<float>& defaultY) {
        // The starting height is stored once, and each call computes from it rather than from the
        // current position, so repeated refreshes do not add up. With a default of 100 and a shift
        // of 20 the part goes to 80, which cancels the root's 20.
        if (!defaultY) defaultY = YOf(part);
        SetY(part, *defaultY - shift);
    };
    if (Presentation::BossPanel* panel = bossPanel.Get()) keep(panel->GetTransform(), _defaultY_BossPanel);
    if (Engine::Button* button = pauseButton.Get()) keep(button->GetTransform(), _defaultY_PauseButton);
}

// ---- buttons ----

void BattleUI::WireButtons()
{
    // Cleared first, so wiring again does not make one click fire twice.
    buttonWiring.Clear();
    // The handlers hold a weak reference and check it on each call, so a click that comes after
    // this component is destroyed does nothing.
    Engine::Ref<BattleUI> self(this);
    auto on = [self](void (BattleUI::*method)()) {
        return [self, method] {
            if (BattleUI* alive = self.Get()) (alive->*method)();
        };
    };
    if (ToBattleButton* button = toBattleButton.Get()) {
        buttonWiring.Add(button->Clicked().Subscribe([self](ToBattleButton&, const ToBattleButton::EventArgs&) {
            if (BattleUI* alive = self.Get()) alive->ToBattle(std::nullopt);
        }));
    }
    // Debug buttons send a fixed result, while the normal battle button sends an empty one, so
    // subscribers can tell a forced outcome from a battle to be fought.
    auto result = [self](PBattleResult value) {
        return [self, value] {
            if (BattleUI* alive = self.Get()) alive->ToBattle(value);
        };
    };
    if (Engine::Button* button = debugWinBattleButton.Get())
        buttonWiring.Add(button->AddListener(result(PBattleResult_Win)));
    if (Engine::Button* button = debugLooseBattleButton.Get())
        buttonWiring.Add(button->AddListener(result(PBattleResult_Lose)));
    if (Engine::Button* button = debugSimulateBattleButton.Get()) {
        buttonWiring.Add(button->AddListener([self] {
            if (BattleUI* alive = self.Get(); alive && alive->toBattleSimulate) alive->toBattleSimulate->OnNext({});
        }));
    }
    if (Engine::Button* button = toTeamButton.Get()) buttonWiring.Add(button->AddListener(on(&BattleUI::OnTeamButton)));
    if (Engine::Button* button = runawayButton.Get()) {
        buttonWiring.Add(button->AddListener([self] {
            if (BattleUI* alive = self.Get(); alive && alive->runaway) alive->runaway->OnNext({});
        }));
    }
    if (Engine::Button* button = pauseButton.Get()) {
        buttonWiring.Add(button->AddListener([self] {
            if (BattleUI* alive = self.Get()) alive->SetBattlePaused(!alive->IsBattlePaused());
        }));
        Elements::PointerRelay& relay = Elements::PointerRelay::On(button->GetGameObject());
        // The glow follows press and release, separately from the click above that toggles the
        // pause. RefreshPauseUI switches it off as well, so it does not stay lit after the toggle.
        relay.down = [self] {
            if (BattleUI* alive = self.Get()) SetActive(alive->pauseButtonGlow.Get(), true);
        };
        relay.up = [self] {
            if (BattleUI* alive = self.Get()) SetActive(alive->pauseButtonGlow.Get(), false);
        };
    }
}

void BattleUI::ToBattle(std::optional<PBattleResult> result)
{
    // Subscribers come first and may hide the screen, which resets preBattleArgs, so the args are
    // checked after this call. Without an earlier OnBattleClick there is no subject and the click
    // is dropped.
    if (toBattle) toBattle->OnNext(result);
    // A stub moves on by itself; a real pre-battle screen stays paused until DisplayBattleMode
    // sets the speed.
    if (preBattleArgs && preBattleArgs->IsStub)
        if (Engine::Animator* anim = animator.Get()) anim->SetSpeed(1.0f);
}

void BattleUI::OnTeamButton()
{
    // The battle team dialog is not part of this client yet.
    Log().LogWarning("the battle team dialog is not available: the team stays as it is");
}

// The subject is created on the first request, and later requests share it. Clicks made before
// that are lost, so subscribe before the screen can be used.
Engine::Observable<Engine::Unit> BattleUI::OnRunaway()
{
    if (!runaway) runaway = std::make_unique<Engine::Subject<Engine::Unit>>();
    return runaway->AsObservable();
}

Engine::Observable<std::optional<PBattleResult>> BattleUI::OnBattleClick()
{
    if (!toBattle) toBattle = std::make_unique<Engine::Subject<std::optional<PBattleResult>>>();
    return toBattle->AsObservable();
}

Engine::Observable<Engine::Unit> BattleUI::OnBattleSimulate()
{
    if (!toBattleSimulate) toBattleSimulate = std::make_unique<Engine::Subject<Engine::Unit>>();
    return toBattleSimulate->AsObservable();
}

// ---- pause ----

bool BattleUI::IsBattlePaused() const
{
    return TickableManagerSingleton::Component().GetGroupPaused(WorldGroupId);
}

void BattleUI::SetBattlePaused(bool value)
{
    // The tick manager holds the real pause state and is set before the property, so a subscriber
    // that calls IsBattlePaused during the notification reads the new value.
    TickableManagerSingleton::Component().SetGroupPaused(WorldGroupId, value);
    if (_isBattlePausedRP)
        _isBattlePausedRP->SetValue(value);
    else
        _isBattlePausedRP = std::make_shared<Engine::ReactiveProperty<bool>>(value);
    RefreshPauseUI();
}

std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>> BattleUI::IsBattlePausedRP()
{
    // Starts from the manager's current state, so a first subscriber in an already paused battle
    // sees true.
    if (!_isBattlePausedRP) _isBattlePausedRP = std::make_shared<Engine::ReactiveProperty<bool>>(IsBattlePaused());
    return _isBattlePausedRP;
}

void BattleUI::OnApplicationPause(bool paused)
{
    // Coming back leaves the battle paused: the player resumes it.
    if (paused) SetBattlePaused(true);
}

void BattleUI::RefreshPauseUI()
{
    // Reads the manager rather than the property, so the icons are right even if the group was
    // paused from elsewhere.
    const bool paused = IsBattlePaused();
    SetActive(pauseButtonPauseIcon.Get(), !paused);
    SetActive(pauseButtonResumeIcon.Get(), paused);
    if (paused) {
        ShowTranslated(pauseText.Get(), "battle_paused");
        SetActive(pauseTextPanel.Get(), true);
        const bool skills = IsSkillsStageOk();
        if (skills) ShowTranslated(pauseSkillsDescText.Get(), "battle_ui_skills_desc");
        SetActive(pauseSkillsDescText.Get(), skills);
    } else {
        SetActive(pauseTextPanel.Get(), false);
        SetActive(pauseSkillsDescText.Get(), false);
    }
    SetActive(pauseButtonGlow.Get(), false);
}

// ---- enabling ----

void BattleUI::OnEnable()
{
    SubscribeWhileEnabled();
    // Raised after the subscriptions are in place, so whoever reacts to it finds the screen
    // already listening.
    enabledSubject.OnNext({});
}

void BattleUI::OnDisable()
{
    disposables.Clear();
    // Held apart from the other subscriptions because SubscribeCardsDischarged replaces it on its
    // own, so it has to be dropped here separately.
    cardsDischarged.Dispose();
}

void BattleUI::OnDestroy()
{
    battle_refreshNotCards = nullptr;
    battle_refreshCards = nullptr;
    if (Engine::Animator* anim = animator.Get()) anim->SetSpeed(0.0f);
}

// Subscribes to the user present at this moment. If the user is replaced while the screen is
// enabled, the user events still come from the old one until the next OnEnable.
void BattleUI::SubscribeWhileEnabled()
{
    disposables.Clear();
    Engine::Ref<BattleUI> self(this);
    auto health = [self] {
        if (BattleUI* alive = self.Get(); alive && alive->IsPreBattleRefreshAllowed())
            alive->RefreshTeamHealthProgressbar();
    };
    // Stricter than the health handler: it also needs args and stops once OnBeforeStartBattle has
    // run, as the row then belongs to the battle.
    auto cards = [self] {
        BattleUI* alive = self.Get();
        if (!alive || !alive->IsPreBattleRefreshAllowed() || !alive->preBattleArgs ||
            alive->preBattleArgs->IsOnBeforeStartBattleCalled)
            return;
        alive->RefreshCardsPreBattle();
    };
    if (User* user = UserHolder::User()) {
        UserEvents& events = user->Events();
        disposables.Add(events.BattlePetsChangedSubject.Subscribe([health](const Engine::Unit&) { health(); }));
        disposables.Add(events.PatrolPetsChangedSubject.Subscribe([health](const Engine::Unit&) { health(); }));
        disposables.Add(events.BattleSkillsChangedSubject.Subscribe([cards](const Engine::Unit&) { cards(); }));
        disposables.Add(events.PatrolSkillsChangedSubject.Subscribe([cards](const Engine::Unit&) { cards(); }));
    } else {
        Log().LogWarning(NullUserWarning);
        Log().LogWarning(NullUserWarning);
    }
    disposables.Add(GlobalEvents::Singleton().PetHealthChanged().Subscribe(
        [health](const PetHealthChangedEventArgs&) { health(); }));
    // Extrapolated health can move with time alone, without a pet event, so the clock drives the
    // bar too.
    disposables.Add(ModelTime::Singleton().Now().Subscribe([health](const double&) { health(); }));
    disposables.Add(GlobalEvents::Singleton().SkillEnergyChanged().Subscribe(
        [cards](const SkillEnergyChangedEventArgs&) { cards(); }));
    SubscribeCardsDischarged();
}

void BattleUI::Update()
{
    // An empty optional means no scroll is running. Otherwise the row is pushed back to its start
    // each frame: with 0.03 s left and a 0.05 s frame the rest falls to -0.02, the scroll is reset
    // one last time, and the countdown stops.
    if (!cardsAutoScrollLeft) return;
    *cardsAutoScrollLeft -= Engine::Time::DeltaTime();
    ResetCardsScroll();
    if (*cardsAutoScrollLeft <= 0.0f) StopCardsAutoScroll();
}

void BattleUI::StartCardsAutoScroll()
{
    // An earlier countdown ends first, so without a panel or model none is left running.
    StopCardsAutoScroll();
    ResetCardsScroll();
    // A row with nothing to place (no cards shown) says so once, not on every frame of the scroll.
    const Presentation::SkillCardsPanel* panel = skillCardsPanel.Get();
    if (!panel || !panel->CurModel()) return;
    cardsAutoScrollLeft = CardsAutoScrollSeconds;
}

// ---- canvas ----

void BattleUI::TryInitCanvas()
{
    // Runs once per component: Awake calls it, and so does SetEnabledForContainerCanvas, which may
    // come earlier. Components already on the object are reused, so no second canvas is added.
    if (_canvas) return;
    Engine::GameObject& object = GetGameObject();
    Engine::Canvas* canvas = object.GetComponent<Engine::Canvas>();
    _canvas = Engine::Ref<Engine::Canvas>(canvas ? canvas : object.AddComponent<Engine::Canvas>());
    Engine::CanvasRaycaster* raycaster = object.GetComponent<Engine::CanvasRaycaster>();
    _graphicRaycaster =
        Engine::Ref<Engine::CanvasRaycaster>(raycaster ? raycaster : object.AddComponent<Engine::CanvasRaycaster>());
}

void BattleUI::SetEnabledForContainerCanvas(bool enabled)
{
    TryInitCanvas();
    if (Engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(enabled);
}

bool BattleUI::IsActiveSelf() const
{
    return GetGameObject().ActiveSelf();
}

bool BattleUI::IsPatrolFlow()
{
    return GameControllers::Rooms().IsPatrol();
}

// ---- copies ----

Engine::Component* BattleUI::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BattleUI>();
    copy->canvasGroup = canvasGroup;
    copy->animator = animator;
    copy->common0 = common0;
    copy->internal_prebattleModeContent = internal_prebattleModeContent;
    copy->toBattleButton = toBattleButton;
    copy->toTeamButton = toTeamButton;
    copy->toTeamButtonText = toTeamButtonText;
    copy->runawayButton = runawayButton;
    copy->runawayButtonText = runawayButtonText;
    copy->teamHealthProgressbar = teamHealthProgressbar;
    copy->prebattle_noSkillsTextPanel = prebattle_noSkillsTextPanel;
    copy->prebattle_noSkillsText = prebattle_noSkillsText;
    copy->prebattle_dischargedSkillsTextPanel = prebattle_dischargedSkillsTextPanel;
    copy->prebattle_dischargedSkillsText = prebattle_dischargedSkillsText;
    copy->wavesInfoPanelAnimator = wavesInfoPanelAnimator;
    copy->wavesInfoText = wavesInfoText;
    copy->debugWinBattleButton = debugWinBattleButton;
    copy->debugLooseBattleButton = debugLooseBattleButton;
    copy->debugSimulateBattleButton = debugSimulateBattleButton;
    copy->manaProgressbar = manaProgressbar;
    copy->skillCardsPanel = skillCardsPanel;
    copy->bossPanel = bossPanel;
    copy->battle_noSkillsTextPanel = battle_noSkillsTextPanel;
    copy->battle_noSkillsText = battle_noSkillsText;
    copy->battle_dischargedSkillsTextPanel = battle_dischargedSkillsTextPanel;
    copy->battle_dischargedSkillsText = battle_dischargedSkillsText;
    copy->pauseButton = pauseButton;
    copy->pauseButtonGlow = pauseButtonGlow;
    copy->pauseButtonPauseIcon = pauseButtonPauseIcon;
    copy->pauseButtonResumeIcon = pauseButtonResumeIcon;
    copy->pauseTextPanel = pauseTextPanel;
    copy->pauseText = pauseText;
    copy->pauseSkillsDescText = pauseSkillsDescText;
    return copy;
}

// Has to name the same fields as CopyTo. A reference added there but not here would leave the
// clone driving the source's part; one added here alone would stay empty.
void BattleUI::RemapReferences(const Engine::CloneMap& map)
{
    canvasGroup = map.Remap(canvasGroup);
    animator = map.Remap(animator);
    common0 = map.Remap(common0);
    internal_prebattleModeContent = map.Remap(internal_prebattleModeContent);
    toBattleButton = map.Remap(toBattleButton);
    toTeamButton = map.Remap(toTeamButton);
    toTeamButtonText = map.Remap(toTeamButtonText);
    runawayButton = map.Remap(runawayButton);
    runawayButtonText = map.Remap(runawayButtonText);
    teamHealthProgressbar = map.Remap(teamHealthProgressbar);
    prebattle_noSkillsTextPanel = map.Remap(prebattle_noSkillsTextPanel);
    prebattle_noSkillsText = map.Remap(prebattle_noSkillsText);
    prebattle_dischargedSkillsTextPanel = map.Remap(prebattle_dischargedSkillsTextPanel);
    prebattle_dischargedSkillsText = map.Remap(prebattle_dischargedSkillsText);
    wavesInfoPanelAnimator = map.Remap(wavesInfoPanelAnimator);
    wavesInfoText = map.Remap(wavesInfoText);
    debugWinBattleButton = map.Remap(debugWinBattleButton);
    debugLooseBattleButton = map.Remap(debugLooseBattleButton);
    debugSimulateBattleButton = map.Remap(debugSimulateBattleButton);
    manaProgressbar = map.Remap(manaProgressbar);
    skillCardsPanel = map.Remap(skillCardsPanel);
    bossPanel = map.Remap(bossPanel);
    battle_noSkillsTextPanel = map.Remap(battle_noSkillsTextPanel);
    battle_noSkillsText = map.Remap(battle_noSkillsText);
    battle_dischargedSkillsTextPanel = map.Remap(battle_dischargedSkillsTextPanel);
    battle_dischargedSkillsText = map.Remap(battle_dischargedSkillsText);
    pauseButton = map.Remap(pauseButton);
    pauseButtonGlow = map.Remap(pauseButtonGlow);
    pauseButtonPauseIcon = map.Remap(pauseButtonPauseIcon);
    pauseButtonResumeIcon = map.Remap(pauseButtonResumeIcon);
    pauseTextPanel = map.Remap(pauseTextPanel);
    pauseText = map.Remap(pauseText);
    pauseSkillsDescText = map.Remap(pauseSkillsDescText);
}

} // namespace Game::Presentation
