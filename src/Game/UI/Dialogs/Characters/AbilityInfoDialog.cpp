/*
 * Shows one ability, passive or skill card with its level, texts and upgrade cost, and sends its
 * upgrade. Display stores a function that calls the card getter and wraps the card in the adapter
 * for its type; InternalRefresh then writes the resulting model into the widgets. A click on the
 * upgrade button starts a coroutine that waits for the answer and closes the dialog when the card
 * cannot be upgraded again straight away. Since a card getter is required, the inherited ways to
 * display without one throw.
 */
#include "Game/UI/Dialogs/Characters/AbilityInfoDialog.h"
#include "Game/UI/Dialogs/Characters/CardUpgradeRoutine.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

// The logger is created on the first call and reused by later ones.
const Logger& DialogLogger()
{
    static const Logger& instance = Logger::Create("AbilityInfoDialog");
    return instance;
}

// Does nothing when the label is not set, so a layout may leave out labels. The postfix is given
// apart from the key, so the key "level" is looked up without its colon.
void SetTranslated(const Engine::Ref<Engine::Text>& label, std::string_view key, std::string_view postfix = {})
{
    if (auto* text = label.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key, postfix);
}

void SetPlain(const Engine::Ref<Engine::Text>& label, std::string_view value)
{
    if (auto* text = label.Get()) text->SetTextFixed(value);
}

} // namespace

BaseCard::UpgradeResult AbilityInfoDialog::CalcUpgradeResult(const BaseCard& card)
{
    return Elements::CalcUpgradeResultWithResources(card);
}

// Used both for the look of the button and after an upgrade, so the two judge a card by the same
// rule.
BaseCard::UpgradeResultType AbilityInfoDialog::CalcUpgradeResultType(const BaseCard& card)
{
    return CalcUpgradeResult(card).Type();
}

// Each widget may be null and is then skipped. The button looks locked on any result but Success,
// the gradient only when resources are lacking. A card refused for another reason therefore has a
// locked button and a plain gradient. The result is returned so that a caller need not work it out
// again.
BaseCard::UpgradeResultType AbilityInfoDialog::RefreshUpgradeArea(const BaseCard& card, Engine::Image* upgradeButton,
                                                                  Engine::Text* upgradeButtonText,
                                                                  Engine::Image* upgradeOkGradientImage,
                                                                  const std::string& lockedMaterial)
{
    const auto type = CalcUpgradeResultType(card);
    if (upgradeButton) upgradeButton->SetMaterial(type == BaseCard::UpgradeResultType::Success ? "" : lockedMaterial);
    if (upgradeButtonText) TextLabelExtension::SetTextFixedTranslated(*upgradeButtonText, "upgrade");
    if (upgradeOkGradientImage)
        upgradeOkGradientImage->SetMaterial(type == BaseCard::UpgradeResultType::Err_NotEnoughResources ? lockedMaterial
                                                                                                        : "");
    return type;
}

std::shared_ptr<IAbilityInfoModel>
AbilityInfoDialog::CreateModel(const CardGetter& cardGetter,
                               const std::shared_ptr<CharacterUIAdapter>& characterUIAdapter)
{
    if (!cardGetter) throw ArgumentNullException("cardGetter");
    // The getter is asked each time a model is made, so a new model follows the current card and
    // not the one from the first display.
    std::shared_ptr<BaseCard> card = cardGetter();
    // A null card fails both casts and reaches the last throw, which reports it as "null".
    if (auto slot = std::dynamic_pointer_cast<PetSlot>(card)) {
        switch (slot->Type()) {
        case PBaseCardType_Ability:
            return std::make_shared<AbilityInfoDialogAdapter>(slot, characterUIAdapter);
        case PBaseCardType_Passive:
            return std::make_shared<PassiveInfoDialogAdapter>(slot, characterUIAdapter);
        default:
            throw ArgumentException(fmt::format("Unexpected petSlot.Type={0}", PBaseCardType_Name(slot->Type())));
        }
    }
    if (auto skill = std::dynamic_pointer_cast<Skill>(card)) return std::make_shared<SkillInfoDialogAdapter>(skill);
    throw ArgumentException(fmt::format("Unexpected {0}:{1}", "card", card ? card->Kind() : std::string("null")));
}

