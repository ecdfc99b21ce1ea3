/*
 * Shows a pop-up hint for a named item or a fighter, and builds the argument objects that feed it.
 * Display checks the arguments, stores them in curArgs, fills the matching content, then starts
 * the show clip and the move from the tapped object to the centre. Later steps read curArgs to
 * pick the content, the camera that locates the object and whether the status panels are touched.
 * PlayHide starts the hide clip, whose end event leads to Hide, which drops curArgs last. The
 * status panels sit behind one static pointer shared between hints.
 */
#include "Game/UI/Widgets/Hints/CommonHint.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Character.h"
#include "Game/UI/Widgets/Common/AnimatorStates.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Widgets {

using CommonHintTypes::IStatusPanels;
using ViewParts::SetActive;
using ViewParts::SetText;

namespace {
Logger& logger = Logger::Create<CommonHint>();

// Until the battle presentation installs its panels.
class NoStatusPanels final : public IStatusPanels {
public:
    void UnselectAll() override { logger.LogWarning("stop because no character status panels yet: UnselectAll"); }
    void SelectLevel(WorldCanvasCharacterStatus&) override
    {
        logger.LogWarning("stop because no character status panels yet: SelectLevel");
    }
};

std::shared_ptr<IStatusPanels>& StatusPanels()
{
    static std::shared_ptr<IStatusPanels> panels = std::make_shared<NoStatusPanels>();
    return panels;
}

std::string Translated(std::string_view key)
{
    return Translator::Singleton().Translate(key);
}

// A fixed value: the hint of a battle fighter shows the health of the moment of the tap.
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> Fixed(int value)
{
    return std::make_shared<Engine::ReactiveProperty<int>>(value);
}

// t is not clamped; 0 gives a and 1 gives b. From (0.2, 0.8) to (0.5, 0.5) at t = 0.5 the result
// is (0.35, 0.65).
Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
} // namespace

std::string CommonHintTypes::DefaultArgs::ToString() const
{
    return fmt::format("[DefaultArgs: Name={0}, Desc={1}]", Name, Desc);
}

CommonHintTypes::FighterArgs::FighterArgs(bool isEnemy, std::string kind, int level, int strength, HealthRP health,
                                          int endurance, int intelligence, int manaCapacity, States states,
                                          std::shared_ptr<WorldCanvasCharacterStatus> characterStatus)
    : IsEnemy(isEnemy), Kind(std::move(kind)), Level(level), Strength(strength), Health(std::move(health)),
      Endurance(endurance), Intelligence(intelligence), ManaCapacity(manaCapacity), StatesList(std::move(states)),
      CharacterStatus(std::move(characterStatus))
{
    // Tests the member, because the parameter has already been moved from. FillFighter
    // dereferences Health unchecked, so a null one must stop here; a null CharacterStatus is
    // accepted and dealt with in SelectStatus.
    if (!Health) throw ArgumentNullException("health");
}

CommonHintTypes::FighterArgs::FighterArgs(const BattleLogic::CFighter& fighter,
                                          std::shared_ptr<WorldCanvasCharacterStatus> characterStatus)
    : FighterArgs(!fighter.GetTeam().IsPlayer, fighter.Kind(), fighter.Level(), fighter.Strength(),
                  Fixed(fighter.Health()), fighter.Endurance(), fighter.Intelligence(), fighter.ManaCapacityInt(),
                  fighter.States(), std::move(characterStatus))
{
}

// The health pointer uses shared_ptr's aliasing form: it points at the character's own property
// but shares ownership of the character, so the property stays alive as long as these arguments
// do. A null character is never dereferenced: it gives an empty health pointer, and the delegated
// constructor throws for "health".
CommonHintTypes::FighterArgs::FighterArgs(bool isEnemy, std::shared_ptr<const Character> character,
                                          std::shared_ptr<WorldCanvasCharacterStatus> characterStatus)
    : FighterArgs(isEnemy, character ? character->Kind() : std::string(), character ? character->Level() : 0,
                  character ? character->Strength() : 0,
                  character ? HealthRP(character, &character->ExtrapolatedHealthRP()) : HealthRP(),
                  character ? character->Endurance() : 0, character ? character->Intelligence() : 0,
                  character ? character->ManaCapacity() : 0, {}, std::move(characterStatus))
{
}

std::string CommonHintTypes::FighterArgs::ToString() const
{
    return fmt::format("[FighterArgs: IsEnemy={0}, Kind={1}, Level={2}]", IsEnemy, Kind, Level);
}

void CommonHint::SetStatusPanels(std::shared_ptr<IStatusPanels> panels)
{
    StatusPanels() = panels ? std::move(panels) : std::make_shared<NoStatusPanels>();
}

