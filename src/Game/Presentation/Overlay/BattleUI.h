#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "game_proto.battle.pb.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class CanvasRaycaster;
class NamedCalls;
class Text;
class Transform;
} // namespace Engine

namespace Game {
class Character;
class Pet;
} // namespace Game

namespace Game::Presentation::Views {
class CharacterView;
class CharacterViewsContainer;
} // namespace Game::Presentation::Views

namespace Game::Presentation {

class BattleTeamHealthProgressbar;
class BossPanel;
class ManaProgressbar;
class SkillCardsPanel;
class ToBattleButton;

namespace BattleUITypes {

// The integers of the pause events in the overlay's clip.
enum class StateType : int { Unset = 0, PreBattle = 10, Battle = 20 };
const char* StateTypeName(StateType state);

// What the pre-battle screen shows, built by whoever opens it (or by the overlay for a battle that starts
// without one).
class PreBattleArgs {
public:
    // The team is that of the player current now, held by the arguments (a player replaced later is not
    // reached); without a player it is empty, with a warning.
    PreBattleArgs(PBattleType battleType, bool isStub, int currentWave, int countWave, bool isPatrol);

    PBattleType BattleType;
    std::function<std::vector<std::shared_ptr<Pet>>()> MyBattleTeam;
    // Fills the pre-battle card row; none: the player's ready cards.
    std::function<void()> RefreshCards;
    bool IsStub;
    int CurrentWave;
    int CountWave;
    bool IsPatrol;
    bool IsOnBeforeStartBattleCalled = false;

    bool IsArenaBattle() const { return BattleType == PBattleType_ArenaPVP; }
    bool IsForceHideCards() const { return IsArenaBattle(); }
};

// The enemies a pre-battle previews and the views that show them: the room map's current room and its views.
struct EnemyPreviewSource {
    std::vector<std::shared_ptr<Character>> Enemies;
    Views::CharacterViewsContainer* Views = nullptr;
};

} // namespace BattleUITypes

// The screen layer of a battle room. Pre-battle mode shows the team's health, the buttons that leave, open the
// team and start the fight, the waves, the ready special cards and a preview of the enemies; battle mode the
// mana bar, the card row, the boss panel and the pause button. One animation state, "default", moves it from
// pre-battle to battle to hidden: its events call the `Call_` methods, and it stands still at its two pause
// events until someone lets it go on.
class BattleUI final : public Engine::Component {
public:
    using StateType = BattleUITypes::StateType;
    using PreBattleArgs = BattleUITypes::PreBattleArgs;
    using EnemyPreviewSource = BattleUITypes::EnemyPreviewSource;

    static constexpr const char* defaultState = "default";
    static constexpr float EarlyStageShift = -250.0f;
    static constexpr float CardsAutoScrollSeconds = 0.8333333f;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::CanvasGroup> common0;
    Engine::Ref<Engine::CanvasGroup> internal_prebattleModeContent;
    Engine::Ref<ToBattleButton> toBattleButton;
    Engine::Ref<Engine::Button> toTeamButton;
    Engine::Ref<Engine::Text> toTeamButtonText;
    Engine::Ref<Engine::Button> runawayButton;
    Engine::Ref<Engine::Text> runawayButtonText;
    Engine::Ref<BattleTeamHealthProgressbar> teamHealthProgressbar;
    Engine::Ref<Engine::Transform> prebattle_noSkillsTextPanel;
    Engine::Ref<Engine::Text> prebattle_noSkillsText;
    Engine::Ref<Engine::Transform> prebattle_dischargedSkillsTextPanel;
    Engine::Ref<Engine::Text> prebattle_dischargedSkillsText;
    Engine::Ref<Engine::Animator> wavesInfoPanelAnimator;
    Engine::Ref<Engine::Text> wavesInfoText;
    Engine::Ref<Engine::Button> debugWinBattleButton;
    Engine::Ref<Engine::Button> debugLooseBattleButton;
    Engine::Ref<Engine::Button> debugSimulateBattleButton;
    Engine::Ref<Presentation::ManaProgressbar> manaProgressbar;
    Engine::Ref<Presentation::SkillCardsPanel> skillCardsPanel;
    Engine::Ref<Presentation::BossPanel> bossPanel;
    Engine::Ref<Engine::Transform> battle_noSkillsTextPanel;
    Engine::Ref<Engine::Text> battle_noSkillsText;
    Engine::Ref<Engine::Transform> battle_dischargedSkillsTextPanel;
    Engine::Ref<Engine::Text> battle_dischargedSkillsText;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::Transform> pauseButtonGlow;
    Engine::Ref<Engine::Transform> pauseButtonPauseIcon;
    Engine::Ref<Engine::Transform> pauseButtonResumeIcon;
    Engine::Ref<Engine::Transform> pauseTextPanel;
    Engine::Ref<Engine::Text> pauseText;
    Engine::Ref<Engine::Text> pauseSkillsDescText;

    BattleUI();
    ~BattleUI() override;

    static void RegisterCalls(Engine::NamedCalls& calls);

    // ---- the flow ----
    void DisplayPreBattleMode(PreBattleArgs args);
    void DisplayBattleMode(PBattleType battleType, std::function<void()> refreshNotCards,
                           std::function<void()> refreshCards);
    void OnBeforeStartBattle();
    void Hide();
    // From battle mode the animation plays on to its end; in any other state the overlay hides at once.
    void TryHideWithAnim(std::function<void()> afterHideCallback = {});

