/*
 * Draws one card tile from its model and keeps it live. InternalRefresh sets the parts in a fixed
 * order, where a later step may override an earlier one, and subscribes to the model's live values
 * so that notifications, level, stars and remaining time can change without a full refresh. Clicks
 * go out through the clicked event, and the heal button's events through the callbacks given to
 * FillHealButton, which StopExecutableInternal drops again. The filling animation and the
 * remaining-time countdown write the same text, so AnimateFillingProgress ends the countdown
 * first.
 */
#include "Game/UI/Elements/Cards/CardView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Merge.h"
#include "Engine/Reactive/Select.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Runtime/BatchFrame.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/DebugConfig.h"
#include "Game/UI/Elements/Cards/PointerRelay.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

// Shared by all tiles; it gates both the refresh lines and the scale line.
bool CardView::DebugLogEnabled = false;

namespace {

Logger& logger = Logger::Create<CardView>();

template <class T>
void Show(const Engine::Ref<T>& part, bool shown)
{
    if (T* alive = part.Get()) alive->GetGameObject().SetActive(shown);
}

void SetWidthOf(Engine::RectTransform& rect, float width)
{
    Engine::Vector2 size = rect.SizeDelta();
    size.x = width;
    rect.SetSizeDelta(size);
}

} // namespace

namespace CardViewTypes {

// The checks read the members, since the parameters have already been moved from. Both pointers
// are required because FillHealButton dereferences them untested; the materials may be absent,
// which it turns into an empty material name.
HealButtonStateArgs::HealButtonStateArgs(std::optional<std::string> enabledMaterial,
                                         std::optional<std::string> disabledMaterial, BoolRP isDisabledRP,
                                         std::shared_ptr<std::vector<Engine::Subscription>> isDisabledRPDisposables)
    : EnabledMaterial(std::move(enabledMaterial)), DisabledMaterial(std::move(disabledMaterial)),
      IsDisabledRP(std::move(isDisabledRP)), IsDisabledRPDisposables(std::move(isDisabledRPDisposables))
{
    if (!IsDisabledRP) throw ArgumentNullException("isDisabledRP");
    if (!IsDisabledRPDisposables) throw ArgumentNullException("isDisabledRPDisposables");
}

} // namespace CardViewTypes

double CardView::Now()
{
    return Engine::Time::RealtimeSinceStartup();
}

// Records the filler container's width, so that RefreshProgressbarExtraElements scales from this
// value and repeated refreshes do not shrink an already narrowed container further.
void CardView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    if (Engine::RectTransform* container = parts.progressFillerContainer.Get())
        baseWidthFillerContainer = container->GetRect().width;
    if (Engine::Button* face = parts.button.Get()) buttonListener = face->AddListener([this] { OnClicked(); });
    if (Engine::Button* heal = parts.healButton.Get()) {
        PointerRelay& relay = PointerRelay::On(heal->GetGameObject());
        // The relay belongs to the button's object, not to this tile, so its handlers look the
        // tile up through a Ref and do nothing once it is gone.
        Engine::Ref<CardView> self(this);
        relay.down = [self] {
            if (CardView* tile = self.Get()) tile->HealButtonPointerDown();
        };
        relay.up = [self] {
            if (CardView* tile = self.Get()) tile->HealButtonPointerUp();
        };
    }
}

// Ends what outlives a single refresh: the countdown, the filling animation, the heal button's
// subscriptions and callbacks, and a press in progress. The heal button reports nothing after this
// until FillHealButton is called again.
void CardView::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    progressTimeDisposable.Dispose();
    StopAnimateFillingProgress();
    healButtonDisposables.Clear();
    onHealClicked = nullptr;
    onHealDown = nullptr;
    onHealUp = nullptr;
    healButtonPointerDownTime.reset();
}

