/*
 * Feeds the overlay's mana bar, card row and boss panel from the running battle, and passes a tap
 * on a battle card back to the performer as a cast. Activation creates a fresh state object and
 * stores two refresh steps in the overlay; each step holds that object weakly and does nothing
 * once it is replaced or dropped. The steps read the deck through the performer and give the views
 * mirrored values, so a refresh first ends the following set up by the one before it. The
 * pre-battle row is built by static methods from the player's own cards and needs no activation.
 */
#include "Game/Presentation/Overlay/BattleUIModeController.h"

#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/CardEntities/ProtoEntitiesExtensions.CardEntities.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/ManaProgressbar.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "game_proto.patrol.pb.h"

namespace Game::Presentation {

namespace {

using CardModel = Playables::SkillCardTypes::Model;
using CardModelPtr = Playables::SkillCardTypes::ModelPtr;

Logger& Log()
{
    static Logger& log = Logger::Create("BattleUIModeController");
    return log;
}

// For calls that need the overlay to exist; paths that can also run while the scene is torn down
// go through TryOverlay and check for null.
BattleUI& Overlay()
{
    return BattleUISingleton::Component();
}

// The overlay when the scene still has it (not while the scene goes).
BattleUI* TryOverlay()
{
    return BattleUISingleton::HasSingleton() && BattleUISingleton::HasComponent() ? &BattleUISingleton::Component()
                                                                                  : nullptr;
}

// A value of the battle as the views see it: a copy that follows the battle's own while `following` lives.
template <class T>
std::shared_ptr<Engine::ReactiveProperty<T>> Mirror(const Engine::IReadOnlyReactiveProperty<T>& source,
                                                    Engine::CompositeDisposable& following)
{
    // The copy starts with the source's present value, so a view can read it before the first
    // change arrives. The subscription holds it weakly: the views that take the returned pointer
    // decide how long it lives, and a value that arrives after they drop it is ignored.
    auto copy = std::make_shared<Engine::ReactiveProperty<T>>(source.Value());
    std::weak_ptr<Engine::ReactiveProperty<T>> weak = copy;
    following.Add(source.Subscribe([weak](const T& value) {
        if (auto alive = weak.lock()) alive->SetValue(value);
    }));
    return copy;
}

template <class T>
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>> Constant(T value)
{
    return std::make_shared<Engine::ReactiveProperty<T>>(value);
}

// Decides the second argument of InitAndDisplay for the battle row only; the pre-battle row passes
// true in every game mode.
bool IsNewRow()
{
    return GameConfig::GameMode() != GameMode::Default;
}

// The hint of the tapped pre-battle card; the row never casts there.
bool ShowCardHint(Playables::OnyraCardEffect& effect)
{
    // True is returned on both paths, so a tap on an effect without a card or model still counts
    // as handled and merely shows no hint.
    Playables::SkillCard* card = effect.GetSkillCard();
    if (!card || !card->CurrentModel()) return true;
    MainUISingleton::TryShowItemHint(card->CurrentModel()->Kind,
                                     Engine::Ref<Engine::RectTransform>(card->CardRectTransform()), 0.0f, 0.5f, false,
                                     false);
    return true;
}

// The card's energy in the patrol: its record there, or full while the patrol has not used it yet.
int PatrolEnergyOf(const User& user, const Skill& skill)
{
    // The first record of the card's kind wins. With a maximum of 3 and a record of 1 the answer
    // is 1; with no patrol, or no record of that kind, it is 3.
    if (const PPatrol* patrol = user.CurrentPatrol())
        for (const auto& spell : patrol->spells())
            if (spell.kind() == skill.Kind()) return spell.energy();
    return skill.MaxEnergy();
}

} // namespace

// What one activation hands out; the refresh steps and the row's calls reach the battle only while it lives.
class BattleUIModeController::Activation {
public:
    explicit Activation(BattlePerformer& performer) : performer(&performer), alive(performer.AliveHandle()) {}

