/*
 * Drives the lower half of the pet dialog: which of the abilities, ability upgrade and star
 * upgrade panels is in view, what they show, and how an upgrade runs from tap to level-up alert. A
 * tap first goes through InitBottomPanelMode, which records the mode and the start and end
 * heights, and then through a refresh that reads them to start the slides and fill the texts, so
 * that order must be kept. Upgrade snapshots the pet before sending, and ShowPostUpgradeEffect and
 * Call_ShowLevelUpAlert compare against that snapshot later. Waits can outlive the dialog or its
 * current display, so the coroutines hold a Ref and compare the display number before they go on.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/BaseCardUtils.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/UI/Dialogs/Characters/CardUpgradeRoutine.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.Shared.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Widgets/Common/AnimatorStates.h"
#include "Game/UI/Widgets/Common/GroupTween.h"
#include "Game/UIBase/Colors/ObjectColorsCollection.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

using CharacterInfoDialogTypes::IntRP;
using CharacterInfoDialogTypes::StatModel;

using CharacterInfoDialogShared::Constant;
using CharacterInfoDialogShared::DialogLogger;
using CharacterInfoDialogShared::ModeName;
using CharacterInfoDialogShared::SetActive;
using CharacterInfoDialogShared::SetText;
using CharacterInfoDialogShared::Tr;

namespace {

// Numbers and prices, written as they are.
void SetValue(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (auto* label = text.Get()) label->SetText(value);
}

// Latin and Cyrillic capitals to small letters; other characters are kept.
std::string ToLower(std::string text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(std::tolower(c));
            continue;
        }
        // Cyrillic capitals take two UTF-8 bytes, so a lead byte is only examined when another
        // byte follows; at the end of the text it is copied unchanged.
        if (i + 1 < text.size()) {
            const auto n = static_cast<unsigned char>(text[i + 1]);
            // А..П -> а..п, Р..Я -> р..я, Ё -> ё.
            if (c == 0xD0 && n >= 0x90 && n <= 0x9F) {
                // The lead byte stays and the second moves up by 0x20: П is D0 9F and becomes п,
                // D0 BF.
                out += static_cast<char>(0xD0);
                out += static_cast<char>(n + 0x20);
                ++i;
                continue;
            }
            if (c == 0xD0 && n >= 0xA0 && n <= 0xAF) {
                // From Р on, the small letters lie under the next lead byte, so the second byte
                // goes down instead: Р is D0 A0 and becomes р, D1 80.
                out += static_cast<char>(0xD1);
                out += static_cast<char>(n - 0x20);
                ++i;
                continue;
            }
            if (c == 0xD0 && n == 0x81) {
                out += static_cast<char>(0xD1);
                out += static_cast<char>(0x91);
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

// A reference that no longer resolves counts as height 0, so the callers need no check of their
// own.
float Height(const Engine::Ref<Engine::RectTransform>& rect)
{
    auto* alive = rect.Get();
    return alive ? alive->GetRect().height : 0.0f;
}

// Vertical extent of an area in its own rect coordinates, plus the anchored x at which a panel is
// placed over it.
struct Span {
    float bottom = 0.0f;
    float top = 0.0f;
    float height = 0.0f;
    float x = 0.0f;
};

// A rect with y = -50 and height 200 gives bottom -50 and top 150. A dead area gives zeros
// throughout.
Span AreaSpan(const Engine::Ref<Engine::RectTransform>& area)
{
    auto* alive = area.Get();
    if (!alive) return {};
    const Engine::Rect rect = alive->GetRect();
    return {rect.y, rect.y + rect.height, rect.height, alive->AnchoredPosition().x};
}

// Makes the setter that a slide calls with each new value. The value is negated, so sliding from 0
// to 100 takes the anchored y from 0 to -100. Without x the rect keeps its own horizontal place.
// The rect is resolved again on every call, because the setter may outlive it.
std::function<void(float)> PlaceY(Engine::Ref<Engine::RectTransform> rect, std::optional<float> x = std::nullopt)
{
    return [rect, x](float value) {
        auto* alive = rect.Get();
        if (!alive) return;
        Engine::Vector2 at = alive->AnchoredPosition();
        at.y = -value;
        if (x) at.x = *x;
        alive->SetAnchoredPosition(at);
    };
}

// A missing price is shown as the word "null", which keeps it distinct from a price of 0.
std::string PriceText(std::optional<int> amount)
{
    return amount ? std::to_string(*amount) : std::string("null");
}

} // namespace

// Only records the mode and the heights to move between; nothing slides until
// RefreshPetUpgradeMode or RefreshAbilityUpgradeMode is called afterwards. A mode outside the
// three cases throws before anything is changed.
void CharacterInfoDialog::InitBottomPanelMode(BottomPanelMode mode)
{
    const float empty = Height(parts.emptyBottomPanelHeightRT);
    const float abilities = Height(parts.abilitiesBottomPanelHeightRT);
    const float upgrade = Height(parts.upgradeAbilityBottomPanelHeightRT);
    switch (mode) {
    case BottomPanelMode::Abilities:
        // The start height depends on the mode being left: the upgrade height when coming from
        // AbilityUpgrade, the empty height in every other case.
        bottomPanelFromHeight = bottomPanelMode == BottomPanelMode::AbilityUpgrade ? upgrade : empty;
        bottomPanelToHeight = abilities;
        break;
    case BottomPanelMode::AbilityUpgrade:
        bottomPanelFromHeight = abilities;
        bottomPanelToHeight = upgrade;
        break;
    case BottomPanelMode::PetUpgrade:
        bottomPanelFromHeight = abilities;
        bottomPanelToHeight = empty;
        break;
    default:
        throw InvalidOperationException(
            fmt::format("unexpected value={0}, bottomPanelMode={1}", ModeName(mode), ModeName(bottomPanelMode)));
    }
    // Must come after the switch, which still needs the previous mode to choose the start height
    // and to word its exception.
    bottomPanelMode = mode;
    SetActive(parts.aboveBottomPanelArea, mode == BottomPanelMode::AbilityUpgrade);
}

void CharacterInfoDialog::RefreshAbilitiesPanelAlpha()
{
    if (auto* group = parts.abilitiesPanelGroup.Get())
        group->SetAlpha(bottomPanelMode == BottomPanelMode::PetUpgrade ? 0.0f : 1.0f);
}

// Moves between the heights left by the last InitBottomPanelMode. Only the y of the size is
// written, so the width stays as laid out.
void CharacterInfoDialog::RefreshBottomPanelHeight(bool zeroDuration)
{
    Engine::Ref<Engine::RectTransform> panel = parts.bottomPanel;
    Tweens::Run(tweens->bottomPanel, bottomPanelFromHeight, bottomPanelToHeight, settings.bottomPanelDuration,
                zeroDuration, [panel](float height) {
                    auto* alive = panel.Get();
                    if (!alive) return;
                    Engine::Vector2 size = alive->SizeDelta();
                    size.y = height;
                    alive->SetSizeDelta(size);
                });
}

// Serves both entering and leaving star upgrade: bottomPanelMode must already hold the new mode,
// and its value decides the direction of each slide.
void CharacterInfoDialog::RefreshPetUpgradeMode(bool zeroDuration)
{
    if (!tweens) return;
    const bool entering = bottomPanelMode == BottomPanelMode::PetUpgrade;
    // The three slots are emptied before any is refilled, so no earlier slide of a sibling is
    // still held while the first new one is set up.
    tweens->enhanceButton.reset();
    tweens->abilitiesPanel.reset();
    tweens->upgradeStarPanel.reset();
    RefreshBottomPanelHeight(zeroDuration);
    RefreshJumperText();
    RefreshClosePanel(ClosePanel::State::Unset, ClosePanel::IconType::Unset);

    const Span enhance = AreaSpan(parts.enhanceButtonMoveArea);
    const Span abilities = AreaSpan(parts.abilitiesPanelArea);
    const Span star = AreaSpan(parts.starPanel.area);
    // With an area from 0 to 100, entering takes the button's y from 0 to -100 and leaving brings
    // it back, since PlaceY negates the value.
    Tweens::Run(tweens->enhanceButton, entering ? enhance.bottom : enhance.top, entering ? enhance.top : enhance.bottom,
                settings.enhanceButtonDuration, zeroDuration, PlaceY(parts.enhanceButtonRect));
    Engine::Ref<CharacterInfoDialog> self(this);
    // Both callbacks read the mode when they run instead of using the captured direction. The
    // first touches the alpha only outside PetUpgrade, so a panel that is leaving is not blanked
    // by it; the second sets the alpha for whatever mode holds by then.
    Tweens::Run(
        tweens->abilitiesPanel, entering ? abilities.bottom : abilities.top,
        entering ? abilities.top : abilities.bottom, settings.abilitiesPanelDuration, zeroDuration,
        PlaceY(parts.abilitiesPanel),
        [self] {
            if (auto* d = self.Get(); d && d->bottomPanelMode != BottomPanelMode::PetUpgrade)
                d->RefreshAbilitiesPanelAlpha();
        },
        [self] {
            if (auto* d = self.Get()) d->RefreshAbilitiesPanelAlpha();
        });
    Engine::Ref<Engine::RectTransform> starPanel = parts.starPanel.panel;
    // Entering starts a fifth of the height above the bottom value: with bottom 0, top 100 and
    // height 100 the slide runs from 20 to 0. Leaving covers the full way from 0 to 100. The panel
    // is switched on by the first callback, and the second leaves it on only if the mode was being
    // entered.
    Tweens::Run(
        tweens->upgradeStarPanel, entering ? star.top - 0.8f * star.height : star.bottom,
        entering ? star.bottom : star.top, settings.upgradeStarPanelDuration, zeroDuration,
        PlaceY(parts.starPanel.panel, star.x), [starPanel] { SetActive(starPanel, true); },
        [starPanel, entering] { SetActive(starPanel, entering); });

    const std::shared_ptr<const Model>& model = CurrentModel();
    auto pet = CurrentPet();
    // The slides above are already under way here, so without a model or pet the mode still
    // changes and only the texts and the button keep their old content.
    if (!model || !pet) return;
    const int stars = model->Stars->Value();
    SetValue(parts.starPanel.priceText, PriceText(model->UpgradeStarCost));
    SetValue(parts.starPanel.valueText, std::to_string(stars));
    SetText(parts.starPanel.titleText, Tr("rank"));
    SetText(parts.starPanel.descriptionText, Tr("pet_rank_desc_1"));
    SetValue(parts.starPanel.fromText, std::to_string(stars));
    // The panel previews one star more than the pet has: at 3 stars it reads from 3 to 4.
    SetValue(parts.starPanel.toText, std::to_string(stars + 1));
    RefreshUpgradeButton(*pet->StarsSlot());
    Elements::CardView::RefreshDebugPetSlotPanel(
        parts.petDebugPanel.get(), Elements::PetToCardViewModelMapper::Map(std::const_pointer_cast<Pet>(pet), false));
}

// Counterpart of RefreshPetUpgradeMode for the ability panel. Besides the mode, currentAbilityFunc
// and currentAbilitySlotId must be set or cleared beforehand, because the texts, the button and
// the card highlight follow them.
void CharacterInfoDialog::RefreshAbilityUpgradeMode(bool zeroDuration)
{
    if (!tweens) return;
    const bool entering = bottomPanelMode == BottomPanelMode::AbilityUpgrade;
    RefreshBottomPanelHeight(zeroDuration);
    RefreshJumperText();
    RefreshClosePanel(ClosePanel::State::Unset, ClosePanel::IconType::Unset);
    const Span area = AreaSpan(parts.abilityPanel.area);
    Engine::Ref<Engine::RectTransform> panel = parts.abilityPanel.panel;
    Tweens::Run(
        tweens->upgradeAbilityPanel, entering ? area.bottom : area.top, entering ? area.top : area.bottom,
        settings.upgradeAbilityPanelDuration, zeroDuration, PlaceY(panel, area.x), [panel] { SetActive(panel, true); },
        [panel, entering] { SetActive(panel, entering); });

    if (std::shared_ptr<BaseCard> card = CurrentAbility()) {
        const AbilityPanelInfo info = PetDialogsServices::Openers().CreateAbilityInfo(currentAbilityFunc, adapter);
        UpgradePanel& p = parts.abilityPanel;
        SetText(p.titleText, info.Name);
        SetText(p.levelLabelText, ToLower(Tr("level_short_1")));
        SetValue(p.valueText, std::to_string(info.Level));
        SetActive(p.typeText, info.IsPassive);
        if (info.IsPassive) SetText(p.typeText, Tr("passive_skill_1"));
        SetText(p.valuesText, info.CharacteristicsDescription);
        SetText(p.descriptionText, info.Description);
        // A locked ability has no next-level text, and its button offers to open it instead of
        // upgrading it.
        SetActive(p.nextLevelPanel, !info.IsLocked);
        if (!info.IsLocked) SetText(p.nextLevelText, info.WhatsNewDescription);
        SetValue(p.priceText, PriceText(info.UpgradeCostAmount));
        SetText(p.buttonText, Tr(info.IsLocked ? "open" : "upgrade"));
        // Scrolls the description back to its start, so that a newly picked ability does not open
        // at the offset left by the previous one.
        if (auto* content = p.infoScrollContent.Get()) {
            Engine::Vector2 at = content->AnchoredPosition();
            at.y = 0.0f;
            content->SetAnchoredPosition(at);
        }
        RefreshUpgradeButton(*card);
    } else if (auto pet = CurrentPet()) {
        // With no ability picked, the star slot is checked instead, which brings the star button
        // and the enhance indicator up to date when the ability panel closes.
        RefreshUpgradeButton(*pet->StarsSlot());
    }
    for (Elements::CardView* view : ActiveCards()) {
        // The test for a chosen slot comes first because two empty optionals compare equal, and a
        // view without a slot id would otherwise count as selected.
        const bool selected = currentAbilitySlotId && view->CurrentModel().SlotId == currentAbilitySlotId;
        // With a slot chosen, its card is drawn at 1.2 scale and the others fade to 0.7. With none
        // chosen, all active cards return to full alpha and normal scale.
        view->SetAlpha(!currentAbilitySlotId || selected ? 1.0f : 0.7f);
        view->SetScale(selected ? 1.2f : 1.0f);
    }
}

// The card's type alone picks the panel to update: a star card goes to the star panel, any other
// type to the ability panel.
void CharacterInfoDialog::RefreshUpgradeButton(const BaseCard& card)
{
    const bool star = card.Type() == PBaseCardType_Star;
    UpgradePanel& p = star ? parts.starPanel : parts.abilityPanel;
    bool enabled = false;
    // Check reports twice: enabled decides the button sprite and the text materials, while the
    // result type decides the price colour.
    const BaseCard::UpgradeResult result = CardUpgradeRoutine::Check(card, enabled);
    (star ? starButtonSprite : abilityButtonSprite)
        .Load(enabled ? settings.defaultUpgradeButtonIconName : settings.disabledUpgradeButtonIconName, p.buttonImage);
    const std::string& material =
        enabled ? settings.defaultUpgradeButtonTextMaterial : settings.disabledUpgradeButtonTextMaterial;
    if (auto* text = p.buttonText.Get()) text->SetFontMaterial(material);
    if (auto* text = p.priceText.Get()) text->SetFontMaterial(material);
    // Only a lack of resources gives the price its disabled colour. A button disabled for another
    // reason keeps the enabled one, so the price is not blamed.
    const char* colorName =
        result.Type() == BaseCard::UpgradeResultType::Err_NotEnoughResources ? "disabled" : "enabled";
    if (auto* text = p.priceText.Get(); text && p.priceTextColors)
        text->SetColor(p.priceTextColors->GetColor(colorName));
    if (auto* icon = p.priceIcon.Get(); icon && p.priceIconColors)
        icon->SetColor(p.priceIconColors->GetColor(colorName));
    // For stars the result also switches the indicator on the enhance button. The ability button
    // is hidden for a locked pet and otherwise stays visible, even when the upgrade is not
    // possible.
    if (star)
        SetActive(parts.enhanceIndicator, enabled);
    else
        SetActive(p.button, !IsPetLocked());
}

// ---- taps ----

void CharacterInfoDialog::CardClicked(const Game::CardView::Model& model)
{
    if (isShowStatDescriptionsMode) {
        DialogLogger().LogWarning(fmt::format("stop because {0}={1}", "isShowStatDescriptionsMode", "True"));
        return;
    }
    // AbilityUpgrade is allowed too, so tapping another card while the panel is open switches the
    // panel to that card.
    if (bottomPanelMode != BottomPanelMode::Abilities && bottomPanelMode != BottomPanelMode::AbilityUpgrade) {
        DialogLogger().LogWarning(fmt::format("stop because {0}={1}, {2}={3}", "canClickOnCard", "False",
                                              "bottomPanelMode", ModeName(bottomPanelMode)));
        return;
    }
    // Kind and slot are copied because the getter is stored in the dialog and called long after
    // the tapped model reference is gone. A missing slot id counts as 0.
    const std::string kind = model.Kind;
    const int slotId = model.SlotId.value_or(0);
    Engine::Ref<CharacterInfoDialog> self(this);
    // Finds the pet and the card afresh on each call instead of holding a card, so it follows the
    // pet the dialog currently shows. It gives null once the dialog or the pet is gone.
    auto getter = [self, kind, slotId]() -> std::shared_ptr<BaseCard> {
        auto* d = self.Get();
        auto pet = d ? d->CurrentPet() : nullptr;
        return pet ? GetAbility(*pet, kind, slotId) : nullptr;
    };
    SetAndRefreshAbilityUpgradeMode(BottomPanelMode::AbilityUpgrade, getter, slotId, false);
    if (isOpenAbilityInfoOnCardClick) PetDialogsServices::Openers().DisplayAbilityInfoDialog(getter, adapter);
}

void CharacterInfoDialog::SetAndRefreshAbilityUpgradeMode(BottomPanelMode mode,
                                                          std::function<std::shared_ptr<BaseCard>()> getter,
                                                          std::optional<int> slotId, bool zeroDuration)
{
    // Must be read before InitBottomPanelMode overwrites the mode. When the mode stays the same,
    // the refresh runs with zero duration, so going from one card to the next changes the content
    // without replaying the slide.
    const bool same = bottomPanelMode == mode;
    InitBottomPanelMode(mode);
    currentAbilityFunc = std::move(getter);
    // The slot id is kept only together with a getter, so a card cannot stay highlighted while no
    // ability is picked.
    currentAbilitySlotId = currentAbilityFunc ? slotId : std::nullopt;
    RefreshAbilityUpgradeMode(zeroDuration || same);
}

// The card type is derived from the slot id. A locked pet takes the overload with a null first
// argument; both paths use the same kind, type, pet kind and slot.
std::shared_ptr<BaseCard> CharacterInfoDialog::GetAbility(const Pet& pet, const std::string& kind, int slotId)
{
    const PBaseCardType type = PetSlotUtils::GetCardTypeBySlotId(slotId);
    if (pet.IsLocked()) return BaseCardUtils::GetOrCreateCard(nullptr, kind, type, pet.Kind(), slotId);
    return BaseCardUtils::GetOrCreateCard(kind, type, pet.Kind(), slotId);
}

void CharacterInfoDialog::ClosePanel_Clicked(ClosePanel& sender, const ClosePanel::EventArgs& e)
{
    // An event without a model is passed on as Unset, which ClosePanelClicked answers with an
    // exception.
    ClosePanelClicked(e.Model ? e.Model->State : ClosePanel::State::Unset);
    (void)sender;
}

// Close hides the whole dialog, while Hide only steps back from one of the two upgrade modes to
// the abilities. Hide in a different mode throws.
void CharacterInfoDialog::ClosePanelClicked(ClosePanel::State state)
{
    switch (state) {
    case ClosePanel::State::Close:
        PlayHide();
        return;
    case ClosePanel::State::Hide:
        if (bottomPanelMode == BottomPanelMode::PetUpgrade) {
            InitBottomPanelMode(BottomPanelMode::Abilities);
            RefreshPetUpgradeMode(false);
        } else if (bottomPanelMode == BottomPanelMode::AbilityUpgrade) {
            InitBottomPanelMode(BottomPanelMode::Abilities);
            // Cleared before the refresh, which would otherwise fill the panel for the old ability
            // again and leave its card enlarged.
            currentAbilityFunc = nullptr;
            currentAbilitySlotId.reset();
            RefreshAbilityUpgradeMode(false);
        } else {
            throw InvalidOperationException(fmt::format("unexpected bottomPanelMode={0}", ModeName(bottomPanelMode)));
        }
        if (isShowStatDescriptionsMode) SetStatDescriptionsMode(false, false);
        return;
    default:
        throw InvalidOperationException(fmt::format("unexpected e.Model.State={0}", static_cast<int>(state)));
    }
}

void CharacterInfoDialog::AboveBottomPanelClicked()
{
    // Checked here because Hide would also close the star upgrade, and would throw when the
    // abilities are already showing.
    if (bottomPanelMode != BottomPanelMode::AbilityUpgrade) {
        DialogLogger().LogWarning(
            fmt::format("stop because bad mode, {0}={1}", "bottomPanelMode", ModeName(bottomPanelMode)));
        return;
    }
    ClosePanelClicked(ClosePanel::State::Hide);
}

void CharacterInfoDialog::EnhanceButton_Clicked()
{
    InitBottomPanelMode(BottomPanelMode::PetUpgrade);
    RefreshPetUpgradeMode(false);
}

// ---- upgrades ----

void CharacterInfoDialog::StarUpgradeClicked()
{
    Upgrade(Engine::Ref<CharacterInfoDialog>(this), true).Forget();
}

void CharacterInfoDialog::AbilityUpgradeClicked()
{
    Upgrade(Engine::Ref<CharacterInfoDialog>(this), false).Forget();
}

// Adds delta to the pet's current values, so a zero delta reads the pet as it is now. Without a
// pet, delta itself is returned.
PetCharacteristics CharacterInfoDialog::GetPetCharacteristics(const PetCharacteristics& delta) const
{
    auto pet = CurrentPet();
    if (!pet) return delta;
    return PetCharacteristics(pet->Strength() + delta.Strength, pet->MaxHealth() + delta.Health,
                              pet->Endurance() + delta.Endurance, pet->Intelligence() + delta.Intelligence,
                              pet->Lucky() + delta.Lucky, pet->ManaCapacity() + delta.ManaCapacity);
}

// Stores how the pet looks before an upgrade, for the level-up effect and alert to compare with,
// so it must run before the request is sent.
void CharacterInfoDialog::FillOldPetData(bool isStar)
{
    auto pet = CurrentPet();
    const std::shared_ptr<const Model>& model = CurrentModel();
    if (!pet || !model) return;
    PetCharacteristics delta(0, 0, 0, 0, 0, 0);
    // The gain of the next star is counted as already had, so the alert lists only what the new
    // level adds. With strength 50, a star worth 5 and a level worth 3, the snapshot holds 55, the
    // pet ends at 58 and the alert shows 3. No dictionary or an empty list leaves the gain at 0.
    if (isStar)
        if (const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary()) {
            auto next = dictionary->GetNextCharacteristicsFromStars(pet->Kind(), pet->StarsRP().Value(), 1);
            if (!next.empty()) delta = next.front();
        }
    PetData data;
    data.Characteristics = GetPetCharacteristics(delta);
    data.Level = pet->Level();
    data.Stars = pet->StarsRP().Value();
    // The panel getters are called now and their results stored, since calling them after the
    // upgrade could give the new progress. The stats are built from constants for the same reason.
    if (model->LevelProgressPanel) data.LevelProgressPanel = model->LevelProgressPanel();
    if (model->StarsProgressPanel) data.StarsProgressPanel = model->StarsProgressPanel();
    const PetCharacteristics& c = data.Characteristics;
    data.Stats = CreateStats(Constant(c.Health), Constant(c.Strength), Constant(c.Endurance), Constant(c.Intelligence),
                             Constant(c.ManaCapacity));
    oldPetData = std::move(data);
}

// Takes the reference by value so that it lives in the coroutine's own frame; the callers start
// the task and do not wait for it.
Engine::Task<> CharacterInfoDialog::Upgrade(Engine::Ref<CharacterInfoDialog> self, bool isStar)
{
    auto pet = self->CurrentPet();
    std::shared_ptr<BaseCard> card =
        isStar ? (pet ? std::shared_ptr<BaseCard>(pet->StarsSlot()) : nullptr) : self->CurrentAbility();
    if (!card) {
        DialogLogger().LogWarning(fmt::format("stop because no card under upgrade, isStar={0}", isStar));
        co_return;
    }
    BaseCard::UpgradeResultType type = BaseCard::UpgradeResultType::Unset;
    if (!CardUpgradeRoutine::PreCheck(*card, type)) co_return;
    // The refresh count and the display number are noted before the wait, to tell afterwards
    // whether the dialog was refreshed meanwhile and whether it is still the same showing.
    const int refreshes = self->CurDisplayRefreshCount();
    const std::uint64_t display = self->displays;
    self->FillOldPetData(isStar);
    std::optional<AbilityPanelInfo> info;
    // Read before sending, because IsLocked later chooses between the unlocked and the upgraded
    // message, and a successful unlock changes it.
    if (!isStar) info = PetDialogsServices::Openers().CreateAbilityInfo(self->currentAbilityFunc, self->adapter);
    // A refusal leaves the panel as it was; a display that ended meanwhile (the dialog went away or showed
    // again) gets nothing of what follows.
    // The routine's own reference to the dialog lives across the wait.
    const CardUpgradeRoutine::DisplayCheck sameDisplay = [&self, display] {
        return self && self->IsSameDisplay(display);
    };
    const std::optional<std::string> petKind = pet->Kind();
    const bool answered = co_await CardUpgradeRoutine::Send(*card, petKind, sameDisplay, DialogLogger());
    if (!answered) co_return;
    // An unchanged count means that nothing refreshed the dialog during the wait, so it is done
    // here. It comes before the mode change, so the closing panels are filled from fresh data.
    if (self->CurDisplayRefreshCount() == refreshes) {
        DialogLogger().LogWarning(fmt::format("manual refresh {0}", self->ToString()));
        self->Refresh();
    }
    self->InitBottomPanelMode(BottomPanelMode::Abilities);
    if (isStar) {
        self->RefreshPetUpgradeMode(false);
        ShowPostUpgradeEffect(self, "pet_star_upgraded").Forget();
    } else {
        self->currentAbilityFunc = nullptr;
        self->currentAbilitySlotId.reset();
        self->RefreshAbilityUpgradeMode(false);
        ShowPostUpgradeEffect(self, info && info->IsLocked ? "ability_unlocked" : "ability_upgraded").Forget();
    }
}

// Shows the notice and the victory pose, waits with the dialog locked, then either gives way to
// pending level-up dialogs or plays the dialog's own level-up animation. The animation part runs
// only if the pet's level changed.
Engine::Task<> CharacterInfoDialog::ShowPostUpgradeEffect(Engine::Ref<CharacterInfoDialog> self, std::string msgKey)
{
    auto pet = self->CurrentPet();
    const std::shared_ptr<const Model> model = self->CurrentModel();
    const std::optional<PetData>& old = self->oldPetData;
    // Worked out before the wait. The name old refers into the dialog, so it must not be read
    // after the wait until self is known to be alive.
    const bool isNew = old && pet && pet->Level() != old->Level;
    if (isNew && model) {
        auto levelProgress = old->LevelProgressPanel;
        auto starsProgress = old->StarsProgressPanel;
        // Puts the values from before the upgrade back on screen, so the new ones can appear with
        // the level-up. The lambdas hold copies, so they do not depend on the snapshot staying in
        // place.
        self->RefreshProgress(
            *model, Constant(old->Level), Constant(old->Stars), [levelProgress] { return levelProgress; },
            [starsProgress] { return starsProgress; });
        self->RefreshStats(old->Stats);
    }
    IDialogPreview& preview = DialogServices::Preview();
    if (!preview.Exists())
        DialogLogger().LogError("null Simple3DView");
    else if (preview.CharacterIsDestroyed())
        DialogLogger().LogError("Character_IsDestroyed in Simple3DView");
    else if (!preview.HasCharacter())
        DialogLogger().LogError("not HasCharacter in Simple3DView");
    else
        preview.PlayVictoryAndThenIdle();
    if (auto* notice = self->parts.upgradeNotice.Get()) notice->Display(Tr(msgKey));

    // Cancels the wait of an earlier effect before starting a new one, so quick upgrades in a row
    // do not each go on to play their ending.
    if (self->waitTokenSource) self->waitTokenSource->Cancel();
    self->waitTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    const Engine::CancellationToken token = self->waitTokenSource->Token();
    const std::uint64_t display = self->displays;
    self->SetLocker(true);
    bool cancelled = false;
    try {
        co_await Engine::DelayFrameTime(self->settings.delayBeforeLevelUp, token);
    } catch (const Engine::OperationCanceledException&) {
        cancelled = true;
    }
    // A cancelled effect leaves the locker alone, because a newer effect that cancelled it may
    // have locked the dialog for its own wait. The check of self must come before any access to
    // the dialog.
    if (cancelled || !self) co_return;
    self->SetLocker(false);
    // A display that ended while the effect waited gets nothing of it.
    if (!self->IsSameDisplay(display)) co_return;
    if (PetDialogsServices::LevelupDialogs().ExistLevelToShow()) {
        DialogsManager::Singleton().CloseAllDialogs();
        co_return;
    }
    if (!isNew) co_return;
    Engine::Animator* animator = self->parts.animator.Get();
    // The size test guards the index: layer 2 needs at least 3 layers. A negative result from Find
    // means that the layer lacks the state.
    const bool hasLevelUp = animator && animator->Controller() &&
                            animator->Controller()->Layers().size() > static_cast<std::size_t>(levelUpLayer) &&
                            animator->Controller()->Layers()[levelUpLayer].Find(levelUpState) >= 0;
    if (!hasLevelUp) {
        // Without the animation nothing would ever show the new values or the alert.
        DialogLogger().LogWarning(
            fmt::format("stop because no state '{0}' on layer {1}: shown at once", levelUpState, levelUpLayer));
        self->Call_RefreshProgress();
        self->Call_RefreshStats();
        self->Call_ShowLevelUpAlert();
        co_return;
    }
    animator->SetSpeed(1.0f);
    animator->Play(levelUpState, levelUpLayer, 0.0f);
    // Locks the dialog again for the length of the animation; Call_ShowLevelUpAlert releases it.
    self->SetLocker(true);
    self->lockerFollowsLevelUp = true;
    if (auto* bar = self->parts.experienceBar.Get()) bar->SetText("100%");
}

void CharacterInfoDialog::Call_ShowLevelUpAlert()
{
    // Released first, so that the early returns below cannot leave the dialog locked.
    SetLocker(false);
    if (!oldPetData) {
        DialogLogger().LogError("stop because null oldPetData");
        return;
    }
    // A zero delta gives the pet's present totals, which are set against the snapshot from
    // FillOldPetData.
    const PetCharacteristics c = GetPetCharacteristics(PetCharacteristics(0, 0, 0, 0, 0, 0));
    const PetCharacteristics& o = oldPetData->Characteristics;
    // Each row holds the key, the change and the new total. Lucky is part of the characteristics
    // but gets no row.
    const std::array<std::tuple<const char*, int, int>, statsCount> rows{
        std::tuple{"strength", c.Strength - o.Strength, c.Strength},
        std::tuple{"health", c.Health - o.Health, c.Health},
        std::tuple{"endurance", c.Endurance - o.Endurance, c.Endurance},
        std::tuple{"intelligence", c.Intelligence - o.Intelligence, c.Intelligence},
        std::tuple{"mana_capacity", c.ManaCapacity - o.ManaCapacity, c.ManaCapacity}};
    std::vector<PetLevelUpAlert::StatItem::Model> items;
    for (const auto& [key, delta, total] : rows)
        if (delta != 0) items.push_back({key, delta, total});
    auto pet = CurrentPet();
    PetLevelUpAlert* alert = nullptr;
    try {
        alert = &PetLevelUpAlertSingleton::Component();
    } catch (const KeyNotFoundException&) {
        DialogLogger().LogError("stop because no PetLevelUpAlert in the scene");
        return;
    }
    // A pet that is gone by now is shown as level 0, and the list may be empty if no stat changed.
    alert->Display(pet ? pet->Level() : 0, items);
}

} // namespace Game::Dialogs