void CardView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    const bool locked = model.LockedState.has_value();
    const bool hasProgress = model.Progress.has_value();

    // 1, 2: name and icon.
    if (parts.hasNameText) {
        if (Engine::Text* name = parts.nameText.Get()) TextLabelExtension::SetTextFixedTranslated(*name, model.Kind);
    }
    iconSprite.Load(model.Icon, parts.icon);
    Engine::Image* icon = parts.icon.Get();
    if (icon) icon->SetMaterial(locked && model.LockedState->DarkIcon ? parts.disabledMaterial : std::string());
    Show(parts.extraIconFiller, false);

    // 3: the open-possible hint.
    const bool openPossible = locked && model.LockedState->DisplayOpenPossible();
    // A pointer rather than a copied optional: GCC 12 misreads the copy as possibly uninitialised.
    const Game::CardView::DisplayOpenPossibleMode* mode =
        openPossible ? &*model.LockedState->DisplayOpenPossibleMode : nullptr;
    // A mode that is neither Nearly nor Fully leaves both flags false: the hint's text is still
    // switched on but in the clear colour, no icon appears, and the number is logged.
    const bool nearly = mode && *mode == Game::CardView::DisplayOpenPossibleMode::Nearly;
    const bool fully = mode && *mode == Game::CardView::DisplayOpenPossibleMode::Fully;
    Engine::Color openColor = Engine::Color::Clear();
    if (nearly)
        openColor = parts.nearlyOpenPossibleTextColor;
    else if (fully)
        openColor = parts.fullyOpenPossibleTextColor;
    else if (mode)
        logger.LogError(fmt::format("Unexpected {0}:{1}", "displayOpenPossibleMode", static_cast<int>(*mode)));
    Show(parts.openPossibleIcon, fully);
    if (parts.hasOpenPossible2Icon) {
        if (parts.openPossible2Icon)
            Show(parts.openPossible2Icon, nearly);
        else
            logger.LogError("null openPossible2Icon");
    }
    if (Engine::Text* text = parts.openPossibleText.Get()) {
        if (openPossible) {
            TextLabelExtension::SetTextFixedTranslated(*text, "can_open");
            text->SetColor(openColor);
        }
        text->GetGameObject().SetActive(openPossible);
    }

    // 4: the refresh lines, for whoever debugs the tiles.
    if (DebugLogEnabled) {
        Engine::Debug::Log("Refersh " + model.Kind);
        Engine::Debug::Log(std::string("has progress : ") + (hasProgress ? "True" : "False"));
    }

    // 5, 6: the progress area.
    Engine::Color background = parts.lockedProgressPanelBgColor;
    // Without progress the locked colour stays. With progress, a tile that has an upgrade colour
    // asks for it when the upgrade is possible, and the others take the default. The passive
    // marker in step 8 uses the same colour.
    if (hasProgress) {
        background = parts.hasUpgradeProgressPanelBgColor && model.Progress->UpgradePossible()
                         ? GetUpgradeProgressPanelBgColor()
                         : parts.defaultProgressPanelBgColor;
    }
    if (Engine::Image* bg = parts.progressPanelBg.Get()) bg->SetColor(background);
    Show(parts.progressTopPanel, hasProgress);
    Show(parts.progressBottomPanel, hasProgress);

    // 7: the bars.
    if (hasProgress) {
        if (SimpleProgressbarView* bar = parts.progressbarView.Get()) bar->Refresh(*model.Progress);
        // Runs also without delimiters, so that a container narrowed for an earlier model gets its
        // full width back.
        RefreshProgressbarExtraElements(parts.progressFillerContainer.Get(), model.ProgressbarDelimiters,
                                        baseWidthFillerContainer, parts.deltaWidthAdjustableToProgressFillerContainer,
                                        parts.adjustableToProgressFillerContainer);
        if (parts.hasProgressbar2) {
            Show(parts.progressbar2Filler, model.ProgressbarDelimiters.has_value());
            if (model.ProgressbarDelimiters) {
                SimpleProgressbarView::RefreshProgressbar(
                    SegmentedFraction(model.Progress->Progress.Cur(), model.Progress->Progress.Max(),
                                      model.ProgressbarDelimiters->DelimitersCount),
                    parts.progressbar2Filler.Get());
            } else {
                logger.LogError(fmt::format("no delimiters model but {0}={1}", "hasProgressbar2", "True"));
            }
        }
    }

    // 8, 9: passive marker, locked background and frame.
    if (parts.hasPassiveIndicator) {
        if (Engine::Image* bg = parts.passiveIndicatorBg.Get()) bg->SetColor(background);
        Show(parts.passiveIndicatorContainer, model.CardType == PBaseCardType_Passive);
    }
    if (parts.hasLockedIconBg) Show(parts.lockedIconBg, !hasProgress);
    Show(parts.lockedIconOverlay, !hasProgress);
    if (parts.hasIconFrame) {
        if (Engine::Image* frame = parts.iconFrame.Get()) {
            Engine::Color color = frame->GetColor();
            color.a = hasProgress ? parts.defaultIconFrameAlpha : parts.lockedIconFrameAlpha;
            frame->SetColor(color);
        }
    }

    // 10, 11: ticks and the cards icon.
    if (model.ProgressbarDelimiters) {
        if (ProgressbarDelimiters* ticks = parts.progressbarDelimiters.Get()) {
            if (Engine::RectTransform* area = parts.progressbarDelimitersArea.Get())
                ticks->GetTransform().SetLocalPosition(area->GetTransform().LocalPosition());
            ticks->Display(*model.ProgressbarDelimiters);
        }
    } else if (ProgressbarDelimiters* ticks = parts.progressbarDelimiters.Get()) {
        ticks->Hide();
    }
    Show(parts.progressCardsIcon, model.DisplayProgressCardsIcon);
    for (const auto& spacer : parts.progressBottomSpacers) Show(spacer, model.DisplayProgressCardsIcon);

    // 12: the heal button, only below the maximum.
    const bool heal = model.IsHealButtonSupported && hasProgress && !model.Progress->Progress.IsMax();
    Show(parts.progressBottomPanelBg, !heal);
    if (Engine::Button* button = parts.healButton.Get()) {
        button->GetGameObject().SetActive(heal);
        if (heal && model.OverrideHealButtonIcon) {
            healButtonSprite.Load(*model.OverrideHealButtonIcon,
                                  Engine::Ref<Engine::Image>(button->GetGameObject().GetComponent<Engine::Image>()));
        }
    }
    if (Engine::Transform* bottom = parts.progressBottomPanel.Get()) {
        // The scale is set in both cases, so a panel enlarged for the heal button returns to
        // normal size.
        const float scale = heal ? 1.25f : 1.0f;
        bottom->SetLocalScale({scale, scale, scale});
    }

    // 13, 14: the badge, the header's level and stars, for this display.
    if (model.Notifications) {
        // openPossible is captured by value, so later counts are judged by the lock state of this
        // refresh. Without a live count the badge is refreshed once with none, which hides it.
        currentDisplayDisposables.Add(model.Notifications->Subscribe(
            [this, openPossible](const std::optional<int>& count) { RefreshNotifications(count, openPossible); }));
    } else {
        RefreshNotifications(std::nullopt, openPossible);
    }
    Show(parts.headerPanel, !locked);
    if (!locked) {
        if (model.Level)
            currentDisplayDisposables.Add(model.Level->Subscribe([this](int level) { RefreshLevelText(level); }));
        if (model.Stars) {
            currentDisplayDisposables.Add(
                model.Stars->Subscribe([this](const std::optional<int>& stars) { RefreshStars(stars); }));
        } else {
            RefreshStars(std::nullopt);
        }
    }

    // 15, 16: the lock, the time until full, the debug panel.
    Show(parts.lockImage, locked && model.LockedState->DisplayLock);
    RefreshProgressTime();
    RefreshDebugPetSlotPanel(debugPanel.get(), model);

    // 17: the blackout decides the icon's material over step 2.
    if (parts.hasIconBlackout) {
        Show(parts.iconBlackout, model.IsShowIconBlackout);
        if (icon) icon->SetMaterial(model.IsShowIconBlackout ? parts.iconBlackoutMaterial : std::string());
    }
}

