/*
 * Builds the booster activation dialog as a tree of objects in code. Small helpers each make one
 * piece, such as a clip, a timeline, an icon, a button or a whole card, and the main function
 * places them and gathers references to them in a local Parts. The root is switched off before its
 * children are made, and the dialog component is added and given the finished Parts near the end.
 * Flying charges and charge slots are made as inactive prototypes and handed to pools, each with a
 * separate container for the items.
 */
#include "Game/UI/Dialogs/Boosters/BoosterDialogsBuild.h"

#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs::BoosterDialogsBuild {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;

// Two rows of five: the largest booster the design may make.
constexpr int CardViewsCount = 10;
// Card knows two rows only: an index of 10 or more would also land in the second row. Index 12,
// for example, gives column 2 and covers card 7, so more than ten cards need a new row rule.
constexpr int CardsPerRow = 5;
constexpr int ChargeEffectsCount = 10;

// Anchors and pivot are all at the middle, so x and y are offsets from the parent's centre, with
// positive y upwards.
Place Centred(float x, float y, float width, float height)
{
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// The clip gets a name, a length and events but no curves, so it moves nothing itself and serves
// as a timer that calls methods by name.
std::shared_ptr<Engine::AnimationClip> Clip(std::string name, float length,
                                            std::initializer_list<std::pair<float, const char*>> events = {})
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetLength(length);
    for (const auto& [time, method] : events) clip->AddEvent({time, method, std::nullopt});
    return clip;
}

// A state with zero length gets no clip; any other gets its own clip, named after the state. With
// {"idle", 0.0f} and {openState, 0.8f}, idle stays empty and the open state lasts 0.8 s.
std::shared_ptr<Engine::AnimatorController> Controller(std::initializer_list<std::pair<const char*, float>> states)
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    for (const auto& [name, length] : states)
        controller->AddState(layer, name, length > 0.0f ? Clip(name, length) : nullptr, false);
    return controller;
}

// The flight of a charge: it sets off after a frame and lands at 0.6 s; its trail fades out by 0.8 s.
std::shared_ptr<Engine::AnimatorController> ChargeFlight()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    // The last event sits exactly at the clip's end, so a longer trail means changing both 0.8
    // values. The methods are given as strings: renaming one in the receiver would still compile
    // but would no longer match here.
    controller->AddState(layer, Elements::FlyingObject::LifeCycleState,
                         Clip("life_cycle", 0.8f,
                              {{0.05f, "Call_StartMove"}, {0.6f, "Call_FinishMove"}, {0.8f, "Call_FinishLifeCycle"}}),
                         false);
    return controller;
}

// The label gets a child object of its own, so it can be placed and hidden apart from its parent,
// as the card does with its debug text.
Engine::Ref<Engine::Text> Text(Engine::GameObject& parent, const char* name, const Place& place, float size,
                               const char* color = "#FFFFFF")
{
    return UiBuild::Label(Child(parent, name, place), size, color);
}

// A director on its own object playing a timeline of the length, which nothing else binds.
Engine::Ref<Engine::Director> Timeline(Engine::GameObject& parent, const char* name, double length)
{
    Engine::GameObject& object = Child(parent, name);
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->SetName(name);
    // This one clip is what gives the timeline its length; without it the director would have
    // nothing to run for.
    timeline->CreateTrack<Engine::ControlTrack>("Length").CreateDefaultClip().SetDuration(length);
    auto* director = object.AddComponent<Engine::Director>();
    // The director must start only when told to, not as soon as its card is switched on.
    director->SetPlayOnAwake(false);
    // The local pointer is empty after this move, so the name and the track have to be set above.
    director->SetTimeline(std::move(timeline));
    return Engine::Ref<Engine::Director>(director);
}

// Makes a full front with its background and returns the concrete component, so the caller can
// fill its fields directly. It starts inactive, so a new card shows none of its fronts.
template <class TFront>
TFront& Front(Engine::GameObject& card, const char* name, const char* color)
{
    Engine::GameObject& object = Child(card, name);
    object.SetActive(false);
    Fill(object, color);
    return *object.AddComponent<TFront>();
}

