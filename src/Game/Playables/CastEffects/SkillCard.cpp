/*
 * Shows one special card and keeps it in step with its model's live mana and energy. The authored
 * parts come from Read, or from CopyTo and RemapReferences in a clone; OnInitialization then wires
 * the button and measures the layout, and InternalRefresh draws a model and subscribes to its
 * streams. From there mana and energy changes redraw the price filler and the count of castable
 * charges, while energy also switches the overlays and the charge marks. Taps and the end of the
 * UI timeline leave the card as events carrying the current model.
 */
#include "Game/Playables/CastEffects/SkillCard.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Runtime/BatchFrame.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Extensions/RectTransformExtension.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {

Logger& logger = Logger::Create("SkillCard");

// Does nothing for a null part, so the refresh code can switch optional parts without testing them
// first.
void SetActive(const Engine::Ref<Engine::Transform>& part, bool active)
{
    if (Engine::Transform* t = part.Get()) t->GetGameObject().SetActive(active);
}

// Total-order clamp: below the minimum or not a number gives the minimum.
float ClampTotal(float value, float min, float max)
{
    // Negated because a NaN makes the comparison false and must end up here: 0 mana at price 0
    // gives 0/0 and yields min. Positive mana at price 0 gives infinity, which the next line turns
    // into max.
    if (!(value >= min)) return min;
    return value > max ? max : value;
}

// A member absent from the settings becomes a null reference instead of an error; this is how Read
// lets parts be left out.
template <class T>
Engine::Ref<T> Part(const Engine::ComponentSettings& s, std::string_view member)
{
    return Engine::Ref<T>(s.Has(member) ? s.ComponentRef<T>(member) : nullptr);
}

// The same rule for members that name a whole object. The object is held through its transform,
// from which SetActive gets back to it.
Engine::Ref<Engine::Transform> ObjectPart(const Engine::ComponentSettings& s, std::string_view member)
{
    Engine::GameObject* found = s.Has(member) ? s.ObjectRef(member) : nullptr;
    return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
}

} // namespace

namespace SkillCardTypes {

Model::Model(int index, std::string kind, int usagePrice, FloatRP userManaCur, IntRP userManaMax,
             Game::SimpleProgressbarView::Model energyProgress, int energyInCharge, int maxCharges, bool isBattleMode,
             BoolRP isInfoModeRP)
    : Kind(std::move(kind)), UsagePrice(usagePrice), UserManaCur(std::move(userManaCur)),
      UserManaMax(std::move(userManaMax)), EnergyProgress(std::move(energyProgress)), EnergyInCharge(energyInCharge),
      MaxCharges(maxCharges), IsBattleMode(isBattleMode), IsInfoModeRP(std::move(isInfoModeRP))
{
    // The checks read the members, not the parameters, because the initializer list has already
    // moved the parameters away. The key is built last, from a kind known not to be empty.
    if (Kind.empty()) throw ArgumentNullException("kind");
    if (!UserManaCur) throw ArgumentNullException("userManaCur");
    if (!UserManaMax) throw ArgumentNullException("userManaMax");
    if (!IsInfoModeRP) throw ArgumentNullException("isInfoModeRP");
    ObjectKey = CreateObjectKey(index, Kind);
}

// The index keeps two cards of one kind apart: "i=0_kind=x" and "i=1_kind=x". Build keys through
// this function so that the format stays in one place.
std::string Model::CreateObjectKey(int i, const std::string& kind)
{
    return fmt::format("{0}={1}_{2}={3}", "i", i, "kind", kind);
}

} // namespace SkillCardTypes

Engine::RectTransform* SkillCard::CardRectTransform() const
{
    return GetGameObject().GetComponent<Engine::RectTransform>();
}

void SkillCard::RestoreTransformToDefault()
{
    GetTransform().SetLocalPosition(Engine::Vector3());
    GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
}