// Called for a card whose upgrade is possible by progress. Lack of resources alone brings back the
// default colour; any other result, and a missing function after an error line, gives the upgrade
// colour.
Engine::Color CardView::GetUpgradeProgressPanelBgColor() const
{
    const Model& model = CurrentModel();
    if (!model.CalcUpgradeResult) {
        logger.LogError("null func 'CalcUpgradeResult'");
        return parts.upgradeProgressPanelBgColor;
    }
    return model.CalcUpgradeResult().Type() == BaseCard::UpgradeResultType::Err_NotEnoughResources
               ? parts.defaultProgressPanelBgColor
               : parts.upgradeProgressPanelBgColor;
}

// Any result other than Err_NotEnoughResources counts as enough, even one that refuses the upgrade
// for another reason. A missing function logs an error and counts as enough too, so the badge
// keeps notificationsImage.
bool CardView::IsEnoughMoney() const
{
    const Model& model = CurrentModel();
    if (!model.CalcUpgradeResult) {
        logger.LogError("null func 'CalcUpgradeResult'");
        return true;
    }
    return model.CalcUpgradeResult().Type() != BaseCard::UpgradeResultType::Err_NotEnoughResources;
}

// Only a missing count hides the badge by itself; a count of 0 is still written as "0". The
// open-possible hint takes precedence over the badge. While it is shown, its two images exclude
// each other by IsEnoughMoney, which is asked only then.
void CardView::RefreshNotifications(const std::optional<int>& count, bool openPossible)
{
    const bool shown = parts.hasNotifications && count.has_value() && !openPossible;
    Show(parts.notificationsContainer, shown);
    if (!shown) return;
    if (Engine::Text* text = parts.notificationsText.Get()) text->SetTextFixed(std::to_string(*count));
    const bool enough = IsEnoughMoney();
    if (parts.notificationsImage)
        Show(parts.notificationsImage, enough);
    else
        logger.LogError("null notificationsImage");
    if (parts.hasNotifications2Image) {
        if (parts.notifications2Image)
            Show(parts.notifications2Image, !enough);
        else
            logger.LogError("null notifications2Image");
    }
}