// The adapter may be null here, which is what a skill needs; DisplayForAbility is the stricter way
// in.
void AbilityInfoDialog::Display(CardGetter cardGetter, std::shared_ptr<CharacterUIAdapter> characterUIAdapter)
{
    if (!cardGetter) throw ArgumentNullException("cardGetter");
    // Replaces the container of the previous display. The function owns the getter and the
    // adapter, and CreateModel runs when the container calls it, not at this line.
    modelContainer.emplace(std::function<std::shared_ptr<IModel>()>(
        [getter = std::move(cardGetter), adapter = std::move(characterUIAdapter)] {
            return CreateModel(getter, adapter);
        }));
    // The qualified name matters: this class's own Display(bool) only throws.
    AbstractViewBase::Display(true);
}

void AbilityInfoDialog::DisplayForAbility(std::function<std::shared_ptr<PetSlot>()> cardGetter,
                                          std::shared_ptr<CharacterUIAdapter> characterUIAdapter)
{
    // Has to be checked here: the lambda below is never empty, so the check in Display would let
    // an empty getter through.
    if (!cardGetter) throw ArgumentNullException("cardGetter");
    if (!characterUIAdapter) throw ArgumentNullException("characterUIAdapter");
    Display([getter = std::move(cardGetter)]() -> std::shared_ptr<BaseCard> { return getter(); },
            std::move(characterUIAdapter));
}

void AbilityInfoDialog::DisplayForSkill(std::function<std::shared_ptr<Skill>()> cardGetter)
{
    if (!cardGetter) throw ArgumentNullException("cardGetter");
    // No adapter is needed, because CreateModel does not use it for a skill.
    Display([getter = std::move(cardGetter)]() -> std::shared_ptr<BaseCard> { return getter(); }, nullptr);
}

void AbilityInfoDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("AbilityInfoDialog shows a card given by a getter: use Display(cardGetter, adapter)");
}

void AbilityInfoDialog::Display(std::shared_ptr<IModel> model)
{
    (void)model;
    throw NotSupportedException("AbilityInfoDialog shows a card given by a getter: use Display(cardGetter, adapter)");
}

void AbilityInfoDialog::OnInitialization(bool fromCreation)
{
    BaseGameDialog::OnInitialization(fromCreation);
    // The listeners capture a raw this, so their subscriptions are kept in buttons and dropped
    // when the dialog is destroyed.
    if (auto* button = parts.closeButton.Get()) buttons.push_back(button->AddListener([this] { PlayHide(); }));
    if (auto* button = parts.upgradeButton.Get())
        buttons.push_back(button->AddListener([this] { UpgradeButton_Clicked().Forget(); }));
}

void AbilityInfoDialog::InternalRefresh()
{
    BaseGameDialog::InternalRefresh();
    const std::shared_ptr<IModel>& model = CurrentModel();
    // Without a model the widgets below keep what they last showed.
    if (!model) return;
    SetPlain(parts.nameText, model->Name());
    if (auto* image = parts.icon.Get()) {
        iconSprite.Load(model->Icon(), parts.icon);
        // Set in both cases, so the locked look does not remain from a card shown earlier.
        image->SetMaterial(model->IsLocked() ? parts.lockedMaterial : "");
    }
    if (auto* bar = parts.progressbar.Get()) bar->Display(model->ProgressPanel());
    SetTranslated(parts.levelTitleText, "level", ":");
    SetPlain(parts.levelText, std::to_string(model->Level()));
    SetPlain(parts.descriptionText, model->Description());
    SetTranslated(parts.nowTitleText, "now", ":");
    SetPlain(parts.characteristicsText, model->CharacteristicsDescription());
    SetTranslated(parts.whatsNewTitleText, "at_the_next_level", ":");
    SetPlain(parts.whatsNewText, model->WhatsNewDescription());

    const bool isFullMax = model->ProgressPanel().IsFullMax();
    // Set both ways, so the area comes back when a card that can still grow follows a full one.
    if (auto* area = parts.upgradeArea.Get()) area->SetActive(!isFullMax);
    // A card at its full maximum has no next upgrade, so the cost and the button are left alone
    // and the debug panel is hidden.
    if (isFullMax) {
        if (parts.debugPetSlotPanel) parts.debugPetSlotPanel->Hide();
        return;
    }
    SetTranslated(parts.upgradeCostTitleText, "upgrade_cost", ":");
    const auto& cost = model->UpgradeCost();
    std::string costText = "null";
    if (cost) {
        // A custom text takes precedence over the number: an amount of 150 shows as "150" only
        // when there is none. Without any cost the label reads "null".
        const auto custom = cost->CustomAmountText();
        costText = custom ? *custom : std::to_string(cost->GetAmount()->Value());
    }
    if (auto* text = parts.upgradeCostText.Get()) text->SetTextFixed(costText, false);
    RefreshUpgradeArea(*model->Card(), parts.upgradeButtonImage.Get(), parts.upgradeButtonText.Get(),
                       parts.upgradeOkGradientImage.Get(), parts.locked2Material);
    Elements::CardView::RefreshDebugPetSlotPanel(
        parts.debugPetSlotPanel.get(),
        Elements::BaseCardToCardViewModelMapper::Map(model->Card(), true, Elements::CharacterUIType::Pet,
                                                     model->CharacterKind(), false));
}

