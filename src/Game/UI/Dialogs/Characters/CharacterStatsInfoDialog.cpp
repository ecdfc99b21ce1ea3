/*
 * Runs a dialog that shows one owned pet on its way to the next level or the next star, and buys
 * the star upgrade. A display stores a factory for a mode and a kind, and the refresh writes the
 * model it yields into labels, bar, avatar and upgrade panel. Only the star mode has a card and an
 * upgrade, so the level mode stops halfway through the refresh. The upgrade click sends that card
 * through a shared routine, then reads the player's data again to choose between staying open and
 * hiding.
 */
#include "Game/UI/Dialogs/Characters/CharacterStatsInfoDialog.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialog.h"
#include "Game/UI/Dialogs/Characters/CardUpgradeRoutine.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/UI/Elements/Progress/CharacterProgressProvider.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

// The logger is created at the first call, and the static reference hands the same one to later
// calls.
const Logger& DialogLogger()
{
    static const Logger& instance = Logger::Create("CharacterStatsInfoDialog");
    return instance;
}

// The word is a prefix for translation keys: Stars gives "stars", which InternalRefresh turns into
// "stars_pet_stats_mode" and "stars_upgrade_pet_stats_mode_desc". A new mode needs a case here and
// both keys.
const char* Stem(CharacterStatsInfoTypes::Mode mode)
{
    switch (mode) {
    case CharacterStatsInfoTypes::Mode::Level:
        return "level";
    case CharacterStatsInfoTypes::Mode::Stars:
        return "stars";
    }
    // Reached by a number cast to the enum that matches neither case, since both cases return.
    throw ArgumentException(fmt::format("Unexpected mode:{0}", static_cast<int>(mode)));
}

// Never returns null: a missing user and a missing pet end in the same exception, so callers may
// use the result unchecked.
std::shared_ptr<Pet> OwnedPet(const std::string& kind)
{
    const Game::User* user = UserHolder::User();
    std::shared_ptr<Pet> pet = user ? user->GetPet(kind) : nullptr;
    if (!pet) throw ArgumentException("the player has no pet of kind " + kind);
    return pet;
}

// A custom text of the cost wins over its number. A missing cost becomes the literal word "null",
// which is what the cost label then shows.
std::string AmountText(const std::shared_ptr<const Elements::ResourceViewTypes::IModel>& cost)
{
    if (!cost) return "null";
    if (auto custom = cost->CustomAmountText()) return *custom;
    return std::to_string(cost->GetAmount()->Value());
}

} // namespace

CharacterStatsInfoTypes::Model::Model(CharacterStatsInfoTypes::Mode mode, std::shared_ptr<BaseCard> card,
                                      std::string kind, std::string avatar, int level,
                                      SimpleProgressbarView::Model progress,
                                      std::shared_ptr<const Elements::ResourceViewTypes::IModel> upgradeCost,
                                      std::optional<PetCharacteristics> nextCharacteristics)
    : Mode(mode), Card(std::move(card)), Kind(std::move(kind)), Avatar(std::move(avatar)), Level(level),
      Progress(std::move(progress)), UpgradeCost(std::move(upgradeCost)),
      NextCharacteristics(std::move(nextCharacteristics))
{
    // The checks read the members, because the parameters of the same names have already been
    // moved from by the initializer list.
    if (Kind.empty()) throw ArgumentNullException("kind");
    if (Avatar.empty()) throw ArgumentNullException("avatar");
}