// Returns the image component rather than its object; the object can still be reached through it.
Engine::Ref<Engine::Image> Icon(Engine::GameObject& parent, const char* name, const Place& place)
{
    Engine::GameObject& object = Child(parent, name, place);
    return Engine::Ref<Engine::Image>(&Fill(object, "#FFFFFF"));
}

// Anchor and pivot are both the top right corner, so the offset of -8 keeps the square inside the
// parent: it covers 8 to 44 units from the right and top edges. It stays hidden until someone
// switches it on.
Engine::Ref<Engine::GameObject> Mark(Engine::GameObject& parent)
{
    Engine::GameObject& object = Child(parent, "Notification", {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {36, 36}});
    Fill(object, "#FF5252");
    object.SetActive(false);
    return Engine::Ref<Engine::GameObject>(&object);
}

// Builds one complete card: a face for taps, the back, a plain front, four special fronts, the
// timelines and then the BoosterCard that refers to them. Later children are drawn over earlier
// ones, so the fronts come after the back.
BoosterCard& Card(Engine::GameObject& row, int index)
{
    const float width = 190.0f;
    const int column = index % CardsPerRow;
    // The second row under the charge slots.
    const float y = index < CardsPerRow ? 0.0f : -340.0f;
    // One step is 190 + 14 = 204 units, so columns 0 to 4 stand at x = -408, -204, 0, 204 and 408,
    // and the row is 1006 units wide. The 2.0 is the middle column of five and must change
    // together with CardsPerRow. Index 7 is column 2 of the second row: x = 0, y = -340.
    Engine::GameObject& object =
        Child(row, "Card" + std::to_string(index),
              Centred((static_cast<float>(column) - 2.0f) * (width + 14.0f), y, width, 270.0f));
    // Fully transparent but still a target for taps, so the whole card is clickable whichever side
    // is showing.
    Engine::Image& face = Fill(object, "#00000000", true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);

    // The back has three alternative containers: default, Case1 and Onyra. None is switched off
    // here; choosing between them is left to the back side component.
    Engine::GameObject& back = Child(object, "Back");
    auto* backSide = back.AddComponent<Elements::BoosterCardBackSide>();
    auto& backParts = backSide->GetParts();
    Engine::GameObject& defaultBack = Child(back, "Default");
    backParts.defaultContainer = Engine::Ref<Engine::RectTransform>(defaultBack.GetComponent<Engine::RectTransform>());
    backParts.defaultIcon = Engine::Ref<Engine::Image>(&Fill(defaultBack, "#5C6BC0"));
    Engine::GameObject& caseBack = Child(back, "Case1");
    backParts.case1Container = Engine::Ref<Engine::RectTransform>(caseBack.GetComponent<Engine::RectTransform>());
    // Both icons stretch over the whole of Case1 and so lie on top of each other.
    backParts.moneyIcon = Icon(caseBack, "Money", UiBuild::stretch);
    backParts.petFragmentIcon = Icon(caseBack, "PetFragment", UiBuild::stretch);
    Engine::GameObject& onyraBack = Child(back, "Onyra");
    Fill(onyraBack, "#7E57C2");
    backParts.onyraContainer = Engine::Ref<Engine::RectTransform>(onyraBack.GetComponent<Engine::RectTransform>());

    // A front with a background only; like the special fronts, it starts hidden.
    Engine::GameObject& plain = Child(object, "BaseFront");
    Fill(plain, "#ECEFF1");
    plain.SetActive(false);

    auto& skill = Front<PetSkillBoosterCardFrontSide>(object, "PetSkill", "#26A69A");
    // Measured from the front's centre, the icon covers -35 to 95 in height and the name below
    // covers -125 to -65, so the two do not touch.
    skill.icon = Icon(skill.GetGameObject(), "Icon", Centred(0, 30, 130, 130));
    skill.petAvatar = Icon(skill.GetGameObject(), "PetAvatar", {{0, 1}, {0, 1}, {0, 1}, {8, -8}, {60, 60}});
    skill.nameText = Text(skill.GetGameObject(), "Name", Centred(0, -95, 180, 60), 24);
    skill.notificationIcon = Mark(skill.GetGameObject());
    auto& star = Front<PetStarBoosterCardFrontSide>(object, "PetStar", "#FFB300");
    star.icon = Icon(star.GetGameObject(), "Icon", Centred(0, 30, 140, 140));
    star.nameText = Text(star.GetGameObject(), "Name", Centred(0, -95, 180, 60), 24);
    star.notificationIcon = Mark(star.GetGameObject());
    auto& onyra = Front<OnyraSkillBoosterCardFrontSide>(object, "OnyraSkill", "#8E24AA");
    onyra.icon = Icon(onyra.GetGameObject(), "Icon", Centred(0, 30, 140, 140));
    onyra.nameText = Text(onyra.GetGameObject(), "Name", Centred(0, -95, 180, 60), 24);
    onyra.notificationIcon = Mark(onyra.GetGameObject());
    auto& resource = Front<ResourceBoosterCardFrontSide>(object, "Resource", "#F9A825");
    // The two icons share one place and size, so switching between them does not shift the layout.
    resource.defaultIcon = Icon(resource.GetGameObject(), "Icon", Centred(0, 30, 140, 140));
    resource.petFragmentIcon = Icon(resource.GetGameObject(), "PetFragmentIcon", Centred(0, 30, 140, 140));
    resource.countIcon = Icon(resource.GetGameObject(), "CountIcon", Centred(-50, -95, 40, 40));
    resource.countText = Text(resource.GetGameObject(), "Count", Centred(20, -95, 110, 50), 30);

    // The root above is still inactive, so the card is not active in the hierarchy while its parts
    // are being filled in.
    auto* card = object.AddComponent<BoosterCard>();
    auto& parts = card->GetParts();
    // Each state has a director and a timeline of its own, made anew for each card, so cards can
    // be in different states at the same time.
    parts.idleClosedPDH = Timeline(object, "IdleClosed", 1.0);
    parts.idleOpenedPDH = Timeline(object, "IdleOpened", 1.0);
    parts.waitingPDH = Timeline(object, "Waiting", 0.4);
    parts.openingPDH = Timeline(object, "Opening", 0.5);
    parts.backSide = Engine::Ref<Elements::BoosterCardBackSide>(backSide);
    parts.baseCardFrontSide = Engine::Ref<Engine::GameObject>(&plain);
    parts.onyraSkill = Engine::Ref<OnyraSkillBoosterCardFrontSide>(&onyra);
    parts.petSkill = Engine::Ref<PetSkillBoosterCardFrontSide>(&skill);
    parts.petStar = Engine::Ref<PetStarBoosterCardFrontSide>(&star);
    parts.resource = Engine::Ref<ResourceBoosterCardFrontSide>(&resource);
    parts.button = Engine::Ref<Engine::Button>(button);
    // With its centre at 150 and a height of 40, the line covers 130 to 170, almost wholly above
    // the card's top edge at 135.
    parts.debugText = Text(object, "Debug", Centred(0, 150, 190, 40), 16, "#B0BEC5");
    parts.debugText->GetGameObject().SetActive(false);
    // All cards start hidden, so a booster with fewer cards than views only has to switch on those
    // it needs.
    object.SetActive(false);
    return *card;
}