Engine::Task<void> AbilityInfoDialog::UpgradeButton_Clicked()
{
    // A copy, not a reference as in InternalRefresh: it keeps the model and its card alive during
    // the wait, even if the dialog gets another model meanwhile.
    const std::shared_ptr<IModel> model = CurrentModel();
    if (!model || !model->Card()) {
        DialogLogger().LogWarning(fmt::format("stop because no card under upgrade, {0}", ToString()));
        co_return;
    }
    Engine::Ref<AbilityInfoDialog> self(this);
    // A card without a character gives an empty string, so this optional always holds a value.
    const std::optional<std::string> petKind = model->CharacterKind().value_or(std::string());
    // Made before the wait, so that it stands for the display in which the button was clicked.
    const CardUpgradeRoutine::DisplayCheck sameDisplay = CardUpgradeRoutine::SameDisplay(self);
    // No check first: an upgrade that cannot be made is the game server's to refuse.
    const bool answered = co_await CardUpgradeRoutine::Send(*model->Card(), petKind, sameDisplay, DialogLogger());
    if (!answered) co_return;
    // The card is judged again after the upgrade: if another one is possible at once, the dialog
    // stays open for it; if resources are lacking or the upgrade is barred in another way, it
    // closes.
    if (CalcUpgradeResultType(*model->Card()) != BaseCard::UpgradeResultType::Success) self->PlayHide();
}

void AbilityInfoDialog::StopExecutableInternal()
{
    BaseGameDialog::StopExecutableInternal();
    // Drops an icon load still under way, so a late sprite is not put on a stopped dialog.
    iconSprite.Cancel();
}

void AbilityInfoDialog::OnDestroyInternal()
{
    buttons.clear();
    BaseGameDialog::OnDestroyInternal();
}

// Copies the parts only; the getter, the model and the button listeners stay with the original.
// The copied references still point to the original's widgets until RemapReferences runs.
Engine::Component* AbilityInfoDialog::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<AbilityInfoDialog>();
    copy->parts = parts;
    return copy;
}

// Turns the copied references to the clone's own widgets. A new reference in Parts has to be added
// here too, or the clone would go on changing the original's widget.
void AbilityInfoDialog::RemapReferences(const Engine::CloneMap& map)
{
    BaseGameDialog::RemapReferences(map);
    // A list can hold pointers to one type only, so texts and images have separate loops and the
    // single parts follow one by one.
    for (auto* ref : {&parts.nameText, &parts.levelTitleText, &parts.levelText, &parts.descriptionText,
                      &parts.nowTitleText, &parts.characteristicsText, &parts.whatsNewTitleText, &parts.whatsNewText,
                      &parts.upgradeCostTitleText, &parts.upgradeCostText, &parts.upgradeButtonText})
        *ref = map.Remap(*ref);
    for (auto* ref : {&parts.icon, &parts.upgradeButtonImage, &parts.upgradeOkGradientImage}) *ref = map.Remap(*ref);
    parts.closeButton = map.Remap(parts.closeButton);
    parts.upgradeButton = map.Remap(parts.upgradeButton);
    parts.progressbar = map.Remap(parts.progressbar);
    parts.upgradeArea = map.Remap(parts.upgradeArea);
}

} // namespace Game::Dialogs