// The mode is checked before the pet is looked up, so a bad mode is reported as such even for a
// pet the player lacks. The model copies levels and texts as they are now; only the star card is
// held as a shared object.
std::shared_ptr<const CharacterStatsInfoDialog::Model> CharacterStatsInfoDialog::CreateModel(Mode mode,
                                                                                             const std::string& kind)
{
    if (mode != Mode::Level && mode != Mode::Stars)
        throw ArgumentException(fmt::format("Unexpected mode:{0}", static_cast<int>(mode)));
    const std::shared_ptr<Pet> pet = OwnedPet(kind);
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("no game dictionary");
    const std::string avatar = GlobalUIConstants::GetCharacterAvatarName_Normal(kind);
    if (mode == Mode::Level) {
        // Asks for one step past the current level. An empty answer means there is no next step to
        // show and becomes an empty optional, which the stat rows print as "?".
        auto next = dictionary->GetNextCharacteristicsFromLevel(kind, pet->Level(), 1);
        return std::make_shared<const Model>(
            mode, nullptr, kind, avatar, pet->Level(),
            Elements::CharacterProgressProvider::GetPetLevelExperienceProgress(kind), nullptr,
            next.empty() ? std::nullopt : std::optional<PetCharacteristics>(next.front()));
    }
    const std::shared_ptr<PetSlot>& stars = pet->StarsSlot();
    std::shared_ptr<const Elements::ResourceViewTypes::IModel> cost;
    // Only the first resource of the price reaches the model. With no upgrade cost, or one without
    // resources, the cost stays null.
    if (const PUpgradeCost* upgrade = stars->GetUpgradeCost(); upgrade && !upgrade->resources().empty())
        cost = std::make_shared<Elements::ResourceViewTypes::ResourceAdapter>(upgrade->resources(0));
    // Here the count is the star slot's level, not the pet's: a pet of level 10 with 3 stars asks
    // for the step after 3, and the model's Level is 3.
    auto next = dictionary->GetNextCharacteristicsFromStars(kind, stars->Level(), 1);
    return std::make_shared<const Model>(mode, stars, kind, avatar, stars->Level(),
                                         SimpleProgressbarView::Model::CreateFromCard(stars), std::move(cost),
                                         next.empty() ? std::nullopt : std::optional<PetCharacteristics>(next.front()));
}

void CharacterStatsInfoDialog::Display(Mode mode, const std::string& kind)
{
    // Checked before anything changes: a pet the player lacks shows nothing.
    (void)CreateModel(mode, kind);
    // Keeps a function in place of the model checked above, so each call of it builds a model from
    // the player's data at that moment. It captures the kind by value because the caller's string
    // may be gone by then.
    modelContainer.emplace(
        std::function<std::shared_ptr<const Model>()>([mode, kind] { return CreateModel(mode, kind); }));
    // The qualified name is needed: a plain Display(true) would pick this class's own override,
    // which throws.
    AbstractViewBase::Display(true);
}

void CharacterStatsInfoDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("CharacterStatsInfoDialog shows a mode and a pet: use Display(mode, kind)");
}

void CharacterStatsInfoDialog::Display(std::shared_ptr<const Model> model)
{
    (void)model;
    throw NotSupportedException("CharacterStatsInfoDialog shows a mode and a pet: use Display(mode, kind)");
}

// Also false while there is no model.
bool CharacterStatsInfoDialog::IsUpgradeSupported() const
{
    const auto& model = CurrentModel();
    return model && model->Mode == Mode::Stars;
}

// Looks the pet up by kind at every call instead of keeping it, so the answer follows the player's
// current data. Null without a model, a user or the pet.
std::shared_ptr<Pet> CharacterStatsInfoDialog::GetPet() const
{
    const auto& model = CurrentModel();
    if (!model) return nullptr;
    const Game::User* user = UserHolder::User();
    return user ? user->GetPet(model->Kind) : nullptr;
}

// The star slot of the current pet, or null when the player no longer has it. Outside the star
// mode it throws: the message ends in 0 for the level mode and in -1 when there is no model.
std::shared_ptr<BaseCard> CharacterStatsInfoDialog::GetCard() const
{
    const auto& model = CurrentModel();
    if (!model || model->Mode != Mode::Stars)
        throw InvalidOperationException(fmt::format("Unexpected mode:{0}", model ? static_cast<int>(model->Mode) : -1));
    const auto pet = GetPet();
    return pet ? pet->StarsSlot() : nullptr;
}