void CommonHint::Awake()
{
    // Ties the name in hideEnd to Call_Hide, so that the event at the end of the hide clip can
    // reach Hide by name.
    Engine::Runtime::Current().Calls().For<CommonHint>().Add(hideEnd, &CommonHint::Call_Hide);
    // The listeners hold this reference instead of a raw pointer: a press that arrives after the
    // hint is destroyed finds null and does nothing.
    Engine::Ref<CommonHint> self(this);
    for (const Engine::Ref<Engine::Button>& close : {defaultCloseButton, fighterCloseButton})
        if (Engine::Button* button = close.Get())
            closeListeners.push_back(button->AddListener([self] {
                if (CommonHint* alive = self.Get()) alive->PlayHide();
            }));
    // PlayHide leaves the hiding to this event, so a hide state without it would leave the hint
    // open after the clip.
    if (Engine::Animator* clips = animator.Get())
        AnimatorStates::CheckEndEvent(logger, *clips, hideState, hideEnd, std::string(GetGameObject().Name()));
}

bool CommonHint::Display(std::shared_ptr<const AbstractArgs> args, const Engine::Transform& fromTransform)
{
    // Checked before any state changes, so a refused call leaves a hint already on screen with its
    // arguments and texts. The cast of a null pointer gives null, so missing arguments are refused
    // here too.
    const bool known = dynamic_cast<const DefaultArgs*>(args.get()) || dynamic_cast<const FighterArgs*>(args.get());
    if (!known) {
        // Shown, the panel would keep the last texts and its move would have no camera.
        logger.LogError(fmt::format("unexpected {0}='{1}'", "curArgs", args ? args->ToString() : std::string("null")));
        return false;
    }
    // Set before the calls below, which all depend on it: Refresh chooses the content by it,
    // PlayMove the camera and SelectStatus the panel.
    curArgs = std::move(args);
    Refresh();
    GetGameObject().SetActive(true);
    if (Engine::Animator* clips = animator.Get()) clips->Play(showState, 0, 0.0f);
    PlayMove(fromTransform);
    SelectStatus();
    return true;
}

// Ends the hint at once, without a clip. UnselectStatus must run before curArgs is reset, because
// it looks there to see whether a fighter was shown; after the reset the highlight would stay. A
// second call finds curArgs null, logs and leaves the panels alone.
void CommonHint::Hide()
{
    GetGameObject().SetActive(false);
    moveDisposable.reset();
    UnselectStatus();
    curArgs.reset();
    fighterHealthDisposable.Dispose();
}

void CommonHint::PlayHide()
{
    Engine::Animator* clips = animator.Get();
    // An animator off screen never plays to the end that would hide the hint.
    if (clips && GetGameObject().ActiveInHierarchy() && clips->IsActiveAndEnabled()) {
        // Until the clip's end event arrives, curArgs, the health subscription and the highlight
        // all stay in place.
        clips->Play(hideState, 0, 0.0f);
        return;
    }
    Hide();
}

void CommonHint::Refresh()
{
    // Dropped first for both kinds of arguments: otherwise the previous fighter's health would go
    // on writing to the label while an item is shown.
    fighterHealthDisposable.Dispose();
    const auto* asDefault = dynamic_cast<const DefaultArgs*>(curArgs.get());
    const auto* asFighter = dynamic_cast<const FighterArgs*>(curArgs.get());
    if (Engine::Button* close = defaultCloseButton.Get()) close->GetGameObject().SetActive(asDefault != nullptr);
    if (Engine::Button* close = fighterCloseButton.Get()) close->GetGameObject().SetActive(asFighter != nullptr);
    if (asDefault) {
        SetText(nameText_Default, asDefault->Name);
        SetText(descriptionText_Default, asDefault->Desc);
    } else if (asFighter) {
        FillFighter(*asFighter);
    }
    SetActive(defaultContent, asDefault != nullptr);
    SetActive(fighterContent, asFighter != nullptr);
}