    // ---- the animation's events ----
    void Call_PauseAnimator(int stateType);
    void Call_RefreshPreBattle();
    void Call_ShowEnemyPreview();
    void Call_RefreshBattleMode_NotCards();
    void Call_RefreshBattleMode_Cards();
    void Call_Hide();

    // ---- what the room map listens to ----
    Engine::Observable<Engine::Unit> OnRunaway();
    // Empty from the to-battle button, a result from the debug buttons.
    Engine::Observable<std::optional<PBattleResult>> OnBattleClick();
    Engine::Observable<Engine::Unit> OnBattleSimulate();
    Engine::Observable<Engine::Unit> Enabled() const { return enabledSubject.AsObservable(); }
    // The room map hands the preview its current room; without a source the preview shows nothing.
    void SetEnemyPreviewSource(std::function<std::optional<EnemyPreviewSource>()> source)
    {
        enemyPreviewSource = std::move(source);
    }

    // ---- pause: the World group's flag ----
    bool IsBattlePaused() const;
    void SetBattlePaused(bool value);
    std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>> IsBattlePausedRP();

    Presentation::ManaProgressbar* ManaProgressbar() const;
    Presentation::SkillCardsPanel* SkillCardsPanel() const;
    Presentation::BossPanel* BossPanel() const;
    void SetEnabledForContainerCanvas(bool enabled);
    bool IsActiveSelf() const;

    StateType StateOnPause() const { return stateOnPause; }
    const std::optional<PreBattleArgs>& CurrentPreBattleArgs() const { return preBattleArgs; }
    // The views that show a preview panel; a view gone since reads empty.
    const std::vector<std::weak_ptr<Views::CharacterView>>& EnemyPreviewViews() const { return tmpEnemyViews; }
    bool IsCardsAutoScrolling() const { return cardsAutoScrollLeft.has_value(); }

    // Whether the player's stage lets the special cards play (a current player above stage 604).
    static bool IsSkillsStageOk();
    // Whether the world flow is in a patrol.
    static bool IsPatrolFlow();
    // Public beside the engine's call: the developer panel plays the application's pause to the overlay alone.
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void WireButtons();
    void ToBattle(std::optional<PBattleResult> result);
    void OnTeamButton();
    void SubscribeWhileEnabled();
    void RefreshTeamHealthProgressbar();
    void RefreshCardsPreBattle();
    void RefreshWavesInfo();
    void AfterCards_RefreshNoSkillsText(Engine::Transform* noSkillsTextPanel, Engine::Text* noSkillsText,
                                        Engine::Transform* dischargedSkillsTextPanel,
                                        Engine::Text* dischargedSkillsText);
    static void RefreshDischargedSkillsElems(bool discharged, Engine::Transform* panel, Engine::Text* text);
    std::optional<std::string> NoSkillsKey() const;
    bool IsRowEmpty() const;
    void RefreshPauseUI();
    void RefreshPosBattleUI();
    void HideEnemyPreview();
    void ShowEnemyOf(const std::shared_ptr<Character>& enemy, Views::CharacterView& view);
    void ShowBossOf(const std::shared_ptr<Character>& boss);
    void StopCardsAutoScroll() { cardsAutoScrollLeft.reset(); }
    void StartCardsAutoScroll();
    // The card row's part of the flow.
    void ResetCardsScroll();
    void CloseAndHideCards();
    void SubscribeCardsDischarged();
    void TryInitCanvas();
    bool IsPreBattleRefreshAllowed() const
    {
        return stateOnPause == StateType::Unset || stateOnPause == StateType::PreBattle;
    }

    std::unique_ptr<Engine::Subject<Engine::Unit>> runaway;
    std::unique_ptr<Engine::Subject<std::optional<PBattleResult>>> toBattle;
    std::unique_ptr<Engine::Subject<Engine::Unit>> toBattleSimulate;
    StateType stateOnPause = StateType::Unset;
    Engine::CompositeDisposable disposables;
    Engine::CompositeDisposable buttonWiring;
    Engine::Subscription cardsDischarged;
    std::vector<std::weak_ptr<Views::CharacterView>> tmpEnemyViews;
    std::optional<PreBattleArgs> preBattleArgs;
    std::function<void()> afterHideCallback;
    std::function<void()> preBattleOnPauseCallback;
    std::optional<float> _defaultY_BossPanel;
    std::optional<float> _defaultY_PauseButton;
    std::shared_ptr<Engine::ReactiveProperty<bool>> _isBattlePausedRP;
    // Seconds the card row still follows its scroll, or none.
    std::optional<float> cardsAutoScrollLeft;
    std::function<void()> battle_refreshNotCards;
    std::function<void()> battle_refreshCards;
    std::function<std::optional<EnemyPreviewSource>()> enemyPreviewSource;
    Engine::Ref<Engine::CanvasRaycaster> _graphicRaycaster;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Subject<Engine::Unit> enabledSubject;
};

// The scene's battle overlay; it must sit on the holder's object.
class BattleUISingleton final : public ComponentMonoSingleton<BattleUISingleton, BattleUI> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<BattleUISingleton>();
    }
};

} // namespace Game::Presentation
