/*
 * Draws a progress bar from two sources that share one drawing path, RefreshAll. A refresh
 * subscribes to the model's current and maximum values and redraws on their changes, filler sprite
 * included. A filling adds a per-frame amount to a base value and redraws from that sum, leaving
 * the sprite alone. In both cases the full-max state and the upgrade look come from the model, not
 * from the progress passed in. The filling needs a model, and stopping it drops the tick
 * subscription, its state and its speed together.
 */
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/CombineLatest.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Extensions/ComponentExtension.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Progress/ExtraFiller1.h"
#include "Game/Utils/NumberText.h"

namespace Game::Elements {

namespace {
Logger& logger = Logger::Create("SimpleProgressbarView");
}

// The running filling: the poured amount over a live base, and the shown value that follows both.
struct SimpleProgressbarView::Filling {
    CurMaxProgress::IntRP base;
    // Keeps the fraction that `shown` loses in rounding. At 30 units a second and 60 frames a
    // second each frame adds 0.5, which would be lost if only whole values were kept.
    float accumulator = 0.0f;
    std::shared_ptr<Engine::ReactiveProperty<int>> shown = std::make_shared<Engine::ReactiveProperty<int>>(0);
    // Pairs `shown` with the model's maximum, so it can be built only once the model is at hand;
    // hence the optional.
    std::optional<CurMaxProgress> progress;
    Engine::Subscription baseChanges;

    // Adds the poured amount to the base as it is now, so a base that changes in mid-filling moves
    // the result without resetting the pour: base 10 and accumulator 2.6 show 13, and a base of 12
    // then shows 15.
    void Update()
    {
        const float value = static_cast<float>(base->Value()) + accumulator;
        shown->SetValue(static_cast<int>(NumberText::RoundToEven(static_cast<double>(value))));
    }
};

// The tick of a filling holds a bare `this`, so its subscription must end when the view stops
// running.
void SimpleProgressbarView::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    StopAnimateFilling();
}

// Records the template's own filler sprite name before a refresh can replace the sprite;
// RefreshFillerSprite falls back to it. An ExImage is asked for its bundle asset name first, then
// for the sprite it already has. With neither, the name stays unset.
void SimpleProgressbarView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Image* filler = parts.filler.Get();
    if (!filler) return;
    if (auto* image = dynamic_cast<ExImage*>(filler)) {
        if (image->InitFromAssetBundles())
            defaultFillerSprite = image->AssetName();
        else if (image->GetSprite())
            defaultFillerSprite = image->GetSprite()->FullName();
        return;
    }
    // Another image type is only warned about: its current sprite still serves as the default.
    logger.LogWarning(fmt::format("Need ExImage for filler={0} \n filler hierarchy={1}", filler->GetGameObject().Name(),
                                  ComponentExtension::GetHierarchyString(filler)));
    if (filler->GetSprite()) defaultFillerSprite = filler->GetSprite()->FullName();
}

void SimpleProgressbarView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    // The emitted pair serves only as a signal; RefreshAll reads the values again through the
    // model's progress.
    currentDisplayDisposables.Add(
        Engine::CombineLatest(*model.Progress.CurRP(), *model.Progress.MaxRP(), [](int cur, int max) {
            return std::make_pair(cur, max);
        }).Subscribe([this](const std::pair<int, int>&) { RefreshAll(CurrentModel().Progress, true); }));
}

// Runs for model changes and for each filling tick. The tick passes false for
// `refreshFillerSprite`, so that no sprite is requested every frame.
void SimpleProgressbarView::RefreshAll(const CurMaxProgress& progress, bool refreshFillerSprite)
{
    const Model& model = CurrentModel();
    const bool fullMax = model.IsFullMax();
    const bool upgradePossible = model.UpgradePossible();
    Engine::Text* text = parts.hasText ? parts.text.Get() : nullptr;
    // At full max the bar is still moved but the numbers are left out, because "Max" is written
    // below in their place.
    if (parts.hasText && !fullMax)
        RefreshProgressbar(progress, FillerRect(), text, parts.usePercentForText);
    else
        RefreshProgressbar(progress, FillerRect());
    if (parts.hasExtraFiller1) {
        if (ExtraFiller1* extra = parts.extraFiller1.Get()) extra->Play(progress.Normalized());
    }
    if (parts.hasText && fullMax) SetText("Max");
    if (refreshFillerSprite) RefreshFillerSprite();
    if (text && parts.useTextColor) text->SetColor(upgradePossible ? parts.upgradeTextColor : parts.defaultTextColor);
    if (parts.hasTextIcon && parts.useTextIconColor) {
        if (Engine::Image* icon = parts.textIcon.Get())
            icon->SetColor(upgradePossible ? parts.upgradeTextIconColor : parts.defaultTextIconColor);
    }
    if (parts.hasGlow) {
        if (Engine::Image* glow = parts.glow.Get()) glow->GetGameObject().SetActive(upgradePossible);
    }
}

// Picks the first name that applies: the custom upgrade sprite while an upgrade is possible, then
// the model's override, then the recorded default. A model with an override therefore still shows
// the custom sprite once its upgrade becomes possible.
void SimpleProgressbarView::RefreshFillerSprite()
{
    const Model& model = CurrentModel();
    std::optional<std::string> name;
    if (model.UpgradePossible() && parts.useCustomUpgradePossibleFillerSprite)
        name = parts.customUpgradePossibleFillerSpriteStr;
    else if (!model.OverrideDefaultFillerSprite.empty())
        name = model.OverrideDefaultFillerSprite;
    else if (defaultFillerSprite && !defaultFillerSprite->empty())
        name = defaultFillerSprite;
    if (name) {
        fillerSprite.Load(*name, parts.filler);
        return;
    }
    // With no name to show, the earlier request is cancelled before the override is cleared, so
    // that a late load does not bring the old sprite back.
    fillerSprite.Cancel();
    if (Engine::Image* filler = parts.filler.Get()) filler->SetOverrideSprite(nullptr);
}