// The kind doubles as a translation key, with "_desc" added for the description: a kind "wolf"
// would look up "wolf" and "wolf_desc". The values are written once, except health, which follows
// its property.
void CommonHint::FillFighter(const FighterArgs& args)
{
    SetText(nameText_Fighter, Translated(args.Kind), true);
    SetText(descriptionText_Fighter, Translated(args.Kind + "_desc"), true);
    SetText(levelValueText_Fighter, std::to_string(args.Level), true);
    SetText(levelShortLabelText_Fighter, Translated("level_short_1") + ".", true);
    SetText(strengthLabelText_Fighter, Translated("strength") + ":", true);
    SetText(strengthValueText_Fighter, std::to_string(args.Strength), true);
    SetText(healthLabelText_Fighter, Translated("health") + ":", true);
    Engine::Ref<Engine::Text> health = healthValueText_Fighter;
    // The callback captures only the label reference, not the hint. Keeping the subscription in
    // the member lets Refresh, Hide and OnDestroy end it.
    fighterHealthDisposable =
        args.Health->Subscribe([health](const int& value) { SetText(health, std::to_string(value), true); });
    SetText(enduranceLabelText_Fighter, Translated("endurance") + ":", true);
    SetText(enduranceValueText_Fighter, std::to_string(args.Endurance), true);
    SetText(intelligenceLabelText_Fighter, Translated("intelligence") + ":", true);
    SetText(intelligenceValueText_Fighter, std::to_string(args.Intelligence), true);
    SetText(manaCapacityLabelText_Fighter, Translated("mana_capacity") + ":", true);
    SetText(manaCapacityValueText_Fighter, std::to_string(args.ManaCapacity), true);
    // Null states and those tagged hidden do not count. A list holding one null and one hidden
    // state therefore gets the "no states" heading, as an empty list does; one visible state is
    // enough for the other.
    const bool anyShown = std::any_of(args.StatesList.begin(), args.StatesList.end(), [](const auto& state) {
        return state && !state->Tags().Has(BattleCommon::Tag::hidden);
    });
    SetText(statesLabelText, Translated(anyShown ? "fighter_hint_states" : "fighter_hint_no_states"), true);
}

void CommonHint::PlayMove(const Engine::Transform& fromTransform)
{
    // Stops a move still running from an earlier Display, so that two tweens never place the hint
    // in turn.
    moveDisposable.reset();
    const Engine::Vector2 from = ViewportOf(fromTransform);
    const Engine::Vector2 to{0.5f, 0.5f};
    // Puts the hint at its start point right away, without waiting for the tween's first step.
    PlaceAt(from);
    Engine::Ref<CommonHint> self(this);
    // The tween runs from 0 to 1, so the speed is the inverse of the duration: 0.5 gives 2. A
    // duration of zero or less gives 0 and avoids the division.
    const float speed = moveDuration > 0.0f ? 1.0f / moveDuration : 0.0f;
    moveDisposable = GroupTween::Start(GlobalTickableGroupIds::Default, 0.0f, 1.0f, speed, [self, from, to](float t) {
        if (CommonHint* alive = self.Get()) alive->PlaceAt(Lerp(from, to, t));
    });
}

// Gives the object's position as fractions, with (0.5, 0.5) in the middle. Nothing is clamped, so
// an object off screen gives values outside 0 to 1 and the hint starts from there.
Engine::Vector2 CommonHint::ViewportOf(const Engine::Transform& transform) const
{
    const bool isFighter = dynamic_cast<const FighterArgs*>(curArgs.get()) != nullptr;
    const Engine::Vector3 world = transform.Position();
    if (const Engine::Camera* camera = (isFighter ? worldCamera : uiCamera).Get()) {
        const Engine::Vector3 viewport = camera->WorldToViewportPoint(world);
        return {viewport.x, viewport.y};
    }
    // On an overlay canvas: the point within the root canvas's rectangle.
    const Engine::Canvas* canvas = transform.GetGameObject().GetComponentInParent<Engine::Canvas>();
    // Climbs from nested canvases to the outermost one. Each search starts at the canvas's parent,
    // since one from the canvas itself would find the same canvas again and never end.
    while (canvas && canvas->GetTransform().Parent()) {
        const Engine::Canvas* above =
            canvas->GetTransform().Parent()->GetGameObject().GetComponentInParent<Engine::Canvas>();
        if (!above) break;
        canvas = above;
    }
    const auto* rect = canvas ? canvas->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
    // With nothing to measure against, the start equals the end point of PlayMove and the hint
    // simply stays centred.
    if (!rect) return {0.5f, 0.5f};
    // The minimums start at the largest float and the maximums at the lowest, so the first corner
    // replaces them all. lowest() is needed because min() is the smallest positive float and would
    // lose to no negative corner.
    float xMin = std::numeric_limits<float>::max(), yMin = xMin, xMax = std::numeric_limits<float>::lowest(),
          yMax = xMax;
    for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
        xMin = std::min(xMin, corner.x);
        yMin = std::min(yMin, corner.y);
        xMax = std::max(xMax, corner.x);
        yMax = std::max(yMax, corner.y);
    }
    // A rectangle without width or height would make the division below fail.
    if (xMax <= xMin || yMax <= yMin) return {0.5f, 0.5f};
    // With corners from x = 100 to x = 900, an object at x = 300 gives 200 / 800 = 0.25.
    return {(world.x - xMin) / (xMax - xMin), (world.y - yMin) / (yMax - yMin)};
}