// The returned subscriptions are kept in `buttons`, as the listeners capture a bare `this` and
// must not outlive the dialog. The upgrade's task is not awaited by the click.
void CharacterStatsInfoDialog::OnInitialization(bool fromCreation)
{
    BaseGameDialog::OnInitialization(fromCreation);
    if (auto* button = parts.closeButton.Get()) buttons.push_back(button->AddListener([this] { PlayHide(); }));
    if (auto* button = parts.upgradeButton.Get())
        buttons.push_back(button->AddListener([this] { UpgradeButton_Clicked().Forget(); }));
}

void CharacterStatsInfoDialog::InternalRefresh()
{
    BaseGameDialog::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) return;
    const std::string stem = Stem(model->Mode);
    if (parts.avatar) avatarSprite.Load(model->Avatar, parts.avatar);
    if (auto* bar = parts.progressbar.Get()) bar->Display(model->Progress);
    // Skips labels that are not bound, so a layout may leave some out.
    auto translated = [](const Engine::Ref<Engine::Text>& label, std::string_view key, std::string_view postfix) {
        if (auto* text = label.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key, postfix);
    };
    translated(parts.nameText, model->Kind, "");
    translated(parts.modeTitleText, stem + "_pet_stats_mode", ":");
    translated(parts.levelTitleText, "level", ":");
    if (auto* text = parts.levelValueText.Get()) text->SetTextFixed(std::to_string(model->Level));
    translated(parts.descriptionText, stem + "_upgrade_pet_stats_mode_desc", "");
    translated(parts.nextTitleText, "at_the_next_level", ":");
    const auto& next = model->NextCharacteristics;
    // One routine serves all five stats through a pointer to the field: a Health step of 12 gives
    // the translated "health" followed by ": +12".
    auto row = [&next](const Engine::Ref<Engine::Text>& label, const char* key, int PetCharacteristics::*field) {
        Engine::Text* text = label.Get();
        if (!text) return;
        const std::string value = next ? fmt::format("+{0}", (*next).*field) : "?";
        text->SetTextFixed(GlobalUIConstants::Translate(key) + ": " + value);
    };
    row(parts.nextHealthText, "health", &PetCharacteristics::Health);
    row(parts.nextStrengthText, "strength", &PetCharacteristics::Strength);
    row(parts.nextEnduranceText, "endurance", &PetCharacteristics::Endurance);
    row(parts.nextIntelligenceText, "intelligence", &PetCharacteristics::Intelligence);
    row(parts.nextLuckText, "lucky", &PetCharacteristics::Lucky);

    const bool supported = model->Mode == Mode::Stars;
    if (auto* panel = parts.upgradePanel.Get()) panel->SetActive(supported);
    // The level mode ends here. The debug panel is hidden explicitly because the same dialog
    // object may have shown it for a star display before.
    if (!supported) {
        if (parts.debugPetSlotPanel) parts.debugPetSlotPanel->Hide();
        return;
    }
    translated(parts.upgradeTitleText, "upgrade_cost", ":");
    if (auto* text = parts.costText.Get()) text->SetTextFixed(AmountText(model->UpgradeCost), false);
    translated(parts.upgradeButtonText, "upgrade", "");
    if (model->Card)
        AbilityInfoDialog::RefreshUpgradeArea(*model->Card, parts.upgradeButtonImage.Get(),
                                              parts.upgradeButtonText.Get(), parts.upgradeGradientImage.Get(),
                                              parts.lockedMaterial);
    // The debug panel is filled from the pet itself, which the model does not carry, so it is
    // fetched again by kind.
    const Game::User* user = UserHolder::User();
    if (const std::shared_ptr<Pet> pet = user ? user->GetPet(model->Kind) : nullptr)
        Elements::CardView::RefreshDebugPetSlotPanel(parts.debugPetSlotPanel.get(),
                                                     Elements::PetToCardViewModelMapper::Map(pet, false));
}

