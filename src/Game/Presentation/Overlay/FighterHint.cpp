/*
 * Fills and animates the popup that describes one fighter. A Model is a snapshot taken from a live
 * fighter or from a character view's arguments; Display writes it into the widgets, activates the
 * object and plays the showing clip. Closing with animation takes two steps: Hide(true) starts the
 * hiding clip, and the clip's end event calls Call_HideAnimCompleted, which deactivates the
 * object. State icons come from a pool and are rebuilt on each refresh, and each carries a click
 * handler that opens a further hint.
 */
#include "Game/Presentation/Overlay/FighterHint.h"

#include <cstdlib>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/CurMaxProgress.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Presentation/Overlay/FighterHintState.h"
#include "Game/UI/Framework/Hints/Simple1ItemHint.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"

namespace Game::Presentation {

namespace {

// Like the helpers below, it skips a null reference, so a hint can lack a widget without its
// callers having to check.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (Engine::Text* shown = label.Get()) shown->SetTextFixed(text);
}

void SetTranslated(const Engine::Ref<Engine::Text>& label, std::string_view key)
{
    if (Engine::Text* shown = label.Get()) TextLabelExtension::SetTextFixedTranslated(*shown, key);
}

void SetActive(const Engine::Ref<Engine::Transform>& part, bool active)
{
    if (Engine::Transform* t = part.Get()) t->GetGameObject().SetActive(active);
}

// A bar of no maximum reads as the bars everywhere else do: nothing over nothing is full.
void Fill(const Engine::Ref<Engine::Image>& filler, const Engine::Ref<Engine::Text>& cur,
          const Engine::Ref<Engine::Text>& max, const Engine::Ref<Engine::Text>& label, int value, int maximum,
          std::string_view key)
{
    // The bar takes the normalized share while the texts show the raw numbers, for example "30"
    // and "/40".
    if (Engine::Image* image = filler.Get()) image->SetFillAmount(CurMaxProgress(value, maximum).Normalized());
    SetText(cur, std::to_string(value));
    SetText(max, fmt::format("/{0}", maximum));
    SetTranslated(label, key);
}

// Returns the first of the shared user's pets with this kind. Null covers both no user and no such
// pet, and Refresh hides the pet-only panels for either. The returned pointer shares ownership, so
// the pet outlives the local user pointer.
std::shared_ptr<const Pet> FindPet(const std::string& kind)
{
    const std::shared_ptr<User> user = UserHolder::SharedUser();
    if (!user) return nullptr;
    for (const std::shared_ptr<Pet>& pet : user->Pets())
        if (pet && pet->Kind() == kind) return pet;
    return nullptr;
}

} // namespace

namespace FighterHintTypes {

// The other two constructors delegate here. Kind and the state list are taken by value and moved
// in, so the model owns its list.
Model::Model(bool isEnemy, std::string kind, int level, int strength, int health, int maxHealth, int endurance,
             int maxEndurance, int manaCapacity, int maxManaCapacity, int intelligence, int defaultIntellegence,
             FighterHintTypes::StateList states)
    : IsEnemy(isEnemy), Kind(std::move(kind)), Level(level), Strength(strength), Health(health), MaxHealth(maxHealth),
      Endurance(endurance), MaxEndurance(maxEndurance), ManaCapacity(manaCapacity), MaxManaCapacity(maxManaCapacity),
      Intelligence(intelligence), DefaultIntellegence(defaultIntellegence), States(std::move(states))
{
}

// Copies the numbers as they are now, so later changes to the fighter show only through a new
// model. The state list is a new vector, but its states are shared with the fighter. Its two ends
// come from separate calls, so States() has to return a reference to one and the same container.
Model::Model(const BattleLogic::CFighter& fighter)
    : Model(!fighter.IsPlayer(), fighter.Kind(), fighter.Level(), fighter.Strength(), fighter.Health(),
            fighter.MaxHealth, fighter.Endurance(), fighter.MaxEndurance(), fighter.ManaCapacityInt(),
            fighter.MaxManaCapacity(), fighter.Intelligence(), fighter.DefaultIntellegence(),
            FighterHintTypes::StateList(fighter.States().begin(), fighter.States().end()))
{
}

// One value is known for each stat, so it serves as both current and maximum: an endurance of 40
// reads 40/40. A null Health becomes 0 of 0. Passing the same intelligence twice makes
// IntelligenceText leave out the brackets.
Model::Model(const Widgets::CommonHintTypes::FighterArgs& args)
    : Model(args.IsEnemy, args.Kind, args.Level, args.Strength, args.Health ? args.Health->Value() : 0,
            args.Health ? args.Health->Value() : 0, args.Endurance, args.Endurance, args.ManaCapacity,
            args.ManaCapacity, args.Intelligence, args.Intelligence, {})
{
}

} // namespace FighterHintTypes