void CardView::RefreshLevelText(int level)
{
    if (Engine::Text* text = parts.levelText.Get()) text->SetTextFixed(std::to_string(level));
    if (parts.hasLevelShortText) {
        if (Engine::Text* text = parts.levelShortText.Get())
            TextLabelExtension::SetTextFixedTranslated(*text, "level_short_1", ".");
    }
}

// None hides the container, while 0 shows it with the text "0".
void CardView::RefreshStars(const std::optional<int>& stars)
{
    Show(parts.starsContainer, stars.has_value());
    if (!stars) return;
    if (Engine::Text* text = parts.starsText.Get()) text->SetTextFixed(std::to_string(*stars));
}

// Drops the previous countdown before anything else, so there is at most one, and starts a new one
// only if the card has progress, can compute its time and is not yet full. std::nullopt passes no
// current value, in contrast to the filling animation, which passes the value it is showing.
void CardView::RefreshProgressTime()
{
    progressTimeDisposable.Dispose();
    const Model& model = CurrentModel();
    if (!model.Progress || !model.CalcTimeToFullProgress || model.CalcTimeToFullProgress(std::nullopt) <= 0.0) {
        Show(parts.progressTimePanel, false);
        return;
    }
    Show(parts.progressTimePanel, true);
    // Both sources are reduced to Unit so that they can be merged: which of them changed does not
    // matter, since RefreshProgressTimeText works out the time anew.
    auto values = Engine::Select(*model.Progress->Progress.CurRP(), [](int) { return Engine::Unit{}; });
    auto clock = Engine::Select(ModelTime::Singleton().Now(), [](double) { return Engine::Unit{}; });
    progressTimeDisposable =
        Engine::BatchFrame(Engine::Merge(values, clock)).Subscribe([this](Engine::Unit) { RefreshProgressTimeText(); });
}