// A plain function, not a coroutine: its exception leaves at the call, whereas one thrown inside
// Upgrade belongs to the task.
Engine::Task<void> CharacterStatsInfoDialog::UpgradeButton_Clicked()
{
    // Raised to the click itself: the button is hidden in a mode without upgrades.
    if (!IsUpgradeSupported()) throw NotSupportedException("Upgrade Not Supported");
    return Upgrade();
}

Engine::Task<void> CharacterStatsInfoDialog::Upgrade()
{
    // The local pointer keeps the card alive across the await below, where Send works on a
    // reference to it.
    const std::shared_ptr<BaseCard> card = GetCard();
    if (!card) {
        DialogLogger().LogWarning(fmt::format("stop because no card under upgrade, {0}", ToString()));
        co_return;
    }
    Engine::Ref<CharacterStatsInfoDialog> self(this);
    // GetCard has already thrown if there is no model, so the dereference holds. The kind is
    // copied since a refresh during the await may replace the model.
    const std::optional<std::string> petKind = CurrentModel()->Kind;
    const CardUpgradeRoutine::DisplayCheck sameDisplay = CardUpgradeRoutine::SameDisplay(self);
    const bool answered = co_await CardUpgradeRoutine::Send(*card, petKind, sameDisplay, DialogLogger());
    if (!answered) co_return;
    // Reads the card afresh, as the upgrade may have changed what the player can do next. The
    // dialog stays open only if another upgrade would succeed right away; a missing card or any
    // other result hides it.
    const std::shared_ptr<BaseCard> now = self->GetCard();
    if (!now || AbilityInfoDialog::CalcUpgradeResultType(*now) != BaseCard::UpgradeResultType::Success)
        self->PlayHide();
}

// Drops an avatar request still under way when the dialog stops.
void CharacterStatsInfoDialog::StopExecutableInternal()
{
    BaseGameDialog::StopExecutableInternal();
    avatarSprite.Cancel();
}

// The button listeners go first, so no click can reach the dialog during the base teardown.
void CharacterStatsInfoDialog::OnDestroyInternal()
{
    buttons.clear();
    BaseGameDialog::OnDestroyInternal();
}

// The copied references still point at the source's objects until RemapReferences runs.
// Subscriptions and the sprite request stay with the source.
Engine::Component* CharacterStatsInfoDialog::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterStatsInfoDialog>();
    copy->parts = parts;
    return copy;
}

// Every Ref in Parts has to appear here; one left out would keep the clone writing to the source's
// element. Texts and images get separate loops because a braced list needs a single pointer type.
void CharacterStatsInfoDialog::RemapReferences(const Engine::CloneMap& map)
{
    BaseGameDialog::RemapReferences(map);
    for (auto* ref : {&parts.nameText, &parts.modeTitleText, &parts.levelTitleText, &parts.levelValueText,
                      &parts.descriptionText, &parts.nextTitleText, &parts.nextHealthText, &parts.nextStrengthText,
                      &parts.nextEnduranceText, &parts.nextIntelligenceText, &parts.nextLuckText,
                      &parts.upgradeTitleText, &parts.costText, &parts.upgradeButtonText})
        *ref = map.Remap(*ref);
    for (auto* ref : {&parts.avatar, &parts.upgradeGradientImage, &parts.costIcon, &parts.upgradeButtonImage})
        *ref = map.Remap(*ref);
    parts.closeButton = map.Remap(parts.closeButton);
    parts.upgradeButton = map.Remap(parts.upgradeButton);
    parts.progressbar = map.Remap(parts.progressbar);
    parts.upgradePanel = map.Remap(parts.upgradePanel);
}

} // namespace Game::Dialogs