// The card is put back at rest before the event is raised, so a listener that moves or measures it
// starts from the default transform and its changes are not overwritten.
void SkillCard::OnUITimelineCompleted()
{
    RestoreTransformToDefault();
    uiTimelineCompleted.Raise(*this, EventArgs{this, CurrentModel()});
}

// A failed lookup is not remembered, so a button added later is still found. Callers must allow
// for null.
Engine::Button* SkillCard::Button()
{
    if (!button) button = Engine::Ref<Engine::Button>(GetGameObject().GetComponent<Engine::Button>());
    return button.Get();
}

// Changes only the look of the icon and whether the button reacts; the model subscriptions keep
// running, so the card's numbers stay current while it is disabled.
void SkillCard::SetDisable()
{
    if (Engine::Image* image = icon.Get()) image->SetMaterial(disableMaterial);
    if (Engine::Button* face = Button()) face->SetInteractable(false);
}

void SkillCard::SetEnable()
{
    if (Engine::Image* image = icon.Get()) image->SetMaterial({});
    if (Engine::Button* face = Button()) face->SetInteractable(true);
}

// Drops the listeners of both events but leaves the button wired, so a listener added afterwards
// still hears taps.
void SkillCard::ClearEvents()
{
    clicked.Clear();
    uiTimelineCompleted.Clear();
}

// Gathers the images that accept raycasts and reports them in one error with their paths. Despite
// its name it changes nothing, and it is silent when there are none.
void SkillCard::Assert_CheckFix_BlockClick() const
{
    std::vector<const Engine::Image*> clickable;
    for (const Engine::Image* image : GetGameObject().GetComponentsInChildren<Engine::Image>(true))
        if (image->RaycastTarget()) clickable.push_back(image);
    if (clickable.empty()) return;
    std::string items;
    for (const Engine::Image* image : clickable)
        items += (items.empty() ? "'" : "\n'") + RectTransformExtension::GetPath(image->GetTransform()) + "'";
    logger.LogError(fmt::format("has {0}={1} in '{2}', \n items:\n{3}", "clickableImages", clickable.size(),
                                RectTransformExtension::GetPath(GetTransform()), items));
}

void SkillCard::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    if (Engine::Button* face = Button()) {
        // The listener goes through a reference instead of a bare this, so a tap that comes after
        // the card is gone finds null and raises nothing.
        Engine::Ref<SkillCard> self(this);
        wiring = face->AddListener([self] {
            if (SkillCard* alive = self.Get()) alive->clicked.Raise(*alive, EventArgs{alive, alive->CurrentModel()});
        });
    }
    // Measured once here, so that later refreshes start from this width and not from one that an
    // earlier refresh may have adjusted.
    if (Engine::RectTransform* area = progressFillerContainer.Get()) baseWidthFillerContainer = area->GetRect().width;
    // Rebuilt from nothing, so initializing again does not list the marks twice.
    charges.clear();
    if (Engine::GridLayout* grid = chargesContainer.Get()) {
        // The search also returns an image on the grid's own object. That one is the background,
        // not a mark, and counting it would shift each charge by one.
        for (Engine::Image* mark : grid->GetGameObject().GetComponentsInChildren<Engine::Image>(true))
            if (&mark->GetGameObject() != &grid->GetGameObject()) charges.emplace_back(mark);
    }
}