void CardView::RefreshProgressTimeText()
{
    const Model& model = CurrentModel();
    const double left = model.CalcTimeToFullProgress ? model.CalcTimeToFullProgress(std::nullopt) : 0.0;
    if (Engine::Text* text = parts.progressTimeText.Get())
        text->SetTextFixed(GlobalUIConstants::GetFormattedTime1(left));
    // Full now: one refresh of the whole tile hides the time.
    if (left <= 0.0) Refresh();
}

void CardView::OnClicked()
{
    clicked.Raise(*this, ClickedEventArgs{CurrentModel()});
}

// Removes outside listeners only: buttonListener stays, so the tile goes on raising clicked for
// whoever subscribes next.
void CardView::ClearEvents()
{
    clicked.Clear();
    healButtonDisposables.Clear();
    onHealClicked = nullptr;
    onHealDown = nullptr;
    onHealUp = nullptr;
}

// Replaces the heal button's whole wiring: the old subscriptions go first, so a repeated call does
// not make one tap report twice. Each callback may be empty, and without stateArgs the material is
// left as it is.
void CardView::FillHealButton(HealCallback onClickedCallback, HealCallback onPointerDownCallback,
                              HealCallback onPointerUpCallback, std::shared_ptr<HealButtonStateArgs> stateArgs)
{
    healButtonDisposables.Clear();
    onHealClicked = std::move(onClickedCallback);
    onHealDown = std::move(onPointerDownCallback);
    onHealUp = std::move(onPointerUpCallback);
    if (Engine::Button* heal = parts.healButton.Get())
        healButtonDisposables.Add(heal->AddListener([this] { HealButtonClick(); }));
    if (!stateArgs) return;
    // Takes over the subscriptions that came with stateArgs, so they end with this wiring.
    // Emptying the list afterwards keeps a second call with the same stateArgs from adding the
    // moved-from entries again.
    for (Engine::Subscription& kept : *stateArgs->IsDisabledRPDisposables) healButtonDisposables.Add(std::move(kept));
    stateArgs->IsDisabledRPDisposables->clear();
    Engine::Ref<Engine::Button> heal = parts.healButton;
    healButtonDisposables.Add(stateArgs->IsDisabledRP->Subscribe([heal, stateArgs](bool disabled) {
        Engine::Button* button = heal.Get();
        Engine::Image* image = button ? button->GetGameObject().GetComponent<Engine::Image>() : nullptr;
        if (!image) return;
        const auto& material = disabled ? stateArgs->DisabledMaterial : stateArgs->EnabledMaterial;
        image->SetMaterial(material.value_or(std::string()));
    }));
}

void CardView::HealButtonClick()
{
    if (onHealClicked) onHealClicked(HealButtonEventArgs{});
}

void CardView::HealButtonPointerDown()
{
    healButtonPointerDownTime = Now();
    if (onHealDown) onHealDown(HealButtonEventArgs{});
}

// The time is read before the press is cleared, and cleared before the callback, so a release with
// no new press reports 0. Pressed at 3.0 and released at 3.25, it passes 0.25.
void CardView::HealButtonPointerUp()
{
    const float elapsed = CalcElapsedTime();
    healButtonPointerDownTime.reset();
    if (onHealUp) onHealUp(HealButtonEventArgs{elapsed});
}

float CardView::CalcElapsedTime() const
{
    // Without a recorded press nothing was held: not the time since start-up.
    return healButtonPointerDownTime ? static_cast<float>(Now() - *healButtonPointerDownTime) : 0.0f;
}

// Shows the button regardless of the model; the next InternalRefresh decides its visibility again.
void CardView::ShowHealButton()
{
    Show(parts.healButton, true);
}