std::string FighterHint::IntelligenceText(int intelligence, int defaultIntelligence)
{
    // Widened before subtracting, because the difference of two ints may not fit an int:
    // 2000000000 minus -2000000000 is 4000000000.
    const long long d = static_cast<long long>(intelligence) - defaultIntelligence;
    // The sign is printed separately from the absolute difference. For 12 against a default of 9,
    // d is 3 and the suffix is " (9+3)"; for 4 against 9, d is -5 and the suffix is " (9-5)".
    const std::string suffix =
        d == 0 ? std::string()
               : fmt::format("{0}({1}{2}{3})", " ", defaultIntelligence, d < 0 ? '-' : '+', std::llabs(d));
    return fmt::format("{0}{1}", intelligence, suffix);
}

void FighterHint::Awake()
{
    // Registering again keeps the first registration, so every hint may ask.
    Engine::Runtime::Current().Calls().For<FighterHint>().Add("Call_HideAnimCompleted",
                                                              &FighterHint::Call_HideAnimCompleted);
    if (Engine::Button* close = bgCloseButton.Get()) {
        // The listener holds a checked Ref instead of a bare this, so a click that comes after the
        // hint is gone does nothing.
        Engine::Ref<FighterHint> self(this);
        closeWiring = close->AddListener([self] {
            if (FighterHint* alive = self.Get()) alive->Hide(true);
        });
    }
}

// Releases the close listener and the icons' click handlers, so neither the button nor the pooled
// icons keep handlers set up by a destroyed hint.
void FighterHint::OnDestroy()
{
    closeWiring.Dispose();
    stateClicks.Clear();
}

// The widgets are filled before the object is activated, so a hidden hint does not reappear with
// the previous fighter's data. The clip starts after activation and from time 0, so displaying
// again replays it from the beginning.
void FighterHint::Display(const Model& model)
{
    Refresh(model);
    GetGameObject().SetActive(true);
    if (Engine::Animator* clips = animator.Get()) clips->Play(showAnim, 0, 0.0f);
}

// With an animator, the early return leaves the object active while the clip runs, and
// Call_HideAnimCompleted finishes with Hide(false). The hiding clip must therefore raise that
// event, or the hint stays active. Without an animator the object is deactivated at once, even
// when animation was asked for.
void FighterHint::Hide(bool withAnim)
{
    if (withAnim) {
        if (Engine::Animator* clips = animator.Get()) {
            clips->Play(hideAnim, 0, 0.0f);
            return;
        }
    }
    GetGameObject().SetActive(false);
}

void FighterHint::Refresh(const Model& model)
{
    // The model carries no stars; they are read from the user's pet of the same kind at each
    // refresh.
    const std::shared_ptr<const Pet> pet = FindPet(model.Kind);
    if (Engine::Text* name = nameText.Get()) {
        // The kind is used directly as the translation key of the name, and also yields the
        // avatar's name below.
        TextLabelExtension::SetTextFixedTranslated(*name, model.Kind);
        name->SetColor(model.IsEnemy ? enemyNameColor : myNameColor);
    }
    avatarRequest.Load(GlobalUIConstants::GetCharacterAvatarName_Normal(model.Kind), avatar);
    SetText(levelValueText, std::to_string(model.Level));
    SetTranslated(levelLabelText, "level_short_1");
    SetText(starValueText, std::to_string(pet ? pet->StarsRP().Value() : 0));
    // Both panels apply to a pet only. They are set on each refresh, in both directions, because
    // the same hint shows one fighter after another.
    SetActive(starPanel, pet != nullptr);
    SetActive(fighterWayPanel, pet != nullptr);
    Fill(healthFiller, healthCurText, healthMaxText, healthLabelText, model.Health, model.MaxHealth, "health");
    Fill(enduranceFiller, enduranceCurText, enduranceMaxText, enduranceLabelText, model.Endurance, model.MaxEndurance,
         "endurance");
    Fill(manaFiller, manaCurText, manaMaxText, manaLabelText, model.ManaCapacity, model.MaxManaCapacity,
         "mana_capacity");
    SetTranslated(strengthLabelText, "strength");
    SetText(strengthValueText, std::to_string(model.Strength));
    SetTranslated(concentrationLabelText, "intelligence");
    SetText(concentrationValueText, IntelligenceText(model.Intelligence, model.DefaultIntellegence));
    RefreshStates(model);
}