void SkillCard::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const ModelPtr& model = CurrentModel();
    // The refresh methods below dereference CurrentModel() without a check, so they and the
    // subscriptions must stay behind this return.
    if (!model) return;
    iconRequest.Load(GlobalUIConstants::GetSkillIconName(model->Kind), icon);
    if (Engine::Text* text = notEnoughValueText.Get())
        TextLabelExtension::SetTextFixedTranslated(*text, "no_charges_0");
    RefreshProgressbarFull();
    // The grid is spaced once per model, for the maximum number of charges. Later energy changes
    // only switch marks on and off, so the marks do not move as charges come and go.
    RefreshCharges(true);

    Engine::Ref<SkillCard> self(this);
    // Mana is a float stream and energy an int stream; mapping both to a unit lets them be merged.
    // The value is not needed, because the refresh reads the model again.
    auto unit = [](const auto&) { return Engine::Unit{}; };
    const CurMaxProgress::IntRP& energy = model->EnergyProgress.Progress.CurRP();
    // Mana and energy often change together; batching lets such changes share one redraw, instead
    // of one in which only half of them have arrived.
    currentDisplayDisposables.Add(
        Engine::BatchFrame(Engine::Merge(Engine::Select(*model->UserManaCur, unit),
                                         Engine::Select(*model->UserManaMax, unit), Engine::Select(*energy, unit)))
            .Subscribe([self](Engine::Unit) {
                if (SkillCard* alive = self.Get()) alive->RefreshValueFillerAndEnergyProgressbar();
            }));
    currentDisplayDisposables.Add(energy->Subscribe([self](int value) {
        if (SkillCard* alive = self.Get()) alive->RefreshElementsVisibility(value);
    }));
    currentDisplayDisposables.Add(energy->Subscribe([self](int) {
        if (SkillCard* alive = self.Get()) alive->RefreshCharges(false);
    }));
    currentDisplayDisposables.Add(model->IsInfoModeRP->Subscribe([self](bool on) {
        if (SkillCard* alive = self.Get()) SetActive(alive->infoIcon, on);
    }));
}

void SkillCard::RefreshProgressbarFull()
{
    // Ticks stand between charges, so 3 charges need 2 ticks. The lower bound keeps 0 charges from
    // asking for -1.
    const int delimiters = std::max(0, CurrentModel()->MaxCharges - 1);
    Elements::CardView::RefreshProgressbarExtraElements(
        progressFillerContainer.Get(), Game::ProgressbarDelimiters::Model{delimiters}, baseWidthFillerContainer,
        deltaWidthAdjustableToProgressFillerContainer, adjustableToProgressFillerContainer);
    if (Elements::ProgressbarDelimiters* ticks = energyProgressbarDelimiters.Get())
        ticks->Refresh(Game::ProgressbarDelimiters::Model{delimiters});
}

// Draws how far the mana covers the price, then how many casts are possible right now. It runs
// from the batched stream, so it first checks that the card still exists.
void SkillCard::RefreshValueFillerAndEnergyProgressbar()
{
    if (IsDestroyed()) {
        logger.LogError("stop because IsDestroyed");
        return;
    }
    const Model& model = *CurrentModel();
    const float mana = model.UserManaCur->Value();
    const auto price = static_cast<float>(model.UsagePrice);
    // At price 10, mana 7 fills 0.7 in the default colour; mana 10 or more fills the whole image
    // and switches the colour.
    const Engine::Color color = mana >= price ? fullValueColor : defaultValueColor;
    if (Engine::Image* filler = valueFiller.Get()) {
        filler->SetFillAmount(ClampTotal(mana / price, 0.0f, 1.0f));
        filler->SetColor(color);
    }
    if (Engine::Text* text = valueText.Get()) {
        text->SetColor(color);
        text->SetTextFixed(std::to_string(model.UsagePrice));
    }
    // An energy per charge of nothing holds no charge rather than dividing by zero.
    const float chargesNow = model.EnergyInCharge > 0
                                 ? std::trunc(static_cast<float>(model.EnergyProgress.Progress.Cur()) /
                                              static_cast<float>(model.EnergyInCharge))
                                 : 0.0f;
    // Both mana and stored energy limit the casts. With 25 energy at 10 per charge there are 2
    // charges: mana 7 at price 3 gives 2.33, clamped to 2, while mana 5 gives 1.67, truncated to
    // 1.
    const int castable = static_cast<int>(std::trunc(ClampTotal(mana / price, 0.0f, chargesNow)));

    Elements::SimpleProgressbarView* bar = energyProgressbarView.Get();
    if (!bar) return;
    // The old count must be read before Refresh replaces the bar's model, or the comparison below
    // would see the new count twice.
    const bool hadModel = bar->ModelContainerHasValue();
    const int previous = hadModel ? bar->CurrentModel().Progress.Cur() : 0;
    bar->Refresh(Game::SimpleProgressbarView::Model(castable, model.MaxCharges, false, {}));
    // The bounce marks the step from no cast to at least one: 0 to 1 plays it, 1 to 2 does not. A
    // bar that had no model yet does not bounce, so the first display is quiet.
    if (hadModel && previous < 1 && castable >= 1) {
        if (Engine::Animator* clips = animator.Get()) clips->Play("bounce_1", 0, 0.0f);
    }
}