void SimpleProgressbarView::AnimateFilling(float speed, CurMaxProgress::IntRP customCurRP, bool startImmediately,
                                           TickCallback onTickCallback)
{
    // Comes before the model check, so a call without a model still ends the earlier filling, and
    // before the speed is stored, because stopping resets it to zero.
    StopAnimateFilling();
    if (!ModelContainerHasValue()) {
        logger.LogWarning("AnimateFilling: stop because no model");
        return;
    }
    animateFillingSpeed = speed;
    auto state = std::make_shared<Filling>();
    state->base = customCurRP ? std::move(customCurRP) : CurrentModel().Progress.CurRP();
    // Gives `shown` its starting value before the progress is built on it; otherwise the progress
    // would begin at 0.
    state->Update();
    state->progress.emplace(state->shown, CurrentModel().Progress.MaxRP());
    // The state owns this subscription, so a strong pointer in the callback would make the state
    // keep itself alive.
    std::weak_ptr<Filling> weak = state;
    state->baseChanges = state->base->Subscribe([weak](int) {
        if (auto alive = weak.lock()) alive->Update();
    });
    filling = state;
    auto step = [this, state, onTick = std::move(onTickCallback)] {
        // The speed is read from the view on every tick, so SetAnimateFillingSpeed acts on a
        // running filling. At speed 20 a frame of 0.05 seconds adds 1.
        state->accumulator += animateFillingSpeed * Engine::Time::DeltaTime();
        state->Update();
        RefreshAll(*state->progress, false);
        if (onTick) onTick(*state->progress);
    };
    // Subscribed before the immediate step, so that a tick callback which stops the filling in
    // that first step finds the subscription to dispose. In the other order the filling would
    // carry on.
    animateFillingDisposable = Engine::Runtime::Current().Updated().Subscribe(step);
    if (startImmediately) step();
}

// Can be called with no filling running, as AnimateFilling does on each start.
void SimpleProgressbarView::StopAnimateFilling()
{
    animateFillingDisposable.Dispose();
    filling.reset();
    animateFillingSpeed = 0.0f;
}

// A missing label is logged here, whereas the text overload of RefreshProgressbar passes over a
// null text silently.
void SimpleProgressbarView::SetText(std::string_view s)
{
    Engine::Text* label = parts.text.Get();
    if (!label) {
        logger.LogError(std::string("stop because null text, this=") + ComponentExtension::GetHierarchyString(this));
        return;
    }
    label->SetTextFixed(s);
}

// Reads back the fraction RefreshProgressbar stored in the anchor; a null filler reads as 0.
float SimpleProgressbarView::GetNormalizedProgress(const Engine::RectTransform* filler)
{
    return filler ? filler->AnchorMax().x : 0.0f;
}

void SimpleProgressbarView::RefreshProgressbar(float normalizedProgress, Engine::RectTransform* filler)
{
    // The Ref catches a filler that was destroyed while the caller still held its pointer, which a
    // plain null test would miss.
    const Engine::Ref<Engine::RectTransform> alive(filler);
    if (!alive) {
        logger.LogError("stop because filler null or destroyed");
        return;
    }
    // Only x carries the progress, so the template's y is written back unchanged. The fraction is
    // not clamped here.
    filler->SetAnchorMax({normalizedProgress, filler->AnchorMax().y});
}

void SimpleProgressbarView::RefreshProgressbar(const CurMaxProgress& progress, Engine::RectTransform* filler)
{
    RefreshProgressbar(progress.Normalized(), filler);
}

void SimpleProgressbarView::RefreshProgressbar(const CurMaxProgress& progress, Engine::RectTransform* filler,
                                               Engine::Text* text, bool usePercentForText)
{
    RefreshProgressbar(progress, filler);
    if (text) text->SetTextFixed(ProgressText(progress, usePercentForText));
}

// A current value of 3 and a maximum of 10 read as "3/10"; in percent form only Percent() is
// shown.
std::string SimpleProgressbarView::ProgressText(const CurMaxProgress& progress, bool usePercentForText)
{
    return usePercentForText ? fmt::format("{0}%", progress.Percent())
                             : fmt::format("{0}/{1}", progress.Cur(), progress.Max());
}

Engine::RectTransform* SimpleProgressbarView::FillerRect() const
{
    Engine::Image* filler = parts.filler.Get();
    return filler ? filler->GetRectTransform() : nullptr;
}

// Copies only the template's parts. The default sprite name is found again by the copy's own
// OnInitialization, and a running filling stays with the source.
Engine::Component* SimpleProgressbarView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<SimpleProgressbarView>();
    copy->parts = parts;
    return copy;
}

// After CopyTo the references still name the source's objects; mapping them keeps the clone from
// drawing into the original bar.
void SimpleProgressbarView::RemapReferences(const Engine::CloneMap& map)
{
    parts.filler = map.Remap(parts.filler);
    parts.extraFiller1 = map.Remap(parts.extraFiller1);
    parts.text = map.Remap(parts.text);
    parts.textIcon = map.Remap(parts.textIcon);
    parts.glow = map.Remap(parts.glow);
}

} // namespace Game::Elements