// Rebuilds the row of icons: the old click handlers are dropped, the icons go back to the pool,
// and one is taken for each visible state in the model's order.
void FighterHint::RefreshStates(const Model& model)
{
    stateClicks.Clear();
    FighterHintStatePool* pool = statePool.Get();
    if (pool) pool->ReleaseAll();
    bool anyShown = false;
    for (const std::shared_ptr<const BattleLogic::State>& state : model.States) {
        // Null states and those tagged hidden get no icon and do not count as shown, so a fighter
        // with hidden states alone gets the "no states" label.
        if (!state || state->Tags().Has(BattleCommon::Tag::hidden)) continue;
        // Set before the pool is checked, so the label below follows the fighter's states even
        // when no icon can be drawn.
        anyShown = true;
        if (!pool) continue;
        FighterHintState* icon = pool->Get().Get();
        if (!icon) continue;
        icon->Refresh(FighterHintState::Model(state));
        // A pooled icon may still have subscribers from an earlier use; without this, one tap
        // could open several hints.
        icon->ClearEvents();
        // The handler captures nothing and reads the model from the sender at the time of the tap.
        // It therefore describes the state that the icon shows then, and keeps neither the hint
        // nor the loop's state alive.
        stateClicks.Add(icon->Clicked().Subscribe([](FighterHintState& sender, const FighterHintState::EventArgs&) {
            const FighterHintState::Model& shown = sender.CurrentModel();
            const Translator& texts = Translator::Singleton();
            const std::string key = shown.KindStrWithPrefix();
            // The prefixed kind is the key of the title, and with "_desc" added it is the key of
            // the description. A second line names the translated kind of whoever applied the
            // state.
            const std::string description = texts.Translate(key + "_desc") + "\n" +
                                            texts.Translate("state_applier_field") + ": " +
                                            texts.Translate(shown.State->Applier().Kind());
            MainUISingleton::TryShowItemHint(
                key, Engine::Ref<Engine::RectTransform>(sender.GetGameObject().GetComponent<Engine::RectTransform>()),
                0.0f, 0.5f, false, false,
                Simple1ItemHint::CustomArgs(Simple1ItemHint::ElementsMode::_1, texts.Translate(key), description));
        }));
    }
    SetTranslated(statesLabelText, anyShown ? "fighter_hint_states" : "fighter_hint_no_states");
}

// Carries over the widget references, colours and clip names. The close listener, the click
// handlers and the avatar request are left out, and the clone adds its own close listener in
// Awake. A new widget field has to be added both here and in RemapReferences.
Engine::Component* FighterHint::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FighterHint>();
    copy->animator = animator;
    copy->bgCloseButton = bgCloseButton;
    copy->nameText = nameText;
    copy->avatar = avatar;
    copy->levelValueText = levelValueText;
    copy->levelLabelText = levelLabelText;
    copy->starPanel = starPanel;
    copy->starValueText = starValueText;
    copy->fighterWayPanel = fighterWayPanel;
    copy->fighterWayIcon = fighterWayIcon;
    copy->fighterWayText = fighterWayText;
    copy->healthFiller = healthFiller;
    copy->healthCurText = healthCurText;
    copy->healthMaxText = healthMaxText;
    copy->healthLabelText = healthLabelText;
    copy->enduranceFiller = enduranceFiller;
    copy->enduranceCurText = enduranceCurText;
    copy->enduranceMaxText = enduranceMaxText;
    copy->enduranceLabelText = enduranceLabelText;
    copy->manaFiller = manaFiller;
    copy->manaCurText = manaCurText;
    copy->manaMaxText = manaMaxText;
    copy->manaLabelText = manaLabelText;
    copy->strengthValueText = strengthValueText;
    copy->strengthLabelText = strengthLabelText;
    copy->concentrationValueText = concentrationValueText;
    copy->concentrationLabelText = concentrationLabelText;
    copy->statesLabelText = statesLabelText;
    copy->statePool = statePool;
    copy->myNameColor = myNameColor;
    copy->enemyNameColor = enemyNameColor;
    copy->showAnim = showAnim;
    copy->hideAnim = hideAnim;
    return copy;
}

// Covers the references only, as colours and clip names are plain values. A reference left out
// here would keep pointing at the original's widget, so the clone would write into the wrong hint.
void FighterHint::RemapReferences(const Engine::CloneMap& map)
{
    animator = map.Remap(animator);
    bgCloseButton = map.Remap(bgCloseButton);
    nameText = map.Remap(nameText);
    avatar = map.Remap(avatar);
    levelValueText = map.Remap(levelValueText);
    levelLabelText = map.Remap(levelLabelText);
    starPanel = map.Remap(starPanel);
    starValueText = map.Remap(starValueText);
    fighterWayPanel = map.Remap(fighterWayPanel);
    fighterWayIcon = map.Remap(fighterWayIcon);
    fighterWayText = map.Remap(fighterWayText);
    healthFiller = map.Remap(healthFiller);
    healthCurText = map.Remap(healthCurText);
    healthMaxText = map.Remap(healthMaxText);
    healthLabelText = map.Remap(healthLabelText);
    enduranceFiller = map.Remap(enduranceFiller);
    enduranceCurText = map.Remap(enduranceCurText);
    enduranceMaxText = map.Remap(enduranceMaxText);
    enduranceLabelText = map.Remap(enduranceLabelText);
    manaFiller = map.Remap(manaFiller);
    manaCurText = map.Remap(manaCurText);
    manaMaxText = map.Remap(manaMaxText);
    manaLabelText = map.Remap(manaLabelText);
    strengthValueText = map.Remap(strengthValueText);
    strengthLabelText = map.Remap(strengthLabelText);
    concentrationValueText = map.Remap(concentrationValueText);
    concentrationLabelText = map.Remap(concentrationLabelText);
    statesLabelText = map.Remap(statesLabelText);
    statePool = map.Remap(statePool);
}

} // namespace Game::Presentation