void SkillCard::RefreshElementsVisibility(int curEnergy)
{
    if (IsDestroyed()) {
        logger.LogError("stop because IsDestroyed");
        return;
    }
    const Model& model = *CurrentModel();
    // One full charge decides which side shows: the price panel, in battle mode only, or the
    // blackout with its text. Mana plays no part here.
    const bool charged = curEnergy >= model.EnergyInCharge;
    SetActive(valuePanel, charged && model.IsBattleMode);
    if (Engine::Text* text = notEnoughValueText.Get()) text->GetGameObject().SetActive(!charged);
    SetActive(iconBlackout, !charged);
}

// Has two jobs: with true it only spaces the grid for the maximum energy, with false it only shows
// the marks for the current energy.
void SkillCard::RefreshCharges(bool isOnlyInitLayout)
{
    const Model& model = *CurrentModel();
    const CurMaxProgress& energy = model.EnergyProgress.Progress;
    const int value = isOnlyInitLayout ? energy.Max() : energy.Cur();
    // Integer division drops a partly filled charge: 25 energy at 10 per charge counts as 2.
    int n = model.EnergyInCharge > 0 ? value / model.EnergyInCharge : 0;
    const int marks = static_cast<int>(charges.size());
    if (n > marks) {
        logger.LogError(fmt::format("big {0}={1}, charges.Length={2}", "modelCount", n, marks));
        // Capped after logging, so a model with more charges than the template has marks still
        // shows all the marks there are.
        n = marks;
    }
    if (isOnlyInitLayout) {
        Engine::GridLayout* grid = chargesContainer.Get();
        // With no charge to share the width the grid keeps the layout it has.
        if (!grid || n <= 0) return;
        const float width = grid->GetGameObject().GetComponent<Engine::RectTransform>()->GetRect().width;
        // Each mark gets an equal slot, and the gap is what the cell leaves of it: width 200 for 4
        // marks of 30 gives 50 - 30 = 20.
        const float spacingX = width / static_cast<float>(n) - grid->CellSize().x;
        grid->SetSpacing({spacingX, grid->Spacing().y});
        Engine::LayoutPadding padding = grid->Padding();
        // Half a gap goes on the left so that the marks sit in the middle of their slots. Adding
        // 0.5 before truncating rounds a positive gap: 20 gives 10, 21 gives 11.
        padding.left = std::trunc(spacingX * 0.5f + 0.5f);
        grid->SetPadding(padding);
        return;
    }
    for (int i = 0; i < marks; ++i) {
        // Only the image is switched and its object stays active, so a spent charge keeps its
        // place in the grid.
        if (Engine::Image* mark = charges[static_cast<std::size_t>(i)].Get()) mark->SetEnabled(i < n);
    }
}