// Ends the countdown first, because the animation writes the same progressTimeText on each tick.
// Without a progress bar it stops after the preparations and onTickCallback does not run.
void CardView::AnimateFillingProgress(float speed, CurMaxProgress::IntRP customCurRP,
                                      std::function<void(const CurMaxProgress&)> onTickCallback)
{
    progressTimeDisposable.Dispose();
    if (Engine::Text* text = parts.progressTimeText.Get()) text->SetTextFixed("");
    Show(parts.extraIconFiller, true);
    SimpleProgressbarView* bar = parts.progressbarView.Get();
    if (!bar) return;
    Engine::Ref<CardView> self(this);
    bar->AnimateFilling(speed, std::move(customCurRP), true,
                        [self, tick = std::move(onTickCallback)](const CurMaxProgress& p) {
                            CardView* tile = self.Get();
                            if (!tile) return;
                            if (Engine::Image* filler = tile->parts.extraIconFiller.Get())
                                filler->SetFillAmount(p.Normalized());
                            // timeToFull gets the animated value, not the card's, so the text
                            // follows the bar; at the maximum, or without the function, the text
                            // is emptied.
                            const auto& timeToFull = tile->CurrentModel().CalcTimeToFullProgress;
                            if (Engine::Text* text = tile->parts.progressTimeText.Get()) {
                                text->SetTextFixed(p.Cur() < p.Max() && timeToFull
                                                       ? GlobalUIConstants::GetFormattedTime1(timeToFull(p.Cur()))
                                                       : std::string());
                            }
                            if (tick) tick(p);
                        });
}

// Leaves the countdown ended; it starts again with the next InternalRefresh.
void CardView::StopAnimateFillingProgress()
{
    Show(parts.extraIconFiller, false);
    if (SimpleProgressbarView* bar = parts.progressbarView.Get()) bar->StopAnimateFilling();
}

void CardView::SetAlpha(float value)
{
    if (Engine::CanvasGroup* group = parts.canvasGroup.Get()) group->SetAlpha(value);
}

void CardView::SetScale(float value)
{
    if (DebugLogEnabled) Engine::Debug::Log(fmt::format("Set scale : {0}", value));
    GetTransform().SetLocalScale({value, value, value});
}

void CardView::SetWidth(float width)
{
    if (parts.hasLayoutElement) {
        if (Engine::LayoutElement* element = parts.layoutElement.Get()) element->SetPreferredWidth(width);
    }
    if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>()) SetWidthOf(*rect, width);
}

void CardView::SetIconOffset(Engine::Vector2 offset)
{
    if (Engine::Image* image = parts.icon.Get()) {
        if (auto* rect = image->GetRectTransform()) rect->SetAnchoredPosition(offset);
    }
}

// Asks for activity in the hierarchy, so it is also false while a parent of the panel is switched
// off. CardMenuView reads it to decide how far below the tile it goes.
bool CardView::IsProgressBottomPanelActive() const
{
    const Engine::Transform* bottom = parts.progressBottomPanel.Get();
    return bottom && bottom->GetGameObject().ActiveInHierarchy();
}

// A locked slot that shows the open-possible hint counts as Unlocked here. Without a DebugConfig,
// or with its switch off, the panel is hidden.
void CardView::RefreshDebugPetSlotPanel(CardViewTypes::IDebugPetSlotPanel* panel, const Model& model)
{
    if (!panel) return;
    const DebugConfig* config = DebugConfig::TryGetSinglton();
    if (!config || !config->IsShowDebugInDialogs()) {
        panel->Hide();
        return;
    }
    const bool unlocked = !model.LockedState || model.LockedState->DisplayOpenPossible();
    panel->Display(model.Kind, model.CardType,
                   unlocked ? CardViewTypes::IDebugPetSlotPanel::State::Unlocked
                            : CardViewTypes::IDebugPetSlotPanel::State::Locked,
                   model.CharacterKind, model.SlotId);
}

// Narrows the bar of a card with few delimiters. The factor is delimiters plus one over
// baseDelimitersCount, kept within 0.2 and 1: with a baseWidth of 200 and a deltaWidth of 10, a
// factor of 0.5 makes the container 100 wide and the adjustables 110, and the container does not
// go below 40. Without delimiters the factor is 1.
void CardView::RefreshProgressbarExtraElements(Engine::RectTransform* progressFillerContainer,
                                               const std::optional<Game::ProgressbarDelimiters::Model>& delimiters,
                                               float baseWidth, float deltaWidth,
                                               const std::vector<Engine::Ref<Engine::RectTransform>>& adjustables)
{
    if (!progressFillerContainer) return;
    float factor = 1.0f;
    if (delimiters) {
        factor = std::clamp(
            static_cast<float>(delimiters->DelimitersCount + 1) / static_cast<float>(baseDelimitersCount), 0.2f, 1.0f);
    }
    SetWidthOf(*progressFillerContainer, factor * baseWidth);
    for (const auto& adjustable : adjustables)
        if (Engine::RectTransform* rect = adjustable.Get()) SetWidthOf(*rect, factor * baseWidth + deltaWidth);
}