// Returns the button and hands its label back through the last parameter, since callers need both.
Engine::Button& Button(Engine::GameObject& parent, const char* name, const Place& place, const char* color,
                       Engine::Ref<Engine::Text>& label)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    label = UiBuild::Label(Child(object, "Text"), 40, "#FFFFFF");
    return *button;
}

// Builds the charge that the pool uses as its prototype: an image, an animator with the flight's
// timed events, the path curves and three coloured end effects.
Elements::FlyingCharge& ChargePrototype(Engine::GameObject& parent)
{
    Engine::GameObject& object = Child(parent, "FlyingCharge", Centred(0, 0, 44, 44));
    Engine::Image& image = Fill(object, "#7FE0D0");
    // Charges fly over the rest of the dialog; as tap targets they would take taps meant for the
    // buttons beneath.
    image.SetRaycastTarget(false);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetController(ChargeFlight());
    auto* charge = object.AddComponent<Elements::FlyingCharge>();
    charge->animator = Engine::Ref<Engine::Animator>(animator);
    charge->xCurveFactor = 80.0f;
    using Key = Engine::Keyframe;
    // The two x curves mirror each other: both begin and end at 0 and peak halfway, one at 1 and
    // the other at -1, so the sideways shift is gone on arrival. The y curve rises from 0 to 1.
    charge->xAnimationCurves = {Engine::AnimationCurve({Key{0.0f, 0.0f}, Key{0.5f, 1.0f}, Key{1.0f, 0.0f}}),
                                Engine::AnimationCurve({Key{0.0f, 0.0f}, Key{0.5f, -1.0f}, Key{1.0f, 0.0f}})};
    charge->yAnimationCurves = {Engine::AnimationCurve({Key{0.0f, 0.0f}, Key{1.0f, 1.0f, 1.0f, 1.0f}})};
    Engine::GameObject& effects = Child(object, "Effects");
    charge->deathEffectsContainer = Engine::Ref<Engine::Transform>(&effects.GetTransform());
    // Makes one half-transparent square (alpha 0x80, that is 128 of 255) that takes no taps, and
    // returns its transform.
    auto effect = [&](const char* name, const char* color) {
        Engine::GameObject& shown = Child(effects, name, Centred(0, 0, 60, 60));
        Fill(shown, color).SetRaycastTarget(false);
        return Engine::Ref<Engine::Transform>(&shown.GetTransform());
    };
    charge->turquoise_deathEffectsContainer = effect("Turquoise", "#40E0D080");
    charge->purple_deathEffectsContainer = effect("Purple", "#A050E080");
    charge->gold_deathEffectsContainer = effect("Gold", "#F4D03F80");
    // Kept inactive, so the prototype itself is not seen among the flights.
    object.SetActive(false);
    return *charge;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. The names also become the names of the figure objects, so a new booster view has to be
// added here to get a figure.
const std::vector<std::string>& FigureViews()
{
    static const std::vector<std::string> views = {"pack_levelup", "pack_quest", "pack_daily", "pack_shop",
                                                   "pack_supply",  "pack_arena", "pack_patrol"};
    return views;
}

// The new objects belong to the tree under the parent; the returned reference is valid only while
// that tree exists. The dialog comes back hidden.
BoosterActivationDialog& BuildBoosterActivationDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "BoosterActivationDialog");
    // Done before any child is added, so nothing built below becomes active until the dialog is
    // shown.
    root.SetActive(false);
    // The dimmed screen takes every tap around the booster.
    Fill(root, "#000000D8", true);
    BoosterActivationDialog::Parts parts;

    Engine::GameObject& booster = Child(root, "Booster", Centred(0, 120, 700, 900));
    parts.boosterContainer = Engine::Ref<Engine::GameObject>(&booster);
    Engine::GameObject& figures = Child(booster, "Figures", Centred(0, 60, 480, 560));
    parts.boosterFiguresContainer = Engine::Ref<Engine::Transform>(&figures.GetTransform());
    // One controller serves all the figures, while each figure has its own animator, so a change
    // to the open length applies to every figure.
    const auto figureController = Controller({{"idle", 0.0f}, {BoosterActivationDialog::openState, 0.8f}});
    for (const std::string& view : FigureViews()) {
        Engine::GameObject& figure = Child(figures, view);
        Fill(figure, "#8D6E63", true);
        UiBuild::Label(Child(figure, "Label"), 40, "#FFFFFF")->SetText(view);
        auto* animator = figure.AddComponent<Engine::Animator>();
        animator->SetController(figureController);
        figure.SetActive(false);
    }
    // Same place and size as Figures, but created after it and so lying on top: a tap reaches this
    // one button whichever figure is visible.
    Engine::Image& hit = Fill(Child(booster, "Tap", Centred(0, 60, 480, 560)), "#00000000", true);
    auto* boosterButton = hit.GetGameObject().AddComponent<Engine::Button>();
    boosterButton->SetTargetGraphic(&hit);
    parts.boosterButton = Engine::Ref<Engine::Button>(boosterButton);
    parts.nameText = Text(booster, "Name", Centred(0, 390, 700, 80), 56, "#FFE082");
    parts.rewardTypeText = Text(booster, "RewardType", Centred(0, -260, 700, 60), 34, "#ECEFF1");
    Engine::GameObject& rank = Child(booster, "Rank", Centred(0, -330, 300, 60));
    parts.rankPanel = Engine::Ref<Engine::GameObject>(&rank);
    parts.rankTitleText = Text(rank, "Title", Centred(-50, 0, 180, 60), 32, "#B0BEC5");
    parts.rankValueText = Text(rank, "Value", Centred(90, 0, 80, 60), 40, "#FFE082");

    Engine::GameObject& cards = Child(root, "Cards", Centred(0, 120, 1060, 420));
    parts.cardsContainer = Engine::Ref<Engine::Transform>(&cards.GetTransform());
    // The group and the animator sit on Cards, so they act on the card row, the charge slots and
    // their title together.
    parts.cardsCanvasGroup = Engine::Ref<Engine::CanvasGroup>(cards.AddComponent<Engine::CanvasGroup>());
    auto* cardsAnimator = cards.AddComponent<Engine::Animator>();
    cardsAnimator->SetController(Controller({{"idle", 0.0f}, {BoosterActivationDialog::appearState, 0.3f}}));
    parts.cardsContainerAnimator = Engine::Ref<Engine::Animator>(cardsAnimator);
    Engine::GameObject& row = Child(cards, "Row", Centred(0, 40, 1060, 280));
    // The returned cards are not kept: the dialog gets only cardsContainer and has to reach them
    // through it.
    for (int i = 0; i < CardViewsCount; ++i) Card(row, i);

    // The charge slots under the cards, one a card, alternating up and down.
    Engine::GameObject& slots = Child(cards, "ChargeSlots", Centred(0, -150, 800, 50));
    Engine::GameObject& slotItems = Child(slots, "Items");
    auto* slotsRow = slotItems.AddComponent<Engine::HorizontalLayout>();
    slotsRow->SetSpacing(12);
    // Slots keep their width of 40 and stay together in the middle instead of spreading out. Ten
    // of them take 10 * 40 + 9 * 12 = 508 of the 800 units.
    slotsRow->SetChildForceExpandWidth(false);
    slotsRow->SetChildAlignment(Engine::LayoutAlignment::MiddleCenter);
    // Stands beside Items, not in it, so the layout leaves no room for the prototype.
    Engine::GameObject& slotPrototype = Child(slots, "Prototype", Centred(0, 0, 40, 40));
    slotPrototype.AddComponent<Engine::LayoutElement>()->SetPreferredWidth(40);
    auto* slotView = slotPrototype.AddComponent<Elements::BoosterChargeView>();
    slotView->icon = Engine::Ref<Engine::Image>(&Fill(slotPrototype, "#7FE0D0"));
    slotPrototype.SetActive(false);
    auto* slotPool = slots.AddComponent<BoosterChargeViewPool>();
    slotPool->Initialize(Engine::Ref<Elements::BoosterChargeView>(slotView),
                         Engine::Ref<Engine::Transform>(&slotItems.GetTransform()));
    parts.chargeViewPool = Engine::Ref<BoosterChargeViewPool>(slotPool);
    parts.chargesTitleText = Text(cards, "ChargesTitle", Centred(0, -200, 400, 40), 28, "#B0BEC5");

    Engine::GameObject& effects = Child(root, "ChargeEffects", Centred(0, 0, 10, 10));
    // Empty, inactive objects, named Effect0 to Effect9; the dialog gets only their container.
    for (int i = 0; i < ChargeEffectsCount; ++i) {
        Engine::GameObject& effect = Child(effects, "Effect" + std::to_string(i), Centred(0, 0, 10, 10));
        effect.SetActive(false);
    }
    parts.chargeEffectsContainer = Engine::Ref<Engine::Transform>(&effects.GetTransform());

    Engine::GameObject& chargesButton = Child(root, "UserCharges", {{1, 1}, {1, 1}, {1, 1}, {-30, -150}, {200, 90}});
    Engine::Image& chargesFace = Fill(chargesButton, "#263238", true);
    auto* chargesTap = chargesButton.AddComponent<Engine::Button>();
    chargesTap->SetTargetGraphic(&chargesFace);
    auto* charges = chargesButton.AddComponent<Elements::BoosterChargesButton>();
    auto& chargesParts = charges->GetParts();
    chargesParts.button = Engine::Ref<Engine::Button>(chargesTap);
    chargesParts.icon = Icon(chargesButton, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {64, 64}});
    chargesParts.text = Text(chargesButton, "Count", Centred(40, 0, 100, 80), 44);
    // Anchored to the button's top right corner with its pivot in the middle, so half of its width
    // and height, 18 units, stick out past the button.
    Engine::GameObject& alert = Child(chargesButton, "Alert", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {}, {36, 36}});
    chargesParts.alert = Engine::Ref<Engine::Image>(&Fill(alert, "#FF5252"));
    parts.userChargesButton = Engine::Ref<Elements::BoosterChargesButton>(charges);

    // The call also fills parts.forwardButtonText. The object is kept because the canvas group
    // below must go on the same object as the button.
    Engine::GameObject& forward = Button(root, "Forward", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {460, 120}},
                                         "#43A047", parts.forwardButtonText)
                                      .GetGameObject();
    parts.forwardButton = Engine::Ref<Engine::Button>(forward.GetComponent<Engine::Button>());
    parts.forwardButtonCanvasGroup = Engine::Ref<Engine::CanvasGroup>(forward.AddComponent<Engine::CanvasGroup>());

    // Anchored from 0 to 1 across the width with no extra width, so the line is as wide as the
    // root at any screen size.
    parts.debugText = Text(root, "Debug", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 40}}, 22, "#B0BEC5");
    // The label gets its text once, here, so it needs no place in Parts.
    Engine::Ref<Engine::Text> toggleLabel;
    parts.debugToggleButton = Engine::Ref<Engine::Button>(
        &Button(root, "DebugToggle", {{0, 1}, {0, 1}, {0, 1}, {20, -90}, {160, 60}}, "#546E7A", toggleLabel));
    toggleLabel->SetText("cards");

    // The flights over everything else of the dialog.
    Engine::GameObject& flights = Child(root, "Flights");
    Engine::GameObject& flightItems = Child(flights, "Items");
    auto* flightPool = flights.AddComponent<FlyingChargePool>();
    // The prototype is a child of Flights, and the pool gets Items as its separate container.
    flightPool->Initialize(Engine::Ref<Elements::FlyingCharge>(&ChargePrototype(flights)),
                           Engine::Ref<Engine::Transform>(&flightItems.GetTransform()));
    parts.flyingChargePool = Engine::Ref<FlyingChargePool>(flightPool);

    auto* dialog = root.AddComponent<BoosterActivationDialog>();
    // Parts is complete only at this point and is empty afterwards, so a new part has to be set
    // above this line.
    dialog->GetParts() = std::move(parts);
    // Added last, when the dialog beside it on the object already has its parts.
    root.AddComponent<BoosterActivationDialogSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs::BoosterDialogsBuild