// A new authored field has to be added here and in CopyTo, and in RemapReferences as well if it
// refers to another object. Colours missing from the settings keep the defaults of the header.
void SkillCard::Read(SkillCard& card, const Engine::ComponentSettings& s)
{
    card.animator = Part<Engine::Animator>(s, "animator");
    card.icon = Part<Engine::Image>(s, "icon");
    card.iconBlackout = ObjectPart(s, "iconBlackout");
    card.valuePanel = ObjectPart(s, "valuePanel");
    card.valueText = Part<Engine::Text>(s, "valueText");
    card.valueFiller = Part<Engine::Image>(s, "valueFiller");
    card.notEnoughValueText = Part<Engine::Text>(s, "notEnoughValueText");
    card.defaultValueColor = s.ColorValue("defaultValueColor", card.defaultValueColor);
    card.fullValueColor = s.ColorValue("fullValueColor", card.fullValueColor);
    card.chargesContainer = Part<Engine::GridLayout>(s, "chargesContainer");
    card.energyProgressbarView = Part<Elements::SimpleProgressbarView>(s, "energyProgressbarView");
    card.energyProgressbarDelimiters = Part<Elements::ProgressbarDelimiters>(s, "energyProgressbarDelimiters");
    card.disableMaterial = s.String("disableMaterial");
    card.progressFillerContainer = Part<Engine::RectTransform>(s, "progressFillerContainer");
    if (const nlohmann::json* list = s.Find("adjustableToProgressFillerContainer")) {
        if (!list->is_array()) s.Fail("adjustableToProgressFillerContainer", "a list of rectangles");
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Names the entry by position, such as "[0]" after the list's own place, so that a bad
            // entry can be found. Entries are appended, so the card is expected to start with an
            // empty list.
            const std::string where = s.PlaceOf("adjustableToProgressFillerContainer") + "[" + std::to_string(i) + "]";
            card.adjustableToProgressFillerContainer.emplace_back(
                s.ResolveComponentAs<Engine::RectTransform>((*list)[i], where));
        }
    }
    card.deltaWidthAdjustableToProgressFillerContainer = s.Float("deltaWidthAdjustableToProgressFillerContainer", 0.0f);
    card.infoIcon = ObjectPart(s, "infoIcon");
}

// Copies the authored fields only. Listeners, the button, the charge marks and the measured width
// belong to one instance and are set up by its own OnInitialization.
Engine::Component* SkillCard::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<SkillCard>();
    copy->animator = animator;
    copy->icon = icon;
    copy->iconBlackout = iconBlackout;
    copy->valuePanel = valuePanel;
    copy->valueText = valueText;
    copy->valueFiller = valueFiller;
    copy->notEnoughValueText = notEnoughValueText;
    copy->defaultValueColor = defaultValueColor;
    copy->fullValueColor = fullValueColor;
    copy->chargesContainer = chargesContainer;
    copy->energyProgressbarView = energyProgressbarView;
    copy->energyProgressbarDelimiters = energyProgressbarDelimiters;
    copy->disableMaterial = disableMaterial;
    copy->progressFillerContainer = progressFillerContainer;
    copy->adjustableToProgressFillerContainer = adjustableToProgressFillerContainer;
    copy->deltaWidthAdjustableToProgressFillerContainer = deltaWidthAdjustableToProgressFillerContainer;
    copy->infoIcon = infoIcon;
    return copy;
}

// After CopyTo the references still point at the source's parts; this turns them to the clone's. A
// reference left out here would make the clone draw on the original card.
void SkillCard::RemapReferences(const Engine::CloneMap& map)
{
    auto remap = [&map](auto& reference) { reference = map.Remap(reference); };
    remap(animator);
    remap(icon);
    remap(iconBlackout);
    remap(valuePanel);
    remap(valueText);
    remap(valueFiller);
    remap(notEnoughValueText);
    remap(chargesContainer);
    remap(energyProgressbarView);
    remap(energyProgressbarDelimiters);
    remap(progressFillerContainer);
    for (auto& rect : adjustableToProgressFillerContainer) remap(rect);
    remap(infoIcon);
}

} // namespace Game::Playables