// Rounds progress down to whole segments. With cur 7, max 10 and 4 delimiters there are 5 parts of
// 2 each; 7 / 2 is 3.5, cut to 3, so the result is 3 / 5 = 0.6. The clamp covers cur above max and
// below 0.
float CardView::SegmentedFraction(int cur, int max, int delimiters)
{
    // Guards both divisions: a max of 0 would make segment 0, and -1 delimiters would make parts
    // 0. A max of 0 with cur 0 counts as full and gives 1; a negative count with a positive max
    // gives 0.
    if (max <= 0 || delimiters < 0) {
        logger.LogError(
            fmt::format("SegmentedFraction: stop because {0}={1}, {2}={3}", "max", max, "delimiters", delimiters));
        return max <= 0 && cur >= max ? 1.0f : 0.0f;
    }
    const float parts = static_cast<float>(delimiters + 1);
    const float segment = static_cast<float>(max) / parts;
    const float filled = std::clamp(std::trunc(static_cast<float>(cur) / segment), 0.0f, parts);
    return filled / parts;
}

// Copies the part references and settings; model, subscriptions and callbacks stay with the
// source, and the clone measures its own container when its OnInitialization runs.
Engine::Component* CardView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CardView>();
    copy->parts = parts;
    // Remapped to the copy's own panel once the whole tile is copied.
    copy->debugPanel = debugPanel;
    return copy;
}

// Replaces the references in Parts by their counterparts in the clone. A reference added to Parts
// has to be added here, or the clone would go on changing the source tile's object; plain flags,
// colours and numbers need nothing.
void CardView::RemapReferences(const Engine::CloneMap& map)
{
    auto remap = [&map](auto& reference) { reference = map.Remap(reference); };
    Parts& p = parts;
    remap(p.layoutElement);
    remap(p.canvasGroup);
    remap(p.button);
    remap(p.icon);
    remap(p.lockedIconBg);
    remap(p.lockedIconOverlay);
    remap(p.extraIconFiller);
    remap(p.lockImage);
    remap(p.iconFrame);
    remap(p.headerPanel);
    remap(p.starsContainer);
    remap(p.starsText);
    remap(p.levelText);
    remap(p.levelShortText);
    remap(p.nameText);
    remap(p.notificationsContainer);
    remap(p.notificationsImage);
    remap(p.notificationsText);
    remap(p.notifications2Image);
    remap(p.openPossibleText);
    remap(p.openPossibleIcon);
    remap(p.openPossible2Icon);
    remap(p.progressPanelBg);
    remap(p.progressbarView);
    remap(p.progressbar2Filler);
    remap(p.progressbarDelimiters);
    remap(p.progressbarDelimitersArea);
    remap(p.progressTopPanel);
    remap(p.progressBottomPanel);
    remap(p.progressBottomPanelBg);
    for (auto& spacer : p.progressBottomSpacers) remap(spacer);
    remap(p.progressCardsIcon);
    remap(p.progressTimePanel);
    remap(p.progressTimeText);
    remap(p.progressFillerContainer);
    for (auto& adjustable : p.adjustableToProgressFillerContainer) remap(adjustable);
    remap(p.healButton);
    remap(p.iconBlackout);
    remap(p.passiveIndicatorContainer);
    remap(p.passiveIndicatorBg);
    // Until now the clone shares the source's panel; CopyFor gives it the one for this map.
    if (debugPanel) debugPanel = debugPanel->CopyFor(map);
}

} // namespace Game::Elements