// Moves the hint through its anchors, always one parent size apart, so the result does not depend
// on the resolution. Centre (0.5, 0.5) gives anchors (0, 0) and (1, 1), exactly over the parent;
// (0.2, 0.8) gives (-0.3, 0.3) and (0.7, 1.3), the same size but shifted.
void CommonHint::PlaceAt(Engine::Vector2 centre)
{
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin({centre.x - 0.5f, centre.y - 0.5f});
    rect->SetAnchorMax({centre.x + 0.5f, centre.y + 0.5f});
    // Clears any leftover offset, so that the anchors alone decide the place.
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void CommonHint::SelectStatus()
{
    const auto* args = dynamic_cast<const FighterArgs*>(curArgs.get());
    if (!args) {
        logger.Log(
            fmt::format("stop because other {0}='{1}'", "curArgs", curArgs ? curArgs->ToString() : std::string()));
        return;
    }
    // Comes before the null check, so the highlight of an earlier fighter goes even when this one
    // has no panel. That case logs an error, but the hint stays open.
    StatusPanels()->UnselectAll();
    if (!args->CharacterStatus) {
        logger.LogError(fmt::format("null {0}, {1}='{2}'", "characterStatus", "fighterArgs", args->ToString()));
        return;
    }
    StatusPanels()->SelectLevel(*args->CharacterStatus);
}

void CommonHint::UnselectStatus()
{
    if (!dynamic_cast<const FighterArgs*>(curArgs.get())) {
        logger.Log(
            fmt::format("stop because other {0}='{1}'", "curArgs", curArgs ? curArgs->ToString() : std::string()));
        return;
    }
    StatusPanels()->UnselectAll();
}

// Copies the scene settings only. The arguments, the running move, the subscriptions and the
// button listeners belong to the source and are left out. A new reference field has to be added
// here, and in RemapReferences if it points inside the cloned objects.
Engine::Component* CommonHint::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CommonHint>();
    copy->animator = animator;
    copy->moveDuration = moveDuration;
    copy->defaultCloseButton = defaultCloseButton;
    copy->fighterCloseButton = fighterCloseButton;
    copy->content = content;
    copy->defaultContent = defaultContent;
    copy->nameText_Default = nameText_Default;
    copy->descriptionText_Default = descriptionText_Default;
    copy->fighterContent = fighterContent;
    copy->nameText_Fighter = nameText_Fighter;
    copy->descriptionText_Fighter = descriptionText_Fighter;
    copy->levelValueText_Fighter = levelValueText_Fighter;
    copy->levelShortLabelText_Fighter = levelShortLabelText_Fighter;
    copy->strengthLabelText_Fighter = strengthLabelText_Fighter;
    copy->healthLabelText_Fighter = healthLabelText_Fighter;
    copy->enduranceLabelText_Fighter = enduranceLabelText_Fighter;
    copy->intelligenceLabelText_Fighter = intelligenceLabelText_Fighter;
    copy->manaCapacityLabelText_Fighter = manaCapacityLabelText_Fighter;
    copy->strengthValueText_Fighter = strengthValueText_Fighter;
    copy->healthValueText_Fighter = healthValueText_Fighter;
    copy->enduranceValueText_Fighter = enduranceValueText_Fighter;
    copy->intelligenceValueText_Fighter = intelligenceValueText_Fighter;
    copy->manaCapacityValueText_Fighter = manaCapacityValueText_Fighter;
    copy->statesLabelText = statesLabelText;
    copy->uiCamera = uiCamera;
    copy->worldCamera = worldCamera;
    return copy;
}

void CommonHint::RemapReferences(const Engine::CloneMap& map)
{
    // Walks pointers to the fields, so that each assignment changes the field itself and not a
    // copy in the list. The two cameras are not remapped: the clone goes on using the ones it was
    // given.
    for (Engine::Ref<Engine::Text>* label :
         {&nameText_Default, &descriptionText_Default, &nameText_Fighter, &descriptionText_Fighter,
          &levelValueText_Fighter, &levelShortLabelText_Fighter, &strengthLabelText_Fighter, &healthLabelText_Fighter,
          &enduranceLabelText_Fighter, &intelligenceLabelText_Fighter, &manaCapacityLabelText_Fighter,
          &strengthValueText_Fighter, &healthValueText_Fighter, &enduranceValueText_Fighter,
          &intelligenceValueText_Fighter, &manaCapacityValueText_Fighter, &statesLabelText})
        *label = map.Remap(*label);
    animator = map.Remap(animator);
    defaultCloseButton = map.Remap(defaultCloseButton);
    fighterCloseButton = map.Remap(fighterCloseButton);
    content = map.Remap(content);
    defaultContent = map.Remap(defaultContent);
    fighterContent = map.Remap(fighterContent);
}

} // namespace Game::Widgets