    // The performer while it lives.
    BattlePerformer* Performer() const { return alive.expired() ? nullptr : performer; }
    BattleLogic::Onyra* Deck() const
    {
        // Null when the performer is gone, when it has no battle or when the battle has no deck.
        // Both refresh steps treat these cases alike and hide their view.
        BattlePerformer* live = Performer();
        BattleLogic::Battle* battle = live ? live->Battle() : nullptr;
        return battle ? battle->GetOnyra() : nullptr;
    }

    // This raw pointer may outlive its target, so check `alive` before using it, or go through
    // Performer().
    BattlePerformer* performer;
    std::weak_ptr<const bool> alive;
    // Two separate groups, because the mana bar and the card row refresh in separate steps:
    // clearing one must not cut off the values the other still shows.
    Engine::CompositeDisposable manaFollowing;
    Engine::CompositeDisposable cardsFollowing;
};

BattleUIModeController::BattleUIModeController() = default;

BattleUIModeController::~BattleUIModeController() = default;

std::shared_ptr<BattleUIModeController> BattleUIModeController::Install()
{
    auto mode = std::make_shared<BattleUIModeController>();
    UIModeHooks::SetBattleMode(mode);
    return mode;
}

IBattleUIModeController* BattleUIModeController::ActivateFor(BattlePerformer& performer)
{
    // The cast moves from the type ActivateBattle returns to the performer's interface, and gives
    // null when the active mode does not implement it.
    return dynamic_cast<IBattleUIModeController*>(GlobalUIModeController::Singleton().ActivateBattle(performer));
}

void BattleUIModeController::InternalActivate(const ActivationArgs& args)
{
    // Thrown before anything is changed, so a call without a performer leaves the previous
    // activation in place.
    if (!args.BattlePerformer) throw ArgumentNullException("battle");
    // The assignment releases the activation before it. Its only owner is this member, so refresh
    // steps handed out for an earlier battle find their weak handle expired.
    activation = std::make_shared<Activation>(*args.BattlePerformer);
    disposables.Add(DialogsManager::Singleton().DialogsRefreshed().Subscribe(
        [this](const Engine::Unit&) { ApplyWorldPauseRule(); }));
    BattleUI& overlay = Overlay();
    if (BossPanel* panel = overlay.BossPanel()) panel->TryClearAndHideIfVisibleAndEmpty();
    // The overlay keeps both steps beyond this call. Capturing the activation strongly would keep
    // it alive after deactivation; the weak handle also guards `this`, since the activation dies
    // with the mode that owns it.
    std::weak_ptr<Activation> weak = activation;
    overlay.DisplayBattleMode(
        args.BattlePerformer->BattleType(),
        [this, weak] {
            if (weak.lock()) RefreshNotCards();
        },
        [this, weak] {
            if (weak.lock()) RefreshCards();
        });
}

void BattleUIModeController::InternalDeactivate()
{
    // While an activation is running nothing is torn down here: the overlay is not told to hide,
    // and the old state stays until InternalActivate replaces it.
    if (IsActivateRunning()) return;
    // The refresh steps still stored in the overlay find no activation any more.
    activation.reset();
    bossMirrors.Clear();
    // A dialog that closes after the switch would find nobody to resume the world.
    if (worldPausedByDialogs) {
        TickableManager& ticks = TickableManagerSingleton::Component();
        ticks.SetGroupPaused(WorldGroupId, false);
        ticks.SetGroupPaused(WorldUltimaGroupId, false);
        worldPausedByDialogs = false;
    }
    // Deactivation can come while the scene goes, when there is no overlay left to hide.
    if (BattleUI* overlay = TryOverlay()) overlay->TryHideWithAnim();
}

void BattleUIModeController::ApplyWorldPauseRule()
{
    // Both groups are written on every dialog refresh, not only on a change. The flag records the
    // last result, so that deactivation resumes the world only if this rule was holding it.
    const bool paused = DialogsManager::Singleton().HasDisplayedDialogs();
    TickableManager& ticks = TickableManagerSingleton::Component();
    ticks.SetGroupPaused(WorldGroupId, paused);
    ticks.SetGroupPaused(WorldUltimaGroupId, paused);
    worldPausedByDialogs = paused;
}

void BattleUIModeController::RefreshNotCards()
{
    BattleUI& overlay = Overlay();
    ManaProgressbar* bar = overlay.ManaProgressbar();
    BattleLogic::Onyra* deck = activation ? activation->Deck() : nullptr;
    if (!bar) return;
    if (!deck) {
        bar->Hide();
        return;
    }
    // Must come before Mirror, which adds its subscription to this same group; clearing afterwards
    // would freeze the new bar at its starting value.
    activation->manaFollowing.Clear();
    auto [mana, maxMana] = deck->GetManasRP();
    bar->Display(
        std::make_shared<ManaProgressbar::Model>(Mirror<float>(mana, activation->manaFollowing), std::move(maxMana)));
}

void BattleUIModeController::RefreshCards()
{
    BattleUI& overlay = Overlay();
    SkillCardsPanel* panel = overlay.SkillCardsPanel();
    if (!panel) return;
    BattleLogic::Onyra* deck = activation ? activation->Deck() : nullptr;
    if (!deck) {
        panel->Hide();
        return;
    }
    Activation& current = *activation;
    // Ends the mana and energy mirrors of the row shown before; without this each refresh would
    // leave another set of subscriptions running.
    current.cardsFollowing.Clear();
    auto [manaSource, maxMana] = deck->GetManasRP();
    // One mirror of the mana serves all cards of the row, while each card gets its own mirror of
    // its energy below.
    const auto mana = Mirror<float>(manaSource, current.cardsFollowing);
    const auto paused = overlay.IsBattlePausedRP();
    std::vector<CardModelPtr> cards;
    int index = 0;
    for (const auto& card : deck->Cards()) {
        // The deck finds the card to cast by its position, so the index is the position.
        SimpleProgressbarView::Model energy(Mirror<int>(card->EnergyRP(), current.cardsFollowing),
                                            Constant<int>(card->MaxEnergy()), nullptr, {});
        cards.push_back(std::make_shared<const CardModel>(index, card->Kind(), card->RequiredMana(), mana, maxMana,
                                                          std::move(energy), card->EnergyInCharge(), card->MaxCharges(),
                                                          true, paused));
        ++index;
    }
    // The row's callbacks capture the handle and the raw pointer instead of the activation, and
    // test the handle before they touch the performer. A late tap then answers false and a late
    // result query answers None.
    std::weak_ptr<const bool> alive = current.alive;
    BattlePerformer* performer = current.performer;
    auto onClick = [alive, performer](Playables::OnyraCardEffect& effect) {
        Playables::SkillCard* card = effect.GetSkillCard();
        if (alive.expired() || !card || !card->CurrentModel()) return false;
        return performer->ApplyOnyraCard(effect, card->CurrentModel()->ObjectKey);
    };
    auto result = [alive, performer] {
        return alive.expired() ? BattleLogic::BattleResult::None : performer->CalcBattleResult();
    };
    // The row may ask after the overlay is destroyed; the reference then gives null and the battle
    // counts as not paused.
    Engine::Ref<BattleUI> overlayRef(&overlay);
    auto isPaused = [overlayRef] {
        BattleUI* live = overlayRef.Get();
        return live && live->IsBattlePaused();
    };
    const User* user = UserHolder::User();
    // Stage 604 still disables the row and 605 is the first that does not. Without a player the
    // row is not disabled.
    const bool disabled = user && user->Stage() < 605;
    auto model =
        std::make_shared<const SkillCardsPanel::Model>(std::move(cards), onClick, result, disabled, isPaused, false);
    panel->InitAndDisplay(std::move(model), IsNewRow()).Forget();
}

void BattleUIModeController::prebattle_refreshCards(const BattleUI::PreBattleArgs& args)
{
    RefreshPrebattleCards(args, Overlay().SkillCardsPanel());
}

void BattleUIModeController::RefreshPrebattleCards(const BattleUI::PreBattleArgs& args, SkillCardsPanel* panel)
{
    // Held as a shared pointer, so the player stays alive while the row is built even if the
    // holder switches to another one.
    const std::shared_ptr<User> user = UserHolder::SharedUser();
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    std::vector<CardModelPtr> cards;
    if (user && dictionary) {
        const bool isPatrol = BattleUI::IsPatrolFlow();
        int index = 0;
        // The index advances only for cards that enter the row, since a kind without a skill is
        // skipped first: of three kinds with the second missing, the others get 0 and 1.
        for (const std::string& kind : user->GetReadyToBattleSkills(isPatrol)) {
            std::shared_ptr<Skill> skill = user->GetSkill(kind);
            if (!skill) continue;
            if (isPatrol) {
                // A copy shows the patrol's energy; the player's own card keeps its energy.
                const int energy = PatrolEnergyOf(*user, *skill);
                skill = std::make_shared<Skill>(PBaseCard(*skill->Record()));
                skill->ChangeEnergy(ProtoEntitiesExtensions::PRegenerableValue_Regen(energy), false);
            }
            (void)dictionary->GetOnyraCardConfig(kind);
            // This pointer shares ownership of the skill but points at its energy property. The
            // patrol copy has no other lasting owner and would be destroyed at the end of the loop
            // pass, leaving the view with a dangling property.
            SimpleProgressbarView::Model energy(
                std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>(skill, &skill->EnergyRP()),
                skill->MaxEnergyRP(), nullptr, {});
            // There is no battle to supply mana, so cost, mana and maximum are all zero, and the
            // pause value is a constant true instead of the overlay's own.
            cards.push_back(std::make_shared<const CardModel>(index, kind, 0, Constant<float>(0.0f), Constant<int>(0),
                                                              std::move(energy), skill->EnergyInCharge(),
                                                              skill->MaxCharges(), false, Constant<bool>(true)));
            ++index;
        }
    } else {
        // Not fatal: the row is still set up below, with no cards in it.
        Log().LogWarning("prebattle_refreshCards: null User or GameDictionary, empty value will be used...");
    }
    auto model = std::make_shared<const SkillCardsPanel::Model>(
        std::move(cards), ShowCardHint, [] { return BattleLogic::BattleResult::None; }, false, [] { return false; },
        true);
    if (!panel) return;
    // Arena battles hide the row even when the player has ready cards.
    if (args.IsForceHideCards())
        panel->Hide();
    else
        panel->InitAndDisplay(std::move(model), true).Forget();
}

BossPanel* BattleUIModeController::InitAndDisplayBossPanel(const std::string& kind, int level,
                                                           const Engine::ReactiveProperty<int>& health, int maxHealth,
                                                           const Engine::ReactiveProperty<int>& endurance,
                                                           int maxEndurance)
{
    BossPanel* panel = Overlay().BossPanel();
    if (!panel) return nullptr;
    // Stops the previous boss's health and endurance from being followed once the panel shows
    // another. This group belongs to the mode, not to the activation, so card and mana refreshes
    // leave it alone.
    bossMirrors.Clear();
    // Health and endurance follow the battle, but the maxima are fixed here; a maximum that
    // changes later needs another call to show.
    panel->InitAndDisplay(BossPanel::Model(
        kind, level,
        SimpleProgressbarView::Model(Mirror<int>(health, bossMirrors), Constant<int>(maxHealth), nullptr, {}),
        SimpleProgressbarView::Model(Mirror<int>(endurance, bossMirrors), Constant<int>(maxEndurance), nullptr, {})));
    return panel;
}

void BattleUIModeController::ClearAndHideBossPanel()
{
    // Following ends first and in any case, even when the overlay is already gone and there is no
    // panel to hide.
    bossMirrors.Clear();
    if (BattleUI* overlay = TryOverlay())
        if (BossPanel* panel = overlay->BossPanel()) panel->ClearAndHide();
}

} // namespace Game::Presentation
